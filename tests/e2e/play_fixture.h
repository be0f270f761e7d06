#pragma once
// The practice game and the helper started side by side, the panel pressed from outside,
// and the game's log read back, for the tests of the helper at play.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "e2e/drive.h"
#include "e2e/harness.h"
#include "game_log.h"
#include "support/practice_log.h"

namespace e2e {

// Start's first cycles, left out of a measured span of play.
inline constexpr auto PlaySettleTime = 1s;
// Longer than any move's animation in these tests, cascades and reshuffles included: with
// stages of two seconds a move that chains twice takes 14 s.
inline constexpr auto LastAnimationTimeout = 30s;
using practice_log::Has;
using practice_log::IsIgnoredWhileAnimating;
using practice_log::IsPress;
using practice_log::IsValidMove;
using practice_log::Number;

class PlayTest : public ::testing::Test {
  protected:
    void StartGame(const std::wstring& arguments) {
        log_ = NewScratchFolder() + L"\\game.jsonl";
        game_ = std::make_unique<PracticeGame>(L"--seed 7 " + arguments, log_);
        gameWindow_ = game_->Window();
        ASSERT_NE(gameWindow_, nullptr)
            << "the practice game showed no window; start error " << game_->StartError()
            << ", exit code " << game_->ExitCode().value_or(STILL_ACTIVE)
            << " (2: options it does not know)";
    }

    void StartHelper() {
        helper_ = std::make_unique<Helper>();
        panel_ = helper_->Panel();
        ASSERT_NE(panel_.start, nullptr);
    }

    // The game, the helper, and Start pressed.
    void StartPlaying(const std::wstring& gameArguments) {
        ASSERT_NO_FATAL_FAILURE(StartGame(gameArguments));
        ASSERT_NO_FATAL_FAILURE(StartHelper());
        ASSERT_NO_FATAL_FAILURE(PressStart());
    }

    bool WaitForMoves(std::size_t count) {
        return WaitUntil([&] { return Events("move").size() >= count; }, 10s);
    }

    void TickAutoReady() { ASSERT_TRUE(helper_->TickAutoReady()); }

    void PressStart() { ASSERT_TRUE(helper_->PressStart()); }

    // Presses Stop and waits until the chain has ended and Start is back.
    void PressStopAndWait() { ASSERT_TRUE(helper_->PressStop()); }

    // Waits until the game has logged everything the helper posted.
    void WaitForQuietLog() {
        ASSERT_TRUE(WaitUntil(
            [&] {
                const std::size_t lines = ReadLines(log_).size();
                Sleep(300);
                return ReadLines(log_).size() == lines;
            },
            5s));
    }

    // The game and its measured span of play: its log summed up over the span.
    struct MeasuredPlay {
        PlaySummary play;
        double spanMs = 0;
        double RatioOfIdeal() const { return ::RatioOfIdeal(play, spanMs); }
    };

    // Lets the helper, playing since Start, settle, then play for the time; presses Stop and
    // sums up the span from the game's log once the last move has come to rest. The span
    // runs from the board at rest after a move to the first such rest once the time is up:
    // one that began or ended inside an animation would charge the helper for part of a
    // move it could not make, or count a whole move for part of its time, which with stages
    // of seconds is a large share of the span. A helper that makes no move has the time.
    void PlayAndMeasure(Milliseconds playTime, MeasuredPlay& measured) {
        Sleep(static_cast<DWORD>(Milliseconds(PlaySettleTime).count()));
        const auto restFrom = [&](std::uint64_t tick) {
            std::optional<std::uint64_t> rest;
            WaitUntil(
                [&] {
                    rest = FirstRestAfterMove(ReadLines(log_), tick);
                    return rest.has_value();
                },
                LastAnimationTimeout);
            return rest;
        };
        const ULONGLONG start = restFrom(GetTickCount64()).value_or(GetTickCount64());
        const ULONGLONG timeUp = start + static_cast<ULONGLONG>(playTime.count());
        Sleep(static_cast<DWORD>(timeUp - std::min(timeUp, GetTickCount64())));
        const ULONGLONG end = restFrom(timeUp).value_or(timeUp);
        ASSERT_NO_FATAL_FAILURE(PressStopAndWait());
        ASSERT_NO_FATAL_FAILURE(WaitForQuietLog());
        EXPECT_TRUE(
            WaitUntil([&] { return LastMoveAtRest(ReadLines(log_)); }, LastAnimationTimeout))
            << "the last move never came to rest";
        measured.play = SummarisePlay(ReadLines(log_), start, end);
        measured.spanMs = static_cast<double>(end - start);
    }

    std::vector<std::string> Events(const char* event) const {
        return practice_log::Events(ReadLines(log_), event);
    }

    // Every move logged so far was valid.
    void ExpectEveryMoveValid() const {
        for (const std::string& move : Events("move")) {
            EXPECT_TRUE(IsValidMove(move)) << move;
        }
    }

    // The game threw away no press for its animation: the helper pressed only at rest.
    void ExpectNoPressWhileAnimating() const {
        for (const std::string& ignored : Events("ignored")) {
            EXPECT_FALSE(IsIgnoredWhileAnimating(ignored)) << ignored;
        }
    }

    // The measured span played at least this share of the ideal pace.
    static void ExpectNearTheIdealPace(const MeasuredPlay& measured, double minimumRatio) {
        const PlaySummary& play = measured.play;
        EXPECT_GE(measured.RatioOfIdeal(), minimumRatio)
            << play.valid << " valid moves in " << measured.spanMs << " ms, "
            << (play.animationsTimed > 0 ? play.animationMs / play.animationsTimed : 0)
            << " ms of animation a move";
    }

    // The helper's presses on the game, by the game's log: a button press only ever
    // comes from the helper here.
    std::vector<std::string> Presses() const {
        std::vector<std::string> presses;
        for (const std::string& line : Events("mouse")) {
            if (IsPress(line)) presses.push_back(line);
        }
        return presses;
    }

    std::wstring log_;
    // Both are stopped and closed, not killed, when the test ends; the helper first.
    std::unique_ptr<PracticeGame> game_;
    HWND gameWindow_ = nullptr;
    std::unique_ptr<Helper> helper_;
    ControlPanel panel_;
};

}  // namespace e2e
