#pragma once

#include "account/account_risk.h"
#include "base/form.h"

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

    Label riskNowCaption{this, "riskNowCaption", "Открытые сделки"};
    Label riskNowFigures{this, "riskNowFigures"};
    Label riskWithTicketCaption{this, "riskWithTicketCaption", "С рассчитанной сделкой"};
    Label riskWithTicketFigures{this, "riskWithTicketFigures"};
    Label breachesLabel{this, "breachesLabel"};

    GroupBox limitsBox{this, "limitsBox", "Лимиты счёта, % капитала (пусто — без лимита)"};
    Edit totalRiskEdit{this, "totalRiskEdit"};
    Edit instrumentRiskEdit{this, "instrumentRiskEdit"};
    Edit groupRiskEdit{this, "groupRiskEdit"};
    Edit marginEdit{this, "marginEdit"};
    Edit dayLossEdit{this, "dayLossEdit"};
    Edit weekLossEdit{this, "weekLossEdit"};
    Edit groupsEdit{this, "groupsEdit"};
    Button saveLimitsButton{this, "saveLimitsButton", "Сохранить лимиты"};

    StatusLine statusLine{this};

private:
    void FormActivate() override { refresh(); }
    void showSettings();
    std::string saveClick();
    std::array<std::pair<Edit*, std::optional<Real> RiskLimits::*>, 6> limitFields();

    AccountRisk& risk_;
    std::function<Account()> account_;
    std::function<const TradePlan*()> ticket_;
};

// The figures of `risk` as the window lists them.
std::string openRiskText(const OpenRisk& risk, const Account& account, char sep);

} // namespace pelorix
