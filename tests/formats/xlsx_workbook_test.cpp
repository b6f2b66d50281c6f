/*
 * Tests XlsxWorkbook against XLSX packages built in memory. zipOf packs named parts into a libzip
 * buffer and returns the archive bytes. workbookOf wraps two sheet bodies and a shared-string
 * table in workbook, relationship, worksheet and sharedStrings parts. rowsOf turns sheetRows into
 * (line, cells) pairs for comparison. The tests check sheet order, column placement and string
 * lookup, a workbook with no strings part, and that each malformed input throws AppError with the
 * same message, whether on construction or when a sheet is read.
 */
#include "base/app_error.h"
#include "formats/xlsx_workbook.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace pelorix {
namespace {

using Part = std::pair<const char*, std::string>;
using Cells = std::vector<std::string>;

// A ZIP of these parts, as a spreadsheet writes it (deflated), made in memory by libzip.
std::string zipOf(std::initializer_list<Part> parts) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    // zip_close frees the source the archive was opened on, so an extra reference keeps the buffer
    // alive for reading the written bytes back afterwards.
    zip_source_keep(buffer);
    zip_t* zip = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    for (const auto& [name, text] : parts) {
        // The source points into `text` without owning it, so each part must outlive the archive
        // until zip_close, which holds because `parts` lives for the whole call.
        zip_source_t* source = zip_source_buffer(zip, text.data(), text.size(), 0);
        zip_file_add(zip, name, source, ZIP_FL_ENC_UTF_8);
    }
    // Only here is the archive written into `buffer`; the reads below see nothing before this.
    zip_close(zip);
    zip_source_open(buffer);
    // The archive's size is found by seeking to the end, giving the length of the string the bytes
    // are read into.
    zip_source_seek(buffer, 0, SEEK_END);
    std::string bytes(static_cast<std::size_t>(zip_source_tell(buffer)), '\0');
    zip_source_seek(buffer, 0, SEEK_SET);
    zip_source_read(buffer, bytes.data(), bytes.size());
    zip_source_close(buffer);
    zip_source_free(buffer);
    return bytes;
}

// Spliced as raw attribute text into each start tag, so parts can be written with or without the
// namespace.
const std::string kMain = R"(xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")";
const std::string kRel =
    R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")";

// A workbook of two sheets listed «second» first: the workbook's order is the relationships',
// not the parts' names. `second` is named by an absolute target, `first` by a relative one.
std::string workbookOf(const std::string& first, const std::string& second,
                       const std::string& shared) {
    // Sheet B comes first and resolves through rId7 to sheet2.xml, so sheet index 0 holds `second`
    // and index 1 holds `first`.
    return zipOf({
        {"xl/workbook.xml", "<workbook " + kMain + " " + kRel +
                                "><sheets><sheet name='B' sheetId='2' r:id='rId7'/>"
                                "<sheet name='A' sheetId='1' r:id='rId3'/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships xmlns='http://schemas.openxmlformats.org/package/2006/relationships'>"
         "<Relationship Id='rId3' Target='worksheets/sheet1.xml'/>"
         "<Relationship Id='rId7' Target='/xl/worksheets/sheet2.xml'/></Relationships>"},
        {"xl/worksheets/sheet1.xml",
         "<worksheet " + kMain + "><sheetData>" + first + "</sheetData></worksheet>"},
        {"xl/worksheets/sheet2.xml",
         "<worksheet " + kMain + "><sheetData>" + second + "</sheetData></worksheet>"},
        {"xl/sharedStrings.xml", "<sst " + kMain + ">" + shared + "</sst>"},
    });
}

// Entry 0 is plain text. Entry 1 is rich text whose two runs must join to one string, while its
// phonetic rPh run is left out of the cell.
const std::string kShared =
    "<si><t>Тикер</t></si>"
    "<si><r><rPr><b/></rPr><t>Цена </t></r><r><t>сделки</t></r><rPh><t>ふりがな</t></rPh></si>";

std::vector<std::pair<int, Cells>> rowsOf(XlsxWorkbook& book, std::size_t sheet) {
    std::vector<std::pair<int, Cells>> rows;
    for (const TableRow& row : book.sheetRows(sheet))
        rows.emplace_back(row.line, row.cells);
    return rows;
}

// In the unnumbered last row the cells take columns A, B, C in turn, so the empty `<c/>` keeps
// column B blank. The boolean reads as "1" and the number keeps its text "1E-3".
TEST(XlsxWorkbook, ReadsEachSheetInTheWorkbooksOrderWithCellsUnderTheirColumns) {
    const std::string first =
        "<row r='1'><c r='A1' t='s'><v>0</v></c><c r='C1' t='s'><v>1</v></c></row>"
        "<row r='2'/>" // a row with no cell is no row
        "<row r='4'><c r='A4' t='inlineStr'><is><t>SBER</t></is></c>"
        "<c r='B4' t='str'><v>итог</v></c><c r='C4'><v>45293.5</v></c></row>"
        "<row><c><v>1E-3</v></c><c/><c t='b'><v>1</v></c></row>"; // neither numbered: in turn
    // The lower-case reference b3 must still land in column B, leaving column A empty.
    const std::string bytes = workbookOf(first, "<row r='3'><c r='b3'><v>7</v></c></row>", kShared);
    XlsxWorkbook book(bytes);
    ASSERT_EQ(book.sheetCount(), 2u);
    // Row 1 string 0 and string 1 sit in A and C with B blank. Row 2 has no cells and is dropped.
    // The unnumbered row follows row 4 as row 5.
    EXPECT_EQ(rowsOf(book, 0), (std::vector<std::pair<int, Cells>>{{3, {"", "7"}}}));
    EXPECT_EQ(rowsOf(book, 1), (std::vector<std::pair<int, Cells>>{
                                   {1, {"Тикер", "", "Цена сделки"}},
                                   {4, {"SBER", "итог", "45293.5"}},
                                   {5, {"1E-3", "", "1"}},
                               }));
}

