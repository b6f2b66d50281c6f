#pragma once

#include "base/current_row.h"
#include "base/form.h"
#include "base/late_ref.h"
#include "base/say.h"
#include "calc/calculation.h"
#include "calc/trade_plan.h"
#include "calc/trade_ticket.h"
#include "exchange/exchange_fetch.h"
#include "exchange/instrument_search.h"
#include "exchange/instrument_store.h"
#include "forex/quote_fields.h"
#include "forex/quote_lookup.h"
#include "presets/preset_menu.h"
#include "settings/account_currency.h"
#include "storage/settings_files.h"
#include "storage/table_handle.h"
#include "ui/market_layout.h"
#include "volatility/daily_candles.h"

#include <array>
#include <functional>
#include <set>
#include <string_view>
#include <vector>

namespace pelorix {

class SettingsStore;
struct ForexBranch;

// The main window: the trade ticket, the market tabs, the results and the comment.
class TForm1 : public Form {
public:
    // What the main window uses of the other windows, handed in once by the start-up sequence.
    struct Links {
        // The open commission row that every calculation reads; the general settings window
        // keeps it open and edits it in place.
        LateRef<const CurrentRow> commissionRow;
        // The instrument table the reference editor keeps open: its current row is the chosen
        // instrument of the quote lookup, the instrument list and the Forex sizing.
        LateRef<TableHandle> instruments;
        // The windows the menu shows.
        Form& aboutWindow;
        Form& forexWindow;
        Form& settingsWindow;
        Form& currencyWindow;
        Form& analysisWindow;
        Form& helpWindow;
        // The menu «Журнал»: saving the last successful calculation, the journal window, the
        // Forex instrument table in and out of CSV.
        struct JournalActions {
            // Each action that can succeed answers what to tell the trader of it (empty when
            // the user cancelled): the main window says it in its status line.
            std::function<std::string()> save;
            std::function<void()> showJournal;
            std::function<void()> showAccountRisk;
            std::function<std::string()> exportInstruments;
            std::function<std::string()> importInstruments;
        } journal;
        // The instruments fetched from the exchange, and the fetch itself: none in a run that
        // cannot reach the exchange (and neither where the window is tested without them).
        std::function<InstrumentStore*()> exchangeInstruments = {};
        std::function<ExchangeFetch*()> exchangeFetch = {};
        // The instrument's daily candles for the stop by ATR; none without the exchange.
        std::function<DailyCandles*()> dailyCandles = {};
        // The window of the ATR's settings.
        std::function<void()> showAtrSettings = {};
    };

    TForm1(const Environment& env, const Links& links);

    // The trade as the window's fields hold it, as the calculation takes it.
    TradeTicket ticket() const;
    // What the trader typed, as a value (ui/ticket_entry.h enters one as typing does).
    TicketInputs inputs() const;
    // The field a calculation writes `field` to.
    TextControl& resultControl(ResultField field);
    // The fields the Forex quote lookup reads and writes.
    QuoteFields quoteFields();

    // Start-up and shutdown (tform1_lifecycle.cpp).
    // Loads the settings into their slots and fields and chooses the default market tab.
    void FormCreate() override;
    // Writes the five number settings back; a file that cannot be written keeps the window open.
    // A close after such a failure tries again and, failing again, asks whether to close
    // without saving, so a full disk never traps the user.
    bool FormClose() override;
    // The five number settings to their files, as a close writes them.
    void saveNumberSettings();
    static constexpr const char* kCloseWithoutSaving =
        SAY_NOOP("MainWindow", "Настройки не удалось сохранить. Закрыть программу без сохранения?");

    // The calculation (tform1_calculate.cpp).
    void Button1Click();
    // Ctrl+Enter calculates wherever the focus is in the window; Escape never closes it. The
    // arrows and pages move a price by its step (tform1_price_keys.cpp).
    KeyAnswer FormKeyDown(Key key) override;
    // The listener hears of every calculation: the plan it made, or none when it was refused,
    // stopped early or failed.
    using CalculationListener = std::function<void(const std::optional<TradePlan>&)>;
    Subscription subscribeCalculations(CalculationListener listener) {
        return calculations_.subscribe(std::move(listener));
    }

