#pragma once

#include "base/form.h"
#include "base/grid.h"
#include "base/say.h"
#include "formats/csv.h"
#include "import/refused_lines_table.h"
#include "storage/check_progress.h"

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pelorix {

// What the check of an import file found, as the preview shows it and writes it.
class CheckedImport {
public:
    virtual ~CheckedImport() = default;
    virtual const std::vector<RefusedLine>& refused() const = 0;
    // What writing would do, a count a line ("Будут добавлены: 3"), with the user's choice of
    // replacing what is stored taken into account.
    virtual std::string summary(bool replace) const = 0;
    // Whether writing would change anything.
    virtual bool changes(bool replace) const = 0;
    // The stored items the file gives other values, named for the user to choose whether they
    // are replaced; empty when there are none (nothing to choose).
    virtual std::string replaceable() const { return {}; }
    // Writes it all in one transaction, or nothing (AppError); what to tell the user of it.
    virtual std::string write(bool replace) = 0;
    // A write too long for the windows' thread: called there, it refuses what only that thread
    // can tell (AppError) and hands back the write itself, run away from it. Empty: `write` runs
    // on the windows' thread.
    virtual std::function<std::string()> writeAside(bool /*replace*/) { return {}; }
};

// An import as the preview runs it.
struct ImportJob {
    std::string title;    // what is imported: "Импорт журнала"
    std::string question; // asked over the buttons: "Записать в журнал?"
    std::string nothingToWrite;
    std::filesystem::path file;
    // Reads and checks the file off the windows' thread: it touches no window and no store.
    std::function<std::unique_ptr<CheckedImport>(CheckProgress&)> check;
    // On the windows' thread, once written: what was written, for the window that imported.
    std::function<void(const std::string& report)> written;
    // On the windows' thread, when the check failed: true when the job took the failure up
    // itself (asked the trader for what it lacks), else its message is shown.
    std::function<bool(const std::exception_ptr& error)> failed;
};

// The one window of every import: the file is checked away from the windows' thread (the
// window counts the lines checked and can stop it), then it shows what writing would add, fill
// in or replace, and every refused line (line, field, reason) in a list that scrolls and can be
// copied or saved; the question and its buttons stay in view whatever the file holds. Nothing
// is written before the user says so.
class ImportPreviewWindow : public Form {
public:
    explicit ImportPreviewWindow(const Environment& env);
    ~ImportPreviewWindow() override;

    // Shows the window and starts checking the job's file; an import still shown is dropped.
    void start(ImportJob job);

    Label fileLabel{this, "fileLabel"};
    Label progressLabel{this, "progressLabel"};
    Button stopButton{this, "stopButton", say("ImportPreviewWindow", "Прервать проверку")};
    Label summaryLabel{this, "summaryLabel"};
    Label replaceLabel{this, "replaceLabel"};
    RadioButton keepRadio{this, "keepRadio", say("ImportPreviewWindow", "Оставить их как есть"),
                          true};
    RadioButton replaceRadio{this, "replaceRadio",
                             say("ImportPreviewWindow", "Заменить значениями из файла")};
    Label refusedCaption{this, "refusedCaption"};
    Grid refusedGrid{this, "refusedGrid", RefusedLinesTable::columns()};
    Button copyButton{this, "copyButton", say("ImportPreviewWindow", "Копировать список")};
    Button saveButton{this, "saveButton", say("ImportPreviewWindow", "Сохранить список…")};
    Label questionLabel{this, "questionLabel"};
    Button writeButton{this, "writeButton", say("ImportPreviewWindow", "Записать")};
    Button cancelButton{this, "cancelButton", say("ImportPreviewWindow", "Отмена")};
    StatusLine statusLine{this};

    // Closing the window (Escape, the window's cross) cancels the import, stopping its check.
    bool FormClose() override;

private:
    struct Run;
    struct ListText;
    struct Write;
    void showProgress();
    void finish(const std::shared_ptr<Run>& run);
    void showFindings();
    void showSummary();
    void stopCheck();
    // Ends the import without writing: the check stopped, what it found let go.
    void drop();
    void copyClick();
    void saveClick();
    // Makes the refused lines into text and puts it where the user asked, away from the
    // windows' thread (`make`); the step `make` returns ends it on the windows' thread and says
    // what was done. The window answers the user meanwhile.
    using ListStep = std::function<std::string()>;
    void listText(const std::string& underWay,
                  std::function<ListStep(const std::vector<RefusedLine>&)> make);
    // Lets go of what the check found away from the windows' thread: a million refused lines
    // take a while to free.
    void release();
    void writeClick();
    void writeAside(std::function<std::string()> write);
    void endWrite(const std::shared_ptr<Write>& write);

    ImportJob job_;
    std::shared_ptr<Run> running_;
    // Shared with the making of the list's text, which may outlive the import.
    std::shared_ptr<CheckedImport> checked_;
    std::shared_ptr<ListText> listText_;
    std::shared_ptr<Write> writing_;
    RefusedLinesTable table_;
};

} // namespace pelorix
