#include "app/appearance.h"
#include "app/deferred_exchange_link.h"
#include "app/language.h"
#include "app/latency_probe.h"
#include "app/plugin_folders_aside.h"
#include "app/qt_background.h"
#include "app/qt_dialogs.h"
#include "app/qt_shell.h"
#include "app/session_end.h"
#include "app/single_instance.h"
#include "app/skin.h"
#include "app/text_question_box.h"
#include "app/widget_probe.h"
#include "base/app_error.h"
#include "base/say.h"
#include "storage/data_folder.h"
#include "ui/program.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

// The user's decimal separator as the number fields expect it; a locale with anything other
// than a comma or a point gets the comma.
char decimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    if (point == QLatin1String(".")) return '.';
    return ',';
}

// The user's data folder; without it the program has nothing to read or write: the error box
// says why and the start ends (none).
std::optional<std::filesystem::path> dataFolderOrTell(const std::filesystem::path& programFolder,
                                                      pelorix::Dialogs& dialogs,
                                                      const std::string& programFileName) {
    try {
        return pelorix::prepareDataFolder(programFolder);
    } catch (const pelorix::AppError& e) {
        dialogs.error(pelorix::errorBoxText(e.message()), pelorix::errorBoxTitle(programFileName));
        return std::nullopt;
    }
}

// A second start asked for this copy: the main window comes back to the front, with a box the
// copy is waiting on still in front of it.
void bringToFront(pelorix::Skin& skin, pelorix::Program& program) {
    QWidget& window = skin.mainWindow();
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    program.Form1.show();
    if (QWidget* box = QApplication::activeModalWidget()) {
        box->raise();
        box->activateWindow();
    }
}

// Runs `action` once the window is on the screen and painted, not merely asked to show: what
// waits for it must not delay the first picture of the window.
void afterFirstExposure(QWidget& window, std::function<void()> action) {
    class FirstExposure : public QObject {
    public:
        explicit FirstExposure(std::function<void()> action) : action_(std::move(action)) {}
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
                watched->removeEventFilter(this);
                QTimer::singleShot(0, this, [this] {
                    action_();
                    deleteLater();
                });
            }
            return false;
        }

    private:
        std::function<void()> action_;
    };
    window.windowHandle()->installEventFilter(new FirstExposure(std::move(action)));
}

// A second start over the same data folder brings the running copy to the front and ends: one
// copy per program folder, and for an installed program one per user. False when this copy is
// the second one.
bool claimOrWake(pelorix::SingleInstance& instance, pelorix::Dialogs& dialogs) {
    if (instance.claim()) return true;
    if (!instance.wakeRunningCopy())
        dialogs.information(pelorix::say("Base", pelorix::kAlreadyRunning));
    return false;
}

// The exchange's links, one for each kind of fetch.
struct ExchangeLinks {
    pelorix::DeferredExchangeLink prices{pelorix::networkModuleFile()};
    pelorix::DeferredExchangeLink candles{pelorix::networkModuleFile()};
    pelorix::DeferredExchangeLink excursions{pelorix::networkModuleFile()};
};

// The trader's own choice of language, kept in the data folder, when it is not the desktop's.
void speakChosenLanguage(QApplication& app, const std::filesystem::path& dataFolder,
                         bool desktopEnglish) {
    if (const bool chosen = pelorix::chosenSpeaksEnglish(dataFolder); chosen != desktopEnglish)
        pelorix::speakLanguage(app, chosen);
}

// The journal's questions that want a line typed (a MetaTrader server's clock), each in a box.
auto askTextInBoxes(const std::string& boxTitle) {
    return [title = QString::fromStdString(boxTitle)](const std::string& question,
                                                      const std::string& suggested) {
        return pelorix::askTextInBox(title, question, suggested);
    };
}

