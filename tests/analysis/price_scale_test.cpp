// A stop or target typed far out of scale (265260 for 260): the rule that marks it, the words
// that tell the trader, and the price ladder that keeps the rest of the trade readable.
#include "analysis/analysis_texts.h"
#include "analysis/price_ladder.h"
#include "analysis/price_scale.h"
#include "support/grouped_text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pelorix {
namespace {

using testing::nbsp;

TEST(PriceScale, MeasuresTargetsInStopsAndTheStopInTheEntryPrice) {
    struct Case {
        const char* what;
        Real entry, stop, price;
        bool outOfScale;
    };
    const std::vector<Case> cases = {
        {"the typo'd target", 250, 240, 265260, true},
        {"a target of 10R is still a plan", 250, 240, 350, false},
        {"just beyond 10R", 250, 240, 350.01L, true},
        {"a short's target below", 250, 251, 239.99L, true},
        {"a short's target within 10R", 250, 251, 241, false},
        {"the stop itself", 250, 240, 240, false},
        {"a stop at half the entry price", 250, 125, 125, false},
        {"24 typed for 240", 250, 24, 24, true},
        {"a short's stop typed 2400", 250, 2400, 2400, true},
        {"Forex: a pip stop, a far target", 1.1L, 1.0995L, 1.11L, true},
        {"Forex: a pip stop, a 6R target", 1.1L, 1.0995L, 1.103L, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PriceScale(c.entry, c.stop).outOfScale(c.price), c.outOfScale);
    }
    // With the stop itself in doubt, 5 % of the entry stands in for its distance: a target at
    // 260 is two of them away, and in scale.
    const PriceScale typoStop(250, 24);
    EXPECT_TRUE(typoStop.stopOutOfScale());
    EXPECT_EQ(typoStop.typical(), 12.5L);
    EXPECT_FALSE(typoStop.outOfScale(260));
}

SizedTrade longTrade(Real stop, Real target) {
    SizedTrade t(MarketTab::Stocks, PositionSide::Long, 100000, 2, 250, stop, target, "руб.");
    t.requested = t.priced(SizedPosition::shares(400, 250, 0));
    return t;
}

PositionFigures figuresOf(const SizedTrade& t) {
    const SizedPosition& p = t.requested;
    return figuresOf(t, p, p.yieldMoney, p.exitCostAt(t.target), 50);
}

const Drawing::Caption& captionStarting(const Drawing& d, const std::string& start) {
    const auto it = std::find_if(d.captions.begin(), d.captions.end(),
                                 [&](const auto& c) { return c.text.rfind(start, 0) == 0; });
    if (it == d.captions.end()) throw std::runtime_error("no caption " + start);
    return *it;
}

TEST(ScaleWarning, NamesEachPriceToCheck) {
    const FigureText text{',', 3, "руб."};
    EXPECT_EQ(analysis_texts::scaleWarning(longTrade(240, 280), {}, text), "");
    EXPECT_EQ(analysis_texts::scaleWarning(longTrade(240, 265260), {}, text),
              nbsp("Цель 265 260 дальше от входа, чем десять расстояний до стопа: проверьте, "
                   "нет ли опечатки. На рисунке — у края, за разрывом шкалы."));
    EXPECT_EQ(analysis_texts::scaleWarning(longTrade(240, 280), {{270, 50}, {26000, 50}}, text),
              "Цель 2 " + nbsp("26 000") +
                  " дальше от входа, чем десять расстояний до стопа: проверьте, нет ли "
                  "опечатки. На рисунке — у края, за разрывом шкалы.");
    EXPECT_EQ(analysis_texts::scaleWarning(longTrade(24, 280), {}, text),
              "Стоп 24 дальше от входа, чем половина цены входа: проверьте, нет ли опечатки. "
              "На рисунке — у края, за разрывом шкалы.");
}

// The trade: entry 250, stop 240, the target 260 typed as 265260. The ladder keeps the
// scale of the stop, the entry and the R prices; the target is drawn just beyond them, at the
// edge past a break, with its own figures in its caption.
TEST(PriceLadder, AnOutOfScaleTargetStandsAtTheEdgeBeyondABreak) {
    const SizedTrade t = longTrade(240, 265260);
    const PositionFigures f = figuresOf(t);
    const Drawing d = priceLadder(t, t.requested, f, {}, {',', 3, "руб."});

    // Stop 240 to 3R 280 span 40; the extent is that span and a few bands, never 265 000.
    EXPECT_LT(d.high.y - d.low.y, 80);
    EXPECT_LT(d.low.y, 240);
    const Drawing::Caption& target = captionStarting(d, "Цель");
    EXPECT_EQ(target.text, nbsp("Цель 265 260 (вне масштаба) · +106 004 000,00 руб. · "
                                "+26 501,00R"));
    EXPECT_GT(target.at.y, 280); // above 3R
    EXPECT_LT(target.at.y, d.high.y);
    EXPECT_EQ(captionStarting(d, "3R").at.y, 280);
    // The profit zone reaches the target's line; a white gap lies between 3R and the edge.
    EXPECT_EQ(d.zones[1].to.y, target.at.y);
    ASSERT_EQ(d.zones.size(), 3u);
    const Drawing::Zone& gap = d.zones[2];
    EXPECT_EQ(gap.fill, Color::of(Color::Role::PicturePaper));
    EXPECT_GT(std::min(gap.from.y, gap.to.y), 280);
    EXPECT_LT(std::max(gap.from.y, gap.to.y), target.at.y);
}

// A stop typed a tenth of itself: the stop goes to the lower edge, and the R prices, now as far
// as the stop, stay out of the picture (their prices are in the figures beside it).
TEST(PriceLadder, AnOutOfScaleStopGoesToTheLowerEdgeAndTakesTheRPricesAlong) {
    const SizedTrade t = longTrade(24, 280);
    const Drawing d = priceLadder(t, t.requested, figuresOf(t), {}, {',', 3, "руб."});
    const Drawing::Caption& stop = captionStarting(d, "Стоп");
    EXPECT_EQ(stop.text.rfind("Стоп 24 (вне масштаба) · ", 0), 0u) << stop.text;
    EXPECT_LT(stop.at.y, 250 - 12.5L);
    EXPECT_GT(stop.at.y, d.low.y);
    EXPECT_GT(d.low.y, 200); // the scale of 5 % of the entry, not of the stop
    EXPECT_EQ(std::count_if(d.captions.begin(), d.captions.end(),
                            [](const auto& c) { return c.text.find("R ") == 1; }),
              0);
    EXPECT_EQ(captionStarting(d, "Цель").at.y, 280);
}

} // namespace
} // namespace pelorix
