/*
 * Holds the machine clock, the run-at-once background and the error box shown by the handler
 * boundary. runHandler is where a handler's exception turns into a silent stop, an information box
 * or an error box whose text and title come from errorBoxText and errorBoxTitle.
 * Dialogs::chooseCsv remembers, for the rest of the run, the folder of each file the user picks.
 */
#include "base/seams.h"
#include "base/say.h"

#include "base/app_error.h"

#include <cctype>
#include <ctime>
#include <new>

namespace pelorix {

namespace {

class SystemClock : public Clock {
public:
    std::string now() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        char text[32];
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
        return text;
    }
    int minutesEastOfUtc() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // tm_gmtoff is in seconds east of UTC, so +10800 gives 180 minutes.
        return static_cast<int>(local.tm_gmtoff / 60);
    }
};

} // namespace

Clock& systemClock() {
    static SystemClock clock;
    return clock;
}

Background& atOnce() {
    static Background background;
    return background;
}

std::optional<std::filesystem::path> Dialogs::chooseCsv(const std::string& title, bool forSaving,
                                                        const std::string& suggestedName) {
    const std::filesystem::path folder =
        lastCsvFolder_.empty() ? documentsFolder() : lastCsvFolder_;
    // A remembered folder wins over the documents folder. The folder is remembered only when a
    // file comes back, so a cancel keeps the last one.
    auto file =
        chooseCsvFile(title, forSaving, suggestedName.empty() ? folder : folder / suggestedName);
    if (file) lastCsvFolder_ = file->parent_path();
    return file;
}

std::string errorBoxText(const std::string& message) {
    // The byte is compared unsigned, so a UTF-8 lead byte also counts as above '.'. "Out of
    // memory" gains a full stop, while a text ending in '!' or '.' stays as it is.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
    return message;
}

std::string errorBoxTitle(const std::string& programFileName) {
    // "PELORIX.EXE" gives "PELORIX" here, then "Pelorix" after the loop. A name without a full
    // stop is kept whole.
    std::string title = programFileName.substr(0, programFileName.find('.'));
    for (std::size_t i = 1; i < title.size(); ++i)
        title[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(title[i])));
    return title;
}

void openWithShell(const Environment& env, const std::string& target) {
    if (!env.shell.open(target)) env.dialogs.information(say("Base", kCannotOpen) + target);
}

bool runHandler(const Environment& env, const std::function<void()>& handler) {
    std::string message;
    try {
        handler();
        return true;
    } catch (const Declined&) {
        return false;
    } catch (const Refusal& refusal) {
        env.dialogs.information(refusal.message());
        return false;
    } catch (const AppError& e) {
        message = e.message();
    } catch (const std::bad_alloc&) {
        message = "Out of memory";
    } catch (const std::exception& e) {
        message = e.what();
    }
    env.dialogs.error(errorBoxText(message), errorBoxTitle(env.programFileName));
    return false;
}

} // namespace pelorix
