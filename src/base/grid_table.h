#pragma once

#include "base/controls.h"
#include "base/subscription.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace pelorix {

// What changed in a table, as its listeners are told.
enum class TableChange {
    RowMoved,     // another row is current
    ValueChanged, // a value of the current row was set or taken back
    StateChanged, // opened, closed, an edit started or ended (a saved row may read differently)
    RowsInserted, // a new row, being inserted, is current
    RowsDeleted,  // the current row was deleted, or a new one dropped; its neighbour is current
    RowReread,    // a save was refused because the row changed elsewhere: the current row shows
                  // what the file now holds, and bound fields keep what the user typed
};

// The table a grid shows and edits: rows in table order, one current row, and at most one
// pending edit — of that row, or of a new row being filled in. Moving to another row ends the
// pending edit: a changed row is saved, an unchanged one is left (a new one dropped). Failures
// (a closed table, a save the database refuses) are raised as AppError.
class GridTable {
public:
    virtual ~GridTable() = default;

    virtual int rowCount() const = 0;
    // -1 when the table is closed or has no row.
    virtual int currentIndex() const = 0;
    virtual void moveTo(int row) = 0;
    // A cell for display: a missing value, a field the table lacks or a row out of range show
    // as the empty text.
    virtual std::string cellText(int row, std::string_view field) const = 0;
    // The ink of a cell whose colour means something (a result's sign); none for the usual ink.
    virtual std::optional<Color> cellInk(int /*row*/, std::string_view /*field*/) const {
        return std::nullopt;
    }
    // What a cell's text means where it does not say so itself, shown over the cell; empty for
    // most cells.
    virtual std::string cellHint(int /*row*/, std::string_view /*field*/) const { return {}; }

    // Sets a field of the current row from text, starting an edit when none is pending.
    virtual void setFieldText(std::string_view field, std::string_view text) = 0;
    // Whether the pending edit changed that field, and taking that change back alone.
    virtual bool fieldModified(std::string_view field) const = 0;
    virtual void revertField(std::string_view field) = 0;
    // Whether the current row is being edited or inserted.
    virtual bool editPending() const = 0;

    // A new empty row before the current one, being inserted.
    virtual void insert() = 0;
    // Deletes the current row; a row being inserted is only dropped.
    virtual void remove() = 0;
    // Drops the pending edit; a row being inserted disappears.
    virtual void cancel() = 0;

    // Every listener hears of every change of the rows, the current row, a value or the state,
    // until its subscription is dropped.
    virtual Subscription subscribe(std::function<void(TableChange)> listener) = 0;

    // A table the user only looks at: its grid takes no typing and no editing keys.
    virtual bool readOnly() const { return false; }
};

// A table shown for reading only (the trade journal): the rows change only by the program's own
// actions, never by typing in the grid, so every edit the grid could pass on does nothing.
class ReadOnlyGridTable : public GridTable {
public:
    bool readOnly() const final { return true; }
    void setFieldText(std::string_view, std::string_view) final {}
    bool fieldModified(std::string_view) const final { return false; }
    void revertField(std::string_view) final {}
    bool editPending() const final { return false; }
    void insert() final {}
    void remove() final {}
    void cancel() final {}
};

} // namespace pelorix
