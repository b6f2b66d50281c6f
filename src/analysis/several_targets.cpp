/*
 * Reads the typed target rows into legs and blends their exits. readTargets checks each filled row
 * in turn: blanks, a price that parses and is below kLargestFigure, a share that parses, a price
 * on the profit side of the entry, and a share in range. The shares must then total 100 %. The
 * first failure ends the read with a message naming the row. blendedExit weights each leg's net
 * result and exit cost by its share of the position.
 */
#include "analysis/several_targets.h"

#include "base/largest_figure.h"
#include "base/say.h"
#include "base/text.h"

namespace pelorix {

namespace {

// Row names count from one by position, so a skipped blank row still keeps the later rows'
// numbers.
std::string rowName(std::size_t index) {
    return fill(say("TradeAnalysis", "Цель %1"), {std::to_string(index + 1)});
}

} // namespace

TargetsRead readTargets(const std::vector<TargetText>& rows, const SizedTrade& trade, char sep) {
    TargetsRead read;
    Real sum = 0;
    // A failure drops every leg already read.
    const auto fail = [&](std::string message) { return TargetsRead{{}, std::move(message)}; };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TargetText& row = rows[i];
        if (isBlank(row.price) && isBlank(row.share)) continue;
        if (isBlank(row.price))
            return fail(fill(say("TradeAnalysis", "%1: укажите цену."), {rowName(i)}));
        if (isBlank(row.share))
            return fail(
                fill(say("TradeAnalysis", "%1: укажите долю позиции в процентах."), {rowName(i)}));
        const auto price = numberOrNone(row.price, sep);
        if (!price)
            return fail(fill(say("TradeAnalysis", "%1: цена «%2» не является числом."),
                             {rowName(i), row.price}));
        if (*price >= kLargestFigure)
            return fail(fill(say("TradeAnalysis", "%1: цена «%2» слишком велика."),
                             {rowName(i), shortenedForMessage(row.price)}));
        const auto share = numberOrNone(row.share, sep);
        if (!share)
            return fail(fill(say("TradeAnalysis", "%1: доля «%2» не является числом."),
                             {rowName(i), row.share}));
        const TargetLeg leg{*price, *share};
        const std::string entry = formatNumber(trade.entry, sep);
        if (trade.isLong() && leg.price <= trade.entry)
            return fail(fill(say("TradeAnalysis", "%1 должна быть выше цены входа %2."),
                             {rowName(i), entry}));
        if (!trade.isLong() && leg.price >= trade.entry)
            return fail(fill(say("TradeAnalysis", "%1 должна быть ниже цены входа %2."),
                             {rowName(i), entry}));
        // Written as a negation so that a share failing both comparisons is also refused.
        if (!(leg.sharePercent > 0 && leg.sharePercent <= 100))
            return fail(
                fill(say("TradeAnalysis", "Доля цели %1 должна быть больше 0 и не больше 100 %."),
                     {std::to_string(i + 1)}));
        sum += leg.sharePercent;
        read.legs.push_back(leg);
    }
    // Rows all blank leave no legs and no error, which means the single target. Shares of 33,33,
    // 33,33 and 33,34 pass, while three shares of 33,33 total 99,99 and are refused.
    if (!read.legs.empty() && roundDecimalTo2(sum) != 100)
        return fail(
            fill(say("TradeAnalysis", "Доли целей в сумме дают %1 %, а должны давать 100 %."),
                 {twoDecimals(sum, sep)}));
    return read;
}

BlendedExit blendedExit(const SizedTrade& trade, const SizedPosition& position,
                        const std::vector<TargetLeg>& legs) {
    BlendedExit blend;
    for (const TargetLeg& leg : legs) {
        // A share of 25 % contributes a quarter of the leg's result and cost.
        const Real part = leg.sharePercent / 100;
        blend.yieldMoney += part * trade.netResultAt(position, leg.price);
        blend.exitCost += part * position.exitCostAt(leg.price);
    }
    return blend;
}

} // namespace pelorix