    // Forex quotes (tform1_forex.cpp). The full lookup for the instrument, lot and rate on the
    // window, as the lot, instrument, rate and entry price handlers run it, and the window's
    // activation and the reference editor's save; and the reduced form of a switch to the Forex
    // tab, which sets up the rate field only.
    QuoteLookup lookupForexQuote(EntryPriceTest test);
    void lookupForexQuoteOnTabSwitch();
    void ComboBox2Change();
    void ComboBox3Change();
    void ComboBox3Exit();
    void Edit15Change();
    void Edit3Change();

    // The market modes (tform1_tabs.cpp): the user's choice of a tab, the set-up for the tab
    // chosen at start, and the return of the focus to the window.
    void TabControl1Change();
    void setUpStartTab();
    void FormActivate() override;

    // The entry fields' own handlers (tform1_fields.cpp); the shared rules (key filter, "0" on
    // enter and leave, focus moves) are wired with them.
    void Edit1Change();
    void Edit2Change();
    void Edit6Change();
    void Edit4Change();
    void Edit5Change();
    void Edit9Change();
    void Edit10Change();
    void Edit11Change();
    void Edit6Exit();
    void Edit11Click();
    void ComboBox1Change();

    // The menu (tform1_menu.cpp).
    void Forex1Click();
    void Forex2Click();
    void N4Click();
    void N2Click();
    void online1Click();
    void ofline1Click();
    void analysisMenuClick();

    // The exchange's instrument on Stocks and Futures (tform1_exchange.cpp): typing a stored
    // ticker fills its figures; the button and the menu fetch the instruments, or stop a fetch.
    void instrumentBoxChange();
    void instrumentBoxEnter();
    void exchangeButtonClick();
    // After the window is first shown: the switch of the refresh at start shown, and the
    // refresh run when it is on, its failure told in the status line rather than a box.
    void refreshExchangeAtStart();
    // The instrument chosen on the window, while its ticker stands in the field.
    const std::optional<ExchangeInstrument>& chosenInstrument() const { return chosen_; }
    static constexpr const char* kFetchCaption = SAY_NOOP("MainWindow", "Обновить с биржи");
    static constexpr const char* kStopFetchCaption =
        SAY_NOOP("MainWindow", "Остановить загрузку с биржи");

    // The stop by ATR on Stocks and Futures (tform1_atr.cpp): the instrument's ATR from its
    // daily candles, the stop typed k·ATR from the entry, and the size calculated for it.
    void atrStopClick();

    // The maker's link at the top (tform1_links.cpp).
    void Label10Click();
    void Label10MouseMove();
    void Label10MouseLeave();

    // Saving the general settings (tform1_settings.cpp): selects the saved market's tab and lays
    // the window out for it with the settlement currency.
    void showSavedSettings(MarketTab saved, const std::string& currency);
    // The account's limits the last calculation's ticket would break (empty for none).
    void showBrokenLimits(const std::string& line);
    // The limits could not be checked (the journal cannot be read): said in the same line.
    void showLimitsUnchecked(const std::string& why);
    // What a dollar costs in the account's currency as the trader last gave it (on every tab);
    // none for an account in dollars or without a rate.
    std::optional<Real> accountPerUsd() const;

    // The market of the selected tab.
    MarketTab market() const;
    // The rate typed is checked at every key, kept when the field is left or a calculation runs.
    void accountRateEditChange();
    void accountRateEditExit();

    // Header: the maker's link and the addresses it opens.
    Label Label10{this, "Label10", say("MainWindow", "Pelorix - расчёт сделки до входа в рынок")};
    // The addresses of the maker's pages once; the program has none, and its links open the help.
    Label Label28{this, "Label28"};
    Label Label29{this, "Label29"};
    Label Label9{this, "Label9", say("MainWindow", "Введите следующие параметры:")};

    // Capital and accepted risk.
    Label Label1{this, "Label1", say("MainWindow", "Ваш капитал")};
    Edit Edit1{this, "Edit1", "0"};
    Label Label16{this, "Label16", say("MainWindow", "руб.")};
    Label Label34{this, "Label34",
                  say("MainWindow", "Введите потери которые вы готовы нести в одной сделке")};
    Label Label2{this, "Label2", say("MainWindow", "Допустимый риск")};
    Edit Edit2{this, "Edit2", "0"};
    Label Label18{this, "Label18", "%"};
    Edit Edit6{this, "Edit6", "0"};
    Label Label19{this, "Label19", say("MainWindow", "руб.")};

