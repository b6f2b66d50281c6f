// The account's currency on the Forex tab: a capital counted in another currency than the dollar
// is converted at the rate the trader types, kept with its day; without a rate the tab says the
// capital is read as dollars; an account in dollars sizes as it always did.
#include "main_window_fixture.h"
#include "settings/account_currency.h"

namespace pelorix::testing {
namespace {

class AccountRate : public MainWindowFixture {
protected:
    AccountRate() { folder.writeBytes("type.txt", "3"); }

    // The program started as a user starts it, on a day of its own clock.
    TForm1& start() {
        program = std::make_unique<Program>(clocked);
        program->create();
        program->Form1.show();
        program->activate(program->Form1);
        return program->Form1;
    }

    // The worked Forex ticket: EUR/USD long at 1,3, stop 1,295, target 1,31, a lot of 10000,
    // risking 2 %. On a capital of 10000 usd its optimal lot is 38000.
    void sizeTicket(TForm1& f, const std::string& capital) {
        paste(f.Edit1, capital);
        paste(f.Edit2, "2");
        paste(f.ComboBox3, "EUR/USD");
        paste(f.ComboBox2, "10000");
        paste(f.Edit3, "1,3");
        paste(f.Edit4, "1,295");
        paste(f.Edit5, "1,31");
        user().click(f, f.Button1);
    }

    FixedClock clock{"2026-03-05 10:00:00"};
    Environment clocked{dialogs, shell, folder.path(), ',', "Pelorix", {}, clock};
};

TEST(AccountCurrency, RatesAreRefusedInWordsAndDollarLabelsKnown) {
    struct Case {
        const char* typed;
        std::optional<Real> rate;
        const char* refusal;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"", std::nullopt, ""},
             {"  ", std::nullopt, ""},
             {"92,5", 92.5L, ""},
             {"0,0001", 0.0001L, ""},
             {"1000000", 1000000, ""},
             {"0", std::nullopt, "Курс должен быть больше 0."},
             {"-90", std::nullopt, "Курс должен быть больше 0."},
             {"девяносто", std::nullopt, "Курс «девяносто» — не число."},
             {"9O", std::nullopt, "Курс «9O» — не число."},
             {"1000000,01", std::nullopt,
              "Курс больше 1\u00A0000\u00A0000 за 1 usd — проверьте, нет ли опечатки."},
             {"1e300", std::nullopt,
              "Курс больше 1\u00A0000\u00A0000 за 1 usd — проверьте, нет ли опечатки."}}) {
        const RateRead read = readRate(c.typed, ',');
        EXPECT_EQ(read.rate, c.rate) << c.typed;
        EXPECT_EQ(read.refusal, c.refusal) << c.typed;
    }
    for (const char* dollar : {"usd", "USD", " Usd ", "$", "долл."})
        EXPECT_TRUE(namesDollar(dollar)) << dollar;
    for (const char* other : {"руб.", "р.", "EUR", "", "usdt"})
        EXPECT_FALSE(namesDollar(other)) << other;
}

TEST_F(AccountRate, ARubleAccountIsReadAsDollarsUntilARateIsGivenThenConvertedAtIt) {
    TForm1& f = start();
    ASSERT_EQ(f.m7.text(), "руб.");
    EXPECT_TRUE(f.accountRateEdit.visible());
    EXPECT_EQ(f.accountRateNote.text(), "Курса нет: капитал читается как usd.");

    // Read as dollars, 20000 "руб." size twice the worked lot: the trap the line warns of.
    sizeTicket(f, "20000");
    EXPECT_EQ(f.Label20.text(), "Оптимальный лот: 76000");

    // At 2 руб. a dollar the capital is the worked example's 10000 usd, every figure its own.
    paste(f.accountRateEdit, "2");
    EXPECT_EQ(f.accountRateNote.text(), "руб. за 1 usd: капитал 10\u00A0000,00 usd");
    user().click(f, f.Button1);
    EXPECT_EQ(f.Edit12.text(), "52 usd");
    EXPECT_EQ(f.Edit13.text(), "98 usd");
    EXPECT_EQ(f.Label20.text(), "Оптимальный лот: 38000");
    EXPECT_EQ(f.accountRateNote.text(), "руб. за 1 usd от 05.03.2026: капитал 10\u00A0000,00 usd")
        << "kept with the day it was typed";
}

