/*
 * Shows the program's messages as modal Qt boxes and lets the user pick CSV files with Qt's file
 * dialogs. Each box or chooser takes its parent from boxOwner() and hands that same owner to
 * returnFocusAfterBox once it closes. The four message kinds differ only in icon, caption and
 * buttons, and all pass through show().
 */
#include "app/qt_dialogs.h"
#include "base/say.h"

#include "app/box_owner.h"
#include "app/display_text.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace pelorix {

QMessageBox::StandardButton QtDialogs::show(QMessageBox::Icon icon, const QString& title,
                                            const std::string& text,
                                            QMessageBox::StandardButtons buttons) {
    QWidget* owner = boxOwner();
    QMessageBox box(icon, title, displayText(text), buttons, owner);
    // Plain text, so a message with markup-like characters is shown exactly as written.
    box.setTextFormat(Qt::PlainText);
    // exec() returns the clicked standard button as an int, which is turned back into the enum.
    const auto answer = static_cast<QMessageBox::StandardButton>(box.exec());
    returnFocusAfterBox(owner);
    return answer;
}

void QtDialogs::information(const std::string& message) {
    show(QMessageBox::Information, title_, message, QMessageBox::Ok);
}

void QtDialogs::plain(const std::string& message) {
    show(QMessageBox::NoIcon, title_, message, QMessageBox::Ok);
}

void QtDialogs::error(const std::string& text, const std::string& title) {
    show(QMessageBox::Critical, QString::fromStdString(title), text, QMessageBox::Ok);
}

bool QtDialogs::confirm(const std::string& question) {
    // Only Ok counts as a yes: Cancel, Escape or closing the box gives false.
    return show(QMessageBox::Question, title_, question, QMessageBox::Ok | QMessageBox::Cancel) ==
           QMessageBox::Ok;
}

} // namespace pelorix

namespace pelorix {

std::optional<std::filesystem::path>
QtDialogs::chooseCsvFile(const std::string& title, bool forSaving,
                         const std::filesystem::path& suggested) {
    QWidget* owner = boxOwner();
    const QString caption = QString::fromStdString(title);
    const QString start = QString::fromStdString(suggested.string());
    // The filter text goes through the catalogue; ";;" separates its two filters, CSV files first.
    const QString filter = QString::fromStdString(say("Base", "CSV (*.csv);;Все файлы (*)"));
    const QString chosen = forSaving ? QFileDialog::getSaveFileName(owner, caption, start, filter)
                                     : QFileDialog::getOpenFileName(owner, caption, start, filter);
    returnFocusAfterBox(owner);
    // An empty name means the chooser was cancelled.
    if (chosen.isEmpty()) return std::nullopt;
    return std::filesystem::path(chosen.toStdString());
}

std::filesystem::path QtDialogs::documentsFolder() const {
    // Qt reads XDG_DOCUMENTS_DIR from the user's user-dirs.dirs and names ~/Documents without
    // one, whether or not it exists; a chooser must open in a folder that does.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // If there is no documents path, or its folder is absent, the chooser starts in the home
    // folder.
    const QString folder =
        !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
    return std::filesystem::path(folder.toStdString());
}

} // namespace pelorix
