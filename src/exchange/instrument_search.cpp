/*
 * Ranks the instruments for the completion box by where the typed text falls in their code or
 * names. The constructor sorts the list once and keeps a folded copy of the code and names of
 * every instrument not past its last day. find walks these entries in sorted order, sorting each
 * into one of three ranks, and joins the ranks up to the limit. completionEntry builds the box's «
 * — »-joined lines, and tickerOfEntry reads the code back out of such a line.
 */
#include "exchange/instrument_search.h"

#include "base/say.h"
#include "base/text.h"
#include "exchange/instrument_dates.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace pelorix {

namespace {

// completionEntry writes this separator and tickerOfEntry cuts at it, so both must use the same
// text.
constexpr std::string_view kEntryDash = " — ";

// Only digits, lower-case Latin, Cyrillic а–я and ё continue a word. Ё is listed apart because it
// lies outside the а–я range. Any other character starts a new word.
bool partOfWord(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'а' && c <= U'я') ||
           c == U'ё';
}

// Where the folded text is found in the names: 1 at the start of a word, 2 inside one, 0 nowhere.
int nameMatch(const std::u32string& names, const std::u32string& typed) {
    int found = 0;
    // Keeps searching past a match inside a word. For «банк» in «сбербанк банк», the first hit is
    // inside a word and the second starts one, so the result is 1.
    for (auto at = names.find(typed); at != std::u32string::npos; at = names.find(typed, at + 1)) {
        if (at == 0 || !partOfWord(names[at - 1])) return 1;
        found = 2;
    }
    return found;
}

} // namespace

InstrumentSearch::InstrumentSearch(std::vector<ExchangeInstrument> instruments,
                                   const std::string& today)
    : instruments_(std::move(instruments)), today_(today) {
    // The contract trading now ends first; shares have no last day and keep the order of codes.
    std::ranges::stable_sort(instruments_, [](const auto& a, const auto& b) {
        // ISO dates compare correctly as text, so the earliest last day sorts first. stable_sort
        // keeps equal keys in their given order.
        return std::tie(a.lastTradeDate, a.ticker) < std::tie(b.lastTradeDate, b.ticker);
    });
    entries_.reserve(instruments_.size());
    for (const ExchangeInstrument& i : instruments_) {
        const auto left = daysToLastTrade(i, today);
        // Contracts already past their last day are left out. An instrument with no readable date
        // has no count and stays.
        if (left && *left < 0) continue;
        // Entries point into instruments_, which is not changed after this loop. The newline
        // between name and long name keeps a match from spanning the two, and it counts as a word
        // break.
        entries_.push_back({&i, foldedCase(i.ticker), foldedCase(i.name + "\n" + i.longName)});
    }
}

std::vector<const ExchangeInstrument*> InstrumentSearch::find(std::string_view typed,
                                                              std::size_t limit) const {
    const std::u32string folded = foldedCase(tickerOfEntry(typed));
    std::array<std::vector<const ExchangeInstrument*>, 3> ranks;
    for (const Entry& e : entries_) {
        // Once rank 0 alone fills the limit, nothing from the lower ranks could be returned, so
        // the scan stops.
        if (ranks[0].size() >= limit) break;
        // An empty text begins every code, so then every entry lands in rank 0 in sorted order.
        if (e.code.starts_with(folded)) {
            ranks[0].push_back(e.instrument);
            continue;
        }
        const int inName = nameMatch(e.names, folded);
        // A match inside the code but not at its start ranks with matches inside a name word.
        const bool inCode = e.code.find(folded) != std::u32string::npos;
        if (inName == 1)
            ranks[1].push_back(e.instrument);
        else if (inName == 2 || inCode)
            ranks[2].push_back(e.instrument);
    }
    std::vector<const ExchangeInstrument*> found;
    for (const auto& rank : ranks)
        for (const ExchangeInstrument* i : rank) {
            if (found.size() >= limit) return found;
            found.push_back(i);
        }
    return found;
}

std::string completionEntry(const ExchangeInstrument& instrument) {
    std::string entry = instrument.ticker;
    if (!instrument.name.empty()) entry += std::string(kEntryDash) + instrument.name;
    if (instrument.market == ExchangeMarket::Futures && !instrument.lastTradeDate.empty())
        entry += std::string(kEntryDash) +
                 fill(say("Exchange", "до %1"), {russianDate(instrument.lastTradeDate)});
    return entry;
}

std::string tickerOfEntry(std::string_view text) {
    // The text is cut at the first « — », or kept whole when there is none. "  RIH7 — RTS-3.27"
    // gives "RIH7", and an all-blank text gives an empty string.
    text = text.substr(0, text.find(kEntryDash));
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

} // namespace pelorix
