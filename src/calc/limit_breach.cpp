#include "calc/limit_breach.h"

#include "base/say.h"

#include <algorithm>
#include <array>
#include <functional>

namespace pelorix {

namespace {

constexpr const char* kContext = "AccountRisk";

constexpr const char* kTotalRisk = SAY_NOOP("AccountRisk", "Риск открытых сделок");
constexpr const char* kInstrumentRisk = SAY_NOOP("AccountRisk", "Риск по инструменту «%1»");
constexpr const char* kGroupRisk = SAY_NOOP("AccountRisk", "Риск по группе «%1»");
constexpr const char* kUnlimited = SAY_NOOP("AccountRisk", "не ограничен (сделка без стопа)");
constexpr const char* kOfCapital = SAY_NOOP("AccountRisk", "%1 % капитала");
constexpr const char* kRiskOver = SAY_NOOP("AccountRisk", "%1 %2 — больше лимита %3 %");
constexpr const char* kMarginOver =
    SAY_NOOP("AccountRisk", "ГО открытых сделок %1 % капитала — больше лимита %2 %");
constexpr const char* kDayLoss =
    SAY_NOOP("AccountRisk", "Убыток дня %1 % капитала — лимит %2 % достигнут");
constexpr const char* kWeekLoss =
    SAY_NOOP("AccountRisk", "Убыток недели %1 % капитала — лимит %2 % достигнут");
constexpr std::string_view kJoint = "; ";

// Through the catalogue for the trader, or in the Russian the program has always written, to
// read back what an older journal or a CSV holds whatever the language.
using Words = std::string (*)(const char* context, const char* russian);
std::string inRussian(const char*, const char* text) {
    return text;
}

std::string sayBreach(const LimitBreach& b, char sep, Words words) {
    const auto said = [&](const char* text) { return words(kContext, text); };
    const std::string limit = formatNumber(b.limit, sep);
    const std::string percent = b.percent ? twoDecimals(*b.percent, sep) : std::string();
    switch (b.kind) {
    case LimitKind::TotalRisk:
    case LimitKind::InstrumentRisk:
    case LimitKind::GroupRisk: {
        const std::string what = b.kind == LimitKind::TotalRisk ? said(kTotalRisk)
                                 : b.kind == LimitKind::InstrumentRisk
                                     ? fill(said(kInstrumentRisk), {b.name})
                                     : fill(said(kGroupRisk), {b.name});
        const std::string amount = b.percent ? fill(said(kOfCapital), {percent}) : said(kUnlimited);
        return fill(said(kRiskOver), {what, amount, limit});
    }
    case LimitKind::Margin:
        return fill(said(kMarginOver), {percent, limit});
    case LimitKind::DayLoss:
        return fill(said(kDayLoss), {percent, limit});
    case LimitKind::WeekLoss:
        return fill(said(kWeekLoss), {percent, limit});
    }
    return {};
}

std::string sayLine(const std::vector<LimitBreach>& breaches, char sep, Words words) {
    std::string line;
    for (const LimitBreach& b : breaches)
        line += (line.empty() ? "" : std::string(kJoint)) + sayBreach(b, sep, words);
    return line;
}

constexpr std::array<std::string_view, 6> kKindCodes{"total_risk", "instrument_risk", "group_risk",
                                                     "margin",     "day_loss",        "week_loss"};
constexpr std::array<LimitKind, 6> kKinds{LimitKind::TotalRisk, LimitKind::InstrumentRisk,
                                          LimitKind::GroupRisk, LimitKind::Margin,
                                          LimitKind::DayLoss,   LimitKind::WeekLoss};

std::string escapedName(std::string_view name) {
    std::string out;
    for (const char c : name)
        out += c == '%' ? "%25" : c == ';' ? "%3B" : std::string(1, c);
    return out;
}

std::optional<std::string> nameOf(std::string_view escaped) {
    std::string out;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] != '%') {
            out += escaped[i];
            continue;
        }
        const std::string_view code = escaped.substr(i + 1, 2);
        if (code != "25" && code != "3B") return std::nullopt;
        out += code == "25" ? '%' : ';';
        i += 2;
    }
    return out;
}

// The text up to the next colon, taken off `rest`; none when no colon is left.
std::optional<std::string_view> field(std::string_view& rest) {
    const std::size_t colon = rest.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view taken = rest.substr(0, colon);
    rest.remove_prefix(colon + 1);
    return taken;
}