    // The market tabs and the trade parameters on them.
    TabControl TabControl1{this,
                           "TabControl1",
                           {shownMarketName(MarketTab::Stocks), shownMarketName(MarketTab::Futures),
                            shownMarketName(MarketTab::Forex)}};
    GroupBox GroupBox1{this, "GroupBox1"};
    Label Label33{this, "Label33",
                  say("MainWindow", "запоните поля - параметры сделки и нажмите расчитать")};
    Label Label4{this, "Label4", say("MainWindow", "Цена входа")};
    Edit Edit3{this, "Edit3", "0"};
    Label Label30{this, "Label30", say("MainWindow", "руб.")};
    Label Label5{this, "Label5", "Stop Loss"};
    Edit Edit4{this, "Edit4", "0"};
    Label Label31{this, "Label31", say("MainWindow", "руб.")};
    Label Label6{this, "Label6", say("MainWindow", "Цель ")};
    Edit Edit5{this, "Edit5", "0"};
    Label Label32{this, "Label32", say("MainWindow", "руб.")};
    // Stocks: the shares the trader takes, which the journal prices the trade on; empty by
    // default, and the window's own figures never depend on it.
    Label takenSharesLabel{this, "takenSharesLabel", say("MainWindow", "Беру, акций")};
    Edit takenSharesEdit{this, "takenSharesEdit"};
    // Beside it, a share count the exchange cannot fill: not a whole number of lots.
    Label takenLotsNote{this, "takenLotsNote"};
    Label Label37{this, "Label37", say("MainWindow", "Инструмент")};
    ComboBox ComboBox3{this, "ComboBox3", "EUR/USD"};
    Label Label38{this, "Label38", say("MainWindow", "Лот")};
    ComboBox ComboBox2{this, "ComboBox2", "10000", lotSizes()};
    // Forex, for an account not in dollars: the dollar's rate in the account's currency, kept
    // with its day, at which the capital is converted (tform1_account_rate.cpp).
    Label accountRateLabel{this, "accountRateLabel", say("MainWindow", "Курс usd:")};
    Edit accountRateEdit{this, "accountRateEdit"};
    Label accountRateNote{this, "accountRateNote"};
    Label Label11{this, "Label11", say("MainWindow", "ГО:")};
    Edit Edit9{this, "Edit9", "0"};
    Label Label27{this, "Label27", say("MainWindow", "Кол-во контрактов")};
    Edit Edit11{this, "Edit11", "0"};
    Edit Edit15{this, "Edit15"};
    Label Label25{this, "Label25", say("MainWindow", "Руб/Пункт")};
    Edit Edit10{this, "Edit10", "1"};
    Edit Edit14{this, "Edit14"};
    Label Label35{this, "Label35", say("MainWindow", "Макс. кол-во контр:")};
    Label Label36{this, "Label36", "222"};
    Label Label41{this, "Label41", "10000000"};
    // The exchange's instrument (Stocks, Futures), the figures it fills beside those of the
    // ticket, and the date the exchange gave them.
    Label instrumentLabel{this, "instrumentLabel", say("MainWindow", "Инструмент")};
    ComboBox instrumentBox{this, "instrumentBox"};
    Button exchangeButton{this, "exchangeButton", say("MainWindow", kFetchCaption)};
    Button atrStopButton{this, "atrStopButton", say("MainWindow", "Стоп по ATR")};
    Label priceStepLabel{this, "priceStepLabel", say("MainWindow", "Шаг цены")};
    Edit priceStepEdit{this, "priceStepEdit"};
    Label lotSizeLabel{this, "lotSizeLabel", say("MainWindow", "Лот")};
    Edit lotSizeEdit{this, "lotSizeEdit"};
    Label exchangeDateLabel{this, "exchangeDateLabel"};
    Label lastDayLabel{this, "lastDayLabel"};
    Label Label3{this, "Label3", say("MainWindow", "Тип позиции")};
    ComboBox ComboBox1{this,
                       "ComboBox1",
                       sideName(PositionSide::Long),
                       {sideName(PositionSide::Long), sideName(PositionSide::Short)}};
    Image Image1{this, "Image1"};
    Button Button1{this, "Button1", say("MainWindow", "Расcчитать")};

