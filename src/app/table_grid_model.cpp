#include "app/table_grid_model.h"

#include "app/appearance.h"
#include "app/grid_columns.h"
#include "app/key_events.h"

#include <QAbstractItemView>
#include <QColor>
#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolTip>

#include <algorithm>
#include <utility>

namespace pelorix {

namespace {

// The cell editor of a grid lets the row keys through: Insert and Ctrl+Delete hand the typing
// over to the row first, close the editor and then act on the grid, as in a spreadsheet.
class GridCellDelegate : public QStyledItemDelegate {
public:
    GridCellDelegate(TableGridModel& model, QObject* parent)
        : QStyledItemDelegate(parent), model_(model) {}

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* editor = qobject_cast<QWidget*>(object);
        if (editor && event->type() == QEvent::KeyPress) {
            const auto key = modelKey(static_cast<QKeyEvent&>(*event));
            if (key == Key::Insert || key == Key::CtrlDelete) {
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                model_.pressKey(*key);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

    // A cell cut short shows its whole text when the pointer rests on it, unless the grid has
    // a hint of its own there.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        if (event->type() == QEvent::ToolTip && index.isValid() &&
            !index.data(Qt::ToolTipRole).isValid()) {
            const QString text = index.data(Qt::DisplayRole).toString();
            if (cutShort(text, option)) {
                QToolTip::showText(event->globalPos(), text, view);
                return true;
            }
        }
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }

private:
    bool cutShort(const QString& text, const QStyleOptionViewItem& option) const {
        const int margins =
            2 * (option.widget ? option.widget->style()->pixelMetric(QStyle::PM_FocusFrameHMargin,
                                                                     nullptr, option.widget) +
                                     1
                               : 4);
        return option.fontMetrics.horizontalAdvance(text) + margins > option.rect.width();
    }

    TableGridModel& model_;
};

} // namespace

TableGridModel::TableGridModel(Grid& grid, Runner run, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid), run_(std::move(run)), rows_(grid.rowCount()) {
    for (std::size_t i = 0; i < grid.columns.size(); ++i)
        if (grid.columns[i].visible) shown_.push_back(i);
}

bool TableGridModel::holds(const QModelIndex& index) const {
    return index.isValid() && index.model() == this && index.row() < rows_ &&
           index.column() < columnCount();
}

int TableGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int TableGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

QVariant TableGridModel::data(const QModelIndex& index, int role) const {
    if (!holds(index)) return {};
    const std::size_t column = shown_[static_cast<std::size_t>(index.column())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return QString::fromStdString(grid_.cellText(index.row(), column));
    case Qt::TextAlignmentRole:
        return grid_.columns[column].figures
                   ? QVariant(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter))
                   : QVariant();
    case Qt::ForegroundRole:
        if (const auto ink = grid_.cellInk(index.row(), column)) return paintedColour(*ink);
        return {};
    case Qt::ToolTipRole:
        if (const std::string hint = grid_.cellHint(index.row(), column); !hint.empty())
            return QString::fromStdString(hint);
        return {};
    default:
        return {};
    }
}

QVariant TableGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromStdString(grid_.columns[shown_[static_cast<std::size_t>(section)]].title);
}

Qt::ItemFlags TableGridModel::flags(const QModelIndex& index) const {
    if (!holds(index)) return Qt::NoItemFlags;
    if (grid_.readOnly()) return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool TableGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!holds(index) || role != Qt::EditRole) return false;
    bool taken = false;
    const std::string text = value.toString().toStdString();
    const int row = index.row();
    const std::size_t column = shown_[static_cast<std::size_t>(index.column())];
    run_([&] {
        grid_.typeCell(row, column, text);
        taken = true;
    });
    showCurrentRow();
    return taken;
}

int TableGridModel::columnWidth(int column) const {
    return grid_.columns[shown_.at(static_cast<std::size_t>(column))].width;
}

bool TableGridModel::secondary(int column) const {
    return grid_.columns[shown_.at(static_cast<std::size_t>(column))].secondary;
}