bool isNamed(LimitKind kind) {
    return kind == LimitKind::InstrumentRisk || kind == LimitKind::GroupRisk;
}

std::optional<LimitBreach> breachOfCode(std::string_view rest) {
    const auto kind = field(rest);
    const auto percent = field(rest);
    if (!kind || !percent) return std::nullopt;
    LimitBreach b;
    const auto known = std::ranges::find(kKindCodes, *kind);
    if (known == kKindCodes.end()) return std::nullopt;
    b.kind = kKinds[static_cast<std::size_t>(known - kKindCodes.begin())];
    const auto limitText = isNamed(b.kind) ? field(rest) : std::optional(rest);
    const auto limit = limitText ? numberOrNone(*limitText, '.') : std::nullopt;
    if (!limit) return std::nullopt;
    b.limit = *limit;
    if (*percent != "-") {
        b.percent = numberOrNone(*percent, '.');
        if (!b.percent) return std::nullopt;
    } else if (b.kind != LimitKind::TotalRisk && !isNamed(b.kind)) {
        return std::nullopt; // only a risk can be without bound
    }
    if (isNamed(b.kind)) {
        const auto name = nameOf(rest);
        if (!name) return std::nullopt;
        b.name = *name;
    }
    return b;
}

std::string codeOf(const LimitBreach& b) {
    std::string code(kKindCodes[static_cast<std::size_t>(b.kind)]);
    code += ':';
    code += b.percent ? plainNumber(roundDecimalTo2(*b.percent), '.') : "-";
    code += ':' + formatNumber(b.limit, '.');
    if (isNamed(b.kind)) code += ':' + escapedName(b.name);
    return code;
}

// A breach's Russian words as pieces: the words themselves, and the places of its figures and
// name (what, in `role`, each place holds: the Name, the Amount of a risk, a Percent, the Limit).
constexpr std::string_view kSlot = "\x01";
struct Wording {
    LimitKind kind;
    std::array<std::string_view, 7> pieces;
    std::string_view roles; // one letter for each place, in order
};
const std::array<Wording, 6> kWordings{{
    {LimitKind::TotalRisk,
     {"Риск открытых сделок ", kSlot, " — больше лимита ", kSlot, " %"},
     "AL"},
    {LimitKind::InstrumentRisk,
     {"Риск по инструменту «", kSlot, "» ", kSlot, " — больше лимита ", kSlot, " %"},
     "NAL"},
    {LimitKind::GroupRisk,
     {"Риск по группе «", kSlot, "» ", kSlot, " — больше лимита ", kSlot, " %"},
     "NAL"},
    {LimitKind::Margin,
     {"ГО открытых сделок ", kSlot, " % капитала — больше лимита ", kSlot, " %"},
     "PL"},
    {LimitKind::DayLoss,
     {"Убыток дня ", kSlot, " % капитала — лимит ", kSlot, " % достигнут"},
     "PL"},
    {LimitKind::WeekLoss,
     {"Убыток недели ", kSlot, " % капитала — лимит ", kSlot, " % достигнут"},
     "PL"},
}};

using Places = std::vector<std::string_view>;
constexpr std::size_t kLongestFigure = 96;
constexpr std::size_t kLongestLine = 8192;
using Rest = std::function<bool(std::size_t end, const Places& places)>;

bool isSlot(std::string_view piece) {
    return piece == kSlot;
}

// Whether the pieces from `k` on match `text` from `at`, each place taking what lies before some
// occurrence of the words after it, and `rest` accepts how it ended.
bool matchFrom(const Wording& w, std::size_t k, std::string_view text, std::size_t at,
               Places& places, const Rest& rest) {
    if (k == w.pieces.size() || w.pieces[k].empty()) return rest(at, places);
    const std::string_view piece = w.pieces[k];
    if (!isSlot(piece))
        return text.substr(at).starts_with(piece) &&
               matchFrom(w, k + 1, text, at + piece.size(), places, rest);
    const std::string_view next = w.pieces[k + 1];
    // A figure, or the words of a risk without bound, is short: a place holding one is not
    // looked for farther, which keeps a long line another program wrote quick to read.
    const std::size_t longest = w.roles[places.size()] == 'N' ? text.size() : kLongestFigure;
    for (std::size_t end = text.find(next, at + 1);
         end != std::string_view::npos && end - at <= longest; end = text.find(next, end + 1)) {
        places.push_back(text.substr(at, end - at));
        if (matchFrom(w, k + 1, text, end, places, rest)) return true;
        places.pop_back();
    }
    return false;
}

