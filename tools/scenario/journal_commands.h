#pragma once

#include "ui/program.h"

#include <string>

namespace pelorix::scenario {

// The journal and CSV commands of the runner (see its --help); false for another command.
bool runJournalCommand(Program& program, FixedClock& clock, const std::string& command,
                       const std::string& rest);

extern const char* const kJournalHelp;

} // namespace pelorix::scenario