    // Results.
    GroupBox GroupBox2{this, "GroupBox2", say("MainWindow", "Результат расчёта")};
    Label Label7{this, "Label7", say("MainWindow", "Рыночный риск: ")};
    Edit Edit7{this, "Edit7"};
    Label Label12{this, "Label12", "%"};
    Edit Edit12{this, "Edit12"};
    Label Label8{this, "Label8", say("MainWindow", "Доходность: ")};
    Edit Edit8{this, "Edit8"};
    Label Label26{this, "Label26", "%"};
    Edit Edit13{this, "Edit13"};
    GroupBox GroupBox4{this, "GroupBox4", say("MainWindow", "Комментарий")};
    Label Label17{this, "Label17"};
    Label Label43{this, "Label43"};
    GroupBox GroupBox3{this, "GroupBox3",
                       say("MainWindow", "Расчёт оптимального размера позиции: ")};
    Label Label20{this, "Label20"};
    Label Label42{this, "Label42"};
    Label Label21{this, "Label21", say("MainWindow", "При этом риск на капитал составит:")};
    Label Label23{this, "Label23"};
    Label Label39{this, "Label39"};
    Label Label22{this, "Label22", say("MainWindow", "Дох-сть при выполнении цели будет:")};
    Label Label24{this, "Label24"};
    Label Label40{this, "Label40"};
    // The account's limits the ticket would break, in one line; empty when it breaks none.
    Label limitLine{this, "limitLine"};

    // The main menu.
    MenuItem N1{this, "N1", say("MainWindow", "Справка")};
    MenuItem online1{this, "online1", say("MainWindow", "Прочитать")};
    MenuItem ofline1{this, "ofline1", say("MainWindow", "Перейти на сайт")};
    MenuItem N3{this, "N3", say("MainWindow", "Настройка")};
    MenuItem Forex1{this, "Forex1", say("MainWindow", "Общие")};
    MenuItem Forex2{this, "Forex2", say("MainWindow", "Настройки Forex")};
    MenuItem N4{this, "N4", say("MainWindow", "Валюты расчёта")};
    MenuItem exchangeMenu{this, "exchangeMenu", say("MainWindow", kFetchCaption)};
    MenuItem exchangeAtStartMenu{this, "exchangeAtStartMenu",
                                 say("MainWindow", "Обновлять с биржи при запуске")};
    MenuItem atrStopMenu{this, "atrStopMenu", say("MainWindow", "Стоп по ATR")};
    MenuItem atrSettingsMenu{this, "atrSettingsMenu", say("MainWindow", "Настройки ATR…")};
    MenuItem N2{this, "N2", say("MainWindow", "О программе")};
    MenuItem analysisMenu{this, "analysisMenu", say("MainWindow", "Анализ сделки")};
    MenuItem journal1{this, "journal1", say("MainWindow", "Журнал")};
    MenuItem journalSaveMenu{this, "journalSaveMenu", say("MainWindow", "Записать в журнал")};
    MenuItem journalWindowMenu{this, "journalWindowMenu", say("MainWindow", "Журнал сделок")};
    MenuItem instrumentsExportMenu{this, "instrumentsExportMenu",
                                   say("MainWindow", "Экспорт инструментов Forex в CSV…")};
    MenuItem instrumentsImportMenu{this, "instrumentsImportMenu",
                                   say("MainWindow", "Импорт инструментов Forex из CSV…")};
    MenuItem accountRiskMenu{this, "accountRiskMenu", say("MainWindow", "Риск счёта")};
    // «Шаблоны»: the presets' window and the first nine presets on Ctrl+1 … Ctrl+9.
    PresetMenu presetMenu{this};

    // The settings slots: capital, margin, contracts, point value, risk, default tab, currency.
    Slot Memo1{this, "Memo1"};
    Slot Memo2{this, "Memo2"};
    Slot Memo3{this, "Memo3"};
    Slot Memo4{this, "Memo4"};
    Slot Memo5{this, "Memo5"};
    Slot M6{this, "M6"};
    Slot m7{this, "m7"};

    // The success of the last action taken from the menu «Журнал».
    StatusLine statusLine{this};

