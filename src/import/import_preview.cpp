#include "import/import_preview.h"
#include "base/say.h"

#include "base/app_error.h"
#include "import/csv_flow.h"

#include <exception>

namespace pelorix {

// A check under way: what the thread that checks hands over once it has ended.
struct ImportPreviewWindow::Run {
    CheckProgress progress;
    std::unique_ptr<CheckedImport> checked;
    std::exception_ptr error;
    bool stopped = false;
};

// A write under way away from the windows' thread: its report, or why it failed.
struct ImportPreviewWindow::Write {
    std::function<void(const std::string&)> written;
    std::string report;
    std::exception_ptr error;
};

// The refused lines being made into text for the clipboard or a file.
struct ImportPreviewWindow::ListText {
    ListStep finish;
    std::exception_ptr error;
};

namespace {

std::string grouped(std::size_t n) {
    std::string digits = std::to_string(n);
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), "\u00A0");
    return digits;
}

} // namespace

ImportPreviewWindow::ImportPreviewWindow(const Environment& env)
    : Form(env, "ImportPreview", say("ImportPreviewWindow", "Импорт из CSV"), 620, 512) {
    refusedGrid.bind(table_, env.dialogs);
    stopButton.onClick = [this] {
        drop();
        hide();
    };
    for (RadioButton* choice : {&keepRadio, &replaceRadio})
        choice->onClick = [this, choice] {
            keepRadio.setChecked(choice == &keepRadio);
            replaceRadio.setChecked(choice == &replaceRadio);
            showSummary();
        };
    copyButton.onClick = [this] { copyClick(); };
    saveButton.onClick = [this] { saveClick(); };
    writeButton.onClick = [this] { writeClick(); };
    cancelButton.onClick = [this] {
        drop();
        hide();
    };
}

ImportPreviewWindow::~ImportPreviewWindow() {
    stopCheck();
}

void ImportPreviewWindow::start(ImportJob job) {
    stopCheck();
    // A write still under way ends unseen: its report goes to the window that imported.
    writing_.reset();
    job_ = std::move(job);
    release();
    fileLabel.setText(
        fill(say("ImportPreviewWindow", "%1 из файла \"%2\""), {job_.title, job_.file.string()}));
    progressLabel.setText(say("ImportPreviewWindow", "Файл читается…"));
    progressLabel.setVisible(true);
    stopButton.setVisible(true);
    for (Label* text : {&summaryLabel, &replaceLabel, &refusedCaption, &questionLabel})
        text->setText({});
    for (RadioButton* choice : {&keepRadio, &replaceRadio})
        choice->setVisible(false);
    for (Button* b : {&copyButton, &saveButton, &writeButton})
        b->setEnabled(false);
    cancelButton.setText(say("ImportPreviewWindow", "Отмена"));
    cancelButton.setEnabled(true);
    statusLine.setText({});
    show();
    // Enter is the trader's "go on": pressed a moment before a slow check ends, it must not
    // land on the stop and drop the import without a word. Escape still stops it.
    setFocus(refusedGrid);

    const auto run = std::make_shared<Run>();
    running_ = run;
    env().background.run(
        [run, check = job_.check] {
            try {
                run->checked = check(run->progress);
            } catch (const CheckStopped&) {
                run->stopped = true;
            } catch (...) {
                run->error = std::current_exception();
            }
        },
        [this, run] {
            if (run == running_) showProgress();
        },
        [this, run] { finish(run); });
}

void ImportPreviewWindow::showProgress() {
    const CheckProgress& p = running_->progress;
    if (p.total() == 0) return;
    progressLabel.setText(fill(say("ImportPreviewWindow", "Проверено строк: %1 из %2"),
                               {grouped(p.done()), grouped(p.total())}));
}

void ImportPreviewWindow::finish(const std::shared_ptr<Run>& run) {
    // A check stopped or replaced by another import has nothing more to say.
    if (run != running_ || run->stopped) return;
    running_.reset();
    progressLabel.setVisible(false);
    stopButton.setVisible(false);
    runHandler(env(), [this, run] {
        if (run->error) {
            hide();
            // Taking the failure up may start another import, which replaces job_ and its
            // handler: the handler runs from a copy of its own.
            if (const auto failed = job_.failed; failed && failed(run->error)) return;
            std::rethrow_exception(run->error);
        }
        checked_ = std::move(run->checked);
        showFindings();
    });
}

void ImportPreviewWindow::showFindings() {
    const std::vector<RefusedLine>& refused = checked_->refused();
    table_.show(&refused);
    refusedCaption.setText(
        refused.empty()
            ? say("ImportPreviewWindow", "Отклонённых строк нет.")
            : fill(say("ImportPreviewWindow", "Отклонены строки: %1 — их не будет в записанном:"),
                   {grouped(refused.size())}));
    copyButton.setEnabled(!refused.empty());
    saveButton.setEnabled(!refused.empty());
    const std::string replaceable = checked_->replaceable();
    replaceLabel.setText(replaceable);
    for (RadioButton* choice : {&keepRadio, &replaceRadio})
        choice->setVisible(!replaceable.empty());
    keepRadio.setChecked(true);
    replaceRadio.setChecked(false);
    showSummary();
}

