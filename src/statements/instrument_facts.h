#pragma once

#include "statements/fill_pairing.h"

#include <filesystem>

namespace pelorix {

// The lookup of the instruments stored in `folder` (the exchange's figures, the trader's own in
// their place), on a connection of its own: an import reads it away from the windows' thread.
// A share without a lot size, or a contract without a step price, is not known.
InstrumentLookup storedInstruments(const std::filesystem::path& folder);

} // namespace pelorix
