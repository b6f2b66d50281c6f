/*
 * Checks readIssTable, which takes an answer body and a block name and returns either nothing,
 * when the body is not a single complete JSON object, or a table. The table carries a found flag,
 * a columnsNamed flag, the block's column names and its rows. Each cell keeps its JSON kind and,
 * for strings, numbers and booleans, its text as written. cellsOf flattens a row to kind and text
 * pairs so a whole row compares in one expectation.
 */
#include "formats/iss_table.h"

#include <gtest/gtest.h>

namespace pelorix {
namespace {

using Kind = IssCell::Kind;

// The row's array flag is left out of the pairs, so tests that need it check it separately.
std::vector<std::pair<Kind, std::string>> cellsOf(const IssTable::Row& row) {
    std::vector<std::pair<Kind, std::string>> cells;
    for (const IssCell& cell : row.cells)
        cells.emplace_back(cell.kind, cell.text);
    return cells;
}

// The wanted block sits among others, including "securities.cursor", whose name begins with the
// wanted one; only the "securities" rows come back, and the "columns" nested in its metadata do
// not replace the block's own.
TEST(IssTable, ReadsTheWantedBlockWithEveryNumberAsTheExchangeWroteIt) {
    const std::optional<IssTable> table = readIssTable(R"({
        "marketdata": {"columns": ["SECID"], "data": [["MX"]]},
        "securities": {
            "metadata": {"SECID": {"type": "string", "columns": ["nested"]}},
            "columns": ["SECID", "LOTSIZE", "STEP", "HOT", "NOTE", "LIST"],
            "data": [
                ["SBER", 10, 133395.00, true, null, [1, 2]],
                ["\u0421\u0411", 18446744073709551615, 5e-06, false, "ёлка", {"a": [1]}],
                [-3, -0.0, 1E+2],
                [],
                "SBER"
            ]
        },
        "securities.cursor": {"columns": ["INDEX"], "data": [[0]]}
    })",
                                                       "securities");
    ASSERT_TRUE(table);
    EXPECT_TRUE(table->found);
    EXPECT_TRUE(table->columnsNamed);
    EXPECT_EQ(table->columns,
              (std::vector<std::string>{"SECID", "LOTSIZE", "STEP", "HOT", "NOTE", "LIST"}));
    // Rows are kept as the data holds them: a short row, an empty array and a bare string each
    // count as one of the five.
    ASSERT_EQ(table->rows.size(), 5u);
    using Cells = std::vector<std::pair<Kind, std::string>>;
    // Numbers keep their source text: 133395.00 keeps its zeros, 18446744073709551615 stays whole
    // though no signed 64-bit integer holds it, and 5e-06 keeps its exponent. A null gives empty
    // text, and an array or object gives Other with empty text.
    EXPECT_EQ(cellsOf(table->rows[0]), (Cells{{Kind::String, "SBER"},
                                              {Kind::Number, "10"},
                                              {Kind::Number, "133395.00"},
                                              {Kind::Bool, "true"},
                                              {Kind::Null, ""},
                                              {Kind::Other, ""}}));
    EXPECT_EQ(cellsOf(table->rows[1]), (Cells{{Kind::String, "СБ"},
                                              {Kind::Number, "18446744073709551615"},
                                              {Kind::Number, "5e-06"},
                                              {Kind::Bool, "false"},
                                              {Kind::String, "ёлка"},
                                              {Kind::Other, ""}}));
    // Three cells under six columns: cells follow the row and are not padded to the column count.
    EXPECT_EQ(cellsOf(table->rows[2]),
              (Cells{{Kind::Number, "-3"}, {Kind::Number, "-0.0"}, {Kind::Number, "1E+2"}}));
    // An empty array is an array row without cells, while the bare string row is marked as not an
    // array.
    EXPECT_TRUE(table->rows[3].array);
    EXPECT_TRUE(table->rows[3].cells.empty());
    EXPECT_FALSE(table->rows[4].array);
}

// A document the reader takes whole, whose block is not there as a table at the top: the caller
// says what is missing rather than read another block's rows for the wanted one's.
TEST(IssTable, ABlockWithoutItsColumnsAndDataIsNotFound) {
    // found is false when the block is absent, not at the top level, or lacks a columns array and
    // data; columnsNamed is false when the block is found but a column name is not a string.
    const struct {
        const char* body;
        bool found;
        bool columnsNamed;
    } cases[] = {
        {R"({})", false, true},
        {R"({"marketdata": {"columns": ["SECID"], "data": [["SBER"]]}})", false, true},
        {R"({"securities": {"columns": ["SECID"]}})", false, true},
        {R"({"securities": {"data": [["SBER"]]}})", false, true},
        {R"({"securities": {"columns": {"SECID": 0}, "data": []}})", false, true},
        {R"({"securities": [{"columns": ["SECID"], "data": []}]})", false, true},
        {R"({"x": {"securities": {"columns": ["SECID"], "data": []}}})", false, true},
        {R"({"securities": {"columns": ["SECID", 7], "data": []}})", true, false},
        {R"({"securities": {"columns": [["SECID"]], "data": []}})", true, false},
        {R"({"securities": {"columns": [], "data": []}}  )"
         "\r\n\t",
         true, true},
    };
    // Every body here is one whole object, so a table always comes back, even with trailing
    // whitespace.
    for (const auto& c : cases) {
        const std::optional<IssTable> table = readIssTable(c.body, "securities");
        ASSERT_TRUE(table) << c.body;
        EXPECT_EQ(table->found, c.found) << c.body;
        EXPECT_EQ(table->columnsNamed, c.columnsNamed) << c.body;
    }
}

// A reply that is empty or HTML, a top-level array or string, a cut-off object, trailing text, two
// objects, a number with a leading zero or a byte that is not UTF-8 each gives no table at all.
TEST(IssTable, AnAnswerThatIsNotOneJsonObjectIsNone) {
    for (const char* body : {
             "",
             "   ",
             "<html><body>502 Bad Gateway</body></html>",
             R"([{"securities": {"columns": [], "data": []}}])",
             R"("securities")",
             R"({"securities": {"columns": ["SECID"], "data": [["SBER")",
             R"({"securities": {"columns": [], "data": []}} x)",
             R"({} {})",
             R"({"securities": {"columns": [], "data": [01]}})",
             "{\"securities\": {\"columns\": [\"\xFF\"], \"data\": []}}",
         })
        EXPECT_FALSE(readIssTable(body, "securities")) << body;
}

} // namespace
} // namespace pelorix
