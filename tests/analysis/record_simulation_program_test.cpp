#include "base/user_actions.h"
#include "journal/journal_test_entries.h"
#include "support/program_fixture.h"

namespace pelorix::testing {
namespace {

// The analysis window's simulation drawn from the trader's record: the closed trades the
// journal window's filter shows, followed as outcomes are recorded and the filter changes; and
// the account's risk window following the same changes while it is open.
class JournalRecordInProgram : public ProgramTest {
protected:
    // Nine wins of +2R and `losses` losses of −1R, closed in March.
    void fillJournal(Program& p, int losses) {
        std::vector<JournalEntry> closed;
        for (int i = 0; i < 9 + losses; ++i)
            closed.push_back(closedAt("2026-03-0" + std::to_string(1 + i % 9) + " 10:00:00",
                                      i < 9 ? 110 : 95, "2026-03-10"));
        p.journal.addAll(closed);
    }
    void calculateStocks(Program& p) {
        UserActions user(p);
        user.chooseTab(p.Form1.TabControl1, 0);
        user.paste(p.Form1.Edit3, "100");
        user.paste(p.Form1.Edit4, "95");
        user.paste(p.Form1.Edit5, "115");
        user.click(p.Form1, p.Form1.Button1);
    }
};

TEST_F(JournalRecordInProgram, TheSimulationDrawsFromTheClosedTradesTheJournalShows) {
    Program& p = start();
    fillJournal(p, 10);
    JournalEntry plan = plannedTrade("2026-03-11 10:00:00");
    p.journal.add(plan);
    calculateStocks(p);
    UserActions user(p);
    TradeAnalysisWindow& analysis = p.TradeAnalysis;
    user.click(p.Form1, p.Form1.analysisMenu);
    const std::string typedFigures = analysis.simulationFigures.text();

    user.select(analysis, analysis.simulationSourceBox, TradeAnalysisWindow::kByJournal);
    EXPECT_EQ(analysis.simulationNote.text(),
              "Во всём журнале закрытых сделок с итогом в R: 19. Моделировать по журналу можно "
              "начиная с 20 сделок.");
    EXPECT_EQ(analysis.simulationFigures.text(), "");

    // The twentieth outcome, recorded in the journal's window, is enough.
    user.click(p.Form1, p.Form1.journalWindowMenu);
    JournalWindow& journal = p.Journal;
    user.chooseRow(journal, journal.entriesGrid, 0);
    user.paste(journal.exitPriceEdit, "95");
    user.click(journal, journal.recordButton);
    ASSERT_EQ(journal.statusLine.text(), "Итог сделки записан в журнал: -50,00 руб., -1,00R.");
    EXPECT_EQ(analysis.simulationNote.text(),
              "Риск на сделку 2,00 %; каждая сделка — случайный итог из 20 закрытых сделок "
              "всего журнала, в среднем +0,35R.");
    const std::string drawn = analysis.simulationFigures.text();
    EXPECT_NE(drawn, "");
    EXPECT_NE(drawn, typedFigures);

    // The journal's filter decides the record, and the note names it: no futures trades,
    // nothing to draw from.
    user.select(journal, journal.marketBox, "Фьючерсы");
    EXPECT_EQ(analysis.simulationNote.text(),
              "В журнале (фильтр: Фьючерсы) закрытых сделок с итогом в R: 0. Моделировать по "
              "журналу можно начиная с 20 сделок.");
    user.select(journal, journal.marketBox, JournalWindow::kAllMarkets);
    EXPECT_EQ(analysis.simulationFigures.text(), drawn); // the same seed, the same sequences

    user.select(analysis, analysis.simulationSourceBox, TradeAnalysisWindow::kByWinRate);
    EXPECT_EQ(analysis.simulationFigures.text(), typedFigures);
}

// The account's risk window, open beside the journal, follows a trade entered and closed there.
TEST_F(JournalRecordInProgram, TheAccountRiskWindowFollowsTheJournalsChanges) {
    Program& p = start();
    JournalEntry plan = plannedTrade("2026-03-11 10:00:00");
    p.journal.add(plan);
    UserActions user(p);
    user.click(p.Form1, p.Form1.accountRiskMenu);
    AccountRiskWindow& risk = p.AccountRiskView;
    ASSERT_EQ(risk.riskNowFigures.text().rfind("Сделок: 0\n", 0), 0u) << risk.riskNowFigures.text();

    user.click(p.Form1, p.Form1.journalWindowMenu);
    JournalWindow& journal = p.Journal;
    user.chooseRow(journal, journal.entriesGrid, 0);
    user.select(journal, journal.stateBox, "Открыта");
    user.click(journal, journal.stateButton);
    EXPECT_EQ(risk.riskNowFigures.text().rfind("Сделок: 1\nРиск до стопов: 50,00 руб.", 0), 0u)
        << risk.riskNowFigures.text();

    user.paste(journal.exitPriceEdit, "95");
    user.click(journal, journal.recordButton);
    EXPECT_EQ(risk.riskNowFigures.text().rfind("Сделок: 0\n", 0), 0u) << risk.riskNowFigures.text();
    EXPECT_NE(risk.riskNowFigures.text().find("Убыток дня: "), std::string::npos);
}

} // namespace
} // namespace pelorix::testing
