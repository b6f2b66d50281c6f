#pragma once

namespace pelorix {

class Form;

// A part of a window's controls that belong together (a window's results, its menu), declared in
// a struct of their own: the window derives from its parts, so each control keeps its plain name
// on the window, and the controls join it part after part in the order of the window's bases.
class ControlGroup {
protected:
    explicit ControlGroup(Form* window) : owner(window) {}
    // The window each control of the part joins as it is constructed.
    Form* const owner;
};

} // namespace pelorix
