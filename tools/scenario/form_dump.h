#pragma once

// What the runner prints of the windows and of the files the program wrote.
#include "printing_seams.h"

#include "base/form.h"
#include "base/grid.h"

#include <filesystem>
#include <string>

namespace pelorix::scenario {

// The first column the grid shows: the one a "cell" command types in and a dump prints.
std::size_t shownColumn(const Grid& grid);
// One control as a line: its name, text, state and what its kind adds (a grid's lines, a
// picture's shapes…).
void dumpControl(const Form& form, const Control& c, const PrintingDialogs& print);
// The window's caption and every control of it.
void dumpForm(const Form& form, const PrintingDialogs& print);
// The bytes of a file in `folder`, escaped as a script writes them; "missing" when it is not there.
void printFile(const std::filesystem::path& folder, const std::string& name);

} // namespace pelorix::scenario
