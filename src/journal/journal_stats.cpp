/*
 * Filters the journal's entries for a window, words the filter, and works out the statistics and
 * the equity curve in R. A window turns the read entries into pointers with refsTo and keeps those
 * a JournalFilter shows. closedInOrder then picks the closed trades and orders them oldest first,
 * once. statisticsOfClosed and equityCurveOfClosed both walk that same list, so the figures and
 * the curve count the same trades in the same order. The pointers hold only while the vector they
 * point into stays unchanged.
 */
#include "journal/journal_stats.h"

#include "base/say.h"
#include "base/text.h"
#include "journal/journal_dates.h"
#include "journal/journal_fields.h"
#include "journal/journal_tags.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <tuple>

namespace pelorix {

namespace {

constexpr Color kCurveInk = Color::of(Color::Role::Curve);
constexpr Color kZeroInk = Color::of(Color::Role::ZeroLine);
constexpr Color kDrawdownZone = Color::of(Color::Role::LossZone);

// The first ten characters, the day of a kept timestamp. A shorter text gives all it has instead
// of throwing, because substr clamps the length.
std::string_view dayOf(const std::string& timestamp) {
    return std::string_view(timestamp).substr(0, 10);
}

} // namespace

bool JournalFilter::shows(const JournalEntry& entry) const {
    if (market && entry.market != *market) return false;
    if (state && entry.state != *state) return false;
    // A prefix match: the entry's name is cut to the typed length, so a filter of "si" compares
    // against "Si" of "SiM4".
    if (!instrument.empty() &&
        !equalsIgnoringAsciiCase(std::string_view(entry.instrument).substr(0, instrument.size()),
                                 instrument))
        return false;
    if (!tag.empty() && !hasTag(entry, tag)) return false;
    if (!account.empty() && entry.account != account) return false;
    const std::string_view day = dayOf(entry.savedAt);
    // Days compare as text, which orders them because their form is fixed. A day equal to a bound
    // passes, so both bounds are inclusive.
    if (!from.empty() && day < from) return false;
    if (!to.empty() && day > to) return false;
    return true;
}

std::vector<std::string> accountsIn(const std::vector<JournalEntry>& entries) {
    std::set<std::string> accounts;
    for (const JournalEntry& e : entries)
        if (!e.account.empty()) accounts.insert(e.account);
    return {accounts.begin(), accounts.end()};
}

std::vector<JournalEntry> filtered(const std::vector<JournalEntry>& entries,
                                   const JournalFilter& filter) {
    std::vector<JournalEntry> shown;
    for (const JournalEntry& e : entries)
        if (filter.shows(e)) shown.push_back(e);
    return shown;
}

// Each chosen criterion becomes one part, and the parts are joined by ", ". The two bounds of the
// period make a single part, "с" then "по" separated by a space, and either bound may stand alone.
std::string filterWords(const JournalFilter& filter) {
    std::vector<std::string> parts;
    if (filter.market) parts.push_back(shownMarketName(*filter.market));
    if (filter.state)
        parts.push_back(fill(say("Journal", "состояние «%1»"),
                             {say("Journal", stateWord(*filter.state).c_str())}));
    // The filter takes every instrument whose name begins so.
    if (!filter.instrument.empty())
        parts.push_back(fill(say("Journal", "инструмент «%1…»"), {filter.instrument}));
    if (!filter.tag.empty()) parts.push_back(fill(say("Journal", "тег «%1»"), {filter.tag}));
    if (!filter.account.empty()) parts.push_back(fill(say("Journal", "счёт %1"), {filter.account}));
    std::string period =
        filter.from.empty() ? "" : fill(say("Journal", "с %1"), {russianDay(filter.from)});
    if (!filter.to.empty())
        period +=
            (period.empty() ? "" : " ") + fill(say("Journal", "по %1"), {russianDay(filter.to)});
    if (!period.empty()) parts.push_back(period);
    std::string words;
    for (const std::string& part : parts)
        words += (words.empty() ? "" : ", ") + part;
    return words;
}

EntryRefs refsTo(const std::vector<JournalEntry>& entries) {
    EntryRefs refs;
    refs.reserve(entries.size());
    for (const JournalEntry& e : entries)
        refs.push_back(&e);
    return refs;
}

namespace {

// An entry's place on the equity curve, copied out of it: a sort of tens of thousands of trades
// compares keys lying side by side instead of fetching two entries from all over the memory for
// every comparison. Kept days and times have fixed lengths, so the bytes compare as the texts.
struct CurveKey {
    // Exactly the kept characters, with no terminator. std::tie compares the arrays element by
    // element, as the texts would compare, and keyable ensures copy_n never reads past an entry's
    // text.
    std::array<char, 10> exitDate;
    std::array<char, 19> savedAt;
    std::int64_t id;
    const JournalEntry* entry;

