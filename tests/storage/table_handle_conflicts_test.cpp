#include "support/error_of.h"
#include "table_handle_fixture.h"

#include <chrono>
#include <sqlite3.h>

namespace pelorix {
namespace {

using testing::errorOf;
using testing::TableHandleTest;
using State = TableHandle::State;

constexpr const char* kRowChanged =
    "Строку не удалось сохранить: другая программа изменила или удалила её после того, как она "
    "была прочитана. Ничего не изменено.";

// Two windows hold the same table through their own connections.
class TwoHandlesTest : public TableHandleTest {
protected:
    TwoHandlesTest() {
        other.setProgramFolder(folder.path());
        mine.open();
        theirs.open();
    }
    Connection other{"ADOConnection2"};
    TableHandle mine{connection, "ADOTable1", "curr", ','};
    TableHandle theirs{other, "ADOTable1", "curr", ','};
};

TEST_F(TwoHandlesTest, EachSeesOnlyItsOwnNewRows) {
    mine.insert();
    mine.setFieldText("currency", "CHF");
    mine.post();
    theirs.insert();
    theirs.setFieldText("currency", "JPY");
    theirs.post();
    EXPECT_EQ(namesInHandle(mine), (std::vector<std::string>{"CHF", "A", "B", "C"}));
    EXPECT_EQ(namesInHandle(theirs), (std::vector<std::string>{"JPY", "A", "B", "C"}));
    EXPECT_FALSE(theirs.locate("currency", "CHF"));
    EXPECT_EQ(folder.query("SELECT currency FROM curr ORDER BY rowid"), "A\nB\nC\nCHF\nJPY");
}

TEST_F(TwoHandlesTest, SavingARowAnotherHandleDeletedFailsAndDropsItHereToo) {
    theirs.remove(); // row A
    mine.setFieldText("currency", "AA");
    EXPECT_EQ(errorOf([&] { mine.post(); }), kRowChanged);
    EXPECT_EQ(mine.state(), State::Browsing);
    EXPECT_EQ(namesInHandle(mine), (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(folder.query("SELECT currency FROM curr ORDER BY rowid"), "B\nC");
}

// A row changed through the other handle is never overwritten unseen: the save fails, the row
// shows what the file holds with nothing pending, so moving on keeps the other value; only the
// user's own second save, with his value set again, replaces it. Bound fields are told the row
// was read again, so they can keep the user's text meanwhile.
TEST_F(TwoHandlesTest, SavingARowAnotherHandleChangedFailsAndMovingOnKeepsTheirValue) {
    for (const bool saveAgain : {true, false}) {
        SCOPED_TRACE(saveAgain ? "saved again" : "moved on");
        for (TableHandle* handle : {&mine, &theirs}) {
            handle->close();
            handle->open();
        }
        std::vector<TableChange> heard;
        Subscription listener = mine.subscribe([&](TableChange c) { heard.push_back(c); });
        theirs.setFieldText("currency", "AX");
        theirs.post();
        mine.setFieldText("currency", "AA");
        heard.clear();
        EXPECT_EQ(errorOf([&] { mine.post(); }), kRowChanged);
        EXPECT_EQ(heard, std::vector<TableChange>{TableChange::RowReread});
        EXPECT_EQ(mine.state(), State::Browsing);
        EXPECT_EQ(mine.fieldText("currency"), "AX");
        if (saveAgain) mine.setFieldText("currency", "AA");
        mine.next();
        EXPECT_EQ(folder.query("SELECT currency FROM curr ORDER BY rowid LIMIT 1"),
                  saveAgain ? "AA" : "AX");
    }
}

TEST_F(TwoHandlesTest, SavingANumberChangedElsewhereIsDetectedToo) {
    TableHandle mineRates(connection, "ADOTable2", "commis", ',');
    TableHandle theirRates(other, "ADOTable2", "commis", ',');
    folder.query("INSERT INTO commis VALUES (0.1, 2, 0.01, 1)");
    mineRates.open();
    theirRates.open();
    theirRates.setFieldText("combrfut", "2,5");
    theirRates.post();
    mineRates.setFieldText("combrspot", "0,2");
    EXPECT_EQ(errorOf([&] { mineRates.post(); }), kRowChanged);
    EXPECT_EQ(mineRates.fieldText("combrfut"), "2,5");
    EXPECT_EQ(mineRates.fieldText("combrspot"), "0,1");
    mineRates.setFieldText("combrspot", "0,2");
    mineRates.post();
    EXPECT_EQ(folder.query("SELECT combrspot, combrfut FROM commis"), "0.2|2.5");
}

TEST_F(TwoHandlesTest, DeletingARowChangedOrDeletedElsewhereFails) {
    theirs.setFieldText("currency", "AX"); // row A changed
    theirs.next();
    theirs.remove(); // row B deleted

    EXPECT_EQ(errorOf([&] { mine.remove(); }), kRowChanged);
    EXPECT_EQ(mine.fieldText("currency"), "AX") << "shown as it now is";
    EXPECT_EQ(folder.query("SELECT currency FROM curr ORDER BY rowid"), "AX\nC");
    mine.remove(); // asked again, knowingly
    EXPECT_EQ(folder.query("SELECT currency FROM curr ORDER BY rowid"), "C");

    ASSERT_EQ(mine.fieldText("currency"), "B");
    EXPECT_EQ(errorOf([&] { mine.remove(); }), kRowChanged);
    EXPECT_EQ(namesInHandle(mine), std::vector<std::string>{"C"}) << "gone here too";
}

// Another program holds the file: the first save waits its patience and says what to do, once
// in the run; later saves, through this window's connection or another's, try without a wait and
// end without a box; once the lock is gone they go through again and the patience is back.
TEST_F(TwoHandlesTest, ALockIsToldOnceThenSavesFailAtOnceUntilItIsGone) {
    Connection impatient("ADOConnection1", std::chrono::milliseconds(50));
    impatient.setProgramFolder(folder.path());
    other.shareWatchWith(impatient);
    TableHandle handle(impatient, "ADOTable1", "curr", ',');
    TableHandle elsewhere(other, "ADOTable1", "curr", ',');
    handle.open();
    elsewhere.open();
    sqlite3* locker = nullptr;
    ASSERT_EQ(sqlite3_open(folder.file("currency.mdb").c_str(), &locker), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(locker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const std::string file = "'" + folder.file("currency.mdb").string() + "'";

    handle.setFieldText("currency", "AA");
    EXPECT_EQ(impatient.lockWait(), std::chrono::milliseconds(50));
    try {
        handle.post();
        ADD_FAILURE() << "saved into a locked file";
    } catch (const Declined&) {
        ADD_FAILURE() << "the first lock must be told";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message().rfind("Изменение не сохранено: база данных " + file +
                                        " занята другой программой. Закройте программу",
                                    0),
                  0u)
            << e.message();
    }
    EXPECT_EQ(handle.state(), State::Editing) << "the edit is kept for a later save";
    EXPECT_EQ(impatient.lockWait(), std::chrono::milliseconds(0));
    EXPECT_EQ(other.lockWait(), std::chrono::milliseconds(0)) << "the same file for every window";

    for (TableHandle* later : {&handle, &elsewhere}) {
        later->setFieldText("currency", "BB");
        try {
            later->post();
            ADD_FAILURE() << "saved into a locked file";
        } catch (const Declined& quiet) {
            EXPECT_EQ(quiet.message(), "Изменение не сохранено: база данных " + file +
                                           " всё ещё занята другой программой");
        }
    }

    sqlite3_exec(locker, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(locker);
    handle.post();
    EXPECT_EQ(impatient.lockWait(), std::chrono::milliseconds(50));
    EXPECT_EQ(folder.query("SELECT currency FROM curr ORDER BY rowid LIMIT 1"), "BB");
}

} // namespace
} // namespace pelorix
