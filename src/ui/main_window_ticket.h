#pragma once

#include "base/control_group.h"
#include "base/controls.h"
#include "base/market_tab.h"
#include "base/say.h"
#include "calc/trade_ticket.h"

#include <string>
#include <vector>

namespace pelorix {

// The window's heading with the maker's link, and what every market's ticket starts from: the
// trader's capital and the risk he accepts in one trade, as a percentage and in money.
struct CapitalAndRiskControls : ControlGroup {
    explicit CapitalAndRiskControls(Form* window);

    // Heading: the maker's link and the addresses it opens.
    Label Label10{owner, "Label10", say("MainWindow", "Pelorix - расчёт сделки до входа в рынок")};
    // The addresses of the maker's pages once; the program has none, and its links open the help.
    Label Label28{owner, "Label28"};
    Label Label29{owner, "Label29"};
    Label Label9{owner, "Label9", say("MainWindow", "Введите следующие параметры:")};

    // Capital and accepted risk.
    Label Label1{owner, "Label1", say("MainWindow", "Ваш капитал")};
    Edit Edit1{owner, "Edit1", "0"};
    Label Label16{owner, "Label16", say("MainWindow", "руб.")};
    Label Label34{owner, "Label34",
                  say("MainWindow", "Введите потери которые вы готовы нести в одной сделке")};
    Label Label2{owner, "Label2", say("MainWindow", "Допустимый риск")};
    Edit Edit2{owner, "Edit2", "0"};
    Label Label18{owner, "Label18", "%"};
    Edit Edit6{owner, "Edit6", "0"};
    Label Label19{owner, "Label19", say("MainWindow", "руб.")};
};

// The market tabs and the trade's parameters on them: the prices every market has, each market's
// own fields, the exchange's instrument on Stocks and Futures, the position's side and the button
// that calculates. Which fields a tab shows, under which captions, is its market's layout
// (`TForm1::marketLayout`).
struct MarketTabControls : ControlGroup {
    explicit MarketTabControls(Form* window);

    // The exchange button and its menu item say the same, and both stop a fetch under way.
    static constexpr const char* kFetchCaption = SAY_NOOP("MainWindow", "Обновить с биржи");
    static constexpr const char* kStopFetchCaption =
        SAY_NOOP("MainWindow", "Остановить загрузку с биржи");

    TabControl TabControl1{owner,
                           "TabControl1",
                           {shownMarketName(MarketTab::Stocks), shownMarketName(MarketTab::Futures),
                            shownMarketName(MarketTab::Forex)}};
    GroupBox GroupBox1{owner, "GroupBox1"};
    Label Label33{owner, "Label33",
                  say("MainWindow", "запоните поля - параметры сделки и нажмите расчитать")};
    Label Label4{owner, "Label4", say("MainWindow", "Цена входа")};
    Edit Edit3{owner, "Edit3", "0"};
    Label Label30{owner, "Label30", say("MainWindow", "руб.")};
    Label Label5{owner, "Label5", "Stop Loss"};
    Edit Edit4{owner, "Edit4", "0"};
    Label Label31{owner, "Label31", say("MainWindow", "руб.")};
    Label Label6{owner, "Label6", say("MainWindow", "Цель ")};
    Edit Edit5{owner, "Edit5", "0"};
    Label Label32{owner, "Label32", say("MainWindow", "руб.")};
    // Stocks: the shares the trader takes, which the journal prices the trade on; empty by
    // default, and the window's own figures never depend on it.
    Label takenSharesLabel{owner, "takenSharesLabel", say("MainWindow", "Беру, акций")};
    Edit takenSharesEdit{owner, "takenSharesEdit"};
    // Beside it, a share count the exchange cannot fill: not a whole number of lots.
    Label takenLotsNote{owner, "takenLotsNote"};
    // Forex: the instrument and the lot.
    Label Label37{owner, "Label37", say("MainWindow", "Инструмент")};
    ComboBox ComboBox3{owner, "ComboBox3", "EUR/USD"};
    Label Label38{owner, "Label38", say("MainWindow", "Лот")};
    ComboBox ComboBox2{owner, "ComboBox2", "10000", lotSizes()};
    // Forex, for an account not in dollars: the dollar's rate in the account's currency, kept
    // with its day, at which the capital is converted (tform1_account_rate.cpp).
    Label accountRateLabel{owner, "accountRateLabel", say("MainWindow", "Курс usd:")};
    Edit accountRateEdit{owner, "accountRateEdit"};
    Label accountRateNote{owner, "accountRateNote"};
    // Futures: the margin and the contracts. On Forex Label27 captions the dollar rate of a cross
    // pair's base currency (Edit15) instead.
    Label Label11{owner, "Label11", say("MainWindow", "ГО:")};
    Edit Edit9{owner, "Edit9", "0"};
    Label Label27{owner, "Label27", say("MainWindow", "Кол-во контрактов")};
    Edit Edit11{owner, "Edit11", "0"};
    Edit Edit15{owner, "Edit15"};
    // What one point of the price is worth: typed on Futures (Edit10), found by the quote lookup
    // on Forex, in dollars (Edit14).
    Label Label25{owner, "Label25", say("MainWindow", "Руб/Пункт")};
    Edit Edit10{owner, "Edit10", "1"};
    Edit Edit14{owner, "Edit14"};
    // The largest position the capital allows: contracts on Futures, the lot on Forex.
    Label Label35{owner, "Label35", say("MainWindow", "Макс. кол-во контр:")};
    Label Label36{owner, "Label36", "222"};
    Label Label41{owner, "Label41", "10000000"};
    // The exchange's instrument (Stocks, Futures), the figures it fills beside those of the
    // ticket, and the date the exchange gave them.
    Label instrumentLabel{owner, "instrumentLabel", say("MainWindow", "Инструмент")};
    ComboBox instrumentBox{owner, "instrumentBox"};
    Button exchangeButton{owner, "exchangeButton", say("MainWindow", kFetchCaption)};
    Button atrStopButton{owner, "atrStopButton", say("MainWindow", "Стоп по ATR")};
    Label priceStepLabel{owner, "priceStepLabel", say("MainWindow", "Шаг цены")};
    Edit priceStepEdit{owner, "priceStepEdit"};
    Label lotSizeLabel{owner, "lotSizeLabel", say("MainWindow", "Лот")};
    Edit lotSizeEdit{owner, "lotSizeEdit"};
    Label exchangeDateLabel{owner, "exchangeDateLabel"};
    Label lastDayLabel{owner, "lastDayLabel"};
    Label Label3{owner, "Label3", say("MainWindow", "Тип позиции")};
    ComboBox ComboBox1{owner,
                       "ComboBox1",
                       sideName(PositionSide::Long),
                       {sideName(PositionSide::Long), sideName(PositionSide::Short)}};
    Image Image1{owner, "Image1"};
    Button Button1{owner, "Button1", say("MainWindow", "Расcчитать")};

private:
    static std::vector<std::string> lotSizes();
};

} // namespace pelorix
