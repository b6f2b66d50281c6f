/*
 * Runs the trade calculation from the window's fields and reports each run to the calculations_
 * subscribers. Button1Click first refuses an ended contract, then reads and keeps the account
 * rate, builds the TradeTicket, and calls calculate. showCalculation then replays its result steps
 * onto the controls. From the fields as then shown, it builds a TradePlan with the ATR, the
 * contract fee and the taken size. Every failure along the way notifies nullopt before it
 * rethrows.
 */
#include "base/app_error.h"
#include "base/say.h"
#include "base/text.h"
#include "calc/calculate.h"
#include "calc/commission_rates.h"
#include "calc/sized_trade.h"
#include "forex/quote_lookup.h"
#include "ui/tform1.h"

#include <cmath>

namespace pelorix {

// Unlike inputs, this keeps the side optional, takes the market from the tab index, and carries
// the currency, separator, lot size and whether the dollar rate field is visible.
TradeTicket TForm1::ticket() const {
    return {.side = positionSideOf(ComboBox1.text()),
            .market = marketTabOf(TabControl1.tabIndex()),
            .capital = Edit1.text(),
            .riskPercent = Edit2.text(),
            .entryPrice = Edit3.text(),
            .stopLoss = Edit4.text(),
            .targetPrice = Edit5.text(),
            .currency = m7.text(),
            .decimalSeparator = env().decimalSeparator,
            .stocks = {.lotSize = lotSizeEdit.text()},
            .futures = {.marginPerContract = Edit9.text(),
                        .contracts = Edit11.text(),
                        .pointValue = Edit10.text()},
            .forex = {.instrument = ComboBox3.text(),
                      .lot = ComboBox2.text(),
                      .pipValueUsd = Edit14.text(),
                      .usdRate = Edit15.text(),
                      .usdRateShown = Edit15.visible()}};
}

// The side falls back to Long, and the ticker is blank on Forex. This is read after
// showCalculation, so it holds any contracts or lot the calculation rewrote.
TicketInputs TForm1::inputs() const {
    return {.market = market(),
            .side = positionSideOf(ComboBox1.text()).value_or(PositionSide::Long),
            .capital = Edit1.text(),
            .riskPercent = Edit2.text(),
            .ticker = market() == MarketTab::Forex ? std::string() : instrumentBox.text(),
            .entry = Edit3.text(),
            .stop = Edit4.text(),
            .target = Edit5.text(),
            .takenShares = takenSharesEdit.text(),
            .margin = Edit9.text(),
            .contracts = Edit11.text(),
            .pointValue = Edit10.text(),
            .pair = ComboBox3.text(),
            .lot = ComboBox2.text(),
            .usdRate = Edit15.text()};
}

// Whoever follows the calculations hears of each run: the plan it made, or nothing when it was
// refused, stopped or failed. The plan is read from the window as the calculation left it (it
// may have cut the contracts to what the margin allows).
void TForm1::Button1Click() {
    // Declared outside the try, so the plan built after it can still use it.
    Calculation found;
    try {
        // Comes first, so an ended contract throws before the account rate is saved.
        refuseEndedContract();
        const std::optional<Real> accountPerUsd = accountRateForCalculation();
        TradeTicket typed = ticket();
        // Set after ticket(), which does not fill this field.
        typed.forex.accountPerUsd = accountPerUsd;
        const CommissionRates rates =
            readCommissionRates(links_.commissionRow(), env().decimalSeparator);
        // Forex terms are looked up only when a side is chosen on the Forex tab.
        if (typed.side && typed.market == MarketTab::Forex) typed.forex.terms = forexTerms();
        found = calculate(typed, rates);
        showCalculation(found);
    } catch (...) {
        calculations_.notify(std::nullopt);
        // Rethrowing after the notification lets the caller still report the error.
        throw;
    }
    // No sized trade, as after a reported Forex stop, notifies nothing to plan.
    if (!found.sized) return calculations_.notify(std::nullopt);
    // inputs() is read only now, after showCalculation may have changed Edit11 or ComboBox2.
    TradePlan plan{inputs(), *found.sized, {}, found.verdict};
    plan.atr = atrOfTicket();
    try {
        // Both steps can throw, and takenSize runs after the fee is charged to the sized trade.
        chargeChosenContractFee(plan.sized);
        plan.takenSize = takenSize(plan);
    } catch (...) {
        calculations_.notify(std::nullopt);
        throw;
    }
    calculations_.notify(plan);
}

// Maps each result field to its control. The return after the switch only serves a value outside
// the listed cases.
TextControl& TForm1::resultControl(ResultField field) {
    switch (field) {
    case ResultField::MarketRiskPercent:
        return Edit7;
    case ResultField::YieldPercent:
        return Edit8;
    case ResultField::MarketRiskMoney:
        return Edit12;
    case ResultField::YieldMoney:
        return Edit13;
    case ResultField::Comment:
        return Label17;
    case ResultField::PositionLine:
        return Label20;
    case ResultField::PositionDetail:
        return Label42;
    case ResultField::RiskCaption:
        return Label21;
    case ResultField::YieldCaption:
        return Label22;
    case ResultField::OptimalRiskPercent:
        return Label23;
    case ResultField::OptimalYieldPercent:
        return Label24;
    case ResultField::OptimalRiskMoney:
        return Label39;
    case ResultField::OptimalYieldMoney:
        return Label40;
    case ResultField::MarginCaption:
        return Label11;
    case ResultField::QuotationLine:
        return Label43;
    case ResultField::TicketContracts:
        return Edit11;
    case ResultField::TicketLot:
        return ComboBox2;
    }
    return Label43;
}

// The window shows what the calculation found in the order it found it: a rewritten contracts
// or lot field runs its change handling, a box comes between the figures before it and after
// it. An error that ended the calculation comes last, over what was written.
void TForm1::showCalculation(const Calculation& found) {
    // Steps apply in the order given, so an Inform box appears after the figures written before it
    // and before those written after it.
    for (const ResultStep& step : found.steps) {
        switch (step.kind) {
        case ResultStep::Kind::Write:
            resultControl(step.field).setText(step.text);
            break;
        case ResultStep::Kind::Show:
            resultControl(step.field).setVisible(true);
            break;
        case ResultStep::Kind::Inform:
            env().dialogs.information(step.text);
            break;
        }
    }
    // The fault is rethrown only after every step is on screen.
    if (found.fault) std::rethrow_exception(found.fault);
    // Each Forex stop is reported against the current quote source.
    switch (found.forexStop) {
    case ForexStop::None:
        return;
    case ForexStop::InstrumentNotFound:
        return reportInstrumentNotFound(quoteSource());
    case ForexStop::MissingTerms:
        return reportMissingTerms(quoteSource());
    case ForexStop::UnusableTerms:
        return reportUnusableTerms(quoteSource());
    }
}

// The shares typed on the stock tab, else the position the analysis proposes.
Real TForm1::takenSize(const TradePlan& plan) const {
    const std::string& typed = plan.inputs.takenShares;
    // Off the stock tab, or with a blank field, the analysis's size is used. For example, "300"
    // gives 300, while "12.5" or "0" is refused. Lot multiples are not checked here.
    if (plan.inputs.market != MarketTab::Stocks || isBlank(typed))
        return plan.sized.defaultTakenSize();
    const auto shares = numberOrNone(typed, env().decimalSeparator);
    if (!shares || *shares <= 0 || std::floor(*shares) != *shares)
        throw Refusal(say("MainWindow",
                          "«Беру, акций»: укажите целое число акций больше 0 или оставьте поле "
                          "пустым — тогда берётся позиция, предложенная анализом."));
    return *shares;
}

} // namespace pelorix
