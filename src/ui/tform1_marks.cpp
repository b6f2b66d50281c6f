// The marks beside the ticket's figures that look like a slip of the keys.
#include "calc/unusual_values.h"
#include "ui/tform1.h"

namespace pelorix {

namespace {

void markBeside(Label& unit, bool unusual) {
    unit.setFontColor(unusual ? Color::of(Color::Role::UnusualMark) : Color::black());
}

} // namespace

// A risk over 10 % and a stop or target more than 30 % from the entry turn the unit beside the
// field red while they stand; the calculation still takes them as typed.
void TForm1::watchUnusualFigures() {
    for (TextControl* field : {&Edit2, &Edit3, &Edit4, &Edit5})
        unusualWatch_.push_back(field->subscribeChange([this] { markUnusualFigures(); }));
}

void TForm1::markUnusualFigures() {
    const char sep = env().decimalSeparator;
    const auto entry = numberOrNone(Edit3.text(), sep);
    markBeside(Label19, unusualRisk(numberOrNone(Edit2.text(), sep)));
    markBeside(Label31, farFromEntry(entry, numberOrNone(Edit4.text(), sep)));
    markBeside(Label32, farFromEntry(entry, numberOrNone(Edit5.text(), sep)));
}

} // namespace pelorix
