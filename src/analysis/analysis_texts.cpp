#include "analysis/analysis_texts.h"

#include "analysis/price_scale.h"

#include <algorithm>
#include <vector>

namespace pelorix::analysis_texts {

const char* const kEmpty = "Анализа пока нет: заполните параметры сделки в главном окне и "
                           "нажмите кнопку расчёта (или F9 после расчёта).";
const char* const kStale =
    "Последний расчёт не удался — показан анализ последнего удачного расчёта.";
const char* const kNoOptimal = "Расчёт не предложил оптимальную позицию.";
const char* const kWinRateRange = "Доля прибыльных сделок — число от 0 до 100 %.";
const char* const kTradesRange = "Число сделок — целое число от 1 до 10000.";
const char* const kSeedRange = "Номер прогона — целое число от 0 до 4294967295.";
const char* const kRiskRange =
    "Допустимый риск главного окна должен быть больше 0 и меньше 100 %: моделировать нечего.";
const char* const kNoReward = "У сделки нет прибыли при цели: моделировать нечего.";

const char* const kNoPosition = "Размер позиции 0: моделировать нечего.";
const char* const kProposedSize =
    "Оптимальная позиция, округлённая вниз в пределах риска с издержками.";
const char* const kTicketSize = "Из поля «Беру, акций» главного окна.";

std::string nothingFits(const SizedTrade& trade) {
    const char* unit = trade.market == MarketTab::Stocks    ? "ни одной акции"
                       : trade.market == MarketTab::Futures ? "ни одного контракта"
                                                            : "ни одного лота в 1000";
    return std::string("В допустимый риск и капитал не помещается ") + unit +
           ": укажите размер сами.";
}

std::string beyondLimits(const SizedTrade& trade, Real size, const FigureText& text) {
    std::vector<std::string> parts;
    const SizedPosition p = trade.positionOf(size);
    if (trade.riskPercent && *trade.riskPercent > 0) {
        const Real allowed = roundDecimalTo2(trade.capital * *trade.riskPercent / 100);
        if (p.riskMoney > allowed)
            parts.push_back("риск " + text.money(p.riskMoney) + " (допустимо " +
                            text.money(allowed) + ")");
    }
    const Real capital = trade.capital;
    if (trade.market == MarketTab::Stocks && roundDecimalTo2(size * trade.entry) > capital)
        parts.push_back("акции на " + text.money(size * trade.entry) + " (капитал " +
                        text.money(capital) + ")");
    if (trade.market == MarketTab::Futures &&
        roundDecimalTo2(size * trade.marginPerContract) > capital)
        parts.push_back("ГО " + text.money(size * trade.marginPerContract) + " (капитал " +
                        text.money(capital) + ")");
    if (trade.market == MarketTab::Forex && size > trade.capital * 100)
        parts.push_back("лот больше ста капиталов");
    std::string out = "Сверх допустимого — ";
    for (std::size_t i = 0; i < parts.size(); ++i)
        out += (i ? "; " : "") + parts[i];
    return out + ".";
}

std::string sizeText(const SizedTrade& trade, Real size, const FigureText& text) {
    const std::string count = text.count(size);
    switch (trade.market) {
    case MarketTab::Stocks:
        return count + " акций";
    case MarketTab::Futures:
        return count + " контр.";
    case MarketTab::Forex:
        return "лот " + count;
    }
    return count;
}

namespace {

std::string costsLine(const SizedTrade& trade, const PositionFigures& f, const FigureText& text) {
    std::string line;
    if (trade.market == MarketTab::Forex)
        line = "Спред: " + text.money(f.entryCost);
    else
        line = "Комиссия: вход " + text.money(f.entryCost) + ", выход " +
               text.money(f.exitCostAtStop) + " по стопу / " + text.money(f.exitCostAtTarget) +
               " по цели";
    if (f.costsShareOfRisk) line += "; " + text.percent(*f.costsShareOfRisk) + " риска";
    return line;
}

} // namespace

std::string tradeLine(const SizedTrade& trade, const std::string& marketName,
                      const FigureText& text) {
    return "Расчёт: " + marketName + ", " + (trade.isLong() ? "лонг" : "шорт") + "; капитал " +
           text.money(trade.capital) + "; вход " + text.price(trade.entry) + ", стоп " +
           text.price(trade.stop) + ", цель " + text.price(trade.target) + ".";
}

std::string positionText(const SizedTrade& trade, const SizedPosition& position,
                         const PositionFigures& f, const std::optional<Real>& winRate,
                         const FigureText& text) {
    const auto opt = [](const std::optional<Real>& v, auto&& show) -> std::string {
        return v ? show(*v) : "—";
    };
    const auto asRatio = [&](Real v) { return text.ratio(v); };
    const auto asPrice = [&](Real v) { return text.price(v); };

    std::string out = "Размер: " + sizeText(trade, position.size, text) + "\n";
    out += "Риск: " + text.money(f.riskMoney) + ", доходность: " + text.money(f.yieldMoney) + "\n";
    out += "Доходность к риску: " + opt(f.rewardToRisk, asRatio) + "\n";
    out += "Безубыточная доля прибыльных: " +
           (f.breakEvenWinRate ? text.percent(*f.breakEvenWinRate) : "сделка не окупается") + "\n";
    if (winRate)
        out += "Ожидание на сделку при " + text.percent(*winRate) +
               " прибыльных: " + text.signedMoney(f.expectancyMoney) + " (" +
               text.percent(f.expectancyPercent) + " капитала)\n";
    else
        out += "Ожидание на сделку: —\n";
    out += costsLine(trade, f, text) + "\n";
    out += "Цена безубыточного выхода: " + opt(f.breakEvenPrice, asPrice) + "\n";
    out += "1R: " + opt(f.rPrices[0], asPrice) + "   2R: " + opt(f.rPrices[1], asPrice) +
           "   3R: " + opt(f.rPrices[2], asPrice);
    return out;
}

std::string scaleWarning(const SizedTrade& trade, const std::vector<TargetLeg>& legs,
                         const FigureText& text) {
    const PriceScale scale(trade.entry, trade.stop);
    std::string out;
    const auto mark = [&](const std::string& name, Real price, const char* measure) {
        if (!scale.outOfScale(price)) return;
        out += (out.empty() ? "" : "\n") + name + " " + text.price(price) +
               " дальше от входа, чем " + measure +
               ": проверьте, нет ли опечатки. На рисунке — у края, за разрывом шкалы.";
    };
    mark("Стоп", trade.stop, "половина цены входа");
    // Targets are measured in stops, unless the stop itself is the price to doubt.
    const char* targetMeasure =
        scale.stopOutOfScale() ? "половина цены входа" : "десять расстояний до стопа";
    if (legs.empty()) mark("Цель", trade.target, targetMeasure);
    for (std::size_t i = 0; i < legs.size(); ++i)
        mark("Цель " + std::to_string(i + 1), legs[i].price, targetMeasure);
    return out;
}

std::string simulationText(const SimulationResult& r, int trades, Real capital,
                           const FigureText& text) {
    const auto money = [&](double multiple) { return text.money(capital * multiple); };
    return "Капитал после " + text.count(trades) + " сделок (" +
           text.count(SimulationInputs{}.sequences) + " последовательностей): " + "медиана " +
           money(r.finalMedian) + ", 5 %: " + money(r.finalP5) + ", 95 %: " + money(r.finalP95) +
           "\n" + "Вероятность просадки от пика ≥ 20 %: " + text.percent(r.drawdown20 * 100) +
           ", ≥ 50 %: " + text.percent(r.drawdown50 * 100) + "\n" +
           "Вероятность закончить в убытке: " + text.percent(r.endBelowStart * 100);
}

namespace {

// Which trades of the journal: the trader may have forgotten the filter he left in its window.
std::string filterNamed(const std::string& filter) {
    return " (фильтр: " + filter + ")";
}

} // namespace

std::string recordTooShort(std::size_t count, const std::string& filter, const FigureText& text) {
    return (filter.empty() ? "Во всём журнале" : "В журнале" + filterNamed(filter)) +
           " закрытых сделок с итогом в R: " + text.count(static_cast<Real>(count)) +
           ". Моделировать по журналу можно начиная с " +
           text.count(static_cast<Real>(kFewestRecordTrades)) + " сделок.";
}

std::string recordNote(Real riskPercent, const std::vector<double>& resultsR,
                       const std::string& filter, const FigureText& text) {
    Real sum = 0;
    for (double r : resultsR)
        sum += r;
    return "Риск на сделку " + text.percent(riskPercent) + "; каждая сделка — случайный итог из " +
           text.count(static_cast<Real>(resultsR.size())) + " закрытых сделок " +
           (filter.empty() ? "всего журнала" : "журнала" + filterNamed(filter)) + ", в среднем " +
           text.rMultiple(sum / static_cast<Real>(resultsR.size())) + ".";
}

Drawing fanChart(const SimulationResult& r, Real capital, const FigureText& text) {
    static const Color kInks[kFanPercentiles.size()] = {
        Color::of(Color::Role::FanOuter), Color::of(Color::Role::FanInner),
        Color::of(Color::Role::Curve), Color::of(Color::Role::FanInner),
        Color::of(Color::Role::FanOuter)};
    Drawing d;
    const Real last = r.fan.back().trade;
    Real low = capital, high = capital;
    for (const auto& step : r.fan) {
        low = std::min<Real>(low, capital * step.capital.front());
        high = std::max<Real>(high, capital * step.capital.back());
    }
    const Real margin = (high - low) * 0.05L + capital * 0.01L;
    d.low = {0, low - margin};
    // Room on the right for the captions.
    d.high = {last * 1.6L, high + margin};
    d.lines.push_back({{{0, capital}, {last, capital}}, Color::of(Color::Role::GuideLine), true});
    for (std::size_t p = 0; p < kFanPercentiles.size(); ++p) {
        Drawing::Line line{{}, kInks[p], false};
        for (const auto& step : r.fan)
            line.points.push_back({static_cast<Real>(step.trade), capital * step.capital[p]});
        d.lines.push_back(line);
        d.captions.push_back({{last * 1.03L, capital * r.fan.back().capital[p]},
                              std::to_string(kFanPercentiles[p]) +
                                  " %: " + text.money(capital * r.fan.back().capital[p]),
                              kInks[p]});
    }
    return d;
}

} // namespace pelorix::analysis_texts
