#pragma once

#include "account/account_risk.h"
#include "account/trailing_levels.h"
#include "base/form.h"
#include "base/say.h"
#include "journal/journal_stats.h"
#include "volatility/candle_store.h"

#include <array>
#include <functional>

namespace pelorix {

// «Риск счёта»: what the trades in the market lose at their stops together (in money and in % of
// the capital), by instrument, by direction and by the trader's groups, the futures margin they
// hold, and the same with the ticket being sized entered; below, the account's limits and the
// groups, kept in the data folder.
class AccountRiskWindow : public Form {
public:
    // `account`: the capital and its currency as the main window holds them now; `ticket`: the
    // plan of its last calculation, or none.
    AccountRiskWindow(const Environment& env, AccountRisk& risk, std::function<Account()> account,
                      std::function<const TradePlan*()> ticket);

    // Reads the journal when it changed and shows the window.
    void open();
    // The journal or the ticket changed: shown again while the window is open. A journal that
    // cannot be read leaves no figures on show, says so, and throws its AppError.
    void refresh();
    // The trader's ATR settings, saved anew: the chandelier's days and multiple fill their fields
    // and the levels are worked again by the ATR's period and method.
    void useAtrSettings(const AtrSettings& settings);

    Label riskNowCaption{this, "riskNowCaption", say("AccountRisk", "Открытые сделки")};
    // The account counted: all, or one the journal names (AccountRisk::chooseAccount).
    ComboBox accountBox{
        this, "accountBox", say("Journal", kEveryAccount), {say("Journal", kEveryAccount)}};
    Label riskNowFigures{this, "riskNowFigures"};
    Label riskWithTicketCaption{this, "riskWithTicketCaption",
                                say("AccountRisk", "С рассчитанной сделкой")};
    Label riskWithTicketFigures{this, "riskWithTicketFigures"};
    Label breachesLabel{this, "breachesLabel"};

    GroupBox limitsBox{this, "limitsBox",
                       say("AccountRisk", "Лимиты счёта, % капитала (пусто — без лимита)")};
    Edit totalRiskEdit{this, "totalRiskEdit"};
    Edit instrumentRiskEdit{this, "instrumentRiskEdit"};
    Edit groupRiskEdit{this, "groupRiskEdit"};
    Edit marginEdit{this, "marginEdit"};
    Edit dayLossEdit{this, "dayLossEdit"};
    Edit weekLossEdit{this, "weekLossEdit"};
    Edit groupsEdit{this, "groupsEdit"};
    Button saveLimitsButton{this, "saveLimitsButton", say("AccountRisk", "Сохранить лимиты")};

    // Beside each open trade's stop, the chandelier level that would trail it, from the daily
    // candles stored for its ticker, and what moving the stop there would leave at risk.
    Label trailingCaption{this, "trailingCaption",
                          say("AccountRisk", "Трейлинг-стоп по ATR (уровень «люстры»)")};
    Edit chandelierDaysEdit{this, "chandelierDaysEdit", "22"};
    Edit chandelierMultipleEdit{this, "chandelierMultipleEdit", "3"};
    Label trailingFigures{this, "trailingFigures"};

    StatusLine statusLine{this};

private:
    void showAccounts();
    void showTrailing(const std::vector<JournalEntry>& entries);
    void FormActivate() override { refresh(); }
    void showSettings();
    std::string saveClick();
    std::array<std::pair<Edit*, std::optional<Real> RiskLimits::*>, 6> limitFields();

    AccountRisk& risk_;
    std::function<Account()> account_;
    std::function<const TradePlan*()> ticket_;
    CandleStore candles_;
    AtrSettings atr_;
};

// The figures of `risk` as the window lists them.
std::string openRiskText(const OpenRisk& risk, const Account& account, char sep);

} // namespace pelorix
