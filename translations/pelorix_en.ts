<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>AboutWindow</name>
    <message>
        <source>О программе &quot;Pelorix&quot;</source>
        <translation>About &quot;Pelorix&quot;</translation>
    </message>
    <message>
        <source>Pelorix v. 2.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проект Pelorix — расчёт риска для частного инвестора</source>
        <translation>The Pelorix project: risk sizing for the private investor</translation>
    </message>
    <message>
        <source>© Проект Pelorix. Все права защищены.</source>
        <translation>© The Pelorix project. All rights reserved.</translation>
    </message>
    <message>
        <source>Программа распространяется бесплатно.</source>
        <translation>The program is distributed free of charge.</translation>
    </message>
    <message>
        <source>Ответы на вопросы — в справке (F1).</source>
        <translation>Answers to questions are in the help (F1).</translation>
    </message>
    <message>
        <source>Разработчики проекта Pelorix</source>
        <translation>The Pelorix project developers</translation>
    </message>
    <message>
        <source>Лицензия: GNU GPL версии 3 или более поздней</source>
        <translation>Licence: GNU GPL version 3 or later</translation>
    </message>
    <message>
        <source>Ок!</source>
        <translation>OK!</translation>
    </message>
    <message>
        <source>Настройки, база данных и журнал: в папке программы</source>
        <translation>Settings, database and journal: in the program folder</translation>
    </message>
    <message>
        <source>Настройки, база данных и журнал: %1</source>
        <translation>Settings, database and journal: %1</translation>
    </message>
</context>
<context>
    <name>AccountRisk</name>
    <message>
        <source>Риск открытых сделок</source>
        <translation>Risk of open trades</translation>
    </message>
    <message>
        <source>Риск по инструменту «%1»</source>
        <translation>Risk on the instrument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Риск по группе «%1»</source>
        <translation>Risk of the group &quot;%1&quot;</translation>
    </message>
    <message>
        <source>не ограничен (сделка без стопа)</source>
        <translation>unlimited (a trade without a stop)</translation>
    </message>
    <message>
        <source>%1 % капитала</source>
        <translation>%1 % of capital</translation>
    </message>
    <message>
        <source>%1 %2 — больше лимита %3 %</source>
        <translation>%1 %2 — over the limit of %3 %</translation>
    </message>
    <message>
        <source>ГО открытых сделок %1 % капитала — больше лимита %2 %</source>
        <translation>Margin of open trades %1 % of capital — over the limit of %2 %</translation>
    </message>
    <message>
        <source>Убыток дня %1 % капитала — лимит %2 % достигнут</source>
        <translation>The day&apos;s loss %1 % of capital — the limit of %2 % is reached</translation>
    </message>
    <message>
        <source>Убыток недели %1 % капитала — лимит %2 % достигнут</source>
        <translation>The week&apos;s loss %1 % of capital — the limit of %2 % is reached</translation>
    </message>
</context>
<context>
    <name>AccountRiskWindow</name>
    <message>
        <source>Риск счёта</source>
        <translation>Account risk</translation>
    </message>
    <message>
        <source>Открытые сделки</source>
        <translation>Open trades</translation>
    </message>
    <message>
        <source>С рассчитанной сделкой</source>
        <translation>With the calculated trade</translation>
    </message>
    <message>
        <source>Лимиты счёта, % капитала (пусто — без лимита)</source>
        <translation>Account limits, % of capital (empty: no limit)</translation>
    </message>
    <message>
        <source>Риск всех открытых сделок</source>
        <translation>Risk of all open trades</translation>
    </message>
    <message>
        <source>Риск в одном инструменте</source>
        <translation>Risk in one instrument</translation>
    </message>
    <message>
        <source>Риск в одной группе</source>
        <translation>Risk in one group</translation>
    </message>
    <message>
        <source>ГО открытых сделок</source>
        <translation>Margin of open trades</translation>
    </message>
    <message>
        <source>Убыток дня</source>
        <translation>Daily loss</translation>
    </message>
    <message>
        <source>Убыток недели</source>
        <translation>Weekly loss</translation>
    </message>
    <message>
        <source>Группы инструментов</source>
        <translation>Instrument groups</translation>
    </message>
    <message>
        <source>нефть: BR, CL; банки: SBER, VTBR</source>
        <translation>oil: BR, CL; banks: SBER, VTBR</translation>
    </message>
    <message>
        <source>Сохранить лимиты</source>
        <translation>Save limits</translation>
    </message>
    <message>
        <source>Трейлинг-стоп по ATR (уровень «люстры»)</source>
        <translation>ATR trailing stop (chandelier level)</translation>
    </message>
    <message>
        <source>Дней:</source>
        <translation>Days:</translation>
    </message>
    <message>
        <source>22</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>отступ, ATR ×</source>
        <translation>offset, ATR ×</translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Все счета</source>
        <translation>All accounts</translation>
    </message>
