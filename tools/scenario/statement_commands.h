#pragma once

#include "ui/program.h"

#include <string>

namespace pelorix::scenario {

// The broker statements' commands of the runner (see its --help); false for another command.
bool runStatementCommand(Program& program, const std::string& command, const std::string& rest);

extern const char* const kStatementHelp;

} // namespace pelorix::scenario
