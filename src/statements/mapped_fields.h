#pragma once

#include <array>
#include <string_view>

namespace pelorix {

// The fields of a fill a table's columns are mapped to: the code a saved mapping keeps and the
// name the trader is shown. A table must give the required ones; the time may stand in one column
// with the date or in a column of its own beside it.
struct MappedField {
    std::string_view code;
    std::string_view title;
    bool required;
};

inline constexpr std::array<MappedField, 12> kMappedFields{{
    {"date", "Дата сделки", false},
    {"time", "Время (или дата и время)", true},
    {"number", "Номер сделки", true},
    {"side", "Направление (покупка/продажа)", true},
    {"instrument", "Инструмент (код, тикер)", true},
    {"price", "Цена", true},
    {"quantity", "Количество", true},
    {"fee", "Комиссия брокера", false},
    {"fee2", "Комиссия биржи", false},
    {"fee3", "Комиссия клиринга", false},
    {"account", "Счёт (код клиента, договор)", false},
    {"currency", "Валюта", false},
}};

} // namespace pelorix
