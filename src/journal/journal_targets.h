#pragma once

#include "calc/target_leg.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelorix {

// The several targets as the trader reads them, "110 — 60 %; 125 — 40 %" with the locale's
// decimal separator: the journal window, the CSV column «Цели»; empty for the plan's one target.
std::string targetsText(const std::vector<TargetLeg>& legs, char sep);

// The legs of such a text, whichever decimal separator it was written with and whether its
// legs are parted by a semicolon, a comma or «и» (a spreadsheet may have turned one into
// another); an empty text is no legs. None when the text is no list of legs.
std::optional<std::vector<TargetLeg>> targetsOfText(std::string_view text);

// The legs as the journal's file keeps them: "110 60;125 40", each figure the shortest text that
// reads back as the same double, whatever the locale. Kept in the entry's own row rather than in
// a table of their own: a plan has four legs at most, they are only ever read with it, and a
// read of the whole journal stays one pass over one table, with no join.
std::string storedTargets(const std::vector<TargetLeg>& legs);
// None when the text is not what storedTargets writes, holds a leg no plan could have (a price
// or share that is no finite figure above zero, a share over 100 %), or is longer than
// kMaxStoredTargetsBytes.
std::optional<std::vector<TargetLeg>> targetsOfStored(std::string_view text);
inline constexpr std::size_t kMaxStoredTargetsBytes = 65536;

} // namespace pelorix
