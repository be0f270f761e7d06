// The practice game under Wine: it must show each tile's colour where the helper samples
// it, take the helper's posted clicks at the client points, play by the rules and log it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "e2e/drive.h"
#include "e2e/harness.h"
#include "e2e/screen_dc.h"
#include "support/game_geometry.h"
#include "support/practice_log.h"

namespace {

using namespace e2e;

constexpr wchar_t PracticeClass[] = L"QuelmarPracticeWindow";
constexpr int Side = geometry::BoardSide;
// The helper's odd wParam values for its posted move, press and release.
constexpr WPARAM MoveWParam = 2;
constexpr WPARAM DownWParam = 0;
constexpr WPARAM UpWParam = 1;
constexpr auto LogTimeout = 5s;
constexpr auto PaintTimeout = 3s;
constexpr int StageMs = 120;
// How late Wine's timer may bring the frame that shows the settled board.
constexpr std::uint64_t RestSlackMs = 150;
constexpr auto PressGap = 20ms;

using Rows = std::vector<std::string>;
struct Cell {
    int row;
    int column;
};

bool CompletesLine(const Rows& rows, Cell a, Cell b) {
    Rows swapped = rows;
    std::swap(swapped[a.row][a.column], swapped[b.row][b.column]);
    const auto at = [&](int r, int c) {
        return r >= 0 && r < Side && c >= 0 && c < Side ? swapped[r][c] : '?';
    };
    for (const Cell cell : {a, b}) {
        const char kind = at(cell.row, cell.column);
        for (const auto& [dr, dc] : {std::pair{0, 1}, std::pair{1, 0}}) {
            int run = 1;
            for (int k = 1; at(cell.row + dr * k, cell.column + dc * k) == kind; ++k) ++run;
            for (int k = 1; at(cell.row - dr * k, cell.column - dc * k) == kind; ++k) ++run;
            if (run >= 3) return true;
        }
    }
    return false;
}

// The first neighbour pair, row pairs before column pairs, that completes a line; cells
// of -1 when there is none.
std::pair<Cell, Cell> FirstMove(const Rows& rows) {
    for (int r = 0; r < Side; ++r) {
        for (int c = 0; c + 1 < Side; ++c) {
            if (CompletesLine(rows, {r, c}, {r, c + 1})) return {{r, c}, {r, c + 1}};
        }
    }
    for (int r = 0; r + 1 < Side; ++r) {
        for (int c = 0; c < Side; ++c) {
            if (CompletesLine(rows, {r, c}, {r + 1, c})) return {{r, c}, {r + 1, c}};
        }
    }
    return {{-1, -1}, {-1, -1}};
}

class PracticeGameTest : public ::testing::Test {
  protected:
    void Start(int left, int top, const std::wstring& extra = L"--ready none") {
        logPath_ = NewScratchFolder() + L"\\game.jsonl";
        game_ = std::make_unique<PracticeGame>(L"--seed 2024 --at " + std::to_wstring(left) + L" " +
                                                   std::to_wstring(top) + L" " + extra,
                                               logPath_);
        window_ = game_->Window();
        ASSERT_NE(window_, nullptr);
        ASSERT_EQ(FindProcessWindow(game_->Id(), PracticeClass, GameTitle), window_);
        ASSERT_TRUE(WaitUntil([&] { return !LastEvent("window").empty(); }, LogTimeout));
        for (const long long colour : practice_log::Numbers(LastEvent("start"), "palette")) {
            palette_.push_back(static_cast<COLORREF>(colour));
        }
        ASSERT_FALSE(palette_.empty());
    }

    void TearDown() override {
        if (game_) {
            EXPECT_EQ(game_->Close(), DWORD{0});
        }
    }

    // The last log line of the event; empty when none.
    std::string LastEvent(const std::string& name) const {
        return practice_log::LastEvent(ReadLines(logPath_), name);
    }

    // The last log line holding the fragment; empty when none.
    std::string Last(const std::string& fragment) const {
        return practice_log::Last(ReadLines(logPath_), fragment);
    }

    int Count(const std::string& fragment) const {
        return practice_log::Count(ReadLines(logPath_), fragment);
    }

    // The board the game holds: the last board it logged.
    Rows Board() const { return practice_log::Items(Last("\"board\":["), "board"); }

