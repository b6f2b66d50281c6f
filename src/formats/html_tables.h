#pragma once

#include "formats/table_row.h"

#include <string>
#include <string_view>
#include <vector>

namespace pelorix {

// An HTML page as the readers of its tables see it: each table a list of rows of cell texts.

// A table's rows: each row's cells' texts with every run of blanks (no-break spaces included)
// made one space and none at the ends; a cell spanning several columns is its text followed by
// empty cells, so the row's cells stand under the title row's. A row's `line` is the line of the
// file it begins on (1-based).
using HtmlTable = std::vector<TableRow>;

// The caps past which a page is refused as a whole rather than read into memory. The parser
// holds the whole page as a tree, some thirty bytes of memory for each byte of markup (a QUIK
// report of 4 MB took 130 MB at its peak, one of 16 MB 500 MB): a page of 7 MB (14 MB in
// UTF-16, two bytes a character) keeps the reading under a quarter of a gigabyte, and holds some
// thirty-five thousand trades of QUIK's report.
inline constexpr std::size_t kMaxHtmlBytes = 7u * 1024 * 1024;
inline constexpr std::size_t kMaxHtmlRows = 1000000;
// The cap of a page of these bytes: twice as many in UTF-16.
std::size_t htmlCapOf(std::string_view bytes);

// The page's text as UTF-8: UTF-16 (LE or BE) or UTF-8 by the byte-order mark; without one,
// UTF-8 when the bytes are UTF-8, else Windows-1251 (what the Russian terminals write), unless
// the page declares another 8-bit encoding. Throws AppError for a page beyond the size cap and
// for an encoding it cannot read.
std::string htmlText(std::string_view bytes);

// Every table of the page in the order they begin, a table inside a cell after the one holding
// it (its text is not part of that cell's). Throws AppError beyond the size and row caps.
std::vector<HtmlTable> htmlTables(std::string_view bytes);

} // namespace pelorix
