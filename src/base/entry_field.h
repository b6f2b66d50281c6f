#pragma once

#include "base/controls.h"
#include "base/number_key_filter.h"

#include <optional>
#include <string>

namespace pelorix {

// What a number field of any window does with the user's input. Each window lists its number
// fields with their rule once, and every rule goes through here.
struct EntryRule {
    LengthCap cap = LengthCap::Ten;
    // A "0" makes way for typing when the field is entered.
    bool zeroMakesWay = false;
    // An empty field shows "0" again when it is left.
    bool zeroWhenLeftEmpty = false;
};

// Installs the rule: the key filter, the paste rule, and the "0" on enter and leave.
void applyEntryRule(TextControl& field, const EntryRule& rule, char decimalSeparator);

// The text a paste (or a drop, or any edit that is no typed key) leaves in a number field that
// held `before` and would now hold `after`: the inserted characters go through the key filter's
// rules one by one — what it refuses is dropped, a comma or point becomes the separator (once),
// the cap counts the result. Nothing when the paste inserted characters and none of them is kept.
std::optional<std::string> numberFieldPaste(const std::string& before, const std::string& after,
                                            char decimalSeparator, LengthCap cap);

} // namespace pelorix
