#pragma once

// Start-up: state, control window and message loop. Returns 0 when the loop ends, and
// non-zero, after telling the user, when the control window could not be created.
int StartProgram();