TEST_F(AccountRate, ARefusedRateStopsTheForexCalculationWithItsReason) {
    TForm1& f = start();
    sizeTicket(f, "20000");
    ASSERT_EQ(f.Label20.text(), "Оптимальный лот: 76000");
    for (const char* typed : {"0", "-2", "два", "5000000"}) {
        paste(f.accountRateEdit, typed);
        const std::string reason = readRate(typed, ',').refusal;
        EXPECT_EQ(f.accountRateNote.text(), reason) << typed;
        EXPECT_EQ(f.accountRateNote.fontColor(), Color::warning()) << typed;
        const std::size_t boxes = dialogs.boxes.size();
        user().click(f, f.Button1);
        ASSERT_EQ(dialogs.boxes.size(), boxes + 1) << typed;
        EXPECT_NE(dialogs.boxes.back().find(reason), std::string::npos) << dialogs.boxes.back();
    }
    EXPECT_FALSE(loadUsdRate(folder.path()).rate) << "no refused rate is kept";
}

TEST_F(AccountRate, TheRateIsKeptForItsCurrencyAndADollarAccountNeedsNone) {
    {
        TForm1& f = start();
        focus(f.accountRateEdit);
        paste(f.accountRateEdit, "92,5");
        focus(f.Edit1); // leaving the field keeps the rate
    }
    TForm1& f = start();
    EXPECT_EQ(f.accountRateEdit.text(), "92,5");
    EXPECT_NE(f.accountRateNote.text().find("от 05.03.2026"), std::string::npos)
        << f.accountRateNote.text();

    // Another settlement currency has no rate yet; a dollar account shows no rate at all and
    // sizes on its capital as it stands.
    program->dispatch([&] { f.m7.setText("EUR"); });
    EXPECT_EQ(f.accountRateEdit.text(), "");
    EXPECT_TRUE(f.accountRateNote.visible());
    program->dispatch([&] { f.m7.setText("USD"); });
    EXPECT_FALSE(f.accountRateEdit.visible());
    EXPECT_FALSE(f.accountRateNote.visible());
    sizeTicket(f, "10000");
    EXPECT_EQ(f.Label20.text(), "Оптимальный лот: 38000");
    program->dispatch([&] { f.m7.setText("руб."); });
    EXPECT_EQ(f.accountRateEdit.text(), "92,5");
}

// With its rate given, a ruble account's capital and money at risk are rubles, each with its
// dollars beside it; without the rate they are read as dollars and labelled so; on the stock tab
// they are the account's, as ever.
TEST_F(AccountRate, ARubleAccountLabelsItsCapitalAndRiskInRublesWithTheirDollars) {
    TForm1& f = start();
    paste(f.Edit1, "500000");
    paste(f.Edit2, "1");
    EXPECT_EQ(f.Label16.text(), "usd");
    EXPECT_EQ(f.Label19.text(), "usd");

    paste(f.accountRateEdit, "92,5");
    EXPECT_EQ(f.Label16.text(), " руб. (5\u00A0405,41 usd)");
    EXPECT_EQ(f.Label19.text(), " руб. (54,05 usd)");
    paste(f.Edit2, "2");
    EXPECT_EQ(f.Label19.text(), " руб. (108,11 usd)");
    paste(f.Edit6, "9250");
    EXPECT_EQ(f.Label19.text(), " руб. (100,00 usd)");
    paste(f.Edit1, "925000");
    EXPECT_EQ(f.Label16.text(), " руб. (10\u00A0000,00 usd)");

    paste(f.accountRateEdit, "");
    EXPECT_EQ(f.Label16.text(), "usd");
    EXPECT_EQ(f.Label19.text(), "usd");
    paste(f.accountRateEdit, "92,5");
    chooseTab(0);
    EXPECT_EQ(f.Label16.text(), " руб.");
    EXPECT_EQ(f.Label19.text(), " руб.");
    chooseTab(2);
    EXPECT_EQ(f.Label16.text(), " руб. (10\u00A0000,00 usd)");
}

} // namespace
} // namespace pelorix::testing
