/*
 * Writes what the program's windows and message boxes show, as tab-separated text lines, to the
 * file named by PELORIX_WIDGET_PROBE. A 100 ms timer calls tick, which walks the visible top-level
 * widgets: those with the kProgramWindow property go through describe, message boxes through
 * describeBox, and others are left out. For each named widget, describe adds its text, the extra
 * words from describeWords, a focus line for the field being typed in and a cut line when the text
 * does not fit. The file is written again only when that text changed.
 */
#include "app/widget_probe.h"

#include "app/binder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QSaveFile>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTableView>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>

namespace pelorix {

namespace {

// A label's text as the user reads it: a rich text's words without its markup.
QString readText(const QLabel& label) {
    // A label in plain format, or whose text mightBeRichText does not take for markup, is read as
    // it stands; only the rest is parsed as HTML to drop its tags.
    if (label.textFormat() == Qt::PlainText || !Qt::mightBeRichText(label.text()))
        return label.text();
    QTextDocument document;
    document.setHtml(label.text());
    return document.toPlainText();
}

// A label that breaks its words into lines has room for them; a one-line text wider than the
// label, or a picture, is what a cut looks like.
bool labelCut(const QLabel& label) {
    if (label.wordWrap() || label.text().isEmpty()) return false;
    // Measured line by line, since the text may hold breaks; one line too wide is enough.
    const QStringList lines = readText(label).split(QLatin1Char('\n'));
    const QFontMetrics metrics(label.font());
    // Room for the text: the contents width less the margin on both sides and the indent once.
    // Contents 120, margin 4 and indent 0 leave 112, so a 113-pixel line is cut.
    const int room = label.contentsRect().width() - 2 * label.margin() - label.indent();
    for (const QString& line : lines)
        if (metrics.horizontalAdvance(line) > room) return true;
    return false;
}

bool buttonCut(const QAbstractButton& button) {
    if (button.text().isEmpty()) return false;
    // The content rectangle matched to the button's kind, so the style measures the room it gives
    // that kind's text rather than a push button's.
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(&button)) contents = QStyle::SE_CheckBoxContents;
    if (qobject_cast<const QRadioButton*>(&button)) contents = QStyle::SE_RadioButtonContents;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect room = button.style()->subElementRect(contents, &option, &button);
    QString text = button.text();
    // An ampersand marks the shortcut letter and takes no width: "&Save" is measured as "Save".
    text.remove(QLatin1Char('&'));
    return QFontMetrics(button.font()).horizontalAdvance(text) > room.width();
}

// A menu bar too narrow for its titles hides the last ones behind its extension button.
bool menuBarCut(const QMenuBar& bar) {
    // Qt's own extension button, found by the object name Qt gives it.
    const auto* more = bar.findChild<const QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    return more && more->isVisible();
}

// The other words a widget shows, each on a line of its own, "WINDOW/NAME:KIND<TAB>TEXT": a hint,
// a tab's, a group's or a column's title, a pick list's items, a menu's items.
void describeMenu(const QList<QAction*>& actions, const QString& name, QString& out) {
    for (const QAction* action : actions) {
        // Separators carry no words, and hidden items are not on screen.
        if (action->isSeparator() || !action->isVisible()) continue;
        out += name + QStringLiteral(":item\t") + action->text() + QLatin1Char('\n');
        // Submenus are walked in place under the same widget name, so a menu of any depth comes
        // out flat.
        if (action->menu()) describeMenu(action->menu()->actions(), name, out);
    }
}

// The first rows a table shows, a "WINDOW/NAME:cell" line each, its cells between tabs.
void describeRows(const QTableView& table, const QString& name, QString& out) {
    // At most 20 rows, which keeps a long table's description short however many rows it has.
    constexpr int kRows = 20;
    const QAbstractItemModel& model = *table.model();
    for (int row = 0; row < std::min(model.rowCount(), kRows); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            if (!table.isColumnHidden(column))
                cells << model.index(row, column)
                             .data()
                             .toString()
                             .replace(QLatin1Char('\n'), QLatin1Char(' '));
        out += name + QStringLiteral(":cell\t") + cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
}

void describeWords(const QWidget& widget, const QString& name, QString& out) {
    const auto line = [&](const char* kind, const QString& text) {
        out += name + QLatin1Char(':') + QLatin1String(kind) + QLatin1Char('\t') + text +
               QLatin1Char('\n');
    };
    if (!widget.toolTip().isEmpty()) line("tip", widget.toolTip());
    if (const auto* tabs = qobject_cast<const QTabBar*>(&widget))
        for (int i = 0; i < tabs->count(); ++i)
            line("tab", tabs->tabText(i));
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) line("title", group->title());
    if (const auto* box = qobject_cast<const QComboBox*>(&widget))
        for (int i = 0; i < box->count(); ++i)
            line("item", box->itemText(i));
    if (const auto* table = qobject_cast<const QTableView*>(&widget); table && table->model()) {
        for (int i = 0; i < table->model()->columnCount(); ++i)
            if (!table->isColumnHidden(i))
                line("column", table->model()->headerData(i, Qt::Horizontal).toString());
        describeRows(*table, name, out);
    }
    if (const auto* bar = qobject_cast<const QMenuBar*>(&widget))
        describeMenu(bar->actions(), name, out);
    if (const auto* page = qobject_cast<const QTextBrowser*>(&widget))
        line("page", page->source().toString() + QLatin1Char(' ') + page->documentTitle());
}

QString windowName(const QWidget& window) {
    // A window with no object name goes by its title for the prefix of its lines.
    return window.objectName().isEmpty() ? window.windowTitle() : window.objectName();
}

void describe(const QWidget& window, QString& out) {
    const QString prefix = windowName(window) + QLatin1Char('/');
    out += prefix + QStringLiteral(":title\t") + window.windowTitle() + QLatin1Char('\n');
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // Unnamed widgets are left out, and so are Qt's own inner widgets, whose names start with
        // qt_.
        if (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // Judged against the window, so a widget hidden itself or inside a hidden parent is left
        // out even while the window shows.
        if (!widget->isVisibleTo(&window)) continue;
        const QString name = prefix + widget->objectName();
        describeWords(*widget, name, out);
        QString text;
        bool cut = false;
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            // A combo box's own line edit is skipped: the box reports its text and focus under its
            // own name.
            if (qobject_cast<const QComboBox*>(edit->parentWidget())) continue;
            text = edit->text();
            // Focus is reported only for the field holding it in the active window, with its
            // selected text, empty when none is selected.
            if (edit->hasFocus() && edit->window()->isActiveWindow())
                out += QStringLiteral("focus %1 selected %2\n").arg(name, edit->selectedText());
        } else if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
            text = box->currentText();
            if (box->hasFocus() && box->window()->isActiveWindow() && box->lineEdit())
                out += QStringLiteral("focus %1 selected %2\n")
                           .arg(name, box->lineEdit()->selectedText());
        } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            text = readText(*label);
            cut = labelCut(*label);
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            text = button->text();
            cut = buttonCut(*button);
        } else if (const auto* bar = qobject_cast<const QMenuBar*>(widget)) {
            cut = menuBarCut(*bar);
        } else {
            // Other widgets give only the words describeWords found, no text line.
            continue;
        }
        // A newline would split the record across lines.
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        out += name + QLatin1Char('\t') + text + QLatin1Char('\n');
        if (cut) out += QStringLiteral("cut ") + name + QLatin1Char('\n');
    }
}

