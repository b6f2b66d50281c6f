#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace pelorix {

// Every text the trader reads is written in Russian, the program's own language, under the name
// of the place that says it (`context`). When another language is chosen its catalogue gives its
// own words for the same text; without one the Russian stands, character for character.
// The Qt layer installs the catalogue; the core never sees how it is kept.
std::string say(const char* context, const char* russian);

// A text that has to stay a constant (a table of column titles) is marked where it is written
// and said where it is shown: say(context, constant).
#define SAY_NOOP(context, russian) russian

// The figures and names a sentence carries go in by number, %1 … %9, so that a catalogue may put
// them where its own language wants them: fill(say("Journal", "Строка %1: %2"), {row, cause}).
// A % not followed by a digit, or by the number of a missing argument, stays as it is.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> arguments);

using Catalogue = std::function<std::string(const char* context, const char* russian)>;
// An empty catalogue goes back to the Russian.
void useCatalogue(Catalogue catalogue);

} // namespace pelorix
