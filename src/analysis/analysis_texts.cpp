/*
 * Builds every text and the fan chart of the trade analysis window from figures worked out
 * elsewhere: sizes, limits, costs, price-scale warnings, simulation summaries and the record
 * notes. The k constants are messages kept untranslated through SAY_NOOP. The functions pass their
 * strings through say and fill and format all numbers through the FigureText given, so units and
 * separators stay the caller's. positionText builds on sizeText and costsLine, and recordTooShort
 * and recordNote share filterNamed. fanChart lays out a Drawing from a SimulationResult whose
 * capitals are multiples of the starting one.
 */
#include "analysis/analysis_texts.h"

#include "analysis/price_scale.h"
#include "base/say.h"

#include <algorithm>
#include <vector>

namespace pelorix::analysis_texts {

const char* const kEmpty =
    SAY_NOOP("TradeAnalysis", "Анализа пока нет: заполните параметры сделки в главном окне и "
                              "нажмите кнопку расчёта (или F9 после расчёта).");
const char* const kStale = SAY_NOOP(
    "TradeAnalysis", "Последний расчёт не удался — показан анализ последнего удачного расчёта.");
const char* const kNoOptimal =
    SAY_NOOP("TradeAnalysis", "Расчёт не предложил оптимальную позицию.");
const char* const kWinRateRange =
    SAY_NOOP("TradeAnalysis", "Доля прибыльных сделок — число от 0 до 100 %.");
const char* const kTradesRange =
    SAY_NOOP("TradeAnalysis", "Число сделок — целое число от 1 до 10000.");
const char* const kSeedRange =
    SAY_NOOP("TradeAnalysis", "Номер прогона — целое число от 0 до 4294967295.");
const char* const kRiskRange = SAY_NOOP(
    "TradeAnalysis",
    "Допустимый риск главного окна должен быть больше 0 и меньше 100 %: моделировать нечего.");
const char* const kNoReward =
    SAY_NOOP("TradeAnalysis", "У сделки нет прибыли при цели: моделировать нечего.");

const char* const kNoPosition = SAY_NOOP("TradeAnalysis", "Размер позиции 0: моделировать нечего.");
const char* const kProposedSize = SAY_NOOP(
    "TradeAnalysis", "Оптимальная позиция, округлённая вниз в пределах риска с издержками.");
const char* const kTicketSize = SAY_NOOP("TradeAnalysis", "Из поля «Беру, акций» главного окна.");

std::string nothingFits(const SizedTrade& trade) {
    // The unit depends on the market: a share for stocks, a contract for futures, and otherwise a
    // lot of 1000.
    const std::string unit =
        trade.market == MarketTab::Stocks ? say("TradeAnalysis", "ни одной акции")
        : trade.market == MarketTab::Futures ? say("TradeAnalysis", "ни одного контракта")
                                             : say("TradeAnalysis", "ни одного лота в 1000");
    return fill(
        say("TradeAnalysis", "В допустимый риск и капитал не помещается %1: укажите размер сами."),
        {unit});
}

std::string beyondLimits(const SizedTrade& trade, Real size, const FigureText& text) {
    std::vector<std::string> parts;
    const SizedPosition p = trade.positionOf(size);
    // A risk percent that is missing or 0 or less adds no risk limit. Example: capital 100000 at 1
    // % allows 1000.00, so a risk of 1000.01 is listed.
    if (trade.riskPercent && *trade.riskPercent > 0) {
        const Real allowed = roundDecimalTo2(trade.capital * *trade.riskPercent / 100);
        if (p.riskMoney > allowed)
            parts.push_back(fill(say("TradeAnalysis", "риск %1 (допустимо %2)"),
                                 {text.money(p.riskMoney), text.money(allowed)}));
    }
    const Real capital = trade.capital;
    // Each amount is rounded to kopecks before it is compared with the capital, so a position
    // worth the capital to the kopeck is not listed.
    if (trade.market == MarketTab::Stocks && roundDecimalTo2(size * trade.entry) > capital)
        parts.push_back(fill(say("TradeAnalysis", "акции на %1 (капитал %2)"),
                             {text.money(size * trade.entry), text.money(capital)}));
    if (trade.market == MarketTab::Futures &&
        roundDecimalTo2(size * trade.marginPerContract) > capital)
        parts.push_back(fill(say("TradeAnalysis", "ГО %1 (капитал %2)"),
                             {text.money(size * trade.marginPerContract), text.money(capital)}));
    // On Forex the only check is the lot size against 100 times the capital; neither risk nor
    // margin is checked there.
    if (trade.market == MarketTab::Forex && size > trade.capital * 100)
        parts.push_back(say("TradeAnalysis", "лот больше ста капиталов"));
    std::string list;
    // The parts are joined with "; " in a fixed order: risk, then stock value, then margin, then
    // lot.
    for (std::size_t i = 0; i < parts.size(); ++i)
        list += (i ? "; " : "") + parts[i];
    return fill(say("TradeAnalysis", "Сверх допустимого — %1."), {list});
}

std::string sizeText(const SizedTrade& trade, Real size, const FigureText& text) {
    const std::string count = text.count(size);
    switch (trade.market) {
    case MarketTab::Stocks:
        return fill(say("TradeAnalysis", "%1 акций"), {count});
    case MarketTab::Futures:
        return fill(say("TradeAnalysis", "%1 контр."), {count});
    case MarketTab::Forex:
        return fill(say("TradeAnalysis", "лот %1"), {count});
    }
    // Reached only for a market value the switch does not name; the bare count is shown.
    return count;
}

namespace {

std::string costsLine(const SizedTrade& trade, const PositionFigures& f, const FigureText& text) {
    std::string line;
    // Forex shows only the spread, from the entry cost; the other markets show the commission at
    // entry and at the two exits.
    if (trade.market == MarketTab::Forex)
        line = fill(say("TradeAnalysis", "Спред: %1"), {text.money(f.entryCost)});
    else
        line = fill(say("TradeAnalysis", "Комиссия: вход %1, выход %2 по стопу / %3 по цели"),
                    {text.money(f.entryCost), text.money(f.exitCostAtStop),
                     text.money(f.exitCostAtTarget)});
    // The costs' share of the risk is added only when it exists.
    if (f.costsShareOfRisk)
        line += fill(say("TradeAnalysis", "; %1 риска"), {text.percent(*f.costsShareOfRisk)});
    return line;
}

} // namespace

std::string tradeLine(const SizedTrade& trade, const std::string& marketName,
                      const FigureText& text) {
    return fill(say("TradeAnalysis", "Расчёт: %1, %2; капитал %3; вход %4, стоп %5, цель %6."),
                {marketName,
                 trade.isLong() ? say("TradeAnalysis", "лонг") : say("TradeAnalysis", "шорт"),
                 text.money(trade.capital), text.price(trade.entry), text.price(trade.stop),
                 text.price(trade.target)});
}

std::string positionText(const SizedTrade& trade, const SizedPosition& position,
                         const PositionFigures& f, const std::optional<Real>& winRate,
                         const FigureText& text) {
    // Any optional figure that is missing is shown as "—", so the lines never omit one.
    const auto opt = [](const std::optional<Real>& v, auto&& show) -> std::string {
        return v ? show(*v) : "—";
    };
    const auto asRatio = [&](Real v) { return text.ratio(v); };
    const auto asPrice = [&](Real v) { return text.price(v); };

    std::string out =
        fill(say("TradeAnalysis", "Размер: %1"), {sizeText(trade, position.size, text)}) + "\n";
    out += fill(say("TradeAnalysis", "Риск: %1, доходность: %2"),
                {text.money(f.riskMoney), text.money(f.yieldMoney)}) +
           "\n";
    out +=
        fill(say("TradeAnalysis", "Доходность к риску: %1"), {opt(f.rewardToRisk, asRatio)}) + "\n";
    // A missing break-even win rate means the trade does not pay at any rate, and it is said in
    // words rather than as a dash.
    out += fill(say("TradeAnalysis", "Безубыточная доля прибыльных: %1"),
                {f.breakEvenWinRate ? text.percent(*f.breakEvenWinRate)
                                    : say("TradeAnalysis", "сделка не окупается")}) +
           "\n";
    // The expectancy line needs the typed win rate; without it the line stays but shows a dash.
    if (winRate)
        out += fill(say("TradeAnalysis", "Ожидание на сделку при %1 прибыльных: %2 (%3 капитала)"),
                    {text.percent(*winRate), text.signedMoney(f.expectancyMoney),
                     text.percent(f.expectancyPercent)}) +
               "\n";
    else
        out += say("TradeAnalysis", "Ожидание на сделку: —") + "\n";
    out += costsLine(trade, f, text) + "\n";
    out += fill(say("TradeAnalysis", "Цена безубыточного выхода: %1"),
                {opt(f.breakEvenPrice, asPrice)}) +
           "\n";
    // The last line ends without "\n". It shows the 1R, 2R and 3R prices, each "—" when missing.
    out += "1R: " + opt(f.rPrices[0], asPrice) + "   2R: " + opt(f.rPrices[1], asPrice) +
           "   3R: " + opt(f.rPrices[2], asPrice);
    return out;
}

std::string scaleWarning(const SizedTrade& trade, const std::vector<TargetLeg>& legs,
                         const FigureText& text) {
    // PriceScale decides from the entry and the stop alone which prices are out of scale; mark
    // only writes the warning.
    const PriceScale scale(trade.entry, trade.stop);
    std::string out;
    const auto mark = [&](const std::string& name, Real price, const std::string& measure) {
        // Prices within scale add nothing, so an empty result means nothing to check.
        if (!scale.outOfScale(price)) return;
        out += (out.empty() ? "" : "\n") +
               fill(say("TradeAnalysis", "%1 %2 дальше от входа, чем %3: проверьте, нет ли "
                                         "опечатки. На рисунке — у края, за разрывом шкалы."),
                    {name, text.price(price), measure});
    };
    const std::string halfEntry = say("TradeAnalysis", "половина цены входа");
    mark(say("TradeAnalysis", "Стоп"), trade.stop, halfEntry);
    // Targets are measured in stops, unless the stop itself is the price to doubt.
    const std::string targetMeasure =
        scale.stopOutOfScale() ? halfEntry : say("TradeAnalysis", "десять расстояний до стопа");
    // The calculation's single target is checked only when there are no legs; legs are numbered
    // from 1 in the text.
    if (legs.empty()) mark(say("TradeAnalysis", "Цель"), trade.target, targetMeasure);
    for (std::size_t i = 0; i < legs.size(); ++i)
        mark(fill(say("TradeAnalysis", "Цель %1"), {std::to_string(i + 1)}), legs[i].price,
             targetMeasure);
    return out;
}

std::string simulationText(const SimulationResult& r, int trades, Real capital,
                           const FigureText& text) {
    // The simulation's capitals are multiples of the starting one, so a median of 1.25 on a
    // capital of 100000 shows 125000.
    const auto money = [&](double multiple) { return text.money(capital * multiple); };
    // The sequence count shown is that of a default SimulationInputs, not a value taken from `r`.
    return fill(say("TradeAnalysis", "Капитал после %1 сделок (%2 последовательностей): медиана "
                                     "%3, 5 %: %4, 95 %: %5"),
                {text.count(trades), text.count(SimulationInputs{}.sequences), money(r.finalMedian),
                 money(r.finalP5), money(r.finalP95)}) +
           "\n" +
           fill(say("TradeAnalysis", "Вероятность просадки от пика ≥ 20 %: %1, ≥ 50 %: %2"),
                {text.percent(r.drawdown20 * 100), text.percent(r.drawdown50 * 100)}) +
           "\n" +
           fill(say("TradeAnalysis", "Вероятность закончить в убытке: %1"),
                {text.percent(r.endBelowStart * 100)});
}

namespace {

// Which trades of the journal: the trader may have forgotten the filter he left in its window.
std::string filterNamed(const std::string& filter) {
    return fill(say("TradeAnalysis", " (фильтр: %1)"), {filter});
}

} // namespace

std::string recordTooShort(std::size_t count, const std::string& filter, const FigureText& text) {
    // With no filter the text speaks of the whole journal; otherwise the filter's words follow "В
    // журнале".
    return fill(say("TradeAnalysis", "%1 закрытых сделок с итогом в R: %2. Моделировать по "
                                     "журналу можно начиная с %3 сделок."),
                {filter.empty() ? say("TradeAnalysis", "Во всём журнале")
                                : say("TradeAnalysis", "В журнале") + filterNamed(filter),
                 text.count(static_cast<Real>(count)),
                 text.count(static_cast<Real>(kFewestRecordTrades))});
}

std::string recordNote(Real riskPercent, const std::vector<double>& resultsR,
                       const std::string& filter, const FigureText& text) {
    // A plain mean of the R results: results of 2, -1, -1 and 1 give 0.25 R.
    Real sum = 0;
    for (double r : resultsR)
        sum += r;
    return fill(say("TradeAnalysis", "Риск на сделку %1; каждая сделка — случайный итог из %2 "
                                     "закрытых сделок %3, в среднем %4."),
                {text.percent(riskPercent), text.count(static_cast<Real>(resultsR.size())),
                 filter.empty() ? say("TradeAnalysis", "всего журнала")
                                : say("TradeAnalysis", "журнала") + filterNamed(filter),
                 text.rMultiple(sum / static_cast<Real>(resultsR.size()))});
}

Drawing fanChart(const SimulationResult& r, Real capital, const FigureText& text) {
    // The inks match kFanPercentiles in order, 5 to 95: the outer band, the inner band, the median
    // curve, then the inner and outer bands again.
    static const Color kInks[kFanPercentiles.size()] = {
        Color::of(Color::Role::FanOuter), Color::of(Color::Role::FanInner),
        Color::of(Color::Role::Curve), Color::of(Color::Role::FanInner),
        Color::of(Color::Role::FanOuter)};
    Drawing d;
    // fanChart reads the last step of the fan, so the fan must not be empty.
    const Real last = r.fan.back().trade;
    Real low = capital, high = capital;
    // The first and last percentiles give each step's lowest and highest capital; the bounds also
    // include the starting capital, so its line is always on the chart.
    for (const auto& step : r.fan) {
        low = std::min<Real>(low, capital * step.capital.front());
        high = std::max<Real>(high, capital * step.capital.back());
    }
    // The margin is 5 % of the span plus 1 % of the capital. For capital 100000 and a range of
    // 80000 to 150000 it is 3500 + 1000 = 4500.
    const Real margin = (high - low) * 0.05L + capital * 0.01L;
    d.low = {0, low - margin};
    // Room on the right for the captions.
    d.high = {last * 1.6L, high + margin};
    // The flag set to true makes this the dashed guide at the starting capital, drawn under the
    // percentile lines.
    d.lines.push_back({{{0, capital}, {last, capital}}, Color::of(Color::Role::GuideLine), true});
    for (std::size_t p = 0; p < kFanPercentiles.size(); ++p) {
        Drawing::Line line{{}, kInks[p], false};
        for (const auto& step : r.fan)
            line.points.push_back({static_cast<Real>(step.trade), capital * step.capital[p]});
        d.lines.push_back(line);
        // Each caption sits just right of the last trade, at that percentile's final capital, in
        // the same ink as its line.
        d.captions.push_back({{last * 1.03L, capital * r.fan.back().capital[p]},
                              std::to_string(kFanPercentiles[p]) +
                                  " %: " + text.money(capital * r.fan.back().capital[p]),
                              kInks[p]});
    }
    return d;
}

} // namespace pelorix::analysis_texts
