/*
 * Keeps a pasted or dropped edit of a number field to what typing could produce, and installs that
 * rule on a field together with the key filter and the "0" handlers.
 */
#include "base/entry_field.h"

#include "base/text.h"

#include <algorithm>

namespace pelorix {

namespace {
constexpr std::size_t kMaxCharacters = 10;
} // namespace

std::optional<std::string> numberFieldPaste(const std::string& before, const std::string& after,
                                            char decimalSeparator, LengthCap cap) {
    const std::u32string old = decodeUtf8(before);
    const std::u32string now = decodeUtf8(after);
    // What stayed on either side of the edit, and what it put in between.
    std::size_t head = 0;
    while (head < old.size() && head < now.size() && old[head] == now[head])
        ++head;
    std::size_t tail = 0;
    // Bounded by what head left, so the common end never overlaps the common start: before "12",
    // after "1.52" gives head 1, tail 1 and inserted ".5", which with a comma separator becomes
    // "1,52".
    while (tail < old.size() - head && tail < now.size() - head &&
           old[old.size() - 1 - tail] == now[now.size() - 1 - tail])
        ++tail;
    const std::u32string inserted = now.substr(head, now.size() - head - tail);
    if (inserted.empty()) return after; // a cut or a deletion

    const char32_t separator = static_cast<char32_t>(decimalSeparator);
    const std::u32string suffix = now.substr(now.size() - tail);
    std::u32string kept = now.substr(0, head);
    std::size_t added = 0;
    for (char32_t ch : inserted) {
        // The cap counts the whole result, so once prefix and suffix reach ten characters the rest
        // of the paste is dropped.
        if (cap == LengthCap::Ten && kept.size() + suffix.size() >= kMaxCharacters) break;
        if (ch == U',' || ch == U'.') {
            ch = separator;
            // A second separator is dropped, whether the first stood before or after the paste or
            // came earlier in it.
            if (kept.find(separator) != std::u32string::npos ||
                suffix.find(separator) != std::u32string::npos)
                continue;
        } else if (ch < U'0' || ch > U'9') {
            continue;
        }
        kept.push_back(ch);
        ++added;
    }
    if (added == 0) return std::nullopt;
    return encodeUtf8(kept + suffix);
}

void applyEntryRule(TextControl& field, const EntryRule& rule, char decimalSeparator) {
    filterNumberKeys(field, decimalSeparator, rule.cap);
    // Separator and cap are captured by value, so the rule keeps working after the EntryRule is
    // gone.
    field.pasteRule = [decimalSeparator, cap = rule.cap](const std::string& before,
                                                         const std::string& after) {
        return numberFieldPaste(before, after, decimalSeparator, cap);
    };
    // Both handlers sit on the field itself and refer back to it, replacing any Enter or Exit
    // handler set before.
    if (rule.zeroMakesWay)
        field.onEnter = [&field] {
            if (field.text() == "0") field.setText("");
        };
    if (rule.zeroWhenLeftEmpty)
        field.onExit = [&field] {
            if (field.text().empty()) field.setText("0");
        };
}

} // namespace pelorix
