#include "app/cycle_driver.h"

void RunCycle() {}
