#include "journal/journal_csv.h"

#include "base/app_error.h"
#include "base/numbers.h"
#include "base/say.h"
#include "base/text.h"
#include "calc/limit_breach.h"
#include "calc/verdict.h"
#include "formats/csv_fault.h"
#include "journal/journal_dates.h"
#include "journal/journal_exits.h"
#include "journal/journal_fields.h"
#include "journal/journal_rules.h"
#include "journal/journal_schema.h"
#include "journal/journal_tags.h"

#include <cmath>
#include <span>
#include <unordered_map>

#include <algorithm>

namespace pelorix {

namespace {

// The journal's columns before it kept the trades' states, before its tags and parts, before
// the price a Forex plan counts its money at, and before a stock's lot.
constexpr std::size_t kColumnsBeforeStates = 25;
constexpr std::size_t kColumnsBeforeTags = 28;
constexpr std::size_t kColumnsBeforeQuotedAt = 30;
constexpr std::size_t kColumnsBeforeLot = 31;
// And before the columns of a trade made of a broker's fills.
constexpr std::size_t kColumnsWithLot = 32;
// Before a closed trade's excursions, the last columns.
const std::size_t kColumnsBeforeExcursions = [] {
    const auto fields = journalFields();
    return static_cast<std::size_t>(
        std::ranges::find_if(
            fields, [](const JournalField& f) { return f.sinceVersion >= kExcursionsVersion; }) -
        fields.begin());
}();

constexpr double kHalfKopeck = 0.005;

// The outcome a line gives, worked out as the journal window records one: the exit day read in
// either form, the result and R computed from the plan's terms and the exit price, and a
// written result or R that disagrees refused with both figures.
std::optional<Breach> settleOutcome(JournalEntry& e, char sep) {
    const bool anyOutcome = e.exitPrice || !e.exitDate.empty() || e.resultMoney || e.resultR;
    if (!anyOutcome) return std::nullopt;
    const std::string priceField = fieldHeader(&JournalEntry::exitPrice);
    const std::string dayField = fieldHeader(&JournalEntry::exitDate);
    if (!e.exitPrice)
        return Breach{priceField, say("JournalCsv", "нет цены выхода, а итог сделки указан")};
    if (e.exitDate.empty()) return Breach{dayField, say("JournalCsv", "нет даты выхода")};
    const auto day = dayInFile(e.exitDate);
    if (!day)
        return Breach{dayField,
                      fill(say("JournalCsv", "«%1» — не день в виде ДД.ММ.ГГГГ или ГГГГ-ММ-ДД"),
                           {shortenedForMessage(e.exitDate)})};
    if (auto breach = outcomeBreach(e, {*e.exitPrice, *day, e.note})) return breach;
    const TradeResult worked = resultAt(e, *e.exitPrice);
    const auto disagreement = [&](double written, Real computed) {
        return fill(say("JournalCsv", "в файле %1, а по плану и цене выхода выходит %2"),
                    {formatNumber(written, sep), formatNumber(computed, sep)});
    };
    if (e.resultMoney && !(std::fabs(*e.resultMoney - worked.money) <= kHalfKopeck))
        return Breach{fieldHeader(&JournalEntry::resultMoney),
                      disagreement(*e.resultMoney, worked.money)};
    if (e.resultR && !worked.r)
        return Breach{fieldHeader(&JournalEntry::resultR),
                      fill(say("JournalCsv", "в файле %1, а у плана нет риска, и R не считается"),
                           {formatNumber(*e.resultR, sep)})};
    if (e.resultR && !(std::fabs(*e.resultR - *worked.r) <= kHalfKopeck))
        return Breach{fieldHeader(&JournalEntry::resultR), disagreement(*e.resultR, *worked.r)};
    e.exitDate = *day;
    e.resultMoney = static_cast<double>(worked.money);
    if (worked.r)
        e.resultR = static_cast<double>(*worked.r);
    else
        e.resultR.reset();
    return std::nullopt;
}

std::string headerOf(FieldKind kind) {
    for (const JournalField& f : journalFields())
        if (f.kind == kind) return std::string(f.header);
    return {};
}

// The parts of a position closed one by one, held to the rules of an outcome each; once they
// make the whole position, the outcome they give is the trade's, and a written one must agree.
std::optional<Breach> settleParts(JournalEntry& e, char sep) {
    if (e.exits.empty()) return std::nullopt;
    const std::string field = headerOf(FieldKind::Exits);
    Real out = 0;
    for (const PartialExit& part : e.exits) {
        if (!(part.sharePercent > 0))
            return Breach{field, say("JournalCsv", "доля выхода не больше 0 %")};
        if (!(part.price < kLargestJournalNumber))
            return Breach{
                field, fill(say("JournalCsv", "цена выхода больше %1: слишком велика для журнала"),
                            {formatNumber(kLargestJournalNumber, sep)})};
        if (auto breach = outcomeBreach(e, {part.price, part.day, e.note}))
            return Breach{field, breach->reason};
        out += part.sharePercent;
    }
    if (out - 100 >= kWholeShareTolerance)
        return Breach{field, fill(say("JournalCsv", "доли выходов вместе больше 100 %: %1 %"),
                                  {formatNumber(out, sep)})};
    JournalEntry settled = e;
    settled.exitPrice.reset();
    settleExits(settled);
    if (!settled.exitPrice) {
        if (e.exitPrice || e.resultMoney || e.resultR)
            return Breach{fieldHeader(&JournalEntry::exitPrice),
                          say("JournalCsv", "итог указан, а выходы закрыли не всю позицию")};
        return std::nullopt;
    }
    if (e.resultMoney && !(std::fabs(*e.resultMoney - *settled.resultMoney) <= kHalfKopeck))
        return Breach{
            fieldHeader(&JournalEntry::resultMoney),
            fill(say("JournalCsv", "в файле %1, а по выходам выходит %2"),
                 {formatNumber(*e.resultMoney, sep), formatNumber(*settled.resultMoney, sep)})};
    e = std::move(settled);
    return std::nullopt;
}

// Why the line's cells make no entry the journal could hold; none when they make one.
std::optional<Breach> readLine(const std::vector<std::string>& cells,
                               std::span<const JournalField> fields, char fileSep, char sep,
                               JournalEntry& e) {
    if (cells.size() != fields.size())
        return Breach{{}, cellCountReason(cells.size(), fields.size())};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        std::string fault = cells[i].size() > kMaxCellBytes
                                ? tooLongCellReason()
                                : readCsvCell(fields[i], cells[i], fileSep, sep, e);
        if (!fault.empty()) return Breach{std::string(fields[i].header), std::move(fault)};
    }
    // The file holds the verdict and the limits broken in words; the journal keeps their codes.
    e.verdict = storedVerdictOf(e.verdict, e.market, e.side);
    e.brokenLimits = storedBreachesOf(e.brokenLimits);
    // A file of before the states: a trade with an outcome was closed, any other a plan.
    if (fields.size() == kColumnsBeforeStates && e.exitPrice) e.state = EntryState::Closed;
    if (!isJournalTime(e.savedAt))
        return Breach{fieldHeader(&JournalEntry::savedAt),
                      fill(say("JournalCsv", "«%1» — не дата и время в виде ГГГГ-ММ-ДД ЧЧ:ММ:СС"),
                           {shortenedForMessage(e.savedAt)})};
    const std::vector<std::string> tags = tagsOf(e.tags);
    if (tags.size() > kMaxTagsPerEntry)
        return Breach{fieldHeader(&JournalEntry::tags),
                      fill(say("JournalCsv", "тегов %1, больше %2"),
                           {std::to_string(tags.size()), std::to_string(kMaxTagsPerEntry)})};
    e.tags = tagsText(tags);
    if (auto breach = planBreach(e)) return breach;
    if (!e.exits.empty()) {
        if (auto breach = settleParts(e, sep)) return breach;
    } else if (auto breach = settleOutcome(e, sep)) {
        return breach;
    }
    if (e.exitPrice.has_value() != (e.state == EntryState::Closed))
        return Breach{headerOf(FieldKind::State),
                      e.exitPrice ? say("JournalCsv", "у сделки с итогом состояние не «Закрыта»")
                                  : say("JournalCsv", "состояние «Закрыта» без итога сделки")};
    return std::nullopt;
}

// Whether any of the entries holds `member` (or a value of it the file could not read).
bool anyHolds(const std::vector<const JournalEntry*>& entries, double JournalEntry::*member) {
    const auto field = std::ranges::find(journalFields(), member, &JournalField::number);
    return std::ranges::any_of(entries, [&](const JournalEntry* e) {
        return e->*member != 0 || holdsNoNumber(*e, *field);
    });
}

std::size_t csvColumns(const std::vector<const JournalEntry*>& entries) {
    // So are a trade's excursions, the last columns, and the columns of a trade made of a
    // broker's fills before them.
    if (std::ranges::any_of(entries, [](const JournalEntry* e) {
            return e->maeR.has_value() || e->mfeR.has_value();
        }))
        return journalFields().size();
    if (std::ranges::any_of(entries, [](const JournalEntry* e) {
            return !e->byFills.empty() || !e->account.empty();
        }))
        return kColumnsBeforeExcursions;
    if (anyHolds(entries, &JournalEntry::lot)) return kColumnsWithLot;
    if (anyHolds(entries, &JournalEntry::quotedAt)) return kColumnsBeforeLot;
    return kColumnsBeforeQuotedAt;
}

} // namespace

