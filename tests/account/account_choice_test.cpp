// The account-risk figures counted over one account of the journal or over all of them: its open
// trades, its losses of the day and its limits, with the trades of no account counted under
// every choice.
#include "account/account_risk.h"
#include "base/user_actions.h"
#include "journal/journal_test_entries.h"
#include "support/program_fixture.h"
#include "support/recording_dialogs.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace pelorix {
namespace {

using testing::closedAt;
using testing::plannedTrade;

JournalEntry openIn(const std::string& account, const std::string& instrument, double risk) {
    JournalEntry e = plannedTrade("2026-03-05 09:00:00", MarketTab::Futures);
    e.account = account;
    e.instrument = instrument;
    e.riskMoney = risk;
    e.state = EntryState::Open;
    return e;
}

// Closed today at 92: a loss of 80 in the account's money.
JournalEntry lostIn(const std::string& account) {
    JournalEntry e = closedAt("2026-03-05 10:00:00", 92, "2026-03-05");
    e.account = account;
    return e;
}

class AccountChoice : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<JournalEntry> journal{openIn("A-100", "BR", 1000),
                                          openIn("B-200", "SBER", 500),
                                          openIn("", "GAZP", 300),
                                          lostIn("A-100"),
                                          lostIn("B-200"),
                                          lostIn("B-200")};
        store.addAll(journal);
    }

    testing::TempFolder folder;
    testing::RecordingDialogs dialogs;
    testing::RecordingShell shell;
    FixedClock clock{"2026-03-05 12:00:00"};
    Environment env{dialogs, shell, folder.path(), ',', "Pelorix", {}, clock};
    JournalStore store{folder.path()};
    AccountRisk risk{store, env};
    const Account account{100000, "руб."};
};

TEST_F(AccountChoice, FiguresAndLimitsFollowTheChosenAccount) {
    AccountSettings limits;
    limits.limits.totalRisk = 1;  // 1 000 руб.
    limits.limits.dayLoss = 0.15; // 150 руб.
    risk.setSettings(limits);
    EXPECT_EQ(risk.accounts(), (std::vector<std::string>{"A-100", "B-200"}));

    struct Case {
        const char* account;
        std::size_t trades;
        double openRisk, dayLoss;
        std::size_t withoutAccount;
        std::size_t breaches;
    };
    // The hand-made GAZP plan (300) is in every account's risk; the losses are each account's.
    for (const Case c : {Case{"", 3, 1800, 240, 0, 2}, Case{"A-100", 2, 1300, 80, 1, 1},
                         Case{"B-200", 2, 800, 160, 1, 1}}) {
        risk.chooseAccount(c.account);
        const RiskPicture p = risk.picture(account, nullptr);
        EXPECT_EQ(p.chosenAccount, c.account);
        EXPECT_EQ(p.now.total.trades, c.trades) << c.account;
        EXPECT_EQ(double(p.now.total.money), c.openRisk) << c.account;
        EXPECT_EQ(double(p.loss.day), c.dayLoss) << c.account;
        EXPECT_EQ(p.openWithoutAccount, c.withoutAccount) << c.account;
        EXPECT_EQ(p.breaches.size(), c.breaches) << c.account;
    }
}

TEST_F(AccountChoice, IsKeptAsTheJournalGrowsAndDroppedWhenTheJournalNamesItNoMore) {
    risk.chooseAccount("B-200");
    JournalEntry more = openIn("B-200", "VTBR", 200);
    store.add(more);
    JournalEntry other = openIn("A-100", "LKOH", 700);
    store.add(other);
    EXPECT_EQ(risk.chosenAccount(), "B-200");
    EXPECT_EQ(double(risk.picture(account, nullptr).now.total.money), 1000);
    // The trailing stops are listed for the trades counted.
    EXPECT_EQ(risk.journalEntries().size(), 5u);

    risk.chooseAccount("C-300");
    EXPECT_EQ(risk.chosenAccount(), "");
    EXPECT_EQ(double(risk.picture(account, nullptr).now.total.money), 2700);
    EXPECT_EQ(risk.journalEntries().size(), 8u);
}

// The window's account box: the journal's accounts to choose from, the figures of the one
// chosen, and the choice kept while the window is closed and opened again.
class AccountChoiceInTheWindow : public testing::ProgramTest {};

TEST_F(AccountChoiceInTheWindow, TheFiguresFollowTheAccountChosen) {
    Program& p = start();
    std::vector<JournalEntry> journal{openIn("A-100", "BR", 1000), openIn("B-200", "SBER", 500),
                                      openIn("", "GAZP", 300)};
    p.journal.addAll(journal);
    AccountRiskWindow& w = p.AccountRiskView;
    UserActions user(p);
    user.click(p.Form1, p.Form1.accountRiskMenu);
    EXPECT_EQ(w.accountBox.items(), (std::vector<std::string>{"Все счета", "A-100", "B-200"}));
    EXPECT_EQ(w.accountBox.text(), "Все счета");
    const auto firstLines = [&] {
        const std::string& text = w.riskNowFigures.text();
        return text.substr(0, text.find("\nГО"));
    };
    EXPECT_EQ(firstLines(), "Сделок: 3\nРиск до стопов: 1\u00a0800,00 руб. — 1,80 %");

    user.select(w, w.accountBox, "B-200");
    EXPECT_EQ(firstLines(), "Сделок: 2\nРиск до стопов: 800,00 руб. — 0,80 %");
    EXPECT_NE(w.riskNowFigures.text().find(
                  "Из них без счёта (планы, сохранённые вручную): 1 — учтены в каждом счёте"),
              std::string::npos);

    w.hide();
    user.click(p.Form1, p.Form1.accountRiskMenu);
    EXPECT_EQ(w.accountBox.text(), "B-200");
    EXPECT_EQ(firstLines(), "Сделок: 2\nРиск до стопов: 800,00 руб. — 0,80 %");
    user.select(w, w.accountBox, "Все счета");
    EXPECT_EQ(firstLines(), "Сделок: 3\nРиск до стопов: 1\u00a0800,00 руб. — 1,80 %");
    EXPECT_EQ(w.riskNowFigures.text().find("без счёта"), std::string::npos);
}

} // namespace
} // namespace pelorix
