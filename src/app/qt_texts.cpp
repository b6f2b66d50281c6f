/*
 * Loads Qt's Russian catalogue from Qt's translations folder and installs it; if either step
 * fails, the translator is deleted and nullptr returned.
 */
#include "app/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace pelorix {

QTranslator* loadQtTextsInRussian(QCoreApplication& app) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_ru"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

} // namespace pelorix
