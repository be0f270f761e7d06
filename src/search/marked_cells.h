#pragma once
// Cells whose tile the game may hold selected: tiles left out of play because they change
// colour in place, as a selection pulses. A game that keeps a selection swaps it with the
// next first click next to it, whatever move that click begins; such a move is played only
// when no other is found.

#include <cstdint>
#include <vector>

// A new run: no cell marked.
void ClearMarkedCells();
// The cells marked on the board about to be searched; first clicks next to them are avoided.
void NoteMarkedCells(std::vector<std::int32_t> cells);
// Whether any cell is marked and first clicks next to one are avoided.
bool AvoidingMarkedCells();
// From now on, until the next board, first clicks next to a marked cell are played too.
void StopAvoidingMarkedCells();
// Whether a move's first click on the cell is to be avoided now.
bool FirstClickAvoided(std::int32_t target);
