#pragma once
// The passes of the move search, in the order they run. Each answers true when it played
// a move, which ends the search.

bool RowPairRight();    // A, B, T in a row; C beside or above/below T
bool RowPairLeft();     // T, A, B in a row
bool ColumnPairUp();    // T above A, B in a column
bool ColumnPairDown();  // A, B, T in a column
bool RowSplit();        // A, T, B in a row
bool AnyMove();         // any swap that makes a line, for what the patterns cannot see
