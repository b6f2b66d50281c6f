#include "storage/table_setup.h"

namespace pelorix {

// The folder is set before open() connects, and edit() needs the open table.
void openForEditing(Connection& connection, TableHandle& table,
                    const std::filesystem::path& programFolder) {
    connection.setProgramFolder(programFolder);
    table.open();
    table.edit();
}

} // namespace pelorix