std::string planKey(const JournalEntry& e) {
    std::string key = e.savedAt;
    key += '\0';
    key += marketCode(e.market);
    key += '\0';
    key += e.instrument;
    for (const double price : {e.entry, e.stop, e.target}) {
        key += '\0';
        key.append(reinterpret_cast<const char*>(&price), sizeof price);
    }
    return key;
}

std::string journalCsv(const std::vector<JournalEntry>& entries, char sep) {
    std::vector<const JournalEntry*> refs;
    refs.reserve(entries.size());
    for (const JournalEntry& e : entries)
        refs.push_back(&e);
    return journalCsv(refs, sep);
}

std::string journalCsv(const std::vector<const JournalEntry*>& entries, char sep) {
    // The price a Forex plan's money is counted at and a stock's lot are written only when a
    // trade has one (the columns before the last one held go out too, where they stand): a file
    // of other trades keeps the columns it has always had.
    const auto fields = journalFields().first(csvColumns(entries));
    std::vector<std::string> cells;
    for (const JournalField& f : fields)
        cells.emplace_back(f.header);
    std::string out = std::string(kUtf8Bom) + csvRow(cells);
    for (const JournalEntry* entry : entries) {
        cells.clear();
        for (const JournalField& f : fields)
            cells.push_back(csvCell(f, *entry, sep));
        out += csvRow(cells);
    }
    return out;
}

