// Renders a window to a PNG without a display, over a temporary copy of the program folder:
// the main window (optionally after typing a stock ticket and pressing the calculate button) or
// any other window by its name, the trade analysis window after a long stock trade with two
// targets (the second typed 12500 for 125, out of scale) or a short one, both with commission,
// the trade journal over a few plans and their outcomes, as wide as it opens beside the main
// window on a screen 1280 pixels wide, the import preview of a journal file with lines refused,
// or the account's risk over a few trades in the market with a futures ticket sized, or the
// presets' window over three presets.
#include "app/appearance.h"
#include "app/qt_dialogs.h"
#include "app/qt_shell.h"
#include "app/skin.h"
#include "base/user_actions.h"
#include "journal/journal_csv.h"
#include "journal/journal_import.h"
#include "presets/ticket_preset.h"
#include "ui/program.h"

#include <QApplication>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <iostream>

using namespace pelorix;

namespace {

// A plan as a save stores it: `size` shares or contracts worth `perPrice` a unit of price each.
JournalEntry plan(const char* savedAt, MarketTab market, PositionSide side, Real entry, Real stop,
                  Real target, Real size, Real perPrice, const char* currency) {
    JournalEntry e;
    e.savedAt = savedAt;
    e.market = market;
    e.instrument = market == MarketTab::Forex ? "EUR/USD" : "";
    e.side = side;
    e.entry = entry;
    e.stop = stop;
    e.target = target;
    e.takenSize = size;
    e.valuePerPrice = size * perPrice;
    e.riskMoney = (entry > stop ? entry - stop : stop - entry) * e.valuePerPrice;
    e.riskPercent = e.riskMoney / 1000;
    e.yieldMoney = (target > entry ? target - entry : entry - target) * e.valuePerPrice;
    e.yieldPercent = e.yieldMoney / 1000;
    e.currency = currency;
    return e;
}

JournalEntry closed(JournalEntry e, Real exit, const char* exitDate, const char* note = "") {
    const TradeResult r = resultAt(e, exit);
    e.exitPrice = exit;
    e.exitDate = exitDate;
    e.note = note;
    e.resultMoney = r.money;
    e.resultR = r.r;
    return e;
}

// A month of a trader's stock and futures plans, most of them closed.
void fillJournal(JournalStore& journal) {
    std::vector<JournalEntry> entries{
        closed(plan("2026-03-02 10:05:00", MarketTab::Stocks, PositionSide::Long, 250, 244, 268,
                    100, 1, "руб."),
               266, "2026-03-05", "по плану"),
        closed(plan("2026-03-03 11:20:00", MarketTab::Futures, PositionSide::Short, 84200, 84900,
                    82500, 2, 1, "руб."),
               84950, "2026-03-04", "стоп"),
        closed(plan("2026-03-05 09:45:00", MarketTab::Stocks, PositionSide::Long, 312.5, 305, 335,
                    50, 1, "руб."),
               304.5, "2026-03-06", "проскальзывание"),
        closed(plan("2026-03-10 12:00:00", MarketTab::Stocks, PositionSide::Short, 178, 183, 165,
                    120, 1, "руб."),
               168.2, "2026-03-13"),
        closed(plan("2026-03-11 15:30:00", MarketTab::Futures, PositionSide::Long, 83100, 82600,
                    84600, 2, 1, "руб."),
               84400, "2026-03-17", "частично по цели"),
        plan("2026-03-18 10:10:00", MarketTab::Stocks, PositionSide::Long, 96.4, 93, 104, 200, 1,
             "руб."),
    };
    journal.addAll(entries);
}

// Forty closed stock trades, long at 100 with the stop at 95: a trader's record of some wins of
// two or three R, many small losses and a gap through the stop, for the simulation drawn from it.
void fillRecord(JournalStore& journal) {
    static const Real exits[] = {110, 95,  95, 112, 97,  95, 115, 95, 104, 95,
                                 95,  110, 93, 95,  101, 95, 110, 96, 95,  108};
    std::vector<JournalEntry> entries;
    for (int i = 0; i < 40; ++i) {
        const std::string day = "2026-02-" + std::string(i % 28 < 9 ? "0" : "") +
                                std::to_string(1 + i % 28) + (i < 28 ? " 10:00:00" : " 15:00:00");
        entries.push_back(closed(
            plan(day.c_str(), MarketTab::Stocks, PositionSide::Long, 100, 95, 110, 100, 1, "руб."),
            exits[i % 20], "2026-03-01"));
    }
    journal.addAll(entries);
}

// The month's plans with the setups the trader gave them.
void tagJournal(JournalStore& journal) {
    const char* const tags[] = {"план на день", "отскок", "пробой, тренд",
                                "пробой",       "пробой", "тренд"};
    std::vector<JournalEntry> entries = journal.entries();
    std::ranges::sort(entries, {}, &JournalEntry::id);
    for (std::size_t i = 0; i < entries.size(); ++i)
        journal.setTags(entries[i], tags[i]);
}

// A file of another copy of the journal: the open plan of 18.03 closed, a new plan, the month
// already held, and a hundred and twenty lines a spreadsheet spoiled.
std::string importFile(JournalStore& journal) {
    std::vector<JournalEntry> lines = journal.entries();
    lines[0] = closed(lines[0], 103.2, "2026-03-19", "по цели");
    lines.push_back(plan("2026-03-19 11:00:00", MarketTab::Futures, PositionSide::Long, 83500,
                         83000, 85000, 1, 1, "руб."));
    for (int i = 0; i < 120; ++i) {
        JournalEntry e = lines[static_cast<std::size_t>(i % 5 + 1)];
        e.instrument = "SBER" + std::to_string(i);
        switch (i % 4) {
        case 0:
            e.savedAt = "2026-02-31 10:00:00";
            break;
        case 1:
            e.entry = -e.entry;
            break;
        case 2:
            e.resultMoney = 999999999;
            break;
        default:
            e.exitDate = "2026-03-01";
        }
        lines.push_back(e);
    }
    return journalCsv(lines, ',');
}

// Trades in the market, the trader's groups and limits, and a futures ticket of three
// contracts.
void fillAccount(Program& program) {
    JournalEntry oil = plan("2026-03-18 10:00:00", MarketTab::Futures, PositionSide::Long, 80, 78.5,
                            84, 10, 100, "руб.");
    oil.instrument = "BR";
    oil.margin = 12000;
    JournalEntry crude = plan("2026-03-19 11:00:00", MarketTab::Futures, PositionSide::Short, 70,
                              71.2, 67, 10, 100, "руб.");
    crude.instrument = "CL";
    crude.margin = 9000;
    JournalEntry bank = plan("2026-03-19 12:00:00", MarketTab::Stocks, PositionSide::Long, 300, 292,
                             320, 100, 1, "руб.");
    bank.instrument = "SBER";
    std::vector<JournalEntry> entries{oil, crude, bank};
    for (JournalEntry& e : entries)
        e.state = EntryState::Open;
    program.journal.addAll(entries);

    UserActions user(program);
    auto& f = program.Form1;
    user.chooseTab(f.TabControl1, 1);
    user.paste(f.Edit1, "100000");
    user.paste(f.Edit2, "2");
    user.paste(f.Edit3, "1500");
    user.paste(f.Edit4, "1490");
    user.paste(f.Edit5, "1530");
    user.paste(f.Edit9, "5000");
    user.paste(f.Edit11, "3");
    user.paste(f.Edit10, "10");
    auto& risk = program.AccountRiskView;
    user.click(f, f.accountRiskMenu);
    user.paste(risk.totalRiskEdit, "5");
    user.paste(risk.groupRiskEdit, "2,5");
    user.paste(risk.marginEdit, "30");
    user.paste(risk.dayLossEdit, "2");
    user.paste(risk.groupsEdit, "нефть: BR, CL; банки: SBER, VTBR");
    user.click(risk, risk.saveLimitsButton);
    user.click(f, f.Button1);
}

// Three presets, one a market: an index future traded within the day, a share and a pair.
void fillPresets(const std::filesystem::path& folder) {
    PresetBook book(folder, ',');
    TicketInputs ri;
    ri.market = MarketTab::Futures;
    ri.riskPercent = "0,5";
    ri.ticker = "RIH7";
    ri.margin = "31345,81";
    ri.pointValue = "1,847002";
    ri.contracts = "2";
    book.keep(presetOf("RI внутри дня", ri));
    TicketInputs sber;
    sber.riskPercent = "1";
    sber.ticker = "SBER";
    book.keep(presetOf("SBER от уровня", sber));
    TicketInputs eur;
    eur.market = MarketTab::Forex;
    eur.riskPercent = "1,5";
    eur.pair = "EUR/USD";
    eur.lot = "100000";
    book.keep(presetOf("EUR/USD свинг", eur));
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr
            << "usage: pelorix_screenshot OUT.png [--calculate | --analysis-long | "
               "--analysis-short | --analysis-journal | --journal | --journal-tags | "
               "--import-preview | --exchange | --account | --presets | Form2 … Form5] [--dark]\n";
        return 2;
    }
    QApplication app(argc, argv);
    // A last argument --dark paints the window in the dark look.
    if (argc > 2 && std::string(argv[argc - 1]) == "--dark") {
        --argc;
        QApplication::setStyle(QStringLiteral("Fusion"));
        QApplication::setPalette(darkPalette());
    }
    QTemporaryDir folder;
    std::filesystem::copy(PELORIX_PROGRAM_DIR, folder.path().toStdString(),
                          std::filesystem::copy_options::recursive);

