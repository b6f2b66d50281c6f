#pragma once

#include "formats/html_tables.h"
#include "statements/broker_fill.h"
#include "statements/statement_values.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelorix {

// The HTML reports read from the page's tables: nullopt when the page is not that report,
// AppError when it is but lacks a column the fills need. (MetaTrader 5's report is read by the
// reader its XLSX form shares, from the table that holds its deals.)
std::optional<StatementRead> readQuikReport(const std::vector<HtmlTable>& tables);
std::optional<StatementRead> readMt4Statement(const std::vector<HtmlTable>& tables);

// Whether a row may be a title row: no cell of it begins with a digit, as a time, a number or a
// figure of a data row does. Asked before the titles are compared, a million rows over.
bool mayBeTitleRow(const TableRow& row);

// The column whose title is exactly one of `keys` (as titleKey makes them), or -1.
int exactColumn(const std::vector<std::string>& titleKeys, std::initializer_list<const char*> keys);

// The value a report writes after one of `labels` and its colon ("Код клиента: 12345", or
// "Account:" and the value in the next filled cell), from the first cell of the page holding it.
std::optional<std::string> labelledValue(const std::vector<HtmlTable>& tables,
                                         std::initializer_list<std::string_view> labels);

} // namespace pelorix
