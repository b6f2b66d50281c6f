/*
 * Converts model text for widgets: "\r\n" first, then any lone "\r", becomes "\n".
 */
#include "app/display_text.h"

namespace pelorix {

QString displayText(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

} // namespace pelorix