    // Posts the helper's three messages at a client point.
    void PostClick(int x, int y) const {
        const LPARAM point = MAKELPARAM(x, y);
        PostMessageA(window_, WM_MOUSEMOVE, MoveWParam, point);
        PostMessageA(window_, WM_LBUTTONDOWN, DownWParam, point);
        PostMessageA(window_, WM_LBUTTONUP, UpWParam, point);
    }
    void PostCellClick(Cell cell) const {
        PostClick(geometry::ColumnX(0, cell.column), geometry::RowY(0, cell.row));
    }

    bool WaitForLog(const std::string& fragment, int count = 1) const {
        return WaitUntil([&] { return Count(fragment) >= count; }, LogTimeout);
    }

    // Cells whose sampled screen colour differs from their tile's colour, as text.
    std::string ColourMismatches(const Rows& rows) const {
        const RECT outer = OuterRect(window_);
        const ScreenDc screen;
        std::string wrong;
        for (int r = 0; r < Side; ++r) {
            for (int c = 0; c < Side; ++c) {
                const COLORREF seen = GetPixel(screen.Hdc(), geometry::ColumnX(outer.left, c),
                                               geometry::RowY(outer.top, r));
                const COLORREF expected = palette_.at(rows.at(r).at(c) - '0');
                if (seen != expected) {
                    wrong += std::to_string(r) + ',' + std::to_string(c) + ' ';
                }
            }
        }
        return wrong;
    }

    void ExpectScreenShows(const Rows& rows) const {
        ASSERT_EQ(rows.size(), static_cast<size_t>(Side));
        WaitUntil([&] { return ColourMismatches(rows).empty(); }, PaintTimeout);
        EXPECT_EQ(ColourMismatches(rows), "");
    }

    COLORREF ReadyProbe() const {
        const RECT outer = OuterRect(window_);
        const ScreenDc screen;
        return GetPixel(screen.Hdc(), outer.left + geometry::ReadyProbeX,
                        outer.top + geometry::ReadyProbeY);
    }

