#include <windows.h>

#include "app/start_program.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return StartProgram(); }
