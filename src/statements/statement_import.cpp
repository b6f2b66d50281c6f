/*
 * Works out what importing brokers' statements would change, without writing, and renders that
 * plan as preview text. planStatementImport normalises the read fills, counting those whose key
 * the stored fills already hold. It then collects the stored fills of each pairing group a new
 * fill touches and passes the mixture to layTrades. layTrades pairs them into trades and decides,
 * per trade, whether it rewrites the entry that held it, joins a matching plan or is new. The
 * plan's FillsWrite is what gets written later; importCounts, previewText and tradeLine only read
 * the plan.
 */
#include "statements/statement_import.h"

#include "base/numbers.h"
#include "base/say.h"
#include "journal/journal_dates.h"
#include "journal/journal_fields.h"
#include "statements/held_entries.h"
#include "statements/plan_match.h"

#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace pelorix {

namespace {

// Lists opening fills first, then exits. The flag is true only for the first opening fill, and
// only when the trade was opened by a fill's rest; every exit gets false.
TradeWrite writeOf(const PairedTrade& trade, JournalEntry entry) {
    TradeWrite w{std::move(entry), {}};
    for (std::size_t i = 0; i < trade.opening.size(); ++i)
        w.fills.emplace_back(trade.opening[i].fill, i == 0 && trade.openedByRest);
    for (const FillPart& p : trade.exits)
        w.fills.emplace_back(p.fill, false);
    return w;
}

// An empty plan list gives nothing. Otherwise the names are joined with ", " and preceded by a
// newline, so they stand as their own line after the counts.
std::string unknownOf(const StatementImportPlan& plan) {
    if (plan.unknownInstruments.empty()) return {};
    std::string names;
    for (const std::string& name : plan.unknownInstruments)
        names += (names.empty() ? "" : ", ") + name;
    return "\n" + fill(say("Statements", "Не известны программе: %1 — получите инструменты с биржи "
                                         "или задайте их лот и шаг цены"),
                       {names});
}

// The journal's entries whose trades went into others', when there are any.
std::string mergedOf(const StatementImportPlan& plan) {
    // Entries given back as plans and entries removed both count as merged into other trades.
    const std::size_t merged = plan.write.freed.size() + plan.write.removed.size();
    if (merged == 0) return {};
    return "\n" + fill(say("Statements", "Записей журнала, слитых с другими сделками: %1"),
                       {std::to_string(merged)});
}

// The trades of the fills as they go into the journal: each over the entry it held, else joined
// to its plan or new; a trade paired again as it stood is not written again, and the entries
// no trade holds any more are given back as plans or removed.
void layTrades(StatementImportPlan& plan, const std::vector<JournalEntry>& journal) {
    std::vector<PairedFill>& fills = plan.write.fills;
    // emplace keeps the first index when two entries share an id.
    std::unordered_map<std::int64_t, std::size_t> byId;
    for (std::size_t i = 0; i < journal.size(); ++i)
        byId.emplace(journal[i].id, i);
    const auto entryOf = [&](std::int64_t id) -> const JournalEntry* {
        const auto at = byId.find(id);
        return at == byId.end() ? nullptr : &journal[at->second];
    };
    std::vector<PairedTrade> trades = pairFills(fills);
    const HeldEntries held = heldEntries(trades, fills, entryOf);
    // Old links are cleared so that only linkFills below sets them. planStatementImport already
    // kept the stored fills' previous links in storedLinks.
    for (PairedFill& f : fills)
        f.entry = f.restEntry = 0;
    for (std::size_t i = 0; i < trades.size(); ++i)
        linkFills(trades[i], held.ofTrade[i], fills);
    // Keyed by the heir trade's index. Entries removed here hand their notes to that trade.
    std::map<std::size_t, std::vector<const JournalEntry*>> carried;
    for (const auto& [id, heir] : held.leftOver) {
        const JournalEntry& left = *entryOf(id);
        // A joined plan whose trade no longer holds it is turned back into a plan. Any other
        // left-over entry is removed, and its notes follow its heir.
        if (left.byFills == kJoinedPlan) {
            plan.write.freed.push_back(planAgain(left));
        } else {
            plan.write.removed.push_back(id);
            carried[heir].push_back(&left);
        }
    }
    const PlanIndex plans(journal);
    // Plan ids already joined in this pass, so that no two trades take the same plan.
    std::set<std::int64_t> taken;
    for (std::size_t i = 0; i < trades.size(); ++i) {
        PairedTrade& trade = trades[i];
        JournalEntry entry;
        if (const JournalEntry* before = entryOf(held.ofTrade[i])) {
            const bool joined = before->byFills == kJoinedPlan;
            // A held entry that was a joined plan is passed as the trade's base. For any other
            // entry, only the id, the note and the tags are kept.
            entry = entryOfTrade(trade, fills, joined ? before : nullptr);
            entry.id = before->id;
            if (!joined) {
                entry.note = before->note;
                entry.tags = before->tags;
            }
            // An unchanged trade with no notes carried into it is skipped: it is neither written
            // nor listed in the preview.
            if (sameFilledTrade(entry, *before) && !carried.contains(i)) continue;
        } else if (const auto p = plans.planOf(trade, fills, taken)) {
            entry = entryOfTrade(trade, fills, &journal[*p]);
            taken.insert(journal[*p].id);
            // Counts only plans newly joined here, not trades whose held entry was already a
            // joined plan.
            ++plan.plansMatched;
        } else {
            entry = entryOfTrade(trade, fills, nullptr);
        }
        if (const auto c = carried.find(i); c != carried.end())
            for (const JournalEntry* left : c->second)
                carryNotes(*left, entry);
        // plan.trades and plan.write.trades are pushed together and stay index-aligned.
        // previewText relies on this.
        plan.write.trades.push_back(writeOf(trade, std::move(entry)));
        plan.trades.push_back(std::move(trade));
    }
}

} // namespace

