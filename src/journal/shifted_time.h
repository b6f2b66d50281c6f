#pragma once

#include <string>
#include <string_view>

namespace pelorix {

// "YYYY-MM-DD HH:MM:SS" moved by `minutes` (a statement's clock to the program's), over
// midnight, month and year ends. The text must be a journal time (isJournalTime).
std::string shiftedTime(std::string_view time, int minutes);

} // namespace pelorix
