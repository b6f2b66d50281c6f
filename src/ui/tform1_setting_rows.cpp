/*
 * Describes five number settings, each pairing a text control with a field, a file and two ranks,
 * and lists them in the order the start reads them. inRankOrder sorts them by either rank, and
 * keepSetting copies a field's text into the control paired with it.
 */
#include "ui/tform1.h"

#include <algorithm>

namespace pelorix {

// In the order the start reads the files.
std::vector<TForm1::NumberSetting> TForm1::numberSettings() {
    return {{Memo1, Edit1, kCapitalFile, 0, 0},
            {Memo2, Edit9, kMarginFile, 4, 1},
            {Memo3, Edit11, kContractsFile, 2, 3},
            {Memo4, Edit10, kPointValueFile, 3, 2},
            {Memo5, Edit2, kRiskFile, 1, 4}};
}

// The returned pointers point into `settings`, which must outlive them; each rank column shown
// holds distinct values 0 to 4.
std::vector<const TForm1::NumberSetting*>
TForm1::inRankOrder(const std::vector<NumberSetting>& settings, int NumberSetting::*rank) {
    std::vector<const NumberSetting*> ordered;
    for (const NumberSetting& setting : settings)
        ordered.push_back(&setting);
    std::sort(
        ordered.begin(), ordered.end(),
        [rank](const NumberSetting* a, const NumberSetting* b) { return a->*rank < b->*rank; });
    return ordered;
}

void TForm1::keepSetting(const Edit& field) {
    for (const NumberSetting& setting : numberSettings())
        if (&setting.field == &field) setting.slot.setText(field.text());
}

} // namespace pelorix
