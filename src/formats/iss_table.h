#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelorix {

// One value of a table in the exchange's answer. A number keeps its text as the exchange wrote
// it ("270", "133395.00", "5e-06"), so that a figure reaches the trader with the exchange's own
// digits (exchange_decimal.h reads it); an array or object where a value belongs is Other.
struct IssCell {
    enum class Kind { Null, Bool, Number, String, Other };
    Kind kind = Kind::Null;
    std::string text; // a number's literal, a string's characters, "true" or "false"
};

// One block of the information server's answer, {"<block>": {"columns": [...], "data": [[...],
// ...]}, ...}: its column names and its rows as they came. Every other block (marketdata,
// dataversion, …) and member is passed over unread.
struct IssTable {
    bool found = false;       // the block with both its columns and its data arrays
    bool columnsNamed = true; // every column is named by a string
    std::vector<std::string> columns;
    struct Row {
        bool array = true; // false: the row was no array of values
        std::vector<IssCell> cells;
    };
    std::vector<Row> rows;
};

// The answer read as one JSON document (RFC 8259: nothing but blanks after it) whose top is an
// object; none for anything else: an HTML page, a text cut short, trailing garbage.
std::optional<IssTable> readIssTable(std::string_view body, std::string_view block);

} // namespace pelorix
