#pragma once

#include "ui/program.h"

#include <string>

namespace pelorix::scenario {

// `exchange share …` and `exchange contract …`: one instrument put into the stored table as a
// fetch would store it, fetched at the script's clock (see the runner's --help).
void storeExchangeInstrument(Program& program, const Clock& clock, const std::string& rest);

} // namespace pelorix::scenario
