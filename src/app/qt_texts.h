#pragma once

class QCoreApplication;
class QTranslator;

namespace pelorix {

// Qt's own texts (the edit fields' context menu, standard buttons, the file chooser) in
// Russian, as the program speaks when its windows are Russian. Returns the installed
// translator, owned by `app`, or none when Qt's Russian translations were not found (Debian's
// qt6-translations-l10n); without them those texts stay English.
QTranslator* loadQtTextsInRussian(QCoreApplication& app);

} // namespace pelorix
