/*
 * Parses the tags text of an entry, writes it back, and answers questions about it: tagsOf splits
 * the text and is the base the other functions build on. Tags are compared through foldedCase, so
 * a difference in letter case never makes two tags. tidiedTags and completedTags take the first
 * fitting tag of `known`, so the order of tagsIn (most used first) decides which spelling wins.
 */
#include "journal/journal_tags.h"

#include "base/text.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace pelorix {

namespace {

bool isPart(char c) {
    return c == ',' || c == ';';
}

// Leading and trailing blanks are dropped, and each inner run of spaces and tabs becomes one
// space: "  откат  к\tMA " gives "откат к MA".
std::string oneSpaced(std::string_view text) {
    std::string out;
    bool space = false;
    for (const char c : trimmed(text)) {
        if (c == ' ' || c == '\t') {
            space = true;
            continue;
        }
        if (space && !out.empty()) out += ' ';
        space = false;
        out += c;
    }
    return out;
}

// Both strings are already case-folded and hold whole code points, so a prefix never ends inside a
// character.
bool startsWithFolded(const std::u32string& whole, const std::u32string& start) {
    return whole.size() >= start.size() && whole.compare(0, start.size(), start) == 0;
}

} // namespace

std::vector<std::string> tagsOf(std::string_view text) {
    std::vector<std::string> tags;
    // A set, not a list: a cell of ten thousand tags is gone through in one pass.
    std::unordered_set<std::u32string> seen;
    while (!text.empty()) {
        const auto end = std::ranges::find_if(text, isPart);
        std::string tag = oneSpaced(text.substr(0, static_cast<std::size_t>(end - text.begin())));
        // The separator itself is skipped with the part before it. With "a,,b" the empty middle
        // part is dropped at the next check, which gives "a" and "b".
        text.remove_prefix(end == text.end() ? text.size()
                                             : static_cast<std::size_t>(end - text.begin()) + 1);
        if (tag.empty()) continue;
        // The first spelling of a repeated tag is kept: "Пробой; пробой" gives only "Пробой".
        if (!seen.insert(foldedCase(tag)).second) continue;
        tags.push_back(std::move(tag));
    }
    return tags;
}

std::string tagsText(const std::vector<std::string>& tags) {
    std::string text;
    for (const std::string& tag : tags)
        text += (text.empty() ? "" : ", ") + tag;
    return text;
}

std::string tidiedTags(std::string_view typed, const std::vector<std::string>& known) {
    std::vector<std::string> tags = tagsOf(typed);
    if (tags.empty()) return {};
    std::unordered_map<std::u32string, const std::string*> knownAs;
    for (const std::string& k : known)
        knownAs.emplace(foldedCase(k), &k); // the first, the most used, wins
    for (std::string& tag : tags)
        if (const auto found = knownAs.find(foldedCase(tag)); found != knownAs.end())
            tag = *found->second;
    return tagsText(tags);
}

bool hasTag(const JournalEntry& entry, std::string_view tag) {
    // Tags are kept tidied, so the text is searched as it is: a whole tag between the parts.
    std::string_view rest = entry.tags;
    while (!rest.empty()) {
        const auto end = rest.find(", ");
        // With no further ", " the substr reaches the end, so the last tag is compared whole.
        if (rest.substr(0, end) == tag) return true;
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 2);
    }
    return false;
}

std::vector<std::string> tagsIn(const std::vector<JournalEntry>& entries) {
    std::unordered_map<std::string, std::size_t> uses;
    std::unordered_map<std::string, std::size_t> usesOfText; // most entries repeat a few texts
    for (const JournalEntry& e : entries)
        if (!e.tags.empty()) ++usesOfText[e.tags];
    for (const auto& [text, count] : usesOfText)
        for (std::string& tag : tagsOf(text))
            uses[std::move(tag)] += count;
    std::vector<std::pair<std::string, std::size_t>> ordered(uses.begin(), uses.end());
    std::ranges::sort(ordered, [](const auto& a, const auto& b) {
        // Equal counts fall back to the byte order of the names, so the order is the same on every
        // run.
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    std::vector<std::string> tags;
    for (auto& [tag, count] : ordered)
        tags.push_back(std::move(tag));
    return tags;
}

TagCompletion completedTags(std::string_view typed, const std::vector<std::string>& known) {
    TagCompletion result{std::string(typed), {}};
    const auto lastPart = typed.find_last_of(",;");
    std::string_view begun = typed.substr(lastPart == std::string_view::npos ? 0 : lastPart + 1);
    while (!begun.empty() && begun.front() == ' ')
        begun.remove_prefix(1);
    // A trailing space means the last tag is finished, so nothing is offered for it. With "пробой,
    // от", begun is "от".
    if (begun.empty() || begun.back() == ' ') return result;
    const std::u32string start = foldedCase(begun);
    std::unordered_set<std::u32string> already;
    // Tags already typed before the last one are not offered again.
    for (const std::string& tag : tagsOf(typed.substr(0, typed.size() - begun.size())))
        already.insert(foldedCase(tag));
    for (const std::string& tag : known) {
        const std::u32string folded = foldedCase(tag);
        if (already.contains(folded)) continue;
        const std::u32string whole = decodeUtf8(tag);
        // An exact match offers nothing. For "от" and the known tag "откат к MA", the completion
        // is "кат к MA", taken from the known tag's own spelling.
        if (whole.size() <= start.size() || !startsWithFolded(folded, start)) continue;
        result.completion = encodeUtf8(whole.substr(start.size()));
        result.text += result.completion;
        return result;
    }
    return result;
}

} // namespace pelorix
