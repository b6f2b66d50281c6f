#pragma once

#include "base/form.h"
#include "base/say.h"
#include "calc/calculation.h"
#include "calc/trade_plan.h"
#include "calc/trade_ticket.h"
#include "exchange/exchange_fetch.h"
#include "exchange/instrument_search.h"
#include "exchange/instrument_store.h"
#include "forex/quote_fields.h"
#include "forex/quote_lookup.h"
#include "settings/account_currency.h"
#include "storage/settings_files.h"
#include "ui/main_window_links.h"
#include "ui/main_window_menu.h"
#include "ui/main_window_results.h"
#include "ui/main_window_ticket.h"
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

// The main window: the trade ticket, the market tabs, the results and the comment. Its controls
// are declared by part (ui/main_window_*.h), and join the window in the order of its bases.
class TForm1 : public Form,
               public CapitalAndRiskControls,
               public MarketTabControls,
               public ResultControls,
               public MainMenuItems {
public:
    // What the main window uses of the other windows (ui/main_window_links.h).
    using Links = MainWindowLinks;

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
