#include "analysis/several_targets.h"

#include "base/largest_figure.h"
#include "base/text.h"

namespace pelorix {

namespace {

std::string rowName(std::size_t index) {
    return "Цель " + std::to_string(index + 1);
}

} // namespace

TargetsRead readTargets(const std::vector<TargetText>& rows, const SizedTrade& trade, char sep) {
    TargetsRead read;
    Real sum = 0;
    const auto fail = [&](std::string message) { return TargetsRead{{}, std::move(message)}; };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TargetText& row = rows[i];
        if (isBlank(row.price) && isBlank(row.share)) continue;
        if (isBlank(row.price)) return fail(rowName(i) + ": укажите цену.");
        if (isBlank(row.share)) return fail(rowName(i) + ": укажите долю позиции в процентах.");
        const auto price = numberOrNone(row.price, sep);
        if (!price) return fail(rowName(i) + ": цена «" + row.price + "» не является числом.");
        if (*price >= kLargestFigure)
            return fail(rowName(i) + ": цена «" + shortenedForMessage(row.price) +
                        "» слишком велика.");
        const auto share = numberOrNone(row.share, sep);
        if (!share) return fail(rowName(i) + ": доля «" + row.share + "» не является числом.");
        const TargetLeg leg{*price, *share};
        const std::string entry = formatNumber(trade.entry, sep);
        if (trade.isLong() && leg.price <= trade.entry)
            return fail(rowName(i) + " должна быть выше цены входа " + entry + ".");
        if (!trade.isLong() && leg.price >= trade.entry)
            return fail(rowName(i) + " должна быть ниже цены входа " + entry + ".");
        if (!(leg.sharePercent > 0 && leg.sharePercent <= 100))
            return fail("Доля цели " + std::to_string(i + 1) +
                        " должна быть больше 0 и не больше 100 %.");
        sum += leg.sharePercent;
        read.legs.push_back(leg);
    }
    if (!read.legs.empty() && roundDecimalTo2(sum) != 100)
        return fail("Доли целей в сумме дают " + twoDecimals(sum, sep) +
                    " %, а должны давать 100 %.");
    return read;
}

BlendedExit blendedExit(const SizedTrade& trade, const SizedPosition& position,
                        const std::vector<TargetLeg>& legs) {
    BlendedExit blend;
    for (const TargetLeg& leg : legs) {
        const Real part = leg.sharePercent / 100;
        blend.yieldMoney += part * trade.netResultAt(position, leg.price);
        blend.exitCost += part * position.exitCostAt(leg.price);
    }
    return blend;
}

} // namespace pelorix