    // Why the dollar's rate kept in the data folder could not be read at start; empty when it
    // was, or once a new rate is kept.
    const std::string& usdRateProblem() const { return usdRateProblem_; }

private:
    // A remembered number of the window: the slot that holds it while the program runs, the
    // field that shows and edits it, and its file. The start reads the files in the order of
    // the rows; `fieldRank` and `closeRank` place the row among the slot-to-field copies at the
    // start and among the writes at close.
    struct NumberSetting {
        Slot& slot;
        Edit& field;
        const SettingsFile& file;
        int fieldRank;
        int closeRank;
    };
    std::vector<NumberSetting> numberSettings();
    static std::vector<const NumberSetting*> inRankOrder(const std::vector<NumberSetting>& settings,
                                                         int NumberSetting::*rank);
    // The field's value becomes its slot's, the value the close writes.
    void keepSetting(const Edit& field);

    static std::vector<std::string> lotSizes();
    void wireHandlers();
    QuoteSource quoteSource();
    // False when the instrument table was closed at start for a reason the user was told.
    bool referenceReadable();
    // The calculation's findings on the window, then its error or what it could not do with the
    // Forex instrument.
    void showCalculation(const Calculation& found);
    std::optional<ForexTerms> forexTerms();
    void wireEntryFields();
    // The field the focus moves to from `from` for a navigation key, or nullptr.
    Control* focusTarget(const Control& from, Key key);
    // The arrows and pages in a price field (tform1_price_keys.cpp): the price moved by its
    // instrument's step, or Pass when the key moves no price.
    KeyAnswer movePriceByKey(Key key);
    // Ctrl+Tab, Ctrl+Page Down and their backward keys (tform1_keyboard.cpp): the next or
    // previous market, as a click on its tab.
    KeyAnswer switchMarketTab(Key key);
    // Enter in a box that names the exchange's instrument goes on to the entry price.
    void enterGoesOnFromInstrumentBoxes();
    // A risk, stop or target far from the usual is marked red beside its field
    // (tform1_marks.cpp).
    void watchUnusualFigures();
    void markUnusualFigures();
    std::optional<std::string> priceStepShown();
    // The market's last ticket field, where Enter calculates before the focus moves on.
    bool lastTicketField(const Control& field) const;
    // Label36: capital / margin rounded to whole contracts, when both have a value and the
    // margin is not 0; empty otherwise.
    void showMaximumContracts();
    // Label41: the largest lot the capital allows, at most 10000000; a capital that is no whole
    // number raises the integer conversion error.
    void showMaximumLot();
    std::string maximumLotText(std::int32_t capital) const;
    // Label41 while the capital changes on the Forex tab: empty for a capital that is no whole
    // number.
    void followMaximumLot();
    // How a market is reached: the start, the user's tab choice or a Save of the general
    // settings that switches the market, or a Save of the market already shown.
    enum class MarketEntry { Start, Switch, Save };
    MarketLayout marketLayout();
    void enterMarket(MarketTab market, const std::string& unit, MarketEntry entry);
    void emptyResultsOnEntry(MarketTab market);
    // The instrument box lists each name of the instrument table once.
    void fillInstrumentList();
    std::string unitText() const { return " " + m7.text(); }
    // The rate row and its note; the field filled with the rate kept for the currency in force.
    void showAccountRate();
    void fillAccountRate();
    // The rate a Forex calculation converts the capital at, or none; a refused one stops it.
    std::optional<Real> accountRateForCalculation();
    void keepAccountRate(Real rate);
    std::optional<Real> accountRateShown() const;
    // A whole capital in whole dollars at the rate shown; as it is without one.
    std::int32_t inDollars(std::int32_t capital) const;
    // The money at risk: the capital times the risk percentage.
    std::string riskMoneyText() const;
    // Writes one risk field (percent or money) from the other.
    void followRiskField(Edit& follower, const std::string& text);
    // The size a plan is taken at: the shares typed on the stock tab, else the proposal.
    Real takenSize(const TradePlan& plan) const;
    void loadSlot(const SettingsStore& store, Slot& slot, std::string_view file);
    // Whether a settings file's text can stand in its number field: empty, or a number.
    bool readsAsNumber(const std::string& text) const;
    std::vector<Slot*> settingsSlots();