</context>
<context>
    <name>Appearance</name>
    <message>
        <source>Как на рабочем столе</source>
        <translation>As on the desktop</translation>
    </message>
    <message>
        <source>Светлое</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Тёмное</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Оформление</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Настройка не сохранена в файл «%1»: %2</source>
        <translation type="vanished">The setting was not saved to the file &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>AtrSettingsWindow</name>
    <message>
        <source>Настройки ATR</source>
        <translation>ATR settings</translation>
    </message>
    <message>
        <source>Период ATR, дней:</source>
        <translation>ATR period, days:</translation>
    </message>
    <message>
        <source>14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Способ сглаживания:</source>
        <translation>Smoothing:</translation>
    </message>
    <message>
        <source>Уайлдер</source>
        <translation>Wilder</translation>
    </message>
    <message>
        <source>простое среднее</source>
        <translation>simple mean</translation>
    </message>
    <message>
        <source>Стоп на акциях, ATR от входа:</source>
        <translation>Stop on shares, ATRs from entry:</translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стоп на фьючерсах, ATR от входа:</source>
        <translation>Stop on futures, ATRs from entry:</translation>
    </message>
    <message>
        <source>1,5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«Люстра»: дней назад:</source>
        <translation>Chandelier: days back:</translation>
    </message>
    <message>
        <source>22</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«Люстра»: ATR от крайней цены:</source>
        <translation>Chandelier: ATRs from the extreme:</translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>Base</name>
    <message>
        <source>CSV (*.csv);;Все файлы (*)</source>
        <translation>CSV (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>Pelorix уже запущен из этой папки. Закройте его, прежде чем запускать снова.</source>
        <translation>Pelorix is already running from this folder. Close it before starting it again.</translation>
    </message>
    <message>
        <source>Для добавления записи нажмите Ins,<byte value="xd"/>для удаления Сtrl + DELETE</source>
        <translation>To add a record press Ins,
to delete one Ctrl + DELETE<byte value="xd"/>to delete one Ctrl + DELETE</translation>
    </message>
    <message>
        <source>Рисунок &quot;%1&quot; повреждён или не в формате PNG</source>
        <translation>The picture &quot;%1&quot; is damaged or not in PNG format</translation>
    </message>
    <message>
        <source>Не удалось открыть </source>
        <translation>Could not open </translation>
    </message>
    <message>
        <source>Такого файла или папки нет</source>
        <translation>No such file or folder</translation>
    </message>
    <message>
        <source>Часть пути — не папка</source>
        <translation>A part of the path is not a folder</translation>
    </message>
    <message>
        <source>Это папка, а не файл</source>
        <translation>This is a folder, not a file</translation>
    </message>
    <message>
        <source>Нет прав на доступ к файлу: проверьте права на него и на его папку</source>
        <translation>No permission to access the file: check the permissions of the file and of its folder</translation>
    </message>
    <message>
        <source>На диске нет места: освободите место и повторите</source>
        <translation>The disk is full: free some space and try again</translation>
    </message>
    <message>
        <source>Диск доступен только для чтения</source>
        <translation>The disk is read-only</translation>
    </message>
    <message>
        <source>Файл занят другой программой: закройте её и повторите</source>
        <translation>The file is in use by another program: close it and try again</translation>
    </message>
    <message>
        <source>Ошибка чтения или записи диска: проверьте диск</source>
        <translation>Disk read or write error: check the disk</translation>
    </message>
    <message>
        <source>Файл слишком велик</source>
        <translation>The file is too large</translation>
    </message>
    <message>
        <source>Слишком длинное имя файла</source>
        <translation>The file name is too long</translation>
    </message>
    <message>
        <source>Ссылки на файл образуют круг</source>
        <translation>The links to the file form a loop</translation>
    </message>
    <message>
        <source>Открыто слишком много файлов: закройте лишние программы и повторите</source>
        <translation>Too many files are open: close the programs you do not need and try again</translation>
    </message>
    <message>
        <source>Это не обычный файл, а устройство</source>
        <translation>This is a device, not a regular file</translation>
    </message>
    <message>
        <source>Системная ошибка номер %1</source>
        <translation>System error number %1</translation>
    </message>
    <message>
        <source>Правка не сохранена: база занята другой программой</source>
        <translation>Not saved: the database is held by another program</translation>
    </message>
    <message>
        <source>Правки не сохраняются: база данных повреждена</source>
        <translation>Edits are not saved: the database is damaged</translation>
    </message>
</context>
<context>
    <name>Calculation</name>
    <message>
        <source>СДЕЛКА НЕ ИМЕЕТ СМЫСЛА!</source>
        <translation>THE TRADE MAKES NO SENSE!</translation>
    </message>
    <message>
        <source>Потенциальный риск  больше чем доходность!</source>
        <translation>The potential risk is greater than the yield!</translation>
    </message>
    <message>
        <source>Рекомендуем либо отказаться от сделки, либо изменить параметры сделки.</source>
        <translation>We recommend either giving up the trade or changing its terms.</translation>
    </message>
    <message>
        <source>Риск по позиции больше ожидаемого уровня - всем капиталом входить нельзя!</source>
        <translation>The position risk is above the accepted level - do not enter with the whole capital!</translation>
    </message>
    <message>
        <source>Риск по позиции больше ожидаемого уровня - заданным количеством контрактов входить нельзя!</source>
        <translation>The position risk is above the accepted level - do not enter with the given number of contracts!</translation>
    </message>
    <message>
        <source>Риск по позиции больше ожидаемого уровня - заданным количеством лотов входить нельзя!</source>
        <translation>The position risk is above the accepted level - do not enter with the given number of lots!</translation>
    </message>
    <message>
        <source>Риск по позиции соотвeтствует ожидаемому уровню - можно входить всем капиталом!</source>
        <translation>The position risk is within the accepted level - you may enter with the whole capital!</translation>
    </message>
    <message>
        <source>При заданном количестве контрактов риск по позиции меньше ожидаемого уровня - можно входить %1 контр. или оптимизировать позицию до ожидаемого риска.</source>
        <translation>With the given number of contracts the position risk is below the accepted level - you may enter with %1 contr. or size the position up to the accepted risk.</translation>
    </message>
    <message>
        <source>При заданной величине лота риск по позиции меньше ожидаемого уровня - можно входить лотом %1  или оптимизировать позицию до ожидаемого риска.</source>
        <translation>With the given lot the position risk is below the accepted level - you may enter with a lot of %1 or size the position up to the accepted risk.</translation>
    </message>
    <message>
        <source>При заданной величине лота риск по позиции меньше ожидаемого уровня - можно входить лотом%1  или оптимизировать позицию до ожидаемого риска.</source>
        <translation>With the given lot the position risk is below the accepted level - you may enter with a lot of %1 or size the position up to the accepted risk.</translation>
    </message>
    <message>
        <source>Оптимальный лот: %1</source>
        <translation>Optimal lot: %1</translation>
    </message>
    <message>
        <source>Без округления : %1 USD</source>
        <translation>Unrounded: %1 USD</translation>
    </message>
    <message>
        <source>%1 или %2 контр.</source>
        <translation>%1 or %2 contr.</translation>
    </message>
    <message>
        <source>или %1 акций по цене: %2 %3</source>
        <translation>or %1 shares at %2 %3</translation>
    </message>
    <message>
        <source>или %1 акций (%2 %3) по цене: %4 %5
риск %6 (%7), доходность %8 (%9)</source>
        <translation>or %1 shares (%2 %3) at %4 %5
risk %6 (%7), yield %8 (%9)</translation>
    </message>
    <message>
        <source>меньше одного лота: риск лота %1 больше допустимых %2</source>
        <translation>less than one lot: one lot risks %1, more than the allowed %2</translation>
    </message>
    <message>
        <source>меньше одного лота: лот стоит %1 больше капитала %2</source>
        <translation>less than one lot: one lot costs %1, more than the capital %2</translation>
    </message>
    <message>
        <source>%1 или %2 % от капитала.</source>
        <translation>%1 or %2 % of the capital.</translation>
    </message>
    <message>
        <source>%1 %2 или 100% от капитала.</source>
        <translation>%1 %2 or 100% of the capital.</translation>
    </message>
    <message>
        <source>%1 или 100 % от капитала.</source>
        <translation>%1 or 100 % of the capital.</translation>
    </message>
    <message>
        <source>лот</source>
        <translation>lot</translation>
    </message>
    <message>
        <source>лота</source>
        <translation>lots</translation>
    </message>
    <message>
        <source>лотов</source>
        <translation>lots</translation>
    </message>
    <message>
        <source>При заданном вами уровне риска совершение сделок с фьчерсами не возможно!<byte value="xd"/> Рекомендуем пересмотреть следующие параметры:<byte value="xd"/>1)Уровень допустимого риска<byte value="xd"/>2)Уровень стоп-лосса<byte value="xd"/>3) Количество контрактов.</source>
        <translation>At the risk you set, trading futures is not possible!<byte value="xd"/>We recommend revising:<byte value="xd"/>1) The accepted risk<byte value="xd"/>2) The stop loss<byte value="xd"/>3) The number of contracts.</translation>
    </message>
    <message>
        <source>При заданном вами уровне риска совершение сделок с фьчерсами не возможно!<byte value="xd"/> Рекомендуем пересмотреть следующие параметры:<byte value="xd"/>1)Уровень допустимого риска<byte value="xd"/>2)Уровень стоп-лосса<byte value="xd"/>3)Количество контрактов</source>
        <translation>At the risk you set, trading futures is not possible!<byte value="xd"/>We recommend revising:<byte value="xd"/>1) The accepted risk<byte value="xd"/>2) The stop loss<byte value="xd"/>3) The number of contracts</translation>
    </message>
    <message>
        <source>Размер капитала и Риск не могут быть меньше 0 !</source>
        <translation>The capital and the risk cannot be less than 0!</translation>
    </message>
    <message>
        <source>Размер капитала и Риск не могут быть &lt; 0 !</source>
        <translation>The capital and the risk cannot be &lt; 0!</translation>
    </message>
    <message>
        <source>Заполните пустые поля !</source>
        <translation>Fill in the empty fields!</translation>
    </message>
    <message>
        <source>stop loss должен быть меньше  точки входа!</source>
        <translation>The stop loss must be below the entry!</translation>
    </message>
    <message>
        <source>stop loss должен быть больше  точки входа!</source>
        <translation>The stop loss must be above the entry!</translation>
    </message>
    <message>
        <source>Цель не должна быть меньше точки входа!</source>
        <translation>The target must not be below the entry!</translation>
    </message>
    <message>
        <source>Цель не должна быть больше точки входа!</source>
        <translation>The target must not be above the entry!</translation>
    </message>
    <message>
        <source>Cтоп лосс не может быть равен точке входа!</source>
        <translation>The stop loss cannot equal the entry!</translation>
    </message>
    <message>
        <source>Цена финансового инструмента больше чем размер Вашего капитала! <byte value="xd"/>Либо измените цену входа, либо размер счета</source>
        <translation>The price of the instrument is more than your capital! <byte value="xd"/>Change either the entry price or the size of the account</translation>
    </message>
    <message>
        <source>Внимание! Превышен лимит по ГО!</source>
        <translation>Attention! The margin limit is exceeded!</translation>
    </message>
    <message>
        <source>Внимание! Превышена величина лота!</source>
        <translation>Attention! The lot is too large!</translation>
    </message>
    <message>
        <source>Рыночный риск округлился до нуля: оптимальный размер позиции рассчитать нельзя. Увеличьте расстояние до стоп-лосса или размер позиции.</source>
        <translation>The market risk rounded to zero: the optimal position cannot be worked out. Move the stop loss farther or take a larger position.</translation>
    </message>
