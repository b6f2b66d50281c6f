#include "formats/xlsx_workbook.h"

#include "formats/statement_file_fault.h"

#include <pugixml.hpp>
#include <zip.h>

#include <algorithm>
#include <charconv>
#include <optional>

namespace pelorix {

namespace {

// The widest sheet any spreadsheet makes (column XFD), and the cells a sheet may spread over all
// its rows, empty ones between included: a crafted file with one cell far to the right of every
// row must not fill the memory.
constexpr std::size_t kColumnCap = 16384;
constexpr std::size_t kSheetCellCap = 16u * 1024 * 1024;

[[noreturn]] void damaged() {
    refuseStatementFile({StatementFileFault::Code::XlsxDamaged});
}

[[noreturn]] void tooLarge() {
    refuseStatementFile({StatementFileFault::Code::XlsxTooLarge});
}

[[noreturn]] void tooLong() {
    refuseStatementFile({StatementFileFault::Code::XlsxTooLong});
}

pugi::xml_document parsed(std::string& text) {
    pugi::xml_document doc;
    const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    if (!doc.load_buffer_inplace(text.data(), text.size(), options, pugi::encoding_utf8)) damaged();
    return doc;
}

// The name of an element without its namespace's prefix.
std::string_view localName(const pugi::xml_node& node) {
    std::string_view name = node.name();
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

pugi::xml_node child(const pugi::xml_node& node, std::string_view name) {
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
        if (localName(c) == name) return c;
    return {};
}

// The text of a string item: its own <t>, or the <t> of each run (runs never nest: a crafted
// file's nesting is not followed); a phonetic reading is no part.
void appendText(const pugi::xml_node& node, std::string& out, bool inRun = false) {
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
        const std::string_view name = localName(c);
        if (name == "t")
            out += c.text().get();
        else if (name == "r" && !inRun)
            appendText(c, out, true);
    }
}

// The column of a cell reference ("C12" → 2), or none when it is none.
std::optional<std::size_t> columnOf(std::string_view ref) {
    std::size_t column = 0, letters = 0;
    for (char c : ref) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        if (c < 'A' || c > 'Z') break;
        column = column * 26 + static_cast<std::size_t>(c - 'A' + 1);
        if (++letters > 3) return std::nullopt;
    }
    if (letters == 0 || column > kColumnCap) return std::nullopt;
    return column - 1;
}

// A shared string's index as the cell holds it: digits alone, within the table. Anything else
// is a damaged file, never the table's first string.
std::size_t sharedIndex(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), at);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || at >= count)
        damaged();
    return at;
}

std::string folderOf(const std::string& part) {
    const std::size_t slash = part.rfind('/');
    return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

// A relationship's target as the name of a part in the ZIP.
std::string partName(const std::string& folder, std::string_view target) {
    if (target.starts_with('/')) return std::string(target.substr(1));
    std::string name = folder;
    while (target.starts_with("../")) {
        target.remove_prefix(3);
        const std::size_t slash = name.rfind('/', name.size() >= 2 ? name.size() - 2 : 0);
        name = slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
    }
    return name + std::string(target);
}

} // namespace

struct XlsxWorkbook::Archive {
    zip_t* zip = nullptr;
    std::size_t unpacked = 0; // what has been read so far, against the cap
    ~Archive() {
        if (zip) zip_discard(zip);
    }
};

XlsxWorkbook::XlsxWorkbook(std::string_view bytes) : archive_(std::make_unique<Archive>()) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source) damaged();
    archive_->zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    zip_error_fini(&error);
    if (!archive_->zip) {
        zip_source_free(source);
        damaged();
    }

    const std::string workbookPart = "xl/workbook.xml";
    std::string workbookText = part(workbookPart);
    std::string relsText = part("xl/_rels/workbook.xml.rels");
    const pugi::xml_document workbook = parsed(workbookText);
    const pugi::xml_document rels = parsed(relsText);
    std::vector<std::pair<std::string, std::string>> targets;
    for (pugi::xml_node r = rels.document_element().first_child(); r; r = r.next_sibling())
        if (localName(r) == "Relationship")
            targets.emplace_back(r.attribute("Id").value(), r.attribute("Target").value());
    const pugi::xml_node sheets = child(workbook.document_element(), "sheets");
    for (pugi::xml_node s = sheets.first_child(); s; s = s.next_sibling()) {
        if (localName(s) != "sheet") continue;
        std::string id;
        for (pugi::xml_attribute a = s.first_attribute(); a; a = a.next_attribute())
            if (std::string_view(a.name()).ends_with(":id")) id = a.value();
        const auto target = std::find_if(targets.begin(), targets.end(),
                                         [&](const auto& t) { return t.first == id; });
        if (target == targets.end()) damaged();
        sheets_.push_back(partName(folderOf(workbookPart), target->second));
    }
    if (sheets_.empty()) damaged();
    readSharedStrings();
}

