#include "ui/program.h"

#include "base/text.h"
#include "exchange/refresh_at_start.h"
#include "ui/ticket_entry.h"
#include "volatility/iss_candle_source.h"

namespace pelorix {

Program::Program(const Environment& env, ExchangeLink* exchange, ExchangeLink* candleExchange,
                 ExchangeLink* excursionExchange)
    // The main window is made first and links to windows made after it; it uses them only once
    // they all exist, from its handlers.
    : HandlerBoundary(env), Form1(env, mainWindowLinks()), Form2(env, Help),
      Form3(env, Form1.quoteFields()), Form4(env, Form1.m7,
                                             [this](MarketTab market, const std::string& currency) {
                                                 Form1.showSavedSettings(market, currency);
                                             }),
      Form5(env), TradeAnalysis(
                      env, plan, [this] { return planRecorder.save().report; },
                      [this] {
                          const JournalFilter& filter = Journal.chosenFilter();
                          return TradeRecord{journalResults.of(filter), filterWords(filter)};
                      }),
      journal(env.dataFolder()), planRecorder(journal, env, plan), journalResults(journal),
      ImportPreview(env), Journal(env, journal, ImportPreview), MappingWindow(env), Help(env),
      exchangeInstruments(env.dataFolder()),
      exchangeFetch(exchange
                        ? std::make_unique<ExchangeFetch>(*exchange, exchangeInstruments, env.clock,
                                                          env.background, exchangeAddress())
                        : nullptr),
      candleFetch(candleExchange ? std::make_unique<CandleFetch>(*candleExchange, env.background,
                                                                 exchangeAddress())
                                 : nullptr),
      dailyCandles(candleFetch
                       ? std::make_unique<DailyCandles>(*candleFetch, env.dataFolder(), env.clock)
                       : nullptr),
      exchangeCandles(excursionExchange || exchange
                          ? std::make_unique<IssCandleSource>(excursionExchange ? *excursionExchange
                                                                                : *exchange,
                                                              exchangeAddress())
                          : nullptr),
      accountRisk(journal, env),
      AccountRiskView(
          env, accountRisk, [this] { return account(); }, [this] { return plan.current(); }),
      AtrSettingsView(env), presetBook(env.dataFolder(), env.decimalSeparator),
      Presets(env, presetBook, presetScreen()), forms_{&Form1,           &Form2,   &Form3,
                                                       &Form4,           &Form5,   &TradeAnalysis,
                                                       &Journal,         &Help,    &ImportPreview,
                                                       &AccountRiskView, &Presets, &MappingWindow,
                                                       &AtrSettingsView},
      planFollowsCalculations_(Form1.subscribeCalculations(
          [this](const std::optional<TradePlan>& made) { plan.calculated(made); })),
      journalFollowsSaves_(planRecorder.subscribeSaves([this] { Journal.journalChanged(); })) {
    for (Connection* c : referenceConnections())
        c->shareWatchWith(Form3.ADOConnection1);
    wireLimits();
    wireJournal();
    wirePresets();
}

TForm1::Links Program::mainWindowLinks() {
    return {
        .commissionRow =
            LateRef<const CurrentRow>([this]() -> const CurrentRow& { return Form4.ADOTable2; }),
        .instruments = LateRef<TableHandle>([this]() -> TableHandle& { return Form3.ADOTable1; }),
        .aboutWindow = Form2,
        .forexWindow = Form3,
        .settingsWindow = Form4,
        .currencyWindow = Form5,
        .analysisWindow = TradeAnalysis,
        .helpWindow = Help,
        .journal = {.save = [this] { return planRecorder.save().report; },
                    .showJournal = [this] { Journal.open(); },
                    .showAccountRisk = [this] { AccountRiskView.open(); },
                    .exportInstruments = [this] { return Form3.exportCsv(); },
                    .importInstruments = [this] { return importInstruments(); }},
        .exchangeInstruments = [this] { return &exchangeInstruments; },
        .exchangeFetch = [this] { return exchangeFetch.get(); },
        .dailyCandles = [this] { return dailyCandles.get(); },
        .showAtrSettings = [this] { AtrSettingsView.open(); }};
}

PresetsWindow::Screen Program::presetScreen() {
    return {.ticket = [this] { return Form1.inputs(); },
            .shares =
                [this] {
                    TargetShares shares;
                    for (std::size_t i = 0; i < shares.size(); ++i)
                        shares[i] = targetShareFields()[i]->text();
                    return shares;
                },
            .enter = [this](const TicketInputs& ticket,
                            const TargetShares& shares) { enterPreset(ticket, shares); }};
}

// The ticket's limits line follows every change of the plan, of the limits and of the journal.
void Program::wireLimits() {
    planRecorder.setLimitCheck(
        [this](const TradePlan& made) { return accountRisk.breachesWith(account(), made); });
    limitsFollowPlan_ = plan.subscribe([this](PlanChange change) {
        // A save said of the plan before is no word on a new one.
        if (change == PlanChange::Calculated && Form1.statusLine.text() == kPlanSaved)
            Form1.statusLine.setText({});
        showLimitsOfTicket();
    });
    limitsFollowSettings_ = accountRisk.subscribeSettings([this] { showLimitsOfTicket(); });
    riskFollowsSaves_ = planRecorder.subscribeSaves([this] { showLimitsOfTicket(); });
    // The ticket's stop reads the settings when it is asked for; the levels on show follow now.
    levelsFollowAtrSettings_ = AtrSettingsView.subscribeSaves(
        [this](const AtrSettings& saved) { AccountRiskView.useAtrSettings(saved); });
}

void Program::wireJournal() {
    journal.setDamageQuestion(
        [this](const std::string& question) { return this->env().dialogs.confirm(question); });
    // An outcome or a state recorded in the journal's window changes the trades in the market
    // and the record; its filter changes the record the analysis draws from.
    windowsFollowJournal_ = Journal.subscribeChanges([this] {
        TradeAnalysis.journalChanged();
        showLimitsOfTicket();
    });
    Journal.measureWith(exchangeCandles.get());
    const auto knownTags = [this]() -> const std::vector<std::string>& {
        return journalTags.list();
    };
    planRecorder.setKnownTags(knownTags);
    // A broker's table no saved mapping fits: mapped once, then read again with it.
    Journal.askMapping = [this](const std::filesystem::path& file,
                                const std::vector<std::string>& titles) {
        MappingWindow.ask(titles, [this, file](const std::optional<ColumnMapping>& mapping) {
            if (mapping) Journal.importStatement(file);
        });
    };
    planTagCompletion_.emplace(TradeAnalysis.planTagsEdit, knownTags);
}

void Program::wirePresets() {
    PresetMenu& menu = Form1.presetMenu;
    menu.presetsWindowMenu.onClick = [this] { Presets.open(); };
    for (std::size_t i = 0; i < PresetMenu::kKeyed; ++i)
        menu.items[i]->onClick = [this, i] {
            Form1.statusLine.run([this, i] { return Presets.load(i); });
        };
    menuFollowsPresets_ =
        presetBook.subscribe([this] { Form1.presetMenu.show(presetBook.presets()); });
}

std::array<Edit*, 4> Program::targetShareFields() {
    TradeAnalysisWindow& a = TradeAnalysis;
    return {&a.targetShare1, &a.targetShare2, &a.targetShare3, &a.targetShare4};
}

void Program::enterPreset(const TicketInputs& ticket, const TargetShares& shares) {
    UserActions user(*this);
    enterTicket(user, Form1, ticket);
    for (std::size_t i = 0; i < shares.size(); ++i) {
        Edit& field = *targetShareFields()[i];
        if (field.text() == shares[i]) continue;
        user.selectText(TradeAnalysis, field, 0, std::string::npos);
        user.type(TradeAnalysis, field,
                  shares[i].empty() ? std::string(1, char(kBackspace)) : shares[i]);
    }
    // The prices are what the trader types next, in the main window brought forward.
    user.selectText(Form1, Form1.Edit3, 0, std::string::npos);
    Form1.show();
}

void Program::afterMainWindowShown() {
    dispatch([this] {
        // Each file of the data folder the start could not read, named in the one line.
        std::string told;
        for (const std::string& problem :
             {Form1.usdRateProblem(), accountRisk.settingsProblem(), presetBook.problem(),
              refreshAtStart(env().dataFolder()).problem})
            if (!problem.empty()) told += (told.empty() ? "" : " ") + problem;
        if (!told.empty()) Form1.statusLine.setText(told);
    });
    dispatch([this] { Form1.refreshExchangeAtStart(); });
}

std::array<Connection*, 4> Program::referenceConnections() {
    return {&Form3.ADOConnection1, &Form4.ADOConnection1, &Form4.ADOConnection2,
            &Form5.ADOConnection1};
}

Account Program::account() const {
    const auto capital = numberOrNone(trimmed(Form1.inputs().capital), env().decimalSeparator);
    return {capital.value_or(0), trimmed(Form1.m7.text()), Form1.accountPerUsd()};
}

// The plan against the account's limits, said beside the ticket's result after every change of
// the plan, the journal or the limits, wherever it was made, and the same in the account's
// window. Without a limit the journal is not read at all; a journal that cannot be read is said
// in the line (the journal's own window tells why) rather than failing what the trader did.
void Program::showLimitsOfTicket() {
    try {
        std::string line;
        if (const TradePlan* ticket = plan.current(); ticket && accountRisk.anyLimit())
            line =
                breachesLine(accountRisk.breachesWith(account(), *ticket), env().decimalSeparator);
        Form1.showBrokenLimits(line);
    } catch (const AppError&) {
        Form1.showLimitsUnchecked(kLimitsUnchecked);
    }
    try {
        AccountRiskView.refresh();
    } catch (const AppError&) {
    }
}

std::string Program::importInstruments() {
    Form3.importCsv(ImportPreview, [this](const std::string& report) {
        // The point value the main window shows follows the imported terms.
        if (Form1.market() == MarketTab::Forex) Form1.lookupForexQuote(EntryPriceTest::Skip);
        Form1.statusLine.setText(report);
    });
    // The preview tells what was written, once the user has seen the file and confirmed.
    return {};
}

Form* Program::findForm(const std::string& name) const {
    for (Form* f : forms_)
        if (f->name() == name) return f;
    return nullptr;
}

void Program::create() {
    createMainWindows();
    openReference();
    afterMainWindowShown();
}

void Program::createMainWindows() {
    for (Form* f : {static_cast<Form*>(&Form1), static_cast<Form*>(&Form2)})
        dispatch([f] { f->FormCreate(); });
}

void Program::openReferenceAfterShow() {
    openReference();
    // The main window may have been activated before its list of pairs could be read.
    dispatch([this] { Form1.FormActivate(); });
    afterMainWindowShown();
}

void Program::openReference() {
    const DatabaseCheck check = checkDatabaseAtStart();
    // A damaged database the user kept is read, never written: a change could spread the damage.
    if (check.verdict == DatabaseCheck::Verdict::Damaged)
        for (Connection* c : referenceConnections())
            c->keepReadOnly();
    for (Form* f :
         {static_cast<Form*>(&Form3), static_cast<Form*>(&Form4), static_cast<Form*>(&Form5)}) {
        if (check.verdict == DatabaseCheck::Verdict::Usable) {
            dispatch([f] { f->FormCreate(); });
            continue;
        }
        // The user has been told; each window opens what it can without a box of its own.
        try {
            f->FormCreate();
        } catch (const std::exception&) {
        }
    }
    if (check.verdict != DatabaseCheck::Verdict::Usable) closeUnusableTables(check);
}

void Program::closed(Form& form) {
    if (&form == &Form1) savePendingEdits(true);
}

void Program::saveForSessionEnd() {
    // Only what a close writes: the session does not wait for an answer to the close's question.
    dispatch([this] { Form1.saveNumberSettings(); });
    savePendingEdits(false);
}

// Rows typed into the reference tables reach the file when the user moves on; one still being
// edited when the program ends is stored now rather than dropped, except an instrument without
// the price step its editor asks for. A row the database refuses is reported and the program
// ends all the same. The commission row is not among them: only the
// settings window's Save stores it, and its Cancel must stay a cancel.
void Program::savePendingEdits(bool ending) {
    // A row the file cannot take now is lost with the run: said in a box even when a locked or
    // damaged file was told before and the edit would otherwise end without a word.
    const auto aloud = [this](const std::function<void()>& store) {
        dispatch([&store] {
            try {
                store();
            } catch (const Declined& quiet) {
                throw AppError(quiet.message());
            }
        });
    };
    aloud([this, ending] { ending ? Form3.endPendingEdit() : Form3.storePendingEdit(); });
    aloud([this] {
        if (Form5.ADOTable1.active()) Form5.ADOTable1.checkBrowseMode();
    });
}

} // namespace pelorix
