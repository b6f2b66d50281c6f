/*
 * Holds the journal's checks on an entry as two fixed tables of rules, walked in order, where the
 * first broken rule yields a Breach with its column's header and a reason. outcomeBreach tests a
 * proposed exit against a plan with four outcome rules. planBreach tests a plan with seventeen
 * table rules and then checks its target legs. Headers are fetched through functions only when a
 * rule is broken, and the plan reasons are kept untranslated and passed through say when reported.
 */
#include "journal/journal_rules.h"

#include "base/say.h"
#include "formats/csv.h"
#include "journal/journal_dates.h"
#include "journal/journal_fields.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <string_view>

namespace pelorix {

namespace {

using E = JournalEntry;

// Scans the fields for the one of Targets kind; empty when there is none.
std::string targetsHeader() {
    for (const JournalField& f : journalFields())
        if (f.kind == FieldKind::Targets) return std::string(f.header);
    return {};
}

// Flags bytes below 0x20 and DEL. The unsigned cast keeps UTF-8 bytes above 0x7F, which are
// negative as a signed char, from counting.
bool hasControlCharacter(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
    return false;
}

// isfinite rules out NaN and infinities. The DBL_MAX test also refuses a finite Real larger than
// any double, which can happen only when Real is wider than double.
bool fitsTheJournal(Real value) {
    return std::isfinite(value) && std::fabs(value) <= DBL_MAX;
}

// The header is a function, so it is looked up only when a rule is reported. fault returns an
// empty string when the rule is kept.
struct OutcomeRule {
    std::string (*field)();
    // The reason the rule is broken, or empty.
    std::string (*fault)(const E& plan, const OutcomeTerms& outcome);
};

// Order matters, because the first fault wins: a price of zero or below is reported as such before
// the rule about the result's size is tried.
const std::array<OutcomeRule, 4> kOutcomeRules{{
    {[] { return fieldHeader(&E::exitPrice); },
     [](const E&, const OutcomeTerms& o) -> std::string {
         // A NaN price fails too, since the comparison is false.
         return o.exitPrice > 0 ? "" : say("Journal", "Цена выхода должна быть больше нуля.");
     }},
    {[] { return fieldHeader(&E::exitDate); },
     [](const E& plan, const OutcomeTerms& o) -> std::string {
         // The first ten characters of savedAt serve as the plan's day. An exit on that same day
         // passes.
         const std::string planDay = plan.savedAt.substr(0, 10);
         if (o.exitDay >= planDay) return {};
         return fill(say("Journal", "Дата выхода %1 раньше даты плана %2."),
                     {russianDay(o.exitDay), russianDay(planDay)});
     }},
    {[] { return fieldHeader(&E::note); },
     [](const E&, const OutcomeTerms& o) -> std::string {
         // The limit is in bytes; the message halves it because Russian letters take two bytes
         // each in UTF-8.
         if (o.note.size() <= kMaxCellBytes) return {};
         return fill(
             say("Journal", "Заметка слишком длинная: не больше %1 байт (около %2 русских букв)."),
             {std::to_string(kMaxCellBytes), std::to_string(kMaxCellBytes / 2)});
     }},
    {[] { return fieldHeader(&E::exitPrice); },
     [](const E& plan, const OutcomeTerms& o) -> std::string {
         // The result is worked out from the plan's terms at this exit; R is tested only when the
         // plan gives one.
         const TradeResult result = resultAt(plan, o.exitPrice);
         if (fitsTheJournal(o.exitPrice) && fitsTheJournal(result.money) &&
             (!result.r || fitsTheJournal(*result.r)))
             return {};
         return say("Journal", "Цена выхода слишком велика: результат не поместится в журнал.");
     }},
}};

// reason is an untranslated text that planBreach passes through say.
struct PlanRule {
    std::string (*field)();
    bool (*kept)(const E& plan);
    const char* reason;
};

// An equal stop and entry fail for both sides.
bool stopOnTheLosingSide(const E& e) {
    return e.isLong() ? e.stop < e.entry : e.stop > e.entry;
}

// The checks that prices are above zero come before stopOnTheLosingSide, so a zero stop is
// reported as zero and not as being on the wrong side.
const std::array<PlanRule, 17> kPlanRules{{
    {[] { return fieldHeader(&E::instrument); },
     [](const E& e) { return !hasControlCharacter(e.instrument); },
     SAY_NOOP("Journal",
              "в названии инструмента есть табуляция, перевод строки или другой служебный знак")},
    {[] { return fieldHeader(&E::entry); }, [](const E& e) { return e.entry > 0; },
     SAY_NOOP("Journal", "цена входа должна быть больше нуля")},
    {[] { return fieldHeader(&E::stop); }, [](const E& e) { return e.stop > 0; },
     SAY_NOOP("Journal", "стоп должен быть больше нуля")},
    {[] { return fieldHeader(&E::target); }, [](const E& e) { return e.target > 0; },
     SAY_NOOP("Journal", "цель должна быть больше нуля")},
    {[] { return fieldHeader(&E::stop); }, stopOnTheLosingSide,
     SAY_NOOP("Journal", "стоп лонга должен быть ниже входа, стоп шорта — выше")},
    {[] { return fieldHeader(&E::takenSize); }, [](const E& e) { return e.takenSize > 0; },
     SAY_NOOP("Journal", "объём должен быть больше нуля")},
    {[] { return fieldHeader(&E::optimalSize); },
     [](const E& e) { return !e.optimalSize || *e.optimalSize >= 0; },
     SAY_NOOP("Journal", "оптимальный объём не может быть меньше нуля")},
    {[] { return fieldHeader(&E::riskPercent); }, [](const E& e) { return e.riskPercent >= 0; },
     SAY_NOOP("Journal", "риск не может быть меньше нуля")},
    {[] { return fieldHeader(&E::riskMoney); }, [](const E& e) { return e.riskMoney >= 0; },
     SAY_NOOP("Journal", "риск не может быть меньше нуля")},
    {[] { return fieldHeader(&E::valuePerPrice); }, [](const E& e) { return e.valuePerPrice > 0; },
     SAY_NOOP("Journal", "стоимость единицы цены должна быть больше нуля")},
    {[] { return fieldHeader(&E::entryCost); }, [](const E& e) { return e.entryCost >= 0; },
     SAY_NOOP("Journal", "издержки не могут быть меньше нуля")},
    {[] { return fieldHeader(&E::exitCostFixed); }, [](const E& e) { return e.exitCostFixed >= 0; },
     SAY_NOOP("Journal", "издержки не могут быть меньше нуля")},
    {[] { return fieldHeader(&E::exitCostPerPrice); },
     [](const E& e) { return e.exitCostPerPrice >= 0; },
     SAY_NOOP("Journal", "издержки не могут быть меньше нуля")},
    {[] { return fieldHeader(&E::quotedAt); }, [](const E& e) { return e.quotedAt >= 0; },
     SAY_NOOP("Journal", "цена пересчёта не может быть меньше нуля")},
    {[] { return fieldHeader(&E::quotedAt); },
     [](const E& e) { return e.quotedAt == 0 || e.market == MarketTab::Forex; },
     SAY_NOOP("Journal", "цена пересчёта бывает только у сделки Forex")},
    {[] { return fieldHeader(&E::lot); },
     [](const E& e) {
         // 0 means the lot is unknown. Otherwise it must be a whole number from 1 to 1e9: 2.5
         // fails the trunc test.
         return e.lot == 0 || (e.lot >= 1 && e.lot <= 1e9 && std::trunc(e.lot) == e.lot);
     },
     SAY_NOOP("Journal",
              "лот — целое число акций от 1 до 1 000 000 000, или 0, когда он не известен")},
    {[] { return fieldHeader(&E::lot); },
     [](const E& e) { return e.lot == 0 || e.market == MarketTab::Stocks; },
     SAY_NOOP("Journal", "лот бывает только у сделки с акциями")},
}};

// The legs as the trade analysis window takes them: each a share above 0 and at most 100 %,
// together the whole position to the hundredth.
std::string targetsFault(const E& e) {
    Real shares = 0;
    for (const TargetLeg& leg : e.targets) {
        // The negated comparisons refuse NaN as well.
        if (!(leg.price > 0)) return say("Journal", "цена цели должна быть больше нуля");
        if (!(leg.price < kLargestJournalNumber))
            return say("Journal", "цена цели слишком велика для журнала");
        if (!(leg.sharePercent > 0 && leg.sharePercent <= 100))
            return say("Journal", "доля цели должна быть больше 0 и не больше 100 %");
        shares += leg.sharePercent;
    }
    // The sum is compared after rounding to hundredths: 33.33 + 33.33 + 33.34 passes, while 33.33
    // three times gives 99.99 and fails. A plan with no legs passes.
    if (!e.targets.empty() && roundDecimalTo2(shares) != 100)
        return say("Journal", "доли целей в сумме не 100 %");
    return {};
}

} // namespace

std::optional<Breach> outcomeBreach(const JournalEntry& plan, const OutcomeTerms& outcome) {
    for (const OutcomeRule& rule : kOutcomeRules)
        if (std::string reason = rule.fault(plan, outcome); !reason.empty())
            return Breach{rule.field(), std::move(reason)};
    return std::nullopt;
}

// The legs are checked only once every table rule holds.
std::optional<Breach> planBreach(const JournalEntry& plan) {
    for (const PlanRule& rule : kPlanRules)
        if (!rule.kept(plan)) return Breach{rule.field(), say("Journal", rule.reason)};
    if (std::string reason = targetsFault(plan); !reason.empty())
        return Breach{targetsHeader(), reason};
    return std::nullopt;
}

} // namespace pelorix
