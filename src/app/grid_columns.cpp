#include "app/grid_columns.h"

#include "app/table_grid_model.h"

#include <QEvent>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>

#include <algorithm>
#include <vector>

namespace pelorix {

namespace {

// The trader's choice of columns for one view, kept apart from the header, which forgets what
// it hid whenever the model is reset (the rows come and go that way).
class ColumnChoice : public QObject {
public:
    ColumnChoice(QTableView& view, const TableGridModel& model, bool stretchLast)
        : QObject(&view), view_(view), stretchLast_(stretchLast) {
        for (int column = 0; column < model.columnCount(); ++column) {
            hidden_.push_back(model.secondary(column));
            widths_.push_back(view.columnWidth(column));
        }
        connect(&model, &QAbstractItemModel::modelReset, this, &ColumnChoice::apply);
        if (stretchLast_) view.viewport()->installEventFilter(this);
        apply();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) fitLast();
        return QObject::eventFilter(watched, event);
    }

public:
    void showMenu(const QPoint& at) {
        QMenu menu(&view_);
        const QAbstractItemModel& model = *view_.model();
        for (std::size_t column = 0; column < hidden_.size(); ++column) {
            QAction* item = menu.addAction(
                model.headerData(static_cast<int>(column), Qt::Horizontal).toString());
            item->setCheckable(true);
            item->setChecked(!hidden_[column]);
            // One column stays: a grid with none shows nothing to choose from.
            item->setEnabled(hidden_[column] || std::ranges::count(hidden_, false) > 1);
            connect(item, &QAction::toggled, this, [this, column](bool shown) {
                hidden_[column] = !shown;
                apply();
            });
        }
        menu.exec(at);
    }

private:
    void apply() {
        for (std::size_t column = 0; column < hidden_.size(); ++column) {
            view_.setColumnHidden(static_cast<int>(column), hidden_[column]);
            if (!hidden_[column]) view_.setColumnWidth(static_cast<int>(column), widths_[column]);
        }
        fitLast();
    }

    // The last column shown takes the room the others leave, narrower than designed where it
    // must be (its cut texts show whole under the pointer), so that nothing scrolls sideways.
    void fitLast() {
        if (!stretchLast_) return;
        const auto last = std::find(hidden_.rbegin(), hidden_.rend(), false);
        if (last == hidden_.rend()) return;
        const auto lastColumn = static_cast<std::size_t>(hidden_.rend() - last - 1);
        int used = 0;
        for (std::size_t column = 0; column < lastColumn; ++column)
            if (!hidden_[column]) used += view_.columnWidth(static_cast<int>(column));
        view_.setColumnWidth(static_cast<int>(lastColumn),
                             std::max(kNarrowestLast, view_.viewport()->width() - used));
    }

    static constexpr int kNarrowestLast = 48;
    QTableView& view_;
    bool stretchLast_;
    std::vector<bool> hidden_;
    std::vector<int> widths_; // as designed
};

} // namespace

void offerColumnChoice(QTableView& view, const TableGridModel& model, bool readOnly) {
    auto* choice = new ColumnChoice(view, model, readOnly); // owned by the view
    view.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(
        &view, &QWidget::customContextMenuRequested, choice,
        [&view, choice](const QPoint& at) { choice->showMenu(view.viewport()->mapToGlobal(at)); });
    QHeaderView& titles = *view.horizontalHeader();
    titles.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(
        &titles, &QWidget::customContextMenuRequested, choice,
        [&titles, choice](const QPoint& at) { choice->showMenu(titles.mapToGlobal(at)); });
}

} // namespace pelorix
