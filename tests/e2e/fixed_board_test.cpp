// Fixed, still boards in front of the whole helper: capture, rest check, grouping, search
// and clicks. The test window shows one board that never changes and logs the mouse
// messages it receives; each test checks the first move the helper plays on it, or that
// it plays none. Most boards give nearly every cell a colour of its own, as a game with
// many kinds of tile, or with special tiles, shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/drive.h"
#include "e2e/harness.h"
#include "search/board_oracle.h"
#include "support/game_geometry.h"
#include "support/practice_log.h"

namespace {

using namespace e2e;
using practice_log::Lines;

constexpr wchar_t TestWindowProgram[] = L"e2e-test-window.exe";
// A board at rest is played in the first look that shows it: the first press comes well
// within this of Start, and the move's two presses within the timeout.
constexpr long long FirstPressWithinMs = 1000;
constexpr auto MoveTimeout = 2s;
// A board that must not be played is watched this long after Start.
constexpr auto NoPlayWatch = 2s;
// Behind the ready button the board shows only once it is clicked, and must then hold
// still before it is played.
constexpr auto ReadyAndMoveTimeout = 3s;
constexpr std::size_t MovePresses = 2;
constexpr std::size_t ReadyAndMovePresses = 3;

// The colour the cells of a group share; every other cell has one of its own (below).
constexpr COLORREF SharedColour = RGB(0xE0, 0x40, 0x20);
// Own colours: channels far apart so that no two look alike at any colour depth, and a
// blue that neither the shared colour nor the window's black background has.
constexpr int OwnChannelBase = 16;
constexpr int OwnChannelStep = 32;
constexpr BYTE OwnBlue = 0x60;
// A cell's own colour, as a number no shared colour is given in the checks.
constexpr int OwnColourBase = 100;
constexpr int SharedKind = 0;

using Colours = std::array<COLORREF, geometry::CellCount>;

int RowOf(int cell) { return (cell - 1) / geometry::BoardSide; }
int ColumnOf(int cell) { return (cell - 1) % geometry::BoardSide; }

COLORREF OwnColour(int cell) {
    return RGB(OwnChannelBase + OwnChannelStep * RowOf(cell),
               OwnChannelBase + OwnChannelStep * ColumnOf(cell), OwnBlue);
}

// Texts are built in streams: GCC 12 warns, wrongly, of an overlapping copy in
// "text" + std::string.
std::string Joined(const std::vector<int>& numbers) {
    std::ostringstream text;
    const char* separator = "";
    for (const int number : numbers) {
        text << separator << number;
        separator = ",";
    }
    return text.str();
}

// The window's --board-cells value: each colour in hex, cell order.
std::wstring CellsArgument(const Colours& colours) {
    std::wstring text;
    for (const COLORREF colour : colours) {
        wchar_t hex[8];
        std::swprintf(hex, std::size(hex), L"%06lX", static_cast<unsigned long>(colour));
        text += (text.empty() ? L"" : L",") + std::wstring(hex);
    }
    return text;
}

// The helper's presses, by the window's log: posted WM_LBUTTONDOWN lines, in order.
Lines HelperPresses(const Lines& lines) {
    Lines presses;
    for (const std::string& line : lines) {
        if (practice_log::IsEvent(line, "mouse") && practice_log::IsPress(line) &&
            practice_log::Has(line, "\"source\":\"posted\"")) {
            presses.push_back(line);
        }
    }
    return presses;
}

// The cell (1 to 64) a press landed on; 0 off the board.
int PressedCell(const std::string& press) {
    const Lines cell = practice_log::Items(press, "cell");
    if (cell.size() != 2) return 0;
    return std::stoi(cell[0]) * geometry::BoardSide + std::stoi(cell[1]) + 1;
}

std::string DescribePresses(const Lines& presses) {
    if (presses.empty()) return "no press";
    std::ostringstream text;
    const char* separator = "";
    for (const std::string& press : presses) {
        text << separator;
        separator = ", then ";
        const int cell = PressedCell(press);
        if (cell != 0) {
            text << "cell " << cell;
        } else {
            text << "(" << practice_log::Number(press, "x").value_or(-1) << ", "
                 << practice_log::Number(press, "y").value_or(-1) << ") off the board";
        }
    }
    return text.str();
}

std::string DescribeMove(const std::vector<int>& clicks) {
    if (clicks.empty()) return "no press";
    std::ostringstream text;
    text << "cell " << clicks[0] << ", then cell " << clicks[1];
    return text.str();
}

// What the window logged from Start on.
struct Outcome {
    Lines lines;
    Lines presses;
    ULONGLONG startTick = 0;

