#include "base/app_error.h"
#include "base/say.h"
#include "base/text.h"
#include "calc/calculate.h"
#include "calc/sized_trade.h"
#include "ui/tform1.h"

#include <cmath>

namespace pelorix {

TradeTicket TForm1::ticket() {
    return {.capital = Edit1,
            .riskPercent = Edit2,
            .entryPrice = Edit3,
            .stopLoss = Edit4,
            .targetPrice = Edit5,
            .side = ComboBox1,
            .market = TabControl1,
            .marginPerContract = Edit9,
            .contracts = Edit11,
            .pointValue = Edit10,
            .instrument = ComboBox3,
            .lot = ComboBox2,
            .pipValueUsd = Edit14,
            .usdRate = Edit15,
            .currencyLabel = m7,
            .decimalSeparator = env().decimalSeparator,
            .lotSize = &lotSizeEdit};
}

ResultView TForm1::results() {
    return {.marketRiskPercent = Edit7,
            .yieldPercent = Edit8,
            .marketRiskMoney = Edit12,
            .yieldMoney = Edit13,
            .comment = Label17,
            .positionLine = Label20,
            .positionDetail = Label42,
            .riskCaption = Label21,
            .yieldCaption = Label22,
            .optimalRiskPercent = Label23,
            .optimalYieldPercent = Label24,
            .optimalRiskMoney = Label39,
            .optimalYieldMoney = Label40,
            .marginCaption = Label11,
            .quotationLine = Label43};
}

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
    std::optional<SizedTrade> sized;
    Verdict verdict;
    ResultView out = results();
    out.sized = &sized;
    out.verdict = &verdict;
    try {
        refuseEndedContract();
        TradeTicket typed = ticket();
        typed.accountPerUsd = accountRateForCalculation();
        calculate(typed, out, links_.commissionRow(), env().dialogs, forexBranch());
    } catch (...) {
        calculations_.notify(std::nullopt);
        throw;
    }
    if (!sized) return calculations_.notify(std::nullopt);
    TradePlan plan{inputs(), *sized, {}, verdict};
    plan.atr = atrOfTicket();
    try {
        chargeChosenContractFee(plan.sized);
        plan.takenSize = takenSize(plan);
    } catch (...) {
        calculations_.notify(std::nullopt);
        throw;
    }
    calculations_.notify(plan);
}

// The shares typed on the stock tab, else the position the analysis proposes.
Real TForm1::takenSize(const TradePlan& plan) const {
    const std::string& typed = plan.inputs.takenShares;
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
