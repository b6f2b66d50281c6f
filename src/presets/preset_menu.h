#pragma once

#include "base/controls.h"
#include "presets/ticket_preset.h"

#include <array>
#include <memory>
#include <vector>

namespace pelorix {

// The main window's menu «Шаблоны»: the presets' window, then the first nine presets by name,
// each loaded by its key, Ctrl+1 … Ctrl+9 (the keys are the menu's, given in its design).
class PresetMenu {
public:
    static constexpr std::size_t kKeyed = 9;

    explicit PresetMenu(Form* owner);

    MenuItem presetsMenu;
    MenuItem presetsWindowMenu;
    // presetMenu1 … presetMenu9; one past the end of the list is hidden, and so is its key.
    std::array<std::unique_ptr<MenuItem>, kKeyed> items;

    void show(const std::vector<TicketPreset>& presets);
};

} // namespace pelorix