// A figure as the line wrote it: thousands grouped by a no-break space, `sep` for decimals.
std::optional<Real> figureOf(std::string_view text, char sep) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text.substr(i).starts_with(kThousandsSpace))
            i += std::string_view(kThousandsSpace).size() - 1;
        else
            plain += text[i];
    return numberOrNone(plain, sep);
}

// The breach the places hold, read with `sep`; none when a figure is no number.
std::optional<LimitBreach> breachOf(const Wording& w, const Places& places, char sep) {
    LimitBreach b{w.kind};
    for (std::size_t i = 0; i < places.size(); ++i) {
        std::string_view place = places[i];
        switch (w.roles[i]) {
        case 'N':
            b.name = std::string(place);
            continue;
        case 'A':
            if (place == kUnlimited) continue;
            if (!place.ends_with(" % капитала")) return std::nullopt;
            place.remove_suffix(std::string_view(" % капитала").size());
            [[fallthrough]];
        case 'P':
            b.percent = figureOf(place, sep);
            if (!b.percent) return std::nullopt;
            continue;
        default:
            const auto limit = figureOf(place, sep);
            if (!limit) return std::nullopt;
            b.limit = *limit;
        }
    }
    return b;
}

// The breaches of `line` from `at` on, read with `sep`, each one's words exactly the line's.
// `failed` marks the places from which no reading was found, so that none is tried twice.
bool readLine(std::string_view line, std::size_t at, char sep, std::vector<LimitBreach>& found,
              std::vector<bool>& failed) {
    if (failed[at]) return false;
    for (const Wording& w : kWordings) {
        Places places;
        const Rest rest = [&](std::size_t end, const Places& held) {
            const auto b = breachOf(w, held, sep);
            if (!b || sayBreach(*b, sep, inRussian) != line.substr(at, end - at)) return false;
            found.push_back(*b);
            if (end == line.size()) return true;
            if (line.substr(end).starts_with(kJoint) &&
                readLine(line, end + kJoint.size(), sep, found, failed))
                return true;
            found.pop_back();
            return false;
        };
        if (matchFrom(w, 0, line, at, places, rest)) return true;
    }
    failed[at] = true;
    return false;
}

} // namespace

std::string breachText(const LimitBreach& breach, char sep) {
    return sayBreach(breach, sep, say);
}

std::string breachesLine(const std::vector<LimitBreach>& breaches, char sep) {
    return sayLine(breaches, sep, say);
}

std::string breachesCode(const std::vector<LimitBreach>& breaches) {
    std::string code;
    for (const LimitBreach& b : breaches)
        code += (code.empty() ? "" : ";") + codeOf(b);
    return code;
}

std::optional<std::vector<LimitBreach>> breachesOfCode(std::string_view code) {
    std::vector<LimitBreach> breaches;
    if (code.empty()) return breaches;
    for (std::size_t from = 0;;) {
        const std::size_t end = code.find(';', from);
        const auto b = breachOfCode(code.substr(from, end - from));
        if (!b) return std::nullopt;
        breaches.push_back(*b);
        if (end == std::string_view::npos) return breaches;
        from = end + 1;
    }
}

std::optional<std::vector<LimitBreach>> breachesOfLine(std::string_view line) {
    std::vector<LimitBreach> found;
    if (line.empty()) return found;
    // Far longer than any line of breaches the program writes: not looked into.
    if (line.size() > kLongestLine) return std::nullopt;
    for (const char sep : {',', '.'}) {
        std::vector<bool> failed(line.size() + 1);
        if (readLine(line, 0, sep, found, failed)) return found;
    }
    return std::nullopt;
}

std::string storedBreachesOf(std::string_view line) {
    if (const auto breaches = breachesOfLine(line)) return breachesCode(*breaches);
    return std::string(line);
}

std::string shownBreaches(std::string_view stored, char sep) {
    if (const auto breaches = breachesOfCode(stored)) return breachesLine(*breaches, sep);
    return std::string(stored);
}

} // namespace pelorix
