#include "session.h"

#include <algorithm>
#include <cstdio>
#include <tuple>
#include <vector>

#include "decoration.h"
#include "move_stages.h"
#include "palette.h"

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
      sink_(std::move(sink)),
      startMs_(nowMs),
      nowMs_(nowMs),
      game_(seed, options.kinds) {
    std::vector<std::uint32_t> palette(kTileColours.begin(), kTileColours.begin() + options.kinds);
    Log(JsonLine()
            .Add("event", "start")
            .Add("seed", seed)
            .Add("kinds", options.kinds)
            .Add("ready", ReadyModeName(options.ready))
            .Add("round_seconds", options.roundSeconds)
            .Add("animation_ms", options.animationMs)
            .Add("animation", AnimationStyleName(options.animation))
            .Add("idle", IdleKindNames(options.idle))
            .Add("hint_seconds", options.hintSeconds)
            .Add("palette", palette)
            .Add("ready_colour", kReadyColour)
            .Add("background", kBackgroundColour));
    if (options_.ready == ReadyMode::kNone) {
        StartRound(nowMs);
    } else {
        ShowReady();
    }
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
        hover_ = cell;
    }
    if (message.message != kLeftButtonDown) return;
    // The animation keeps time by the clock: a press that comes once its time is up, ahead
    // of a timer that runs late on a busy machine, is played on the settled board.
    if (phase_ == Phase::kAnimating && nowMs - animationStartMs_ >= animation_->LengthMs()) {
        Rest("move");
    }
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
            Ignore("animating", point);
            return;
        case Phase::kPlaying:
            if (cell) {
                hint_.reset();
                idleSinceMs_ = nowMs;
                Play(*cell, nowMs);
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

void Session::Play(Cell cell, std::uint64_t nowMs) {
    const Board before = game_.GetBoard();
    const ClickOutcome outcome = game_.Click(cell);
    if (outcome.kind == ClickOutcome::Kind::kSelected) {
        Log(JsonLine().Add("event", "select").Add("cell", cell).Add("previous", outcome.previous));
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
    }
    if (valid && options_.animationMs > 0) {
        Animate(before, outcome, nowMs);
    } else {
        Rest("move");
    }
}

void Session::Animate(const Board& before, const ClickOutcome& outcome, std::uint64_t nowMs) {
    std::vector<AnimationStage> stages =
        options_.animation == AnimationStyle::kSmooth
            ? SmoothStages(before, *outcome.previous, outcome.cell, outcome.move)
            : StepStages(outcome.move);
    animation_.emplace(std::move(stages), static_cast<std::uint64_t>(options_.animationMs));
    if (animation_->LengthMs() == 0) {
        animation_.reset();
        Rest("move");
        return;
    }
    animationStartMs_ = nowMs;
    frameMs_ = nowMs;
    phase_ = Phase::kAnimating;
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
    return inOrder(animation_->TilesAt(elapsedMs, Frame{})) ==
           inOrder(BoardTiles(game_.GetBoard(), Frame{}));
}

void Session::Rest(const char* after) {
    animation_.reset();
    phase_ = Phase::kPlaying;
    idleSinceMs_ = nowMs_;
    Log(JsonLine().Add("event", "rest").Add("after", after));
}

void Session::OnTick(std::uint64_t nowMs) {
    nowMs_ = nowMs;
    if (phase_ == Phase::kAnimating) {
        frameMs_ = nowMs;
        const std::uint64_t elapsed = nowMs - animationStartMs_;
        if (elapsed >= animation_->LengthMs() || ShowsSettledBoard(elapsed)) Rest("move");
    }
    EndRoundIfOver(nowMs);
    StartHintIfDue(nowMs);
}

void Session::StartHintIfDue(std::uint64_t nowMs) {
    if (!options_.idle.hint || phase_ != Phase::kPlaying || hint_) return;
    const std::uint64_t waitMs =
        static_cast<std::uint64_t>(options_.hintSeconds) * kMillisecondsPerSecond;
    if (nowMs < idleSinceMs_ + waitMs) return;
    hint_ = HintCell(game_.GetBoard(), seed_, hints_);
    if (!hint_) return;
    ++hints_;
    hintStartMs_ = nowMs;
    Log(JsonLine().Add("event", "hint").Add("cell", *hint_));
}

void Session::EndRoundIfOver(std::uint64_t nowMs) {
    if (options_.ready == ReadyMode::kRounds && phase_ != Phase::kReady && nowMs >= roundEndMs_) {
        EndRound();
    }
}

std::optional<std::uint64_t> Session::NextWakeMs() const {
    std::optional<std::uint64_t> wake;
    if (phase_ == Phase::kAnimating) {
        // Smooth animations get a frame every kFrameMs; steps change at stage boundaries.
        // Either way the last wake falls exactly on the animation's end.
        const std::uint64_t stageMs = static_cast<std::uint64_t>(options_.animationMs);
        const std::uint64_t elapsed = frameMs_ - animationStartMs_;
        const std::uint64_t next = options_.animation == AnimationStyle::kSmooth
                                       ? elapsed + kFrameMs
                                       : (elapsed / stageMs + 1) * stageMs;
        wake = animationStartMs_ + std::min(next, animation_->LengthMs());
    }
    if (options_.ready == ReadyMode::kRounds && phase_ != Phase::kReady) {
        if (!wake || roundEndMs_ < *wake) wake = roundEndMs_;
    }
    // Decoration moves on every frame while the board shows.
    if (options_.idle.Any() && phase_ != Phase::kReady) {
        const std::uint64_t frame = nowMs_ + kFrameMs;
        if (!wake || frame < *wake) wake = frame;
    }
    return wake;
}

std::vector<TileSprite> Session::Tiles(Frame frame) const {
    if (phase_ == Phase::kAnimating)
        return animation_->TilesAt(frameMs_ - animationStartMs_, frame);
    return BoardTiles(game_.GetBoard(), frame);
}

BoardPicture Session::Picture(Frame frame, std::uint64_t nowMs) const {
    BoardPicture picture;
    picture.tiles = Tiles(frame);
    const std::optional<Cell> selection = Animating() ? std::nullopt : Selection();
    if (!options_.idle.marks) picture.plainSelection = selection;
    if (options_.idle.Any()) {
        IdleScene scene;
        scene.kinds = options_.idle;
        scene.seed = seed_;
        scene.ms = nowMs > startMs_ ? nowMs - startMs_ : 0;
        scene.frame = frame;
        scene.tiles = picture.tiles;
        scene.selection = selection;
        scene.hover = hover_;
        Decoration decoration = Decorate(scene);
        picture.under = std::move(decoration.under);
        picture.over = std::move(decoration.over);
    }
    if (hint_ && phase_ == Phase::kPlaying) {
        const Rect at = TileRect(*hint_, frame);
        const std::uint64_t hintMs = nowMs > hintStartMs_ ? nowMs - hintStartMs_ : 0;
        for (TileSprite& tile : picture.tiles) {
            if (tile.rect == at) tile.colour = HintColour(tile.colour, hintMs);
        }
    }
    return picture;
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
    Rest("round_start");
}

void Session::EndRound() {
    animation_.reset();
    hint_.reset();
    Log(JsonLine()
            .Add("event", "round_end")
            .Add("round", round_)
            .Add("score", game_.Score())
            .Add("moves", moves_));
    ShowReady();
}

void Session::ShowReady() {
    phase_ = Phase::kReady;
    Log(JsonLine().Add("event", "ready_shown").Add("round", round_ + 1));
}

}  // namespace practice
