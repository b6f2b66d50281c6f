/*
 * Keeps a trade's partial exits in two text forms and updates an entry with a new exit.
 * storedExits and exitsOfStored use the compact stored form: "price share day [note]" per part,
 * parts joined by ';', numbers in shortest round-trip text with a point. exitsText and exitsOfText
 * use the displayed form, fields joined by " — " and parts by "; ", with the locale's separator
 * and the Russian day. withExit checks a new exit against what is still open, then closes the
 * trade whole or adds a part. settleExits then closes it once the parts reach 100 %. wholeShare
 * and partSizeText relate a share to whole shares, contracts, units or lots.
 */
#include "journal/journal_exits.h"

#include "base/app_error.h"
#include "base/numbers.h"
#include "base/say.h"
#include "calc/stock_sizing.h"
#include "formats/csv.h"
#include "journal/journal_dates.h"
#include "journal/journal_fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace pelorix {

namespace {

constexpr std::string_view kDash = " — ";

// to_chars with no format gives the shortest text that reads back to the same double, always with
// a point, so a stored figure survives the trip through storedFigure.
void appendShortest(std::string& out, double value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(buffer, end);
}

// The whole text must be the number. from_chars takes no leading spaces, and infinities and NaN
// are refused.
std::optional<double> storedFigure(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty() ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Trims spaces only, not tabs.
std::string_view trimmedView(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// A figure written on a machine whose locale is not known here: its separator is the one it
// holds.
std::optional<double> typedFigure(std::string_view text) {
    // The separator is guessed from the text: "116,5" is read with a comma, "116.5" with a point.
    text = trimmedView(text);
    if (text.empty()) return std::nullopt;
    try {
        return static_cast<double>(
            parseNumber(text, text.find(',') != std::string_view::npos ? ',' : '.'));
    } catch (const AppError&) {
        return std::nullopt;
    }
}

// A part's note goes after its day; a semicolon in it (which parts the parts) and the backslash
// that marks one are written with a backslash before them.
std::string escapedNote(std::string_view note) {
    std::string out;
    for (const char c : note) {
        // "a;b\c" is written "a\;b\\c".
        if (c == ';' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

std::string unescapedNote(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
        out += text[i] == '\\' && i + 1 < text.size() ? text[++i] : text[i];
    return out;
}

// The text up to the first semicolon that parts two parts (none escaped by a backslash).
std::size_t partEnd(std::string_view text) {
    // A backslash skips the character after it, so an escaped ";" in a note never ends the part.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == ';')
            return i;
    }
    return std::string_view::npos;
}

// One part of "116 — 60 % — 05.03.2026", or "116 — 60 % — 05.03.2026 — первая цель".
std::optional<PartialExit> partOfText(std::string_view text) {
    // The price and the share come before the first two dashes. The note is everything after a
    // third dash, so it may hold more dashes.
    const auto first = text.find(kDash);
    if (first == std::string_view::npos) return std::nullopt;
    const auto second = text.find(kDash, first + kDash.size());
    if (second == std::string_view::npos) return std::nullopt;
    std::string_view share =
        trimmedView(text.substr(first + kDash.size(), second - first - kDash.size()));
    if (!share.ends_with('%')) return std::nullopt;
    share.remove_suffix(1);
    std::string_view rest = text.substr(second + kDash.size());
    const auto third = rest.find(kDash);
    const std::string_view note =
        third == std::string_view::npos ? std::string_view() : rest.substr(third + kDash.size());
    const auto price = typedFigure(text.substr(0, first));
    const auto percent = typedFigure(share);
    // With no third dash, `substr(0, npos)` takes all of the rest as the day.
    const auto day = dayInFile(trimmedView(rest.substr(0, third)));
    if (!price || !percent || !day) return std::nullopt;
    return PartialExit{*price, *percent, *day, unescapedNote(note)};
}

// Parts a file may hold: each price a figure above zero that the windows show in full, each
// share a finite figure above zero, together no more than the whole position.
bool arePossible(const std::vector<PartialExit>& exits) {
    // Written as a negated "all good" test, so a NaN price or share fails it as well. 33.33 +
    // 33.33 + 33.34 passes despite the binary excess.
    Real out = 0;
    for (const PartialExit& part : exits) {
        if (!(part.price > 0 && part.sharePercent > 0 && part.price < kLargestJournalNumber &&
              std::isfinite(part.sharePercent)))
            return false;
        out += part.sharePercent;
    }
    return out - 100 < kWholeShareTolerance;
}

} // namespace

// Example: a part at 116 for 60 % on 2026-03-05 with the note "первая цель" is stored as "116 60
// 2026-03-05 первая цель". Only the first three spaces split the fields, so spaces in the note
// need no escape.
std::string storedExits(const std::vector<PartialExit>& exits) {
    std::string text;
    for (const PartialExit& part : exits) {
        if (!text.empty()) text += ';';
        appendShortest(text, part.price);
        text += ' ';
        appendShortest(text, part.sharePercent);
        text += ' ';
        text += part.day;
        if (!part.note.empty()) text += ' ' + escapedNote(part.note);
    }
    return text;
}

std::optional<std::vector<PartialExit>> exitsOfStored(std::string_view text) {
    // Refused on size before any parsing is done.
    if (text.size() > kMaxStoredExitsBytes) return std::nullopt;
    std::vector<PartialExit> exits;
    while (!text.empty()) {
        const auto end = partEnd(text);
        const std::string_view part = text.substr(0, end);
        const auto first = part.find(' ');
        // When there is no first space, searching from npos finds nothing, so a part with fewer
        // than two spaces is refused.
        const auto second = part.find(' ', first == std::string_view::npos ? first : first + 1);
        if (second == std::string_view::npos) return std::nullopt;
        const auto third = part.find(' ', second + 1);
        const auto price = storedFigure(part.substr(0, first));
        const auto share = storedFigure(part.substr(first + 1, second - first - 1));
        // With no third space the length wraps past the part's end and substr takes the rest of
        // the part as the day.
        const auto day = dayInFile(part.substr(second + 1, third - second - 1));
        if (!price || !share || !day) return std::nullopt;
        const std::string_view note =
            third == std::string_view::npos ? std::string_view() : part.substr(third + 1);
        exits.push_back({*price, *share, *day, unescapedNote(note)});
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
        // A trailing ';' refuses the whole text.
        if (text.empty()) return std::nullopt; // a separator with no part after it
    }
    // One impossible part, or shares above the whole position, refuse the list as a whole.
    if (!arePossible(exits)) return std::nullopt;
    return exits;
}

// Notes are escaped here too, so exitsOfText can find the parts' semicolons. The space after each
// ';' is trimmed when read.
std::string exitsText(const std::vector<PartialExit>& exits, char sep) {
    std::string text;
    for (const PartialExit& part : exits)
        text += (text.empty() ? "" : "; ") + formatNumber(part.price, sep) + std::string(kDash) +
                formatNumber(part.sharePercent, sep) + " %" + std::string(kDash) +
                russianDay(part.day) +
                (part.note.empty() ? "" : std::string(kDash) + escapedNote(part.note));
    return text;
}

std::optional<std::vector<PartialExit>> exitsOfText(std::string_view text) {
    std::vector<PartialExit> exits;
    // Blank text gives an empty list, not none.
    while (!trimmedView(text).empty()) {
        const auto end = partEnd(text);
        const auto part = partOfText(trimmedView(text.substr(0, end)));
        if (!part) return std::nullopt;
        exits.push_back(*part);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return exits;
}

// Does nothing until the shares reach the whole position. The exit price is the average by share:
// 60 % at 116 and 40 % at 120 give (6960 + 4800) / 100 = 117.6.
void settleExits(JournalEntry& e) {
    if (e.exits.empty()) return;
    Num out = 0, priceByShare = 0;
    std::string last;
    for (const PartialExit& part : e.exits) {
        out = out + part.sharePercent;
        priceByShare = priceByShare + Num(part.price) * part.sharePercent;
        // ISO days sort as text, so the greatest string is the latest day.
        last = std::max(last, part.day);
    }
    if ((Num(100) - out).value() >= kWholeShareTolerance) return;
    const TradeResult result = resultOfExits(e, e.exits);
    e.exitPrice = static_cast<double>((priceByShare / out).value());
    e.exitDate = last;
    e.resultMoney = static_cast<double>(result.money);
    if (result.r)
        e.resultR = static_cast<double>(*result.r);
    else
        e.resultR.reset();
    e.state = EntryState::Closed;
}

JournalEntry withExit(const JournalEntry& entry, const PartialExit& part, std::string note,
                      char sep) {
    // A closed trade may only have its outcome replaced, and then by the whole position, so 100 %
    // counts as open.
    const bool replacing = entry.exitPrice.has_value();
    const Real open = replacing ? 100 : openSharePercent(entry);
    if (!(part.sharePercent > 0))
        throw Refusal(say("Journal", "Доля выхода — больше 0 %: какую часть позиции вы закрыли?"));
    if (replacing && part.sharePercent != 100)
        throw Refusal(say(
            "Journal", "Сделка уже закрыта: её итог заменяет только выход всей позиции, 100 %."));
    // With 40 % open, a 60 % part is refused. An excess smaller than the tolerance passes, so
    // 33.34 after two 33.33 parts still fits.
    if (part.sharePercent - open >= kWholeShareTolerance)
        throw Refusal(fill(say("Journal", "Доля выхода %1 % больше, чем осталось в сделке: %2 %."),
                           {formatNumber(part.sharePercent, sep), formatNumber(open, sep)}));
    JournalEntry updated = entry;
    // A whole exit on a trade with no parts, or a replacement, closes the trade at one price. It
    // clears any parts and puts the note on the entry.
    if (replacing || (entry.exits.empty() && part.sharePercent == 100)) {
        const TradeResult result = resultAt(entry, part.price);
        updated.note = std::move(note);
        updated.exits.clear();
        updated.exitPrice = part.price;
        updated.exitDate = part.day;
        updated.resultMoney = static_cast<double>(result.money);
        if (result.r)
            updated.resultR = static_cast<double>(*result.r);
        else
            updated.resultR.reset();
        updated.state = EntryState::Closed;
        return updated;
    }
    // A part keeps its own note: the next part's never overwrites it.
    updated.exits.push_back({part.price, part.sharePercent, part.day, std::move(note)});
    // The displayed text is measured, since that is what a journal cell holds; on refusal the
    // entry given is left unchanged.
    if (exitsText(updated.exits, sep).size() > kMaxCellBytes)
        throw Refusal(
            fill(say("Journal", "Выходы этой сделки с их заметками не поместятся в ячейку журнала "
                                "(не больше %1 байт): сократите заметку."),
                 {std::to_string(kMaxCellBytes)}));
    // The state is set to Open first; settleExits turns it to Closed only when this part completes
    // the position.
    updated.state = EntryState::Open;
    settleExits(updated);
    return updated;
}

namespace {

// The whole number nearest to `value` when it is one but for the error of binary shares.
std::optional<Real> wholeNumber(Real value) {
    // Within a millionth of the value, or of 1 for values under 1, the figure counts as whole:
    // 47.9999999 counts as 48.
    const Real nearest = whole(value);
    if (std::fabs(value - nearest) <= 1e-6L * std::max<Real>(1, std::fabs(value))) return nearest;
    return std::nullopt;
}

// The stock's lot when the position, and what is open of it, are whole lots of it: a part is
// then closed in whole lots, as the exchange trades them.
std::optional<Real> wholeLots(const JournalEntry& e, Real units) {
    // Lots apply only to stocks with a lot above one share, and only when both the position and
    // the given units are whole lots.
    if (e.market != MarketTab::Stocks || !(e.lot > 1)) return std::nullopt;
    if (!wholeNumber((Num(e.takenSize) / e.lot).value()) || !wholeNumber(units / e.lot))
        return std::nullopt;
    return e.lot;
}

} // namespace

// The share is returned unchanged when it cannot be judged in steps: out of range, a size that is
// not whole, or a part larger than what is open.
Real wholeShare(const JournalEntry& e, Real share, char sep) {
    const Real open = e.exitPrice ? 100 : openSharePercent(e);
    if (!(share > 0) || !std::isfinite(share) || share > 100) return share;
    const auto taken = wholeNumber(e.takenSize);
    const auto openUnits = wholeNumber((Num(e.takenSize) * open / 100).value());
    if (!taken || !openUnits || *taken < 1) return share;
    // Judged in steps (a share, a contract, a unit of the lot's currency, or a stock's lot):
    // 66,67 % of 72 shares with 48 still in is those 48.
    const Real step = wholeLots(e, *openUnits).value_or(1);
    const Real steps = whole(*taken / step);
    const Real openSteps = whole(*openUnits / step);
    const Real part = whole((Num(steps) * share / 100).value());
    if (part > openSteps) return share;
    // A part that takes every open step returns the exact open share, so the trade closes with
    // nothing left over.
    if (part == openSteps) return open;
    if (part < 1) {
        const std::string one = step > 1 ? say("Journal", "одного лота")
                                : e.market == MarketTab::Stocks ? say("Journal", "одной акции")
                                : e.market == MarketTab::Futures
                                    ? say("Journal", "одного контракта")
                                    : say("Journal", "одной единицы лота");
        throw Refusal(
            fill(say("Journal", "Доля выхода %1 % — меньше %2 из %3: укажите долю больше."),
                 {formatNumber(share, sep), one, groupedNumber(steps, sep)}));
    }
    // Whole steps over the position: 25 lots of a 100-lot position give 25 %.
    return (Num(part) / steps * 100).value();
}

std::string partSizeText(const JournalEntry& e, Real share, char sep) {
    const Real units = (Num(e.takenSize) * share / 100).value();
    const auto count = wholeNumber(units);
    // A count that is not whole is shown as it is.
    const std::string figure = groupedNumber(count ? *count : units, sep);
    switch (e.market) {
    case MarketTab::Stocks:
        if (const auto lot = count ? wholeLots(e, *count) : std::nullopt) {
            const auto lots = static_cast<std::int64_t>(whole(*count / *lot));
            return fill(say("Journal", "%1 акций, %2 %3"),
                        {figure, groupedNumber(static_cast<Real>(lots), sep), lotsWord(lots)});
        }
        return fill(say("Journal", "%1 акций"), {figure});
    case MarketTab::Futures:
        return fill(say("Journal", "%1 контр."), {figure});
    case MarketTab::Forex:
        return fill(say("Journal", "лот %1"), {figure});
    }
    // Reached only by a market value outside the three cases.
    return figure;
}

} // namespace pelorix
