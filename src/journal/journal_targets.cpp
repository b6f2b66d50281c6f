#include "journal/journal_targets.h"

#include "base/app_error.h"
#include "base/numbers.h"
#include "journal/journal_fields.h"

#include <charconv>

namespace pelorix {

namespace {

constexpr std::string_view kDash = "—";

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// What may stand between two legs.
std::string_view withoutLegSeparators(std::string_view s) {
    for (;;) {
        if (!s.empty() && (s.front() == ' ' || s.front() == ';' || s.front() == ','))
            s.remove_prefix(1);
        else if (s.starts_with("и "))
            s.remove_prefix(std::string_view("и ").size());
        else
            return s;
    }
}

// A figure of a leg: its own separator is whichever it holds, as the sentence was written on
// some machine whose locale is not known here.
std::optional<Real> legFigure(std::string_view text) {
    text = trimmed(text);
    if (text.empty()) return std::nullopt;
    try {
        return parseNumber(text, text.find(',') != std::string_view::npos ? ',' : '.');
    } catch (const AppError&) {
        return std::nullopt;
    }
}

void appendShortest(std::string& out, Real value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value)).ptr;
    out.append(buffer, end);
}

std::optional<Real> storedFigure(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A leg a plan could have: a price above zero that the windows show in full, a share above 0 and
// at most the whole position. Anything else (nan, an infinity another tool wrote) would reach
// every figure worked from the legs.
bool isPossibleLeg(Real price, Real share) {
    return price > 0 && price < kLargestJournalNumber && share > 0 && share <= 100;
}

} // namespace

std::string targetsText(const std::vector<TargetLeg>& legs, char sep) {
    std::string text;
    for (const TargetLeg& leg : legs)
        text += (text.empty() ? "" : "; ") + formatNumber(leg.price, sep) + " — " +
                formatNumber(leg.sharePercent, sep) + " %";
    return text;
}

std::optional<std::vector<TargetLeg>> targetsOfText(std::string_view text) {
    std::vector<TargetLeg> legs;
    for (std::string_view rest = withoutLegSeparators(text); !rest.empty();
         rest = withoutLegSeparators(rest)) {
        const auto percent = rest.find('%');
        if (percent == std::string_view::npos) return std::nullopt;
        const std::string_view leg = rest.substr(0, percent);
        rest.remove_prefix(percent + 1);
        const auto dash = leg.find(kDash);
        if (dash == std::string_view::npos) return std::nullopt;
        const auto price = legFigure(leg.substr(0, dash));
        const auto share = legFigure(leg.substr(dash + kDash.size()));
        if (!price || !share) return std::nullopt;
        legs.push_back({*price, *share});
    }
    return legs;
}

std::string storedTargets(const std::vector<TargetLeg>& legs) {
    std::string text;
    for (const TargetLeg& leg : legs) {
        if (!text.empty()) text += ';';
        appendShortest(text, leg.price);
        text += ' ';
        appendShortest(text, leg.sharePercent);
    }
    return text;
}

std::optional<std::vector<TargetLeg>> targetsOfStored(std::string_view text) {
    if (text.size() > kMaxStoredTargetsBytes) return std::nullopt;
    std::vector<TargetLeg> legs;
    while (!text.empty()) {
        const auto end = text.find(';');
        const std::string_view leg = text.substr(0, end);
        const auto space = leg.find(' ');
        if (space == std::string_view::npos) return std::nullopt;
        const auto price = storedFigure(leg.substr(0, space));
        const auto share = storedFigure(leg.substr(space + 1));
        if (!price || !share || !isPossibleLeg(*price, *share)) return std::nullopt;
        legs.push_back({*price, *share});
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
        if (text.empty()) return std::nullopt; // a separator with no leg after it
    }
    return legs;
}

} // namespace pelorix
