/*
 * Turns the program's windows, controls and written files into the one-line texts a scenario
 * prints. dumpForm prints a window's own line, then hands each of its controls to dumpControl.
 * dumpControl prints the fields every control has, then what its kind adds, reading a grid's lines
 * through shownColumn. printFile reads a whole file as bytes and escapes it byte by byte.
 */
#include "form_dump.h"

#include "script_text.h"

#include "base/drawing.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

namespace pelorix::scenario {

// Throws when every column is hidden, so a grid with no shown column can neither be typed into by
// a cell command nor dumped line by line.
std::size_t shownColumn(const Grid& grid) {
    for (std::size_t i = 0; i < grid.columns.size(); ++i)
        if (grid.columns[i].visible) return i;
    throw std::runtime_error(grid.name() + " shows no column");
}

// A text naming a file of the runner's folder (a status line) is printed as the boxes print it.
void dumpControl(const Form& form, const Control& c, const PrintingDialogs& print) {
    std::cout << form.name() << '.' << c.name();
    if (const auto* t = dynamic_cast<const TextControl*>(&c))
        std::cout << " text=\"" << print.shown(t->text()) << '"';
    // Booleans come out as 1 or 0, as the help's visible=1 example shows.
    std::cout << " visible=" << c.visible() << " enabled=" << c.enabled()
              << " color=" << c.color().name();
    switch (c.kind()) {
    case ControlKind::Label:
        std::cout << " font=" << c.fontColor().name();
        break;
    case ControlKind::ComboBox:
        std::cout << " items=" << static_cast<const ComboBox&>(c).items().size();
        break;
    case ControlKind::TabControl:
        std::cout << " index=" << static_cast<const TabControl&>(c).tabIndex();
        break;
    case ControlKind::RadioButton:
        std::cout << " checked=" << static_cast<const RadioButton&>(c).checked();
        break;
    case ControlKind::MenuItem:
        if (const auto& item = static_cast<const MenuItem&>(c); item.checkable())
            std::cout << " checked=" << item.checked();
        break;
    case ControlKind::Image:
        std::cout << " picture=\""
                  << escape(fs::path(static_cast<const Image&>(c).picture()).filename().string())
                  << '"';
        break;
    case ControlKind::Picture: {
        const Drawing& d = static_cast<const Picture&>(c).drawing();
        // One count covers all three shape kinds: 2 zones, 3 lines and 1 caption print shapes=6.
        std::cout << " shapes=" << d.zones.size() + d.lines.size() + d.captions.size();
        break;
    }
    case ControlKind::Grid: {
        const auto& grid = static_cast<const Grid&>(c);
        std::cout << " rows=" << grid.rowCount() << " current=" << grid.currentRow() << " lines=\"";
        // Lines are joined by '|' with none before the first. shownColumn is asked again for each
        // line, so it throws only when the grid has at least one line.
        for (int row = 0; row < grid.rowCount(); ++row)
            std::cout << (row ? "|" : "") << escape(grid.cellText(row, shownColumn(grid)));
        std::cout << '"';
        break;
    }
    default:
        break;
    }
    std::cout << '\n';
}

void dumpForm(const Form& form, const PrintingDialogs& print) {
    std::cout << form.name() << " caption=\"" << escape(form.caption())
              << "\" visible=" << form.visible() << '\n';
    for (const Control* c : form.controls())
        dumpControl(form, *c, print);
}

void printFile(const fs::path& folder, const std::string& name) {
    std::ifstream in(folder / name, std::ios::binary);
    if (!in) {
        std::cout << "file " << name << " missing\n";
        return;
    }
    // The whole file is read in binary, so carriage returns and non-ASCII bytes reach the loop
    // unchanged.
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    std::string shown;
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        // ASCII bytes go through escape one at a time. Any byte from 0x80 up prints as four
        // characters, e.g. 0xE9 as \xE9, which with the terminating null fill hex's five bytes.
        if (code < 0x80) {
            shown += escape(std::string(1, byte));
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", code);
            shown += hex;
        }
    }
    std::cout << "file " << name << " \"" << shown << "\"\n";
}

} // namespace pelorix::scenario
