// A figure a thousand times too large (1e308 typed, imported or left in a file) never becomes an
// infinity in a figure or a box: it is refused with its field, in one Russian line, and nothing
// the journal holds is lost.
#include "base/user_actions.h"
#include "journal/journal_csv.h"
#include "journal/journal_exits.h"
#include "journal/journal_targets.h"
#include "journal/plan_recorder.h"
#include "journal_test_entries.h"
#include "support/error_of.h"
#include "support/program_fixture.h"
#include "ui/ticket_entry.h"

#include <cmath>
#include <gtest/gtest.h>

namespace pelorix::testing {
namespace {

bool holdsNoInfinity(const std::string& text) {
    return text.find("inf") == std::string::npos && text.find("nan") == std::string::npos &&
           text.find("Invalid") == std::string::npos && text.find("overflow") == std::string::npos;
}

// One trade out to CSV with a cell of it replaced, read back.
JournalImport importedWith(const std::string& written, const std::string& typed) {
    JournalEntry e = plannedTrade("2026-03-02 10:00:00");
    e.targets = {{110, 60}, {120, 40}};
    e.state = EntryState::Open;
    e.exits = {{110, 60, "2026-03-03"}};
    std::string file = journalCsv(std::vector<JournalEntry>{e}, ',');
    const auto at = file.find(written);
    EXPECT_NE(at, std::string::npos) << written;
    if (at != std::string::npos) file.replace(at, written.size(), typed);
    return readJournalCsv(file, ',');
}

TEST(HugeFigures, AnImportedFigurePastTheJournalIsRefusedWithItsField) {
    struct Case {
        const char* written;
        const char* typed;
        const char* field; // none: the line is taken
    };
    const Case cases[] = {
        {"110 — 60 %;", "1e308 — 60 %;", "Цели"},
        {"110 — 60 %;", "1e400 — 60 %;", "Цели"},
        {"110 — 60 % — 03.03.2026", "1e308 — 60 % — 03.03.2026", "Выходы"},
        {"110 — 60 % — 03.03.2026", "1e400 — 60 % — 03.03.2026", "Выходы"},
        {";10;;", ";1e308;;", "Объём"},
        {";10;;", ";1e400;;", "Объём"},
        // Tiny figures are figures: a part of a ten-millionth of a percent, a subnormal cost.
        {"110 — 60 % — 03.03.2026", "110 — 1e-7 % — 03.03.2026", nullptr},
        {";10;0;0;0;", ";10;1e-320;0;0;", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const JournalImport read = importedWith(c.written, c.typed);
        if (!c.field) {
            ASSERT_EQ(read.accepted.size(), 1u)
                << (read.refused.empty() ? "" : read.refused[0].reason);
            const JournalEntry& e = read.accepted[0];
            EXPECT_TRUE(std::isfinite(double(lossAtStop(e))));
            EXPECT_TRUE(std::isfinite(double(openSharePercent(e))));
            continue;
        }
        ASSERT_EQ(read.refused.size(), 1u);
        EXPECT_EQ(read.refused[0].field, c.field);
        EXPECT_TRUE(holdsNoInfinity(read.refused[0].reason)) << read.refused[0].reason;
    }
}

TEST(HugeFigures, StoredTargetsAndPartsPastTheJournalAreNotRead) {
    for (const char* bad : {"1e308 60;120 40", "110 1e308", "inf 60;120 40", "110 -60"})
        EXPECT_FALSE(targetsOfStored(bad)) << bad;
    EXPECT_TRUE(targetsOfStored("110 1e-7;120 99.9999999"));
    EXPECT_FALSE(exitsOfStored("1e308 50 2026-03-05"));
    EXPECT_TRUE(exitsOfStored("1e-300 50 2026-03-05"));
}

class HugeFiguresTyped : public ProgramTest {
protected:
    void calculate(const std::string& capital) {
        TicketInputs t;
        t.capital = capital;
        t.riskPercent = "2";
        t.entry = "100";
        t.stop = "95";
        t.target = "115";
        UserActions user(*program);
        enterTicket(user, program->Form1, t);
        user.click(program->Form1, program->Form1.Button1);
        ASSERT_NE(program->plan.current(), nullptr) << ::testing::PrintToString(dialogs.boxes);
    }
    void typeOver(Edit& field, const std::string& text) {
        UserActions user(*program);
        user.selectText(program->TradeAnalysis, field, 0, std::string::npos);
        user.type(program->TradeAnalysis, field, text);
    }
    std::string save() {
        UserActions(*program).key(program->TradeAnalysis, program->TradeAnalysis.takenSizeEdit,
                                  Key::CtrlS);
        return program->TradeAnalysis.statusLine.text();
    }
    void expectNoInfinityAnywhere() {
        program->AccountRiskView.refresh();
        for (const Label* l : {&program->AccountRiskView.riskNowFigures,
                               &program->AccountRiskView.riskWithTicketFigures,
                               &program->AccountRiskView.breachesLabel})
            EXPECT_TRUE(holdsNoInfinity(l->text())) << l->text();
        EXPECT_EQ(dialogs.boxes, Boxes{});
    }
};

// A size or a target typed past any figure in the analysis is refused there, and the proposed
// size stays the plan's.
TEST_F(HugeFiguresTyped, InTheAnalysisASizeOrTargetPastAnyFigureIsRefused) {
    start();
    calculate("100000");
    TradeAnalysisWindow& a = program->TradeAnalysis;
    const Real proposed = program->plan.current()->takenSize;
    // Typed as a person types them: digits, a one and its zeros.
    for (const std::size_t zeros : {308u, 15u, 4000u}) {
        const std::string size = "1" + std::string(zeros, '0');
        SCOPED_TRACE(zeros);
        typeOver(a.takenSizeEdit, size);
        EXPECT_EQ(a.takenSizeNote.text().rfind("Размер слишком велик; считается предложенный: ", 0),
                  0u)
            << a.takenSizeNote.text();
        EXPECT_EQ(program->plan.current()->takenSize, proposed);
        expectNoInfinityAnywhere();
    }
    typeOver(a.takenSizeEdit, "400");
    typeOver(a.targetPrice1, "1" + std::string(308, '0'));
    typeOver(a.targetShare1, "100");
    EXPECT_EQ(a.targetsNote.text().rfind("Цель 1: цена «1000", 0), 0u) << a.targetsNote.text();
    EXPECT_NE(a.targetsNote.text().find("…» слишком велика. Пока считается одна цель из расчёта."),
              std::string::npos)
        << a.targetsNote.text();
    EXPECT_TRUE(program->plan.current()->targets.empty());
    EXPECT_EQ(save(), kPlanSaved);
    expectNoInfinityAnywhere();
}

// The main window sizes a capital of 1E300 from its file as it always has; the journal refuses
// the plan with the figure it cannot hold, and the windows that read the plan show no infinity.
TEST_F(HugeFiguresTyped, APlanPastTheJournalIsRefusedWithItsFigure) {
    folder.writeBytes("capital.txt", "1E300");
    start();
    calculate(program->Form1.Edit1.text());
    // The window's own proposal is no size typed past any figure.
    EXPECT_EQ(program->TradeAnalysis.takenSizeNote.text().find("слишком велик"), std::string::npos)
        << program->TradeAnalysis.takenSizeNote.text();
    UserActions(*program).key(program->TradeAnalysis, program->TradeAnalysis.takenSizeEdit,
                              Key::CtrlS);
    EXPECT_EQ(dialogs.boxes, Boxes{"info: План не записан: «Объём» 4E297 больше, чем журнал может "
                                   "учесть (до 1E15). Проверьте цены, объём и капитал."});
    dialogs.boxes.clear();
    EXPECT_TRUE(program->journal.entries().empty());
    expectNoInfinityAnywhere();
}

} // namespace
} // namespace pelorix::testing