StatementImportPlan
planStatementImport(std::span<const StatementRead> reads, std::span<const std::string> names,
                    const std::vector<PairedFill>& stored, const std::vector<JournalEntry>& journal,
                    const InstrumentLookup& lookup, const PairingSettings& settings) {
    StatementImportPlan plan;
    // Keys of the stored fills. normalizeFills asks about each read fill through the callback
    // below and counts the ones it finds as repeated.
    std::unordered_set<std::string> known;
    for (const PairedFill& f : stored)
        known.insert(fillKey(f));
    NormalizedFills fresh = normalizeFills(
        reads, lookup, settings, [&](const std::string& key) { return known.contains(key); });
    // Counts raw fills as read, before any are refused or found repeated.
    for (const StatementRead& r : reads)
        plan.fillsRead += r.fills.size();
    plan.alreadyThere = fresh.repeated;
    plan.added = fresh.fills.size();
    plan.unknownInstruments = std::move(fresh.unknownInstruments);
    // Each refusal's file index picks the statement's name from names. An index past the end gives
    // an empty name.
    for (const auto& [file, refusal] : fresh.refused)
        plan.refused.push_back({static_cast<std::size_t>(refusal.line),
                                static_cast<std::size_t>(file) < names.size()
                                    ? names[static_cast<std::size_t>(file)]
                                    : std::string(),
                                describe(refusal.cause)});

    // The stored fills of each account and instrument a new fill joins are paired again with it.
    std::unordered_set<std::string> touched;
    // Only the pairing groups of new fills are re-paired. The stored fills of untouched groups
    // stay out of the plan.
    for (const PairedFill& f : fresh.fills)
        touched.insert(pairingGroup(f));
    std::vector<PairedFill>& fills = plan.write.fills;
    for (const PairedFill& f : stored)
        if (touched.contains(pairingGroup(f))) {
            // storedLinks records each taken stored fill's previous entry and rest-entry links, in
            // the same order as the fills.
            fills.push_back(f);
            plan.write.storedLinks.emplace_back(f.entry, f.restEntry);
        }
    for (PairedFill& f : fresh.fills)
        fills.push_back(std::move(f));
    layTrades(plan, journal);
    return plan;
}

std::string importCounts(const StatementImportPlan& plan) {
    // Six counts in a fixed order. The merged and unknown-instrument lines are appended only when
    // they are non-empty.
    return fill(say("Statements", "Сделок брокера прочитано: %1\nБудут добавлены: %2\nУже есть в "
                                  "журнале: %3\nНе приняты: %4\nСоставлено сделок: %5\nНайдено "
                                  "планов: %6"),
                {std::to_string(plan.fillsRead), std::to_string(plan.added),
                 std::to_string(plan.alreadyThere), std::to_string(plan.refused.size()),
                 std::to_string(plan.trades.size()), std::to_string(plan.plansMatched)}) +
           mergedOf(plan) + unknownOf(plan);
}

std::string previewText(const StatementImportPlan& plan, char sep) {
    std::string text = importCounts(plan) + "\n";
    // Reads plan.write.trades by the same index as plan.trades, which layTrades keeps aligned.
    for (std::size_t i = 0; i < plan.trades.size(); ++i)
        text += fill(say("Statements", "Сделка: %1"),
                     {tradeLine(plan.trades[i], plan.write.trades[i].entry, sep)}) +
                "\n";
    return text + refusalReport(plan.refused);
}

std::string tradeLine(const PairedTrade& trade, const JournalEntry& entry, char sep) {
    // The account prefix is added only when the trade names one.
    std::string line = (trade.account.empty() ? "" : trade.account + ", ") +
                       fill(say("Statements", "%1, %2 %3 по %4"),
                            {trade.instrument, sideWord(trade.side), formatNumber(trade.units, sep),
                             formatNumber(trade.entryPrice, sep)});
    // An open trade shows the units still open. A closed one shows its money to two decimals, with
    // the currency added when the statement named one.
    if (trade.isOpen())
        line += fill(say("Statements", ", открыта: %1"), {formatNumber(trade.openUnits, sep)});
    else
        // A QUIK report names no currency: the money stands alone then.
        line += fill(say("Statements", ", закрыта: %1"), {twoDecimals(trade.money, sep)}) +
                (trade.currency.empty() ? "" : " " + trade.currency);
    if (entry.byFills == kJoinedPlan)
        line += fill(say("Statements", "; план от %1"), {russianTime(entry.savedAt)});
    else
        line += std::string("; ") + say("Statements", kWithoutPlanWord);
    // The R result is appended only when the entry has one.
    if (entry.resultR) line += ", " + twoDecimals(*entry.resultR, sep) + " R";
    return line;
}

} // namespace pelorix
