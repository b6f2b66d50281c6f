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

namespace {

// What a completing box holds from its binding: what a choice is handed to. The completer itself
// is made on the first text typed, not with the window (0.7 M instructions of a start).
class Completion : public QObject {
public:
    Completion(QComboBox& box, std::function<void(const QString&)> chosen)
        : QObject(&box), box_(box), chosen_(std::move(chosen)) {
        setObjectName(kCompletionName);
    }

    QCompleter* made() const { return completer_; }

    QCompleter& completer() {
        if (!completer_) make();
        return *completer_;
    }

private:
    // The model chooses and orders what is offered; the list shows it as it is, unfiltered, and
    // never writes into the line itself.
    void make() {
        completer_ = new QCompleter(new QStringListModel(&box_), &box_);
        completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
        completer_->setMaxVisibleItems(12);
        completer_->setWidget(box_.lineEdit());
        new ListKeys(*completer_, box_, chosen_); // owned by the completer, on its list when made
        QObject::connect(completer_, qOverload<const QString&>(&QCompleter::activated), &box_,
                         [chosen = chosen_](const QString& text) { chosen(text); });
    }

    QComboBox& box_;
    std::function<void(const QString&)> chosen_;
    QCompleter* completer_ = nullptr;
};

Completion* completionOf(QComboBox& box) {
    return dynamic_cast<Completion*>(
        box.findChild<QObject*>(kCompletionName, Qt::FindDirectChildrenOnly));
}

} // namespace

void attachCompletion(QComboBox& box, std::function<void(const QString&)> chosen) {
    new Completion(box, std::move(chosen));
}

void showCompletion(QComboBox& box, const ComboBox& model) {
    Completion* completion = completionOf(box);
    if (!completion) return;
    QStringList items;
    for (const std::string& item : model.items())
        items << QString::fromStdString(item);
    QLineEdit& line = *box.lineEdit();
    if (model.text().empty() || items.isEmpty() || !line.hasFocus()) {
        if (QCompleter* made = completion->made(); made && listMade(*made)) made->popup()->hide();
        return;
    }
    QCompleter& completer = completion->completer();
    auto* lines = static_cast<QStringListModel*>(completer.model());
    if (lines->stringList() != items) lines->setStringList(items);
    // As wide as its longest line, so that a contract's name and last day are never cut.
    const QFontMetrics metrics(listOf(completer).font());
    int width = box.width();
    for (const QString& item : items)
        width = std::max(width, metrics.horizontalAdvance(item) + 40);
    completer.complete(QRect(0, 0, width, line.height()));
}

} // namespace pelorix
