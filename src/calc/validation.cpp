#include "calc/validation.h"

#include "base/say.h"
#include "base/text.h"
#include "calc/messages.h"

#include <array>
#include <initializer_list>

namespace pelorix {

namespace {

bool refuse(Calculation& out, const char* message) {
    out.inform(say(messages::kContext, message));
    return false;
}

// V3: every field the market needs must hold a value. The usd rate only counts while its field
// is shown, that is for cross pairs.
bool marketFieldsFilled(const TradeTicket& t, MarketTab market) {
    auto filled = [](std::initializer_list<const std::string*> fields) {
        for (const std::string* f : fields)
            if (!hasValue(*f)) return false;
        return true;
    };
    if (!filled({&t.entryPrice, &t.stopLoss, &t.targetPrice})) return false;
    switch (market) {
    case MarketTab::Stocks:
        return true;
    case MarketTab::Futures:
        return filled({&t.futures.marginPerContract, &t.futures.contracts, &t.futures.pointValue});
    case MarketTab::Forex:
        return filled({&t.forex.lot, &t.forex.instrument}) &&
               (!t.forex.usdRateShown || filled({&t.forex.usdRate}));
    }
    return true;
}

enum class Geometry { StopSide, TargetSide, StopEqual };

// The message of one geometry check when it refuses the ticket, else none. Each check reads its
// prices when it runs, so a later price that is no number is not read once an earlier check
// refused.
const char* geometryFault(const TradeTicket& t, Geometry check, PositionSide side,
                          MarketTab market) {
    const bool isLong = side == PositionSide::Long;
    switch (check) {
    case Geometry::StopSide: {
        const Num stop = t.number(t.stopLoss);
        const Num entry = t.number(t.entryPrice);
        if (isLong && stop > entry) return messages::kLongStop;
        if (!isLong && stop < entry) return messages::kShortStop;
        return nullptr;
    }
    case Geometry::TargetSide: {
        const Num target = t.number(t.targetPrice);
        const Num entry = t.number(t.entryPrice);
        if (isLong) {
            if (target <= entry) return messages::kLongTarget;
        } else if (market == MarketTab::Futures) {
            // A short futures trade may aim at the entry price itself.
            if (target > entry) return messages::kShortTarget;
        } else if (target >= entry) {
            return messages::kShortTarget;
        }
        return nullptr;
    }
    case Geometry::StopEqual:
        if (t.number(t.stopLoss) == t.number(t.entryPrice)) return messages::kStopEqual;
        return nullptr;
    }
    return nullptr;
}

// Short stocks test the stop's equality before the target; every other branch after it.
std::array<Geometry, 3> geometryOrder(PositionSide side, MarketTab market) {
    if (side == PositionSide::Short && market == MarketTab::Stocks)
        return {Geometry::StopSide, Geometry::StopEqual, Geometry::TargetSide};
    return {Geometry::StopSide, Geometry::TargetSide, Geometry::StopEqual};
}

} // namespace

bool passesTicketChecks(const TradeTicket& t, PositionSide side, MarketTab market,
                        Calculation& out) {
    if (t.entryPrice.empty() || t.stopLoss.empty()) return false;

    if (!hasValue(t.capital) || !hasValue(t.riskPercent)) {
        const bool longStocks = side == PositionSide::Long && market == MarketTab::Stocks;
        return refuse(out, longStocks ? messages::kCapitalLongStocks : messages::kCapital);
    }

    if (!marketFieldsFilled(t, market)) return refuse(out, messages::kFillFields);

    for (Geometry check : geometryOrder(side, market))
        if (const char* fault = geometryFault(t, check, side, market)) return refuse(out, fault);
    return true;
}

bool capitalCoversEntryPrice(const TradeTicket& t, Calculation& out) {
    if (t.number(t.capital) < t.number(t.entryPrice)) return refuse(out, messages::kStocksLimit);
    return true;
}

} // namespace pelorix
