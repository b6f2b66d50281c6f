/*
 * Builds a fresh temporary database from kSchema for each test and gives the tests TableHandles
 * over it through one connection. Handles made by open() are owned by the fixture, so the
 * references it returns live as long as the test. namesInHandle reads the handle's own copy of the
 * rows, so tests compare it with what folder.query reads from the file.
 */
#pragma once

#include "storage/connection.h"
#include "storage/reference_database.h"
#include "storage/table_handle.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pelorix::testing {

// The last instrument row has NULL in every column but the name, for the null tests; curr holds
// three one-letter rows, and commis starts empty for the empty-table tests.
constexpr const char* kSchema = R"(
CREATE TABLE "Сurrency" (currency TEXT, Price_step REAL, spread REAL, type TEXT);
INSERT INTO "Сurrency" VALUES ('EUR/USD', 0.0001, 2, 'прямая'), ('USD/JPY', 0.01, 2, 'обратная'),
                              ('EUR/GBP', 0.0001, 3, 'кросс-курс'), ('XXX/YYY', NULL, NULL, NULL);
CREATE TABLE curr (currency TEXT);
INSERT INTO curr VALUES ('A'), ('B'), ('C');
CREATE TABLE commis (combrspot REAL, combrfut REAL, comstockspot REAL, comstockfut REAL);
)";

class TableHandleTest : public ::testing::Test {
protected:
    TableHandleTest() {
        // The database file is written first, then the connection is pointed at the folder that
        // holds it.
        folder.createDatabase(kSchema);
        connection.setProgramFolder(folder.path());
    }

    TableHandle& open(std::string_view table, char separator = ',') {
        // Every handle here is named "ADOTable1", so its errors read "ADOTable1: ..." whatever the
        // table; unique_ptr keeps each handle's address fixed when the vector grows.
        handles.push_back(
            std::make_unique<TableHandle>(connection, "ADOTable1", std::string(table), separator));
        handles.back()->open();
        return *handles.back();
    }
    TableHandle& instruments() { return open(kInstrumentTable); }
    TableHandle& currencies() { return open(kCurrencyTable); }

    std::vector<std::string> namesInHandle(const TableHandle& table) {
        // Takes column 0 of rows 0 to rowCount()-1, so an unsaved inserted row shows here before
        // it reaches the file.
        std::vector<std::string> names;
        for (int row = 0; row < table.rowCount(); ++row)
            names.push_back(table.cellText(row, 0));
        return names;
    }

    TempFolder folder;
    Connection connection{"ADOConnection1"};
    std::vector<std::unique_ptr<TableHandle>> handles;
};

} // namespace pelorix::testing
