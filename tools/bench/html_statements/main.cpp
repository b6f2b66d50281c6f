// Times reading QUIK's «Отчёт по всем сделкам клиента» of the most trades a page may hold, as
// the terminal writes it (HTML in Windows-1251, a row a line): decoding, the HTML parser and the
// report's reader, from the file's bytes to the fills.
// `--write-page TRADES FILE` writes such a page, `--read FILE` reads one once: the memory a page
// of a given size takes is measured with `/usr/bin/time -v` around the reading.
#include "formats/file_encoding.h"
#include "statements/statement_readers.h"
#include "timings.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string quikReport(int trades) {
    std::string page = "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                       "charset=windows-1251\"></head><body>\n<table><tr><td>Код клиента: "
                       "7Z0042</td></tr></table>\n<table border=1>\n<tr><th>Дата и время "
                       "заключения сделки</th><th>Номер сделки</th><th>Код инструмента</th><th>"
                       "Краткое наименование инструмента</th><th>Направление</th><th>Кол-во</th>"
                       "<th>Цена</th><th>Объём</th><th>НКД</th><th>Дата расчётов</th><th>Комиссия "
                       "Брокера</th><th>Суммарная комиссия ТС</th></tr>\n";
    char row[512];
    for (int i = 0; i < trades; ++i) {
        std::snprintf(row, sizeof row,
                      "<tr><td>%02d.03.2024 %02d:%02d:%02d</td><td>%d</td><td>SBER</td>"
                      "<td>Сбербанк</td><td>%s</td><td>%d</td><td>280,%02d</td><td>28&nbsp;050,00"
                      "</td><td>0</td><td>06.03.2024</td><td>8,42</td><td>2,81</td></tr>\n",
                      1 + i % 28, 10 + i % 9, i % 60, (i / 60) % 60, 900000000 + i,
                      i % 2 ? "Продажа" : "Купля", 1 + i % 50, i % 100);
        page += row;
    }
    page += "<tr><td></td><td></td><td></td><td></td><td>ИТОГО</td></tr>\n</table></body></html>";
    return pelorix::encodeSettingsFile(page);
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--write-page" && argc == 4) {
        std::ofstream(argv[3], std::ios::binary) << quikReport(std::atoi(argv[2]));
        return 0;
    }
    if (mode == "--read" && argc == 3) {
        std::ifstream in(argv[2], std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        std::printf("%zu fills\n", pelorix::readStatement(bytes, {}).fills.size());
        return 0;
    }
    // 35 000 trades: 6,8 MB, as much as a page may hold.
    constexpr int kTrades = 35000;
    const std::string file = quikReport(kTrades);
    std::size_t fills = 0;
    // The processor's time beside the clock's: on a machine shared with builds, the clock
    // measures the others' work too.
    const std::clock_t start = std::clock();
    pelorix::bench::reportTimings("QUIK report, 35000 trades read from HTML", 3,
                                  [&] { fills = pelorix::readStatement(file, {}).fills.size(); });
    std::printf("%zu fills from %.1f MB of Windows-1251; processor time %.0f ms a run\n", fills,
                file.size() / 1e6, double(std::clock() - start) * 1000.0 / CLOCKS_PER_SEC / 3);
    return fills == kTrades ? 0 : 1;
}
