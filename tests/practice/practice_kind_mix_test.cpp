#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "board_maker.h"
#include "game.h"

namespace practice {
namespace {

constexpr std::uint64_t kSeeds = 20;

std::vector<std::int8_t> LoneKinds(const Board& board) {
    std::vector<std::int8_t> lone;
    for (int i = 0; i < kCellCount; ++i) {
        const std::int8_t kind = board.At({i / kBoardSize, i % kBoardSize});
        if (IsLoneKind(kind)) lone.push_back(kind);
    }
    return lone;
}

bool LoneKindsAreUnique(const Board& board) {
    const std::vector<std::int8_t> lone = LoneKinds(board);
    return std::set<std::int8_t>(lone.begin(), lone.end()).size() == lone.size();
}

int CountOf(const Board& board, std::int8_t kind) {
    int count = 0;
    for (int i = 0; i < kCellCount; ++i)
        count += board.At({i / kBoardSize, i % kBoardSize}) == kind;
    return count;
}

// Plays the first valid swap in row-major order; false when there is none.
bool PlayFirstMove(Game& game) {
    for (int i = 0; i < kCellCount; ++i) {
        const Cell a{i / kBoardSize, i % kBoardSize};
        for (const Cell b : {Cell{a.row, a.column + 1}, Cell{a.row + 1, a.column}}) {
            if (!IsValidSwap(game.GetBoard(), a, b)) continue;
            game.Click(a);
            return game.Click(b).kind == ClickOutcome::Kind::kSwapped;
        }
    }
    return false;
}

TEST(PracticeKindMix, TheDefaultMixDealsTodaysBoards) {
    for (std::uint64_t seed = 0; seed < kSeeds; ++seed) {
        Rng a(seed);
        Rng b(seed);
        EXPECT_EQ(NewBoard(a, kDefaultKinds), NewBoard(b, KindMix{}));
        EXPECT_EQ(Game(seed, kDefaultKinds).GetBoard(), Game(seed, KindMix{}).GetBoard());
    }
}

class PracticeLoneShareTest : public ::testing::TestWithParam<int> {};

TEST_P(PracticeLoneShareTest, NewBoardsHoldTheShareEachOfItsOwnAndStillAMove) {
    const int percent = GetParam();
    for (int kinds = kMinKinds; kinds <= kMaxKinds; ++kinds) {
        for (std::uint64_t seed = 0; seed < kSeeds; ++seed) {
            SCOPED_TRACE("kinds " + std::to_string(kinds) + " seed " + std::to_string(seed));
            Rng rng(seed);
            const Board board = NewBoard(rng, KindMix{kinds, 0, percent});
            EXPECT_EQ(static_cast<int>(LoneKinds(board).size()), LoneTilesInNewBoard(percent));
            EXPECT_TRUE(LoneKindsAreUnique(board));
            EXPECT_FALSE(FindLines(board).any());
            EXPECT_TRUE(HasMove(board));
            for (int i = 0; i < kCellCount; ++i)
                ASSERT_NE(board.At({i / kBoardSize, i % kBoardSize}), kEmpty);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shares, PracticeLoneShareTest, ::testing::Values(1, 10, 35, 60, 75, 90));

TEST(PracticeKindMix, LoneTilesNeverMakeALine) {
    Board board = Board::FromRows({"01201201", "12012012", "20120120", "01201201", "12012012",
                                   "20120120", "01201201", "12012012"});
    // Three lone tiles in a row and a column, and one between two equal kinds.
    for (int c = 0; c < 3; ++c) board.Set({0, c}, static_cast<std::int8_t>(kFirstLoneKind + c));
    for (int r = 3; r < 6; ++r) board.Set({r, 7}, static_cast<std::int8_t>(kFirstLoneKind + 3 + r));
    board.Set({5, 1}, kLastLoneKind);
    EXPECT_FALSE(FindLines(board).any());
    for (int i = 0; i < kCellCount; ++i) {
        const Cell a{i / kBoardSize, i % kBoardSize};
        for (const Cell b : {Cell{a.row, a.column + 1}, Cell{a.row + 1, a.column}}) {
            if (!InBoard(b)) continue;
            Board swapped = board;
            swapped.Swap(a, b);
            const CellMask lines = FindLines(swapped);
            for (int j = 0; j < kCellCount; ++j) {
                if (lines.test(j)) {
                    EXPECT_FALSE(IsLoneKind(swapped.At({j / kBoardSize, j % kBoardSize})));
                }
            }
        }
    }
    EXPECT_EQ(board.ToRows()[0].substr(0, 3), std::string(3, kLoneSymbol));
}

TEST(PracticeKindMix, RefillsMakeLoneTilesAtTheShareAndKeepThemUnique) {
    constexpr int kPercent = 40;
    constexpr int kRefills = 200;
    int lone = 0;
    int drawn = 0;
    Rng rng(3);
    for (int refill = 0; refill < kRefills; ++refill) {
        Board board = NewBoard(rng, KindMix{kDefaultKinds, 0, kPercent});
        // Empty the top three rows as a clear and a fall would.
        for (int i = 0; i < 3 * kBoardSize; ++i)
            board.Set({i / kBoardSize, i % kBoardSize}, kEmpty);
        const int kept = static_cast<int>(LoneKinds(board).size());
        Refill(board, rng, KindMix{kDefaultKinds, 0, kPercent});
        ASSERT_TRUE(LoneKindsAreUnique(board));
        lone += static_cast<int>(LoneKinds(board).size()) - kept;
        drawn += 3 * kBoardSize;
    }
    const double share = static_cast<double>(lone) / drawn;
    EXPECT_NEAR(share, kPercent / 100.0, 0.03);
}

TEST(PracticeKindMix, GamesMostlyOfLoneTilesAlwaysOfferAMove) {
    constexpr int kMoves = 60;
    for (const int percent : {30, 90}) {
        for (std::uint64_t seed = 0; seed < 5; ++seed) {
            SCOPED_TRACE("lone " + std::to_string(percent) + " seed " + std::to_string(seed));
            Game game(seed, KindMix{kDefaultKinds, 0, percent});
            for (int move = 0; move < kMoves; ++move) {
                ASSERT_TRUE(PlayFirstMove(game)) << "move " << move;
                ASSERT_TRUE(HasMove(game.GetBoard()));
                ASSERT_FALSE(FindLines(game.GetBoard()).any());
                ASSERT_TRUE(LoneKindsAreUnique(game.GetBoard()));
            }
        }
    }
}

TEST(PracticeKindMix, SpecialKindsAreRareAndStandAlone) {
    constexpr int kMoves = 200;
    int seen = 0;
    int boards = 0;
    for (std::uint64_t seed = 0; seed < kSeeds; ++seed) {
        Game game(seed, KindMix{kDefaultKinds, kMaxSpecialKinds, 0});
        for (int move = 0; move < kMoves; ++move) {
            const Board& board = game.GetBoard();
            for (int s = 0; s < kMaxSpecialKinds; ++s) {
                const int count = CountOf(board, static_cast<std::int8_t>(kFirstSpecialKind + s));
                ASSERT_LE(count, kMaxSpecialOnBoard);
                seen += count;
            }
            ++boards;
            ASSERT_TRUE(PlayFirstMove(game));
        }
    }
    const double perBoard = static_cast<double>(seen) / boards;
    EXPECT_GT(perBoard, 0.5) << "a board usually shows one or two";
    EXPECT_LE(perBoard, 2.0 * kMaxSpecialOnBoard);
    // Only as many special kinds as asked for.
    Game one(5, KindMix{kDefaultKinds, 1, 0});
    Game none(5, KindMix{kDefaultKinds, 0, 0});
    for (int move = 0; move < kMoves; ++move) {
        ASSERT_EQ(CountOf(one.GetBoard(), kFirstSpecialKind + 1), 0);
        ASSERT_EQ(CountOf(none.GetBoard(), kFirstSpecialKind), 0);
        ASSERT_TRUE(PlayFirstMove(one));
        ASSERT_TRUE(PlayFirstMove(none));
    }
}

TEST(PracticeKindMix, SpecialKindsMatchLikeAnyKind) {
    // Two 8s on row 2 and a third below the row's next place.
    const Board board = Board::FromRows({"01234567", "12345670", "88345671", "34867012", "45670123",
                                         "56701234", "67012345", "70123456"});
    ASSERT_FALSE(FindLines(board).any());
    ASSERT_TRUE(IsValidSwap(board, {2, 2}, {3, 2}));
    Game game(board, 1, KindMix{kMaxKinds, kMaxSpecialKinds, 0});
    game.Click({3, 2});
    const ClickOutcome outcome = game.Click({2, 2});
    ASSERT_EQ(outcome.kind, ClickOutcome::Kind::kSwapped);
    EXPECT_EQ(outcome.move.steps.front().ToRows()[2].substr(0, 3), "888");
    EXPECT_GE(outcome.move.cleared, kMinLine);
}

}  // namespace
}  // namespace practice
