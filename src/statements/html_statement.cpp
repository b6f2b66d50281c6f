/*
 * Reads a broker's HTML report by trying the known layouts in turn: the QUIK report, then any
 * table holding MetaTrader 5 deals, then the MetaTrader 4 statement. When none of them matches, it
 * fails with NotAStatement. It also holds helpers those readers share: a quick test that a row may
 * hold titles, a column lookup by exact title key, and a search for a labelled value such as the
 * account.
 */
#include "base/text.h"
#include "statements/html_reports.h"
#include "statements/sheet_statements.h"
#include "statements/statement_fault.h"
#include "statements/statement_readers.h"

#include <algorithm>

namespace pelorix {

bool mayBeTitleRow(const TableRow& row) {
    return std::ranges::none_of(
        row.cells, [](const std::string& c) { return !c.empty() && c[0] >= '0' && c[0] <= '9'; });
}

int exactColumn(const std::vector<std::string>& titleKeys,
                std::initializer_list<const char*> keys) {
    // Keys are tried in the order given, so when the titles hold several of them the earlier key
    // wins.
    for (const char* key : keys)
        if (const auto at = std::ranges::find(titleKeys, key); at != titleKeys.end())
            return static_cast<int>(at - titleKeys.begin());
    return -1;
}

namespace {

// The value of a label cell: after its colon, or else the next filled cell of its row.
std::string valueAfter(const TableRow& row, std::size_t cell) {
    const std::string& text = row.cells[cell];
    // Callers pass only cells holding a colon. The text after the first colon is trimmed; when
    // that leaves nothing, the next filled cell is taken, so "Account:" followed by "12345" gives
    // "12345".
    std::string value = trimmed(std::string_view(text).substr(text.find(':') + 1));
    for (std::size_t next = cell + 1; value.empty() && next < row.cells.size(); ++next)
        value = row.cells[next];
    return value;
}

} // namespace

std::optional<std::string> labelledValue(const std::vector<HtmlTable>& tables,
                                         std::initializer_list<std::string_view> labels) {
    std::vector<std::string> keys;
    for (std::string_view label : labels)
        keys.push_back(titleKey(label) + ":");
    for (const HtmlTable& table : tables)
        for (const TableRow& row : table)
            for (std::size_t c = 0; c < row.cells.size(); ++c) {
                // Cells without a colon are skipped before titleKey is computed, which keeps the
                // scan cheap on large pages.
                if (row.cells[c].find(':') == std::string::npos) continue;
                const std::string key = titleKey(row.cells[c]);
                if (std::ranges::any_of(keys, [&](auto& k) { return key.starts_with(k); }))
                    return valueAfter(row, c);
            }
    return std::nullopt;
}

StatementRead readHtmlStatement(std::string_view bytes) {
    const std::vector<HtmlTable> tables = htmlTables(bytes);
    if (std::optional<StatementRead> read = readQuikReport(tables)) return std::move(*read);
    // MetaTrader 5 writes its whole report as one table.
    for (const HtmlTable& table : tables)
        if (holdsMt5Deals(table)) return readMt5Deals(table);
    if (std::optional<StatementRead> read = readMt4Statement(tables)) return std::move(*read);
    failStatement({StatementFault::Code::NotAStatement});
}

} // namespace pelorix
