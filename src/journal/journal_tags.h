#pragma once

#include "journal/journal_entry.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pelorix {

// The trader's tags (setups): short names such as «пробой» or «откат к MA», parted by commas.
// An entry keeps them as one text, "пробой, тренд", which is also what the trader types, reads
// in the grid and finds in the CSV.

// The tags of a text: each trimmed, its inner spaces made single, empty ones and repeats (in any
// case) dropped, in the order typed. A semicolon parts tags as a comma does.
std::vector<std::string> tagsOf(std::string_view text);
// The tags one entry may carry: a setup is named by a few, and more (a file of another tool)
// would only slow every figure per tag.
inline constexpr std::size_t kMaxTagsPerEntry = 50;
// The tags as an entry keeps them: "пробой, тренд".
std::string tagsText(const std::vector<std::string>& tags);
// The tags typed, each written as `known` writes it when it is the same tag in another case:
// «Пробой» typed where the journal has «пробой» is that tag, not a second one.
std::string tidiedTags(std::string_view typed, const std::vector<std::string>& known);
// Whether the entry carries `tag` (as tidied).
bool hasTag(const JournalEntry& entry, std::string_view tag);

// The tags the entries carry, the most used first (then alphabetically): the completion offers
// them in this order.
std::vector<std::string> tagsIn(const std::vector<JournalEntry>& entries);

// What the tags field shows as the trader types at its end: the last tag begun, completed by the
// first known tag that starts with it (in any case). `completion` is the rest added, shown
// selected, so the next key typed replaces it; empty when nothing fits.
struct TagCompletion {
    std::string text;
    std::string completion;
};
TagCompletion completedTags(std::string_view typed, const std::vector<std::string>& known);

} // namespace pelorix
