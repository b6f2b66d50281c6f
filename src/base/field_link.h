#pragma once

#include "base/controls.h"
#include "base/grid_table.h"

#include <string>

namespace pelorix {

// Joins a text control (an edit box, a pick list) to one field of a table's current row. Every
// change of the table shows the field's value in the control, without writing it back; the
// empty text stands for a missing value, a closed table and a table without rows. What the user
// types or chooses sets the field at once, starting an edit of the row, which is stored when the
// table moves to another row; the link subscribes to the control's changes, leaving its change
// handler to the window. A link that writes on leaving sets the field when the user leaves the
// control instead, and takes the control's leave handler. A write that fails as the one before
// it failed (a table that is not open) is not told again at every keystroke.
class FieldLink {
public:
    enum class Writes { OnChange, OnLeave };
    FieldLink(TextControl& control, GridTable& table, std::string field,
              Writes writes = Writes::OnChange);
    FieldLink(const FieldLink&) = delete;
    // Sets the field from the control's text when they differ: after a save was refused because
    // the row changed elsewhere, the row shows the file's value and the control the user's.
    void storeTyped();
    FieldLink& operator=(const FieldLink&) = delete;

private:
    void show();
    void write();

    TextControl& control_;
    GridTable& table_;
    std::string field_;
    // Set while the link itself changes the control or the field, so that neither echoes back:
    // a number typed as "1," stays as typed until the row is stored.
    bool busy_ = false;
    std::string lastFailure_;
    Subscription controlChanges_;
    Subscription tableChanges_;
};

} // namespace pelorix
