#pragma once

#include "base/controls.h"

#include <QString>

#include <functional>

class QComboBox;

namespace pelorix {

// A box whose design sets this property completes what the user types: after each key the items
// its model lists for the text are shown under it, each line whole however narrow the box, and
// choosing one (a click, or Enter on it) hands its text to `chosen` as if typed.
inline constexpr const char* kCompletesProperty = "pelorixCompletes";
bool completes(const QComboBox& box);
void attachCompletion(QComboBox& box, std::function<void(const QString&)> chosen);
// After the user typed: the list brought in line with the model's items and shown while there
// are any for a text in a box that has the focus.
void showCompletion(QComboBox& box, const ComboBox& model);

} // namespace pelorix
