// Arbitrary colour boards through the whole search. Input: one byte choosing how many
// colours (1 to 8), then up to 64 bytes, one per cell; missing cells take colour 0. The
// search must read nothing out of range, play at most one move, play one whenever the
// board holds one, and every swap it plays must line up three of the moved colour.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "fake/desktop_fake.h"
#include "search/board_oracle.h"
#include "search/find_move.h"
#include "search/placed_board.h"
#include "state/bot_state.h"

namespace {

constexpr int MaxColours = 8;

void Fail(const char* what, int target, int candidate) {
    std::fprintf(stderr, "search fault: %s (target %d, candidate %d)\n", what, target, candidate);
    std::abort();
}

oracle::Board BoardFrom(const std::uint8_t* data, std::size_t size) {
    const int colours = 1 + data[0] % MaxColours;
    oracle::Board board{};
    for (std::size_t cell = 0; cell < board.size(); ++cell) {
        board[cell] = cell + 1 < size ? data[cell + 1] % colours : 0;
    }
    return board;
}

void PlaceOnBot(const oracle::Board& board) {
    fake::Reset();
    InitState();
    Bot.gameWindow = fake::AddWindow("game", {0, 0, 800, 600});
    placed_board::PlaceBoard(board);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const oracle::Board board = BoardFrom(data, size);
    PlaceOnBot(board);
    FindMove();
    const std::vector<int> cells = placed_board::PressedCells();

    if (cells.empty()) {
        if (oracle::HasRealMove(board)) Fail("a move on the board was not played", 0, 0);
        return 0;
    }
    if (cells.size() != 2) Fail("not exactly two clicks", cells.front(), cells.back());
    const int target = cells[0];
    const int candidate = cells[1];
    if (!oracle::CompletesLine(board, target, candidate)) {
        Fail("the swap lines nothing up", target, candidate);
    }
    // A board with a line already standing may get a swap of two equal tiles from the
    // patterns, which never look at the target; a settled board never may.
    if (oracle::AtRest(board) && !oracle::IsRealMove(board, target, candidate)) {
        Fail("a swap of equal tiles on a settled board", target, candidate);
    }
    if (!Bot.GroupList.empty() || !Bot.XList.empty() || !Bot.TokenList.empty()) {
        Fail("lists left filled after a move", target, candidate);
    }
    return 0;
}
