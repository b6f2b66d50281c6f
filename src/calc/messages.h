#pragma once

#include "base/say.h"

namespace pelorix::messages {

// The boxes the calculation shows, shared by the checks and the market sizings, each said where
// it is shown: say(kContext, message). Several of them carry the system's own typing (doubled
// blanks, a Latin letter) and are kept exactly so.

inline constexpr const char* kContext = "Calculation";

inline constexpr const char* kCapitalLongStocks =
    SAY_NOOP("Calculation", "Размер капитала и Риск не могут быть меньше 0 !");
inline constexpr const char* kCapital =
    SAY_NOOP("Calculation", "Размер капитала и Риск не могут быть < 0 !");
inline constexpr const char* kFillFields = SAY_NOOP("Calculation", "Заполните пустые поля !");
inline constexpr const char* kLongStop =
    SAY_NOOP("Calculation", "stop loss должен быть меньше  точки входа!");
inline constexpr const char* kShortStop =
    SAY_NOOP("Calculation", "stop loss должен быть больше  точки входа!");
inline constexpr const char* kLongTarget =
    SAY_NOOP("Calculation", "Цель не должна быть меньше точки входа!");
inline constexpr const char* kShortTarget =
    SAY_NOOP("Calculation", "Цель не должна быть больше точки входа!");
// The first letter is the Latin C.
inline constexpr const char* kStopEqual =
    SAY_NOOP("Calculation", "Cтоп лосс не может быть равен точке входа!");
// The line break is the one the program's boxes have always carried.
inline constexpr const char* kStocksLimit =
    SAY_NOOP("Calculation", "Цена финансового инструмента больше чем размер Вашего капитала! \r"
                            "Либо измените цену входа, либо размер счета");
inline constexpr const char* kMarginLimit =
    SAY_NOOP("Calculation", "Внимание! Превышен лимит по ГО!");
inline constexpr const char* kLotLimit =
    SAY_NOOP("Calculation", "Внимание! Превышена величина лота!");

// A market risk shown as 0 cannot size a position: the optimum would be infinite.
inline constexpr const char* kZeroMarketRisk =
    SAY_NOOP("Calculation", "Рыночный риск округлился до нуля: оптимальный размер позиции "
                            "рассчитать нельзя. Увеличьте расстояние до стоп-лосса или размер "
                            "позиции.");

} // namespace pelorix::messages
