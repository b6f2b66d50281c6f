#pragma once

#include "base/form.h"
#include "base/subscription.h"
#include "volatility/atr_settings.h"

#include <functional>

namespace pelorix {

// «Настройки ATR»: the period and method of the ATR, the multiple of it the stop by ATR sits from
// the entry on shares and on futures, and the days and multiple of the chandelier level; saved to
// the data folder's atr.txt, and taken at once by the ticket's stop and the account's levels.
class AtrSettingsWindow : public Form {
public:
    explicit AtrSettingsWindow(const Environment& env);

    // Shows the window with the settings as the file holds them now; one already open comes
    // forward as it stands.
    void open();
    // Told the settings each time they are saved.
    Subscription subscribeSaves(std::function<void(const AtrSettings&)> listener) {
        return saves_.subscribe(std::move(listener));
    }

    Edit periodEdit{this, "periodEdit"};
    ComboBox methodBox{this, "methodBox"};
    Edit kSharesEdit{this, "kSharesEdit"};
    Edit kFuturesEdit{this, "kFuturesEdit"};
    Edit chandelierDaysEdit{this, "chandelierDaysEdit"};
    Edit chandelierMultipleEdit{this, "chandelierMultipleEdit"};
    Button saveButton{this, "saveButton", "Сохранить"};
    StatusLine statusLine{this};

private:
    void showSettings(const AtrSettings& settings);
    // The settings as the fields hold them; a field that holds no figure it may take is refused
    // in a box naming it and its range.
    AtrSettings typed() const;
    std::string saveClick();

    Listeners<const AtrSettings&> saves_;
};

} // namespace pelorix
