/*
 * Converts a pick list's items between the model's strings and the words the catalogue names for
 * them, using the context in the box's itemsSaidIn property. Without that property, text passes
 * unchanged.
 */
#include "app/said_items.h"

#include "base/say.h"

#include <algorithm>

namespace pelorix {

namespace {

constexpr const char* kItemsSaidIn = "itemsSaidIn";

bool isItem(const ComboBox& model, const std::string& text) {
    return std::ranges::find(model.items(), text) != model.items().end();
}

} // namespace

QString shownItem(const QComboBox& box, const ComboBox& model, const std::string& text) {
    const QByteArray context = box.property(kItemsSaidIn).toByteArray();
    // Text that is not one of the model's items is shown as typed, untranslated.
    if (context.isEmpty() || !isItem(model, text)) return QString::fromStdString(text);
    return QString::fromStdString(say(context.constData(), text.c_str()));
}

std::string keptItem(const QComboBox& box, const ComboBox& model, const QString& shown) {
    const std::string typed = shown.toStdString();
    const QByteArray context = box.property(kItemsSaidIn).toByteArray();
    if (context.isEmpty()) return typed;
    // A reverse lookup: each item is said in the context, and the first whose words equal the
    // typed text is returned.
    for (const std::string& item : model.items())
        if (say(context.constData(), item.c_str()) == typed) return item;
    return typed;
}

} // namespace pelorix
