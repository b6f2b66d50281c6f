#include "analysis/price_ladder.h"

#include <algorithm>

namespace pelorix {

namespace {

const Color kLossZone = Color::fromRgb(255, 205, 210);
const Color kProfitZone = Color::fromRgb(200, 230, 201);
const Color kStopInk = Color::fromRgb(198, 40, 40);
const Color kTargetInk = Color::fromRgb(46, 125, 50);
const Color kEntryInk = Color::fromRgb(33, 33, 33);
const Color kGuideInk = Color::fromRgb(117, 117, 117);

// Lines run across the left part of the picture; their captions follow to the right.
constexpr Real kLineEnd = 0.35L;
constexpr Real kCaptionStart = 0.37L;

struct Ladder {
    const SizedTrade& trade;
    const SizedPosition& position;
    const FigureText& text;
    Drawing drawing;

    // The result at the price, in money and in R, as a caption's tail: of the whole position, or
    // of the share a target closes (every cost is proportional to the size closed). Money is
    // counted in kopecks, as the risk is, so the stop reads exactly −1R.
    std::string resultAt(Real price, Real sharePercent) const {
        const Real result =
            roundDecimalTo2(trade.netResultAt(position, price) * sharePercent / 100);
        std::string tail = " · " + text.signedMoney(result);
        if (position.riskMoney > 0) tail += " · " + text.rMultiple(result / position.riskMoney);
        return tail;
    }

    void add(Real price, const std::string& name, Color ink, bool dashed, bool withResult,
             Real sharePercent = 100) {
        drawing.lines.push_back({{{0, price}, {kLineEnd, price}}, ink, dashed});
        drawing.captions.push_back(
            {{kCaptionStart, price},
             name + " " + text.price(price) + (withResult ? resultAt(price, sharePercent) : ""),
             ink});
    }
};

} // namespace

Drawing priceLadder(const SizedTrade& trade, const SizedPosition& position,
                    const PositionFigures& figures, const std::vector<TargetLeg>& legs,
                    const FigureText& text) {
    Ladder ladder{trade, position, text, {}};
    std::vector<TargetLeg> targets = legs;
    if (targets.empty()) targets.push_back({trade.target, 100});

    // The farthest target bounds the profit zone.
    Real farthest = targets.front().price;
    for (const TargetLeg& leg : targets)
        farthest = trade.isLong() ? std::max(farthest, leg.price) : std::min(farthest, leg.price);

    std::vector<Real> prices{trade.entry, trade.stop, farthest};
    if (figures.breakEvenPrice) prices.push_back(*figures.breakEvenPrice);
    for (const auto& p : figures.rPrices)
        if (p) prices.push_back(*p);
    const auto [low, high] = std::minmax_element(prices.begin(), prices.end());
    const Real margin = (*high - *low) * 0.08L;
    ladder.drawing.low = {0, *low - margin};
    ladder.drawing.high = {1, *high + margin};

    ladder.drawing.zones.push_back({{0, trade.entry}, {kLineEnd, trade.stop}, kLossZone});
    ladder.drawing.zones.push_back({{0, trade.entry}, {kLineEnd, farthest}, kProfitZone});

    ladder.add(trade.stop, "Стоп", kStopInk, false, true);
    ladder.add(trade.entry, "Вход", kEntryInk, false, false);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const std::string name = legs.empty()
                                     ? "Цель"
                                     : "Цель " + std::to_string(i + 1) + " (" +
                                           formatNumber(targets[i].sharePercent, text.sep) + " %)";
        ladder.add(targets[i].price, name, kTargetInk, false, true, targets[i].sharePercent);
    }
    if (figures.breakEvenPrice)
        ladder.add(*figures.breakEvenPrice, "Безубыток", kGuideInk, true, false);
    for (std::size_t r = 0; r < figures.rPrices.size(); ++r)
        if (figures.rPrices[r])
            ladder.add(*figures.rPrices[r], std::to_string(r + 1) + "R", kGuideInk, true, true);
    return ladder.drawing;
}

} // namespace pelorix
