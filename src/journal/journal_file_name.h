#pragma once

#include <string_view>

namespace pelorix {

// The journal's own database, beside the reference database in the same folder (found the same
// way, names compared without regard to letter case), so that the reference tables stay as they
// are. The one place its name is written.
inline constexpr std::string_view kJournalFileName = "journal.db";

} // namespace pelorix
