// Times the reading of broker statements of a hundred thousand fills, as the statement import's
// check does before its preview: a T-Bank report as XLSX (strings shared, figures as numbers,
// the way the broker's workbook keeps them) and a QUIK table copied from the terminal (TSV in
// Windows-1251). The workbook is made here with libzip, as any spreadsheet program would.
#include "formats/file_encoding.h"
#include "statements/statement_readers.h"
#include "timings.h"

#include <zip.h>

#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// The row count for both statements. The printed labels spell out 100000 separately, so changing
// this constant leaves them unchanged.
constexpr int kFills = 100000;

// The processor time of one run, in milliseconds: on a machine shared with other work the
// wall-clock figures above it say more of the others than of the reader.
void reportProcessorTime(const char* what, const std::function<void()>& step) {
    // std::clock counts the processor time of the whole process, not only this thread's as
    // bench::threadCpuMs does. This function times a single run, unlike bench::reportTimings.
    const std::clock_t start = std::clock();
    step();
    std::printf("%s, processor time of one run: %.0f ms\n", what,
                double(std::clock() - start) * 1000.0 / CLOCKS_PER_SEC);
}

// Builds a zip archive in memory and returns its bytes. The parts are written into a buffer source
// that starts empty, then the finished archive is read back out of that same buffer.
std::string zipOf(const std::vector<std::pair<std::string, std::string>>& parts) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    // The extra reference keeps the buffer alive after zip_close, which releases the archive's own
    // reference to its source.
    zip_source_keep(buffer);
    zip_t* zip = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    for (const auto& [name, text] : parts)
        zip_file_add(zip, name.c_str(), zip_source_buffer(zip, text.data(), text.size(), 0), 0);
    zip_close(zip);
    // After zip_close the buffer holds the whole archive. The stat call gives its size, and one
    // read copies all of it into `bytes`.
    zip_source_open(buffer);
    zip_stat_t stat;
    zip_source_stat(buffer, &stat);
    std::string bytes(stat.size, '\0');
    zip_source_read(buffer, bytes.data(), stat.size);
    zip_source_close(buffer);
    // Drops the reference taken by zip_source_keep.
    zip_source_free(buffer);
    return bytes;
}