void TableGridModel::refresh() {
    const int rows = grid_.rowCount();
    if (rows != rows_) {
        // Rows come and go one at a time, but the table does not say where; small tables are
        // simply shown again.
        beginResetModel();
        rows_ = rows;
        endResetModel();
    } else if (rows_ > 0 && !shown_.empty()) {
        emit dataChanged(index(0, 0), index(rows_ - 1, columnCount() - 1));
    }
    // A title may show the order the grid is sorted in.
    if (!shown_.empty()) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    showCurrentRow();
}

void TableGridModel::clickColumn(int column) {
    if (column < 0 || column >= columnCount()) return;
    const std::size_t field = shown_[static_cast<std::size_t>(column)];
    run_([&] { grid_.clickColumn(field); });
}

void TableGridModel::takeRow() {
    run_([&] { grid_.takeRow(); });
}

void TableGridModel::pressKey(Key key) {
    run_([&] { grid_.keyDown(key); });
}

void TableGridModel::chooseRow(int row) {
    // The view following the table is no choice of the user's.
    if (showingCurrent_ || row == grid_.currentRow()) return;
    run_([&] { grid_.chooseRow(row); });
    // A row that could not be stored keeps the table where it was; the view goes back there.
    showCurrentRow();
}

void TableGridModel::showCurrentRow() {
    const bool outer = !std::exchange(showingCurrent_, true);
    emit currentRowShown(grid_.currentRow());
    if (outer) showingCurrent_ = false;
}

TableGridModel& attachGridView(QTableView& view, Grid& grid, TableGridModel::Runner run) {
    auto* model = new TableGridModel(grid, std::move(run), &view);
    view.setModel(model);
    view.setItemDelegate(new GridCellDelegate(*model, &view));
    // A grid sorted by its titles keeps each title whole, with room for the sort mark.
    const int markRoom = view.horizontalHeader()->fontMetrics().horizontalAdvance(" ▼");
    for (int column = 0; column < model->columnCount(); ++column)
        view.setColumnWidth(
            column, grid.onColumnClick
                        ? std::max(model->columnWidth(column),
                                   view.horizontalHeader()->sectionSizeHint(column) + markRoom)
                        : model->columnWidth(column));
    offerColumnChoice(view, *model, grid.readOnly());
    view.setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the grid for the next control, as from any field; the arrows move between
    // cells. A Tab that moved to the next row's first cell changed the row edited unseen.
    view.setTabKeyNavigation(false);
    // A grid only read is chosen from by whole lines; an edited one cell by cell.
    view.setSelectionBehavior(grid.readOnly() ? QAbstractItemView::SelectRows
                                              : QAbstractItemView::SelectItems);
    if (grid.readOnly())
        view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    else
        view.setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    // A grid that sorts by a column takes clicks on the column titles.
    if (grid.onColumnClick) view.horizontalHeader()->setSectionsClickable(true);
    QObject::connect(view.horizontalHeader(), &QHeaderView::sectionClicked, model,
                     [model](int section) { model->clickColumn(section); });
    view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    if (grid.readOnly())
        QObject::connect(&view, &QAbstractItemView::doubleClicked, model,
                         [model](const QModelIndex& index) {
                             if (index.isValid()) model->takeRow();
                         });

    QObject::connect(view.selectionModel(), &QItemSelectionModel::currentRowChanged, model,
                     [model](const QModelIndex& current) {
                         if (current.isValid()) model->chooseRow(current.row());
                     });
    QObject::connect(model, &TableGridModel::currentRowShown, &view, [&view, model](int row) {
        QItemSelectionModel& selection = *view.selectionModel();
        if (row < 0 || row >= model->rowCount()) {
            selection.clear();
            return;
        }
        if (selection.currentIndex().row() == row) return;
        const int column = std::max(0, selection.currentIndex().column());
        const auto whole = view.selectionBehavior() == QAbstractItemView::SelectRows
                               ? QItemSelectionModel::Rows
                               : QItemSelectionModel::NoUpdate;
        selection.setCurrentIndex(model->index(row, column),
                                  QItemSelectionModel::ClearAndSelect | whole);
    });
    model->refresh();
    return *model;
}

} // namespace pelorix
