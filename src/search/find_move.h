#pragma once
// Finds the first swap on the grouped board that completes a line of three and plays it.

// Runs the chain of passes over Bot.GroupList; plays at most one move and answers
// whether it did.
bool FindMove();
