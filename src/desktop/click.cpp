#include "desktop/click.h"

void ClickAt(std::int32_t, std::int32_t) {}