XlsxWorkbook::~XlsxWorkbook() = default;

std::unique_ptr<Workbook> openXlsxWorkbook(std::string_view bytes) {
    return std::make_unique<XlsxWorkbook>(bytes);
}

std::string XlsxWorkbook::part(const std::string& name) {
    const zip_int64_t index = zip_name_locate(archive_->zip, name.c_str(), ZIP_FL_NOCASE);
    if (index < 0) damaged();
    zip_file_t* file = zip_fopen_index(archive_->zip, static_cast<zip_uint64_t>(index), 0);
    if (!file) damaged();
    std::string text;
    char buffer[64 * 1024];
    for (;;) {
        const zip_int64_t got = zip_fread(file, buffer, sizeof buffer);
        if (got < 0) {
            zip_fclose(file);
            damaged();
        }
        if (got == 0) break;
        archive_->unpacked += static_cast<std::size_t>(got);
        if (archive_->unpacked > kXlsxUnpackedCap) {
            zip_fclose(file);
            tooLarge();
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    // A file cut short or altered shows here, as a wrong checksum.
    if (zip_fclose(file) != 0) damaged();
    return text;
}

void XlsxWorkbook::readSharedStrings() {
    // A workbook with no text at all has no table of strings.
    if (zip_name_locate(archive_->zip, "xl/sharedStrings.xml", ZIP_FL_NOCASE) < 0) return;
    std::string text = part("xl/sharedStrings.xml");
    const pugi::xml_document doc = parsed(text);
    for (pugi::xml_node si = doc.document_element().first_child(); si; si = si.next_sibling()) {
        if (localName(si) != "si") continue;
        std::string value;
        appendText(si, value);
        shared_.push_back(std::move(value));
    }
}

std::vector<TableRow> XlsxWorkbook::sheetRows(std::size_t index) {
    std::string text = part(sheets_.at(index));
    pugi::xml_document doc = parsed(text);
    const pugi::xml_node data = child(doc.document_element(), "sheetData");
    std::vector<TableRow> rows;
    std::size_t cells = 0;
    std::size_t seen = 0;
    long long line = 0;
    for (pugi::xml_node r = data.first_child(); r; r = r.next_sibling()) {
        if (localName(r) != "row") continue;
        const long long number = r.attribute("r").as_llong(line + 1);
        if (++seen > kSheetRowCap || number > static_cast<long long>(kSheetRowCap)) tooLong();
        if (number <= line) damaged();
        line = number;
        TableRow row{static_cast<int>(line), {}};
        for (pugi::xml_node c = r.first_child(); c; c = c.next_sibling()) {
            if (localName(c) != "c") continue;
            std::size_t column = row.cells.size();
            if (const pugi::xml_attribute ref = c.attribute("r")) {
                const auto at = columnOf(ref.value());
                if (!at || *at < row.cells.size()) damaged();
                column = *at;
            }
            if (column >= kColumnCap) damaged();
            cells += column + 1 - row.cells.size();
            if (cells > kSheetCellCap) tooLarge();
            row.cells.resize(column + 1);
            const std::string_view type = c.attribute("t").value();
            std::string& cell = row.cells[column];
            if (type == "inlineStr")
                appendText(child(c, "is"), cell);
            else if (type == "s")
                cell = shared_.at(sharedIndex(child(c, "v").text().get(), shared_.size()));
            else
                cell = child(c, "v").text().get();
        }
        if (!row.cells.empty()) rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace pelorix
