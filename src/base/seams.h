#pragma once

#include "base/say.h"
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace pelorix {

// The message boxes the program shows. Each call is modal: it returns when the user closes it.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Information icon, the message, one OK button.
    virtual void information(const std::string& message) = 0;
    // The message and one OK button, no icon.
    virtual void plain(const std::string& message) = 0;
    // Error icon, one OK button; text and title already in their final form.
    virtual void error(const std::string& text, const std::string& title) = 0;
    // Question icon, OK and Cancel; true for OK.
    virtual bool confirm(const std::string& question) = 0;
    // The file chooser, modal like the boxes: the user picks a CSV file to read or names one to
    // write (`forSaving`; starting at `suggested`, a full path); none when he cancels. A chooser
    // that cannot be shown answers none.
    virtual std::optional<std::filesystem::path>
    chooseCsvFile(const std::string& title, bool forSaving,
                  const std::filesystem::path& suggested) {
        (void)title, (void)forSaving, (void)suggested;
        return std::nullopt;
    }
    // The user's documents folder as his desktop names it (his home folder when it names none
    // that exists); empty when unknown.
    virtual std::filesystem::path documentsFolder() const { return {}; }

    // The file chooser as every CSV export and import opens it: in the folder the user last
    // chose a file in during this run, else in his documents folder — never in the program's
    // own data folder, which the package keeps hidden. `suggestedName` is offered when saving.
    std::optional<std::filesystem::path> chooseCsv(const std::string& title, bool forSaving,
                                                   const std::string& suggestedName = {});

private:
    std::filesystem::path lastCsvFolder_;
};

// The desktop shell's service that opens a document or an address with its application.
class Shell {
public:
    virtual ~Shell() = default;
    // False when the desktop could not open it (no such document, no application for it).
    virtual bool open(const std::string& target) = 0;
    // Puts `text` on the desktop's clipboard, for the user to paste elsewhere.
    virtual void copyToClipboard(const std::string& text) { (void)text; }
    // The same in two steps, for a text of many megabytes: this one, on any thread, makes it
    // ready for the clipboard; the step it returns puts it there, on the windows' thread.
    virtual std::function<void()> prepareClipboard(std::string text) {
        return [this, text = std::move(text)] { copyToClipboard(text); };
    }
};

// The time as the program reads it: every "now" and "today" (a plan's time, the exit date
// offered, the day's figures) comes from here, so that tests and the scenario runner set it.
class Clock {
public:
    virtual ~Clock() = default;
    // The local time, "YYYY-MM-DD HH:MM:SS".
    virtual std::string now() const = 0;
    // The local day, "YYYY-MM-DD".
    std::string today() const { return now().substr(0, 10); }
    // How far the local time is ahead of UTC now, in minutes: what turns it into the
    // exchange's own time.
    virtual int minutesEastOfUtc() const = 0;
};

// The machine's own clock.
Clock& systemClock();

// A clock that stands at the time it is set to, for tests and scripts; unless told otherwise it
// stands in Moscow, where the exchange's own day is the clock's.
class FixedClock : public Clock {
public:
    static constexpr int kMoscow = 3 * 60;
    explicit FixedClock(std::string time, int minutesEastOfUtc = kMoscow)
        : time_(std::move(time)), minutesEast_(minutesEastOfUtc) {}
    void set(std::string time) { time_ = std::move(time); }
    std::string now() const override { return time_; }
    int minutesEastOfUtc() const override { return minutesEast_; }

private:
    std::string time_;
    int minutesEast_;
};

// Work too long for the windows' thread (the check of a large file) runs beside it, so that the
// windows keep answering the user meanwhile. This one runs the work at once on the caller's
// thread, as tests and scripts want it; the program's own runs it on a thread of its own.
class Background {
public:
    virtual ~Background() = default;
    // Runs `work` (which touches no window and throws nothing), calling `poll` on the windows'
    // thread every few tens of milliseconds while it runs and `done` there once it has ended.
    virtual void run(std::function<void()> work, std::function<void()> poll,
                     std::function<void()> done) {
        (void)poll;
        work();
        done();
    }
};

// The work at once, on the caller's thread.
Background& atOnce();

// What every window is handed at creation: the seams and the facts of the platform.
struct Environment {
    Dialogs& dialogs;
    Shell& shell;
    std::filesystem::path programFolder; // the folder of the running program file
    char decimalSeparator = ',';         // the user's locale
    std::string programFileName = "Pelorix";
    // Where the user's own files live when not beside the program (a program installed for
    // every user of the machine); empty for beside the program.
    std::filesystem::path userDataFolder = {};
    Clock& clock = systemClock();
    Background& background = atOnce();

    // The folder of every file the program writes: settings files, the reference database, the
    // trade journal. Pictures are read from the program folder.
    const std::filesystem::path& dataFolder() const {
        return userDataFolder.empty() ? programFolder : userDataFolder;
    }
};

// The error box of an error that no handler caught: its text gets a full stop when the last
// character's code is above that of the full stop; the title is the program file's name up to
// its first full stop, every letter after the first in lower case.
std::string errorBoxText(const std::string& message);
std::string errorBoxTitle(const std::string& programFileName);

// Hands a document or address to the shell; one it cannot open is named in an information box,
// so a click never ends in silence.
void openWithShell(const Environment& env, const std::string& target);
constexpr const char* kCannotOpen = SAY_NOOP("Base", "Не удалось открыть ");

// The handler boundary: runs one event handler; an error it raises ends it there and is shown
// in the error box. Returns false when the handler ended with an error.
bool runHandler(const Environment& env, const std::function<void()>& handler);

} // namespace pelorix
