// Times the trade journal window on the real widgets over a journal of 100,000 entries (or the
// count given): its first opening (the window built and bound, the journal read, filtered and
// sorted, the grid's first screen painted), an opening of the built window, one after another
// program wrote to the journal (so read again in full), one after the window's own write (not
// read again), and a click on a column title. Run it
// offscreen (QT_QPA_PLATFORM=offscreen) or on an X display. Each figure after the first is the
// median of its runs, in milliseconds.
#include "../bench/journal/sample_journal.h"
#include "../bench/silent_seams.h"
#include "app/skin.h"
#include "ui/program.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

using namespace pelorix;

namespace {

double milliseconds(const std::function<void()>& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

double medianMilliseconds(int runs, const std::function<void()>& run) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(milliseconds(run));
    std::ranges::sort(times);
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 7;
    if (count <= 0 || runs <= 0) {
        std::fprintf(stderr, "usage: pelorix_journal_window_bench [entries] [runs]\n");
        return 2;
    }
    QTemporaryDir folder;
    const std::filesystem::path path = folder.path().toStdString();
    std::filesystem::copy(PELORIX_PROGRAM_DIR, path, std::filesystem::copy_options::recursive);

    bench::SilentDialogs dialogs;
    bench::NoShell shell;
    const Environment env{dialogs, shell, path, ',', "Pelorix"};
    Program program(env);
    {
        std::vector<JournalEntry> entries = bench::sampleJournal(count);
        program.journal.addAll(entries);
    }
    Skin skin(program);
    program.create();
    skin.mainWindow().show();
    app.processEvents();

    JournalWindow& journal = program.Journal;
    const auto open = [&] {
        program.dispatch([&] { journal.open(); });
        QWidget& window = skin.window(journal);
        window.repaint(); // the first screen of cells, formatted as the view asks for them
        app.processEvents();
    };
    const double first = milliseconds(open);
    const double again = medianMilliseconds(runs, [&] {
        journal.hide();
        app.processEvents();
        open();
    });
    // Another program writes between the openings: each one reads the whole journal again.
    JournalEntry another = bench::sampleJournal(1).front();
    const double afterWrite = medianMilliseconds(runs, [&] {
        journal.hide();
        app.processEvents();
        JournalStore other(path);
        other.add(another);
        open();
    });
    // The window writes itself (the tags of its chosen trade, one word then another), is put
    // away and opened again: what it wrote it holds, and the journal is not read again.
    int written = 0;
    const double afterOwnWrite = medianMilliseconds(runs, [&] {
        program.dispatch([&] {
            journal.tagsEdit.setText(++written % 2 ? "пробой" : "тренд");
            journal.tagsButton.onClick();
        });
        journal.hide();
        app.processEvents();
        open();
    });
    auto& view = *qobject_cast<QTableView*>(skin.binder(journal).objectOf(journal.entriesGrid));
    QHeaderView& header = *view.horizontalHeader();
    const double sort = medianMilliseconds(runs, [&] {
        QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                          QPoint(header.sectionViewportPosition(4) + 5, header.height() / 2));
        view.viewport()->repaint();
    });
    std::printf("journal window over %d entries (goal 150 ms to open), medians of %d runs:\n"
                "  first opening (window built)  %7.1f ms\n"
                "  opening again                 %7.1f ms\n"
                "  opening after another write   %7.1f ms (the journal read again)\n"
                "  its own write, then opening   %7.1f ms (tags written, the sync included)\n"
                "  click on a column title       %7.1f ms\n",
                view.model()->rowCount(), runs, first, again, afterWrite, afterOwnWrite, sort);
    if (dialogs.shown != 0) std::fprintf(stderr, "note: %ld message boxes shown\n", dialogs.shown);
    return 0;
}