</context>
<context>
    <name>ColumnMappingWindow</name>
    <message>
        <source>Столбцы таблицы сделок</source>
        <translation>Columns of the trades table</translation>
    </message>
    <message>
        <source>Дата сделки</source>
        <translation>Trade date</translation>
    </message>
    <message>
        <source>Время (или дата и время) *</source>
        <translation>Time (or date and time) *</translation>
    </message>
    <message>
        <source>Номер сделки *</source>
        <translation>Trade number *</translation>
    </message>
    <message>
        <source>Направление (покупка/продажа) *</source>
        <translation>Side (buy/sell) *</translation>
    </message>
    <message>
        <source>Инструмент (код, тикер) *</source>
        <translation>Instrument (code, ticker) *</translation>
    </message>
    <message>
        <source>Цена *</source>
        <translation>Price *</translation>
    </message>
    <message>
        <source>Количество *</source>
        <translation>Quantity *</translation>
    </message>
    <message>
        <source>Комиссия брокера</source>
        <translation>Broker commission</translation>
    </message>
    <message>
        <source>Комиссия биржи</source>
        <translation>Exchange fee</translation>
    </message>
    <message>
        <source>Комиссия клиринга</source>
        <translation>Clearing fee</translation>
    </message>
    <message>
        <source>Счёт (код клиента, договор)</source>
        <translation>Account (client code, agreement)</translation>
    </message>
    <message>
        <source>Валюта</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Количество в штуках (единицах)</source>
        <translation>Quantity in units</translation>
    </message>
    <message>
        <source>Количество в лотах</source>
        <translation>Quantity in lots</translation>
    </message>
    <message>
        <source>Название сопоставления:</source>
        <translation>Mapping name:</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>Строка %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>Строка %1, «%2»: %3</source>
        <translation>Line %1, «%2»: %3</translation>
    </message>
    <message>
        <source>Кодировка файла не распознана: сохраните его в UTF-8 или Windows-1251</source>
        <translation>The file&apos;s encoding is not recognised: save it in UTF-8 or Windows-1251</translation>
    </message>
    <message>
        <source>Файл помечен как UTF-8, но содержит байты вне этой кодировки</source>
        <translation>The file is marked as UTF-8 but holds bytes outside that encoding</translation>
    </message>
    <message>
        <source>Файл обрывается внутри ячейки в кавычках, начатой в строке %2: он, видимо, записан не до конца</source>
        <translation>The file ends inside a quoted cell begun on line %2: it seems not to have been written to the end</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл %1: такого файла нет.</source>
        <translation>Could not read the file %1: there is no such file.</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл %1: на месте файла — %2.</source>
        <translation>Could not read the file %1: in the file&apos;s place there is a %2.</translation>
    </message>
    <message>
        <source>Файл %1 больше 64 МБ: это не похоже на таблицу, он не загружен.</source>
        <translation>The file %1 is larger than 64 MB: it does not look like a table and was not loaded.</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл %1: нет прав на чтение.</source>
        <translation>Could not read the file %1: no permission to read it.</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл %1: %2.</source>
        <translation>Could not read the file %1: %2.</translation>
    </message>
    <message>
        <source>Не удалось записать файл %1. %2. Файл не изменён.</source>
        <translation>Could not write the file %1. %2. The file is unchanged.</translation>
    </message>
    <message>
        <source>Не удалось перекодировать текст из %1 в %2: в системе нет такой кодировки</source>
        <translation>Could not convert the text from %1 to %2: the system has no such encoding</translation>
    </message>
    <message>
        <source>Отклонено строк: %1</source>
        <translation>Lines refused: %1</translation>
    </message>
    <message>
        <source>столбцов %1 вместо %2</source>
        <translation>%1 columns instead of %2</translation>
    </message>
    <message>
        <source>слишком длинное значение</source>
        <translation>the value is too long</translation>
    </message>
