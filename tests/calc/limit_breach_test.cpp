#include "calc/limit_breach.h"

#include <gtest/gtest.h>

namespace pelorix {
namespace {

using Breaches = std::vector<LimitBreach>;

// Names are the trader's own and may hold whatever the codes and the words use themselves.
TEST(LimitBreach, CodesKeepEveryFigureAndNameAndReadBackAsTheSameWords) {
    const Breaches breaches{
        {LimitKind::TotalRisk, std::nullopt, 50},
        {LimitKind::InstrumentRisk, 2.004, 1.5, "Si-3.26:FORTS; 100%»"},
        {LimitKind::GroupRisk, 6.2, 5, "нефть» 7,00 % капитала"},
        {LimitKind::Margin, 1234.5, 30},
        {LimitKind::DayLoss, 0.09, 0.09},
        {LimitKind::WeekLoss, 5.555, 5},
    };
    const std::string code = breachesCode(breaches);
    EXPECT_EQ(code, "total_risk:-:50;instrument_risk:2:1.5:Si-3.26:FORTS%3B 100%25»;"
                    "group_risk:6.2:5:нефть» 7,00 %25 капитала;margin:1234.5:30;"
                    "day_loss:0.09:0.09;week_loss:5.56:5");
    const auto decoded = breachesOfCode(code);
    ASSERT_TRUE(decoded);
    for (const char sep : {',', '.'}) {
        const std::string line = breachesLine(breaches, sep);
        EXPECT_EQ(breachesLine(*decoded, sep), line);
        EXPECT_EQ(shownBreaches(code, sep), line);
        // The words read back as the same code, with either separator.
        EXPECT_EQ(storedBreachesOf(line), code) << line;
    }
    EXPECT_EQ(breachesLine(breaches, ','),
              "Риск открытых сделок не ограничен (сделка без стопа) — больше лимита 50 %; "
              "Риск по инструменту «Si-3.26:FORTS; 100%»» 2,00 % капитала — больше лимита 1,5 %; "
              "Риск по группе «нефть» 7,00 % капитала» 6,20 % капитала — больше лимита 5 %; "
              "ГО открытых сделок 1\u00A0234,50 % капитала — больше лимита 30 %; "
              "Убыток дня 0,09 % капитала — лимит 0,09 % достигнут; "
              "Убыток недели 5,56 % капитала — лимит 5 % достигнут");
    EXPECT_TRUE(breachesOfCode("")->empty());
    EXPECT_EQ(storedBreachesOf(""), "");
}

// What the program did not write is kept as it is, and shown so.
TEST(LimitBreach, AnyOtherTextIsNoCodeAndStaysAsItIs) {
    for (const std::string text : {
             "Убыток дня 1 % капитала — лимит 1 % достигнут", // not the program's two decimals
             "Риск открытых сделок 3,70 % капитала — больше лимита 3,6 %; ",
             "Риск открытых сделок 3,70 % капитала — больше лимита 3,6 %;Убыток дня",
             "лимит превышен",
             "margin:-:30",             // only a risk is without bound
             "total_risk:1",            // no limit
             "group_risk:1:2",          // no name
             "week_loss:1:2:x",         // a name where none goes
             "instrument_risk:1:2:a%2", // a broken escape
             "daily_loss:1:2",
         }) {
        EXPECT_FALSE(breachesOfCode(text)) << text;
        EXPECT_EQ(storedBreachesOf(text), text);
        EXPECT_EQ(shownBreaches(text, ','), text);
    }
}

// A long line another program wrote, full of the words' own marks, is read at once and kept.
TEST(LimitBreach, ALongLineOfMarksIsKeptAsItIs) {
    std::string marks = "Риск по группе «";
    for (int i = 0; i < 120; ++i)
        marks += "» 1 % капитала — больше лимита ; ";
    EXPECT_FALSE(breachesOfLine(marks));
    // Breaches the program could have written, beyond any line it writes.
    std::string many;
    for (int i = 0; i < 200; ++i)
        many += std::string(many.empty() ? "" : "; ") +
                "Риск по инструменту «BR» 2,00 % капитала — больше лимита 1,5 %";
    EXPECT_EQ(storedBreachesOf(many), many);
}

} // namespace
} // namespace pelorix
