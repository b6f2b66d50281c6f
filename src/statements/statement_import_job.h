#pragma once

#include "import/import_preview.h"
#include "journal/journal_store.h"
#include "statements/fill_pairing.h"
#include "statements/statement_readers.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace pelorix {

// What an import of a broker's statement is given on the windows' thread: the journal as it
// stands (its entries, fills and the accounts' server clocks are read there, once), the folder
// of the stored instruments, the column mappings saved, the clock's offset and the Forex lot.
struct StatementImportInputs {
    std::vector<JournalEntry> journal;
    std::filesystem::path instrumentsFolder;
    std::vector<ColumnMapping> mappings;
    PairingSettings settings;
    char decimalSeparator = ',';
};

// Asked on the windows' thread when a table's columns fit no saved mapping: the mapping window
// shows the table's titles and keeps the mapping the trader names for the next import.
using MappingAsk =
    std::function<void(const std::filesystem::path& file, const std::vector<std::string>& titles)>;

// Asked on the windows' thread when a MetaTrader statement's account has no server clock kept
// (server_clock.h): the trader tells it, and the import is started again.
using ServerClockAsk =
    std::function<void(const std::filesystem::path& file, const std::string& account)>;

// The import of `file` as the preview window runs it: read and paired away from the windows'
// thread against the journal as it stood, written in one transaction once the trader says yes.
// A journal changed meanwhile is not written. A table whose columns no mapping fits goes to
// `askMapping` (when set; else its message is shown); a MetaTrader account whose server clock
// `inputs` lacks goes to `askClock` the same way.
ImportJob statementImportJob(JournalStore& store, std::filesystem::path file,
                             StatementImportInputs inputs, MappingAsk askMapping,
                             std::function<void(const std::string& report)> written,
                             ServerClockAsk askClock = {});

// Reads a statement file whole: at most this many bytes, as the readers cap what they unpack.
inline constexpr std::uintmax_t kLargestStatementFile = 200u * 1024 * 1024;
std::string readStatementFile(const std::filesystem::path& file);

} // namespace pelorix
