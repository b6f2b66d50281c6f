#pragma once

#include <string_view>

namespace pelorix {

// The SQL text the shipped reference database is built from (data/currency.sql).
std::string_view shippedDatabaseText();

} // namespace pelorix
