#include "app/qt_shell.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>

namespace pelorix {

bool QtShell::open(const std::string& target) {
    const QString text = QString::fromStdString(target);
    const QUrl url =
        QDir::isAbsolutePath(text) ? QUrl::fromLocalFile(text) : QUrl::fromUserInput(text);
    // A missing document has no application to hand it to; say so rather than do nothing.
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) return false;
    return QDesktopServices::openUrl(url);
}

void QtShell::copyToClipboard(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

std::function<void()> QtShell::prepareClipboard(std::string text) {
    const QString ready = QString::fromStdString(text);
    return [ready] { QGuiApplication::clipboard()->setText(ready); };
}

} // namespace pelorix
