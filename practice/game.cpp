#include "game.h"

#include "board_maker.h"
#include "locks.h"

namespace practice {

int SettleBoard(Board& board, Rng& rng, int kinds, int& cascades, std::vector<Board>* steps) {
    return SettleBoard(board, rng, KindMix{kinds}, cascades, steps);
}

int SettleBoard(Board& board, Rng& rng, const KindMix& mix, int& cascades,
                std::vector<Board>* steps, CellMask* locked) {
    int cleared = 0;
    cascades = 0;
    for (CellMask lines = FindLines(board); lines.any(); lines = FindLines(board)) {
        ++cascades;
        cleared += static_cast<int>(lines.count());
        Clear(board, lines);
        if (steps) steps->push_back(board);
        if (locked) *locked = FallenLocks(board, *locked & ~lines);
        ApplyGravity(board);
        if (steps) steps->push_back(board);
        Refill(board, rng, mix);
        if (steps) steps->push_back(board);
    }
    return cleared;
}

Game::Game(std::uint64_t seed, int kinds) : Game(seed, KindMix{kinds}) {}

Game::Game(std::uint64_t seed, const KindMix& mix, int locks)
    : rng_(seed), mix_(mix), locks_(locks) {
    board_ = NewBoard(rng_, mix_);
    locked_ = PlaceLocks(board_, rng_, locks_);
}

Game::Game(const Board& board, std::uint64_t seed, int kinds) : Game(board, seed, KindMix{kinds}) {}

Game::Game(const Board& board, std::uint64_t seed, const KindMix& mix, const CellMask& locked)
    : rng_(seed),
      mix_(mix),
      locks_(static_cast<int>(locked.count())),
      board_(board),
      locked_(locked) {}

ClickOutcome Game::Click(Cell cell) {
    ClickOutcome outcome;
    outcome.cell = cell;
    outcome.previous = selection_;
    if (!selection_ || !AreNeighbours(*selection_, cell)) {
        selection_ = cell;
        outcome.kind = ClickOutcome::Kind::kSelected;
        return outcome;
    }
    if (!IsValidSwap(board_, *selection_, cell)) {
        selection_ = cell;
        outcome.kind = ClickOutcome::Kind::kRejected;
        return outcome;
    }
    if (MovesLockedTile(locked_, *selection_, cell)) {
        selection_.reset();
        outcome.kind = ClickOutcome::Kind::kRefused;
        return outcome;
    }
    outcome.kind = ClickOutcome::Kind::kSwapped;
    outcome.move = Resolve(*selection_, cell);
    selection_.reset();
    return outcome;
}

ClickOutcome Game::Select(Cell cell) {
    ClickOutcome outcome;
    outcome.cell = cell;
    outcome.previous = selection_;
    selection_ = cell;
    return outcome;
}

MoveResult Game::Resolve(Cell a, Cell b) {
    MoveResult result;
    board_.Swap(a, b);
    result.steps.push_back(board_);
    result.cleared = SettleBoard(board_, rng_, mix_, result.cascades, &result.steps, &locked_);
    score_ += result.cleared;
    // Moves that only locked tiles could make are no moves for the player.
    if (!HasFreeMove(board_, locked_)) {
        board_ = Reshuffle(board_, rng_, mix_);
        locked_ = PlaceLocks(board_, rng_, locks_);
        result.reshuffled = true;
        result.steps.push_back(board_);
    }
    return result;
}

void Game::NewRound() {
    board_ = NewBoard(rng_, mix_);
    locked_ = PlaceLocks(board_, rng_, locks_);
    selection_.reset();
}

}  // namespace practice