</context>
<context>
    <name>CurrencyWindow</name>
    <message>
        <source>Валюта расчета</source>
        <translation>Account currency</translation>
    </message>
    <message>
        <source>Здесь вы можете добавить валюту </source>
        <translation>Here you can add a currency </translation>
    </message>
    <message>
        <source>Валюта расчёта</source>
        <translation>Account currency</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>Не удалось открыть файл базы данных &apos;%1&apos;. %2</source>
        <translation>Could not open the database file &apos;%1&apos;. %2</translation>
    </message>
    <message>
        <source>%1: не задана папка базы данных</source>
        <translation>%1: no database folder is set</translation>
    </message>
    <message>
        <source>Не удалось восстановить справочную базу данных: %1</source>
        <translation>Could not restore the reference database: %1</translation>
    </message>
    <message>
        <source>Не удалось переименовать файл &quot;%1&quot;. %2</source>
        <translation>Could not rename the file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Не удалось восстановить справочную базу данных. %1</source>
        <translation>Could not restore the reference database. %1</translation>
    </message>
    <message>
        <source>Без неё не работают справочник Forex, валюты расчёта и комиссии. </source>
        <translation>Without it the Forex instruments, the account currencies and the commissions do not work. </translation>
    </message>
    <message>
        <source>Создать справочную базу данных, поставляемую с программой?</source>
        <translation>Create the reference database shipped with the program?</translation>
    </message>
    <message>
        <source>Справочная база данных повреждена и не может быть использована: %1%2Восстановить базу данных, поставляемую с программой? Прежний файл останется в папке программы под именем %3; внесённые в него инструменты, валюты и комиссии нужно будет ввести заново.</source>
        <translation>The reference database is damaged and cannot be used: %1%2Restore the database shipped with the program? The old file stays in the program folder under the name %3; the instruments, currencies and commissions entered in it will have to be entered again.</translation>
    </message>
    <message>
        <source>Справочная база данных currency.mdb занята другой программой. Закройте ту программу и запустите Pelorix снова</source>
        <translation>The reference database currency.mdb is held by another program. Close that program and start Pelorix again</translation>
    </message>
    <message>
        <source>Справочная база данных currency.mdb не найдена. Запустите Pelorix снова, чтобы восстановить её</source>
        <translation>The reference database currency.mdb was not found. Start Pelorix again to restore it</translation>
    </message>
    <message>
        <source>Справочная база данных currency.mdb повреждена. Запустите Pelorix снова, чтобы восстановить её</source>
        <translation>The reference database currency.mdb is damaged. Start Pelorix again to restore it</translation>
    </message>
    <message>
        <source>Файл базы данных %1 не найден.</source>
        <translation>The database file %1 was not found.</translation>
    </message>
    <message>
        <source>Файл %1 — не база данных программы: он повреждён или заменён другим файлом.</source>
        <translation>The file %1 is not the program&apos;s database: it is damaged or was replaced by another file.</translation>
    </message>
    <message>
        <source>База данных %1 повреждена</source>
        <translation>The database %1 is damaged</translation>
    </message>
    <message>
        <source>База данных %1 занята другой программой: закройте её и запустите Pelorix снова, до тех пор таблицы закрыты</source>
        <translation>The database %1 is held by another program: close it and start Pelorix again; until then the tables are closed</translation>
    </message>
    <message>
        <source>База данных %1 занята другой программой: ничего не изменено, повторите позже</source>
        <translation>The database %1 is held by another program: nothing was changed, try again later</translation>
    </message>
    <message>
        <source>На диске с базой данных %1 нет места: ничего не изменено</source>
        <translation>The disk of the database %1 is full: nothing was changed</translation>
    </message>
    <message>
        <source>База данных %1 доступна только для чтения: ничего не изменено</source>
        <translation>The database %1 is read-only: nothing was changed</translation>
    </message>
    <message>
        <source>Ошибка чтения или записи диска с базой данных %1: ничего не изменено, проверьте диск</source>
        <translation>The disk of the database %1 failed to read or write: nothing was changed, check the disk</translation>
    </message>
    <message>
        <source>Не удалось открыть базу данных %1: проверьте, что файл и его папка на месте и доступны</source>
        <translation>Could not open the database %1: check that the file and its folder are in place and accessible</translation>
    </message>
    <message>
        <source>База данных %1 не приняла изменение: его запрещает правило самого файла</source>
        <translation>The database %1 refused the change: a rule of the file itself forbids it</translation>
    </message>
    <message>
        <source>Значение слишком велико для базы данных %1</source>
        <translation>The value is too large for the database %1</translation>
    </message>
    <message>
        <source>В базе данных %1 нет таблицы «%2»: файл изменён другой программой</source>
        <translation>The database %1 has no table «%2»: the file was changed by another program</translation>
    </message>
    <message>
        <source>В базе данных %1 нет столбца «%2»: файл изменён другой программой</source>
        <translation>The database %1 has no column «%2»: the file was changed by another program</translation>
    </message>
    <message>
        <source>Ошибка базы данных %1 (код SQLite %2)</source>
        <translation>Database error in %1 (SQLite code %2)</translation>
    </message>
    <message>
        <source>%1: файл &apos;%2&apos; записан более новой версией программы; он оставлен как есть</source>
        <translation>%1: the file &apos;%2&apos; was written by a newer version of the program; it is left as it is</translation>
    </message>
    <message>
        <source>Изменение не сохранено: база данных %1 занята другой программой. Закройте программу, которая держит этот файл открытым (например, вторую копию Pelorix или редактор баз данных). Пока файл занят, Pelorix его не ждёт и изменений не сохраняет; правка остаётся в окне, сохраните её, когда файл освободится</source>
        <translation>The change was not saved: the database %1 is held by another program. Close the program that keeps this file open (for example a second copy of Pelorix or a database editor). While the file is held, Pelorix does not wait for it and saves no changes; the edit stays in the window, save it once the file is free</translation>
    </message>
    <message>
        <source>Изменение не сохранено: база данных %1 всё ещё занята другой программой</source>
        <translation>The change was not saved: the database %1 is still held by another program</translation>
    </message>
    <message>
        <source>Изменение не сохранено: справочная база данных %1 повреждена, и до перезапуска Pelorix ничего в неё не записывает, чтобы не испортить её сильнее. Запустите программу снова и согласитесь восстановить базу, поставляемую с программой: повреждённый файл останется рядом под другим именем</source>
        <translation>The change was not saved: the reference database %1 is damaged, and until it is restarted Pelorix writes nothing into it so as not to damage it further. Start the program again and agree to restore the database shipped with the program: the damaged file stays beside it under another name</translation>
    </message>
    <message>
        <source>Изменение не сохранено: справочная база данных повреждена</source>
        <translation>The change was not saved: the reference database is damaged</translation>
    </message>
    <message>
        <source>Строку не удалось сохранить: другая программа изменила или удалила её после того, как она была прочитана. Ничего не изменено.</source>
        <translation>The row could not be saved: another program changed or deleted it after it was read. Nothing was changed.</translation>
    </message>
    <message>
        <source>%1: таблица не в режиме правки</source>
        <translation>%1: the table is not being edited</translation>
    </message>
    <message>
        <source>%1: строки %2 в таблице нет</source>
        <translation>%1: the table has no row %2</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>не обычный файл</source>
        <translation>not an ordinary file</translation>
    </message>
    <message>
        <source>именованный канал</source>
        <translation>named pipe</translation>
    </message>
    <message>
        <source>папка</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>устройство</source>
        <translation>device</translation>
    </message>
    <message>
        <source>сокет</source>
        <translation>socket</translation>
    </message>
    <message>
        <source>Это не обычный файл</source>
        <translation>This is not an ordinary file</translation>
    </message>
    <message>
        <source>Это %1, а не файл</source>
        <translation>This is a %1, not a file</translation>
    </message>
    <message>
        <source>Файл больше %1 МБ</source>
        <translation>The file is larger than %1 MB</translation>
    </message>
    <message>
        <source>Файл больше %1 КБ</source>
        <translation>The file is larger than %1 KB</translation>
    </message>
    <message>
        <source>Файл «%1», который не читался, не удалось отложить: %2</source>
        <translation>The unreadable file «%1» could not be set aside: %2</translation>
    </message>
</context>
<context>
    <name>Forex</name>
    <message>
        <source>не меньше %1 и не больше %2</source>
        <translation>at least %1 and at most %2</translation>
    </message>
    <message>
        <source>Шаг цены должен быть %1 !</source>
        <translation>The price step must be %1!</translation>
    </message>
    <message>
        <source>Спред не может быть меньше нуля или больше 1000000 !</source>
        <translation>The spread cannot be less than zero or greater than 1000000!</translation>
    </message>
    <message>
        <source>В справочнике Forex у инструмента %1 недопустимый шаг цены или спред: шаг цены должен быть %2, спред не меньше нуля и не больше 1000000. Исправьте их</source>
        <translation>In the Forex reference the instrument %1 has an invalid price step or spread: the price step must be %2, the spread at least zero and at most 1000000. Correct them</translation>
    </message>
    <message>
        <source>Либо запись не найдена,либо не выбран вид валютной пары!</source>
        <translation>Either the record was not found or the currency pair type is not chosen!</translation>
    </message>
    <message>
        <source>Либо запись не найдена, либо не выбран вид валютной пары!</source>
        <translation>Either the record was not found, or the currency pair type is not chosen!</translation>
    </message>
    <message>
        <source>В справочнике Forex отсутствуют значения необходимые для расчётов. Внесите их</source>
        <translation>The Forex reference lacks the values the calculation needs. Enter them</translation>
    </message>
    <message>
        <source>Курс %1USD: </source>
        <translation>Rate %1USD: </translation>
    </message>
</context>
<context>
    <name>ForexCsv</name>
    <message>
        <source>нет названия инструмента</source>
        <translation>no instrument name</translation>
    </message>
    <message>
        <source>в названии есть табуляция, перевод строки или другой служебный знак</source>
        <translation>the name holds a tab, a line break or another control character</translation>
    </message>
    <message>
        <source>«%1» — не «прямая», не «обратная» и не «кросс-курс»</source>
        <translation>«%1» is neither «прямая», «обратная» nor «кросс-курс»</translation>
    </message>
    <message>
        <source>не число</source>
        <translation>not a number</translation>
    </message>
    <message>
        <source>шаг цены должен быть %1</source>
        <translation>the price step must be %1</translation>
    </message>
    <message>
        <source>спред должен быть не меньше нуля и не больше 1000000</source>
        <translation>the spread must be at least zero and at most 1000000</translation>
    </message>
    <message>
        <source>инструмент уже задан в строке %1</source>
        <translation>the instrument is already given on line %1</translation>
    </message>
    <message>
        <source>Это не файл инструментов: в первой строке нет заголовка «Инструмент;Тип;Шаг цены;Спред»</source>
        <translation>This is not an instruments file: its first line is not the header «Инструмент;Тип;Шаг цены;Спред»</translation>
    </message>
</context>
<context>
    <name>ForexWindow</name>
    <message>
        <source>Справочник валют</source>
        <translation>Currency reference</translation>
    </message>
    <message>
        <source>Здесь вы можете менять параметры </source>
        <translation>Here you can change the parameters </translation>
    </message>
    <message>
        <source>Тип валютной пары</source>
        <translation>Currency pair type</translation>
    </message>
    <message>
        <source>*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шаг цены</source>
        <translation>Price step</translation>
    </message>
    <message>
        <source>Спред</source>
        <translation>Spread</translation>
    </message>
    <message>
        <source>сохранить</source>
        <translation>save</translation>
    </message>
    <message>
        <source>Введите шаг цены !</source>
        <translation>Enter the price step!</translation>
    </message>
    <message>
        <source>Спред не может содержать пустое значение! Введите ноль или другое число!</source>
        <translation>The spread cannot be empty! Enter zero or another number!</translation>
    </message>
    <message>
        <source>Инструмент</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>Тип инструмента</source>
        <translation>Instrument type</translation>
    </message>
    <message>
        <source>Экспорт инструментов Forex в CSV</source>
        <translation>Export Forex instruments to CSV</translation>
    </message>
    <message>
        <source>Импорт инструментов Forex из CSV</source>
        <translation>Import Forex instruments from CSV</translation>
    </message>
    <message>
        <source>Будут добавлены: %1
