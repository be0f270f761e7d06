#include "search/find_move.h"

void FindMove() {}
