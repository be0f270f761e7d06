#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

    std::optional<Session> session_;
    std::vector<std::string> log_;
};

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

TEST_F(PracticeSessionTest, ClicksAreIgnoredWhileTilesFall) {
    constexpr int kStepMs = 100;
    Options options;
    options.ready = ReadyMode::kNone;
    options.animationMs = kStepMs;
    Start(options);
    const auto [from, to] = ValidSwap();
    Click(ClickPoint(from));
    Click(ClickPoint(to));
    ASSERT_TRUE(session_->Animating());
    const Board final = session_->GetGame().GetBoard();
    EXPECT_NE(session_->ShownBoard(), final) << "the swapped board shows first";

    Click(ClickPoint({0, 0}), kStartMs + kStepMs / 2);
    EXPECT_EQ(Count(R"("reason":"animating")"), 1);
    EXPECT_FALSE(session_->Selection().has_value());

    const std::uint64_t end = *session_->NextWakeMs() + kCellCount * kStepMs;
    session_->OnTick(end);
    EXPECT_FALSE(session_->Animating());
    EXPECT_EQ(session_->ShownBoard(), final);
    Click(ClickPoint({0, 0}), end);
    EXPECT_EQ(session_->Selection(), (Cell{0, 0}));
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

}  // namespace
}  // namespace practice
