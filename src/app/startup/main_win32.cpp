#include <windows.h>

#include "app/startup/start_program.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return StartProgram(); }