// The workbook has no sharedStrings part, no sheetId, and relationships without a namespace; none
// of that stops reading a numeric cell.
TEST(XlsxWorkbook, AWorkbookWithNoTextNeedsNoTableOfStrings) {
    const std::string bytes = zipOf({
        {"xl/workbook.xml", "<workbook " + kMain + " " + kRel +
                                "><sheets><sheet name='A' r:id='rId1'/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships><Relationship Id='rId1' Target='worksheets/s.xml'/></Relationships>"},
        {"xl/worksheets/s.xml", "<worksheet " + kMain +
                                    "><sheetData><row r='2'><c r='A2'><v>12.5</v></c></row>"
                                    "</sheetData></worksheet>"},
    });
    XlsxWorkbook book(bytes);
    EXPECT_EQ(rowsOf(book, 0), (std::vector<std::pair<int, Cells>>{{2, {"12.5"}}}));
}

// What a file from outside may hold that no spreadsheet writes: refused with one sentence when
// the workbook is opened or the sheet read, never a crash, a guess or a cell in the wrong column.
TEST(XlsxWorkbook, RefusesAWorkbookItCannotTrust) {
    // The one message every refusal must carry, word for word.
    const std::string damaged = "Файл не читается как книга XLSX: он повреждён, записан не до "
                                "конца или это вовсе не XLSX";
    const std::string ok = "<row r='1'><c r='A1'><v>1</v></c></row>";
    // Each case damages only the first sheet or the string table; the other sheet is always `ok`.
    const struct {
        const char* what;
        std::string sheet;
        std::string shared;
    } sheets[] = {
        {"rows going back", "<row r='2'><c><v>1</v></c></row><row r='1'><c><v>2</v></c></row>",
         kShared},
        {"a row numbered twice", ok + ok, kShared},
        {"a cell left of the one before", "<row r='1'><c r='C1'/><c r='B1'/></row>", kShared},
        {"a column past XFD", "<row r='1'><c r='XFE1'><v>1</v></c></row>", kShared},
        {"a reference with no column", "<row r='1'><c r='12'><v>1</v></c></row>", kShared},
        {"a string past the table", "<row r='1'><c t='s'><v>2</v></c></row>", kShared},
        {"a string index that is no number", "<row r='1'><c t='s'><v>x</v></c></row>", kShared},
        {"a sheet that is no XML", "<row r='1'><c>", kShared},
        {"a table of strings that is no XML", ok, "<si><t>"},
    };
    // Both sheets are read because a fault may surface in the constructor or only when the damaged
    // sheet is parsed. Reaching ADD_FAILURE means nothing threw.
    for (const auto& c : sheets) {
        try {
            const std::string bytes = workbookOf(c.sheet, ok, c.shared);
            XlsxWorkbook book(bytes);
            book.sheetRows(0);
            book.sheetRows(1);
            ADD_FAILURE() << c.what << ": read";
        } catch (const AppError& e) {
            EXPECT_EQ(e.message(), damaged) << c.what;
        }
    }
    // The relationship target s.xml resolves beside the workbook part, to xl/s.xml.
    const std::string workbook = "<workbook " + kMain + " " + kRel +
                                 "><sheets><sheet name='A' r:id='rId1'/></sheets></workbook>";
    const std::string rels =
        "<Relationships><Relationship Id='rId1' Target='s.xml'/></Relationships>";
    const std::string sheet = "<worksheet><sheetData>" + ok + "</sheetData></worksheet>";
    // These cases break the package itself: a missing workbook part, a dangling relationship id, a
    // target with no part, a workbook with no sheets, bytes that open like a ZIP but are none, and
    // no bytes at all.
    const struct {
        const char* what;
        std::string bytes;
    } books[] = {
        {"no workbook part", zipOf({{"xl/_rels/workbook.xml.rels", rels}, {"xl/s.xml", sheet}})},
        {"a sheet with no relationship", zipOf({{"xl/workbook.xml", workbook},
                                                {"xl/_rels/workbook.xml.rels", "<Relationships/>"},
                                                {"xl/s.xml", sheet}})},
        {"a relationship to a missing part",
         zipOf({{"xl/workbook.xml", workbook}, {"xl/_rels/workbook.xml.rels", rels}})},
        {"no sheet at all", zipOf({{"xl/workbook.xml", "<workbook><sheets/></workbook>"},
                                   {"xl/_rels/workbook.xml.rels", rels}})},
        {"no ZIP", "PK\x03\x04 not a workbook"},
        {"nothing", ""},
    };
    // Reading sheet 0 is also required, so a fault found only lazily still counts as a refusal.
    for (const auto& c : books) {
        try {
            XlsxWorkbook book(c.bytes);
            book.sheetRows(0);
            ADD_FAILURE() << c.what << ": read";
        } catch (const AppError& e) {
            EXPECT_EQ(e.message(), damaged) << c.what;
        }
    }
}

} // namespace
} // namespace pelorix