Будут заменены: %2</source>
        <translation>To be added: %1
To be replaced: %2</translation>
    </message>
    <message>
        <source>
Уже есть в справочнике и не изменятся: %1</source>
        <translation>
Already in the reference and unchanged: %1</translation>
    </message>
    <message>
        <source>Уже есть в справочнике с другими значениями: %1</source>
        <translation>Already in the reference with other values: %1</translation>
    </message>
    <message>
        <source> и ещё %1</source>
        <translation> and %1 more</translation>
    </message>
    <message>
        <source>Справочник инструментов Forex обновлён: добавлено %1, заменено %2.</source>
        <translation>The Forex instrument reference is updated: %1 added, %2 replaced.</translation>
    </message>
    <message>
        <source>Импорт инструментов Forex</source>
        <translation>Import of Forex instruments</translation>
    </message>
    <message>
        <source>Записать в справочник инструментов?</source>
        <translation>Write to the instrument reference?</translation>
    </message>
    <message>
        <source>В справочнике нечего менять.</source>
        <translation>Nothing to change in the reference.</translation>
    </message>
    <message>
        <source>Инструменты Forex записаны в файл &quot;%1&quot;: %2.</source>
        <translation>Forex instruments written to the file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Сначала закончите правку инструмента в окне настроек Forex: у него нет шага цены или спреда.</source>
        <translation>First finish editing the instrument in the Forex settings window: it has no price step or spread.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Справка Pelorix</source>
        <translation>Pelorix help</translation>
    </message>
    <message>
        <source>qrc:/help/help.html</source>
        <translation>qrc:/help/help_en.html</translation>
    </message>
</context>
<context>
    <name>ImportPreviewWindow</name>
    <message>
        <source>Импорт из CSV</source>
        <translation>Import from CSV</translation>
    </message>
    <message>
        <source>Прервать проверку</source>
        <translation>Stop checking</translation>
    </message>
    <message>
        <source>Оставить их как есть</source>
        <translation>Leave them as they are</translation>
    </message>
    <message>
        <source>Заменить значениями из файла</source>
        <translation>Replace with the values from the file</translation>
    </message>
    <message>
        <source>Копировать список</source>
        <translation>Copy the list</translation>
    </message>
    <message>
        <source>Сохранить список…</source>
        <translation>Save the list…</translation>
    </message>
    <message>
        <source>Записать</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 из файла &quot;%2&quot;</source>
        <translation>%1 from the file &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Файл читается…</source>
        <translation>Reading the file…</translation>
    </message>
    <message>
        <source>Проверено строк: %1 из %2</source>
        <translation>Lines checked: %1 of %2</translation>
    </message>
    <message>
        <source>Отклонённых строк нет.</source>
        <translation>No lines refused.</translation>
    </message>
    <message>
        <source>Отклонены строки: %1 — их не будет в записанном:</source>
        <translation>Lines refused: %1 (they will not be written):</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Список копируется…</source>
        <translation>Copying the list…</translation>
    </message>
    <message>
        <source>Отклонённые строки скопированы: %1.</source>
        <translation>Refused lines copied: %1.</translation>
    </message>
    <message>
        <source>Сохранить отклонённые строки</source>
        <translation>Save the refused lines</translation>
    </message>
    <message>
        <source>Список записывается…</source>
        <translation>Writing the list…</translation>
    </message>
    <message>
        <source>Отклонённые строки записаны в файл &quot;%1&quot;.</source>
        <translation>The refused lines were written to the file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Идёт запись…</source>
        <translation>Writing…</translation>
    </message>
    <message>
        <source>Строка</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Поле</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Причина</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>вся строка</source>
        <translation>whole line</translation>
    </message>
</context>
<context>
    <name>JournalWindow</name>
    <message>
        <source>Журнал сделок</source>
        <translation>Trade journal</translation>
    </message>
    <message>
        <source>Рынок:</source>
        <translation>Market:</translation>
    </message>
    <message>
        <source>Все рынки</source>
        <translation>All markets</translation>
    </message>
    <message>
        <source>Акции</source>
        <translation>Stocks</translation>
    </message>
    <message>
        <source>Фьючерсы</source>
        <translation>Futures</translation>
    </message>
    <message>
        <source>Forex</source>
        <translation type="unfinished">Forex</translation>
    </message>
    <message>
        <source>Инструмент:</source>
        <translation>Instrument:</translation>
    </message>
    <message>
        <source>все</source>
        <translation>all</translation>
    </message>
    <message>
        <source>Период с</source>
        <translation>Period from</translation>
    </message>
    <message>
        <source>ДД.ММ.ГГГГ</source>
        <translation>DD.MM.YYYY</translation>
    </message>
    <message>
        <source>по</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Все состояния</source>
        <translation>All states</translation>
    </message>
    <message>
        <source>План</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Открыта</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Закрыта</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Отменена</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Ход выбранной</source>
        <translation>Excursion of selected</translation>
    </message>
    <message>
        <source>Худший и лучший ход цены (MAE и MFE, в R) выбранной закрытой сделки по свечам биржи</source>
        <translation>Worst and best price excursion (MAE and MFE, in R) of the selected closed trade from the exchange candles</translation>
    </message>
    <message>
        <source>Ход показанных</source>
        <translation>Excursion of shown</translation>
    </message>
    <message>
        <source>Худший и лучший ход цены (MAE и MFE, в R) всех показанных закрытых сделок по свечам биржи</source>
        <translation>Worst and best price excursion (MAE and MFE, in R) of all shown closed trades from the exchange candles</translation>
    </message>
    <message>
        <source>Экспорт в CSV…</source>
        <translation>Export to CSV…</translation>
    </message>
    <message>
        <source>Все счета</source>
        <translation>All accounts</translation>
    </message>
    <message>
        <source>Отчёт брокера…</source>
        <translation>Broker statement…</translation>
    </message>
    <message>
        <source>Импорт отчёта брокера: сделки в журнал, к планам</source>
        <translation>Import a broker statement: trades into the journal, matched to plans</translation>
    </message>
    <message>
        <source>Импорт из CSV…</source>
        <translation>Import from CSV…</translation>
    </message>
    <message>
        <source>Статистика показанных сделок</source>
        <translation>Statistics of the shown trades</translation>
    </message>
    <message>
        <source>Сделок: 0, с записанным итогом: 0
Доля прибыльных: —
Средний результат: —
Матожидание: — или — на сделку
Профит-фактор: —
Наибольшая просадка: —
Перевес по журналу: нет сделок с итогом в R.</source>
        <translation>Trades: 0, with a recorded result: 0
