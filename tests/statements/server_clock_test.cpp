// A MetaTrader statement's times are on its broker's server clock: the trader tells it once per
// account, in a box, and the fills are put on the program's clock by his answer.
#include "base/user_actions.h"
#include "journal/shifted_time.h"
#include "statements/fill_pairing.h"
#include "statements/server_clock.h"
#include "support/program_fixture.h"

#include <ctime>
#include <deque>

namespace pelorix::testing {
namespace {

TEST(ServerClock, TheTradersAnswerIsReadAsHoursEastOfUtc) {
    struct Case {
        const char* typed;
        std::optional<int> minutes;
    };
    for (const Case c :
         {Case{"+3", 180}, Case{"3", 180}, Case{" +2 ", 120}, Case{"0", 0}, Case{"-5", -300},
          Case{"\u22125", -300}, Case{"5,5", 330}, Case{"+5,75", 345}, Case{"+14", 840},
          Case{"-12", -720}, Case{"+15", std::nullopt}, Case{"-13", std::nullopt},
          Case{"2,1", std::nullopt}, Case{"2.5", std::nullopt}, Case{"+-2", std::nullopt},
          Case{"+", std::nullopt}, Case{"", std::nullopt}, Case{"UTC+3", std::nullopt}}) {
        const ServerOffsetAnswer answer = serverOffsetOf(c.typed, ',');
        EXPECT_EQ(answer.minutes, c.minutes) << c.typed;
        EXPECT_EQ(answer.problem.empty(), c.minutes.has_value()) << c.typed;
    }
    EXPECT_EQ(serverOffsetOf("2.5", '.').minutes, 150);
    EXPECT_EQ(serverOffsetOf("UTC+3", ',').problem,
              "«UTC+3» — не смещение часов: нужно число часов от −12 до +14 с точностью до "
              "четверти часа, например «+3».");
}

TEST(ServerClock, IsWantedForEachMetaTraderAccountNotYetKnown) {
    StatementRead read;
    read.source = StatementSource::MetaTrader5;
    read.account = "888";
    read.fills.resize(2);
    read.fills[1].account = "999";
    EXPECT_EQ(accountWithoutServerClock(read, {}), "888");
    EXPECT_EQ(accountWithoutServerClock(read, {{"888", 120}}), "999");
    EXPECT_EQ(accountWithoutServerClock(read, {{"888", 120}, {"999", 180}}), std::nullopt);
    read.source = StatementSource::MetaTrader4;
    EXPECT_EQ(accountWithoutServerClock(read, {{"999", 180}}), "888");
    // The Russian reports run on Moscow time: nothing to ask.
    read.source = StatementSource::Quik;
    EXPECT_EQ(accountWithoutServerClock(read, {}), std::nullopt);
}

// The program's clock as minutes east of UTC, as the journal window takes it.
int localOffsetMinutes() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff / 60);
}

class ServerClockInTheJournal : public ProgramTest {
protected:
    // The program with its text box: each question kept, answered from `typed` (none for a
    // cancel), the suggested text when none is queued.
    Program& startWithTheBox() {
        Program& p = start();
        p.Journal.askText = [this](const std::string& question, const std::string& suggested) {
            asked.push_back(question);
            if (typed.empty()) return std::optional<std::string>(suggested);
            auto answer = typed.front();
            typed.pop_front();
            return answer;
        };
        UserActions(p).click(p.Form1, p.Form1.journalWindowMenu);
        return p;
    }
    std::filesystem::path fixture() const {
        return std::filesystem::path(PELORIX_SOURCE_DIR) / "tests" / "statements" / "fixtures" /
               "mt5_report_ru.html";
    }
    void importFixture(Program& p) {
        dialogs.files.push_back(fixture());
        user([&] { UserActions(p).click(p.Journal, p.Journal.statementButton); });
    }

    std::vector<std::string> asked;
    std::deque<std::optional<std::string>> typed;
};

TEST_F(ServerClockInTheJournal, IsAskedOnceForAnAccountAndTheFillsFollowTheAnswer) {
    Program& p = startWithTheBox();
    // A wrong answer is asked again, with what was wrong above the question.
    typed = {"два", "+2"};
    importFixture(p);
    EXPECT_EQ(asked, (std::vector<std::string>{
                         serverClockQuestion("888777666"),
                         serverClockQuestion("888777666", serverOffsetOf("два", ',').problem)}));
    EXPECT_EQ(p.journal.serverOffsets(), (std::map<std::string, int>{{"888777666", 120}}));
    ASSERT_TRUE(p.ImportPreview.visible());
    EXPECT_TRUE(p.ImportPreview.writeButton.enabled());
    user([&] { UserActions(p).click(p.ImportPreview, p.ImportPreview.writeButton); });
    const std::vector<PairedFill> fills = p.journal.fills();
    ASSERT_EQ(fills.size(), 2u);
    for (const PairedFill& f : fills)
        EXPECT_EQ(f.time, shiftedTime(f.statementTime, localOffsetMinutes() - 120));

    // The same statement again: no question, nothing new to write.
    importFixture(p);
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(p.journal.fills(), fills);
}

TEST_F(ServerClockInTheJournal, AQuestionLeftUnansweredImportsNothingAndIsAskedNextTime) {
    Program& p = startWithTheBox();
    typed = {std::nullopt};
    importFixture(p);
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_FALSE(p.ImportPreview.visible());
    EXPECT_EQ(p.Journal.statusLine.text(), serverClockUntold("888777666"));
    EXPECT_TRUE(p.journal.serverOffsets().empty());
    EXPECT_TRUE(p.journal.fills().empty());

    importFixture(p); // answered with the usual +3 this time
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(p.journal.serverOffsets(), (std::map<std::string, int>{{"888777666", 180}}));
}

} // namespace
} // namespace pelorix::testing
