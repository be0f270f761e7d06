#pragma once
// The bot's repeated unit of work.

// Optionally clicks the ready button, reads the board, plays at most one move and
// hands over to a new thread that runs the next cycle.
void RunCycle();
