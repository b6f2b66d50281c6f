#include "base/app_error.h"
#include "base/forex_instrument.h"
#include "base/say.h"
#include "forex/instrument_csv.h"
#include "forex/tform3.h"
#include "import/csv_flow.h"
#include "import/import_preview.h"

namespace pelorix {

namespace {

constexpr const char* kExportTitle = SAY_NOOP("ForexWindow", "Экспорт инструментов Forex в CSV");
constexpr const char* kImportTitle = SAY_NOOP("ForexWindow", "Импорт инструментов Forex из CSV");
constexpr const char* kFinishRowFirst =
    SAY_NOOP("ForexWindow", "Сначала закончите правку инструмента в окне настроек Forex: у него "
                            "нет шага цены или спреда.");

} // namespace

// The file and the table meet as stored: a row still being edited is stored first, and one the
// editor would refuse stays in edit and stops the export or import.
void TForm3::storeBeforeCsv() {
    if (ADOTable1.unavailable()) throw AppError(ADOTable1.unavailableReason());
    storePendingEdit();
    if (ADOTable1.editPending()) throw Refusal(say("ForexWindow", kFinishRowFirst));
}

std::string TForm3::exportCsv() {
    storeBeforeCsv();
    std::size_t written = 0;
    const auto file =
        exportCsvFile(env(), say("ForexWindow", kExportTitle), "instruments.csv", [&] {
            const std::vector<InstrumentRow> rows = storedInstruments(ADOConnection1);
            written = rows.size();
            return instrumentsCsv(rows, env().decimalSeparator);
        });
    if (!file) return {};
    return fill(say("ForexWindow", "Инструменты Forex записаны в файл \"%1\": %2."),
                {file->string(), std::to_string(written)});
}

void TForm3::importCsv(ImportPreviewWindow& preview,
                       std::function<void(const std::string& report)> written) {
    storeBeforeCsv();
    const auto file = env().dialogs.chooseCsv(say("ForexWindow", kImportTitle), false);
    if (!file) return;
    preview.start(instrumentImportJob(
        ADOConnection1, *file, env().decimalSeparator,
        [this, written = std::move(written)](const std::string& report) {
            // The table is read again; the instrument the main window and the editor were on
            // stays current when it is still there.
            if (ADOTable1.active()) {
                const std::string current =
                    ADOTable1.cellText(ADOTable1.currentIndex(), kInstrumentName);
                ADOTable1.close();
                ADOTable1.open();
                if (!current.empty()) ADOTable1.locate(kInstrumentName, current);
            }
            written(report);
        }));
}

} // namespace pelorix
