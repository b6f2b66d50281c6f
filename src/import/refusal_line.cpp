/*
 * Keeps a label in step with whether the connection refuses changes: it is set once at once, then
 * again on each refusal reported through the returned subscription.
 */
#include "import/refusal_line.h"
#include "base/say.h"

#include "base/grid_hint.h"

namespace pelorix {

Subscription showRefusalsIn(Label& hint, Connection& connection) {
    // Captures the label and the connection by reference, so both must outlive the returned
    // subscription.
    auto show = [&hint, &connection] {
        switch (connection.refusing()) {
        case DatabaseWatch::Refusing::Locked:
            hint.setText(say("Base", kNotSavedLocked));
            hint.setFontColor(Color::loss());
            return;
        case DatabaseWatch::Refusing::Damaged:
            hint.setText(say("Base", kNotSavedDamaged));
            hint.setFontColor(Color::loss());
            return;
        case DatabaseWatch::Refusing::None:
            hint.setText(say("Base", kGridHint));
            hint.setFontColor(Color::black());
            return;
        }
    };
    show();
    return connection.followRefusals(show);
}

} // namespace pelorix
