// The excursions of closed trades, written after they were measured.
#include "journal/journal_store.h"

#include <sqlite3.h>

namespace pelorix {

std::size_t JournalStore::setExcursions(const std::vector<JournalEntry>& measured) {
    std::size_t stored = 0;
    guarded([&] {
        open();
        // Reset inside the action because guarded may run it again on a new journal after setting
        // a damaged one aside, and the count must not carry over from the failed run.
        stored = 0;
        runTransaction(kNotSaved, [&] {
            // Using "IS" rather than "=" for the exit price lets a NULL price match a NULL price.
            Statement q(db_,
                        std::string_view("UPDATE entries SET mae_r = ?, mfe_r = ? WHERE id = ? "
                                         "AND exit_date = ? AND exit_price IS ?"),
                        failing(kNotSaved));
            for (const JournalEntry& e : measured) {
                q.bindReal(1, e.maeR);
                q.bindReal(2, e.mfeR);
                q.bind(3, e.id);
                q.bindText(4, e.exitDate);
                q.bindReal(5, e.exitPrice);
                q.step();
                // sqlite3_changes gives 1 when the id and exit still match and 0 otherwise. For
                // example, three measured trades with one exit changed since store 2.
                stored += static_cast<std::size_t>(sqlite3_changes(db_));
                // Reset so the one prepared statement can run again with the next entry's binds.
                q.reset();
            }
        });
    });
    return stored;
}

} // namespace pelorix
