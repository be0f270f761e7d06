#pragma once

// Start-up: state, control window and message loop. Returns 0 when the loop ends.
int StartProgram();
