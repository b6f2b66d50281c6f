// A journal field as a column of the journal's file: bound into an insert, read from a row.
#include "journal/journal_fields.h"

#include "journal/journal_exits.h"
#include "journal/journal_schema.h"
#include "journal/journal_targets.h"
#include "storage/statement.h"

#include <cmath>

namespace pelorix {

namespace {

using K = FieldKind;

// A number column holding a text keeps no value and says so; an empty one is no value. An
// infinity another tool wrote is no figure either: it would reach every sum it is in.
bool readNumber(const ColumnValue& value, const JournalField& field, JournalEntry& e) {
    const bool number = value.isNumber() && std::isfinite(value.real());
    markUnread(e, field, !number && !value.isNull());
    return number;
}

} // namespace

void bindField(Statement& s, int index, const JournalField& field, const JournalEntry& e) {
    switch (field.kind) {
    case K::Text:
        return s.bindText(index, e.*field.text);
    case K::Number:
        return s.bindReal(index, e.*field.number);
    case K::OptionalNumber:
        return s.bindReal(index, e.*field.optional);
    case K::Market:
        return s.bindText(index, marketCode(e.market));
    case K::Side:
        return s.bindText(index, sideCode(e.side));
    case K::Targets:
        return s.bindText(index, storedTargets(e.targets));
    case K::State:
        return s.bindText(index, stateCode(e.state));
    case K::Exits:
        return s.bindText(index, storedExits(e.exits));
    }
}

const std::string& entryInsertSql() {
    static const std::string sql = [] {
        std::string marks;
        for (std::size_t i = 0; i < journalFields().size(); ++i)
            marks += i == 0 ? "?" : ",?";
        return "INSERT INTO entries (" + journalColumns() + ") VALUES (" + marks + ")";
    }();
    return sql;
}

int bindEntry(Statement& s, const JournalEntry& e) {
    int index = 1;
    for (const JournalField& f : journalFields())
        bindField(s, index++, f, e);
    return index;
}

bool readField(const Statement& s, int column, const JournalField& field, JournalEntry& e) {
    const ColumnValue value = s.column(column);
    switch (field.kind) {
    case K::Text:
        if (isTags(field)) {
            // Tags by the ten thousand (another tool wrote them) would hold the window: the entry
            // is shown without them, marked.
            const bool tooMany = value.text().size() > kMaxStoredTagsBytes;
            markUnread(e, field, tooMany);
            if (tooMany) return e.tags.clear(), true;
        }
        e.*field.text = value.text();
        return true;
    case K::Number:
        e.*field.number = readNumber(value, field, e) ? value.real() : 0;
        return true;
    case K::OptionalNumber:
        if (readNumber(value, field, e))
            e.*field.optional = value.real();
        else
            e.*field.optional = std::nullopt;
        return true;
    case K::Market: {
        const auto market = marketOfCode(value.text());
        if (market) e.market = *market;
        return market.has_value();
    }
    case K::Side: {
        const auto side = sideOfCode(value.text());
        if (side) e.side = *side;
        return side.has_value();
    }
    case K::Targets: {
        // Targets that cannot be read damage their entry alone, as its parts do.
        const std::string_view stored = s.text(column);
        auto legs = stored.empty() ? std::vector<TargetLeg>() : targetsOfStored(stored);
        markUnread(e, field, !legs);
        e.targets = legs ? std::move(*legs) : std::vector<TargetLeg>();
        return true;
    }
    case K::State: {
        const auto state = stateOfCode(value.text());
        if (state) e.state = *state;
        return state.has_value();
    }
    case K::Exits: {
        // Parts that cannot be read damage their entry alone: it is shown marked, with none.
        const std::string_view stored = s.text(column);
        auto exits = stored.empty() ? std::vector<PartialExit>() : exitsOfStored(stored);
        markUnread(e, field, !exits);
        e.exits = exits ? std::move(*exits) : std::vector<PartialExit>();
        return true;
    }
    }
    return false;
}

} // namespace pelorix
