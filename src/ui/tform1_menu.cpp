#include "base/say.h"
#include "ui/tform1.h"

namespace pelorix {

// "Справка" → "Прочитать" (F1): the help window.
void TForm1::online1Click() {
    links_.helpWindow.show();
}

// "Справка" → "Перейти на сайт": the program has no site; the help is what it can offer.
void TForm1::ofline1Click() {
    links_.helpWindow.show();
}

// "Настройка" → "Общие": the general settings window.
void TForm1::Forex1Click() {
    links_.settingsWindow.show();
}

// "Настройка" → "Настройки Forex": the instrument reference editor.
void TForm1::Forex2Click() {
    links_.forexWindow.show();
}

// "Настройка" → "Валюты расчёта": the settlement currency list.
void TForm1::N4Click() {
    links_.currencyWindow.show();
}

// "О программе": the About window is made visible; one already open is not brought to the front.
void TForm1::N2Click() {
    if (!links_.aboutWindow.visible()) links_.aboutWindow.show();
}

// "Анализ сделки" (F9): the analysis of the last calculation, brought to the front.
void TForm1::analysisMenuClick() {
    links_.analysisWindow.show();
}

void TForm1::showBrokenLimits(const std::string& line) {
    limitLine.setText(line.empty() ? line : fill(say("MainWindow", "Лимит счёта: %1"), {line}));
}

void TForm1::showLimitsUnchecked(const std::string& why) {
    limitLine.setText(why);
}

} // namespace pelorix
