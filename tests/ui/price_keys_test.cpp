#include "exchange/instrument_store.h"
#include "main_window_fixture.h"

#include <gtest/gtest.h>

namespace pelorix {
namespace {

ExchangeInstrument contract(std::string ticker, std::string lastDay) {
    ExchangeInstrument i;
    i.ticker = std::move(ticker);
    i.market = ExchangeMarket::Futures;
    i.priceStep = "10";
    i.stepPrice = "18.47002";
    i.pointValue = "1.847002";
    i.margin = "31345.81";
    i.lastTradeDate = std::move(lastDay);
    i.fetchedAt = "2026-12-14 09:00:00";
    return i;
}

ExchangeInstrument share(std::string ticker, std::string lot) {
    ExchangeInstrument i;
    i.ticker = std::move(ticker);
    i.priceStep = "0.01";
    i.lotSize = std::move(lot);
    i.fetchedAt = "2026-12-14 09:00:00";
    return i;
}

// The main window over a few stored instruments, on Monday 14 December 2026.
class PriceKeys : public testing::MainWindowFixture {
protected:
    FixedClock clock{"2026-12-14 10:00:00"};
    Environment clocked{dialogs, shell, folder.path(), ',', "Pelorix", {}, clock};

    TForm1& startOver() {
        InstrumentStore(folder.path())
            .replaceAll({share("SBER", "10"), contract("RIU6", "2026-09-17"),
                         contract("RIZ6", "2026-12-17")});
        program = std::make_unique<Program>(clocked);
        program->create();
        program->Form1.show();
        program->activate(program->Form1);
        return program->Form1;
    }
    void choose(const std::string& ticker) {
        user().selectText(form(), form().instrumentBox, 0, std::string::npos);
        type(form().instrumentBox, ticker);
    }
    void calculate() { user().click(form(), form().Button1); }
};

// Up and Down were the keys that walk the ticket's fields; a price field with a known step takes
// them for its price, and every other field, or a price without a step, keeps the walk.
TEST_F(PriceKeys, AStepKnownTurnsTheArrowsOfAPriceFieldIntoPriceSteps) {
    struct Case {
        int tab;
        const char* step; // typed in the step field; nullptr: the instrument's
        Edit TForm1::*field;
        const char* price;
        Key key;
        const char* priceAfter;
        Edit TForm1::*focusAfter;
    };
    const Case cases[] = {
        {0, "", &TForm1::Edit3, "100,3", Key::Up, "100,3", &TForm1::Edit2},
        {0, "", &TForm1::Edit4, "100,3", Key::PageUp, "100,3", &TForm1::Edit4},
        {0, "0,01", &TForm1::Edit3, "100,3", Key::Up, "100,31", &TForm1::Edit3},
        {0, "0,05", &TForm1::Edit4, "99,95", Key::ShiftUp, "100,45", &TForm1::Edit4},
        {0, "0,01", &TForm1::Edit5, "0,5", Key::PageDown, "0,5", &TForm1::Edit5},
        {1, "10", &TForm1::Edit5, "101250", Key::PageDown, "100250", &TForm1::Edit5},
        {1, "10", &TForm1::Edit11, "101250", Key::Down, "101250", &TForm1::Edit9},
        {1, "abc", &TForm1::Edit3, "101250", Key::Down, "101250", &TForm1::Edit4},
    };
    TForm1& f = startOver();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tab) + " " + c.step + " " + c.price);
        chooseTab(c.tab);
        paste(f.priceStepEdit, c.step);
        paste(f.Edit3, c.price);
        paste(f.Edit4, c.price);
        paste(f.Edit5, c.price);
        press(f.*c.field, c.key);
        const bool priceField = c.field != &TForm1::Edit11;
        EXPECT_EQ((f.*(priceField ? c.field : &TForm1::Edit3)).text(), c.priceAfter);
        EXPECT_EQ(f.focused(), &(f.*c.focusAfter));
    }
    EXPECT_TRUE(dialogs.boxes.empty()) << dialogs.boxes.front();
}