void ImportPreviewWindow::showSummary() {
    if (!checked_) return;
    const bool replace = replaceRadio.checked();
    summaryLabel.setText(checked_->summary(replace));
    const bool changes = checked_->changes(replace);
    questionLabel.setText(changes ? job_.question : job_.nothingToWrite);
    writeButton.setEnabled(changes);
    cancelButton.setText(changes ? say("ImportPreviewWindow", "Отмена")
                                 : say("ImportPreviewWindow", "Закрыть"));
    setFocus(changes ? writeButton : cancelButton);
}

void ImportPreviewWindow::stopCheck() {
    if (running_) running_->progress.stop();
    running_.reset();
}

void ImportPreviewWindow::drop() {
    stopCheck();
    // A million refused lines are let go as soon as the user is done with them.
    release();
}

bool ImportPreviewWindow::FormClose() {
    drop();
    return true;
}

void ImportPreviewWindow::copyClick() {
    const std::string count = grouped(checked_ ? checked_->refused().size() : 0);
    listText(say("ImportPreviewWindow", "Список копируется…"),
             [&shell = env().shell, count](const auto& refused) -> ListStep {
                 auto put = shell.prepareClipboard(RefusedLinesTable::pasteText(refused));
                 return [put, count] {
                     put();
                     return fill(say("ImportPreviewWindow", "Отклонённые строки скопированы: %1."),
                                 {count});
                 };
             });
}

void ImportPreviewWindow::saveClick() {
    const auto file = env().dialogs.chooseCsv(
        say("ImportPreviewWindow", "Сохранить отклонённые строки"), true, "refused-lines.csv");
    if (!file) return;
    listText(say("ImportPreviewWindow", "Список записывается…"),
             [file = *file](const auto& refused) -> ListStep {
                 writeCsvFile(file, RefusedLinesTable::csvText(refused));
                 return [file] {
                     return fill(
                         say("ImportPreviewWindow", "Отклонённые строки записаны в файл \"%1\"."),
                         {file.string()});
                 };
             });
}

void ImportPreviewWindow::listText(const std::string& underWay,
                                   std::function<ListStep(const std::vector<RefusedLine>&)> make) {
    if (!checked_) return;
    const auto job = std::make_shared<ListText>();
    listText_ = job;
    copyButton.setEnabled(false);
    saveButton.setEnabled(false);
    statusLine.setText(underWay);
    env().background.run(
        // The import may be written or cancelled meanwhile: the lines stay alive until made.
        [job, checked = checked_, make = std::move(make)] {
            try {
                job->finish = make(checked->refused());
            } catch (...) {
                job->error = std::current_exception();
            }
        },
        [] {},
        [this, job] {
            // What the user asked for is done even after the import was closed; the window
            // speaks of it only while it still shows the same lines.
            const bool shown = job == listText_;
            if (shown) {
                listText_.reset();
                copyButton.setEnabled(true);
                saveButton.setEnabled(true);
                statusLine.setText({});
            }
            runHandler(env(), [&] {
                if (job->error) std::rethrow_exception(job->error);
                const std::string report = job->finish();
                if (shown) statusLine.setText(report);
            });
        });
}

void ImportPreviewWindow::release() {
    listText_.reset();
    table_.show(nullptr);
    if (!checked_) return;
    env().background.run([gone = std::move(checked_)]() mutable { gone.reset(); }, [] {}, [] {});
}

void ImportPreviewWindow::writeClick() {
    if (!checked_ || writing_) return;
    if (auto aside = checked_->writeAside(replaceRadio.checked())) {
        writeAside(std::move(aside));
        return;
    }
    const std::string report = checked_->write(replaceRadio.checked());
    release();
    hide();
    if (job_.written) job_.written(report);
}

void ImportPreviewWindow::writeAside(std::function<std::string()> write) {
    const auto run = std::make_shared<Write>();
    run->written = job_.written;
    writing_ = run;
    for (Button* b : {&writeButton, &cancelButton, &copyButton, &saveButton})
        b->setEnabled(false);
    statusLine.setText(say("ImportPreviewWindow", "Идёт запись…"));
    env().background.run(
        // What is written stays alive until written, whatever the window does meanwhile.
        [run, checked = checked_, write = std::move(write)] {
            try {
                run->report = write();
            } catch (...) {
                run->error = std::current_exception();
            }
        },
        [] {}, [this, run] { endWrite(run); });
}

void ImportPreviewWindow::endWrite(const std::shared_ptr<Write>& write) {
    const bool shown = write == writing_;
    if (shown) {
        writing_.reset();
        statusLine.setText({});
    }
    runHandler(env(), [&] {
        if (write->error) {
            // Nothing was written: the trader may try again or cancel.
            if (shown && checked_) {
                cancelButton.setEnabled(true);
                copyButton.setEnabled(!checked_->refused().empty());
                saveButton.setEnabled(!checked_->refused().empty());
                showSummary();
            }
            std::rethrow_exception(write->error);
        }
        if (shown) {
            release();
            hide();
        }
        if (write->written) write->written(write->report);
    });
}

} // namespace pelorix
