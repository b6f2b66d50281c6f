#pragma once

#include "ui/program.h"

namespace pelorix::scenario {

// `journal excursions`: the MAE and MFE of the journal's closed trades from the intraday candles
// of $PELORIX_EXCHANGE_URL, stored with the trades and printed newest first.
void measureExcursions(Program& program);

} // namespace pelorix::scenario
