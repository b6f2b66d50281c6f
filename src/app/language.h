#pragma once

#include <filesystem>
#include <string>

class QCoreApplication;
class QMenu;

namespace pelorix {

class Dialogs;

// The windows' language for this run, installed before any window is made: Russian, the
// program's own, or English from the catalogues built into the program (every
// translations/*_en.ts), with Qt's own texts (the boxes' buttons, the file chooser, an edit
// field's menu) in the same language. Installing again replaces what was installed before.
void speakLanguage(QCoreApplication& app, bool english);

// The desktop's language until the data folder, where the trader's choice is kept, is known.
bool desktopSpeaksEnglish();
bool chosenSpeaksEnglish(const std::filesystem::path& dataFolder);

// «Язык» under the settings menu: as the desktop, Russian or English, checked as saved; a new
// choice is saved and speaks from the next start, which a box tells.
void addLanguageMenu(QMenu& settingsMenu, const std::filesystem::path& dataFolder, Dialogs& dialogs,
                     const std::string& errorTitle);

} // namespace pelorix