Win rate: —
Average result: —
Expectancy: — or — per trade
Profit factor: —
Maximum drawdown: —
Edge from the journal: no trades with a result in R.</translation>
    </message>
    <message>
        <source>Кривая капитала в R: у показанных сделок нет записанного итога</source>
        <translation>Equity curve in R: the shown trades have no recorded result</translation>
    </message>
    <message>
        <source>Итог выбранной сделки</source>
        <translation>Result of the selected trade</translation>
    </message>
    <message>
        <source>Сделка не выбрана: в таблице нет ни одной.</source>
        <translation>No trade selected: the table has none.</translation>
    </message>
    <message>
        <source>Цена выхода:</source>
        <translation>Exit price:</translation>
    </message>
    <message>
        <source>доля, %</source>
        <translation>share, %</translation>
    </message>
    <message>
        <source>Дата выхода:</source>
        <translation>Exit date:</translation>
    </message>
    <message>
        <source>Заметка:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>Записать результат</source>
        <translation>Record the result</translation>
    </message>
    <message>
        <source>Состояние:</source>
        <translation>State:</translation>
    </message>
    <message>
        <source>Сменить состояние</source>
        <translation>Change the state</translation>
    </message>
    <message>
        <source>Статистика по тегам показанных сделок</source>
        <translation>Statistics by tag of the shown trades</translation>
    </message>
    <message>
        <source>Тег:</source>
        <translation>Tag:</translation>
    </message>
    <message>
        <source>Все теги</source>
        <translation>All tags</translation>
    </message>
    <message>
        <source>Теги выбранной сделки:</source>
        <translation>Tags of the selected trade:</translation>
    </message>
    <message>
        <source>пробой, тренд</source>
        <translation>breakout, trend</translation>
    </message>
    <message>
        <source>Записать теги</source>
        <translation>Save the tags</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Pelorix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelorix - расчёт сделки до входа в рынок</source>
        <translation>Pelorix - sizing a trade before you enter the market</translation>
    </message>
    <message>
        <source>Введите следующие параметры:</source>
        <translation>Enter the following parameters:</translation>
    </message>
    <message>
        <source>Ваш капитал</source>
        <translation>Your capital</translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>руб.</source>
        <translation>RUB</translation>
    </message>
    <message>
        <source>Введите потери которые вы готовы нести в одной сделке</source>
        <translation>Enter the loss you are ready to bear in one trade</translation>
    </message>
    <message>
        <source>Допустимый риск</source>
        <translation>Risk per trade</translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стоп по ATR</source>
        <translation>ATR stop</translation>
    </message>
    <message>
        <source>Стоп в k·ATR от цены входа по дневным свечам биржи (F6)</source>
        <translation>Stop k·ATR from the entry price, from the exchange daily candles (F6)</translation>
    </message>
    <message>
        <source>Макс. кол-во контр:</source>
        <translation>Max contracts:</translation>
    </message>
    <message>
        <source>222</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10000000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Последний день торгов контрактом</source>
        <translation>Last trading day of the contract</translation>
    </message>
    <message>
        <source>запоните поля - параметры сделки и нажмите расчитать</source>
        <translation>fill in the trade parameters and press Calculate</translation>
    </message>
    <message>
        <source>Цена входа</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Stop Loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цель </source>
        <translation>Target </translation>
    </message>
    <message>
        <source>Инструмент</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>EUR/USD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лот</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>10000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ГО:</source>
        <translation>Margin:</translation>
    </message>
    <message>
        <source>Кол-во контрактов</source>
        <translation>Contracts</translation>
    </message>
    <message>
        <source>Беру, акций</source>
        <translation>Taking, shares</translation>
    </message>
    <message>
        <source>Руб/Пункт</source>
        <translation>RUB/Point</translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обновить с биржи</source>
        <translation>Update from the exchange</translation>
    </message>
    <message>
        <source>Загрузить инструменты, их шаг цены, лот и ГО с Московской биржи</source>
        <translation>Load the instruments, their price step, lot and margin from the Moscow Exchange</translation>
    </message>
    <message>
        <source>Шаг цены</source>
        <translation>Price step</translation>
    </message>
    <message>
        <source>Курс usd:</source>
        <translation>USD rate:</translation>
    </message>
    <message>
        <source>Сколько единиц валюты вашего счёта стоит 1 usd: на вкладке Forex капитал пересчитывается в usd по этому курсу.</source>
        <translation>How many units of your account currency 1 USD costs: on the Forex tab the capital is converted to USD at this rate.</translation>
    </message>
    <message>
        <source>Тип позиции</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Лонг</source>
        <translation>Long</translation>
    </message>
    <message>
        <source>Расcчитать</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Результат расчёта</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Рыночный риск: </source>
        <translation>Market risk: </translation>
    </message>
    <message>
        <source>Доходность: </source>
        <translation>Reward: </translation>
    </message>
    <message>
        <source>Комментарий</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Расчёт оптимального размера позиции: </source>
        <translation>Optimal position size: </translation>
    </message>
    <message>
        <source>При этом риск на капитал составит:</source>
        <translation>Risk to capital:</translation>
    </message>
    <message>
        <source>Дох-сть при выполнении цели будет:</source>
        <translation>Return at the target:</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Настройка</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Журнал</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Шаблоны</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Прочитать</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перейти на сайт</source>
        <translation>Go to the website</translation>
    </message>
    <message>
        <source>Общие</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Настройки Forex</source>
        <translation>Forex settings</translation>
    </message>
    <message>
        <source>Валюты расчёта</source>
        <translation>Account currencies</translation>
    </message>
    <message>
        <source>Обновлять с биржи при запуске</source>
        <translation>Update from the exchange at start</translation>
    </message>
    <message>
        <source>F6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Анализ сделки</source>
        <translation>Trade analysis</translation>
    </message>
    <message>
        <source>F9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Записать в журнал</source>
        <translation>Save to journal</translation>
    </message>
    <message>
        <source>Журнал сделок</source>
        <translation>Trade journal</translation>
    </message>
    <message>
        <source>Ctrl+J</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шаблоны тикета…</source>
        <translation>Ticket presets…</translation>
    </message>
    <message>
        <source>Ctrl+1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Риск счёта</source>
        <translation>Account risk</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспорт инструментов Forex в CSV…</source>
        <translation>Export Forex instruments to CSV…</translation>
    </message>
    <message>
        <source>Импорт инструментов Forex из CSV…</source>
        <translation>Import Forex instruments from CSV…</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Как в системе</source>
        <translation>As the system</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Язык окон сменится при следующем запуске программы.</source>
        <translation>The language of the windows will change the next time the program starts.</translation>
    </message>
    <message>
        <source>Настройки не удалось сохранить. Закрыть программу без сохранения?</source>
        <translation>The settings could not be saved. Close the program without saving?</translation>
    </message>
    <message>
        <source>Остановить загрузку с биржи</source>
        <translation>Stop loading from the exchange</translation>
    </message>
    <message>
        <source>Курса нет: капитал читается как usd.</source>
        <translation>No rate: the capital is read as USD.</translation>
    </message>
    <message>
        <source>Курс из файла не прочитан: капитал читается как usd.</source>
        <translation>The rate could not be read from its file: the capital is read as USD.</translation>
    </message>
    <message>
        <source>%1 за 1 usd</source>
        <translation>%1 per 1 USD</translation>
    </message>
    <message>
        <source> от %1</source>
        <translation> of %1</translation>
    </message>
    <message>
        <source>: капитал %1 usd</source>
        <translation>: capital %1 USD</translation>
    </message>
    <message>
        <source>Стоп по ATR ставится на акциях и фьючерсах: для Forex у биржи нет свечей.</source>
        <translation>The ATR stop is set on stocks and futures: the exchange has no candles for Forex.</translation>
    </message>
    <message>
        <source>Для стопа по ATR укажите инструмент биржи.</source>
        <translation>For an ATR stop, choose an exchange instrument.</translation>
    </message>
    <message>
        <source>Для стопа по ATR введите цену входа.</source>
        <translation>For an ATR stop, enter the entry price.</translation>
    </message>
    <message>
        <source>Для стопа по ATR нужен шаг цены инструмента.</source>
        <translation>An ATR stop needs the instrument&apos;s price step.</translation>
    </message>
    <message>
        <source>Связь с биржей в этом запуске программы недоступна.</source>
        <translation>The link to the exchange is not available in this run of the program.</translation>
    </message>
    <message>
        <source>Загрузка свечей %1 с биржи…</source>
        <translation>Loading the %1 candles from the exchange…</translation>
    </message>
    <message>
        <source>пункт.</source>
        <translation>pts</translation>
    </message>
    <message>
        <source> Стоп в %1 ATR от входа не ложится в поле: ниже нуля или слишком длинный.</source>
        <translation> A stop %1 ATR from the entry does not fit the field: below zero or too long.</translation>
    </message>
    <message>
        <source> Стоп %1 — %2 ATR от входа.</source>
        <translation> Stop %1: %2 ATR from the entry.</translation>
    </message>
    <message>
        <source>«Беру, акций»: укажите целое число акций больше 0 или оставьте поле пустым — тогда берётся позиция, предложенная анализом.</source>
        <translation>&quot;Taking, shares&quot;: enter a whole number of shares greater than 0, or leave the field empty to take the position the analysis suggests.</translation>
    </message>
    <message>
        <source>лот</source>
        <translation>lot</translation>
    </message>
    <message>
        <source>шаг</source>
        <translation>step</translation>
    </message>
    <message>
        <source>ГО</source>
        <translation>margin</translation>
    </message>
    <message>
        <source>руб/пункт</source>
        <translation>RUB/point</translation>
    </message>
    <message>
        <source>Нет такого инструмента: %1</source>
        <translation>No such instrument: %1</translation>
    </message>
    <message>
        <source>вход</source>
        <translation>entry</translation>
    </message>
    <message>
        <source>стоп</source>
        <translation>stop</translation>
    </message>
    <message>
        <source>цель</source>
        <translation>target</translation>
    </message>
    <message>
        <source>Не кратно шагу цены %1: %2</source>
        <translation>Not a multiple of the price step %1: %2</translation>
    </message>
    <message>
        <source>ГО биржи на %1</source>
        <translation>Exchange margin as of %1</translation>
    </message>
    <message>
        <source>Лот и шаг биржи на %1</source>
        <translation>Exchange lot and step as of %1</translation>
    </message>
    <message>
        <source> — возможно, устарело</source>
        <translation> (may be out of date)</translation>
    </message>
    <message>
        <source>до %1</source>
        <translation>until %1</translation>
    </message>
    <message>
        <source>Не кратно лоту %1</source>
        <translation>Not a multiple of the lot %1</translation>
    </message>
    <message>
        <source>Инструменты биржи будут обновляться при каждом запуске программы.</source>
        <translation>The exchange instruments will be updated at every start of the program.</translation>
    </message>
    <message>
        <source>При запуске программа к бирже не обращается.</source>
        <translation>At start the program does not contact the exchange.</translation>
    </message>
    <message>
        <source>Инструменты биржи при запуске не обновлены: %1</source>
        <translation>The exchange instruments were not updated at start: %1</translation>
    </message>
    <message>
        <source>Контракт %1 больше не торгуется</source>
        <translation>Contract %1 no longer trades</translation>
    </message>
    <message>
        <source>Вне лимитов дня %1–%2: %3</source>
        <translation>Outside the day limits %1–%2: %3</translation>
    </message>
    <message>
        <source>, сбор %1</source>
        <translation>, fee %1</translation>
    </message>
    <message>
        <source>Если вы знаете, что обладаете преимуществом при N ставках,<byte value="xd"/>но не знаете, какие из этих N будут выигрышами (и на какую <byte value="xd"/>сумму), а какие из них будут проигрышами (и на какую сумму), <byte value="xd"/>то лучше всего на большом отрезке времени рисковать одной и <byte value="xd"/>той же долей вашего счета.  Ральф Винс. </source>
        <translation>If you know that you have an edge over N bets,