    QtDialogs dialogs("Pelorix");
    QtShell shell;
    FixedClock clock("2026-03-20 18:00:00");
    const Environment env{dialogs, shell, folder.path().toStdString(), ',', "Pelorix", {}, clock};
    if (argc > 2 && std::string(argv[2]) == "--presets") fillPresets(folder.path().toStdString());
    Program program(env);
    Skin skin(program);
    program.create();
    if (argc > 2 && std::string(argv[2]) == "--calculate") {
        auto& f = program.Form1;
        f.Edit3.setText("100");
        f.Edit4.setText("95");
        f.Edit5.setText("115");
        program.dispatch([&f] { f.Button1Click(); });
    }
    const std::string mode = argc > 2 ? argv[2] : "";
    if (mode == "--exchange") {
        // A futures ticket filled from the exchange: the contract fetched on Saturday, sized on
        // Monday from its margin and its 1,847002 rubles a point.
        clock.set("2026-12-14 10:00:00");
        ExchangeInstrument ri;
        ri.ticker = "RIH7";
        ri.market = ExchangeMarket::Futures;
        ri.name = "RTS-3.27";
        ri.priceStep = "10";
        ri.stepPrice = "18.47002";
        ri.pointValue = "1.847002";
        ri.margin = "31345.81";
        ri.lotVolume = "1";
        ri.lastTradeDate = "2027-03-18";
        ri.fetchedAt = "2026-12-12 19:05:00";
        program.exchangeInstruments.replaceAll({ri});
        UserActions user(program);
        auto& f = program.Form1;
        user.chooseTab(f.TabControl1, 1);
        user.paste(f.Edit1, "1000000");
        user.paste(f.Edit2, "2");
        user.type(f, f.instrumentBox, "RIH7");
        user.paste(f.Edit3, "101250");
        user.paste(f.Edit4, "99500");
        user.paste(f.Edit5, "106000");
        user.paste(f.Edit11, "5");
        user.click(f, f.Button1);
    }
    if (mode == "--analysis-journal") fillRecord(program.journal);
    if (mode.rfind("--analysis", 0) == 0) {
        const bool isLong = mode != "--analysis-short";
        UserActions user(program);
        auto& settings = program.Form4;
        user.paste(settings.DBEdit1, "0,2");
        user.paste(settings.DBEdit2, "3");
        user.paste(settings.DBEdit4, "2");
        user.click(settings, settings.Button1);
        auto& f = program.Form1;
        user.chooseTab(f.TabControl1, 0);
        user.paste(f.Edit1, "100000");
        user.paste(f.Edit2, "2");
        user.select(f, f.ComboBox1, isLong ? "Лонг" : "Шорт");
        user.paste(f.Edit3, "100");
        user.paste(f.Edit4, isLong ? "95" : "105");
        user.paste(f.Edit5, isLong ? "115" : "85");
        user.click(f, f.Button1);
        auto& analysis = program.TradeAnalysis;
        if (mode == "--analysis-journal")
            user.select(analysis, analysis.simulationSourceBox, TradeAnalysisWindow::kByJournal);
        if (mode == "--analysis-long") {
            user.paste(analysis.targetPrice1, "110");
            user.paste(analysis.targetShare1, "60");
            user.paste(analysis.targetPrice2, "12500");
            user.paste(analysis.targetShare2, "40");
        }
        analysis.show();
    }
    if (mode == "--journal" || mode == "--journal-tags") {
        fillJournal(program.journal);
        if (mode == "--journal-tags") tagJournal(program.journal);
        program.dispatch([&program] { program.Journal.open(); });
    }
    if (mode == "--import-preview") {
        fillJournal(program.journal);
        const std::filesystem::path file = folder.path().toStdString() + "/journal.csv";
        writeCsvFile(file, importFile(program.journal));
        program.dispatch([&] {
            program.ImportPreview.start(journalImportJob(
                program.journal, file, ',', program.journal.entries(), [](const std::string&) {}));
        });
    }
    if (mode == "--account") fillAccount(program);
    if (mode == "--presets") program.dispatch([&program] { program.Presets.open(); });
    const Form* shown = mode.rfind("--analysis", 0) == 0  ? &program.TradeAnalysis
                        : mode.rfind("--journal", 0) == 0 ? &program.Journal
                        : mode == "--import-preview"      ? &program.ImportPreview
                        : mode == "--account"             ? &program.AccountRiskView
                        : mode == "--presets"             ? &program.Presets
                        : argc > 2                        ? program.findForm(argv[2])
                                                          : nullptr;
    QWidget& window = shown ? skin.window(*shown) : skin.mainWindow();
    window.show();
    // A work window opens narrowed to the room beside the main window, and kept on the screen
    // once it is there; the picture shows its whole design.
    app.processEvents();
    if (const auto* scroll = window.findChild<QScrollArea*>()) {
        window.resize(scroll->widget()->size());
        app.processEvents();
    }
    // The figures per tag alone, as they stand under the journal's grid.
    if (mode == "--journal-tags")
        return window.findChild<QWidget*>("tagStatisticsBox")->grab().save(argv[1]) ? 0 : 1;
    return window.grab().save(argv[1]) ? 0 : 1;
}
