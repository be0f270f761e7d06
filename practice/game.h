#pragma once
// One game: the board, its locked tiles, the selected tile, the score, and what a click on
// a cell does.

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
        kRefused,   // a neighbour swap would make a line but moves a locked tile; the board
                    // stays as it was and nothing is selected
    };
    Kind kind = Kind::kSelected;
    std::optional<Cell> previous;  // selection before the click
    Cell cell;                     // the clicked cell
    MoveResult move;               // filled for kSwapped
};

class Game {
  public:
    Game(std::uint64_t seed, int kinds);
    // Each board, the first, each new round's and each reshuffled one, locks `locks` tiles.
    Game(std::uint64_t seed, const KindMix& mix, int locks = 0);
    // A game starting from a given board and its locks (tests); the seed drives refills,
    // and later boards lock as many tiles as this one.
    Game(const Board& board, std::uint64_t seed, int kinds);
    Game(const Board& board, std::uint64_t seed, const KindMix& mix, const CellMask& locked = {});

    ClickOutcome Click(Cell cell);
    // Selects the cell whatever is selected, as a first click does.
    ClickOutcome Select(Cell cell);
    // Deals a fresh board for a new round; the score carries on.
    void NewRound();

    const Board& GetBoard() const { return board_; }
    const CellMask& Locked() const { return locked_; }
    std::optional<Cell> Selection() const { return selection_; }
    int Score() const { return score_; }

  private:
    MoveResult Resolve(Cell a, Cell b);

    Rng rng_;
    KindMix mix_;
    int locks_ = 0;
    Board board_;
    CellMask locked_;
    std::optional<Cell> selection_;
    int score_ = 0;
};

// Clears lines, lets tiles fall and refills until no line is left; steps get each stage.
// Returns the number of tiles cleared; cascades counts the clear rounds. Locks, when
// given, go with their cleared tiles and fall with the others.
int SettleBoard(Board& board, Rng& rng, int kinds, int& cascades, std::vector<Board>* steps);
int SettleBoard(Board& board, Rng& rng, const KindMix& mix, int& cascades,
                std::vector<Board>* steps, CellMask* locked = nullptr);

}  // namespace practice
