/*
 * Provides a single process-wide translation hook: say hands each Russian text to the installed
 * catalogue, or returns it unchanged when none is installed, and fill puts arguments into numbered
 * %1 to %9 slots.
 */
#include "base/say.h"

#include <utility>

namespace pelorix {
namespace {
// A function-local static, so say and useCatalogue share one catalogue that is built on first use.
Catalogue& installed() {
    static Catalogue catalogue;
    return catalogue;
}
} // namespace

std::string say(const char* context, const char* russian) {
    const Catalogue& catalogue = installed();
    return catalogue ? catalogue(context, russian) : std::string(russian);
}

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const auto number = static_cast<std::size_t>(next - '0');
        // For example, "%2 of %1" with {"a","b"} gives "b of a". "%3" with two arguments, or "%x",
        // is copied as it stands, and the digit is skipped only when it names an argument.
        if (pattern[i] == '%' && next >= '1' && next <= '9' && number <= arguments.size()) {
            out += *(arguments.begin() + (number - 1));
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

void useCatalogue(Catalogue catalogue) {
    installed() = std::move(catalogue);
}

} // namespace pelorix
