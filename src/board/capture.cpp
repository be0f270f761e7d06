#include "board/capture.h"

void CaptureBoard() {}