// A box over the windows (an error, a question, a refusal): its title, its text and its buttons,
// one "Box/…" line each.
void describeBox(const QMessageBox& box, QString& out) {
    out += QStringLiteral("Box/:title\t") + box.windowTitle() + QLatin1Char('\n');
    // Copied first, since replace changes the string it is called on.
    out += QStringLiteral("Box/text\t") +
           QString(box.text()).replace(QLatin1Char('\n'), QLatin1Char(' ')) + QLatin1Char('\n');
    for (const QAbstractButton* button : box.buttons())
        out += QStringLiteral("Box/button\t") + button->text() + QLatin1Char('\n');
}

} // namespace

std::unique_ptr<WidgetProbe> WidgetProbe::fromEnvironment() {
    const char* path = std::getenv("PELORIX_WIDGET_PROBE");
    // Unset or empty: no probe is made, so no timer runs.
    if (!path || !*path) return nullptr;
    return std::unique_ptr<WidgetProbe>(new WidgetProbe(QString::fromLocal8Bit(path)));
}

WidgetProbe::WidgetProbe(QString path) : path_(std::move(path)) {
    connect(&timer_, &QTimer::timeout, this, &WidgetProbe::tick);
    timer_.start(100);
}

void WidgetProbe::tick() {
    QString now;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) continue;
        if (window->property(kProgramWindow).toBool())
            describe(*window, now);
        else if (const auto* box = qobject_cast<const QMessageBox*>(window))
            describeBox(*box, now);
    }
    // Unchanged since the last write: the file is left as it is.
    if (now == written_) return;
    // QSaveFile writes a temporary file and puts it in place on commit, so a reader never sees
    // half a description.
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(now.toUtf8());
    // written_ moves only after a commit that succeeds, so a failed write is tried again on the
    // next tick.
    if (file.commit()) written_ = now;
}

} // namespace pelorix
