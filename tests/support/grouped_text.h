#pragma once

#include "base/numbers.h"

#include <cctype>
#include <string>

namespace pelorix::testing {

// An expected text written with ordinary spaces, as the windows show it: every space between
// two digits is the no-break space that groups thousands.
inline std::string nbsp(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool between = i > 0 && i + 1 < text.size() && text[i] == ' ' &&
                             std::isdigit(static_cast<unsigned char>(text[i - 1])) &&
                             std::isdigit(static_cast<unsigned char>(text[i + 1]));
        out += between ? std::string(kThousandsSpace) : std::string(1, text[i]);
    }
    return out;
}

} // namespace pelorix::testing
