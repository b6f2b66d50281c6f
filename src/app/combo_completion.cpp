#include "app/combo_completion.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QStringListModel>
#include <QTimer>

#include <algorithm>

namespace pelorix {

namespace {

constexpr const char* kCompletionName = "pelorixCompletion";
constexpr const char* kListKeysName = "pelorixListKeys";
constexpr const char* kListMadeProperty = "pelorixListMade";

QCompleter* completionOf(QComboBox& box) {
    return box.findChild<QCompleter*>(kCompletionName, Qt::FindDirectChildrenOnly);
}

// Enter and Return on the list, before the completer sees them. The completer would hand the key
// to the line past every filter and choose from inside the list's own key handling, after which
// the window lost the next clicks; here the list goes first, the choice follows once the key is
// done, and a key with no line chosen reaches the box as any key does.
class ListKeys : public QObject {
public:
    ListKeys(QCompleter& completion, QComboBox& box, std::function<void(const QString&)> chosen)
        : QObject(&completion), completion_(completion), box_(&box), chosen_(std::move(chosen)) {
        setObjectName(kListKeysName);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto& key = static_cast<QKeyEvent&>(*event);
        if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) return false;
        const QModelIndex current = completion_.popup()->currentIndex();
        completion_.popup()->hide();
        if (!current.isValid()) {
            QKeyEvent again(key.type(), key.key(), key.modifiers(), key.text());
            if (box_) QCoreApplication::sendEvent(box_->lineEdit(), &again);
            return true;
        }
        const QString text = current.data().toString();
        QTimer::singleShot(0, box_, [chosen = chosen_, text] { chosen(text); });
        return true;
    }

private:
    QCompleter& completion_;
    QPointer<QComboBox> box_;
    std::function<void(const QString&)> chosen_;
};

bool listMade(const QCompleter& completion) {
    return completion.property(kListMadeProperty).toBool();
}

// The completer's list, made when it is first needed rather than with the box: a start makes no
// list view at all. Its keys' filter is installed once the completer has put its own on the list,
// so that it runs first.
QAbstractItemView& listOf(QCompleter& completion) {
    QAbstractItemView& list = *completion.popup();
    if (!listMade(completion)) {
        completion.setProperty(kListMadeProperty, true);
        list.installEventFilter(
            completion.findChild<QObject*>(kListKeysName, Qt::FindDirectChildrenOnly));
    }
    return list;
}

} // namespace

bool completes(const QComboBox& box) {
    return box.property(kCompletesProperty).toBool();
}

void attachCompletion(QComboBox& box, std::function<void(const QString&)> chosen) {
    // The model chooses and orders what is offered; the list shows it as it is, unfiltered, and
    // never writes into the line itself.
    auto* completion = new QCompleter(new QStringListModel(&box), &box);
    completion->setObjectName(kCompletionName);
    completion->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completion->setMaxVisibleItems(12);
    completion->setWidget(box.lineEdit());
    new ListKeys(*completion, box, chosen); // owned by the completer, on its list from its making
    QObject::connect(completion, qOverload<const QString&>(&QCompleter::activated), &box,
                     [chosen = std::move(chosen)](const QString& text) { chosen(text); });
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
        if (listMade(*completion)) completion->popup()->hide();
        return;
    }
    // As wide as its longest line, so that a contract's name and last day are never cut.
    const QFontMetrics metrics(listOf(*completion).font());
    int width = box.width();
    for (const QString& item : items)
        width = std::max(width, metrics.horizontalAdvance(item) + 40);
    completion->complete(QRect(0, 0, width, line.height()));
}

} // namespace pelorix