    auto tie() const { return std::tie(exitDate, savedAt, id); }
};

bool keyable(const JournalEntry& e) {
    return e.exitDate.size() == 10 && e.savedAt.size() == 19;
}

bool savedBefore(const JournalEntry* a, const JournalEntry* b) {
    if (a->exitDate != b->exitDate) return a->exitDate < b->exitDate;
    if (a->savedAt != b->savedAt) return a->savedAt < b->savedAt;
    return a->id < b->id;
}

} // namespace

// A trade counts as closed when it has a money outcome and every value of it was read as a number.
// A single entry whose lengths do not fit the keys sends the whole list to the slower sort by
// texts.
EntryRefs closedInOrder(const EntryRefs& shown) {
    EntryRefs closed;
    bool allKeyable = true;
    for (const JournalEntry* e : shown)
        if (e->resultMoney && e->notNumbers == 0)
            closed.push_back(e), allKeyable = allKeyable && keyable(*e);
    if (!allKeyable) {
        // A day or time of another length (a damaged file): ordered by the texts themselves.
        std::stable_sort(closed.begin(), closed.end(), savedBefore);
        return closed;
    }
    // Taken from the last shown to the first: a journal shown newest first, its trades closed in
    // the order they were planned, is then in order already, and one pass tells so. No two keys
    // are equal (the id differs), so the order never depends on where the sort began.
    std::vector<CurveKey> keys(closed.size());
    // Filled back to front: shown as [C, B, A], newest first, the keys come out as A, B, C,
    // usually in order already.
    for (std::size_t i = 0; i < closed.size(); ++i) {
        const JournalEntry& e = *closed[closed.size() - 1 - i];
        CurveKey& k = keys[i];
        std::copy_n(e.exitDate.data(), k.exitDate.size(), k.exitDate.begin());
        std::copy_n(e.savedAt.data(), k.savedAt.size(), k.savedAt.begin());
        k.id = e.id;
        k.entry = &e;
    }
    const auto before = [](const CurveKey& a, const CurveKey& b) { return a.tie() < b.tie(); };
    if (!std::ranges::is_sorted(keys, before)) std::ranges::sort(keys, before);
    for (std::size_t i = 0; i < keys.size(); ++i)
        closed[i] = keys[i].entry;
    return closed;
}

JournalStatistics statisticsOf(const EntryRefs& shown) {
    return statisticsOfClosed(shown.size(), closedInOrder(shown));
}

// Every closed trade counts in the win rate and the money figures, but only those with an R count
// in the R figures and the drawdown. A result of exactly zero counts as a loss: it adds nothing to
// grossLoss, but its R goes into lossR.
JournalStatistics statisticsOfClosed(std::size_t shownCount, const EntryRefs& closed) {
    JournalStatistics s;
    s.count = shownCount;
    std::size_t wins = 0, withR = 0, winsWithR = 0;
    Real money = 0, grossProfit = 0, grossLoss = 0, sumR = 0, winR = 0, lossR = 0;
    for (const JournalEntry* e : closed) {
        ++s.closed;
        const Real m = *e->resultMoney;
        money += m;
        if (m > 0)
            ++wins, grossProfit += m;
        else
            grossLoss -= m;
        if (e->resultR) {
            ++withR;
            sumR += *e->resultR;
            if (m > 0)
                ++winsWithR, winR += *e->resultR;
            else
                lossR -= *e->resultR;
        }
    }
    if (s.closed == 0) return s;
    const Real n = static_cast<Real>(s.closed);
    s.winRatePercent = wins * 100 / n;
    s.expectancyMoney = money / n;
    // Without a losing trade, or with only zero results, there is nothing to divide by, and the
    // factor stays none.
    if (grossLoss > 0) s.profitFactor = grossProfit / grossLoss;
    if (withR > 0) {
        const Real k = static_cast<Real>(withR);
        s.averageR = sumR / k;
        const Real p = winsWithR / k;
        const Real lossesWithR = k - winsWithR;
        // lossR was summed negated, so it is positive. Two wins of 2R and 1R and one loss of −1R
        // give p = 2/3, a mean win of 1.5 and a mean loss of 1, so 1 − 1/3 ≈ 0.67 R.
        s.expectancyR = (winsWithR ? p * (winR / winsWithR) : 0) -
                        (lossesWithR > 0 ? (1 - p) * (lossR / lossesWithR) : 0);
    }
    // The peak starts at 0, so a fall from the very start counts: results of −1R and −1R give a
    // drawdown of 2R.
    Real equity = 0, peak = 0;
    for (const JournalEntry* e : closed) {
        if (!e->resultR) continue;
        equity += *e->resultR;
        peak = std::max(peak, equity);
        s.largestDrawdownR = std::max(s.largestDrawdownR, peak - equity);
    }
    return s;
}

Drawing equityCurve(const EntryRefs& shown) {
    return equityCurveOfClosed(closedInOrder(shown));
}

// The x axis counts only trades with an R, so a trade without one leaves no gap. Results of +2, −3
// and +1 give the points (0,0), (1,2), (2,−1) and (3,0); the peak of 2 is at x = 1, and the
// deepest fall, 3, reaches −1 at x = 2.
Drawing equityCurveOfClosed(const EntryRefs& closed) {
    Drawing d;
    Drawing::Line curve{{{0, 0}}, kCurveInk, false};
    Real equity = 0, peak = 0, deepest = 0;
    Real peakX = 0, troughX = 0, peakAtDeepest = 0, troughY = 0;
    Real x = 0;
    for (const JournalEntry* e : closed) {
        if (!e->resultR) continue;
        ++x;
        equity += *e->resultR;
        curve.points.push_back({x, equity});
        if (equity > peak) peak = equity, peakX = x;
        if (peak - equity > deepest)
            deepest = peak - equity, peakAtDeepest = peakX, troughX = x, troughY = equity;
    }
    if (x == 0) return d;
    Real low = 0, high = 0;
    for (const auto& p : curve.points)
        low = std::min(low, p.y), high = std::max(high, p.y);
    // The bounds start at 0, so they are equal only when every point is 0. The range is then
    // widened by one so that it is never empty.
    if (high == low) high = low + 1;
    d.low = {0, low};
    d.high = {x, high};
    // The zone runs from the peak's x to the trough's x, and from the trough up to the peak's
    // height; in the example above, from (1,−1) to (2,2).
    if (deepest > 0)
        d.zones.push_back({{peakAtDeepest, troughY}, {troughX, troughY + deepest}, kDrawdownZone});
    d.lines.push_back({{{0, 0}, {x, 0}}, kZeroInk, true});
    d.lines.push_back(std::move(curve));
    return d;
}

} // namespace pelorix
