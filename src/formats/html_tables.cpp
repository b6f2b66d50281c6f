#include "formats/html_tables.h"

#include "base/numbers.h"
#include "base/text.h"
#include "formats/file_encoding.h"
#include "formats/statement_file_fault.h"

#include <algorithm>
#include <charconv>
#include <gumbo.h>
#include <memory>

namespace pelorix {

namespace {

// A page's cells once every span is laid out: far beyond the million rows of a real report,
// and what keeps a page of `colspan=1000` from filling the memory.
constexpr std::size_t kMaxHtmlCells = 20000000;
constexpr int kMaxColspan = 1000; // as browsers cap it

using Code = StatementFileFault::Code;

[[noreturn]] void tooManyRows() {
    refuseStatementFile({Code::HtmlTooManyRows, kMaxHtmlRows});
}

// The encoding a page names in its first kilobytes (`<meta charset=…>` or `content="…;
// charset=…"`), in lower case; empty when it names none.
std::string declaredCharset(std::string_view bytes) {
    std::string head(bytes.substr(0, 4096));
    std::ranges::transform(head, head.begin(),
                           [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    std::size_t pos = head.find("charset");
    if (pos == std::string::npos) return {};
    pos += 7;
    while (pos < head.size() &&
           (head[pos] == ' ' || head[pos] == '=' || head[pos] == '"' || head[pos] == '\''))
        ++pos;
    std::string name;
    while (pos < head.size() && name.size() < 40 &&
           ((head[pos] >= 'a' && head[pos] <= 'z') || (head[pos] >= '0' && head[pos] <= '9') ||
            head[pos] == '-' || head[pos] == '_' || head[pos] == '.' || head[pos] == ':'))
        name += head[pos++];
    return name;
}

// What the Russian terminals write is Windows-1251 whatever their page says: a page labelled
// UTF-8 whose bytes are not, or labelled with a Western code page (whose titles are Latin and
// read the same), holds the terminal's own 8-bit text.
bool readsAs1251(const std::string& charset) {
    static const std::string_view kNames[] = {
        "windows-1251", "cp1251",     "x-cp1251", "win-1251",     "utf-8",  "utf8",    "us-ascii",
        "ascii",        "iso-8859-1", "latin1",   "windows-1252", "cp1252", "x-cp1252"};
    return std::ranges::find(kNames, charset) != std::end(kNames);
}

bool isInline(GumboTag tag) {
    switch (tag) {
    case GUMBO_TAG_A:
    case GUMBO_TAG_ABBR:
    case GUMBO_TAG_B:
    case GUMBO_TAG_BIG:
    case GUMBO_TAG_CITE:
    case GUMBO_TAG_CODE:
    case GUMBO_TAG_EM:
    case GUMBO_TAG_FONT:
    case GUMBO_TAG_I:
    case GUMBO_TAG_NOBR:
    case GUMBO_TAG_S:
    case GUMBO_TAG_SMALL:
    case GUMBO_TAG_SPAN:
    case GUMBO_TAG_STRIKE:
    case GUMBO_TAG_STRONG:
    case GUMBO_TAG_SUB:
    case GUMBO_TAG_SUP:
    case GUMBO_TAG_TT:
    case GUMBO_TAG_U:
        return true;
    default:
        return false;
    }
}

// Runs of blanks (ASCII ones and the no-break, figure, thin and narrow no-break spaces) as one
// space, none at the ends.
std::string normalisedText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool blank = false;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t width = 0;
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == ' ' || (c >= '\t' && c <= '\r'))
            width = 1;
        else if (text.substr(i, 2) == "\xC2\xA0")
            width = 2;
        else if (text.substr(i, 3) == "\xE2\x80\x87" || text.substr(i, 3) == "\xE2\x80\x89" ||
                 text.substr(i, 3) == "\xE2\x80\xAF")
            width = 3;
        if (width) {
            blank = true;
            i += width;
            continue;
        }
        if (blank && !out.empty()) out += ' ';
        blank = false;
        out += text[i++];
    }
    return out;
}

int colspanOf(const GumboElement& cell) {
    const GumboAttribute* span = gumbo_get_attribute(&cell.attributes, "colspan");
    if (!span) return 1;
    const std::string value = trimmed(span->value);
    int n = 1;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), n);
    if (error == std::errc::result_out_of_range) return kMaxColspan;
    if (error != std::errc()) return 1;
    return std::clamp(n, 1, kMaxColspan);
}

