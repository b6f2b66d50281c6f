#include "exchange/instrument_store.h"
#include "main_window_fixture.h"
#include "presets/ticket_preset.h"

#include <gtest/gtest.h>

namespace pelorix {
namespace {

ExchangeInstrument contract(std::string ticker, std::string name, std::string lastDay) {
    ExchangeInstrument i;
    i.ticker = std::move(ticker);
    i.market = ExchangeMarket::Futures;
    i.name = std::move(name);
    i.priceStep = "1";
    i.stepPrice = "1";
    i.pointValue = "1";
    i.margin = "18210.5";
    i.lotVolume = "1000";
    i.lastTradeDate = std::move(lastDay);
    i.fetchedAt = "2026-12-12 19:05:00";
    return i;
}

ExchangeInstrument rih7() {
    ExchangeInstrument i = contract("RIH7", "RTS-3.27", "2027-03-18");
    i.priceStep = "10";
    i.stepPrice = "18.47002";
    i.pointValue = "1.847002";
    i.margin = "31345.81";
    i.lotVolume = "1";
    return i;
}

ExchangeInstrument sber() {
    ExchangeInstrument i;
    i.ticker = "SBER";
    i.name = "Сбербанк";
    i.longName = "Сбербанк России ПАО ао";
    i.decimals = 2;
    i.priceStep = "0.01";
    i.lotSize = "10";
    i.prevPrice = "301.5";
    i.fetchedAt = "2026-12-12 19:05:00";
    return i;
}

// The main window over stored exchange instruments on Monday 14 December 2026, the trader typing
// into the instrument box as he does: over what it holds, letter by letter.
class InstrumentBox : public testing::MainWindowFixture {
protected:
    FixedClock clock{"2026-12-14 10:00:00"};
    Environment clocked{dialogs, shell, folder.path(), ',', "Pelorix", {}, clock};

