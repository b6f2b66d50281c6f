#pragma once

#include "ui/program.h"

#include <string>

namespace pelorix::scenario {

// The account's risk commands of the runner (see its --help); false for another command.
bool runAccountCommand(Program& program, const std::string& command, const std::string& rest);

extern const char* const kAccountHelp;

} // namespace pelorix::scenario
