#include "session.h"

#include <algorithm>
#include <cstdio>
#include <tuple>
#include <vector>

#include "board_shake.h"
#include "decoration.h"
#include "light_band.h"
#include "lock_look.h"
#include "locks.h"
#include "move_stages.h"
#include "palette.h"
#include "shake_stages.h"
#include "shrink_removal.h"
#include "tile_effects.h"

namespace practice {
namespace {

constexpr std::int64_t kLowWordMask = 0xFFFF;
constexpr int kHighWordShift = 16;
constexpr int kMillisecondsPerSecond = 1000;
constexpr size_t kHexNameSize = 16;

std::string MessageName(unsigned message) {
    switch (message) {
        case kMouseMove:
            return "WM_MOUSEMOVE";
        case kLeftButtonDown:
            return "WM_LBUTTONDOWN";
        case kLeftButtonUp:
            return "WM_LBUTTONUP";
        default:
            break;
    }
    char name[kHexNameSize];
    std::snprintf(name, sizeof name, "0x%04X", message);
    return name;
}

const char* SourceName(MessageSource source) {
    switch (source) {
        case MessageSource::kPosted:
            return "posted";
        case MessageSource::kInput:
            return "real";
        case MessageSource::kOther:
            return "other";
    }
    return "";
}

}  // namespace

Point PointFromLParam(std::int64_t lParam) {
    return {static_cast<std::int16_t>(lParam & kLowWordMask),
            static_cast<std::int16_t>((lParam >> kHighWordShift) & kLowWordMask)};
}

Session::Session(const Options& options, std::uint64_t seed, LogSink sink, std::uint64_t nowMs)
    : options_(options),
      seed_(seed),
      colours_(seed),
      look_{options.tiles, options.tileSize},
      sink_(std::move(sink)),
      startMs_(nowMs),
      nowMs_(nowMs),
      game_(seed, KindMix{options.kinds, options.special, options.lonePercent}, options.locks) {
    if (options.subpixel) subpixel_.emplace(seed, options.kinds, options.tiles);
    if (options.clickTickMs > 0) {
        clickTicker_.emplace(static_cast<std::uint64_t>(options.clickTickMs), nowMs);
    }
    LogStart();
    LogSubpixel();
    if (options_.ready == ReadyMode::kNone) {
        StartRound(nowMs);
    } else {
        ShowReady();
    }
}

void Session::LogStart() {
    const Options& options = options_;
    std::vector<std::uint32_t> palette(kTileColours.begin(), kTileColours.begin() + options.kinds);
    const auto firstSpecial = kTileColours.begin() + kFirstSpecialKind;
    std::vector<std::uint32_t> specialPalette(firstSpecial, firstSpecial + options.special);
    Log(JsonLine()
            .Add("event", "start")
            .Add("seed", seed_)
            .Add("kinds", options.kinds)
            .Add("ready", ReadyModeName(options.ready))
            .Add("round_seconds", options.roundSeconds)
            .Add("animation_ms", options.animationMs)
            .Add("animation", AnimationStyleName(options.animation))
            .Add("idle", IdleKindNames(options.idle))
            .Add("hint_seconds", options.hintSeconds)
            .Add("palette", palette)
            .Add("ready_colour", kReadyColour)
            .Add("background", kBackgroundColour)
            .Add("tiles", TileStyleName(options.tiles))
            .Add("tile_size", options.tileSize)
            .Add("special", options.special)
            .Add("special_palette", specialPalette)
            .Add("lone", options.lonePercent)
            .Add("hint_tiles", options.hintTiles)
            .Add("hover", HoverEffectName(options.hover))
            .Add("drift", options.drift)
            .Add("input", InputModeName(options.input))
            .Add("random_game", options.randomGame)
            .Add("click_tick_ms", options.clickTickMs)
            .Add("click_on", ClickOnName(options.clickOn))
            .Add("selection", SelectionStyleName(options.selection))
            .Add("reads_cursor", options.readsCursor)
            .Add("removal", RemovalStyleName(options.removal))
            .Add("shake_board", options.shakeBoard)
            .Add("light_band", options.lightBand)
            .Add("white_score_text", options.whiteScoreText)
            .Add("locked", options.locks)
            .Add("second_click_ms", options.secondClickMs)
            .Add("fade", FadeStyleName(options.fade))
            .Add("subpixel", options.subpixel)
            .Add("floaters", FloatersName(options.floaters)));
}

void Session::LogSubpixel() {
    if (!subpixel_) return;
    const std::uint32_t colour = kTileColours[static_cast<size_t>(subpixel_->VariantKind())];
    Log(JsonLine()
            .Add("event", "subpixel")
            .Add("kind", static_cast<int>(subpixel_->VariantKind()))
            .Add("colour", colour)
            .Add("variant", SubpixelVariant(colour))
            .Add("cells", subpixel_->VariantCells()));
}

void Session::Log(JsonLine line) {
    if (sink_) sink_(line.Add("tick", nowMs_).Text());
}

void Session::OnMouse(const MouseMessage& message, Frame frame, std::uint64_t nowMs) {
    // The animation moves on only with the frames OnTick draws, so a press never reaches
    // a board before the screen has shown it.
    nowMs_ = nowMs;
    EndRoundIfOver(nowMs);
    const Point point = PointFromLParam(message.lParam);
    const std::optional<Cell> cell = CellAt(point, frame);
    Log(JsonLine()
            .Add("event", "mouse")
            .Add("msg", MessageName(message.message))
            .Add("code", message.message)
            .Add("wParam", message.wParam)
            .Add("lParam", message.lParam)
            .Add("x", point.x)
            .Add("y", point.y)
            .Add("time", message.time)
            .Add("source", SourceName(message.source))
            .Add("cell", cell));
    if (message.message == kMouseMove || message.message == kLeftButtonDown ||
        message.message == kLeftButtonUp) {
        if (cell != hover_) hoverSinceMs_ = nowMs;
        hover_ = cell;
    }
    if (message.message != ClickMessage()) return;
    // The animation keeps time by the clock: a press that comes once its time is up, ahead
    // of a timer that runs late on a busy machine, is played on the settled board.
    if (phase_ == Phase::kAnimating && nowMs - animationStartMs_ >= animation_->LengthMs()) {
        EndAnimation();
    }
    // So does the click tick: one due before this click plays what waited for it.
    if (clickTicker_) PlayDueClick(nowMs);
    switch (phase_) {
        case Phase::kReady:
            if (ReadyButtonRect(frame).Contains(point)) {
                Log(JsonLine()
                        .Add("event", "ready_click")
                        .Add("x", point.x)
                        .Add("y", point.y)
                        .Add("round", round_ + 1));
                StartRound(nowMs);
            } else {
                Ignore("ready", point);
            }
            return;
        case Phase::kAnimating:
            if (cell) {
                ClickWhileAnimating({*cell, point, message.time});
            } else {
                Ignore("animating", point);
            }
            return;
        case Phase::kPlaying:
            if (cell) {
                TakeClick({*cell, point, message.time}, nowMs);
            } else {
                Ignore("outside", point);
            }
            return;
    }
}

void Session::Ignore(const char* reason, Point point) {
    Log(JsonLine()
            .Add("event", "ignored")
            .Add("reason", reason)
            .Add("x", point.x)
            .Add("y", point.y));
}

void Session::Play(Cell cell, std::uint64_t nowMs, std::uint32_t pressTime) {
    // Time stamps wrap around; their difference does not.
    const std::uint32_t sinceSelected = pressTime - selectedAtTime_;
    const std::optional<Cell> selection = game_.Selection();
    const bool tooSoon = selection && AreNeighbours(*selection, cell) &&
                         sinceSelected < static_cast<std::uint32_t>(options_.secondClickMs);
    // Whatever this press does, a selection it leaves is the one the next second click
    // waits from.
    selectedAtTime_ = pressTime;
    if (tooSoon) {
        const ClickOutcome outcome = game_.Select(cell);
        Log(JsonLine()
                .Add("event", "reselected")
                .Add("cell", cell)
                .Add("previous", outcome.previous)
                .Add("since_ms", sinceSelected));
        return;
    }
    const Board before = game_.GetBoard();
    const ClickOutcome outcome = game_.Click(cell);
    if (outcome.kind == ClickOutcome::Kind::kSelected) {
        Log(JsonLine().Add("event", "select").Add("cell", cell).Add("previous", outcome.previous));
        return;
    }
    if (outcome.kind == ClickOutcome::Kind::kRefused) {
        Refuse(outcome, nowMs);
        return;
    }
    ++moves_;
    const bool valid = outcome.kind == ClickOutcome::Kind::kSwapped;
    const MoveResult& move = outcome.move;
    Log(JsonLine()
            .Add("event", "move")
            .Add("from", outcome.previous)
            .Add("to", cell)
            .Add("valid", valid)
            .Add("cleared", move.cleared)
            .Add("cascades", move.cascades)
            .Add("score", game_.Score())
            .Add("reshuffled", move.reshuffled)
            .Add("round", round_)
            .Add("selection", game_.Selection())
            .Add("board", game_.GetBoard().ToRows()));
    if (move.reshuffled) {
        Log(JsonLine().Add("event", "reshuffle").Add("board", game_.GetBoard().ToRows()));
        LogLocks();
    }
    if (valid && ShowsScoreTexts(options_.floaters)) {
        const auto stageMs = static_cast<std::uint64_t>(options_.animationMs);
        const std::vector<ScoreText> texts =
            ShrinksCleared(options_)
                ? MoveScoreTexts(move, nowMs, ShrinkClearingStartsMs(move, stageMs))
                : MoveScoreTexts(move, nowMs, stageMs, options_.animation);
        texts_.insert(texts_.end(), texts.begin(), texts.end());
    }
    // The board's shake shows even when the move itself is not animated.
    if (valid && (options_.animationMs > 0 || options_.shakeBoard)) {
        Animate(before, outcome, nowMs);
    } else {
        Rest("move");
    }
}

void Session::Animate(const Board& before, const ClickOutcome& outcome, std::uint64_t nowMs) {
    const auto stageMs = static_cast<std::uint64_t>(options_.animationMs);
    MoveAnimation animation({}, stageMs);
    if (ShrinksCleared(options_)) {
        TimedStages timed =
            ShrinkStages(before, *outcome.previous, outcome.cell, outcome.move, colours_, stageMs);
        animation = MoveAnimation(std::move(timed.stages), timed.stageMs);
    } else if (stageMs > 0) {
        std::vector<AnimationStage> stages =
            options_.animation == AnimationStyle::kSmooth
                ? SmoothStages(before, *outcome.previous, outcome.cell, outcome.move, colours_,
                               options_.fade)
                : StepStages(outcome.move, colours_, options_.fade);
        animation = MoveAnimation(std::move(stages), stageMs,
                                  MoveStills(options_.animation, options_.fade));
    }
    // The board shakes once the move has settled; it rests only after the shake.
    if (options_.shakeBoard) {
        animation.Append(BoardShakeStages(game_.GetBoard(), colours_), kBoardShakeStepMs);
    }
    StartAnimation(std::move(animation), Motion::kMove, nowMs);
}

void Session::Refuse(const ClickOutcome& outcome, std::uint64_t nowMs) {
    const Cell from = *outcome.previous;
    std::vector<Cell> locked;
    for (const Cell cell : {from, outcome.cell}) {
        if (game_.Locked().test(Index(cell))) locked.push_back(cell);
    }
    Log(JsonLine()
            .Add("event", "refused")
            .Add("from", from)
            .Add("to", outcome.cell)
            .Add("locked", locked)
            .Add("round", round_));
    if (options_.animationMs == 0) {
        Rest("refused");
        return;
    }
    StartAnimation(MoveAnimation(ShakeStages(game_.GetBoard(), from, outcome.cell,
                                             options_.animation, colours_),
                                 ShakeStageMs(options_.animationMs)),
                   Motion::kShake, nowMs);
}

void Session::StartAnimation(MoveAnimation animation, Motion motion, std::uint64_t nowMs) {
    motion_ = motion;
    animation_.emplace(std::move(animation));
    if (animation_->LengthMs() == 0) {
        EndAnimation();
        return;
    }
    animationStartMs_ = nowMs;
    frameMs_ = nowMs;
    phase_ = Phase::kAnimating;
}

void Session::EndAnimation() {
    Rest(motion_ == Motion::kShake ? "refused" : "move");
    PlayQueuedReleases();
}

void Session::LogLocks() {
    if (options_.locks == 0) return;
    Log(JsonLine().Add("event", "locked").Add("cells", LockedCells(game_.Locked())));
}

bool Session::ShowsSettledBoard(std::uint64_t elapsedMs) const {
    // The last frames of a fall can land every tile on its final pixel before the stage's
    // time is up; to the player that frame is the settled board and must take presses.
    const auto inOrder = [](std::vector<TileSprite> tiles) {
        std::sort(tiles.begin(), tiles.end(), [](const TileSprite& a, const TileSprite& b) {
            return std::tie(a.rect.top, a.rect.left, a.rect.bottom, a.rect.right, a.colour) <
                   std::tie(b.rect.top, b.rect.left, b.rect.bottom, b.rect.right, b.colour);
        });
        return tiles;
    };
    return inOrder(animation_->TilesAt(elapsedMs, Frame{}, look_)) ==
           inOrder(BoardTiles(game_.GetBoard(), Frame{}, look_, colours_));
}

void Session::Rest(const char* after) {
    animation_.reset();
    phase_ = Phase::kPlaying;
    idleSinceMs_ = nowMs_;
    restMs_ = nowMs_;
    Log(JsonLine().Add("event", "rest").Add("after", after));
}

void Session::OnTick(std::uint64_t nowMs) {
    nowMs_ = nowMs;
    if (phase_ == Phase::kAnimating) {
        frameMs_ = nowMs;
        const std::uint64_t elapsed = nowMs - animationStartMs_;
        // A shake starts and ends on the board as it stands, so only a move rests early; the
        // board's shake shows the settled board still in places and must end by the clock.
        const bool early = motion_ == Motion::kMove && options_.input == InputMode::kEarly &&
                           !options_.shakeBoard && ShowsSettledBoard(elapsed);
        if (elapsed >= animation_->LengthMs() || early) EndAnimation();
    }
    EndRoundIfOver(nowMs);
    if (clickTicker_) PlayDueClick(nowMs);
    StartHintIfDue(nowMs);
    std::erase_if(texts_,
                  [&](const ScoreText& text) { return nowMs >= text.startMs + kScoreTextLifeMs; });
}

void Session::StartHintIfDue(std::uint64_t nowMs) {
    if (!options_.idle.hint || phase_ != Phase::kPlaying || !hint_.empty()) return;
    const std::uint64_t waitMs =
        static_cast<std::uint64_t>(options_.hintSeconds) * kMillisecondsPerSecond;
    if (nowMs < idleSinceMs_ + waitMs) return;
    if (options_.hintTiles == 1) {
        const std::optional<Cell> cell = HintCell(game_.GetBoard(), seed_, hints_, game_.Locked());
        if (!cell) return;
        hint_ = {*cell};
    } else {
        const auto swap = HintSwap(game_.GetBoard(), seed_, hints_, game_.Locked());
        if (!swap) return;
        hint_ = {swap->first, swap->second};
    }
    ++hints_;
    hintStartMs_ = nowMs;
    JsonLine line;
    line.Add("event", "hint").Add("cell", hint_.front());
    if (hint_.size() > 1) line.Add("cells", hint_);
    Log(line);
}

void Session::EndRoundIfOver(std::uint64_t nowMs) {
    if (options_.ready == ReadyMode::kRounds && phase_ != Phase::kReady && nowMs >= roundEndMs_) {
        EndRound();
    }
}

std::optional<std::uint64_t> Session::NextWakeMs() const {
    std::optional<std::uint64_t> wake;
    if (phase_ == Phase::kAnimating) {
        // Smooth animations get a frame every kFrameMs; steps change when their still
        // picture does. Either way the last wake falls exactly on the animation's end.
        const std::uint64_t elapsed = frameMs_ - animationStartMs_;
        const std::uint64_t next = options_.animation == AnimationStyle::kSmooth
                                       ? elapsed + kFrameMs
                                       : animation_->NextStillMs(elapsed);
        wake = animationStartMs_ + std::min(next, animation_->LengthMs());
    }
    if (options_.ready == ReadyMode::kRounds && phase_ != Phase::kReady) {
        if (!wake || roundEndMs_ < *wake) wake = roundEndMs_;
    }
    if (const std::optional<std::uint64_t> tick = ClickWakeMs()) {
        if (!wake || *tick < *wake) wake = *tick;
    }
    // The light band needs frames only while it crosses the board.
    if (options_.lightBand && phase_ != Phase::kReady) {
        const std::uint64_t sinceStart = nowMs_ > startMs_ ? nowMs_ - startMs_ : 0;
        const std::uint64_t band = startMs_ + NextLightBandMs(sinceStart);
        if (!wake || band < *wake) wake = band;
    }
    // Decoration, tile effects and floaters move on every frame while the board shows.
    const bool floating =
        !texts_.empty() || (ShowsSparks(options_.floaters) && phase_ == Phase::kPlaying);
    const bool pulsing = options_.selection == SelectionStyle::kFramePulse && Selection();
    const bool moving = options_.idle.Any() || options_.hover != HoverEffect::kNone ||
                        options_.drift || floating || pulsing;
    if (moving && phase_ != Phase::kReady) {
        const std::uint64_t frame = nowMs_ + kFrameMs;
        if (!wake || frame < *wake) wake = frame;
    }
    return wake;
}

std::vector<TileSprite> Session::Tiles(Frame frame) const {
    if (phase_ == Phase::kAnimating) {
        return animation_->TilesAt(frameMs_ - animationStartMs_, frame, look_);
    }
    return BoardTiles(game_.GetBoard(), frame, look_, colours_);
}

BoardPicture Session::Picture(Frame frame, std::uint64_t nowMs) const {
    BoardPicture picture;
    picture.look = look_;
    picture.tiles = Tiles(frame);
    picture.subpixel = subpixel_;
    const std::optional<Cell> selection = Animating() ? std::nullopt : Selection();
    // The ring, still or pulsing with marks, is the selection's look unless another is asked.
    const std::optional<Cell> ringed =
        options_.selection == SelectionStyle::kRing ? selection : std::nullopt;
    if (!options_.idle.marks) picture.plainSelection = ringed;
    if (options_.idle.Any()) {
        IdleScene scene;
        scene.kinds = options_.idle;
        scene.seed = seed_;
        scene.ms = nowMs > startMs_ ? nowMs - startMs_ : 0;
        scene.frame = frame;
        scene.look = look_;
        scene.tiles = picture.tiles;
        scene.selection = ringed;
        scene.hover = hover_;
        Decoration decoration = Decorate(scene);
        picture.under = std::move(decoration.under);
        picture.over = std::move(decoration.over);
    }
    // Locks show on tiles at rest; a refused pair shakes under its clamps, which hold still.
    if (phase_ == Phase::kPlaying || (Animating() && motion_ == Motion::kShake)) {
        const std::vector<ColourRect> clamps = LockClamps(game_.Locked(), frame, look_);
        picture.over.insert(picture.over.begin(), clamps.begin(), clamps.end());
    }
    if (phase_ == Phase::kPlaying) {
        // Before the tile effects, which may move the hovered tile out of its place.
        AddSelectionLook(picture, frame, nowMs);
        AddTileEffects(picture, frame, nowMs);
    }
    return picture;
}

FloaterPicture Session::FloatersAt(Frame frame, std::uint64_t nowMs) const {
    FloaterPicture floaters;
    if (phase_ == Phase::kReady) return floaters;
    for (const ScoreText& text : texts_) {
        if (const std::optional<Rect> box = ScoreTextBox(text, nowMs, frame)) {
            floaters.texts.push_back(
                {ScoreLabel(text.points), *box,
                 options_.whiteScoreText ? kWhiteScoreTextColour : kScoreTextColour});
        }
    }
    // Sparks fly over a board at rest, each born once it came to rest.
    if (ShowsSparks(options_.floaters) && phase_ == Phase::kPlaying) {
        const auto sinceStart = [&](std::uint64_t ms) { return ms > startMs_ ? ms - startMs_ : 0; };
        floaters.sparks = SparksAt(seed_, sinceStart(nowMs), sinceStart(restMs_), frame);
    }
    if (options_.lightBand) {
        floaters.lightBand = LightBandAt(nowMs > startMs_ ? nowMs - startMs_ : 0, frame);
    }
    return floaters;
}

void Session::AddTileEffects(BoardPicture& picture, Frame frame, std::uint64_t nowMs) const {
    const auto since = [&](std::uint64_t ms) { return nowMs > ms ? nowMs - ms : 0; };
    const auto tileOf = [&](Cell cell) {
        const Rect at = TileRect(cell, frame, look_);
        return std::find_if(picture.tiles.begin(), picture.tiles.end(),
                            [&](const TileSprite& tile) { return tile.rect == at; });
    };
    for (const Cell cell : hint_) {
        const auto tile = tileOf(cell);
        if (tile != picture.tiles.end()) ApplyTint(*tile, HintTint(since(hintStartMs_)));
    }
    if (options_.drift) {
        const std::uint64_t restAfterStart = restMs_ > startMs_ ? restMs_ - startMs_ : 0;
        const auto drift = DriftAt(seed_, since(startMs_), restAfterStart);
        const auto tile = drift ? tileOf(drift->cell) : picture.tiles.end();
        if (tile != picture.tiles.end()) ApplyTint(*tile, drift->tint);
    }
    if (!hover_ || options_.hover == HoverEffect::kNone) return;
    // Each hover pulse starts as the pointer arrives, or as the board comes to rest under it.
    const std::uint64_t hoverMs = since(std::max(hoverSinceMs_, restMs_));
    const auto tile = tileOf(*hover_);
    switch (options_.hover) {
        case HoverEffect::kFrame: {
            const std::vector<ColourRect> sides = HoverFrame(*hover_, frame, look_);
            picture.over.insert(picture.over.end(), sides.begin(), sides.end());
            return;
        }
        case HoverEffect::kGlow:
            if (tile != picture.tiles.end()) ApplyTint(*tile, GlowTint(hoverMs));
            return;
        case HoverEffect::kGrow:
            if (tile == picture.tiles.end()) return;
            // Drawn last, over its neighbours' edges.
            *tile = Grown(*tile, *hover_, frame, GrowPixels(hoverMs));
            std::rotate(tile, tile + 1, picture.tiles.end());
            return;
        case HoverEffect::kNone:
            return;
    }
}

std::optional<std::uint64_t> Session::RoundTimeLeft(std::uint64_t nowMs) const {
    if (options_.ready != ReadyMode::kRounds || phase_ == Phase::kReady) return std::nullopt;
    return nowMs < roundEndMs_ ? roundEndMs_ - nowMs : 0;
}

void Session::StartRound(std::uint64_t nowMs) {
    ++round_;
    if (round_ > 1) game_.NewRound();
    phase_ = Phase::kPlaying;
    roundEndMs_ =
        nowMs + static_cast<std::uint64_t>(options_.roundSeconds) * kMillisecondsPerSecond;
    Log(JsonLine()
            .Add("event", "round_start")
            .Add("round", round_)
            .Add("score", game_.Score())
            .Add("board", game_.GetBoard().ToRows()));
    LogLocks();
    Rest("round_start");
}

void Session::EndRound() {
    animation_.reset();
    hint_.clear();
    texts_.clear();
    Log(JsonLine()
            .Add("event", "round_end")
            .Add("round", round_)
            .Add("score", game_.Score())
            .Add("moves", moves_));
    DropWaitingClicks();
    ShowReady();
}

void Session::ShowReady() {
    phase_ = Phase::kReady;
    Log(JsonLine().Add("event", "ready_shown").Add("round", round_ + 1));
}

}  // namespace practice
