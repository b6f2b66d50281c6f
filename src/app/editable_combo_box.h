#pragma once

#include <QComboBox>

namespace pelorix {

// Every box of the model's is typed into, with no completion of Qt's: the model alone decides
// what a typed text lists. Qt gives a box made editable a completer over its items; the box here
// gets its line without one, so a start does not make completers only to throw them away.
void makeEditableWithoutCompletion(QComboBox& box);

// The windows' designs use this box where the user types: it is editable from its making.
class EditableComboBox : public QComboBox {
public:
    explicit EditableComboBox(QWidget* parent = nullptr);
};

} // namespace pelorix