// A string's position in `strings` is the index a cell writes to refer to it. For example, 16 is
// the buy word, 17 the sell word, 18 the ticker, 19 the currency and 20 the time.
std::string tbankWorkbook() {
    const std::vector<std::string> strings = {
        "АО «Тинькофф Банк»",
        "Инвестор: Бенчев Бенч / 5000000001",
        "1.1 Информация о совершенных и исполненных сделках на конец отчетного периода",
        "Номер сделки",
        "Дата заключения",
        "Время",
        "Вид сделки",
        "Код актива",
        "Цена за единицу",
        "Валюта цены",
        "Количество",
        "Комиссия брокера",
        "Валюта комиссии",
        "Комиссия биржи",
        "Комиссия клир. центра",
        "Номер дог.",
        "Покупка",
        "Продажа",
        "SBER",
        "RUB",
        "10:15:02"};
    std::string shared = "<?xml version=\"1.0\"?><sst xmlns=\"http://schemas.openxmlformats.org/"
                         "spreadsheetml/2006/main\">";
    for (const std::string& s : strings)
        shared += "<si><t>" + s + "</t></si>";
    shared += "</sst>";
    // `s` writes a shared-string cell, where t="s" and the value is an index into sst. `n` writes
    // a numeric cell whose value text goes in verbatim.
    const auto s = [](int i, const char* col, int row) {
        return "<c r=\"" + std::string(col) + std::to_string(row) + "\" t=\"s\"><v>" +
               std::to_string(i) + "</v></c>";
    };
    const auto n = [](const std::string& v, const char* col, int row) {
        return "<c r=\"" + std::string(col) + std::to_string(row) + "\"><v>" + v + "</v></c>";
    };
    std::string sheet = "<?xml version=\"1.0\"?><worksheet xmlns=\"http://schemas.openxmlformats."
                        "org/spreadsheetml/2006/main\"><sheetData>";
    // Rows 1 to 3 hold the report's title lines and row 4 the thirteen column headers, whose
    // strings are 3 to 15. Fills start at row 5.
    sheet += "<row r=\"1\">" + s(0, "A", 1) + "</row><row r=\"2\">" + s(1, "A", 2) + "</row>";
    sheet += "<row r=\"3\">" + s(2, "A", 3) + "</row><row r=\"4\">";
    const char* cols[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M"};
    for (int i = 0; i < 13; ++i)
        sheet += s(3 + i, cols[i], 4);
    sheet += "</row>";
    // Fill i goes on row 5+i with trade number 9000000+i. Column D alternates sides: even i takes
    // index 16 and odd i takes 17. So fill 0 is on row 5 as a buy, and fill 1 is on row 6 as a
    // sell.
    for (int i = 0; i < kFills; ++i) {
        const int r = 5 + i;
        sheet += "<row r=\"" + std::to_string(r) + "\">" + n(std::to_string(9000000 + i), "A", r) +
                 n("45720", "B", r) + s(20, "C", r) + s(i % 2 ? 17 : 16, "D", r) + s(18, "E", r) +
                 n("285.5", "F", r) + s(19, "G", r) + n("100", "H", r) + n("8.57", "I", r) +
                 s(19, "J", r) + n("0.29", "K", r) + n("0.1", "L", r) + n("5000000001", "M", r) +
                 "</row>";
    }
    sheet += "</sheetData></worksheet>";
    // The workbook names sheet broker_rep as rId1, and the relationships part maps rId1 to
    // worksheets/sheet1.xml.
    return zipOf({
        {"[Content_Types].xml", "<?xml version=\"1.0\"?><Types/>"},
        {"xl/workbook.xml",
         "<?xml version=\"1.0\"?><workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/"
         "2006/main\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/"
         "relationships\"><sheets><sheet name=\"broker_rep\" sheetId=\"1\" r:id=\"rId1\"/>"
         "</sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/"
         "2006/relationships\"><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/>"
         "</Relationships>"},
        {"xl/sharedStrings.xml", shared},
        {"xl/worksheets/sheet1.xml", sheet},
    });
}

// Builds a tab-separated table with CRLF line ends, where the side alternates between the two
// operation words. The price 1 285,10 uses a no-break space to group thousands and a decimal
// comma. The whole text passes through encodeSettingsFile before it is returned.
std::string quikTable() {
    std::string text = "Номер\tДата\tВремя\tКод бумаги\tОперация\tКол-во\tЦена\tКод клиента\t"
                       "Комиссия брокера\tКомиссия ТС\r\n";
    for (int i = 0; i < kFills; ++i)
        text += std::to_string(8800000 + i) + "\t12.03.2025\t10:11:12\tSBER\t" +
                (i % 2 ? "Продажа" : "Купля") + "\t3\t1\u00A0285,10\t77001\t2,57\t0,09\r\n";
    return pelorix::encodeSettingsFile(text);
}

} // namespace

int main() {
    using namespace pelorix;
    // Each statement is built once, outside the timed steps, so every run reads the same bytes.
    const std::string workbook = tbankWorkbook();
    std::size_t fills = 0;
    // The count printed below comes from the last of the three runs.
    bench::reportTimings("T-Bank XLSX, 100000 fills", 3,
                         [&] { fills = readStatement(workbook, {}).fills.size(); });
    std::printf("  (%zu fills read from %.1f MB)\n", fills, workbook.size() / 1e6);
    // A fourth read of the same workbook, timed on its own.
    reportProcessorTime("T-Bank XLSX", [&] { readStatement(workbook, {}); });

    const std::string table = quikTable();
    // Each field name is paired with a header text that quikTable writes exactly. The separator is
    // a tab, and quantities are counted in lots.
    const ColumnMapping quik{"QUIK",
                             '\t',
                             QuantityUnit::Lots,
                             {{"date", "Дата"},
                              {"time", "Время"},
                              {"number", "Номер"},
                              {"side", "Операция"},
                              {"instrument", "Код бумаги"},
                              {"price", "Цена"},
                              {"quantity", "Кол-во"},
                              {"fee", "Комиссия брокера"},
                              {"fee2", "Комиссия ТС"},
                              {"account", "Код клиента"}}};
    // The table is read with this one saved mapping, while the workbook is read with none.
    const ColumnMapping saved[] = {quik};
    bench::reportTimings("QUIK table (TSV, Windows-1251), 100000 fills", 3,
                         [&] { fills = readStatement(table, saved).fills.size(); });
    std::printf("  (%zu fills read from %.1f MB)\n", fills, table.size() / 1e6);
    reportProcessorTime("QUIK table", [&] { readStatement(table, saved); });
    return 0;
}
