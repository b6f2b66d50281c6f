#include "analysis/price_ladder.h"

#include "analysis/price_scale.h"
#include "base/say.h"

#include <algorithm>

namespace pelorix {

namespace {

constexpr Color kLossZone = Color::of(Color::Role::LossZone);
constexpr Color kProfitZone = Color::of(Color::Role::ProfitZone);
constexpr Color kStopInk = Color::loss();
constexpr Color kTargetInk = Color::gain();
constexpr Color kEntryInk = Color::of(Color::Role::EntryLine);
constexpr Color kGuideInk = Color::of(Color::Role::GuideLine);
constexpr Color kGap = Color::of(Color::Role::PicturePaper);

// Lines run across the left part of the picture; their captions follow to the right.
constexpr Real kLineEnd = 0.35L;
constexpr Real kCaptionStart = 0.37L;
// The room around the prices drawn, as a share of their span; a price out of scale is drawn
// two such bands beyond the last one in scale, with the break mark between.
constexpr Real kBand = 0.08L;
constexpr int kZigzagTeeth = 10;

// The vertical extent of the prices drawn to scale, and where a price out of scale stands.
struct Scale {
    Real low = 0;
    Real high = 0;
    Real band = 0;
    Real edgeLow() const { return low - 2 * band; }
    Real edgeHigh() const { return high + 2 * band; }
};

struct Ladder {
    const SizedTrade& trade;
    const SizedPosition& position;
    const FigureText& text;
    const PriceScale& scale;
    Scale drawn;
    Drawing drawing;

    // Where the price is drawn: itself, or the edge on its side when it is out of scale.
    Real placeOf(Real price) const {
        if (!scale.outOfScale(price)) return price;
        return price > scale.entry() ? drawn.edgeHigh() : drawn.edgeLow();
    }

    // The result at the price, in money and in R, as a caption's tail: of the whole position, or
    // of the share a target closes (every cost is proportional to the size closed). Money is
    // counted in kopecks, as the risk is, so the stop reads exactly −1R.
    std::string resultAt(Real price, Real sharePercent) const {
        const Real result = trade.moneyAt(position, price, sharePercent);
        std::string tail = " · " + text.signedMoney(result);
        if (position.riskMoney > 0) tail += " · " + text.rMultiple(result / position.riskMoney);
        return tail;
    }

    void add(Real price, const std::string& name, Color ink, bool dashed, bool withResult,
             Real sharePercent = 100) {
        const Real y = placeOf(price);
        const std::string mark =
            scale.outOfScale(price) ? say("TradeAnalysis", " (вне масштаба)") : "";
        drawing.lines.push_back({{{0, y}, {kLineEnd, y}}, ink, dashed});
        drawing.captions.push_back({{kCaptionStart, y},
                                    name + " " + text.price(price) + mark +
                                        (withResult ? resultAt(price, sharePercent) : ""),
                                    ink});
    }

    // A guide (break-even, 1R…3R) is drawn only where it is to scale: beyond, it only crowds the
    // edge, and its price is in the figures beside the picture.
    void addGuide(Real price, const std::string& name, bool withResult) {
        if (!scale.outOfScale(price)) add(price, name, kGuideInk, true, withResult);
    }

    // The scale's break: a white gap across the zones between two zigzags, halfway between the
    // last price to scale and the edge.
    void addBreak(Real y) {
        const Real half = drawn.band * 0.3L;
        drawing.zones.push_back({{0, y - half}, {kLineEnd, y + half}, kGap});
        for (const Real side : {y - half, y + half}) {
            Drawing::Line zigzag{{}, kGuideInk, false};
            for (int i = 0; i <= kZigzagTeeth; ++i)
                zigzag.points.push_back({kLineEnd * i / kZigzagTeeth,
                                         side + (i % 2 == 0 ? -1 : 1) * drawn.band * 0.15L});
            drawing.lines.push_back(zigzag);
        }
    }
};

// The span of the prices drawn to scale; with a price out of scale on a side, the trade's
// typical distance on either side of the entry is drawn too, so the zones keep some height.
Scale scaleOf(const std::vector<Real>& prices, const PriceScale& scale, bool anyOutOfScale) {
    std::vector<Real> kept{scale.entry()};
    for (const Real p : prices)
        if (!scale.outOfScale(p)) kept.push_back(p);
    if (anyOutOfScale) {
        kept.push_back(scale.entry() - scale.typical());
        kept.push_back(scale.entry() + scale.typical());
    }
    const auto [low, high] = std::minmax_element(kept.begin(), kept.end());
    return {*low, *high, (*high - *low) * kBand};
}

} // namespace

Drawing priceLadder(const SizedTrade& trade, const SizedPosition& position,
                    const PositionFigures& figures, const std::vector<TargetLeg>& legs,
                    const FigureText& text) {
    const PriceScale scale(trade.entry, trade.stop);
    std::vector<TargetLeg> targets = legs;
    if (targets.empty()) targets.push_back({trade.target, 100});

    // The farthest target bounds the profit zone.
    Real farthest = targets.front().price;
    for (const TargetLeg& leg : targets)
        farthest = trade.isLong() ? std::max(farthest, leg.price) : std::min(farthest, leg.price);

    std::vector<Real> prices{trade.stop, farthest};
    if (figures.breakEvenPrice) prices.push_back(*figures.breakEvenPrice);
    for (const auto& p : figures.rPrices)
        if (p) prices.push_back(*p);
    const bool stopOut = scale.outOfScale(trade.stop);
    const bool targetOut = scale.outOfScale(farthest);
    Ladder ladder{trade, position, text, scale, scaleOf(prices, scale, stopOut || targetOut), {}};
    const Scale& drawn = ladder.drawn;
    const bool outAbove =
        (stopOut && trade.stop > trade.entry) || (targetOut && farthest > trade.entry);
    const bool outBelow =
        (stopOut && trade.stop < trade.entry) || (targetOut && farthest < trade.entry);
    ladder.drawing.low = {0, outBelow ? drawn.edgeLow() - drawn.band : drawn.low - drawn.band};
    ladder.drawing.high = {1, outAbove ? drawn.edgeHigh() + drawn.band : drawn.high + drawn.band};

    ladder.drawing.zones.push_back(
        {{0, trade.entry}, {kLineEnd, ladder.placeOf(trade.stop)}, kLossZone});
    ladder.drawing.zones.push_back(
        {{0, trade.entry}, {kLineEnd, ladder.placeOf(farthest)}, kProfitZone});
    if (outAbove) ladder.addBreak(drawn.high + drawn.band);
    if (outBelow) ladder.addBreak(drawn.low - drawn.band);

    ladder.add(trade.stop, say("TradeAnalysis", "Стоп"), kStopInk, false, true);
    ladder.add(trade.entry, say("TradeAnalysis", "Вход"), kEntryInk, false, false);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const std::string name =
            legs.empty()
                ? say("TradeAnalysis", "Цель")
                : fill(say("TradeAnalysis", "Цель %1 (%2 %)"),
                       {std::to_string(i + 1), formatNumber(targets[i].sharePercent, text.sep)});
        ladder.add(targets[i].price, name, kTargetInk, false, true, targets[i].sharePercent);
    }
    if (figures.breakEvenPrice)
        ladder.addGuide(*figures.breakEvenPrice, say("TradeAnalysis", "Безубыток"), false);
    for (std::size_t r = 0; r < figures.rPrices.size(); ++r)
        if (figures.rPrices[r])
            ladder.addGuide(*figures.rPrices[r], std::to_string(r + 1) + "R", true);
    return ladder.drawing;
}

} // namespace pelorix
