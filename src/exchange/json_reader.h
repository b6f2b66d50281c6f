#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelorix {

// A JSON value as the exchange's answer holds it. A number keeps its text as written, so that a
// figure reaches the trader with the exchange's own digits (exchange_decimal.h reads it).
struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    std::string text;              // a number's literal, a string's characters, "true" or "false"
    std::vector<JsonValue> items;  // an array's elements, an object's values
    std::vector<std::string> keys; // an object's names, one per value

    // The object's value named `key` (the first of that name); null when there is none.
    const JsonValue* member(std::string_view key) const;
};

// The text read as one JSON value (RFC 8259), surrounding blanks allowed; none for anything
// else: an HTML page, a text cut short, nesting deeper than 64 levels.
std::optional<JsonValue> parseJson(std::string_view text);

} // namespace pelorix
