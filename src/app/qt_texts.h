#pragma once

class QCoreApplication;

namespace pelorix {

// Qt's own texts (the edit fields' context menu, standard buttons) in Russian, as the rest of
// the program speaks, whatever the desktop's language. Returns whether Qt's Russian translations
// were found (Debian's qt6-translations-l10n); without them those texts stay English.
bool loadQtTextsInRussian(QCoreApplication& app);

} // namespace pelorix
