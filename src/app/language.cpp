#include "app/language.h"

#include "app/qt_texts.h"
#include "base/app_error.h"
#include "base/say.h"
#include "base/seams.h"
#include "settings/language_choice.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QMenu>
#include <QTranslator>

#include <string>

namespace pelorix {

namespace {

const char* const kLanguageTranslator = "pelorixLanguage";

void dropInstalledTranslators(QCoreApplication& app) {
    for (QTranslator* translator : app.findChildren<QTranslator*>(
             QLatin1String(kLanguageTranslator), Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// The English catalogues lrelease built into the program's resources.
void installEnglishCatalogues(QCoreApplication& app) {
    const QDir built(QStringLiteral(":/i18n"));
    // Chosen by their ending rather than by a name pattern, which would bring in the regular
    // expression engine at every start.
    for (const QString& file : built.entryList(QDir::Files)) {
        if (!file.endsWith(QLatin1String("_en.qm"))) continue;
        auto* translator = new QTranslator(&app);
        translator->setObjectName(QLatin1String(kLanguageTranslator));
        if (translator->load(built.filePath(file)))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
    useCatalogue([](const char* context, const char* russian) {
        return QCoreApplication::translate(context, russian).toStdString();
    });
}

// The desktop's language for messages ("ru-RU", "en-US"; LANGUAGE, LC_MESSAGES or LANG).
std::string desktopLanguage() {
    return QLocale::system().uiLanguages().value(0).toStdString();
}

} // namespace

void speakLanguage(QCoreApplication& app, bool english) {
    dropInstalledTranslators(app);
    useCatalogue({});
    // Qt speaks English by itself; its Russian comes from Debian's qt6-translations-l10n.
    if (!english) {
        if (QTranslator* qt = loadQtTextsInRussian(app))
            qt->setObjectName(QLatin1String(kLanguageTranslator));
        return;
    }
    installEnglishCatalogues(app);
}

bool desktopSpeaksEnglish() {
    return speaksEnglish(LanguageChoice::System, desktopLanguage());
}

bool chosenSpeaksEnglish(const std::filesystem::path& dataFolder) {
    return speaksEnglish(languageChoice(dataFolder), desktopLanguage());
}

void addLanguageMenu(QMenu& settingsMenu, const std::filesystem::path& dataFolder, Dialogs& dialogs,
                     const std::string& errorTitle) {
    settingsMenu.addSeparator();
    QMenu* menu = settingsMenu.addMenu(QString::fromStdString(say("MainWindow", "Язык")));
    auto* group = new QActionGroup(menu);
    const LanguageChoice saved = languageChoice(dataFolder);
    const std::pair<LanguageChoice, std::string> choices[] = {
        {LanguageChoice::System, say("MainWindow", "Как в системе")},
        {LanguageChoice::Russian, say("MainWindow", "Русский")},
        {LanguageChoice::English, say("MainWindow", "English")}};
    for (const auto& offered : choices) {
        // A copy, not a structured binding: clang 14 lets no lambda capture one.
        const LanguageChoice choice = offered.first;
        QAction* action = menu->addAction(QString::fromStdString(offered.second));
        action->setCheckable(true);
        action->setData(static_cast<int>(choice));
        action->setChecked(choice == saved);
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, menu, [=, &dialogs] {
            try {
                saveLanguageChoice(dataFolder, choice);
                dialogs.information(
                    say("MainWindow", "Язык окон сменится при следующем запуске программы."));
            } catch (const AppError& e) {
                // The choice in the file is still the one the menu shows checked.
                const LanguageChoice kept = languageChoice(dataFolder);
                for (QAction* other : group->actions())
                    other->setChecked(other->data().toInt() == static_cast<int>(kept));
                dialogs.error(errorBoxText(e.message()), errorTitle);
            }
        });
    }
}

} // namespace pelorix