JournalImport readJournalCsv(std::string_view bytes, char sep, CheckProgress& progress) {
    const CsvDocument doc = readCsv(bytes);
    // A file exported before the journal knew the trades' states has the columns of then: the
    // same first ones, in the same order.
    const std::size_t columns = doc.records.empty() ? 0 : doc.records[0].cells.size();
    const auto fields = journalFields().first(std::min(columns, journalFields().size()));
    bool header = fields.size() == journalFields().size() ||
                  fields.size() == kColumnsBeforeStates || fields.size() == kColumnsBeforeTags ||
                  fields.size() == kColumnsBeforeQuotedAt || fields.size() == kColumnsBeforeLot ||
                  fields.size() == kColumnsWithLot || fields.size() == kColumnsBeforeExcursions;
    for (std::size_t i = 0; header && i < fields.size(); ++i)
        header = doc.records[0].cells[i] == fields[i].header;
    if (!header)
        throw AppError(fill(say("JournalCsv", "Это не файл журнала: в первой строке нет заголовка "
                                              "из %1 столбцов журнала"),
                            {std::to_string(journalFields().size())}));
    progress.begin(doc.records.size());
    JournalImport result;
    std::unordered_map<std::string, std::size_t> lineOfPlan;
    for (std::size_t r = 1; r < doc.records.size(); ++r) {
        progress.at(r);
        const CsvRecord& rec = doc.records[r];
        JournalEntry e;
        auto breach = readLine(rec.cells, fields, doc.separator, sep, e);
        if (!breach) {
            const auto [at, fresh] = lineOfPlan.emplace(planKey(e), rec.line);
            if (!fresh)
                breach = Breach{{},
                                fill(say("JournalCsv", "та же сделка, что в строке %1"),
                                     {std::to_string(at->second)})};
        }
        if (breach) {
            result.refused.push_back(
                {rec.line, std::move(breach->field), std::move(breach->reason)});
        } else {
            result.accepted.push_back(std::move(e));
            result.lines.push_back(rec.line);
        }
    }
    return result;
}

} // namespace pelorix
