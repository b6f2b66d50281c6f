/*
 * Keeps a text control and a table field in step: the constructor picks whether the control's
 * changes or its leaving write the field, subscribes to the table to redisplay, and shows the
 * current value at once; a shared busy flag stops either direction echoing into the other.
 */
#include "base/field_link.h"

#include "base/app_error.h"

#include <utility>

namespace pelorix {

namespace {

// Sets the flag for its scope and clears it on leaving, also when a write throws.
class Busy {
public:
    explicit Busy(bool& flag) : flag_(flag) { flag_ = true; }
    ~Busy() { flag_ = false; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    bool& flag_;
};

} // namespace

FieldLink::FieldLink(TextControl& control, GridTable& table, std::string field, Writes writes)
    : control_(control), table_(table), field_(std::move(field)) {
    if (writes == Writes::OnChange)
        controlChanges_ = control_.subscribeChange([this] { write(); });
    else
        control_.onExit = [this] { write(); };
    tableChanges_ = table_.subscribe([this](TableChange change) {
        // A save refused over a row changed elsewhere: the user's text stays to save again.
        if (change != TableChange::RowReread) show();
    });
    show();
}

void FieldLink::show() {
    if (busy_) return;
    const Busy busy(busy_);
    control_.setText(table_.cellText(table_.currentIndex(), field_));
}

void FieldLink::storeTyped() {
    if (control_.text() != table_.cellText(table_.currentIndex(), field_)) write();
}

void FieldLink::write() {
    if (busy_) return;
    const Busy busy(busy_);
    try {
        table_.setFieldText(field_, control_.text());
        lastFailure_.clear();
    } catch (const AppError& failure) {
        // A repeat of the last failure is swallowed; a success in between clears it, so the same
        // failure is told again later.
        if (failure.message() == lastFailure_) return;
        lastFailure_ = failure.message();
        throw;
    }
}

} // namespace pelorix
