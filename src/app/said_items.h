#pragma once

#include "base/controls.h"

#include <QComboBox>
#include <QString>

#include <string>

namespace pelorix {

// A pick list whose items are words the program reads back (the position's side, «Лонг» and
// «Шорт») names in its design the context whose catalogue says them (the property
// "itemsSaidIn"): the list shows each item in the catalogue's words, and what the user types or
// picks in those words reaches the model as the item itself. Any other text passes as it is.
QString shownItem(const QComboBox& box, const ComboBox& model, const std::string& text);
std::string keptItem(const QComboBox& box, const ComboBox& model, const QString& shown);

} // namespace pelorix
