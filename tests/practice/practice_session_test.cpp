#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "fade_phases.h"
#include "palette.h"
#include "session.h"

namespace practice {
namespace {

constexpr Frame kWineFrame{4, 23};
constexpr std::uint64_t kStartMs = 1000;
constexpr int kLParamShift = 16;

std::int64_t PackPoint(Point p) {
    return (static_cast<std::int64_t>(p.y & 0xFFFF) << kLParamShift) | (p.x & 0xFFFF);
}

class PracticeSessionTest : public ::testing::Test {
  protected:
    void Start(Options options) {
        options.seed = 12;
        session_.emplace(
            options, 12, [this](const std::string& line) { log_.push_back(line); }, kStartMs);
    }

    void Post(unsigned message, Point p, std::uint64_t wParam, std::uint64_t nowMs = kStartMs) {
        session_->OnMouse({message, wParam, PackPoint(p), 0, MessageSource::kPosted}, kWineFrame,
                          nowMs);
    }
    // The helper's click: move, down, up with its own odd wParam values.
    void Click(Point p, std::uint64_t nowMs = kStartMs) {
        Post(kMouseMove, p, 2, nowMs);
        Post(kLeftButtonDown, p, 0, nowMs);
        Post(kLeftButtonUp, p, 1, nowMs);
    }

    int Count(const std::string& fragment) const {
        return static_cast<int>(std::count_if(log_.begin(), log_.end(), [&](const auto& line) {
            return line.find(fragment) != std::string::npos;
        }));
    }

    std::pair<Cell, Cell> ValidSwap() const {
        const Board& board = session_->GetGame().GetBoard();
        for (int i = 0; i < kCellCount; ++i) {
            const Cell a{i / kBoardSize, i % kBoardSize};
            for (const Cell b : {Cell{a.row, a.column + 1}, Cell{a.row + 1, a.column}}) {
                if (IsValidSwap(board, a, b)) return {a, b};
            }
        }
        ADD_FAILURE() << "no valid swap";
        return {};
    }

    std::pair<Cell, Cell> InvalidNeighbourSwap() const {
        const Board& board = session_->GetGame().GetBoard();
        for (int i = 0; i < kCellCount; ++i) {
            const Cell a{i / kBoardSize, i % kBoardSize};
            const Cell b{a.row, a.column + 1};
            if (AreNeighbours(a, b) && !IsValidSwap(board, a, b)) return {a, b};
        }
        ADD_FAILURE() << "every swap is valid";
        return {};
    }

    // The log's lines holding the fragment, in order.
    std::vector<std::string> Lines(const std::string& fragment) const {
        std::vector<std::string> lines;
        for (const std::string& line : log_) {
            if (line.find(fragment) != std::string::npos) lines.push_back(line);
        }
        return lines;
    }

    static std::uint64_t TickOf(const std::string& line) {
        const std::string key = R"("tick":)";
        return std::stoull(line.substr(line.find(key) + key.size()));
    }

    // Plays the first valid swap at nowMs.
    void PlayValidSwap(std::uint64_t nowMs) {
        const auto [from, to] = ValidSwap();
        Click(ClickPoint(from), nowMs);
        Click(ClickPoint(to), nowMs);
    }