    // How long after Start the first press came; none without a press.
    std::optional<long long> FirstPressMs() const {
        if (presses.empty()) return std::nullopt;
        const auto tick = practice_log::Tick(presses.front());
        if (!tick) return std::nullopt;
        return static_cast<long long>(*tick) - static_cast<long long>(startTick);
    }
};

class FixedBoardTest : public ::testing::Test {
  protected:
    static void TearDownTestSuite() { sharedHelper_.reset(); }

    // One helper serves a suite's boards: Stop is pressed and the window closed after each.
    // One that has ended is started again.
    static Helper& SharedHelper() {
        if (!sharedHelper_ || !sharedHelper_->Running() || !sharedHelper_->Found()) {
            sharedHelper_.reset();  // one helper runs at a time: the old one goes first
            sharedHelper_ = std::make_unique<Helper>();
        }
        return *sharedHelper_;
    }

    static void EndSharedHelper() { sharedHelper_.reset(); }

    // Shows the test window with the arguments and its log, presses Start and waits until
    // the helper has pressed `presses` times or the time is up, then presses Stop and
    // reads the log. The window is closed on the way out.
    static void Play(Helper& helper, const std::wstring& windowArguments, std::size_t presses,
                     Milliseconds timeout, Outcome& outcome) {
        ASSERT_TRUE(helper.Found()) << "the helper showed no control panel";
        if (!helper.Stopped()) {
            ASSERT_TRUE(helper.PressStop()) << "the helper would not stop";
        }
        const std::wstring log = NewScratchFolder() + L"\\window.jsonl";
        GameProgram window(Quoted(BuiltProgram(TestWindowProgram)) + L" " + windowArguments +
                           L" --log " + Quoted(log));
        ASSERT_NE(window.Window(), nullptr)
            << "the test window showed no window; start error " << window.StartError()
            << ", exit code " << window.ExitCode().value_or(STILL_ACTIVE)
            << " (2: a bad command line)";
        outcome.startTick = GetTickCount64();
        ASSERT_TRUE(helper.PressStart()) << "Start did not enable Stop";
        WaitUntil([&] { return HelperPresses(ReadLines(log)).size() >= presses; }, timeout);
        EXPECT_TRUE(helper.PressStop()) << "Stop did not end play";
        outcome.lines = ReadLines(log);
        outcome.presses = HelperPresses(outcome.lines);
    }

    // The first two presses land on the cells of the move, target first.
    static void ExpectMove(const std::string& board, const std::vector<int>& clicks,
                           const Lines& presses) {
        const Lines firstTwo(presses.begin(),
                             presses.begin() + std::min(presses.size(), MovePresses));
        std::vector<int> pressed;
        for (const std::string& press : firstTwo) pressed.push_back(PressedCell(press));
        EXPECT_EQ(pressed, clicks) << "board " << board << ": expected " << DescribeMove(clicks)
                                   << "; got " << DescribePresses(firstTwo);
    }

    // The first press, when there is one, came within its time of Start.
    static void ExpectFirstPressInTime(const std::string& board, const Outcome& outcome) {
        if (outcome.presses.empty()) return;
        const std::optional<long long> after = outcome.FirstPressMs();
        ASSERT_TRUE(after.has_value()) << "board " << board << ": the press logged no tick";
        EXPECT_LE(*after, FirstPressWithinMs)
            << "board " << board << ": the first press came " << *after << " ms after Start";
    }

  private:
    static std::unique_ptr<Helper> sharedHelper_;
};

std::unique_ptr<Helper> FixedBoardTest::sharedHelper_;

// --- One shared colour among cells of their own ---------------------------------------------

struct GroupBoard {
    const char* name;
    std::vector<int> group;   // the cells of the shared colour
    std::vector<int> clicks;  // target, then candidate; empty when nothing may be played

    Colours Shown() const {
        Colours colours{};
        for (int cell = 1; cell <= geometry::CellCount; ++cell) colours[cell - 1] = OwnColour(cell);
        for (const int cell : group) colours[cell - 1] = SharedColour;
        return colours;
    }

