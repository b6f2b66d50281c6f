#pragma once

class QTableView;

namespace pelorix {

class TableGridModel;

// The columns a grid shows are the trader's choice: its secondary columns start out of view, and
// its menu (a right click on the grid or its titles, the menu key) lists every column
// with a mark, to show or hide it. A read-only grid's last column takes the room left, its text
// cut short where it must be (the whole text shows when the pointer rests on it).
void offerColumnChoice(QTableView& view, const TableGridModel& model, bool readOnly);

} // namespace pelorix
