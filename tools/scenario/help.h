#pragma once

namespace pelorix::scenario {

// The runner's --help: its options and the script language.
extern const char* const kHelp;

} // namespace pelorix::scenario
