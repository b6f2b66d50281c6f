#include "journal/journal_exits.h"

#include "base/app_error.h"
#include "base/numbers.h"
#include "journal/journal_dates.h"

#include <algorithm>
#include <charconv>

namespace pelorix {

namespace {

constexpr std::string_view kDash = " — ";

void appendShortest(std::string& out, double value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(buffer, end);
}

std::optional<double> storedFigure(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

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
    text = trimmedView(text);
    if (text.empty()) return std::nullopt;
    try {
        return static_cast<double>(
            parseNumber(text, text.find(',') != std::string_view::npos ? ',' : '.'));
    } catch (const AppError&) {
        return std::nullopt;
    }
}

// One part of "116 — 60 % — 05.03.2026".
std::optional<PartialExit> partOfText(std::string_view text) {
    const auto first = text.find(kDash);
    if (first == std::string_view::npos) return std::nullopt;
    const auto second = text.find(kDash, first + kDash.size());
    if (second == std::string_view::npos) return std::nullopt;
    std::string_view share =
        trimmedView(text.substr(first + kDash.size(), second - first - kDash.size()));
    if (!share.ends_with('%')) return std::nullopt;
    share.remove_suffix(1);
    const auto price = typedFigure(text.substr(0, first));
    const auto percent = typedFigure(share);
    const auto day = dayInFile(trimmedView(text.substr(second + kDash.size())));
    if (!price || !percent || !day) return std::nullopt;
    return PartialExit{*price, *percent, *day};
}

} // namespace

std::string storedExits(const std::vector<PartialExit>& exits) {
    std::string text;
    for (const PartialExit& part : exits) {
        if (!text.empty()) text += ';';
        appendShortest(text, part.price);
        text += ' ';
        appendShortest(text, part.sharePercent);
        text += ' ';
        text += part.day;
    }
    return text;
}

std::optional<std::vector<PartialExit>> exitsOfStored(std::string_view text) {
    std::vector<PartialExit> exits;
    while (!text.empty()) {
        const auto end = text.find(';');
        const std::string_view part = text.substr(0, end);
        const auto first = part.find(' ');
        const auto second = part.find(' ', first == std::string_view::npos ? first : first + 1);
        if (second == std::string_view::npos) return std::nullopt;
        const auto price = storedFigure(part.substr(0, first));
        const auto share = storedFigure(part.substr(first + 1, second - first - 1));
        const auto day = dayInFile(part.substr(second + 1));
        if (!price || !share || !day) return std::nullopt;
        exits.push_back({*price, *share, *day});
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
        if (text.empty()) return std::nullopt; // a separator with no part after it
    }
    return exits;
}

std::string exitsText(const std::vector<PartialExit>& exits, char sep) {
    std::string text;
    for (const PartialExit& part : exits)
        text += (text.empty() ? "" : "; ") + formatNumber(part.price, sep) + std::string(kDash) +
                formatNumber(part.sharePercent, sep) + " %" + std::string(kDash) +
                russianDay(part.day);
    return text;
}

std::optional<std::vector<PartialExit>> exitsOfText(std::string_view text) {
    std::vector<PartialExit> exits;
    while (!trimmedView(text).empty()) {
        const auto end = text.find(';');
        const auto part = partOfText(trimmedView(text.substr(0, end)));
        if (!part) return std::nullopt;
        exits.push_back(*part);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return exits;
}

void settleExits(JournalEntry& e) {
    if (e.exits.empty()) return;
    Num out = 0, priceByShare = 0;
    std::string last;
    for (const PartialExit& part : e.exits) {
        out = out + part.sharePercent;
        priceByShare = priceByShare + Num(part.price) * part.sharePercent;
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
    const bool replacing = entry.exitPrice.has_value();
    const Real open = replacing ? 100 : openSharePercent(entry);
    if (!(part.sharePercent > 0))
        throw Refusal("Доля выхода — больше 0 %: какую часть позиции вы закрыли?");
    if (replacing && part.sharePercent != 100)
        throw Refusal("Сделка уже закрыта: её итог заменяет только выход всей позиции, 100 %.");
    if (part.sharePercent - open >= kWholeShareTolerance)
        throw Refusal("Доля выхода " + formatNumber(part.sharePercent, sep) +
                      " % больше, чем осталось в сделке: " + formatNumber(open, sep) + " %.");
    JournalEntry updated = entry;
    updated.note = std::move(note);
    if (replacing || (entry.exits.empty() && part.sharePercent == 100)) {
        const TradeResult result = resultAt(entry, part.price);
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
    updated.exits.push_back(part);
    updated.state = EntryState::Open;
    settleExits(updated);
    return updated;
}

} // namespace pelorix