// The main window bound to its model; none, said in the error box, when they do not match.
std::unique_ptr<pelorix::Skin> buildSkin(pelorix::Program& program, pelorix::Dialogs& dialogs,
                                         const std::string& boxTitle) {
    try {
        const pelorix::PluginFoldersAside pluginFoldersAside;
        return std::make_unique<pelorix::Skin>(program);
    } catch (const pelorix::BindError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        dialogs.error(e.what(), boxTitle);
        return nullptr;
    }
}

// The look and the language, chosen in the settings menu of the main window.
void addChoiceMenus(pelorix::Skin& skin, pelorix::Program& program,
                    pelorix::AppearanceControl& appearance, const std::filesystem::path& dataFolder,
                    pelorix::Dialogs& dialogs, const std::string& boxTitle) {
    auto* settingsMenu = skin.mainWindow().findChild<QMenu*>(QStringLiteral("N3"));
    if (!settingsMenu) return;
    appearance.addMenu(*settingsMenu, program, [&skin] { skin.repaintAll(); });
    pelorix::addLanguageMenu(*settingsMenu, dataFolder, dialogs, boxTitle);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const auto latencyProbe = pelorix::LatencyProbe::fromEnvironment();
    const auto widgetProbe = pelorix::WidgetProbe::fromEnvironment();
    const bool english = pelorix::desktopSpeaksEnglish();
    pelorix::speakLanguage(app, english);
    // Only the main window's close ends the program; the tool windows never do.
    QApplication::setQuitOnLastWindowClosed(false);

    const std::string programFileName =
        QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();
    const std::string boxTitle = pelorix::errorBoxTitle(programFileName);
    pelorix::QtDialogs dialogs(QString::fromStdString(boxTitle));
    pelorix::QtShell shell;
    const std::filesystem::path programFolder(
        QCoreApplication::applicationDirPath().toStdU16String());
    const auto dataFolder = dataFolderOrTell(programFolder, dialogs, programFileName);
    if (!dataFolder) return 1;
    // The trader's own choice of language, kept in the data folder, before any window is made.
    speakChosenLanguage(app, *dataFolder, english);
    // The look is settled before the first window is built, so that no window flashes light.
    pelorix::AppearanceControl appearance(*dataFolder);
    pelorix::QtBackground background;
    const auto ownDataFolder = *dataFolder == programFolder ? std::filesystem::path() : *dataFolder;
    const pelorix::Environment env{
        dialogs,         shell,         programFolder,          decimalSeparator(),
        programFileName, ownDataFolder, pelorix::systemClock(), background};
    pelorix::SingleInstance instance(env.dataFolder());
    if (!claimOrWake(instance, dialogs)) return 0;

    // Holds no network object until the trader asks the exchange for its instruments.
    ExchangeLinks links;
    pelorix::Program program(env, &links.prices, &links.candles, &links.excursions);
    program.Journal.askText = askTextInBoxes(boxTitle);
    const std::unique_ptr<pelorix::Skin> skin = buildSkin(program, dialogs, boxTitle);
    if (!skin) return 1;
    addChoiceMenus(*skin, program, appearance, *dataFolder, dialogs, boxTitle);
    // The main window's close ends the program at once. Qt's quit() would first ask every other
    // window to close, and a tool window that refuses (the reference editor without a price
    // step) would keep the process running with no main window.
    QObject::connect(&skin->binder(program.Form1), &pelorix::Binder::closed, &app,
                     [] { QCoreApplication::exit(0); });
    QObject::connect(&instance, &pelorix::SingleInstance::raiseRequested, &app,
                     [&] { bringToFront(*skin, program); });
    const pelorix::SessionEnd sessionEnd([&skin] { skin->mainWindow().close(); },
                                         [&program] { program.saveForSessionEnd(); });
    program.createMainWindows();
    program.Form1.show();
    afterFirstExposure(skin->mainWindow(), [&program, &appearance] {
        program.openReferenceAfterShow();
        appearance.askPortal();
    });
    return QApplication::exec();
}