    TForm1& startOver(const std::vector<ExchangeInstrument>& stored) {
        InstrumentStore(folder.path()).replaceAll(stored);
        program = std::make_unique<Program>(clocked);
        program->create();
        program->Form1.show();
        program->activate(program->Form1);
        return program->Form1;
    }
    void typeOver(const std::string& text) {
        focus(form().instrumentBox);
        user().selectText(form(), form().instrumentBox, 0, std::string::npos);
        type(form().instrumentBox, text);
    }
};

TEST_F(InstrumentBox, OffersTheMarketsInstrumentsByCodeOrNameTheTradingOnesFirst) {
    TForm1& f = startOver({contract("RIM7", "RTS-6.27", "2027-06-17"), rih7(),
                           contract("RIZ6", "RTS-12.26", "2026-12-11"),
                           contract("SiH7", "Si-3.27", "2027-03-18"), sber(),
                           contract("SBERH7", "SBRF-3.27", "2027-03-18")});
    chooseTab(1);
    typeOver("RI");
    EXPECT_EQ(f.instrumentBox.items(),
              (std::vector<std::string>{"RIH7 — RTS-3.27 — до 18.03.2027",
                                        "RIM7 — RTS-6.27 — до 17.06.2027"}));
    // The entry chosen from the list is the contract, named as the exchange spells it.
    user().select(f, f.instrumentBox, "RIH7 — RTS-3.27 — до 18.03.2027");
    EXPECT_EQ(f.instrumentBox.text(), "RIH7");
    EXPECT_EQ(f.instrumentBox.items().size(), 4u); // the whole list again, the ended left out
    EXPECT_EQ(f.Edit9.text(), "31345,81");
    EXPECT_EQ(f.exchangeDateLabel.text(), "ГО биржи на 12.12.2026");

    chooseTab(0);
    typeOver("Сбер"); // a name, in Russian, on the stock tab: the share, not the contract
    EXPECT_EQ(f.instrumentBox.items(), (std::vector<std::string>{"SBER — Сбербанк"}));
    EXPECT_EQ(f.exchangeDateLabel.text(), "");
    user().select(f, f.instrumentBox, "SBER — Сбербанк");
    EXPECT_EQ(f.instrumentBox.text(), "SBER");
    EXPECT_EQ(f.lotSizeEdit.text(), "10");
    EXPECT_TRUE(dialogs.boxes.empty()) << dialogs.boxes.front();
}

TEST_F(InstrumentBox, AnUnknownCodeTakesTheExchangesFiguresAwayAndIsNeverSizedWithThem) {
    TForm1& f = startOver({contract("SiH7", "Si-3.27", "2027-03-18"), rih7()});
    chooseTab(1);
    typeOver("SiH7");
    EXPECT_EQ(f.Edit9.text(), "18210,5");
    paste(f.Edit11, "1");
    paste(f.Edit10, "2"); // his own point value
    // A letter too many after the code.
    user().selectText(f, f.instrumentBox, 4, 0);
    type(f.instrumentBox, "X");
    EXPECT_EQ(f.instrumentBox.text(), "SiH7X");
    EXPECT_EQ(f.exchangeDateLabel.text(), "Нет такого инструмента: SiH7X");
    EXPECT_EQ(f.exchangeDateLabel.fontColor(), Color::warning());
    EXPECT_EQ(f.Edit9.text(), "");
    EXPECT_EQ(f.priceStepEdit.text(), "");
    EXPECT_EQ(f.Edit10.text(), "2");
    EXPECT_FALSE(f.chosenInstrument());

    paste(f.Edit1, "1000000");
    paste(f.Edit2, "1");
    paste(f.Edit3, "98500");
    paste(f.Edit4, "98100");
    paste(f.Edit5, "99500");
    user().click(f, f.Button1);
    EXPECT_FALSE(program->plan.last()); // refused: the margin is to be typed
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(f.inputs().ticker, "SiH7X");

    // Half way through a code nothing is said yet; a code of the other market is unknown here.
    typeOver("Si");
    EXPECT_EQ(f.exchangeDateLabel.text(), "");
    typeOver("SBER");
    EXPECT_EQ(f.exchangeDateLabel.text(), "Нет такого инструмента: SBER");
}

TEST_F(InstrumentBox, EachMarketKeepsItsOwnBoxAndAPresetTakesTheBoxOfItsMarket) {
    TForm1& f = startOver({contract("SiH7", "Si-3.27", "2027-03-18"), sber()});
    chooseTab(0);
    typeOver("SBER");
    EXPECT_EQ(f.Edit3.text(), "301,5");
    paste(f.Edit2, "1");
    chooseTab(1);
    EXPECT_EQ(f.Edit3.text(), "0"); // the share's last close is no price of a contract
    EXPECT_EQ(f.instrumentBox.text(), "");
    EXPECT_EQ(f.priceStepEdit.text(), "");
    EXPECT_EQ(f.exchangeDateLabel.text(), "");
    typeOver("SiH7");
    EXPECT_EQ(f.priceStepEdit.text(), "1");
    for (int tab : {2, 0}) // by Forex, where neither box is shown
        chooseTab(tab);
    EXPECT_EQ(f.instrumentBox.text(), "SBER");
    EXPECT_EQ(f.priceStepEdit.text(), "0,01");
    EXPECT_EQ(f.exchangeDateLabel.text(), "Лот и шаг биржи на 12.12.2026");
    EXPECT_EQ(f.chosenInstrument()->ticker, "SBER");
    EXPECT_EQ(f.Edit3.text(), "301,5");
    const TicketPreset preset = presetOf("SBER 1 %", f.inputs(), {});
    EXPECT_EQ(preset.ticket.market, MarketTab::Stocks);
    EXPECT_EQ(preset.ticket.ticker, "SBER");
    chooseTab(1);
    EXPECT_EQ(f.instrumentBox.text(), "SiH7");
    EXPECT_EQ(f.priceStepEdit.text(), "1");
    EXPECT_EQ(f.Edit9.text(), "18210,5");
    EXPECT_TRUE(dialogs.boxes.empty()) << dialogs.boxes.front();
}

TEST_F(InstrumentBox, TheExchangesFiguresAreShownWholeAndItsPricesOfferedNeverImposed) {
    ExchangeInstrument fine = contract("EDH7", "ED-3.27", "2027-03-18");
    fine.priceStep = "5e-06";
    fine.prevSettlePrice = "1.08215";
    fine.highLimit = "1.1";
    fine.lowLimit = "1.05";
    fine.exchangeFee = "2.52";
    TForm1& f = startOver({fine, sber()});
    chooseTab(1);
    typeOver("EDH7");
    EXPECT_EQ(f.priceStepEdit.text(), "0,000005");
    EXPECT_EQ(f.Edit3.text(), "1,08215"); // the last settlement, in an empty entry
    paste(f.Edit4, "1,04");
    EXPECT_EQ(f.exchangeDateLabel.text(), "Вне лимитов дня 1,05–1,1: стоп");
    EXPECT_EQ(f.exchangeDateLabel.fontColor(), Color::warning());
    paste(f.Edit4, "1,07");
    paste(f.Edit5, "1,2");
    EXPECT_EQ(f.exchangeDateLabel.text(), "Вне лимитов дня 1,05–1,1: цель");
    paste(f.Edit5, "1,1");
    EXPECT_EQ(f.exchangeDateLabel.text(), "ГО биржи на 12.12.2026, сбор 2,52");

    // The fee is counted at entry and at exit of each contract in the plan's costs.
    paste(f.Edit1, "1000000");
    paste(f.Edit2, "1");
    paste(f.Edit11, "2");
    paste(f.Edit10, "1000");
    user().click(f, f.Button1);
    ASSERT_TRUE(program->plan.last());
    EXPECT_DOUBLE_EQ(double(program->plan.last()->sized.requested.entryCost), 2 * 2.52);
    EXPECT_DOUBLE_EQ(double(program->plan.last()->sized.requested.exitCostFixed), 2 * 2.52);

    // A price the trader typed is his: choosing the contract again leaves it.
    chooseTab(0);
    paste(f.Edit3, "300");
    typeOver("SBER");
    EXPECT_EQ(f.Edit3.text(), "300");
    // The offered price leaves with the instrument it came from.
    paste(f.Edit3, "0");
    typeOver("SBERX");
    typeOver("SBER");
    EXPECT_EQ(f.Edit3.text(), "301,5");
    typeOver("SBERX");
    EXPECT_EQ(f.Edit3.text(), "0");
}

} // namespace
} // namespace pelorix
