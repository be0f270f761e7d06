#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_maker.h"
#include "decoration.h"
#include "game.h"
#include "locks.h"

namespace practice {
namespace {

using Kind = ClickOutcome::Kind;

// At rest with one move: swapping (3,3) and (3,4) makes a column of 1s at (1,3) to (3,3).
const std::vector<std::string> kOneMove = {
    "01234567", "12315670", "23416701", "34561042", "45670123", "56705234", "67012345", "70123456",
};
constexpr Cell kMoveFrom{3, 4};
constexpr Cell kMoveTo{3, 3};
constexpr std::uint64_t kSeed = 1;

CellMask Locks(const std::vector<Cell>& cells) {
    CellMask locked;
    for (const Cell cell : cells) locked.set(Index(cell));
    return locked;
}

Game LockedGame(const std::vector<Cell>& cells) {
    return Game(Board::FromRows(kOneMove), kSeed, KindMix{kMaxKinds}, Locks(cells));
}

TEST(PracticeLocks, ALineThatWouldMoveALockedTileIsRefusedAndTheBoardKept) {
    for (const Cell locked : {kMoveFrom, kMoveTo}) {
        Game game = LockedGame({locked});
        const Board before = game.GetBoard();
        game.Click(kMoveFrom);
        const ClickOutcome outcome = game.Click(kMoveTo);
        EXPECT_EQ(outcome.kind, Kind::kRefused);
        EXPECT_EQ(outcome.previous, kMoveFrom);
        EXPECT_EQ(outcome.cell, kMoveTo);
        EXPECT_EQ(game.GetBoard(), before);
        EXPECT_EQ(game.Locked(), Locks({locked}));
        EXPECT_EQ(game.Score(), 0);
        EXPECT_FALSE(game.Selection().has_value()) << "a refused pair leaves nothing selected";
    }
}

TEST(PracticeLocks, ASwapWithoutALineIsRejectedAsAlwaysLockedOrNot) {
    Game game = LockedGame({{0, 0}, {0, 1}});
    const Board before = game.GetBoard();
    game.Click({0, 0});
    const ClickOutcome outcome = game.Click({0, 1});
    EXPECT_EQ(outcome.kind, Kind::kRejected);
    EXPECT_EQ(game.Selection(), (Cell{0, 1}));
    EXPECT_EQ(game.GetBoard(), before);
}

TEST(PracticeLocks, ALineClearsTheLocksItRunsThroughAndTilesCarryTheirLocksAsTheyFall) {
    // (1,3) is in the line; (0,3) falls three rows into (3,3); (7,7) stays where it is.
    Game game = LockedGame({{1, 3}, {0, 3}, {7, 7}});
    game.Click(kMoveFrom);
    const ClickOutcome outcome = game.Click(kMoveTo);
    ASSERT_EQ(outcome.kind, Kind::kSwapped) << "the line moves no locked tile";
    ASSERT_EQ(outcome.move.cascades, 1);
    ASSERT_FALSE(outcome.move.reshuffled);
    EXPECT_EQ(game.Locked(), Locks({{3, 3}, {7, 7}}));
    EXPECT_EQ(game.GetBoard().At({3, 3}), 3) << "the locked 3 from the top row";
}

TEST(PracticeLocks, FallenLocksFollowTheirTilesDownTheirColumns) {
    // Column 0 loses rows 5 and 7: rows 0 to 4 fall two, row 6 falls one.
    Board cleared = Board::FromRows(kOneMove);
    cleared.Set({5, 0}, kEmpty);
    cleared.Set({7, 0}, kEmpty);
    struct Case {
        Cell locked;
        Cell fallen;
    };
    for (const Case& c :
         {Case{{0, 0}, {2, 0}}, Case{{4, 0}, {6, 0}}, Case{{6, 0}, {7, 0}}, Case{{3, 1}, {3, 1}}}) {
        EXPECT_EQ(FallenLocks(cleared, Locks({c.locked})), Locks({c.fallen}))
            << c.locked.row << "," << c.locked.column;
    }
}

TEST(PracticeLocks, PlacingLocksKeepsAMoveFreeAndDrawsNothingForNone) {
    const Board board = Board::FromRows(kOneMove);
    ASSERT_EQ(FreeSwaps(board).size(), 1u) << "the board has one move";
    for (std::uint64_t seed = 0; seed < 50; ++seed) {
        Rng rng(seed);
        const CellMask locked = PlaceLocks(board, rng, kMaxLocks);
        EXPECT_EQ(locked.count(), static_cast<size_t>(kMaxLocks));
        EXPECT_TRUE(HasFreeMove(board, locked)) << "seed " << seed;
        EXPECT_FALSE(MovesLockedTile(locked, kMoveFrom, kMoveTo));
    }
    Rng drawn(kSeed);
    Rng untouched(kSeed);
    EXPECT_TRUE(PlaceLocks(board, drawn, 0).none());
    EXPECT_EQ(drawn.Next(), untouched.Next())
        << "no locks, no draws: games without stay as they were";
}

TEST(PracticeLocks, TheHintOnlyShowsASwapOfUnlockedTiles) {
    constexpr std::uint64_t kHintSeed = 3;
    const Board board = Board::FromRows(kOneMove);
    EXPECT_EQ(HintSwap(board, kHintSeed, 0), (std::pair{kMoveTo, kMoveFrom}));
    EXPECT_FALSE(HintSwap(board, kHintSeed, 0, Locks({kMoveFrom})).has_value());
    EXPECT_FALSE(HintCell(board, kHintSeed, 0, Locks({kMoveTo})).has_value());
    EXPECT_TRUE(HintCell(board, kHintSeed, 0, Locks({{0, 0}})).has_value());
}

TEST(PracticeLocks, EveryBoardLocksItsTilesAndAlwaysOffersAFreeMove) {
    constexpr std::uint64_t kSeeds = 20;
    constexpr int kMovesPerGame = 100;
    int reshuffles = 0;
    for (std::uint64_t seed = 0; seed < kSeeds; ++seed) {
        Game game(seed, KindMix{kMaxKinds}, kMaxLocks);
        EXPECT_EQ(game.Locked().count(), static_cast<size_t>(kMaxLocks));
        for (int move = 0; move < kMovesPerGame; ++move) {
            const std::vector<TileSwap> swaps = FreeSwaps(game.GetBoard(), game.Locked());
            ASSERT_FALSE(swaps.empty()) << "seed " << seed << " move " << move;
            game.Click(swaps.front().first);
            const ClickOutcome outcome = game.Click(swaps.front().second);
            ASSERT_EQ(outcome.kind, Kind::kSwapped);
            EXPECT_LE(game.Locked().count(), static_cast<size_t>(kMaxLocks));
            if (outcome.move.reshuffled) {
                ++reshuffles;
                EXPECT_EQ(game.Locked().count(), static_cast<size_t>(kMaxLocks))
                    << "a reshuffled board is a new board, with its own locks";
            }
        }
        game.NewRound();
        EXPECT_EQ(game.Locked().count(), static_cast<size_t>(kMaxLocks));
        EXPECT_TRUE(HasFreeMove(game.GetBoard(), game.Locked()));
    }
    EXPECT_GT(reshuffles, 0) << "the games played should include a reshuffle";
}

}  // namespace
}  // namespace practice
