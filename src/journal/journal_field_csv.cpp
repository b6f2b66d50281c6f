// A journal field as a cell of the CSV file: written as the trader reads it, read back with the
// reason a cell cannot be.
#include "journal/journal_fields.h"

#include "base/numbers.h"
#include "base/say.h"
#include "base/text.h"
#include "calc/limit_breach.h"
#include "calc/verdict.h"
#include "formats/csv.h"
#include "journal/journal_exits.h"
#include "journal/journal_targets.h"

#include <cmath>

namespace pelorix {

namespace {

using E = JournalEntry;
using K = FieldKind;

// The number a text field holds in the CSV, or the reason it holds none.
std::string numberOf(std::string_view cell, char fileSep, char sep, Real& value) {
    if (!isNumberCell(cell, fileSep, sep)) return say("JournalCsv", "не число");
    value = numberCell(cell, fileSep, sep);
    if (!(std::fabs(value) < kLargestJournalNumber))
        return fill(say("JournalCsv", "число «%1» слишком велико для журнала"),
                    {shortenedForMessage(cell)});
    return {};
}

// A text field as the trader reads it: the verdict and the limits broken in words, which the
// file keeps as codes.
std::string textOf(const JournalField& field, const JournalEntry& e, char sep) {
    if (field.text == &E::verdict) return shownVerdict(e.verdict, e.market, e.side);
    if (field.text == &E::brokenLimits) return shownBreaches(e.brokenLimits, sep);
    return e.*field.text;
}

} // namespace

std::string csvCell(const JournalField& field, const JournalEntry& e, char sep) {
    switch (field.kind) {
    // A text a spreadsheet would run as a formula goes out as text; a number with the digits
    // that read back the very value stored.
    case K::Text:
        return spreadsheetText(textOf(field, e, sep));
    case K::Number:
        // A value the file did not hold as a number goes out empty, never as a made-up 0.
        if (holdsNoNumber(e, field)) return {};
        return exactNumberCell(e.*field.number, sep);
    case K::OptionalNumber:
        return e.*field.optional ? exactNumberCell(*(e.*field.optional), sep) : std::string();
    case K::Market:
        return marketWord(e.market);
    case K::Side:
        return sideWord(e.side);
    case K::Targets:
        return targetsText(e.targets, sep);
    case K::State:
        return stateWord(e.state);
    case K::Exits:
        return exitsText(e.exits, sep);
    }
    return {};
}

std::string readCsvCell(const JournalField& field, std::string_view cell, char fileSep, char sep,
                        JournalEntry& e) {
    switch (field.kind) {
    case K::Text:
        e.*field.text = textFromSpreadsheet(cell);
        return {};
    case K::Number: {
        Real value = 0;
        std::string fault = numberOf(cell, fileSep, sep, value);
        if (fault.empty()) e.*field.number = static_cast<double>(value);
        return fault;
    }
    case K::OptionalNumber: {
        if (cell.empty()) return {};
        Real value = 0;
        std::string fault = numberOf(cell, fileSep, sep, value);
        if (fault.empty()) e.*field.optional = static_cast<double>(value);
        return fault;
    }
    case K::Market:
        for (const MarketTab m : {MarketTab::Stocks, MarketTab::Futures, MarketTab::Forex})
            if (cell == marketWord(m)) return e.market = m, std::string();
        return fill(say("JournalCsv", "неизвестный рынок «%1»"), {shortenedForMessage(cell)});
    case K::Side:
        if (const auto side = positionSideOf(cell)) return e.side = *side, std::string();
        return say("JournalCsv", "не «Лонг» и не «Шорт»");
    case K::Targets:
        if (auto legs = targetsOfText(cell)) return e.targets = std::move(*legs), std::string();
        return say("JournalCsv", "не цели вида «110 — 60 %; 125 — 40 %»");
    case K::State:
        if (const auto state = stateOfWord(cell)) return e.state = *state, std::string();
        return say("JournalCsv", "состояние не «План», «Открыта», «Закрыта» или «Отменена»");
    case K::Exits:
        if (auto exits = exitsOfText(cell)) return e.exits = std::move(*exits), std::string();
        return say("JournalCsv",
                   "не выходы вида «116 — 60 % — 05.03.2026; 125 — 40 % — 07.03.2026»");
    }
    return {};
}

} // namespace pelorix