    // The exchange's instrument (tform1_exchange.cpp).
    void wireExchange();
    std::optional<ExchangeMarket> exchangeMarket() const;
    void chooseInstrument(const ExchangeInstrument& instrument);
    void forgetInstrument();
    void showInstrumentNote();
    void showLotNote();
    // A futures contract whose stored last trading day is past is refused at the calculation.
    void refuseEndedContract();
    // The instrument box (tform1_instrument_box.cpp): what it offers as the trader types, and
    // each market's own ticker, instrument and price step, kept while the other tab is shown.
    InstrumentStore* exchangeStore() const;
    const InstrumentSearch* instrumentSearch();
    bool offerInstruments(const std::string& typed, bool asTyped);
    void followTabWithInstrument();
    void showTicker(const std::string& ticker);
    // The last close or settlement offered in an empty entry; forgotten with the instrument.
    void offerEntryPrice();
    std::string instrumentWarning() const;
    // The analysis of a futures plan counts the chosen contract's own exchange fee.
    void chargeChosenContractFee(SizedTrade& sized) const;
    // The chosen contract's exchange fee, as the note beside the box ends with it.
    std::string feeNote() const;
    // A stop or target beyond the price limits the exchange set for the contract today.
    std::string dayLimitsWarning() const;
    void fetched(const ExchangeFetch::Result& result);
    void fetchCaptions(const char* caption);
    std::string exchangeAtStartClick();
    // The figures the instrument filled, each beside the field that shows it.
    struct FilledFigure {
        Edit& field;
        std::string figure;
        const char* name;
    };
    std::vector<FilledFigure> filledFigures() const;
    // The trader's own figures for the chosen instrument (tform1_own_figures.cpp): filled in
    // place of the exchange's, kept in the store as he types them, the exchange's one click away.
    void wireOwnFigures();
    void fillFigures();
    void keepOwnFigures();
    void takeExchangeFigures();
    std::string* ownFigureOf(const Edit& field);
    std::string ownFiguresNote(const std::string& own, const std::string& dated) const;
    OwnFigures own_;
    bool fillingFigures_ = false;

    const Links links_;
    std::optional<ExchangeInstrument> chosen_;
    // A code typed that names no instrument of the market, told beside the box.
    std::string unknownTicker_;
    // The entry the instrument's last price filled in, while it stands there untouched.
    std::optional<std::string> offeredEntry_;
    // What one market's instrument box holds while the other market's tab is shown.
    struct KeptInstrument {
        std::string ticker;
        std::string priceStep;
        std::optional<ExchangeInstrument> chosen;
        std::string unknownTicker;
    };
    std::array<KeptInstrument, 2> keptInstruments_;
    // The market whose instrument the box shows; none before the start lays the window out.
    std::optional<ExchangeMarket> boxMarket_;
    // While the box's text is set from code, not typed: nothing is looked up for it.
    bool quietBox_ = false;
    // The search over the stored instruments of one market, built when first needed (never at
    // start) and again after a fetch, for another market or on another day.
    std::optional<InstrumentSearch> search_;
    ExchangeMarket searchMarket_ = ExchangeMarket::Shares;
    // The stop by ATR (tform1_atr.cpp), and what it was typed from while it stands in the
    // field: switching long and short puts it on the other side at the same distance.
    struct AtrStopTyped {
        std::string entry, stop;
        Real distance = 0; // k·ATR
        std::string step;
    };
    void wireAtrStop();
    void atrArrived(const std::string& ticker, ExchangeMarket market, DailyCandles::Answer answer);
    bool typeAtrStop(Real entry, PositionSide side, AtrStopTyped from);
    void atrStopToOtherSide();
    std::optional<AtrStopTyped> atrStop_;
    // The last ATR fetched, for the instrument it was fetched for.
    struct KnownAtr {
        std::string ticker;
        ExchangeMarket market;
        Real value = 0;
    };
    std::optional<KnownAtr> knownAtr_;
    // The ATR of the ticket's instrument, when one is known.
    std::optional<Real> atrOfTicket() const;
    Subscription atrSideWatch_;
    std::vector<Subscription> ownFigureWatch_;
    std::vector<Subscription> unusualWatch_;
    Listeners<const std::optional<TradePlan>&> calculations_;
    std::set<const Slot*> loadedSlots_;
    // The dollar's rate last kept, for the settlement currency it was typed under.
    std::optional<UsdRate> usdRate_;
    std::string usdRateProblem_;
    bool riskFieldFollowing_ = false;
    bool settingsSaveFailed_ = false;
    // The instrument name last told as missing when the box was left, so that leaving it again
    // with the same name does not tell it again.
    std::string unknownInstrumentTold_;
    const MarketLayout layout_ = marketLayout();
};

} // namespace pelorix