template <class Visit> void pushChildren(const GumboNode* node, std::vector<Visit>& stack) {
    const GumboVector& children = node->v.element.children;
    for (unsigned i = children.length; i-- > 0;)
        stack.push_back(static_cast<const GumboNode*>(children.data[i]));
}

bool isElement(const GumboNode* node) {
    return node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE;
}

class TableCollector {
public:
    void collect(const GumboNode* root) {
        std::vector<const GumboNode*> nodes{root};
        while (!nodes.empty()) {
            const GumboNode* node = nodes.back();
            nodes.pop_back();
            if (!isElement(node) && node->type != GUMBO_NODE_DOCUMENT) continue;
            if (isElement(node) && node->v.element.tag == GUMBO_TAG_TABLE) {
                std::vector<const GumboNode*> nested;
                readTable(node, nested);
                nodes.insert(nodes.end(), nested.rbegin(), nested.rend());
                continue;
            }
            if (node->type == GUMBO_NODE_DOCUMENT) {
                const GumboVector& children = node->v.document.children;
                for (unsigned i = children.length; i-- > 0;)
                    nodes.push_back(static_cast<const GumboNode*>(children.data[i]));
            } else {
                pushChildren(node, nodes);
            }
        }
    }

    std::vector<HtmlTable> tables;

private:
    void readTable(const GumboNode* table, std::vector<const GumboNode*>& nested) {
        tables.emplace_back();
        const std::size_t index = tables.size() - 1;
        std::vector<const GumboNode*> nodes;
        pushChildren(table, nodes);
        while (!nodes.empty()) {
            const GumboNode* node = nodes.back();
            nodes.pop_back();
            if (!isElement(node)) continue;
            if (node->v.element.tag == GUMBO_TAG_TABLE)
                nested.push_back(node);
            else if (node->v.element.tag == GUMBO_TAG_TR)
                tables[index].push_back(row(node, nested));
            else
                pushChildren(node, nodes);
        }
    }

    TableRow row(const GumboNode* tr, std::vector<const GumboNode*>& nested) {
        if (++rows_ > kMaxHtmlRows) tooManyRows();
        TableRow row{static_cast<int>(tr->v.element.start_pos.line), {}};
        const GumboVector& children = tr->v.element.children;
        for (unsigned i = 0; i < children.length; ++i) {
            const auto* cell = static_cast<const GumboNode*>(children.data[i]);
            if (!isElement(cell) ||
                (cell->v.element.tag != GUMBO_TAG_TD && cell->v.element.tag != GUMBO_TAG_TH))
                continue;
            const int span = colspanOf(cell->v.element);
            cells_ += static_cast<std::size_t>(span);
            if (cells_ > kMaxHtmlCells)
                refuseStatementFile({Code::HtmlTooManyCells, kMaxHtmlCells});
            row.cells.push_back(cellText(cell, nested));
            row.cells.resize(row.cells.size() + static_cast<std::size_t>(span - 1));
        }
        return row;
    }

    // The text under a cell, a space between blocks, a table inside it left for later.
    static std::string cellText(const GumboNode* cell, std::vector<const GumboNode*>& nested) {
        std::string text;
        std::vector<const GumboNode*> nodes; // nullptr: the end of a block
        pushChildren(cell, nodes);
        while (!nodes.empty()) {
            const GumboNode* node = nodes.back();
            nodes.pop_back();
            if (!node) {
                text += ' ';
            } else if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE ||
                       node->type == GUMBO_NODE_CDATA) {
                text += node->v.text.text;
            } else if (isElement(node)) {
                const GumboTag tag = node->v.element.tag;
                if (tag == GUMBO_TAG_TABLE) {
                    nested.push_back(node);
                    continue;
                }
                if (tag == GUMBO_TAG_SCRIPT || tag == GUMBO_TAG_STYLE) continue;
                if (!isInline(tag)) {
                    text += ' ';
                    nodes.push_back(nullptr);
                }
                pushChildren(node, nodes);
            }
        }
        return normalisedText(text);
    }

    std::size_t rows_ = 0;
    std::size_t cells_ = 0;
};

