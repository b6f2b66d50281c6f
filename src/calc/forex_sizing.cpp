#include "calc/forex_sizing.h"

#include "base/forex_instrument.h"
#include "calc/figures.h"
#include "calc/forex_priced_trade.h"
#include "calc/messages.h"
#include "calc/sized_trade.h"
#include "calc/verdict.h"
#include "calc/zero_risk_guard.h"
#include "storage/table_handle.h"

#include <optional>

namespace pelorix {

namespace {

// A lot may be at most a hundred times the capital; equal passes. Otherwise the user is told and
// the lot field is emptied.
bool lotFits(const TradeTicket& t, Dialogs& dialogs) {
    if (t.number(t.lot) <= t.forexCapital() / Num(0.01L)) return true;
    dialogs.information(messages::kLotLimit);
    t.lot.setText("");
    return false;
}

// Market risk and yield of the requested lot, in percent and money.
void writeMarketFigures(const TradeTicket& t, const ResultView& out, Num C, Num step, Num loss,
                        Num profit) {
    out.marketRiskPercent.setText(
        t.format(round2(loss / step * t.number(t.pipValueUsd) / C * 100)));
    out.yieldPercent.setText(t.format(round2(profit / step * t.number(t.pipValueUsd) / C * 100)));
    out.yieldMoney.setText(dollars(t, round2(t.number(out.yieldPercent) / 100 * C)));
    out.marketRiskMoney.setText(dollars(t, round2(t.number(out.marketRiskPercent) / 100 * C)));
}

// The dollars one unit of the lot makes per unit of price, as they stand at the quoted entry, and
// the price the money stands at when the quote currency is not the dollar (atExitPrice). None
// for a kind the program does not know, or a cross pair without its dollar rate.
struct LotMoney {
    Real perUnit;
    Real quotedAt;
};
std::optional<LotMoney> lotMoney(const TradeTicket& t, std::optional<PairType> kind, Num entry) {
    if (!kind) return std::nullopt;
    switch (*kind) {
    case PairType::Direct:
        return LotMoney{1, 0};
    case PairType::Inverse:
        return LotMoney{(Num(1) / entry).value(), entry.value()};
    case PairType::Cross:
        if (const auto rate = t.numberIfAny(t.usdRate))
            return LotMoney{(Num(*rate) / entry).value(), entry.value()};
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

ForexSizing sizeForexPosition(const TradeTicket& t, const ResultView& out, PositionSide side,
                              const TableHandle& instrument, Dialogs& dialogs) {
    const bool isLong = side == PositionSide::Long;
    const auto read = [&](const std::string& text) {
        return Num(parseNumber(text, t.decimalSeparator));
    };

    if (!lotFits(t, dialogs)) return ForexSizing::Done;

    const Num spread = read(instrument.fieldText(kSpread));
    const Num step = read(instrument.fieldText(kPriceStep));
    if (step == Num(0) || instrument.isNull(kPairKind)) return ForexSizing::MissingTerms;
    if (!priceStepUsable(step.value()) || !spreadUsable(spread.value()))
        return ForexSizing::UnusableTerms;

    // The spread moves the entry against the user. The price lives on as the text it formats
    // to, so later steps use the figure as shown.
    const Num E = t.number(t.entryPrice);
    const Num F = read(t.format(isLong ? E + spread * step : E - spread * step));
    const Num S = t.number(t.stopLoss);
    const Num T = t.number(t.targetPrice);
    const Num loss = isLong ? F - S : S - F;
    const Num profit = isLong ? T - F : F - T;

    const Num C = t.forexCapital();
    writeMarketFigures(t, out, C, step, loss, profit);

    // The lot whose loss at the stop is the accepted risk, cut to whole thousands. It is worked
    // out before the judgement, so a market risk shown as 0 stops every case here.
    const Num L = t.number(t.lot);
    if (refuseZeroMarketRisk(t.number(out.marketRiskPercent), dialogs)) return ForexSizing::Done;
    const Num lots = L * (t.number(t.riskPercent) / t.number(out.marketRiskPercent));
    const Num optimal = static_cast<Real>(trunc64(lots.value()) / 1000 * 1000);
    const PricedForexTrade trade{isLong, F, loss, profit, t.format(optimal)};

    const Num m = t.number(out.marketRiskPercent);
    const Num y = t.number(out.yieldPercent);
    const Num r = t.number(t.riskPercent);

    bool optimalWritten = false;
    if (m > y) {
        out.riskCaption.setVisible(true);
        out.yieldCaption.setVisible(true);
        out.judge({VerdictCode::NoSense, MarketTab::Forex, side});
        out.clearProposal();
    } else if (m > r) {
        optimalWritten = writeOverRiskLot(t, out, trade, instrument);
    } else {
        optimalWritten = writeWithinRiskLot(t, out, trade, instrument);
    }

    // For the analysis and the journal: the lot priced at the quoted entry, the spread paid at
    // entry, to the cent (the window rounds its own figures through the percentages).
    SizedTrade sized(MarketTab::Forex, side, C.value(), r.value(), E.value(), S.value(), T.value(),
                     "usd");
    sized.sizeStep = 1000; // the optimal lot is cut to whole thousands
    const Real spreadPrice = (spread * step).value();
    if (const auto money = lotMoney(t, pairTypeOf(instrument.fieldText(kPairKind)), E)) {
        sized.quotedAt = money->quotedAt;
        sized.unit = SizedPosition::lot(1, money->perUnit, spreadPrice);
        sized.requested = sized.priced(sized.unit.times(L.value()));
        if (optimalWritten && optimal > Num(0))
            sized.optimal = sized.priced(sized.unit.times(optimal.value()));
    } else {
        // A kind the program does not know: the point value as the lookup left it.
        const Num perPrice = t.number(t.pipValueUsd) / step;
        sized.requested =
            sized.priced(SizedPosition::lot(L.value(), perPrice.value(), spreadPrice));
        if (L > Num(0)) sized.unit = SizedPosition::lot(1, (perPrice / L).value(), spreadPrice);
    }
    out.record(sized);
    return ForexSizing::Done;
}

} // namespace pelorix
