/*
 * Reads one named block of an information server's JSON answer from the parser's events, without
 * building a document. TableEvents keeps a stack with one level per open array or object and marks
 * only the levels that matter: the top object, the block, its columns and data arrays, and a row.
 * Each value is placed by the level on top, and everything under an unmarked level is dropped.
 * readIssTable runs the parse strictly and returns what was collected, or none when the text is
 * not a single JSON object.
 */
#include "formats/iss_table.h"

#include <nlohmann/json.hpp>

namespace pelorix {

namespace {

using Json = nlohmann::json;
using Kind = IssCell::Kind;

// The answer's events, kept only where they fall inside the wanted block's columns and rows:
// a fifteen-megabyte answer is read once, with no tree of it built.
class TableEvents : public nlohmann::json_sax<Json> {
public:
    TableEvents(IssTable& table, std::string_view block) : table_(table), block_(block) {}

    bool null() override { return value(Kind::Null, {}); }
    bool boolean(bool v) override { return value(Kind::Bool, v ? "true" : "false"); }
    bool number_integer(number_integer_t v) override {
        return value(Kind::Number, std::to_string(v));
    }
    bool number_unsigned(number_unsigned_t v) override {
        return value(Kind::Number, std::to_string(v));
    }
    // The literal is kept rather than the parsed double, so "133395.00" stays "133395.00" instead
    // of turning into "133395".
    bool number_float(number_float_t, const string_t& literal) override {
        return value(Kind::Number, literal);
    }
    bool string(string_t& v) override { return value(Kind::String, std::move(v)); }
    bool binary(binary_t&) override { return value(Kind::Other, {}); }
    bool start_object(std::size_t) override { return open(false); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(true); }
    bool end_array() override { return close(); }
    bool key(string_t& k) override {
        key_ = std::move(k);
        return true;
    }
    // Returning false stops the parse, so sax_parse fails and readIssTable answers none.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

    bool topIsObject() const { return topIsObject_; }
    bool blockWhole() const { return columnsSeen_ && dataSeen_; }

private:
    // Where the parser stands: the levels that matter, and Elsewhere for all the rest.
    enum class At { Root, Block, Columns, Data, Row, Elsewhere };

    At where() const { return stack_.empty() ? At::Elsewhere : stack_.back(); }

    // At Data a scalar stands where a row belongs, so it becomes a row marked not an array and
    // holding no cells.
    bool value(Kind kind, std::string text) {
        switch (where()) {
        case At::Columns:
            if (kind == Kind::String)
                table_.columns.push_back(std::move(text));
            else
                table_.columnsNamed = false;
            break;
        case At::Data:
            table_.rows.push_back({false, {}});
            break;
        case At::Row:
            table_.rows.back().cells.push_back({kind, std::move(text)});
            break;
        default:
            break;
        }
        return true;
    }

    // Every open pushes a level, Elsewhere included, so close can pop without checking. A second
    // block, columns or data under the same key gets Elsewhere and is passed over.
    bool open(bool array) {
        At next = At::Elsewhere;
        switch (where()) {
        case At::Root:
            if (!array && key_ == block_ && !blockSeen_) {
                blockSeen_ = true;
                next = At::Block;
            }
            break;
        case At::Block:
            if (array && key_ == "columns" && !columnsSeen_) {
                columnsSeen_ = true;
                next = At::Columns;
            } else if (array && key_ == "data" && !dataSeen_) {
                dataSeen_ = true;
                next = At::Data;
            }
            break;
        case At::Columns:
            table_.columnsNamed = false;
            break;
        case At::Data:
            table_.rows.push_back({array, {}});
            if (array) next = At::Row;
            break;
        // A nested array or object inside a row counts as one Other cell; its contents sit under
        // Elsewhere and are dropped.
        case At::Row:
            table_.rows.back().cells.push_back({Kind::Other, {}});
            break;
        case At::Elsewhere:
            // Only the outermost value, met while the stack is still empty, can become Root, and
            // only when it is an object.
            if (stack_.empty() && !array) {
                topIsObject_ = true;
                next = At::Root;
            }
            break;
        }
        stack_.push_back(next);
        return true;
    }

    bool close() {
        stack_.pop_back();
        return true;
    }

    IssTable& table_;
    std::string_view block_;
    std::vector<At> stack_;
    std::string key_;
    bool topIsObject_ = false;
    bool blockSeen_ = false;
    bool columnsSeen_ = false;
    bool dataSeen_ = false;
};

} // namespace

// For {"securities":{"columns":["SECID","PRICE"],"data":[["SBER",270]]}} and block "securities",
// the table gets columns SECID and PRICE and one array row holding a String "SBER" and a Number
// "270".
std::optional<IssTable> readIssTable(std::string_view body, std::string_view block) {
    IssTable table;
    TableEvents events(table, block);
    // Strict: the document must end the answer, blanks aside.
    if (!Json::sax_parse(body.begin(), body.end(), &events, nlohmann::json::input_format_t::json,
                         true) ||
        !events.topIsObject())
        return std::nullopt;
    // Columns or rows seen before a missing data or columns array stay in the table; found alone
    // tells whether the block was whole.
    table.found = events.blockWhole();
    return table;
}

} // namespace pelorix
