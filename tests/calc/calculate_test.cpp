/*
 * Drives the main window through CalcHarness: type a ticket, press calculate, then check how
 * commission rates are read. An unreadable figure should stop the command with one error box,
 * leaving results as markResults set them or as far as the calculation had written.
 */
#include "calc_harness.h"

#include <gtest/gtest.h>

#include <ostream>

namespace pelorix::testing {
namespace {

using Boxes = std::vector<std::string>;

Ticket longStocks() {
    Ticket t;
    t.side = "Лонг";
    t.tab = 0;
    return t;
}

TEST(CommissionRates, AreReadInTheirOrderAndSummedPerMarket) {
    CalcHarness h;
    h.rates.fields = {
        {"combrspot", "0,1"}, {"comstockspot", "0,1"}, {"combrfut", "1,5"}, {"comstockfut", "0,5"}};
    Ticket t;
    t.tab = 1;
    t.entry = "1500";
    t.stop = "1490";
    t.target = "1560";
    h.enter(t);

    h.press();

    // The order is the same on the futures tab, where the test name says only that market's pair
    // is summed.
    EXPECT_EQ(h.rates.reads,
              (std::vector<std::string>{"combrspot", "comstockspot", "combrfut", "comstockfut"}));
    // 3 contracts × 2 per side × 2 sides = 12, 0,01 % of the capital.
    EXPECT_EQ(h.form.Edit7.text(), "0,31");
    EXPECT_EQ(h.form.Edit8.text(), "1,79");

    h.form.TabControl1.setTabIndex(0);
    h.enter(longStocks());
    h.press();
    // On the stocks tab the two spot rates, 0,1 each, add to 0,2, which turns the 5 % fall from
    // 100 to 95 into 5,39.
    EXPECT_EQ(h.form.Edit7.text(), "5,39");
    EXPECT_TRUE(h.dialogs.boxes.empty());
}

struct RateFault {
    const char* field;
    std::string stored;
    std::string errorText;
};

void PrintTo(const RateFault& c, std::ostream* os) {
    *os << c.field;
}

class UnreadableCommission : public ::testing::TestWithParam<RateFault> {};

TEST_P(UnreadableCommission, StopsTheCommandBeforeAnythingIsWritten) {
    const RateFault& f = GetParam();
    CalcHarness h;
    h.rates.fields[f.field] = f.stored;
    h.enter(longStocks());
    // The rates are read before anything is written, even before the quotation line is cleared, so
    // every marker survives.
    h.markResults();

    h.press();

    EXPECT_EQ(h.dialogs.boxes, Boxes{errorBox(f.errorText)});
    EXPECT_EQ(h.form.Label43.text(), "цитата");
    for (const auto& [name, text] : h.results())
        EXPECT_EQ(text, "прежнее") << name;
}

// This message ends in a bracket, after which the box adds no full stop. The float messages below
// already end in one, and their "0.5" fails because its point is not the window's comma separator.
const std::string kNullText = "Could not convert variant of type (Null) into type (OleStr)";

INSTANTIATE_TEST_SUITE_P(
    Fields, UnreadableCommission,
    ::testing::Values(RateFault{"combrspot", std::string(FakeCommissionRow::kNull), kNullText},
                      RateFault{"comstockfut", std::string(FakeCommissionRow::kNull), kNullText},
                      RateFault{"comstockspot", "", "'' is not a valid floating point value."},
                      RateFault{"combrfut", "0.5", "'0.5' is not a valid floating point value."}));

// A commission table that could not be opened has no fields: the command stops on the first rate.
TEST(CommissionRates, AnUnopenedCommissionTableEndsTheCommandWithTheMissingField) {
    Connection connection("ADOConnection2");
    const TableHandle closed(connection, "ADOTable2", std::string(kCommissionTable), ',');
    // A handle on a connection never opened stands in as the commission row, and its first read
    // fails naming the table and the field.
    CalcHarness h(closed);
    h.enter(longStocks());
    h.markResults();

    h.press();

    EXPECT_EQ(h.dialogs.boxes, Boxes{errorBox("ADOTable2: Field 'combrspot' not found.")});
    EXPECT_EQ(h.form.Label43.text(), "цитата");
}

// A pasted risk that is no number is read only when the outcome is chosen: the market risk and
// yield already written stay, the rest keeps the earlier texts.
TEST(Conversion, APastedTextStopsWhereItIsReadAndKeepsWhatWasWritten) {
    CalcHarness h;
    h.enter(longStocks());
    // The paste runs inside runHandler, as a user's edit would, and its boxes are cleared so that
    // only the press's boxes are compared.
    runHandler(h.env, [&] { h.form.Edit2.setText("2о"); }); // a Cyrillic о, pasted
    h.markResults();
    h.dialogs.boxes.clear();

    h.press();

    EXPECT_EQ(h.dialogs.boxes, Boxes{errorBox("'2о' is not a valid floating point value.")});
    const auto r = h.results();
    // With zero rates the risk is the 5 % fall and the yield the 15 % rise, 5000 and 15000 roubles
    // of the 100000 capital.
    EXPECT_EQ(r.at("Edit7"), "5");
    EXPECT_EQ(r.at("Edit8"), "15");
    EXPECT_EQ(r.at("Edit13"), "15000 руб.");
    EXPECT_EQ(r.at("Edit12"), "5000 руб.");
    EXPECT_EQ(r.at("Label17"), "прежнее");
    EXPECT_EQ(h.form.Label11.text(), "");
}

} // namespace
} // namespace pelorix::testing