    oracle::Board Kinds() const {
        oracle::Board kinds{};
        for (int cell = 1; cell <= geometry::CellCount; ++cell) {
            kinds[cell - 1] = OwnColourBase + cell;
        }
        for (const int cell : group) kinds[cell - 1] = SharedKind;
        return kinds;
    }

    std::string Text() const {
        std::ostringstream text;
        text << name << " (shared colour on " << (group.empty() ? "none" : Joined(group)) << ")";
        return text.str();
    }
};

void PrintTo(const GroupBoard& board, std::ostream* out) { *out << board.Text(); }

class FixedGroupBoardTest : public FixedBoardTest,
                            public ::testing::WithParamInterface<GroupBoard> {};

TEST_P(FixedGroupBoardTest, PlaysTheMoveOrNone) {
    const GroupBoard& board = GetParam();
    // A line of three at rest is taken as a board in motion and never played; such boards
    // are left out of these tables.
    ASSERT_TRUE(oracle::AtRest(board.Kinds())) << board.Text() << " holds a line of three";
    Outcome outcome;
    const bool played = !board.clicks.empty();
    ASSERT_NO_FATAL_FAILURE(Play(SharedHelper(), L"--board-cells " + CellsArgument(board.Shown()),
                                 played ? MovePresses : 1, played ? MoveTimeout : NoPlayWatch,
                                 outcome));
    if (played) {
        ASSERT_TRUE(oracle::IsRealMove(board.Kinds(), board.clicks[0], board.clicks[1]))
            << board.Text() << ": the expected move is no swap that completes a line";
    }
    ExpectMove(board.Text(), board.clicks, outcome.presses);
    ExpectFirstPressInTime(board.Text(), outcome);
}

std::string GroupBoardName(const ::testing::TestParamInfo<GroupBoard>& info) {
    return info.param.name;
}

// Lines of three completed within a row: a pair with the target after it, a pair with
// the target before it, or a gap between two cells.
const GroupBoard RowBoards[] = {
    {"PairThenTargetCandidateAbove", {7, 13, 14, 30}, {15, 7}},
    {"PairThenTargetCandidateRight", {33, 34, 36, 50}, {35, 36}},
    {"PairThenTargetAtRowEndCandidateBelow", {6, 7, 9, 16}, {8, 16}},
    {"TargetThenPairCandidateBelow", {20, 21, 27}, {19, 27}},
    {"TargetThenPairCandidateLeft", {18, 20, 21, 40}, {19, 18}},
    {"TargetAtRowStartCandidateBelow", {8, 10, 11, 17}, {9, 17}},
    {"GapCandidateBelow", {3, 5, 12}, {4, 12}},
    {"GapCandidateAbove", {12, 19, 21, 50}, {20, 12}},
    // Cells 8 and 10 straddle a row end: no gap between them; the one real move (cell 10
    // into 9, under 1 in the first column) is found by the search for any move.
    {"GapAcrossRowEndBesideRealMove", {1, 8, 10, 17}, {9, 10}},
};

// Lines of three completed within a column: the target above a pair, or below it.
const GroupBoard ColumnBoards[] = {
    {"TargetAbovePairCandidateAbove", {4, 20, 28, 35}, {12, 4}},
    {"TargetAbovePairLowestCandidateFirst", {4, 11, 13, 20, 28, 40}, {12, 4}},
    {"TargetBelowPairCandidateRight", {20, 28, 37, 50}, {36, 37}},
    {"TargetBelowPairLowestCandidateFirst", {20, 28, 35, 37, 44}, {36, 35}},
    {"TargetBelowPairInFirstColumn", {1, 9, 25}, {17, 25}},
    {"TargetBelowPairAtBottomRightCorner", {48, 56, 63}, {64, 63}},
};

// Boards without a real move: nothing may be clicked.
const GroupBoard UnplayableBoards[] = {
    {"EveryCellItsOwnColour", {}, {}},
    {"TwoCornersShareAColour", {1, 64}, {}},
    // Cells that follow in number but stand at opposite row ends do not touch.
    {"GapAcrossRowEnd", {8, 10, 17}, {}},
    {"ColumnTargetNextToCandidateAcrossRowEnd", {8, 17, 25, 30}, {}},
    {"ColumnPairWithCandidateAcrossLeftEdge", {1, 9, 16, 30}, {}},
    {"ColumnPairWithCandidateAcrossRightEdge", {8, 16, 25, 40}, {}},
};

INSTANTIATE_TEST_SUITE_P(FixedBoardRows, FixedGroupBoardTest, ::testing::ValuesIn(RowBoards),
                         GroupBoardName);
INSTANTIATE_TEST_SUITE_P(FixedBoardColumns, FixedGroupBoardTest, ::testing::ValuesIn(ColumnBoards),
                         GroupBoardName);
INSTANTIATE_TEST_SUITE_P(FixedBoardUnplayable, FixedGroupBoardTest,
                         ::testing::ValuesIn(UnplayableBoards), GroupBoardName);

// --- A few kinds of tile with special tiles alone ------------------------------------------

// Rows of kind digits: 0 to 7 the ordinary kinds, 8 and 9 special tiles, each shown once.
struct KindsBoard {
    const char* name;
    std::array<const char*, geometry::BoardSide> rows;

