#include "exchange/instrument_store.h"
#include "main_window_fixture.h"

#include <gtest/gtest.h>

namespace pelorix {
namespace {

ExchangeInstrument contract(std::string ticker, std::string lastDay = "2027-03-18") {
    ExchangeInstrument i;
    i.ticker = std::move(ticker);
    i.market = ExchangeMarket::Futures;
    i.priceStep = "10";
    i.stepPrice = "18.47002";
    i.pointValue = "1.847002";
    i.margin = "31345.81";
    i.lotVolume = "1";
    i.lastTradeDate = std::move(lastDay);
    i.fetchedAt = "2026-12-12 19:05:00";
    return i;
}

ExchangeInstrument share(std::string ticker) {
    ExchangeInstrument i;
    i.ticker = std::move(ticker);
    i.decimals = 2;
    i.priceStep = "0.01";
    i.lotSize = "10";
    i.fetchedAt = "2026-12-12 19:05:00";
    return i;
}

// The main window over stored exchange instruments, on Monday 14 December 2026 (the figures
// were fetched on Saturday: one trading day old).
class InstrumentField : public testing::MainWindowFixture {
protected:
    FixedClock clock{"2026-12-14 10:00:00"};
    Environment clocked{dialogs, shell, folder.path(), ',', "Pelorix", {}, clock};

    TForm1& startOver(const std::vector<ExchangeInstrument>& stored) {
        if (!stored.empty()) InstrumentStore(folder.path()).replaceAll(stored);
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
};

TEST_F(InstrumentField, AFuturesTickerFillsTheTicketAndTheTradeIsSizedFromIt) {
    TForm1& f = startOver({contract("RIH7"), share("SBER")});
    chooseTab(1);
    choose("rih7"); // as the trader types it
    EXPECT_EQ(f.Edit9.text(), "31345,81");
    EXPECT_EQ(f.Edit10.text(), "1,847002");
    EXPECT_EQ(f.priceStepEdit.text(), "10");
    EXPECT_EQ(f.exchangeDateLabel.text(), "ГО биржи на 12.12.2026");
    EXPECT_EQ(f.lastDayLabel.text(), "до 18.03.2027");
    EXPECT_EQ(f.Label36.text(), "3"); // the maximum contracts follow the filled margin

    paste(f.Edit1, "1000000");
    paste(f.Edit3, "101250");
    paste(f.Edit4, "99500");
    paste(f.Edit5, "106000");
    paste(f.Edit11, "5");
    user().click(f, f.Button1);
    ASSERT_TRUE(program->plan.last());
    EXPECT_EQ(f.instrumentBox.text(), "RIH7"); // the exchange's spelling, for the journal
    EXPECT_EQ(program->plan.last()->inputs.instrument(), "RIH7");
    EXPECT_DOUBLE_EQ(double(program->plan.last()->sized.requested.valuePerPrice), 5 * 1.847002);

    // A broker's margin typed over the exchange's is the trader's own: chosen again, and after
    // a new start, the ticker fills his, with the exchange's beside it one click away.
    paste(f.Edit9, "40000");
    const std::string ownNote = "Ваши: ГО; биржа: 31\u00A0345,81 на 12.12.2026 (щелчок — взять)";
    EXPECT_EQ(f.exchangeDateLabel.text(), ownNote);
    choose("RIH7");
    EXPECT_EQ(f.Edit9.text(), "40000");
    EXPECT_EQ(f.exchangeDateLabel.text(), ownNote);
    TForm1& again = startOver({});
    chooseTab(1);
    choose("RIH7");
    EXPECT_EQ(again.Edit9.text(), "40000");
    EXPECT_EQ(again.Edit10.text(), "1,847002");
    user().click(again, again.exchangeDateLabel);
    EXPECT_EQ(again.Edit9.text(), "31345,81");
    EXPECT_EQ(again.exchangeDateLabel.text(), "ГО биржи на 12.12.2026");
    EXPECT_TRUE(InstrumentStore(folder.path()).ownFigures("RIH7").empty());
    EXPECT_TRUE(dialogs.boxes.empty()) << dialogs.boxes.front();
}

TEST_F(InstrumentField, AShareFillsItsLotAndStepAndATickerOfTheOtherMarketNothing) {
    TForm1& f = startOver({contract("RIH7"), share("SBER")});
    chooseTab(0);
    choose("RIH7");
    EXPECT_EQ(f.priceStepEdit.text(), "");
    EXPECT_EQ(f.exchangeDateLabel.text(), "Нет такого инструмента: RIH7");
    choose("SBER");
    EXPECT_EQ(f.lotSizeEdit.text(), "10");
    EXPECT_EQ(f.priceStepEdit.text(), "0,01");
    EXPECT_EQ(f.exchangeDateLabel.text(), "Лот и шаг биржи на 12.12.2026");
    // On Futures the share is no contract: its note goes, the futures fields keep their own.
    const std::string margin = f.Edit9.text();
    chooseTab(1);
    EXPECT_EQ(f.exchangeDateLabel.text(), "");
    EXPECT_EQ(f.Edit9.text(), margin);
}

TEST_F(InstrumentField, AContractPastItsLastDayIsRefusedAndStaleOrEndingFiguresMarked) {
    TForm1& f = startOver({contract("RIZ6", "2026-12-11"), contract("RIZ6X", "2026-12-17")});
    chooseTab(1);
    const std::string margin = f.Edit9.text();
    // Met on the way to RIZ6X: named beside the field, nothing filled, no box in the typing.
    choose("RIZ6");
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(f.exchangeDateLabel.text(), "Контракт RIZ6 больше не торгуется");
    EXPECT_EQ(f.exchangeDateLabel.fontColor(), Color::warning());
    EXPECT_EQ(f.lastDayLabel.text(), "до 11.12.2026");
    EXPECT_EQ(f.Edit9.text(), margin);
    // Sized as it stands, it is refused.
    user().click(f, f.Button1);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0], "info: Контракт RIZ6 больше не торгуется: его последний день "
                                "торгов 11.12.2026. Выберите следующий контракт.");
    EXPECT_EQ(f.Edit9.text(), margin);

