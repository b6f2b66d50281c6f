#include "formats/html_tables.h"

#include <gtest/gtest.h>

namespace pelorix {
namespace {

using Cells = std::vector<std::string>;

std::vector<std::vector<Cells>> cellsOf(const std::vector<HtmlTable>& tables) {
    std::vector<std::vector<Cells>> cells;
    for (const HtmlTable& table : tables) {
        cells.emplace_back();
        for (const TableRow& row : table)
            cells.back().push_back(row.cells);
    }
    return cells;
}

// What a report's cells hold once read: blanks of every kind made one space, a span laid out as
// empty cells after its text (so that figures stay under their titles), blocks and line breaks
// inside a cell parted by a space, a table inside a cell read as a table of its own.
TEST(HtmlTables, ReadsCellsAsTheyStandUnderTheirTitles) {
    const struct {
        std::string page;
        std::vector<std::vector<Cells>> tables;
    } cases[] = {
        {"<table><tr><td> 5&nbsp;000.00 </td><td>10\xE2\x80\xAF"
         "000,5</td></tr></table>",
         {{{"5 000.00", "10 000,5"}}}},
        {"<table><tr><th colspan=3>Deals</th></tr><tr><td colspan=\"2\">a</td><td>b</td></tr>"
         "<tr><td colspan=x>c</td><td colspan=0>d</td></tr></table>",
         {{{"Deals", "", ""}, {"a", "", "b"}, {"c", "d"}}}},
        {"<table><tr><td><div>Код</div><div>клиента:</div></td><td>A<br>B</td>"
         "<td><b>Ac</b>count:</td></tr></table>",
         {{{"Код клиента:", "A B", "Account:"}}}},
        {"<table><tr><td>out<table><tr><td>in</td></tr></table></td><td>next</td></tr></table>"
         "<table><tr><td>last</td></tr></table>",
         {{{"out", "next"}}, {{"in"}}, {{"last"}}}},
        {"<p>no table</p>", {}},
        // A cell without its table is mere text to the parser, as to a browser.
        {"<td>x</td>", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cellsOf(htmlTables(c.page)), c.tables) << c.page;
}

TEST(HtmlTables, NumbersEachRowByTheLineItBeginsOn) {
    const std::vector<HtmlTable> tables =
        htmlTables("<html>\n<table>\n<tr><td>a</td></tr>\n\n<tr>\n<td>b</td></tr></table>");
    ASSERT_EQ(tables.size(), 1u);
    ASSERT_EQ(tables[0].size(), 2u);
    EXPECT_EQ(tables[0][0].line, 3);
    EXPECT_EQ(tables[0][1].line, 5);
}

// The encodings the terminals write: the byte-order mark first, then UTF-8 when the bytes are
// UTF-8, else Windows-1251 whatever Western or UTF-8 label the page wears.
TEST(HtmlTables, DecodesThePageByItsMarkOrItsBytes) {
    const std::string word = "Купля";
    const struct {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"\xFF\xFE\x1A\x04\x43\x04", "Ку"},
        {"\xFE\xFF\x04\x1A\x04\x43", "Ку"},
        {"\xEF\xBB\xBF" + word, word},
        {word, word},
        {"<meta charset=\"windows-1251\">" + word, "<meta charset=\"windows-1251\">" + word},
        {"<meta charset=windows-1251>\xCA\xF3\xEF\xEB\xFF", "<meta charset=windows-1251>" + word},
        {"<meta charset=utf-8>\xCA\xF3\xEF\xEB\xFF", "<meta charset=utf-8>" + word},
        {"\xCA\xF3\xEF\xEB\xFF", word},
    };
    for (const auto& c : cases)
        EXPECT_EQ(htmlText(c.bytes), c.text);
}

} // namespace
} // namespace pelorix