    std::optional<Session> session_;
    std::vector<std::string> log_;
};

constexpr char kRest[] = R"("event":"rest")";
constexpr char kIgnoredAnimating[] = R"("event":"ignored","reason":"animating")";
constexpr char kSelect[] = R"("event":"select")";

TEST_F(PracticeSessionTest, RestFollowsEachRoundStartAndEachMoveWithoutAnimation) {
    Options options;
    options.ready = ReadyMode::kFirst;
    Start(options);
    EXPECT_EQ(Count(kRest), 0) << "the ready button shows, nothing to play yet";
    Click({kReadyClickX, kReadyClickY});
    ASSERT_EQ(Count(kRest), 1);
    EXPECT_EQ(Lines(kRest).back(), R"({"event":"rest","after":"round_start","tick":1000})");

    const auto [badFrom, badTo] = InvalidNeighbourSwap();
    Click(ClickPoint(badFrom), kStartMs + 1);
    EXPECT_EQ(Count(kRest), 1) << "a press that only selects changes nothing";
    Click(ClickPoint(badTo), kStartMs + 2);
    EXPECT_EQ(Count(kRest), 2) << "an invalid swap rests at once";
    PlayValidSwap(kStartMs + 3);
    ASSERT_EQ(Count(kRest), 3) << "no animation: the move rests at once";
    EXPECT_EQ(TickOf(Lines(kRest).back()), kStartMs + 3);
    // Each move's rest comes after its move (and its reshuffle, if any) and before the
    // next press.
    for (size_t i = 0; i < log_.size(); ++i) {
        if (log_[i].find(R"("event":"move")") == std::string::npos) continue;
        size_t next = i + 1;
        if (next < log_.size() && log_[next].find(R"("event":"reshuffle")") != std::string::npos) {
            ++next;
        }
        ASSERT_LT(next, log_.size());
        EXPECT_EQ(log_[next], R"({"event":"rest","after":"move","tick":)" +
                                  std::to_string(TickOf(log_[i])) + "}");
    }
}

struct AnimationCase {
    const char* name;
    AnimationStyle style;
    FadeStyle fade;
    std::uint64_t longestWaitMs;  // between frames the session asks for
    friend void PrintTo(const AnimationCase& c, std::ostream* out) { *out << c.name; }
};

class PracticeAnimatedSessionTest : public PracticeSessionTest,
                                    public ::testing::WithParamInterface<AnimationCase> {
  protected:
    static constexpr int kStageMs = 120;
    // The first valid swap of seed 12 clears one line and chains nothing: three stages.
    static constexpr std::uint64_t kMoveMs = 3 * kStageMs;

    void StartAnimated(InputMode input = InputMode::kStrict) {
        Options options;
        options.ready = ReadyMode::kNone;
        options.animationMs = kStageMs;
        options.animation = GetParam().style;
        options.fade = GetParam().fade;
        options.input = input;
        Start(options);
        log_.clear();
    }

    void ExpectSingleCascade() const {
        ASSERT_EQ(Count(R"("cascades":1,)"), 1);
        ASSERT_EQ(Count(R"("reshuffled":false)"), 1);
    }
};

TEST_P(PracticeAnimatedSessionTest, IgnoresPressesUntilTheSettledBoardShowsThenTakesOneAtOnce) {
    StartAnimated();
    PlayValidSwap(kStartMs);
    ExpectSingleCascade();
    const Board settled = session_->GetGame().GetBoard();
    ASSERT_TRUE(session_->Animating());
    const int selects = Count(kSelect);

    // Run the frames the way the window does, pressing a tile at each one.
    std::uint64_t now = kStartMs;
    while (session_->Animating()) {
        const std::optional<std::uint64_t> wake = session_->NextWakeMs();
        ASSERT_TRUE(wake.has_value());
        ASSERT_GT(*wake, now);
        EXPECT_LE(*wake - now, GetParam().longestWaitMs);
        now = *wake;
        session_->OnTick(now);
        if (session_->Animating()) Click(ClickPoint({0, 0}), now);
    }
    EXPECT_EQ(now, kStartMs + kMoveMs);
    EXPECT_GT(Count(kIgnoredAnimating), 0);
    EXPECT_EQ(Count(kSelect), selects);
    ASSERT_EQ(Count(kRest), 1);
    EXPECT_EQ(log_.back(), R"({"event":"rest","after":"move","tick":)" + std::to_string(now) + "}");
    EXPECT_EQ(session_->Tiles(kWineFrame), BoardTiles(settled, kWineFrame));

    Click(ClickPoint({0, 0}), now);
    EXPECT_EQ(session_->Selection(), (Cell{0, 0}));
    session_->OnTick(now + kMoveMs);
    EXPECT_EQ(Count(kRest), 1) << "one rest per move";
    EXPECT_FALSE(session_->NextWakeMs().has_value());
}

TEST_P(PracticeAnimatedSessionTest, APressDueAfterTheEndIsPlayedOnTheSettledBoard) {
    StartAnimated();
    PlayValidSwap(kStartMs);
    ExpectSingleCascade();
    // The timer is late: the press comes first, after the animation's time is up.
    const std::uint64_t late = kStartMs + kMoveMs + kFrameMs;
    Click(ClickPoint({0, 0}), late - 2 * kFrameMs);
    EXPECT_EQ(Count(kIgnoredAnimating), 1) << "a press before the end is ignored";
    Click(ClickPoint({0, 0}), late);
    EXPECT_EQ(Count(kIgnoredAnimating), 1);
    ASSERT_EQ(Count(kRest), 1);
    EXPECT_EQ(TickOf(Lines(kRest).back()), late);
    EXPECT_EQ(session_->Selection(), (Cell{0, 0}));
    session_->OnTick(late);
    EXPECT_EQ(Count(kRest), 1) << "one rest per move";
}

TEST_P(PracticeAnimatedSessionTest, WithEarlyInputRestsAtTheFirstFrameThatLooksSettled) {
    StartAnimated(InputMode::kEarly);
    PlayValidSwap(kStartMs);
    ExpectSingleCascade();
    const std::vector<TileSprite> settled = BoardTiles(session_->GetGame().GetBoard(), kWineFrame);
    // Step one millisecond at a time, as a late timer might, until a frame looks settled.
    std::uint64_t now = kStartMs;
    while (session_->Animating()) {
        session_->OnTick(++now);
        auto shown = session_->Tiles(kWineFrame);
        auto expected = settled;
        std::sort(shown.begin(), shown.end(), [](const TileSprite& a, const TileSprite& b) {
            return std::tie(a.rect.top, a.rect.left) < std::tie(b.rect.top, b.rect.left);
        });
        std::sort(expected.begin(), expected.end(), [](const TileSprite& a, const TileSprite& b) {
            return std::tie(a.rect.top, a.rect.left) < std::tie(b.rect.top, b.rect.left);
        });
        EXPECT_TRUE(!session_->Animating() || shown != expected)
            << "a frame showing the settled board still refuses presses at " << now;
    }
    EXPECT_LE(now, kStartMs + kMoveMs);
    ASSERT_EQ(Count(kRest), 1);
}

TEST_P(PracticeAnimatedSessionTest, StrictInputIgnoresPressesUntilTheEndByTheClock) {
    StartAnimated();
    PlayValidSwap(kStartMs);
    ExpectSingleCascade();
    const std::vector<TileSprite> settled = BoardTiles(session_->GetGame().GetBoard(), kWineFrame);
    const auto sorted = [](std::vector<TileSprite> tiles) {
        std::sort(tiles.begin(), tiles.end(), [](const TileSprite& a, const TileSprite& b) {
            return std::tie(a.rect.top, a.rect.left) < std::tie(b.rect.top, b.rect.left);
        });
        return tiles;
    };
    // Frames one millisecond apart, a press at each, up to a millisecond before the end.
    const std::uint64_t end = kStartMs + kMoveMs;
    bool settledShown = false;
    for (std::uint64_t now = kStartMs + 1; now < end; ++now) {
        session_->OnTick(now);
        ASSERT_TRUE(session_->Animating()) << now;
        settledShown = settledShown || sorted(session_->Tiles(kWineFrame)) == sorted(settled);
        Click(ClickPoint({0, 0}), now);
    }
    if (GetParam().style == AnimationStyle::kSmooth) {
        EXPECT_TRUE(settledShown) << "the fall lands before its time is up";
    }
    EXPECT_EQ(Count(kIgnoredAnimating), static_cast<int>(kMoveMs - 1));
    EXPECT_EQ(Count(kSelect), 1) << "only the move's own first press";
    EXPECT_EQ(Count(kRest), 0);
    session_->OnTick(end);
    ASSERT_EQ(Count(kRest), 1);
    EXPECT_EQ(TickOf(Lines(kRest).back()), end);
    Click(ClickPoint({0, 0}), end);
    EXPECT_EQ(session_->Selection(), (Cell{0, 0}));
}

TEST_P(PracticeAnimatedSessionTest, StrictInputTakesAPressThatComesAtTheEndBeforeTheTimer) {
    StartAnimated();
    PlayValidSwap(kStartMs);
    const std::uint64_t end = kStartMs + kMoveMs;
    Click(ClickPoint({0, 0}), end - 1);
    EXPECT_EQ(Count(kIgnoredAnimating), 1);
    Click(ClickPoint({0, 0}), end);
    ASSERT_EQ(Count(kRest), 1);
    EXPECT_EQ(TickOf(Lines(kRest).back()), end);
    EXPECT_EQ(session_->Selection(), (Cell{0, 0}));
}

TEST_P(PracticeAnimatedSessionTest, ARoundEndingMidAnimationShowsTheReadyButtonWithoutRest) {
    constexpr int kRoundSeconds = 1;
    Options options;
    options.ready = ReadyMode::kRounds;
    options.roundSeconds = kRoundSeconds;
    options.animationMs = kStageMs;
    options.animation = GetParam().style;
    options.fade = GetParam().fade;
    Start(options);
    Click({kReadyClickX, kReadyClickY});
    log_.clear();
    const std::uint64_t roundEnd = kStartMs + kRoundSeconds * 1000;
    PlayValidSwap(roundEnd - kStageMs);
    session_->OnTick(roundEnd);
    EXPECT_TRUE(session_->ShowingReady());
    EXPECT_FALSE(session_->Animating());
    EXPECT_EQ(Count(kRest), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, PracticeAnimatedSessionTest,
    // A fade tile by tile takes the same time; held pictures show it as a few stills.
    ::testing::Values(
        AnimationCase{"steps", AnimationStyle::kSteps, FadeStyle::kTogether, 120},
        AnimationCase{"smooth", AnimationStyle::kSmooth, FadeStyle::kTogether, kFrameMs},
        AnimationCase{"steps_tiles", AnimationStyle::kSteps, FadeStyle::kTiles, 120 / kFadeStills},
        AnimationCase{"smooth_tiles", AnimationStyle::kSmooth, FadeStyle::kTiles, kFrameMs}),
    [](const ::testing::TestParamInfo<AnimationCase>& info) { return info.param.name; });

TEST_F(PracticeSessionTest, BoardClicksWaitForTheReadyButton) {
    Start({});
    ASSERT_TRUE(session_->ShowingReady());
    Click(ClickPoint({0, 0}));
    EXPECT_FALSE(session_->Selection().has_value());
    EXPECT_EQ(Count(R"("event":"ignored","reason":"ready")"), 1);

    Click({kReadyClickX, kReadyClickY});
    EXPECT_FALSE(session_->ShowingReady());
    EXPECT_EQ(Count(R"("event":"ready_click")"), 1);
    EXPECT_EQ(Count(R"("event":"round_start","round":1)"), 1);

    Click(ClickPoint({0, 0}));
    EXPECT_EQ(session_->Selection(), (Cell{0, 0}));
}

TEST_F(PracticeSessionTest, LogsEveryMouseMessageWithItsSource) {
    Start({});
    Post(kMouseMove, {-3, 700}, 2);
    session_->OnMouse({kMouseMove, 0, PackPoint({5, 6}), 77, MessageSource::kInput}, kWineFrame,
                      kStartMs);
    EXPECT_EQ(Count(R"("msg":"WM_MOUSEMOVE","code":512,"wParam":2,)"), 1);
    EXPECT_EQ(Count(R"("x":-3,"y":700,"time":0,"source":"posted","cell":null)"), 1);
    EXPECT_EQ(Count(R"("x":5,"y":6,"time":77,"source":"real")"), 1);
}

TEST_F(PracticeSessionTest, ValidAndInvalidMovesAreCountedAndLogged) {
    Options options;
    options.ready = ReadyMode::kNone;
    Start(options);
    const auto [badFrom, badTo] = InvalidNeighbourSwap();
    Click(ClickPoint(badFrom));
    Click(ClickPoint(badTo));
    EXPECT_EQ(Count(R"("event":"move")"), 1);
    EXPECT_EQ(Count(R"("valid":false,"cleared":0)"), 1);
    EXPECT_EQ(session_->Selection(), badTo);

    const auto [from, to] = ValidSwap();
    Click(ClickPoint(from));
    Click(ClickPoint(to));
    EXPECT_EQ(Count(R"("event":"move")"), 2);
    EXPECT_EQ(Count(R"("valid":true)"), 1);
    EXPECT_GE(session_->Score(), kMinLine);
    EXPECT_EQ(Count(R"("score":)" + std::to_string(session_->Score())), 1);
    EXPECT_EQ(session_->Moves(), 2);
}

TEST_F(PracticeSessionTest, TimedRoundsReturnToTheReadyScreen) {
    constexpr int kRoundSeconds = 5;
    constexpr std::uint64_t kRoundMs = kRoundSeconds * 1000;
    Options options;
    options.ready = ReadyMode::kRounds;
    options.roundSeconds = kRoundSeconds;
    Start(options);
    Click({kReadyClickX, kReadyClickY});
    ASSERT_FALSE(session_->ShowingReady());
    EXPECT_EQ(session_->NextWakeMs(), kStartMs + kRoundMs);

    session_->OnTick(kStartMs + kRoundMs);
    EXPECT_TRUE(session_->ShowingReady());
    EXPECT_EQ(Count(R"("event":"round_end","round":1)"), 1);

    Click({kReadyClickX, kReadyClickY}, kStartMs + kRoundMs + 1);
    EXPECT_EQ(session_->Round(), 2);
    EXPECT_EQ(Count(R"("event":"round_start","round":2)"), 1);
}

TEST_F(PracticeSessionTest, StartLogsTheIdleKindsAndTheHintWait) {
    Start({});
    EXPECT_EQ(Count(R"("idle":[],"hint_seconds":3,)"), 1);
    log_.clear();
    Options options;
    options.idle.glint = true;
    options.idle.marks = true;
    options.hintSeconds = 5;
    Start(options);
    EXPECT_EQ(Count(R"("event":"start")"), 1);
    EXPECT_EQ(Count(R"("idle":["glint","marks"],"hint_seconds":5,)"), 1);
}

TEST_F(PracticeSessionTest, StartLogsTheLookTheKindsAndTheInput) {
    Start({});
    EXPECT_EQ(Count(R"("tiles":"gem","tile_size":44,"special":0,"special_palette":[],"lone":0,)"
                    R"("hint_tiles":1,"hover":"none","drift":false,"input":"strict",)"
                    R"("random_game":null,)"),
              1);
    log_.clear();
    Options options;
    options.tiles = TileStyle::kPicture;
    options.tileSize = 48;
    options.special = 2;
    options.lonePercent = 30;
    options.hintTiles = 2;
    options.hover = HoverEffect::kGrow;
    options.drift = true;
    options.input = InputMode::kEarly;
    Start(options);
    EXPECT_EQ(Count(R"("tiles":"picture","tile_size":48,"special":2,"special_palette":[)" +
                    std::to_string(kTileColours[kFirstSpecialKind]) + "," +
                    std::to_string(kTileColours[kFirstSpecialKind + 1]) +
                    R"(],"lone":30,"hint_tiles":2,"hover":"grow","drift":true,"input":"early",)"),
              1);
}

TEST_F(PracticeSessionTest, StartLogsTheFadeThenTheSubpixelSwitchAndTheFloatersLast) {
    Start({});
    EXPECT_EQ(
        Count(
            R"("second_click_ms":0,"fade":"together","subpixel":false,"floaters":"none","tick":)"),
        1);
    log_.clear();
    Options options;
    options.fade = FadeStyle::kTiles;
    options.subpixel = true;
    options.floaters = Floaters::kSparks;
    Start(options);
    EXPECT_EQ(
        Count(R"("second_click_ms":0,"fade":"tiles","subpixel":true,"floaters":"sparks","tick":)"),
        1);
}

TEST_F(PracticeSessionTest, HoverEffectsAndDriftKeepTheTimerAtFrameRate) {
    for (const bool drift : {false, true}) {
        Options options;
        options.ready = ReadyMode::kNone;
        options.drift = drift;
        options.hover = drift ? HoverEffect::kNone : HoverEffect::kFrame;
        Start(options);
        EXPECT_EQ(session_->NextWakeMs(), kStartMs + kFrameMs);
    }
}

TEST_F(PracticeSessionTest, DecorationKeepsTheTimerAtFrameRateWhileTheBoardShows) {
    Options options;
    options.idle.sparkle = true;
    Start(options);
    EXPECT_FALSE(session_->NextWakeMs().has_value()) << "nothing moves on the ready screen";
    Click({kReadyClickX, kReadyClickY}, kStartMs + 5);
    EXPECT_EQ(session_->NextWakeMs(), kStartMs + 5 + kFrameMs);
    session_->OnTick(kStartMs + 40);
    EXPECT_EQ(session_->NextWakeMs(), kStartMs + 40 + kFrameMs);
}

TEST_F(PracticeSessionTest, TheHoverFollowsPostedAndRealMouseMoves) {
    Options options;
    options.ready = ReadyMode::kNone;
    Start(options);
    EXPECT_FALSE(session_->Hover().has_value());
    Post(kMouseMove, ClickPoint({2, 5}), 0);
    EXPECT_EQ(session_->Hover(), (Cell{2, 5}));
    session_->OnMouse({kMouseMove, 0, PackPoint(ClickPoint({7, 0})), 0, MessageSource::kInput},
                      kWineFrame, kStartMs);
    EXPECT_EQ(session_->Hover(), (Cell{7, 0}));
    Post(kMouseMove, {1, 1}, 0);
    EXPECT_FALSE(session_->Hover().has_value()) << "off the board";
}

TEST_F(PracticeSessionTest, TheSelectionRingPulsesOnlyWithMarks) {
    Options options;
    options.ready = ReadyMode::kNone;
    Start(options);
    Click(ClickPoint({4, 4}));
    BoardPicture still = session_->Picture(kWineFrame, kStartMs);
    EXPECT_EQ(still.plainSelection, (Cell{4, 4}));
    EXPECT_TRUE(still.over.empty());
    EXPECT_TRUE(still.under.empty());

    options.idle.marks = true;
    Start(options);
    Click(ClickPoint({4, 4}));
    Post(kMouseMove, ClickPoint({6, 1}), 0);
    const BoardPicture marked = session_->Picture(kWineFrame, kStartMs);
    EXPECT_FALSE(marked.plainSelection.has_value());
    const Rect selected = TileRect({4, 4}, kWineFrame);
    const Rect hovered = TileRect({6, 1}, kWineFrame);
    bool ring = false;
    bool frame = false;
    for (const ColourRect& spot : marked.over) {
        ring = ring || !Intersection(spot.rect, selected).Empty();
        frame = frame || !Intersection(spot.rect, {hovered.left - 2, hovered.top - 2,
                                                   hovered.right + 2, hovered.bottom + 2})
                              .Empty();
    }
    EXPECT_TRUE(ring);
    EXPECT_TRUE(frame);
}

class PracticeHintTest : public PracticeSessionTest {
  protected:
    static constexpr int kHintSeconds = 2;
    static constexpr std::uint64_t kWaitMs = kHintSeconds * 1000;

    void StartWithHint(ReadyMode ready = ReadyMode::kNone) {
        Options options;
        options.ready = ready;
        options.idle.hint = true;
        options.hintSeconds = kHintSeconds;
        Start(options);
    }

    // Ticks every frame from `from` up to and including `to`.
    void TickThrough(std::uint64_t from, std::uint64_t to) {
        for (std::uint64_t now = from; now < to; now += kFrameMs) session_->OnTick(now);
        session_->OnTick(to);
    }
};

constexpr char kHint[] = R"("event":"hint")";

TEST_F(PracticeHintTest, ShowsAfterTheWaitOnATileOfAValidSwapAndPulsesIt) {
    StartWithHint();
    TickThrough(kStartMs, kStartMs + kWaitMs - 1);
    EXPECT_EQ(Count(kHint), 0);
    EXPECT_FALSE(session_->Hint().has_value());
    session_->OnTick(kStartMs + kWaitMs);
    ASSERT_EQ(Count(kHint), 1);
    const std::optional<Cell> hint = session_->Hint();
    ASSERT_TRUE(hint.has_value());
    EXPECT_EQ(Lines(kHint).back(), R"({"event":"hint","cell":[)" + std::to_string(hint->row) + "," +
                                       std::to_string(hint->column) + R"(],"tick":)" +
                                       std::to_string(kStartMs + kWaitMs) + "}");
    const Board& board = session_->GetGame().GetBoard();
    bool inSwap = false;
    for (const Cell other :
         {Cell{hint->row - 1, hint->column}, Cell{hint->row + 1, hint->column},
          Cell{hint->row, hint->column - 1}, Cell{hint->row, hint->column + 1}}) {
        inSwap = inSwap || (InBoard(other) && IsValidSwap(board, *hint, other));
    }
    EXPECT_TRUE(inSwap);
    TickThrough(kStartMs + kWaitMs, kStartMs + 3 * kWaitMs);
    EXPECT_EQ(Count(kHint), 1) << "logged once as it starts";

    // Halfway through a pulse the hinted tile is lit; every other tile is as it was.
    constexpr std::uint64_t kHalfPulseMs = 500;
    const BoardPicture picture = session_->Picture(kWineFrame, kStartMs + kWaitMs + kHalfPulseMs);
    const std::vector<TileSprite> plain = BoardTiles(board, kWineFrame);
    ASSERT_EQ(picture.tiles.size(), plain.size());
    for (size_t i = 0; i < plain.size(); ++i) {
        if (plain[i].rect == TileRect(*hint, kWineFrame)) {
            EXPECT_NE(picture.tiles[i].colour, plain[i].colour);
        } else {
            EXPECT_EQ(picture.tiles[i], plain[i]);
        }
    }
}

TEST_F(PracticeHintTest, StopsAtTheNextPressOnTheBoardAndWaitsAgainFromIt) {
    StartWithHint();
    TickThrough(kStartMs, kStartMs + kWaitMs);
    ASSERT_TRUE(session_->Hint().has_value());
    const std::uint64_t outside = kStartMs + kWaitMs + 100;
    Click({1, 1}, outside);
    EXPECT_TRUE(session_->Hint().has_value()) << "a press off the board leaves it";
    const std::uint64_t press = outside + 100;
    Click(ClickPoint({0, 0}), press);
    EXPECT_FALSE(session_->Hint().has_value());
    EXPECT_EQ(session_->Selection(), (Cell{0, 0})) << "the press does what it always does";
    TickThrough(press, press + kWaitMs - 1);
    EXPECT_EQ(Count(kHint), 1);
    session_->OnTick(press + kWaitMs);
    EXPECT_EQ(Count(kHint), 2);
    EXPECT_TRUE(session_->Hint().has_value());
}

TEST_F(PracticeHintTest, CountsFromTheRestAfterAMove) {
    StartWithHint();
    const std::uint64_t moveMs = kStartMs + kWaitMs / 2;
    session_->OnTick(moveMs);
    PlayValidSwap(moveMs);
    ASSERT_EQ(Count(kRest), 2);
    TickThrough(moveMs, moveMs + kWaitMs - 1);
    EXPECT_EQ(Count(kHint), 0);
    session_->OnTick(moveMs + kWaitMs);
    EXPECT_EQ(Count(kHint), 1);
}

TEST_F(PracticeHintTest, NeverOnTheReadyScreen) {
    StartWithHint(ReadyMode::kFirst);
    TickThrough(kStartMs, kStartMs + 3 * kWaitMs);
    EXPECT_EQ(Count(kHint), 0);
    const std::uint64_t ready = kStartMs + 3 * kWaitMs;
    Click({kReadyClickX, kReadyClickY}, ready);
    TickThrough(ready, ready + kWaitMs - 1);
    EXPECT_EQ(Count(kHint), 0) << "the wait starts with the round";
    session_->OnTick(ready + kWaitMs);
    EXPECT_EQ(Count(kHint), 1);
}

// What is drawn over or into the board without being part of the game.
struct ExtraCase {
    const char* name;
    void (*add)(Options&);
    const char* ownEvent;  // the extra's own log line, left out of the comparison
};

class PracticeExtrasTest : public ::testing::TestWithParam<ExtraCase> {};

// The same presses and frames, with and without every kind of decoration, the floaters or
// the sub-pixel looks: the game, its answers and its log (but for the extra's own lines)
// stay the same.
TEST_P(PracticeExtrasTest, NeverChangeTheGame) {
    constexpr std::uint64_t kRunMs = 24000;
    // Longer than the hint's wait, so hints come and go between presses.
    constexpr std::uint64_t kPressEveryMs = 1100;
    constexpr int kStageMs = 120;
    struct Run {
        std::optional<Session> session;
        std::vector<std::string> log;
    };
    Run plain;
    Run decorated;
    for (Run* run : {&plain, &decorated}) {
        Options options;
        options.ready = ReadyMode::kRounds;
        options.roundSeconds = 8;
        options.animationMs = kStageMs;
        options.animation = AnimationStyle::kSmooth;
        options.seed = 12;
        options.hintSeconds = 1;
        if (run == &decorated) GetParam().add(options);
        run->session.emplace(
            options, 12, [run](const std::string& line) { run->log.push_back(line); }, kStartMs);
    }
    const auto send = [&](unsigned message, Point p, std::uint64_t now) {
        for (Run* run : {&plain, &decorated}) {
            run->session->OnMouse({message, 0, PackPoint(p), 0, MessageSource::kPosted}, kWineFrame,
                                  now);
        }
    };
    int press = 0;
    for (std::uint64_t now = kStartMs; now < kStartMs + kRunMs; now += kFrameMs) {
        for (Run* run : {&plain, &decorated}) {
            run->session->OnTick(now);
            static_cast<void>(run->session->Picture(kWineFrame, now));
            static_cast<void>(run->session->FloatersAt(kWineFrame, now));
        }
        if ((now - kStartMs) % kPressEveryMs < kFrameMs) {
            // The ready button, then neighbouring cells in turn: selects, swaps, refusals.
            const Session& s = *plain.session;
            Point p{kReadyClickX, kReadyClickY};
            if (!s.ShowingReady()) {
                const Cell cell{(press / 2) % kBoardSize, (press / 2 + press % 2) % kBoardSize};
                p = ClickPoint(cell);
                ++press;
            }
            send(kMouseMove, p, now);
            send(kLeftButtonDown, p, now);
            send(kLeftButtonUp, p, now);
        }
        const Session& a = *plain.session;
        const Session& b = *decorated.session;
        ASSERT_EQ(a.GetGame().GetBoard(), b.GetGame().GetBoard()) << now;
        ASSERT_EQ(a.Score(), b.Score());
        ASSERT_EQ(a.Moves(), b.Moves());
        ASSERT_EQ(a.Selection(), b.Selection());
        ASSERT_EQ(a.Animating(), b.Animating());
        ASSERT_EQ(a.ShowingReady(), b.ShowingReady());
        ASSERT_EQ(a.Tiles(kWineFrame), b.Tiles(kWineFrame));
    }
    const auto gameLines = [](const std::vector<std::string>& log) {
        std::vector<std::string> lines;
        for (const std::string& line : log) {
            if (line.find(R"("event":"start")") != std::string::npos) continue;
            if (line.find(GetParam().ownEvent) != std::string::npos) continue;
            lines.push_back(line);
        }
        return lines;
    };
    const auto count = [](const std::vector<std::string>& log, const std::string& fragment) {
        return std::count_if(log.begin(), log.end(), [&](const std::string& line) {
            return line.find(fragment) != std::string::npos;
        });
    };
    EXPECT_GT(count(plain.log, R"("valid":true)"), 0);
    EXPECT_GT(count(plain.log, R"("valid":false)"), 0);
    EXPECT_GT(count(plain.log, R"("event":"round_end")"), 0);
    EXPECT_GT(count(decorated.log, GetParam().ownEvent), 0);
    EXPECT_EQ(gameLines(plain.log), gameLines(decorated.log));
}

INSTANTIATE_TEST_SUITE_P(
    Extras, PracticeExtrasTest,
    ::testing::Values(ExtraCase{"decoration",
                                [](Options& o) {
                                    o.idle = {true, true, true, true, true};
                                },
                                kHint},
                      ExtraCase{"floaters", [](Options& o) { o.floaters = Floaters::kAll; },
                                R"("event":"start")"},
                      ExtraCase{"subpixel", [](Options& o) { o.subpixel = true; },
                                R"("event":"subpixel")"}),
    [](const ::testing::TestParamInfo<ExtraCase>& info) { return info.param.name; });

}  // namespace
}  // namespace practice
