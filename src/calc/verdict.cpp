#include "calc/verdict.h"

#include "base/say.h"
#include "base/text.h"

#include <array>

namespace pelorix {

namespace {

constexpr const char* kContext = "Calculation";

// The words, each said where it is shown. Several carry the system's own typing (doubled blanks,
// a Latin letter) and are kept exactly so.
constexpr const char* kNoSense = SAY_NOOP("Calculation", "СДЕЛКА НЕ ИМЕЕТ СМЫСЛА!");
constexpr const char* kRiskOverYield =
    SAY_NOOP("Calculation", "Потенциальный риск  больше чем доходность!");
constexpr const char* kAdvice = SAY_NOOP(
    "Calculation", "Рекомендуем либо отказаться от сделки, либо изменить параметры сделки.");
constexpr const char* kStocksOverRisk = SAY_NOOP(
    "Calculation", "Риск по позиции больше ожидаемого уровня - всем капиталом входить нельзя!");
constexpr const char* kFuturesOverRisk =
    SAY_NOOP("Calculation", "Риск по позиции больше ожидаемого уровня - заданным количеством "
                            "контрактов входить нельзя!");
constexpr const char* kForexOverRisk =
    SAY_NOOP("Calculation", "Риск по позиции больше ожидаемого уровня - заданным количеством "
                            "лотов входить нельзя!");
// The "e" after "соотв" is the Latin letter, as the program has always shown it.
constexpr const char* kWholeCapital =
    SAY_NOOP("Calculation", "Риск по позиции соотв"
                            "e"
                            "тствует ожидаемому уровню - можно входить всем капиталом!");
constexpr const char* kFuturesWithin =
    SAY_NOOP("Calculation", "При заданном количестве контрактов риск по позиции меньше "
                            "ожидаемого уровня - можно входить %1 контр. или оптимизировать "
                            "позицию до ожидаемого риска.");
// The short Forex comment runs the word лотом and the lot together; the long one has a blank.
constexpr const char* kForexWithinLong =
    SAY_NOOP("Calculation", "При заданной величине лота риск по позиции меньше ожидаемого уровня "
                            "- можно входить лотом %1  или оптимизировать позицию до ожидаемого "
                            "риска.");
constexpr const char* kForexWithinShort =
    SAY_NOOP("Calculation", "При заданной величине лота риск по позиции меньше ожидаемого уровня "
                            "- можно входить лотом%1  или оптимизировать позицию до ожидаемого "
                            "риска.");

// How a text is said: through the catalogue for the trader, or in the Russian the program has
// always written, to read back what an older journal or a CSV holds whatever the language.
using Words = std::string (*)(const char* context, const char* russian);
std::string inRussian(const char*, const char* text) {
    return text;
}

bool isLong(const Verdict& v) {
    return v.side == PositionSide::Long;
}

// Long stock comments are indented by one blank; the other markets' and short ones are not.
std::string indented(const Verdict& v, const std::string& text) {
    return (v.market == MarketTab::Stocks && isLong(v) ? " " : "") + text;
}

std::string noSense(const Verdict& v, Words words) {
    const std::string br(kLineBreak);
    return indented(v, words(kContext, kNoSense) + br + words(kContext, kRiskOverYield) + br +
                           words(kContext, kAdvice));
}

std::string overRisk(const Verdict& v, Words words) {
    switch (v.market) {
    case MarketTab::Stocks:
        return indented(v, words(kContext, kStocksOverRisk));
    case MarketTab::Futures:
        return words(kContext, kFuturesOverRisk);
    case MarketTab::Forex:
        return words(kContext, kForexOverRisk);
    }
    return {};
}

std::string withinRisk(const Verdict& v, Words words) {
    const char* pattern = v.market == MarketTab::Futures ? kFuturesWithin
                          : isLong(v)                    ? kForexWithinLong
                                                         : kForexWithinShort;
    return fill(words(kContext, pattern), {v.size});
}

// Whether the market ever gives the code.
bool givenOn(VerdictCode code, MarketTab market) {
    if (code == VerdictCode::WholeCapital) return market == MarketTab::Stocks;
    if (code == VerdictCode::WithinRisk) return market != MarketTab::Stocks;
    return true;
}

struct CodeName {
    VerdictCode code;
    std::string_view name;
};
constexpr std::array<CodeName, 5> kCodeNames{{
    {VerdictCode::None, ""},
    {VerdictCode::NoSense, "no_sense"},
    {VerdictCode::OverRisk, "over_risk"},
    {VerdictCode::WholeCapital, "whole_capital"},
    {VerdictCode::WithinRisk, "within_risk"},
}};
constexpr char kFigureMark = ':';

std::string sayVerdict(const Verdict& v, Words words) {
    switch (v.code) {
    case VerdictCode::None:
        return {};
    case VerdictCode::NoSense:
        return noSense(v, words);
    case VerdictCode::OverRisk:
        return overRisk(v, words);
    case VerdictCode::WholeCapital:
        return indented(v, words(kContext, kWholeCapital));
    case VerdictCode::WithinRisk:
        return withinRisk(v, words);
    }
    return {};
}

} // namespace

std::string verdictText(const Verdict& v) {
    return sayVerdict(v, say);
}

std::string verdictCode(const Verdict& v) {
    for (const CodeName& c : kCodeNames)
        if (c.code == v.code)
            return std::string(c.name) +
                   (v.code == VerdictCode::WithinRisk ? kFigureMark + v.size : "");
    return {};
}

std::optional<Verdict> verdictOfCode(std::string_view code, MarketTab market, PositionSide side) {
    const std::size_t mark = code.find(kFigureMark);
    const std::string_view name = code.substr(0, mark);
    for (const CodeName& c : kCodeNames) {
        if (c.name != name || !givenOn(c.code, market)) continue;
        // The size goes with the one code that carries it, and with no other.
        if ((c.code == VerdictCode::WithinRisk) != (mark != std::string_view::npos)) break;
        Verdict v{c.code, market, side};
        if (mark != std::string_view::npos) v.size = std::string(code.substr(mark + 1));
        return v;
    }
    return std::nullopt;
}

std::optional<Verdict> verdictOfSentence(std::string_view sentence, MarketTab market,
                                         PositionSide side) {
    for (const CodeName& c : kCodeNames) {
        if (!givenOn(c.code, market)) continue;
        Verdict v{c.code, market, side};
        if (c.code != VerdictCode::WithinRisk) {
            if (sayVerdict(v, inRussian) == sentence) return v;
            continue;
        }
        // The size stands between the words before and after it.
        const std::string bare = sayVerdict(v, inRussian);
        const std::size_t at = withinRisk({v.code, market, side, "%1"}, inRussian).find("%1");
        const std::size_t after = bare.size() - at;
        if (sentence.size() <= bare.size() || sentence.substr(0, at) != bare.substr(0, at) ||
            sentence.substr(sentence.size() - after) != bare.substr(at))
            continue;
        v.size = std::string(sentence.substr(at, sentence.size() - bare.size()));
        if (sayVerdict(v, inRussian) == sentence) return v;
    }
    return std::nullopt;
}

std::string storedVerdictOf(std::string_view sentence, MarketTab market, PositionSide side) {
    if (const auto v = verdictOfSentence(sentence, market, side)) return verdictCode(*v);
    return std::string(sentence);
}

std::string shownVerdict(std::string_view stored, MarketTab market, PositionSide side) {
    if (const auto v = verdictOfCode(stored, market, side)) return verdictText(*v);
    return std::string(stored);
}

} // namespace pelorix
