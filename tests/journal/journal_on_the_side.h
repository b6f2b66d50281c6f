#pragma once

#include "support/temp_folder.h"

#include <sqlite3.h>
#include <string>

namespace pelorix::testing {

// Runs SQL on the journal in `folder` through a connection of its own, as another program
// would: each result row is its values joined by "|" (Null as "NULL"), rows by "\n".
inline std::string onTheSide(const TempFolder& folder, const std::string& sql,
                             const char* name = "journal.db") {
    sqlite3* db = nullptr;
    sqlite3_open(folder.file(name).c_str(), &db);
    std::string out;
    sqlite3_exec(
        db, sql.c_str(),
        [](void* o, int n, char** values, char**) {
            for (int i = 0; i < n; ++i)
                *static_cast<std::string*>(o) +=
                    std::string(values[i] ? values[i] : "NULL") + (i + 1 < n ? "|" : "\n");
            return 0;
        },
        &out, nullptr);
    sqlite3_close(db);
    return out;
}

} // namespace pelorix::testing
