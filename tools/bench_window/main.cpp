// Times the main window's activation, the return of the focus from another window of the
// program, over a reference of 10000 instruments: the real windows, bound to their models, on
// whatever display Qt is given (offscreen or an X server). Beside it the same list filled into
// the bare model, so the cost of the widgets shows as the difference. Each figure is the median
// of its runs, in milliseconds.
#include "../bench/silent_seams.h"
#include "app/skin.h"
#include "base/forex_instrument.h"
#include "storage/reference_database.h"
#include "storage/table_list.h"
#include "ui/program.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sqlite3.h>
#include <string>
#include <vector>

using namespace pelorix;

namespace {

using bench::NoShell;
using bench::SilentDialogs;

double medianMilliseconds(int runs, const std::function<void()>& run) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

// The shipped program folder with `count` instruments in place of the shipped ones, the
// instrument on the main window (EUR/GBP, a cross pair) last.
void fillInstruments(const std::filesystem::path& folder, int count) {
    sqlite3* db = nullptr;
    sqlite3_open((folder / std::string(kDatabaseFileName)).c_str(), &db);
    const std::string table = "\"" + std::string(kInstrumentTable) + "\"";
    std::string sql = "BEGIN; DELETE FROM " + table + ";";
    for (int i = 1; i < count; ++i)
        sql += "INSERT INTO " + table + " VALUES ('I" + std::to_string(i) +
               "/USD', 0.0001, 2, 'прямая');";
    sql += "INSERT INTO " + table + " VALUES ('EUR/GBP', 0.0001, 3, 'кросс-курс'); COMMIT;";
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 21;
    if (count <= 0 || runs <= 0) {
        std::fprintf(stderr, "usage: pelorix_window_bench [instruments] [runs]\n");
        return 2;
    }
    QTemporaryDir folder;
    const std::filesystem::path path = folder.path().toStdString();
    std::filesystem::copy(PELORIX_PROGRAM_DIR, path, std::filesystem::copy_options::recursive);
    fillInstruments(path, count);

    SilentDialogs dialogs;
    NoShell shell;
    const Environment env{dialogs, shell, path, ',', "Pelorix"};
    Program program(env);
    Skin skin(program);
    program.create();
    program.Form1.ComboBox3.setText("EUR/GBP");
    skin.mainWindow().show();
    app.processEvents();

    const auto activate = [&] {
        program.activate(program.Form1);
        app.processEvents();
    };
    activate(); // the first fill
    std::printf("%d instruments, median of %d runs:\n", count, runs);
    for (const int tab : {0, 2}) {
        program.Form1.TabControl1.setTabIndex(tab);
        std::printf("  activation, %s tab, list unchanged: %.2f ms\n",
                    tab == 2 ? "Forex" : "Stocks", medianMilliseconds(runs, activate));
    }
    program.Form3.show();
    app.processEvents();
    std::printf("  activation, Forex tab, reference editor open: %.2f ms\n",
                medianMilliseconds(runs, activate));
    // The list changed since the last activation (an instrument added): filled once, in one step.
    const double changed = medianMilliseconds(runs, [&] {
        program.Form1.ComboBox3.setItems({});
        activate();
    });
    std::printf("  activation, Forex tab, list refilled: %.2f ms\n", changed);

    ComboBox bare(nullptr, "bare");
    const double model = medianMilliseconds(runs, [&] {
        bare.setItems({});
        fillListFromTable(bare, program.Form3.ADOTable1, kInstrumentName);
    });
    std::printf("  model only, list refilled: %.2f ms\n", model);
    if (dialogs.shown != 0) std::fprintf(stderr, "note: %ld message boxes shown\n", dialogs.shown);
    return 0;
}
