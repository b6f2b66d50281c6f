#include "app/combo_completion.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QStringListModel>

#include <algorithm>

namespace pelorix {

namespace {

constexpr const char* kCompletionName = "pelorixCompletion";

QCompleter* completionOf(QComboBox& box) {
    return box.findChild<QCompleter*>(kCompletionName, Qt::FindDirectChildrenOnly);
}

} // namespace

void attachCompletion(QComboBox& box, std::function<void(const QString&)> chosen) {
    // The model chooses and orders what is offered; the list shows it as it is, unfiltered, and
    // never writes into the line itself.
    auto* completion = new QCompleter(new QStringListModel(&box), &box);
    completion->setObjectName(kCompletionName);
    completion->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completion->setMaxVisibleItems(12);
    completion->setWidget(box.lineEdit());
    QObject::connect(completion, qOverload<const QString&>(&QCompleter::activated), &box,
                     [chosen = std::move(chosen)](const QString& text) { chosen(text); });
}

bool completes(const QComboBox& box) {
    return box.property(kCompletesProperty).toBool();
}

void showCompletion(QComboBox& box, const ComboBox& model) {
    QCompleter* completion = completionOf(box);
    if (!completion) return;
    auto* lines = static_cast<QStringListModel*>(completion->model());
    QStringList items;
    for (const std::string& item : model.items())
        items << QString::fromStdString(item);
    if (lines->stringList() != items) lines->setStringList(items);
    QLineEdit& line = *box.lineEdit();
    if (model.text().empty() || items.isEmpty() || !line.hasFocus()) {
        completion->popup()->hide();
        return;
    }
    // As wide as its longest line, so that a contract's name and last day are never cut.
    const QFontMetrics metrics(completion->popup()->font());
    int width = box.width();
    for (const QString& item : items)
        width = std::max(width, metrics.horizontalAdvance(item) + 40);
    completion->complete(QRect(0, 0, width, line.height()));
}

} // namespace pelorix
