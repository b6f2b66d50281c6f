/*
 * Asks for one line of text in a modal QInputDialog, returning the typed text on OK and nothing on
 * Cancel.
 */
#include "app/text_question_box.h"

#include "app/box_owner.h"
#include "app/display_text.h"

#include <QInputDialog>

namespace pelorix {

std::optional<std::string> askTextInBox(const QString& title, const std::string& question,
                                        const std::string& suggested) {
    QWidget* owner = boxOwner();
    QInputDialog box(owner);
    box.setWindowTitle(title);
    box.setLabelText(displayText(question));
    box.setTextValue(QString::fromStdString(suggested));
    const bool answered = box.exec() == QDialog::Accepted;
    // Runs on both OK and Cancel, before a cancel returns early.
    returnFocusAfterBox(owner);
    if (!answered) return std::nullopt;
    return box.textValue().toStdString();
}

} // namespace pelorix