TEST_F(PriceKeys, AMovedPriceRunsTheFieldsRulesAsTypingDoes) {
    TForm1& f = startOver();
    chooseTab(0);
    choose("SBER");
    paste(f.Edit3, "250,005");
    EXPECT_EQ(f.exchangeDateLabel.text(), "Не кратно шагу цены 0,01: вход");
    // Moved by whole steps an off-step price stays off the step, and says so.
    press(f.Edit3, Key::ShiftDown);
    EXPECT_EQ(f.Edit3.text(), "249,905");
    EXPECT_EQ(f.exchangeDateLabel.text(), "Не кратно шагу цены 0,01: вход");
    // The prices typed over are the ones the calculation reads.
    paste(f.Edit1, "100000");
    paste(f.Edit2, "2");
    paste(f.Edit4, "240");
    paste(f.Edit5, "270");
    press(f.Edit3, Key::Up);
    press(f.Edit3, Key::Up);
    EXPECT_EQ(f.Edit3.text(), "249,925");
    focus(f.Edit4);
    press(f.Edit4, Key::PageUp);
    EXPECT_EQ(f.Edit4.text(), "241");
    calculate();
    ASSERT_TRUE(program->plan.current());
    EXPECT_EQ(program->plan.current()->inputs.entry, "249,925");
    EXPECT_EQ(program->plan.current()->inputs.stop, "241");
}

TEST_F(PriceKeys, ASharesCountOffTheLotIsMarkedBesideItAndKept) {
    struct Case {
        const char* lot;
        const char* shares;
        const char* note;
    };
    const Case cases[] = {
        {"10", "25", "Не кратно лоту 10"},
        {"10", "30", ""},
        {"10", "", ""},
        {"10", "0", ""},
        {"1", "25", ""},
        {"", "25", ""},
        {"10", "2,5", "Не кратно лоту 10"},
    };
    TForm1& f = startOver();
    chooseTab(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lot) + " " + c.shares);
        paste(f.takenSharesEdit, c.shares);
        paste(f.lotSizeEdit, c.lot);
        EXPECT_EQ(f.takenLotsNote.text(), c.note);
        EXPECT_EQ(f.takenLotsNote.fontColor(), *c.note ? Color::warning() : Color::black());
        EXPECT_EQ(f.takenSharesEdit.text(), c.shares);
    }

    // The analysis takes the size as typed and names it as no whole number of lots.
    choose("SBER");
    paste(f.Edit1, "100000");
    paste(f.Edit2, "2");
    paste(f.Edit3, "250");
    paste(f.Edit4, "240");
    paste(f.Edit5, "270");
    paste(f.takenSharesEdit, "25");
    calculate();
    ASSERT_TRUE(program->plan.current());
    EXPECT_EQ(program->plan.current()->takenSize, 25);
    user().click(f, f.analysisMenu);
    EXPECT_EQ(program->TradeAnalysis.takenSizeNote.text(), "Не кратно лоту 10 акций.");
    EXPECT_TRUE(dialogs.boxes.empty()) << dialogs.boxes.front();
}

TEST_F(PriceKeys, AContractPastItsLastDayIsRefusedAtTheCalculationByTheClock) {
    TForm1& f = startOver();
    chooseTab(1);
    paste(f.Edit1, "1000000");
    paste(f.Edit2, "2");
    paste(f.Edit3, "101250");
    paste(f.Edit4, "99500");
    paste(f.Edit5, "106000");
    paste(f.Edit11, "5");
    choose("RIZ6"); // its last day is Thursday: three days left, marked
    EXPECT_EQ(f.lastDayLabel.fontColor(), Color::warning());
    calculate();
    ASSERT_TRUE(program->plan.current());
    EXPECT_TRUE(dialogs.boxes.empty()) << dialogs.boxes.front();

    clock.set("2026-12-18 10:00:00"); // the window stayed open past the last day
    calculate();
    EXPECT_FALSE(program->plan.current());
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0], "info: Контракт RIZ6 больше не торгуется: его последний день "
                                "торгов 17.12.2026. Выберите следующий контракт.");

    // A ticker only marked when chosen and left in the field is refused at the calculation.
    dialogs.boxes.clear();
    choose("RIU6");
    EXPECT_TRUE(dialogs.boxes.empty());
    calculate();
    EXPECT_FALSE(program->plan.current());
    EXPECT_EQ(dialogs.boxes.size(), 1u);
}

} // namespace
} // namespace pelorix