but you do not know which of those N will be winners (and for how 
much) and which will be losers (and for how much), 
then over a long stretch of time you do best to risk the same 
fraction of your account on each.  Ralph Vince. <byte value="xd"/>but you do not know which of those N will be winners (and for how <byte value="xd"/>much) and which will be losers (and for how much), <byte value="xd"/>then over a long stretch of time you do best to risk the same <byte value="xd"/>fraction of your account on each.  Ralph Vince. </translation>
    </message>
    <message>
        <source>Файлы настроек не содержат числа: %1. В полях оставлены исходные значения.</source>
        <translation>The settings files hold no numbers: %1. The fields keep their original values.</translation>
    </message>
    <message>
        <source>Лимит счёта: %1</source>
        <translation>Account limit: %1</translation>
    </message>
    <message>
        <source>Ваши: %1; биржа: %2 на %3 (щелчок — взять)</source>
        <translation>Yours: %1; exchange: %2 as of %3 (click to take)</translation>
    </message>
    <message>
        <source>%1/Пункт</source>
        <translation>%1/Point</translation>
    </message>
    <message>
        <source>{unit}/пункт</source>
        <translation>{unit}/point</translation>
    </message>
    <message>
        <source> usd/пункт</source>
        <translation> USD/point</translation>
    </message>
    <message>
        <source>Макс. кол-во контр.</source>
        <translation>Max contracts</translation>
    </message>
    <message>
        <source>Макс. лот</source>
        <translation>Max lot</translation>
    </message>
    <message>
        <source>Настройки ATR…</source>
        <translation>ATR settings…</translation>
    </message>
    <message>
        <source>Шорт</source>
        <translation>Short</translation>
    </message>
</context>
<context>
    <name>Market</name>
    <message>
        <source>Акции</source>
        <translation>Stocks</translation>
    </message>
    <message>
        <source>Фьючерсы</source>
        <translation>Futures</translation>
    </message>
    <message>
        <source>Forex</source>
        <translation>Forex</translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>первая строка не заголовок шаблонов</source>
        <translation>the first line is not the presets&apos; header</translation>
    </message>
    <message>
        <source>строка %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>не то число полей</source>
        <translation>a wrong number of fields</translation>
    </message>
    <message>
        <source>шаблон без названия</source>
        <translation>a preset without a name</translation>
    </message>
    <message>
        <source>второй шаблон «%1»</source>
        <translation>a second preset «%1»</translation>
    </message>
    <message>
        <source>неизвестный рынок</source>
        <translation>an unknown market</translation>
    </message>
    <message>
        <source>«%1» — не число</source>
        <translation>«%1» is not a number</translation>
    </message>
    <message>
        <source>Шаблоны не загружены, файл «%1» не читается (%2). Файл оставлен как есть.</source>
        <translation>The presets were not loaded, the file «%1» cannot be read (%2). The file is left as it is.</translation>
    </message>
    <message>
        <source> Прежний файл шаблонов, который не читался, отложен как «%1».</source>
        <translation> The old presets file, which could not be read, was set aside as «%1».</translation>
    </message>
    <message>
        <source>Шаблоны не сохранены в файл «%1»: %2</source>
        <translation>The presets were not saved to the file «%1»: %2</translation>
    </message>
    <message>
        <source>Введите название шаблона.</source>
        <translation>Enter the preset&apos;s name.</translation>
    </message>
    <message>
        <source>Название шаблона длиннее %1 знаков.</source>
        <translation>The preset&apos;s name is longer than %1 characters.</translation>
    </message>
    <message>
        <source>Шаблон не сохранён: «%1» «%2» — не число.</source>
        <translation>The preset was not saved: «%1» «%2» is not a number.</translation>
    </message>