    oracle::Board Kinds() const {
        oracle::Board kinds{};
        for (int row = 0; row < geometry::BoardSide; ++row) {
            for (int column = 0; column < geometry::BoardSide; ++column) {
                kinds[static_cast<std::size_t>(row * geometry::BoardSide + column)] =
                    rows[static_cast<std::size_t>(row)][column] - '0';
            }
        }
        return kinds;
    }
};

void PrintTo(const KindsBoard& board, std::ostream* out) { *out << board.name; }

constexpr int SpecialKind = 8;
constexpr COLORREF KindColours[] = {
    RGB(220, 40, 40),  RGB(40, 200, 40),  RGB(40, 80, 220), RGB(230, 200, 40),  RGB(40, 200, 200),
    RGB(200, 40, 200), RGB(240, 140, 40), RGB(140, 90, 40), RGB(250, 250, 250), RGB(120, 120, 120),
};

class FixedKindsBoardTest : public FixedBoardTest,
                            public ::testing::WithParamInterface<KindsBoard> {};

TEST_P(FixedKindsBoardTest, PlaysARealSwap) {
    const KindsBoard& board = GetParam();
    const oracle::Board kinds = board.Kinds();
    ASSERT_TRUE(oracle::AtRest(kinds)) << board.name << " holds a line of three";
    ASSERT_TRUE(oracle::HasRealMove(kinds)) << board.name << " has no move";
    int specials = 0;
    for (const int kind : kinds) specials += kind >= SpecialKind ? 1 : 0;
    ASSERT_GE(specials, 1) << board.name << " has no special tile";

    // The board goes through a file, so that both ways of giving one are used.
    const std::wstring file = NewScratchFolder() + L"\\board.txt";
    {
        std::ofstream out{std::filesystem::path(file)};
        for (int cell = 1; cell <= geometry::CellCount; ++cell) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "%06lX",
                          static_cast<unsigned long>(KindColours[kinds[cell - 1]]));
            out << hex << (cell % geometry::BoardSide == 0 ? "\n" : ",");
        }
        ASSERT_TRUE(out.good()) << "cannot write the board file";
    }
    Outcome outcome;
    ASSERT_NO_FATAL_FAILURE(
        Play(SharedHelper(), L"--board-file " + Quoted(file), MovePresses, MoveTimeout, outcome));
    ASSERT_GE(outcome.presses.size(), MovePresses)
        << board.name << ": expected a move; got " << DescribePresses(outcome.presses);
    const int target = PressedCell(outcome.presses[0]);
    const int candidate = PressedCell(outcome.presses[1]);
    EXPECT_TRUE(oracle::IsRealMove(kinds, target, candidate) ||
                oracle::IsRealMove(kinds, candidate, target))
        << board.name << ": expected a swap that completes a line; got "
        << DescribePresses({outcome.presses[0], outcome.presses[1]});
    ExpectFirstPressInTime(board.name, outcome);
}

