#pragma once
// One game: the board, the selected tile, the score, and what a click on a cell does.

#include <cstdint>
#include <optional>
#include <vector>

#include "board.h"
#include "board_maker.h"
#include "rng.h"

namespace practice {

// What a valid swap did, step by step, so a window can show it.
struct MoveResult {
    int cleared = 0;          // tiles cleared over all cascades
    int cascades = 0;         // clear-fall-refill rounds, 1 when nothing chains
    bool reshuffled = false;  // no move was left, so the board was reshuffled
    // Boards to show in order: swapped, then for each cascade cleared and refilled.
    std::vector<Board> steps;
};

struct ClickOutcome {
    enum class Kind {
        kSelected,  // the cell is now selected (first click, or not a neighbour)
        kSwapped,   // a neighbour swap completed a line
        kRejected,  // a neighbour swap made no line; the clicked cell is selected
    };
    Kind kind = Kind::kSelected;
    std::optional<Cell> previous;  // selection before the click
    Cell cell;                     // the clicked cell
    MoveResult move;               // filled for kSwapped
};

class Game {
  public:
    Game(std::uint64_t seed, int kinds);
    Game(std::uint64_t seed, const KindMix& mix);
    // A game starting from a given board (tests); the seed drives refills.
    Game(const Board& board, std::uint64_t seed, int kinds);
    Game(const Board& board, std::uint64_t seed, const KindMix& mix);

    ClickOutcome Click(Cell cell);
    // Deals a fresh board for a new round; the score carries on.
    void NewRound();

    const Board& GetBoard() const { return board_; }
    std::optional<Cell> Selection() const { return selection_; }
    int Score() const { return score_; }

  private:
    MoveResult Resolve(Cell a, Cell b);

    Rng rng_;
    KindMix mix_;
    Board board_;
    std::optional<Cell> selection_;
    int score_ = 0;
};

// Clears lines, lets tiles fall and refills until no line is left; steps get each stage.
// Returns the number of tiles cleared; cascades counts the clear rounds.
int SettleBoard(Board& board, Rng& rng, int kinds, int& cascades, std::vector<Board>* steps);
int SettleBoard(Board& board, Rng& rng, const KindMix& mix, int& cascades,
                std::vector<Board>* steps);

}  // namespace practice
