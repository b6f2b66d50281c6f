/*
 * Makes the presets menu and keeps its nine keyed items in step with the preset list, so each item
 * and its key follow a preset's place.
 */
#include "presets/preset_menu.h"
#include "base/say.h"

namespace pelorix {

PresetMenu::PresetMenu(Form* owner)
    : presetsMenu(owner, "presetsMenu", say("MainWindow", "Шаблоны")),
      presetsWindowMenu(owner, "presetsWindowMenu", say("MainWindow", "Шаблоны тикета…")) {
    for (std::size_t i = 0; i < kKeyed; ++i) {
        items[i] = std::make_unique<MenuItem>(owner, "presetMenu" + std::to_string(i + 1), "");
        items[i]->setVisible(false);
    }
}

void PresetMenu::show(const std::vector<TicketPreset>& presets) {
    for (std::size_t i = 0; i < kKeyed; ++i) {
        // With four presets, items 0–3 carry their names and show; items 4–8 are blanked and
        // hidden.
        const bool shown = i < presets.size();
        items[i]->setText(shown ? presets[i].name : std::string());
        items[i]->setVisible(shown);
    }
}

} // namespace pelorix