// No line of three anywhere; each comment gives the real moves (pairs of cells to swap).
const KindsBoard KindsBoards[] = {
    // 11 moves, e.g. 6-14, 26-27, 61-62.
    {"ThreeKindsOneSpecial",
     {"12120212", "22019022", "11002110", "21211220", "00220011", "00110221", "12121100",
      "12002021"}},
    // 10 moves, e.g. 17-18, 29-30, 39-47.
    {"ThreeKindsTwoSpecials",
     {"12021010", "10011220", "21220011", "00110122", "08221001", "11020122", "22910101",
      "22112200"}},
    // One move: 9-10.
    {"FourKindsOneSpecial",
     {"01201201", "13211330", "31039011", "30032013", "12211320", "12302330", "00330122",
      "30121032"}},
    // One move: 52-53.
    {"FourKindsTwoSpecials",
     {"32231321", "31012301", "20330209", "11221133", "30323021", "21013131", "23230228",
      "31020313"}},
    // Two moves: 2-10, 19-27.
    {"FiveKindsTwoSpecials",
     {"41302412", "12143023", "22433041", "33914220", "00434833", "04422113", "21123322",
      "24341040"}},
    // One move: 34-35.
    {"SixKindsOneSpecial",
     {"34213544", "21315032", "02332404", "31041250", "10524311", "33025930", "54533425",
      "41245024"}},
    // One move: 20-21.
    {"SevenKindsTwoSpecials",
     {"25325010", "62160346", "35301326", "04212441", "46113655", "10422401", "42421184",
      "61364009"}},
    // One move: 30-38.
    {"EightKindsOneSpecial",
     {"32246945", "36076356", "55043547", "53615467", "01544256", "44070170", "37156624",
      "54617753"}},
};

INSTANTIATE_TEST_SUITE_P(FixedBoardKinds, FixedKindsBoardTest, ::testing::ValuesIn(KindsBoards),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Where the window stands at Start -------------------------------------------------------

// The first row board: the target right of a pair, the candidate above it.
const GroupBoard PlacedBoard = RowBoards[0];

class FixedBoardPlacementTest : public FixedBoardTest {};

TEST_F(FixedBoardPlacementTest, StartedElsewhereOnTheScreen) {
    Outcome outcome;
    ASSERT_NO_FATAL_FAILURE(
        Play(SharedHelper(), L"--at 300 150 --board-cells " + CellsArgument(PlacedBoard.Shown()),
             MovePresses, MoveTimeout, outcome));
    const std::string board = PlacedBoard.Text() + " at (300, 150)";
    ExpectMove(board, PlacedBoard.clicks, outcome.presses);
    ExpectFirstPressInTime(board, outcome);
}

TEST_F(FixedBoardPlacementTest, StartedMinimised) {
    Outcome outcome;
    ASSERT_NO_FATAL_FAILURE(Play(SharedHelper(),
                                 L"--minimised --board-cells " + CellsArgument(PlacedBoard.Shown()),
                                 MovePresses, MoveTimeout, outcome));
    const std::string board = PlacedBoard.Text() + " minimised";
    ExpectMove(board, PlacedBoard.clicks, outcome.presses);
    ExpectFirstPressInTime(board, outcome);
}

TEST_F(FixedBoardPlacementTest, BehindTheReadyButtonWithAutoReady) {
    // A helper of its own, for the auto-ready box it ticks; one helper runs at a time.
    EndSharedHelper();
    Helper helper;
    ASSERT_TRUE(helper.Found()) << "the helper showed no control panel";
    ASSERT_TRUE(helper.TickAutoReady()) << "the auto-ready box did not tick";
    Outcome outcome;
    ASSERT_NO_FATAL_FAILURE(Play(helper,
                                 L"--ready --board-cells " + CellsArgument(PlacedBoard.Shown()),
                                 ReadyAndMovePresses, ReadyAndMoveTimeout, outcome));

    // The presses before the ready button answered: only the ready click.
    std::size_t pressesBeforeReady = 0;
    bool readyClicked = false;
    for (const std::string& line : outcome.lines) {
        if (practice_log::IsEvent(line, "ready_click")) {
            readyClicked = true;
            break;
        }
        if (!HelperPresses({line}).empty()) ++pressesBeforeReady;
    }
    ASSERT_TRUE(readyClicked) << "the ready button was never clicked; presses: "
                              << DescribePresses(outcome.presses);
    ASSERT_EQ(pressesBeforeReady, 1u)
        << "expected the ready click first; got " << DescribePresses(outcome.presses);
    const std::string board = PlacedBoard.Text() + " behind the ready button";
    ExpectFirstPressInTime(board, outcome);
    const Lines afterReady(outcome.presses.begin() + 1, outcome.presses.end());
    ExpectMove(board, PlacedBoard.clicks, afterReady);
}

}  // namespace