// Where the parser's tree lives: a page of a hundred thousand rows is millions of small pieces,
// which taken from blocks and dropped with them cost a third of the parse less than one by one
// from the heap. Nothing is given back before the end: the peak is about the same.
class ParserArena {
public:
    static void* allocate(void* self, std::size_t size) {
        return static_cast<ParserArena*>(self)->take(size);
    }
    static void release(void*, void*) {}

private:
    static constexpr std::size_t kBlock = 1 << 20;

    void* take(std::size_t size) {
        size = (size + 15) & ~std::size_t{15};
        if (size > kBlock / 4) return blocks_.emplace_back(new std::byte[size]).get();
        if (size > left_) {
            next_ = blocks_.emplace_back(new std::byte[kBlock]).get();
            left_ = kBlock;
        }
        void* piece = next_;
        next_ += size;
        left_ -= size;
        return piece;
    }

    std::vector<std::unique_ptr<std::byte[]>> blocks_;
    std::byte* next_ = nullptr;
    std::size_t left_ = 0;
};

// The rows a page opens with `<tr`, counted before the parser builds its tree of them all.
std::size_t rowTagsIn(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = text.find('<'); pos != std::string_view::npos;
         pos = text.find('<', pos + 1)) {
        if (pos + 3 < text.size() && (text[pos + 1] | 0x20) == 't' &&
            (text[pos + 2] | 0x20) == 'r' &&
            (text[pos + 3] == '>' || text[pos + 3] == ' ' ||
             (text[pos + 3] >= '\t' && text[pos + 3] <= '\r')))
            ++count;
    }
    return count;
}

bool isUtf16(std::string_view bytes) {
    return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

} // namespace

std::size_t htmlCapOf(std::string_view bytes) {
    return isUtf16(bytes) ? 2 * kMaxHtmlBytes : kMaxHtmlBytes;
}

std::string htmlText(std::string_view bytes) {
    if (const std::size_t cap = htmlCapOf(bytes); bytes.size() > cap) {
        // Whole megabytes, the file's rounded up: one just past the cap never reads as equal.
        constexpr std::size_t kMegabyte = 1024 * 1024;
        refuseStatementFile(
            {Code::HtmlTooLarge, cap / kMegabyte, (bytes.size() + kMegabyte - 1) / kMegabyte});
    }
    if (isUtf16(bytes) || bytes.starts_with("\xEF\xBB\xBF")) return decodeSettingsFile(bytes);
    if (bytes.find('\0') != std::string_view::npos)
        refuseStatementFile({Code::HtmlUnknownEncoding});
    if (isUtf8(bytes)) return std::string(bytes);
    const std::string charset = declaredCharset(bytes);
    if (charset.empty() || readsAs1251(charset)) return decodeSettingsFile(bytes);
    refuseStatementFile({Code::HtmlCodePage, 0, 0, charset});
}

std::vector<HtmlTable> htmlTables(std::string_view bytes) {
    const std::string text = htmlText(bytes);
    if (rowTagsIn(text) > kMaxHtmlRows) tooManyRows();
    ParserArena arena;
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0; // the page's faults are not wanted, only its tables
    options.allocator = ParserArena::allocate;
    options.deallocator = ParserArena::release;
    options.userdata = &arena;
    // The tree lives in the arena and goes with it: gumbo_destroy_output is not needed.
    const GumboOutput* output = gumbo_parse_with_options(&options, text.data(), text.size());
    if (!output) refuseStatementFile({Code::HtmlNotParsed});
    TableCollector collector;
    collector.collect(output->document);
    return std::move(collector.tables);
}

} // namespace pelorix
