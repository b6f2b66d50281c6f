#pragma once

#include "base/grid.h"

namespace pelorix::scenario {

// Prints the titles of the grid's shown columns, then each line's cells, separated by '|':
//   cells "Дата|Рынок|…"
//   line 0 "04.03.2026 09:15|Акции|…" (the current line marked with a *)
void printCells(const Grid& grid);

} // namespace pelorix::scenario