</context>
<context>
    <name>PresetsWindow</name>
    <message>
        <source>Шаблоны</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Название:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>например, SBER внутри дня</source>
        <translation>e.g. SBER intraday</translation>
    </message>
    <message>
        <source>Сохранить тикет как шаблон</source>
        <translation>Save the ticket as a preset</translation>
    </message>
    <message>
        <source>Шаблон хранит рынок, инструмент, риск и фигуры инструмента, без капитала и цен.</source>
        <translation>A preset keeps the market, the instrument, the risk and the instrument figures, without capital or prices.</translation>
    </message>
    <message>
        <source>Загрузить в тикет</source>
        <translation>Load into the ticket</translation>
    </message>
    <message>
        <source>Выше</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Ниже</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>ГО</source>
        <translation>margin</translation>
    </message>
    <message>
        <source>руб/пункт</source>
        <translation>RUB/point</translation>
    </message>
    <message>
        <source>контрактов</source>
        <translation>contracts</translation>
    </message>
    <message>
        <source>лот</source>
        <translation>lot</translation>
    </message>
    <message>
        <source>доли целей</source>
        <translation>target shares</translation>
    </message>
    <message>
        <source>Клавиши</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Название</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Рынок</source>
        <translation>Market</translation>
    </message>
    <message>
        <source>Инструмент</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>Риск, %</source>
        <translation>Risk, %</translation>
    </message>
    <message>
        <source>Фигуры инструмента</source>
        <translation>Instrument figures</translation>
    </message>
    <message>
        <source> Новый шаблон сохранится, а этот файл будет отложен как «%1».</source>
        <translation> A new preset will be saved, and this file will be set aside as &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Выберите шаблон в списке.</source>
        <translation>Choose a preset in the list.</translation>
    </message>
    <message>
        <source>Шаблон «%1» загружен: введите цены сделки.</source>
        <translation>Preset &quot;%1&quot; loaded: enter the trade prices.</translation>
    </message>
    <message>
        <source>Шаблон «%1» уже есть. Заменить его текущим тикетом?</source>
        <translation>Preset &quot;%1&quot; already exists. Replace it with the current ticket?</translation>
    </message>
    <message>
        <source>Шаблон «%1» сохранён%2.</source>
        <translation>Preset &quot;%1&quot; saved%2.</translation>
    </message>
    <message>
        <source>Удалить шаблон «%1»?</source>
        <translation>Delete preset &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Шаблон «%1» удалён.</source>
        <translation>Preset &quot;%1&quot; deleted.</translation>
    </message>
    <message>
        <source>Шаблон «%1» на месте %2%3.</source>
        <translation>Preset &quot;%1&quot; is now at place %2%3.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Настройка не сохранена в файл «%1»: %2</source>
        <translation>The setting was not saved to the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Курс «%1» — не число.</source>
        <translation>The rate &quot;%1&quot; is not a number.</translation>
    </message>
    <message>
        <source>Курс должен быть больше 0.</source>
        <translation>The rate must be greater than 0.</translation>
    </message>
    <message>
        <source>Курс больше %1 за 1 usd — проверьте, нет ли опечатки.</source>
        <translation>The rate is above %1 per 1 USD: check it for a typo.</translation>
    </message>
    <message>
        <source>в нём нет курса</source>
        <translation>it holds no rate</translation>
    </message>
    <message>
        <source>Курс usd не прочитан из файла «%1»: %2. Пока курс не введён заново, капитал на Forex читается как usd.</source>
        <translation>The USD rate was not read from the file &quot;%1&quot;: %2. Until the rate is entered again, the capital on Forex is read as USD.</translation>
    </message>
    <message>
        <source>Прежний файл курса, который не читался, отложен как «%1».</source>
        <translation>The old rate file, which could not be read, was set aside as &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Курс usd не сохранён в файл &apos;%1&apos;: %2</source>
        <translation>The USD rate was not saved to the file &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>: это не значение настройки</source>
        <translation>: this is not a setting&apos;s value</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Вид программы</source>
        <translation>Program settings</translation>
    </message>
    <message>
        <source>Активная закладка по умолчанию</source>
        <translation>Default active tab</translation>
    </message>
    <message>
        <source> Акции</source>
        <translation> Stocks</translation>
    </message>
    <message>
        <source> Фьючерсы</source>
        <translation> Futures</translation>
    </message>
    <message>
        <source> Forex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Комиссия Брокера</source>
        <translation>Broker commission</translation>
    </message>
    <message>
        <source>СПОТ</source>
        <translation>Spot</translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фьюч</source>
        <translation>Fut.</translation>
    </message>
    <message>
        <source>р.</source>
        <translation>RUB</translation>
    </message>
    <message>
        <source>Комиссия Биржи</source>
        <translation>Exchange fee</translation>
    </message>
    <message>
        <source>Валюта расчёта </source>
        <translation>Account currency </translation>
    </message>
    <message>
        <source>руб.</source>
        <translation>RUB</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Комиссия не может содержать пустое значение! Введите ноль или другое число!</source>
        <translation>The commission cannot be empty! Enter zero or another number!</translation>
    </message>
</context>
<context>
    <name>Statements</name>
    <message>
        <source>: выгрузите отчёт за меньший период</source>
        <translation>: export the statement for a shorter period</translation>
    </message>
    <message>
        <source>В отчёте больше %1 строк</source>
        <translation>The statement has more than %1 rows</translation>
    </message>
    <message>
        <source>В таблицах отчёта больше %1 ячеек</source>
        <translation>The statement&apos;s tables have more than %1 cells</translation>
    </message>
    <message>
        <source>Кодировка отчёта не распознана: ожидались UTF-16 с меткой порядка байтов, UTF-8 или Windows-1251</source>
        <translation>The statement&apos;s encoding was not recognised: expected UTF-16 with a byte order mark, UTF-8 or Windows-1251</translation>
    </message>
    <message>
        <source>Отчёт записан в кодировке «%1»: читаются UTF-8, UTF-16 и Windows-1251</source>
        <translation>The statement is written in the encoding «%1»: UTF-8, UTF-16 and Windows-1251 are read</translation>
    </message>
    <message>
        <source>Отчёт не разобран как страница HTML</source>
        <translation>The statement could not be parsed as an HTML page</translation>
    </message>
    <message>
        <source>Файл не читается как книга XLSX: он повреждён, записан не до конца или это вовсе не XLSX</source>
        <translation>The file cannot be read as an XLSX workbook: it is damaged, written incompletely or not XLSX at all</translation>
    </message>
    <message>
        <source>Книга XLSX распаковывается больше чем в 200 МБ: такой файл не читается (отчёт брокера столько не занимает, файл повреждён или раздут нарочно)</source>
        <translation>The XLSX workbook unpacks to more than 200 MB: such a file is not read (a broker statement takes nothing like that; the file is damaged or inflated on purpose)</translation>
    </message>
    <message>
        <source>Лист книги XLSX длиннее 1 000 000 строк: такой файл не читается</source>
        <translation>A sheet of the XLSX workbook is longer than 1 000 000 rows: such a file is not read</translation>
    </message>
    <message>
        <source>Отчёт в HTML занимает %1 МБ, а читается не больше %2 МБ</source>
        <translation>The HTML statement takes %1 MB, and at most %2 MB is read</translation>
    </message>
</context>
<context>
    <name>TradeAnalysisWindow</name>
    <message>
        <source>Анализ сделки</source>
        <translation>Trade analysis</translation>
    </message>
    <message>
        <source>Анализа пока нет: заполните параметры сделки в главном окне и нажмите кнопку расчёта (или F9 после расчёта).</source>
        <translation>No analysis yet: fill in the trade parameters in the main window and press Calculate (or F9 after a calculation).</translation>
    </message>
    <message>
        <source>Теги:</source>
        <translation>Tags:</translation>
    </message>
    <message>
        <source>пробой, тренд</source>
        <translation>breakout, trend</translation>
    </message>
    <message>
        <source>Записать в журнал</source>
        <translation>Save to journal</translation>
    </message>
    <message>
        <source>Беру позицию</source>
        <translation>Position taken</translation>
    </message>
    <message>
        <source>Размер:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Оптимальная позиция</source>
        <translation>Optimal position</translation>
    </message>
    <message>
        <source>Доля прибыльных сделок, %:</source>
        <translation>Win rate, %:</translation>
    </message>
    <message>
        <source>Несколько целей</source>
        <translation>Several targets</translation>
    </message>
    <message>
        <source>Цена</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Доля, %</source>
        <translation>Share, %</translation>
    </message>
    <message>
        <source>Цель 1</source>
        <translation>Target 1</translation>
    </message>
    <message>
        <source>Цель 2</source>
        <translation>Target 2</translation>
    </message>
    <message>
        <source>Цель 3</source>
        <translation>Target 3</translation>
    </message>
    <message>
        <source>Цель 4</source>
        <translation>Target 4</translation>
    </message>
    <message>
        <source>Моделирование просадок</source>
        <translation>Drawdown simulation</translation>
    </message>
    <message>
        <source>Сделок:</source>
        <translation>Trades:</translation>
    </message>
    <message>
        <source>100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прогон №:</source>
        <translation>Run no.:</translation>
    </message>
    <message>
        <source>Тот же номер — те же 10000 последовательностей сделок: моделирование повторяется в точности. Другой номер — другие случайные последовательности.</source>
        <translation>The same number gives the same 10000 trade sequences: the simulation repeats exactly. Another number gives other random sequences.</translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>По доле прибыльных — сделки выигрывают с долей из поля выше и доходностью к риску этой позиции. По моему журналу — каждая сделка берёт случайный итог в R из закрытых сделок, которые показывает фильтр окна журнала.</source>
        <translation>By win rate: trades win at the rate in the field above, with this position&apos;s reward-to-risk. By my journal: each trade takes a random result in R from the closed trades the journal window&apos;s filter shows.</translation>
    </message>
    <message>
        <source>по доле прибыльных</source>
        <translation>by win rate</translation>
    </message>
    <message>
        <source>по моему журналу</source>
        <translation>by my journal</translation>
    </message>
</context>
</TS>
