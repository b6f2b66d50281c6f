/*
 * Tests TableHandle against a real SQLite file: how a closed handle refuses, how fields read and
 * convert as text with the decimal separator given at construction, and how edit, insert, post,
 * cancel and remove change the state. It also covers the rule that moving to another row saves a
 * changed row, and that the locate index follows every change. Most tests check both the handle's
 * copy and the file through folder.query, because the two differ until a post or a move.
 */
#include "base/app_error.h"
#include "support/error_of.h"
#include "table_handle_fixture.h"

#include <algorithm>
#include <functional>
#include <sqlite3.h>

namespace pelorix {
namespace {

using testing::errorOf;
using testing::TableHandleTest;
using State = TableHandle::State;

TEST_F(TableHandleTest, ClosedHandleRefusesEveryOperationAndFindsNoField) {
    TableHandle table(connection, "ADOTable1", "curr", ',');
    // Each operation in the list must throw exactly this text, named after the handle.
    const std::string closed = "ADOTable1: Cannot perform this operation on a closed dataset";
    const std::vector<std::pair<const char*, std::function<void()>>> operations = {
        {"first", [&] { table.first(); }},
        {"next", [&] { table.next(); }},
        {"edit", [&] { table.edit(); }},
        {"insert", [&] { table.insert(); }},
        {"post", [&] { table.post(); }},
        {"cancel", [&] { table.cancel(); }},
        {"remove", [&] { table.remove(); }},
        {"locate", [&] { table.locate("currency", "A"); }},
        {"moveTo", [&] { table.moveTo(0); }},
        {"setFieldText", [&] { table.setFieldText("currency", "A"); }},
    };
    for (int round = 0; round < 2; ++round) { // never opened, then opened and closed again
        for (const auto& [name, operation] : operations)
            EXPECT_EQ(errorOf(operation), closed) << name << " round " << round;
        // Reading a field of a closed handle reports the field as missing, not the closed dataset.
        EXPECT_EQ(errorOf([&] { table.fieldText("currency"); }),
                  "ADOTable1: Field 'currency' not found");
        EXPECT_EQ(errorOf([&] { table.isNull("currency"); }),
                  "ADOTable1: Field 'currency' not found");
        // The position queries do not throw when closed: eof is true and the index is -1.
        EXPECT_TRUE(table.eof());
        EXPECT_EQ(table.currentIndex(), -1);
        table.open();
        table.close();
    }
}

TEST_F(TableHandleTest, OpenBrowsesTheFirstRowOrEndOfTableWhenEmpty) {
    TableHandle& table = currencies();
    EXPECT_EQ(table.state(), State::Browsing);
    EXPECT_FALSE(table.eof());
    EXPECT_EQ(table.currentIndex(), 0);
    EXPECT_EQ(table.fieldText("currency"), "A");

    // An empty table still opens in Browsing, with eof set and index -1; its field reads as null
    // rather than not found.
    TableHandle& empty = open(kCommissionTable);
    EXPECT_EQ(empty.state(), State::Browsing);
    EXPECT_TRUE(empty.eof());
    EXPECT_EQ(empty.currentIndex(), -1);
    EXPECT_TRUE(empty.isNull("combrspot"));
}

TEST_F(TableHandleTest, FieldsReadAsTextInTheUsersLocale) {
    TableHandle& comma = instruments();
    // With ',' as the separator the stored 0.0001 reads "0,0001"; the handle opened with '.' below
    // reads "0.0001".
    EXPECT_EQ(comma.fieldText("Price_step"), "0,0001");
    EXPECT_EQ(comma.fieldText("spread"), "2");
    // Field names match whatever their case ("Type", "CURRENCY"), while columnNames gives them as
    // the schema spells them.
    EXPECT_EQ(comma.fieldText("Type"), "прямая");
    EXPECT_EQ(comma.fieldText("CURRENCY"), "EUR/USD");
    EXPECT_EQ(errorOf([&] { comma.fieldText("Spread2"); }), "ADOTable1: Field 'Spread2' not found");
    EXPECT_EQ(open(kInstrumentTable, '.').fieldText("Price_step"), "0.0001");
    EXPECT_EQ(comma.columnNames(),
              (std::vector<std::string>{"currency", "Price_step", "spread", "type"}));
}

TEST_F(TableHandleTest, NullCannotBeReadAsTextButShowsEmptyInAGrid) {
    TableHandle& table = instruments();
    ASSERT_TRUE(table.locate("currency", "XXX/YYY"));
    for (const char* field : {"Price_step", "spread", "Type"}) {
        EXPECT_TRUE(table.isNull(field)) << field;
        // fieldText throws on a null, but cellText of row 3 gives "" for the grid; row 1, column 1
        // is USD/JPY's step 0.01.
        EXPECT_EQ(errorOf([&] { table.fieldText(field); }),
                  "Could not convert variant of type (Null) into type (OleStr)")
            << field;
    }
    EXPECT_FALSE(table.isNull("currency"));
    EXPECT_EQ(table.cellText(3, 1), "");
    EXPECT_EQ(table.cellText(1, 1), "0,01");
}

TEST_F(TableHandleTest, EditedValueIsSeenAtOnceAndReachesTheFileOnPost) {
    TableHandle& table = instruments();
    table.edit();
    EXPECT_EQ(table.state(), State::Editing);
    table.setFieldText("spread", "2,5");
    EXPECT_EQ(table.fieldText("spread"), "2,5");
    // The new value shows and modified is set at once, yet the file keeps 2.0 until post writes
    // 2.5.
    EXPECT_TRUE(table.modified());
    EXPECT_EQ(folder.query("SELECT spread FROM \"Сurrency\" WHERE rowid = 1"), "2.0");

    table.post();
    EXPECT_EQ(table.state(), State::Browsing);
    EXPECT_EQ(folder.query("SELECT spread FROM \"Сurrency\" WHERE rowid = 1"), "2.5");
    EXPECT_EQ(table.fieldText("spread"), "2,5");
}

TEST_F(TableHandleTest, SettingAFieldWhileBrowsingStartsEditing) {
    TableHandle& table = instruments();
    table.setFieldText("Price_step", "0,001");
    EXPECT_EQ(table.state(), State::Editing);
    table.cancel();
    EXPECT_EQ(table.state(), State::Browsing);
    // Cancelling an edit that setFieldText began implicitly restores the value read from the file.
    EXPECT_EQ(table.fieldText("Price_step"), "0,0001");
}

TEST_F(TableHandleTest, EmptyTableStartsANewRowThatPostInserts) {
    TableHandle& table = open(kCommissionTable);
    table.edit();
    // An empty table has no row to edit, so edit() starts Inserting with one shown row; post
    // inserts it, and unset columns are stored as NULL.
    EXPECT_EQ(table.state(), State::Inserting);
    EXPECT_EQ(table.rowCount(), 1);
    table.setFieldText("combrspot", "0,05");
    table.setFieldText("combrfut", "2");
    table.post();
    EXPECT_EQ(folder.query("SELECT * FROM commis"), "0.05|2.0|NULL|NULL");
    EXPECT_EQ(table.fieldText("combrspot"), "0,05");
    EXPECT_FALSE(table.eof());
}

TEST_F(TableHandleTest, PostWhileBrowsingIsRefused) {
    TableHandle& table = currencies();
    EXPECT_EQ(errorOf([&] { table.post(); }), "ADOTable1: таблица не в режиме правки");
}

TEST_F(TableHandleTest, NumberColumnsConvertTextInTheLocale) {
    TableHandle& table = instruments();
    // With ',' as the separator "2.5" is refused, as are 1E400 and -1,8E308, which lie beyond the
    // double range; a refused text leaves the handle Browsing with its old value.
    for (const std::string text : {"2.5", "1E400", "-1,8E308"})
        EXPECT_EQ(errorOf([&] { table.setFieldText("spread", text); }),
                  "'" + text + "' is not a valid floating point value");
    EXPECT_EQ(table.state(), State::Browsing);
    EXPECT_EQ(table.fieldText("spread"), "2");

    table.setFieldText("spread", ""); // an emptied number field holds no value
    EXPECT_TRUE(table.isNull("spread"));
    // Empty text in a text column is kept as an empty string and stored as '', unlike the number
    // field above.
    table.setFieldText("currency", "");
    EXPECT_EQ(table.fieldText("currency"), "");
    table.post();
    EXPECT_EQ(folder.query("SELECT quote(currency), quote(spread) FROM \"Сurrency\" LIMIT 1"),
              "''|NULL");
}

TEST_F(TableHandleTest, CancelRestoresAnEditAndDropsANewRow) {
    TableHandle& table = currencies();
    table.next();
    table.setFieldText("currency", "Z");
    table.cancel();
    EXPECT_EQ(table.fieldText("currency"), "B");

    // The new row takes index 1, above B; cancel drops it from the copy, B is current again and
    // the file keeps three rows.
    table.insert();
    EXPECT_EQ(table.state(), State::Inserting);
    EXPECT_EQ(table.currentIndex(), 1);
    table.setFieldText("currency", "N");
    table.cancel();
    EXPECT_EQ(namesInHandle(table), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(table.fieldText("currency"), "B");
    EXPECT_EQ(folder.query("SELECT count(*) FROM curr"), "3");
}

TEST_F(TableHandleTest, WalkingPastTheLastRowSetsEndOfTableOnThatRow) {
    TableHandle& table = currencies();
    table.next();
    table.next();
    EXPECT_FALSE(table.eof());
    // From C the third next() does not move: eof turns true while C stays current, and first()
    // clears it again.
    table.next();
    EXPECT_TRUE(table.eof());
    EXPECT_EQ(table.fieldText("currency"), "C");
    table.first();
    EXPECT_FALSE(table.eof());
    EXPECT_EQ(table.fieldText("currency"), "A");
}

// Listing a field ends where a walk with first() and next() ends, saving the pending edit on the
// way, but tells its listeners of one move only: a bound grid repaints once, not once a row.
TEST_F(TableHandleTest, WalkingAFieldListsEveryRowAndMovesOnceToTheEnd) {
    TableHandle& table = currencies();
    table.setFieldText("currency", "AA");
    int moves = 0;
    Subscription listener = table.subscribe([&](TableChange c) {
        if (c == TableChange::RowMoved) ++moves;
    });
    EXPECT_EQ(table.walkField("currency"), (std::vector<std::string>{"AA", "B", "C"}));
    EXPECT_EQ(moves, 1);
    EXPECT_TRUE(table.eof());
    EXPECT_EQ(table.fieldText("currency"), "C");
    EXPECT_EQ(folder.query("SELECT currency FROM curr ORDER BY rowid"), "AA\nB\nC");

    TableHandle& withNull = instruments();
    // The last instrument row has a NULL type, so the walk throws the null conversion error
    // partway through.
    EXPECT_EQ(errorOf([&] { withNull.walkField("type"); }),
              "Could not convert variant of type (Null) into type (OleStr)");
    EXPECT_EQ(withNull.fieldText("currency"), "XXX/YYY") << "stopped on the row it cannot read";
    EXPECT_EQ(errorOf([&] { withNull.walkField("nope"); }), "ADOTable1: Field 'nope' not found");
}

TEST_F(TableHandleTest, LocateMatchesTheWholeValueWithItsCase) {
    TableHandle& table = instruments();
    ASSERT_TRUE(table.locate("currency", "EUR/GBP"));
    EXPECT_EQ(table.fieldText("Type"), "кросс-курс");
    // Each miss leaves the current row where the hit put it, index 2.
    for (const char* miss : {"eur/gbp", "EUR", "EUR/GBP ", "GBP/EUR", ""})
        EXPECT_FALSE(table.locate("currency", miss)) << miss;
    EXPECT_EQ(table.currentIndex(), 2);
    EXPECT_EQ(errorOf([&] { table.locate("name", "EUR/GBP"); }),
              "ADOTable1: Field 'name' not found");
}

// The search keeps an index of the names; every change of the rows must reach it, or a search
// would land on a stale row.
TEST_F(TableHandleTest, LocateFollowsEveryChangeOfTheRows) {
    TableHandle& table = instruments();
    ASSERT_TRUE(table.locate("currency", "USD/JPY"));

    table.setFieldText("currency", "USD/JPN"); // renamed and saved by the next search
    EXPECT_FALSE(table.locate("currency", "USD/JPY"));
    ASSERT_TRUE(table.locate("currency", "USD/JPN"));
    EXPECT_EQ(table.currentIndex(), 1);

    table.first();
    table.insert(); // a new first row of the same name: the first row of a name is found
    table.setFieldText("currency", "EUR/GBP");
    ASSERT_TRUE(table.locate("currency", "EUR/GBP"));
    EXPECT_EQ(table.currentIndex(), 0);
    // The inserted EUR/GBP is current at index 0, so it is the row removed, and the search then
    // finds the first EUR/GBP again at 2.
    table.remove();
    ASSERT_TRUE(table.locate("currency", "EUR/GBP"));
    EXPECT_EQ(table.currentIndex(), 2);

    table.setFieldText("currency", "CHF/JPY"); // taken back before any search
    table.cancel();
    EXPECT_FALSE(table.locate("currency", "CHF/JPY"));
    ASSERT_TRUE(table.locate("currency", "EUR/GBP"));
    EXPECT_EQ(table.currentIndex(), 2);

    // A number field is searched by its text in the locale.
    ASSERT_TRUE(table.locate("Price_step", "0,01"));
    // 0,01 is the step of the row renamed above, so its new name is what the row holds now.
    EXPECT_EQ(table.fieldText("currency"), "USD/JPN");
    // The row with null fields can still be found by its name.
    ASSERT_TRUE(table.locate("currency", "XXX/YYY"));
}

// Moving is how typing reaches the file: each way of moving saves a changed row and quietly
// leaves an unchanged one.
struct Move {
    // Used as the suffix of the instantiated test's name, so it must be a valid gtest name:
    // letters, digits and underscores only.
    const char* name;
    void (*run)(TableHandle&);
};

class SaveByMovingTest : public TableHandleTest, public ::testing::WithParamInterface<Move> {};

// The first pass moves with no change, and the file keeps 2.0; the second sets 7, and the move
// must write 7.0 and clear modified. locate_missing shows that even a search that finds nothing
// saves.
TEST_P(SaveByMovingTest, ChangedRowIsSavedUnchangedRowIsLeft) {
    TableHandle& table = instruments();
    table.edit();
    GetParam().run(table);
    EXPECT_EQ(table.state(), State::Browsing);
    EXPECT_EQ(folder.query("SELECT spread FROM \"Сurrency\" WHERE rowid = 1"), "2.0");

    // The first move may leave another row current, so first() returns to rowid 1, the row the
    // query reads.
    table.first();
    table.edit();
    table.setFieldText("spread", "7");
    GetParam().run(table);
    EXPECT_EQ(table.state(), State::Browsing);
    EXPECT_FALSE(table.modified());
    EXPECT_EQ(folder.query("SELECT spread FROM \"Сurrency\" WHERE rowid = 1"), "7.0");
}

INSTANTIATE_TEST_SUITE_P(
    Moves, SaveByMovingTest,
    ::testing::Values(
        Move{"first", [](TableHandle& table) { table.first(); }},
        Move{"next", [](TableHandle& table) { table.next(); }},
        Move{"locate", [](TableHandle& table) { table.locate("currency", "EUR/GBP"); }},
        Move{"locate_missing", [](TableHandle& table) { table.locate("currency", "no"); }},
        Move{"moveTo", [](TableHandle& table) { table.moveTo(2); }}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(TableHandleTest, InsertedRowStandsBeforeTheCurrentAndIsSavedByMovingAway) {
    TableHandle& table = currencies();
    table.next();
    table.setFieldText("currency", "BB");
    // Inserting while B has a pending change saves BB first, then shows the new row at index 1,
    // above it.
    table.insert(); // leaving the changed row B saves it first
    EXPECT_EQ(folder.query("SELECT currency FROM curr WHERE rowid = 2"), "BB");
    table.setFieldText("currency", "EUR");
    EXPECT_EQ(namesInHandle(table), (std::vector<std::string>{"A", "EUR", "BB", "C"}));
    // Moving away posts the new row, which the file appends after C, while the handle keeps
    // showing it where it was inserted.
    table.moveTo(0);
    EXPECT_EQ(table.state(), State::Browsing);
    EXPECT_EQ(folder.query("SELECT currency FROM curr ORDER BY rowid"), "A\nBB\nC\nEUR");
    EXPECT_EQ(namesInHandle(table), (std::vector<std::string>{"A", "EUR", "BB", "C"}));
}

TEST_F(TableHandleTest, UntouchedNewRowVanishesWhenTheGridMovesBelowIt) {
    TableHandle& table = currencies();
    table.insert();  // shown rows: new, A, B, C
    // Index 3 is C while the untouched new row still stands at 0; the row is dropped without being
    // written, leaving three rows.
    table.moveTo(3); // the user clicks C
    EXPECT_EQ(table.fieldText("currency"), "C");
    EXPECT_EQ(table.rowCount(), 3);
    EXPECT_EQ(folder.query("SELECT count(*) FROM curr"), "3");
}

TEST_F(TableHandleTest, RemoveDeletesFromFileAndCopy) {
    TableHandle& table = currencies();
    table.moveTo(2);
    // Removing the last row leaves the row above it current, so the next insert and remove start
    // from B.
    table.remove();
    EXPECT_EQ(namesInHandle(table), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(table.fieldText("currency"), "B"); // the last row went, the one above is current
    EXPECT_EQ(folder.query("SELECT currency FROM curr ORDER BY rowid"), "A\nB");

    table.insert();
    table.remove(); // a row being inserted is only dropped
    EXPECT_EQ(table.rowCount(), 2);

    // These two calls remove B and then A; the call after them finds no row and changes nothing.
    table.remove();
    table.remove();
    EXPECT_TRUE(table.eof());
    table.remove(); // nothing left: nothing happens
    EXPECT_EQ(folder.query("SELECT count(*) FROM curr"), "0");
}

TEST_F(TableHandleTest, OpeningAgainKeepsThePendingEdit) {
    TableHandle& table = currencies();
    table.setFieldText("currency", "RUB");
    // Opening a handle that is already open does not reread the rows, so the pending edit and the
    // Editing state stay.
    table.open();
    EXPECT_EQ(table.state(), State::Editing);
    EXPECT_EQ(table.fieldText("currency"), "RUB");
}

TEST_F(TableHandleTest, IntegerColumnsReadAsNumbers) {
    folder.query(
        "CREATE TABLE counts (n INTEGER, label TEXT); INSERT INTO counts VALUES (5, '7');");
    TableHandle& table = open("counts");
    EXPECT_EQ(table.fieldText("n"), "5");
    // "1,5E1" is converted as a number, 15, for the INTEGER column, but the TEXT column keeps it
    // verbatim.
    table.setFieldText("n", "1,5E1");
    table.setFieldText("label", "1,5E1"); // a text column keeps text as typed
    table.post();
    EXPECT_EQ(folder.query("SELECT n, label FROM counts"), "15|1,5E1");
}

} // namespace
} // namespace pelorix
