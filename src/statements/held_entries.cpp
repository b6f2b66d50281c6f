/*
 * Decides which journal entry each trade of a re-pairing keeps, links fills to entries, compares
 * entries and merges what the trader wrote on them. heldEntries makes three passes over the
 * trades, sharing a set of kept ids so that no entry is ever kept by two trades. eachPart visits
 * the opening parts and then the exits, flagging only the first opening part of a trade opened by
 * a rest. That flag is what makes linkOf and linkFills use restEntry rather than entry.
 */
#include "statements/held_entries.h"

#include "journal/journal_tags.h"
#include "statements/plan_match.h"

#include <set>
#include <tuple>

namespace pelorix {

namespace {

// The stored link of a trade's part: the rest of a fill through zero opened the trade under the
// fill's second link.
std::int64_t linkOf(const PairedFill& fill, bool rest) {
    return rest ? fill.restEntry : fill.entry;
}

// Only the first opening part can be a rest. Exits, and later opening parts, always use the fill's
// first link.
template <typename Visit> void eachPart(const PairedTrade& trade, Visit visit) {
    for (std::size_t k = 0; k < trade.opening.size(); ++k)
        visit(trade.opening[k].fill, k == 0 && trade.openedByRest);
    for (const FillPart& exit : trade.exits)
        visit(exit.fill, false);
}

} // namespace

HeldEntries heldEntries(const std::vector<PairedTrade>& trades,
                        const std::vector<PairedFill>& fills,
                        const std::function<const JournalEntry*(std::int64_t id)>& entryOf) {
    HeldEntries held;
    held.ofTrade.assign(trades.size(), 0);
    std::set<std::int64_t> kept;
    // First each trade whose first fill names an entry.
    for (std::size_t i = 0; i < trades.size(); ++i) {
        const PairedTrade& t = trades[i];
        // This expects every trade to have at least one opening part.
        const std::int64_t id = linkOf(fills[t.opening.front().fill], t.openedByRest);
        // entryOf skips entries deleted by hand. When two trades' first fills name the same entry,
        // only the earlier trade keeps it, because the failed insert leaves the later one at 0.
        if (id != 0 && entryOf(id) && kept.insert(id).second) held.ofTrade[i] = id;
    }
    // Then the entry of another fill: a plan the trader made before one of his own.
    for (std::size_t i = 0; i < trades.size(); ++i) {
        if (held.ofTrade[i] != 0) continue;
        // joined records the first linked entry that is a joined plan, and plain records the first
        // linked entry of any kind. For example, parts linked to 7 (plain) and then 9 (joined
        // plan) keep 9.
        std::int64_t plain = 0, joined = 0;
        eachPart(trades[i], [&](std::size_t f, bool rest) {
            const std::int64_t id = linkOf(fills[f], rest);
            const JournalEntry* e = id != 0 && !kept.contains(id) ? entryOf(id) : nullptr;
            if (!e) return;
            if (e->byFills == kJoinedPlan && joined == 0) joined = id;
            if (plain == 0) plain = id;
        });
        const std::int64_t id = joined != 0 ? joined : plain;
        if (id != 0 && kept.insert(id).second) held.ofTrade[i] = id;
    }
    // Every linked entry that still exists and is kept by no trade is left over. try_emplace
    // records the first trade, in trade order, whose parts name it.
    for (std::size_t i = 0; i < trades.size(); ++i)
        eachPart(trades[i], [&](std::size_t f, bool rest) {
            const std::int64_t id = linkOf(fills[f], rest);
            if (id != 0 && !kept.contains(id) && entryOf(id)) held.leftOver.try_emplace(id, i);
        });
    return held;
}

void linkFills(const PairedTrade& trade, std::int64_t id, std::vector<PairedFill>& fills) {
    eachPart(trade,
             [&](std::size_t f, bool rest) { (rest ? fills[f].restEntry : fills[f].entry) = id; });
}

// Only the fields listed here are compared. The id, maeR and mfeR are not among them, so entries
// differing only there count as the same.
bool sameFilledTrade(const JournalEntry& a, const JournalEntry& b) {
    const auto filled = [](const JournalEntry& e) {
        return std::tie(e.savedAt, e.instrument, e.side, e.entry, e.takenSize, e.valuePerPrice,
                        e.currency, e.state, e.exits, e.exitPrice, e.exitDate, e.resultMoney,
                        e.resultR, e.note, e.tags, e.account, e.byFills, e.filledEntry,
                        e.filledSize, e.fillCosts, e.entrySlipSteps, e.entrySlipMoney,
                        e.stopSlipSteps);
    };
    return filled(a) == filled(b);
}

// Only what the fills set is cleared; the plan's instrument, side, entry, note, tags and savedAt
// stay as saved.
JournalEntry planAgain(JournalEntry e) {
    e.state = EntryState::Plan;
    e.exits.clear();
    e.exitPrice.reset();
    e.exitDate.clear();
    e.resultMoney.reset();
    e.resultR.reset();
    e.maeR.reset();
    e.mfeR.reset();
    e.account.clear();
    e.byFills.clear();
    e.filledEntry.reset();
    e.filledSize.reset();
    e.fillCosts.reset();
    e.entrySlipSteps.reset();
    e.entrySlipMoney.reset();
    e.stopSlipSteps.reset();
    return e;
}

// The note is appended after "; " unless it is empty, the without-plan word, or already contained;
// an empty or without-plan target note is replaced outright. For example, "a" with "b" gives "a;
// b". The tags are joined and rebuilt through tagsOf and tagsText.
void carryNotes(const JournalEntry& from, JournalEntry& to) {
    if (!from.note.empty() && from.note != kWithoutPlanWord &&
        to.note.find(from.note) == std::string::npos)
        to.note =
            to.note.empty() || to.note == kWithoutPlanWord ? from.note : to.note + "; " + from.note;
    if (!from.tags.empty()) to.tags = tagsText(tagsOf(to.tags + ", " + from.tags));
}

} // namespace pelorix
