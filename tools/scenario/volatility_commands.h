#pragma once

#include "ui/program.h"

#include <string>

namespace pelorix::scenario {

// The candles and ATR commands of the runner (see its --help); false for another command.
bool runVolatilityCommand(Program& program, const Clock& clock, const std::string& command,
                          const std::string& rest);

extern const char* const kVolatilityHelp;

} // namespace pelorix::scenario