    clock.set("2026-12-15 10:00:00"); // Tuesday: the margin is two trading days old
    choose("RIZ6X");
    EXPECT_EQ(f.exchangeDateLabel.text(), "ГО биржи на 12.12.2026 — возможно, устарело");
    EXPECT_EQ(f.exchangeDateLabel.fontColor(), Color::warning());
    EXPECT_EQ(f.lastDayLabel.text(), "до 17.12.2026");
    EXPECT_EQ(f.lastDayLabel.fontColor(), Color::warning());
}

TEST_F(InstrumentField, APriceOffTheStepIsNamedAndLeftAsTyped) {
    TForm1& f = startOver({contract("RIH7"), share("SBER")});
    chooseTab(1);
    choose("RIH7");
    paste(f.Edit3, "101255");
    paste(f.Edit5, "106000");
    EXPECT_EQ(f.exchangeDateLabel.text(), "Не кратно шагу цены 10: вход");
    EXPECT_EQ(f.exchangeDateLabel.fontColor(), Color::warning());
    EXPECT_EQ(f.Edit3.text(), "101255");
    paste(f.Edit3, "101250");
    EXPECT_EQ(f.exchangeDateLabel.text(), "ГО биржи на 12.12.2026");
    EXPECT_EQ(f.exchangeDateLabel.fontColor(), Color::black());

    // A step typed by hand, with no instrument, is checked the same way, in decimal.
    chooseTab(0);
    paste(f.priceStepEdit, "0,05");
    paste(f.Edit3, "100,1");
    paste(f.Edit4, "99,97");
    paste(f.Edit5, "0,15");
    EXPECT_EQ(f.exchangeDateLabel.text(), "Не кратно шагу цены 0,05: стоп");
    paste(f.priceStepEdit, "");
    EXPECT_EQ(f.exchangeDateLabel.text(), "");
}

TEST_F(InstrumentField, WithoutATickerNothingIsReadOrWritten) {
    TForm1& f = startOver({});
    for (int tab : {1, 0, 2, 1})
        chooseTab(tab);
    focus(f.instrumentBox);
    EXPECT_EQ(f.inputs().instrument(), "");
    EXPECT_FALSE(folder.exists("instruments.db"));
    // Without the exchange the button says so and changes nothing.
    user().click(f, f.exchangeButton);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0], "info: Связь с биржей в этом запуске программы недоступна.");
}

} // namespace
} // namespace pelorix