    std::wstring logPath_;
    std::unique_ptr<PracticeGame> game_;
    HWND window_ = nullptr;
    std::vector<COLORREF> palette_;
};

TEST_F(PracticeGameTest, ScreenShowsEachTileWhereTheHelperSamplesAtTheOrigin) {
    Start(0, 0);
    ExpectScreenShows(Board());
}

TEST_F(PracticeGameTest, ScreenShowsEachTileWhereTheHelperSamplesElsewhere) {
    Start(137, 61);
    const RECT outer = OuterRect(window_);
    EXPECT_EQ(outer.left, 137);
    EXPECT_EQ(outer.top, 61);
    ExpectScreenShows(Board());
}

TEST_F(PracticeGameTest, ReadyButtonShowsItsColourAndStartsTheRound) {
    Start(90, 40, L"--ready first");
    EXPECT_TRUE(WaitUntil([&] { return ReadyProbe() == geometry::ReadyColour; }, PaintTimeout));
    EXPECT_EQ(ReadyProbe(), COLORREF{geometry::ReadyColour});

    PostCellClick({0, 0});  // ignored while the ready button shows
    ASSERT_TRUE(WaitForLog(R"("event":"ignored","reason":"ready")"));
    PostClick(geometry::ReadyClickX, geometry::ReadyClickY);
    ASSERT_TRUE(WaitForLog(R"("event":"round_start","round":1)"));
    EXPECT_EQ(Count(R"("event":"ready_click")"), 1);
    ExpectScreenShows(Board());
}

TEST_F(PracticeGameTest, PostedClickSelectsTheCellAndIsLoggedAsPosted) {
    Start(0, 0);
    PostCellClick({2, 5});
    ASSERT_TRUE(WaitForLog(R"("event":"select","cell":[2,5])"));
    // The release arrives after the press that selected.
    ASSERT_TRUE(WaitForLog(R"("x":524,"y":208,)", 3));
    EXPECT_GE(Count(R"("msg":"WM_MOUSEMOVE","code":512,"wParam":2,)"), 1);
    EXPECT_EQ(Count(R"("msg":"WM_LBUTTONDOWN","code":513,"wParam":0,)"), 1);
    EXPECT_EQ(Count(R"("msg":"WM_LBUTTONUP","code":514,"wParam":1,)"), 1);
    EXPECT_EQ(Count(R"("x":524,"y":208,)"), 3);
    // Wine now and then reports a posted message outside the posted queue, but never
    // as real input.
    EXPECT_GE(Count(R"("source":"posted","cell":[2,5])"), 1);
    EXPECT_EQ(Count(R"("source":"real","cell":[2,5])"), 0);
}

TEST_F(PracticeGameTest, NeighbourPairThatCompletesALineSwapsClearsAndScores) {
    Start(0, 0);
    const Rows before = Board();
    const auto [from, to] = FirstMove(before);
    ASSERT_GE(from.row, 0) << "a new board always holds a move";
    PostCellClick(from);
    PostCellClick(to);
    ASSERT_TRUE(WaitForLog(R"("event":"move")"));
    const std::string move = Last(R"("event":"move")");
    EXPECT_TRUE(practice_log::IsValidMove(move)) << move;
    using Numbers = std::vector<long long>;
    EXPECT_EQ(practice_log::Numbers(move, "from"), (Numbers{from.row, from.column})) << move;
    EXPECT_EQ(practice_log::Numbers(move, "to"), (Numbers{to.row, to.column})) << move;
    EXPECT_GT(practice_log::Number(move, "cleared").value_or(0), 0) << move;
    EXPECT_GT(practice_log::Number(move, "score").value_or(0), 0) << move;
    EXPECT_NE(Board(), before);
    ExpectScreenShows(Board());
}

TEST_F(PracticeGameTest, SmoothMoveTakesNoPressUntilTheSettledBoardRests) {
    Start(0, 0, L"--ready none --animation smooth --animation-ms " + std::to_wstring(StageMs));
    const auto [from, to] = FirstMove(Board());
    ASSERT_GE(from.row, 0);
    PostCellClick(from);
    PostCellClick(to);
    ASSERT_TRUE(WaitForLog(R"("event":"move")"));
    // Keep pressing a far tile while the tiles move.
    EXPECT_TRUE(WaitUntil(
        [&] {
            PostCellClick({7, 7});
            return std::ranges::any_of(ReadLines(logPath_), practice_log::IsRestAfterMove);
        },
        LogTimeout, PressGap));
    ASSERT_TRUE(WaitForLog(R"("event":"select","cell":[7,7])"));

    const std::vector<std::string> lines = ReadLines(logPath_);
    size_t moveAt = 0;
    while (!practice_log::IsEvent(lines.at(moveAt), "move")) ++moveAt;
    size_t restAt = moveAt;
    while (!practice_log::IsRestAfterMove(lines.at(restAt))) ++restAt;
    int ignored = 0;
    for (size_t i = moveAt + 1; i < restAt; ++i) {
        EXPECT_FALSE(practice_log::IsEvent(lines[i], "select")) << lines[i];
        EXPECT_FALSE(practice_log::IsEvent(lines[i], "move")) << lines[i];
        ignored += practice_log::IsIgnoredWhileAnimating(lines[i]) ? 1 : 0;
    }
    EXPECT_GT(ignored, 0);
    // A swap, then a fade and a fall for each cascade, then a blend if it reshuffled.
    const std::string& move = lines[moveAt];
    const std::uint64_t stages =
        1 + 2 * static_cast<std::uint64_t>(practice_log::Number(move, "cascades").value()) +
        (practice_log::Flag(move, "reshuffled") ? 1 : 0);
    const std::uint64_t restedAfter =
        practice_log::Tick(lines[restAt]).value() - practice_log::Tick(move).value();
    EXPECT_GE(restedAfter, stages * StageMs);
    EXPECT_LT(restedAfter, stages * StageMs + RestSlackMs);
    ExpectScreenShows(Board());
}

TEST_F(PracticeGameTest, NonNeighbourPairOnlyMovesTheSelection) {
    Start(0, 0);
    const Rows before = Board();
    PostCellClick({0, 0});
    PostCellClick({0, 2});
    PostCellClick({5, 5});
    ASSERT_TRUE(WaitForLog(R"("event":"select","cell":[5,5],"previous":[0,2])"));
    EXPECT_EQ(Count(R"("event":"select","cell":[0,2],"previous":[0,0])"), 1);
    EXPECT_EQ(Count(R"("event":"move")"), 0);
    EXPECT_EQ(Board(), before);
    ExpectScreenShows(before);
}

TEST_F(PracticeGameTest, MinimisedStartRestoresToItsPlace) {
    Start(120, 80, L"--ready none --minimised");
    EXPECT_TRUE(IsIconic(window_));
    ShowWindow(window_, SW_RESTORE);
    ASSERT_TRUE(WaitUntil([&] { return !IsIconic(window_); }, LogTimeout));
    const RECT outer = OuterRect(window_);
    EXPECT_EQ(outer.left, 120);
    EXPECT_EQ(outer.top, 80);
    ExpectScreenShows(Board());
}

}  // namespace
