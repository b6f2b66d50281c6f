// Renders a window to a PNG without a display, over a temporary copy of the program folder:
// the main window (optionally after typing a stock ticket and pressing the calculate button) or
// any other window by its name, the trade analysis window after a long stock trade with two
// targets or a short one, both with commission, the trade journal over a few plans and their
// outcomes, or the account's risk over a few trades in the market with a futures ticket sized.
#include "app/qt_dialogs.h"
#include "app/qt_shell.h"
#include "app/skin.h"
#include "base/user_actions.h"
#include "ui/program.h"

#include <QApplication>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QWidget>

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
    e.requestedSize = size;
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

// Trades in the market, the trader's groups and limits, and a futures ticket of three contracts.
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

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: pelorix_screenshot OUT.png [--calculate | --analysis-long | "
                     "--analysis-short | --journal | --account | Form2 … Form5]\n";
        return 2;
    }
    QApplication app(argc, argv);
    QTemporaryDir folder;
    std::filesystem::copy(PELORIX_PROGRAM_DIR, folder.path().toStdString(),
                          std::filesystem::copy_options::recursive);

    QtDialogs dialogs("Pelorix");
    QtShell shell;
    FixedClock clock("2026-03-20 18:00:00");
    const Environment env{dialogs, shell, folder.path().toStdString(), ',', "Pelorix", {}, clock};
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
    if (mode == "--analysis-long" || mode == "--analysis-short") {
        const bool isLong = mode == "--analysis-long";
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
        if (isLong) {
            user.paste(analysis.targetPrice1, "110");
            user.paste(analysis.targetShare1, "60");
            user.paste(analysis.targetPrice2, "125");
            user.paste(analysis.targetShare2, "40");
        }
        analysis.show();
    }
    if (mode == "--journal") {
        fillJournal(program.journal);
        program.dispatch([&program] { program.Journal.open(); });
    }
    if (mode == "--account") fillAccount(program);
    const Form* shown = mode.rfind("--analysis", 0) == 0 ? &program.TradeAnalysis
                        : mode == "--journal"            ? &program.Journal
                        : mode == "--account"            ? &program.AccountRiskView
                        : argc > 2                       ? program.findForm(argv[2])
                                                         : nullptr;
    QWidget& window = shown ? skin.window(*shown) : skin.mainWindow();
    window.show();
    // A work window opens narrowed to the room beside the main window; the picture shows its
    // whole design.
    if (const auto* scroll = window.findChild<QScrollArea*>())
        window.resize(scroll->widget()->size());
    app.processEvents();
    return window.grab().save(argv[1]) ? 0 : 1;
}
