#include "storage/table_list.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace pelorix {

// Each distinct text is kept once, in the order it first appears, and the list is only reset when
// the result differs from its current items.
void fillListFromTable(ComboBox& list, TableHandle& table, std::string_view field) {
    std::vector<std::string> values;
    std::unordered_set<std::string> listed;
    for (std::string& value : table.walkField(field))
        if (listed.insert(value).second) values.push_back(std::move(value));
    if (values != list.items()) list.setItems(std::move(values));
}

} // namespace pelorix
