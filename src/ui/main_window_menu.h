#pragma once

#include "base/control_group.h"
#include "base/controls.h"
#include "base/say.h"
#include "presets/preset_menu.h"
#include "ui/main_window_ticket.h"

namespace pelorix {

// The main window's menu: its titles and their items. What they do is the window's
// (`TForm1::wireHandlers`, tform1_menu.cpp).
struct MainMenuItems : ControlGroup {
    explicit MainMenuItems(Form* window) : ControlGroup(window) {}

    // «Справка»: the help, and the maker's site.
    MenuItem N1{owner, "N1", say("MainWindow", "Справка")};
    MenuItem online1{owner, "online1", say("MainWindow", "Прочитать")};
    MenuItem ofline1{owner, "ofline1", say("MainWindow", "Перейти на сайт")};
    // «Настройка»: the settings' windows, the exchange's instruments and the stop by ATR.
    MenuItem N3{owner, "N3", say("MainWindow", "Настройка")};
    MenuItem Forex1{owner, "Forex1", say("MainWindow", "Общие")};
    MenuItem Forex2{owner, "Forex2", say("MainWindow", "Настройки Forex")};
    MenuItem N4{owner, "N4", say("MainWindow", "Валюты расчёта")};
    MenuItem exchangeMenu{owner, "exchangeMenu",
                          say("MainWindow", MarketTabControls::kFetchCaption)};
    MenuItem exchangeAtStartMenu{owner, "exchangeAtStartMenu",
                                 say("MainWindow", "Обновлять с биржи при запуске")};
    MenuItem atrStopMenu{owner, "atrStopMenu", say("MainWindow", "Стоп по ATR")};
    MenuItem atrSettingsMenu{owner, "atrSettingsMenu", say("MainWindow", "Настройки ATR…")};
    // «О программе» opens About itself; the trade analysis is the last item of «Журнал».
    MenuItem N2{owner, "N2", say("MainWindow", "О программе")};
    MenuItem analysisMenu{owner, "analysisMenu", say("MainWindow", "Анализ сделки")};
    // «Журнал»: the plan saved, the journal's window, the Forex instruments in and out of CSV,
    // the account's risk.
    MenuItem journal1{owner, "journal1", say("MainWindow", "Журнал")};
    MenuItem journalSaveMenu{owner, "journalSaveMenu", say("MainWindow", "Записать в журнал")};
    MenuItem journalWindowMenu{owner, "journalWindowMenu", say("MainWindow", "Журнал сделок")};
    MenuItem instrumentsExportMenu{owner, "instrumentsExportMenu",
                                   say("MainWindow", "Экспорт инструментов Forex в CSV…")};
    MenuItem instrumentsImportMenu{owner, "instrumentsImportMenu",
                                   say("MainWindow", "Импорт инструментов Forex из CSV…")};
    MenuItem accountRiskMenu{owner, "accountRiskMenu", say("MainWindow", "Риск счёта")};
    // «Шаблоны»: the presets' window and the first nine presets on Ctrl+1 … Ctrl+9.
    PresetMenu presetMenu{owner};
};

} // namespace pelorix
