// The journal window's recording of an exit of the chosen trade: its price, share, date and note
// checked, the part written, and what the trader is told of it.
#include "base/say.h"
#include "journal_window/journal_window.h"

#include "base/app_error.h"
#include "base/text.h"
#include "journal/journal_dates.h"
#include "journal/journal_exits.h"
#include "journal/journal_fields.h"
#include "journal/journal_rules.h"

#include <limits>

namespace pelorix {

namespace {

Real typedPrice(const std::string& text, char sep) {
    if (text.empty()) throw Refusal(say("Journal", "Введите цену выхода."));
    const auto price = numberOrNone(text, sep);
    if (!price)
        throw Refusal(
            fill(say("Journal", "Цена выхода «%1» — не число."), {shortenedForMessage(text)}));
    return *price;
}

// No share typed is all that is still open.
Real typedShare(const std::string& text, const JournalEntry& chosen, char sep) {
    const auto share =
        text.empty() ? std::optional<Real>(openSharePercent(chosen)) : numberOrNone(text, sep);
    if (!share)
        throw Refusal(
            fill(say("Journal", "Доля выхода «%1» — не число."), {shortenedForMessage(text)}));
    return *share;
}

// Past what a double holds a figure would reach the file as an infinity or a zero.
void refuseUnwritable(Real price, const std::string& priceText, Real share,
                      const std::string& shareText) {
    if (share >= kLargestJournalNumber)
        throw Refusal(fill(say("Journal", "Доля выхода «%1» больше 100 %: укажите, какую часть "
                                          "позиции вы закрыли."),
                           {shortenedForMessage(shareText)}));
    if (price > 0 && price < std::numeric_limits<double>::denorm_min())
        throw Refusal(fill(say("Journal", "Цена выхода «%1» слишком мала для журнала."),
                           {shortenedForMessage(priceText)}));
}

std::string typedDay(const std::string& text) {
    const auto day = journalDay(trimmed(text));
    if (!day)
        throw Refusal(fill(say("Journal", "Дата выхода — в виде %1, например 05.03.2026."),
                           {say("Journal", kDayFormat)}));
    return *day;
}

// A trade whose record holds a text where a figure of its plan belongs has no result to count.
void refuseUncountable(const JournalEntry& chosen) {
    for (const JournalField& f : journalFields())
        if (holdsNoNumber(chosen, f) && isNumberField(f) && !isOutcome(f))
            throw Refusal(fill(say("Journal", "В записи этой сделки поле «%1» — не число: итог по "
                                              "ней не посчитать. Исправьте запись в файле "
                                              "журнала или внесите сделку заново."),
                               {say("Journal", std::string(f.header).c_str())}));
}

// A part: its share and size, its result and what is left open; the last: the trade's result.
std::string recordedText(const JournalEntry& updated, const PartialExit& part, char sep) {
    if (!updated.resultMoney)
        return fill(
            say("Journal", "Выход %1 % (%2) записан в журнал: %3 %4; в сделке осталось %5 %."),
            {formatNumber(roundDecimalTo2(part.sharePercent), sep),
             partSizeText(updated, part.sharePercent, sep),
             signedTwoDecimals(partResults(updated, updated.exits).back(), sep), updated.currency,
             formatNumber(roundDecimalTo2(openSharePercent(updated)), sep)});
    return fill(say("Journal", "Итог сделки записан в журнал: %1 %2%3."),
                {signedTwoDecimals(*updated.resultMoney, sep), updated.currency,
                 updated.resultR ? ", " + signedTwoDecimals(*updated.resultR, sep) + "R" : ""});
}

} // namespace

std::string JournalWindow::recordClick() {
    const JournalEntry* chosen = table_.current();
    if (!chosen) throw Refusal(say("Journal", "Выберите сделку в таблице журнала."));
    const char sep = env().decimalSeparator;
    const std::string priceText = trimmed(exitPriceEdit.text());
    const Real price = typedPrice(priceText, sep);
    const std::string shareText = trimmed(exitShareEdit.text());
    const Real share = typedShare(shareText, *chosen, sep);
    refuseUnwritable(price, priceText, share, shareText);
    offerToday();
    const std::string day = typedDay(exitDateEdit.text());
    refuseUncountable(*chosen);
    if (const auto breach = outcomeBreach(*chosen, {price, day, noteEdit.text()}))
        throw Refusal(breach->reason);

    // A share in percent is taken as the whole shares or contracts it comes to.
    const PartialExit part{static_cast<double>(price),
                           static_cast<double>(wholeShare(*chosen, share, sep)), day};
    if (!replacingAsked(*chosen, part)) return {};
    return recordedText(writeExit(*chosen, part), part, sep);
}

JournalEntry JournalWindow::writeExit(const JournalEntry& chosen, const PartialExit& part) {
    JournalEntry updated = chosen;
    store_.recordExit(updated, part, noteEdit.text(), env().decimalSeparator);
    for (const JournalField& f : journalFields())
        if (isOutcome(f)) numberWritten(updated, f);
    replaceWritten(updated);
    changes_.notify();
    // The next exit is offered the next target's share, or what is left.
    exitShareEdit.setText(offeredShare(updated));
    if (!updated.resultMoney) noteEdit.setText({}); // the next part's note is its own
    return updated;
}

} // namespace pelorix
