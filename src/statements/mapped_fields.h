#pragma once

#include "base/say.h"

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
    {"date", SAY_NOOP("Statements", "Дата сделки"), false},
    {"time", SAY_NOOP("Statements", "Время (или дата и время)"), true},
    {"number", SAY_NOOP("Statements", "Номер сделки"), true},
    {"side", SAY_NOOP("Statements", "Направление (покупка/продажа)"), true},
    {"instrument", SAY_NOOP("Statements", "Инструмент (код, тикер)"), true},
    {"price", SAY_NOOP("Statements", "Цена"), true},
    {"quantity", SAY_NOOP("Statements", "Количество"), true},
    {"fee", SAY_NOOP("Statements", "Комиссия брокера"), false},
    {"fee2", SAY_NOOP("Statements", "Комиссия биржи"), false},
    {"fee3", SAY_NOOP("Statements", "Комиссия клиринга"), false},
    {"account", SAY_NOOP("Statements", "Счёт (код клиента, договор)"), false},
    {"currency", SAY_NOOP("Statements", "Валюта"), false},
}};

} // namespace pelorix
