#include "base/app_error.h"
#include "forex/instrument_csv.h"
#include "forex/tform3.h"
#include "settings/csv.h"

namespace pelorix {

namespace {

constexpr const char* kExportTitle = "Экспорт инструментов Forex в CSV";
constexpr const char* kImportTitle = "Импорт инструментов Forex из CSV";
constexpr const char* kFinishRowFirst =
    "Сначала закончите правку инструмента в окне настроек Forex: у него нет шага цены или "
    "спреда.";

} // namespace

// The file holds the table as stored; a row the editor would refuse stays in edit and is not
// half-exported.
void TForm3::exportCsv() {
    if (ADOTable1.unavailable()) throw AppError(ADOTable1.unavailableReason());
    storePendingEdit();
    if (ADOTable1.editPending()) throw Refusal(kFinishRowFirst);
    const auto file =
        env().dialogs.chooseCsvFile(kExportTitle, true, env().dataFolder() / "instruments.csv");
    if (!file) return;
    const std::vector<InstrumentRow> rows = storedInstruments(ADOConnection1);
    writeCsvFile(*file, instrumentsCsv(rows, env().decimalSeparator));
    env().dialogs.information("Инструменты Forex записаны в файл \"" + file->string() +
                              "\": " + std::to_string(rows.size()) + ".");
}

bool TForm3::importCsv() {
    if (ADOTable1.unavailable()) throw AppError(ADOTable1.unavailableReason());
    storePendingEdit();
    if (ADOTable1.editPending()) throw Refusal(kFinishRowFirst);
    const auto file = env().dialogs.chooseCsvFile(kImportTitle, false, env().dataFolder());
    if (!file) return false;
    if (!importInstruments(ADOConnection1, env().dialogs, readCsvFile(*file),
                           env().decimalSeparator))
        return false;
    // The table is read again; the instrument the main window and the editor were on stays
    // current when it is still there.
    const bool wasOpen = ADOTable1.active();
    const std::string chosen =
        wasOpen ? ADOTable1.cellText(ADOTable1.currentIndex(), "currency") : std::string();
    if (wasOpen) {
        ADOTable1.close();
        ADOTable1.open();
        if (!chosen.empty()) ADOTable1.locate("currency", chosen);
    }
    env().dialogs.information("Справочник инструментов Forex обновлён из файла \"" +
                              file->string() + "\".");
    return true;
}

} // namespace pelorix
