#pragma once

#include "plain_http_link.h"
#include "ui/program.h"

#include <string>

namespace pelorix::scenario {

// The candles and ATR commands of the runner (see its --help); false for another command.
// `candleLink` is the program's link for candles, served when a command asks the exchange.
bool runVolatilityCommand(Program& program, const Clock& clock, PlainHttpLink& candleLink,
                          const std::string& command, const std::string& rest);

extern const char* const kVolatilityHelp;

} // namespace pelorix::scenario
