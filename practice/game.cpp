#include "game.h"

#include "board_maker.h"

namespace practice {

int SettleBoard(Board& board, Rng& rng, int kinds, int& cascades, std::vector<Board>* steps) {
    return SettleBoard(board, rng, KindMix{kinds}, cascades, steps);
}

int SettleBoard(Board& board, Rng& rng, const KindMix& mix, int& cascades,
                std::vector<Board>* steps) {
    int cleared = 0;
    cascades = 0;
    for (CellMask lines = FindLines(board); lines.any(); lines = FindLines(board)) {
        ++cascades;
        cleared += static_cast<int>(lines.count());
        Clear(board, lines);
        if (steps) steps->push_back(board);
        ApplyGravity(board);
        if (steps) steps->push_back(board);
        Refill(board, rng, mix);
        if (steps) steps->push_back(board);
    }
    return cleared;
}

Game::Game(std::uint64_t seed, int kinds) : Game(seed, KindMix{kinds}) {}

Game::Game(std::uint64_t seed, const KindMix& mix) : rng_(seed), mix_(mix) {
    board_ = NewBoard(rng_, mix_);
}

Game::Game(const Board& board, std::uint64_t seed, int kinds) : Game(board, seed, KindMix{kinds}) {}

Game::Game(const Board& board, std::uint64_t seed, const KindMix& mix)
    : rng_(seed), mix_(mix), board_(board) {}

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
    outcome.kind = ClickOutcome::Kind::kSwapped;
    outcome.move = Resolve(*selection_, cell);
    selection_.reset();
    return outcome;
}

MoveResult Game::Resolve(Cell a, Cell b) {
    MoveResult result;
    board_.Swap(a, b);
    result.steps.push_back(board_);
    result.cleared = SettleBoard(board_, rng_, mix_, result.cascades, &result.steps);
    score_ += result.cleared;
    if (!HasMove(board_)) {
        board_ = Reshuffle(board_, rng_, mix_);
        result.reshuffled = true;
        result.steps.push_back(board_);
    }
    return result;
}

void Game::NewRound() {
    board_ = NewBoard(rng_, mix_);
    selection_.reset();
}

}  // namespace practice
