/*
 * For each journal trade that the fills point to, finds the earliest time of a fill that opens it
 * and the latest time of a fill that closes it. MetaTrader times are first moved onto the exchange
 * clock. Trades are indexed by id, and each fill is checked against both its entry trade and its
 * rest trade. Times are compared as text, so they must share one layout. Trades that lack either
 * side, or whose entry comes after their exit, are dropped at the end.
 */
#include "statements/held_times.h"

#include "journal/shifted_time.h"

#include <unordered_map>

namespace pelorix {

namespace {

std::string exchangeTime(const PairedFill& f, const std::map<std::string, int>& offsets) {
    if (f.source != StatementSource::MetaTrader5 && f.source != StatementSource::MetaTrader4)
        return f.statementTime;
    const auto found = offsets.find(f.account);
    const int offset = found == offsets.end() ? kMoscowOffsetMinutes : found->second;
    // An account missing from the map takes Moscow's offset, so the shift is zero and its times
    // are kept as written.
    return shiftedTime(f.statementTime, kMoscowOffsetMinutes - offset);
}

} // namespace

HeldTimesById heldTimes(std::span<const PairedFill> fills, const std::vector<JournalEntry>& trades,
                        const std::map<std::string, int>& serverOffsets) {
    std::unordered_map<std::int64_t, const JournalEntry*> asked;
    // Id 0 is never indexed, so a fill whose entry or restEntry is 0 matches no trade.
    for (const JournalEntry& e : trades)
        if (e.id != 0) asked.emplace(e.id, &e);
    HeldTimesById found;
    for (const PairedFill& f : fills) {
        // A fill through zero closes the trade of `entry` and opens that of `restEntry`; any
        // other opens its trade when it goes the trade's way and closes it otherwise.
        for (const bool rest : {false, true}) {
            const auto trade = asked.find(rest ? f.restEntry : f.entry);
            if (trade == asked.end()) continue;
            // A rest fill always opens its trade. Any other fill opens when a buy meets a long
            // trade or a sell meets a short one.
            const bool opens = rest || (f.side == FillSide::Buy) == trade->second->isLong();
            HeldTimes& times = found[trade->first];
            std::string& kept = opens ? times.entered : times.exited;
            const std::string time = exchangeTime(f, serverOffsets);
            if (kept.empty() || (opens ? time < kept : time > kept)) kept = time;
        }
    }
    HeldTimesById held;
    for (auto& [id, times] : found)
        if (!times.entered.empty() && !times.exited.empty() && times.entered <= times.exited)
            held.emplace(id, std::move(times));
    return held;
}

} // namespace pelorix
