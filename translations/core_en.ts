<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>AccountRisk</name>
    <message>
        <source>Лимиты счёта не прочитаны из файла «%1»: %2. Лимиты не проверяются, пока не заданы заново.</source>
        <translation>The account limits were not read from the file «%1»: %2. Limits are not checked until they are set again.</translation>
    </message>
    <message>
        <source>Группа «%1» — не в виде «нефть: BR, CL»: имя, двоеточие, инструменты.</source>
        <translation>The group «%1» is not in the form «oil: BR, CL»: a name, a colon, the instruments.</translation>
    </message>
    <message>
        <source>Инструмент «%1» назван в группах дважды: у инструмента одна группа.</source>
        <translation>The instrument «%1» is named in the groups twice: an instrument belongs to one group.</translation>
    </message>
    <message>
        <source>В группе «%1» нет инструментов.</source>
        <translation>The group «%1» has no instruments.</translation>
    </message>
    <message>
        <source> Прежний файл лимитов, который не читался, отложен как «%1».</source>
        <translation> The earlier limits file, which could not be read, was set aside as «%1».</translation>
    </message>
    <message>
        <source>Лимиты счёта не сохранены в файл &apos;%1&apos;: %2</source>
        <translation>The account limits were not saved to the file &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Журнал не прочитан — лимиты не проверены</source>
        <translation>The journal was not read — limits not checked</translation>
    </message>
    <message>
        <source>Дней — целое число от 1 до 250, множитель ATR — больше 0 и не больше 100.</source>
        <translation>Days — a whole number from 1 to 250; the ATR multiple — above 0 and at most 100.</translation>
    </message>
    <message>
        <source>не ограничен: без стопа %1 из %2</source>
        <translation>unlimited: %1 of %2 without a stop</translation>
    </message>
    <message>
        <source>Сделок: %1</source>
        <translation>Trades: %1</translation>
    </message>
    <message>
        <source>Риск до стопов: %1</source>
        <translation>Risk to stops: %1</translation>
    </message>
    <message>
        <source>ГО: %1 %2</source>
        <translation>Margin: %1 %2</translation>
    </message>
    <message>
        <source>По инструментам:</source>
        <translation>By instrument:</translation>
    </message>
    <message>
        <source>По направлению:</source>
        <translation>By direction:</translation>
    </message>
    <message>
        <source>По группам:</source>
        <translation>By group:</translation>
    </message>
    <message>
        <source>В usd без курса, не сложены (курс usd — на вкладке Forex):</source>
        <translation>In usd without a rate, not added up (the usd rate is on the Forex tab):</translation>
    </message>
    <message>
        <source>В другой валюте, не сложены: %1</source>
        <translation>In another currency, not added up: %1</translation>
    </message>
    <message>
        <source>Риск счёта</source>
        <translation>Account risk</translation>
    </message>
    <message>
        <source>Убыток дня: %1 %2, недели: %3 %2</source>
        <translation>Loss of the day: %1 %2, of the week: %3 %2</translation>
    </message>
    <message>
        <source>Сделка не рассчитана.</source>
        <translation>No trade calculated.</translation>
    </message>
    <message>
        <source>Лимиты не нарушены.</source>
        <translation>No limit breached.</translation>
    </message>
    <message>
        <source>Нарушены лимиты: %1</source>
        <translation>Limits breached: %1</translation>
    </message>
    <message>
        <source>Лимит «%1» — не число процентов от 0 и больше.</source>
        <translation>The limit «%1» is not a percentage of 0 or more.</translation>
    </message>
    <message>
        <source>Лимиты счёта сохранены.</source>
        <translation>Account limits saved.</translation>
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
        <translation>Account limits, % of capital (empty — no limit)</translation>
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
        <source>Открытых сделок на бирже нет.</source>
        <translation>No open exchange trades.</translation>
    </message>
    <message>
        <source>%1, %2: стоп %3, уровень </source>
        <translation>%1, %2: stop %3, level </translation>
    </message>
    <message>
        <source>— нет свечей</source>
        <translation>— no candles</translation>
    </message>
    <message>
        <source>— мало свечей (%1 из %2)</source>
        <translation>— too few candles (%1 of %2)</translation>
    </message>
    <message>
        <source> — ниже стопа, стоп не двигать</source>
        <translation> — below the stop, leave the stop</translation>
    </message>
    <message>
        <source> — выше стопа, стоп не двигать</source>
        <translation> — above the stop, leave the stop</translation>
    </message>
    <message>
        <source>, риск там: %1 %2</source>
        <translation>, risk there: %1 %2</translation>
    </message>
    <message>
        <source>, риска нет, прибыль не меньше %1 %2</source>
        <translation>, no risk, profit at least %1 %2</translation>
    </message>
    <message>
        <source>
Из них без счёта (планы, сохранённые вручную): %1 — учтены в каждом счёте</source>
        <translation>
Of them without an account (plans saved by hand): %1 — counted in every account</translation>
    </message>
</context>
<context>
    <name>Atr</name>
    <message>
        <source>Период ATR должен быть не меньше 1</source>
        <translation>The ATR period must be at least 1</translation>
    </message>
    <message>
        <source>Для %1 нужно свечей: %2, есть: %3</source>
        <translation>%1 needs candles: %2, there are: %3</translation>
    </message>
    <message>
        <source>Уайлдер</source>
        <translation>Wilder</translation>
    </message>
    <message>
        <source>простая</source>
        <translation>simple</translation>
    </message>
    <message>
        <source> — поднят до %1 % цены (по свечам %2)</source>
        <translation> — raised to %1% of the price (by the candles %2)</translation>
    </message>
    <message>
        <source>Настройки ATR (%1) не прочитаны: %2; взяты обычные.</source>
        <translation>The ATR settings (%1) were not read: %2; the defaults are used.</translation>
    </message>
    <message>
        <source>В настройках ATR (%1) не принято: %2; для них взяты обычные.</source>
        <translation>Not accepted in the ATR settings (%1): %2; the defaults are used for them.</translation>
    </message>
</context>
<context>
    <name>AtrSettings</name>
    <message>
        <source>Настройки ATR не сохранены: папки данных «%1» нет</source>
        <translation>The ATR settings were not saved: the data folder &quot;%1&quot; does not exist</translation>
    </message>
    <message>
        <source>Прежний файл настроек ATR, который не читался, отложен как «%1».</source>
        <translation>The former ATR settings file, which could not be read, was set aside as &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Настройки ATR не сохранены в файл «%1»: %2</source>
        <translation>The ATR settings were not saved to the file &quot;%1&quot;: %2</translation>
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
        <source>%1: поле пусто, нужно %2. Настройки ATR не сохранены.</source>
        <translation>%1: the field is empty, %2 is needed. The ATR settings were not saved.</translation>
    </message>
    <message>
        <source>%1: «%2» не подходит, нужно %3. Настройки ATR не сохранены.</source>
        <translation>%1: &quot;%2&quot; will not do, %3 is needed. The ATR settings were not saved.</translation>
    </message>
    <message>
        <source>целое число от 1 до %1</source>
        <translation>a whole number from 1 to %1</translation>
    </message>
    <message>
        <source>число больше 0 и не больше %1</source>
        <translation>a number above 0 and not above %1</translation>
    </message>
    <message>
        <source>Настройки ATR</source>
        <translation>ATR settings</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Период ATR</source>
        <translation>ATR period</translation>
    </message>
    <message>
        <source>Множитель ATR для акций</source>
        <translation>ATR multiple for shares</translation>
    </message>
    <message>
        <source>Множитель ATR для фьючерсов</source>
        <translation>ATR multiple for futures</translation>
    </message>
    <message>
        <source>Дней «люстры»</source>
        <translation>Chandelier days</translation>
    </message>
    <message>
        <source>Множитель ATR «люстры»</source>
        <translation>Chandelier ATR multiple</translation>
    </message>
    <message>
        <source>Настройки ATR сохранены.</source>
        <translation>The ATR settings were saved.</translation>
    </message>
</context>
<context>
    <name>Candles</name>
    <message>
        <source>«%1» — не код инструмента биржи.</source>
        <translation>«%1» is not an exchange instrument code.</translation>
    </message>
    <message>
        <source>Адрес сервера биржи должен начинаться с https://.</source>
        <translation>The exchange server address must begin with https://.</translation>
    </message>
    <message>
        <source>Загрузка свечей с биржи отменена.</source>
        <translation>Loading candles from the exchange cancelled.</translation>
    </message>
    <message>
        <source>Сервер биржи прислал больше %1 страниц свечей и не закончил список; загрузка остановлена.</source>
        <translation>The exchange server sent more than %1 pages of candles without finishing the list; loading stopped.</translation>
    </message>
    <message>
        <source>Свечи биржи не прочитаны</source>
        <translation>The exchange candles were not read</translation>
    </message>
    <message>
        <source>Свечи биржи не сохранены</source>
        <translation>The exchange candles were not saved</translation>
    </message>
    <message>
        <source>В свече %1 ответа сервера биржи</source>
        <translation>In candle %1 of the exchange server&apos;s answer</translation>
    </message>
    <message>
        <source>%1 цена %2 %3 — не положительное число</source>
        <translation>%1 the price %2 %3 is not a positive number</translation>
    </message>
    <message>
        <source>%1 время %2 %3 — не дата и время</source>
        <translation>%1 the time %2 %3 is not a date and time</translation>
    </message>
    <message>
        <source>цены открытия и закрытия выходят за минимум и максимум</source>
        <translation>the open and close prices lie outside the low and the high</translation>
    </message>
    <message>
        <source>конец раньше начала</source>
        <translation>the end comes before the start</translation>
    </message>
    <message>
        <source>Сервер биржи ответил не списком свечей (ответ не в формате JSON)</source>
        <translation>The exchange server did not answer with a list of candles (the answer is not JSON)</translation>
    </message>
    <message>
        <source>В ответе сервера биржи нет таблицы свечей (candles)</source>
        <translation>The exchange server&apos;s answer has no table of candles (candles)</translation>
    </message>
    <message>
        <source>Список столбцов в ответе сервера биржи испорчен</source>
        <translation>The list of columns in the exchange server&apos;s answer is corrupted</translation>
    </message>
    <message>
        <source>В ответе сервера биржи нет столбца %1</source>
        <translation>The exchange server&apos;s answer has no column %1</translation>
    </message>
    <message>
        <source>не совпадает со списком столбцов</source>
        <translation>does not match the list of columns</translation>
    </message>
    <message>
        <source>не позже предыдущей: свечи не по порядку</source>
        <translation>is not later than the one before: the candles are out of order</translation>
    </message>
    <message>
        <source>Свечи %1 с биржи не загружены. %2</source>
        <translation>Candles of %1 were not loaded from the exchange. %2</translation>
    </message>
    <message>
        <source> ATR — по свечам, загруженным %1.</source>
        <translation> ATR is from the candles loaded on %1.</translation>
    </message>
    <message>
        <source>У рынка Forex нет свечей биржи.</source>
        <translation>The Forex market has no exchange candles.</translation>
    </message>
    <message>
        <source>%1: свечи тикера %2 не по порядку дней.</source>
        <translation>%1: the candles of the ticker %2 are not in the order of their days.</translation>
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <source>фьючерсы</source>
        <translation>futures</translation>
    </message>
    <message>
        <source>акции</source>
        <translation>shares</translation>
    </message>
    <message>
        <source>фьючерсов</source>
        <translation>futures</translation>
    </message>
    <message>
        <source>акций</source>
        <translation>shares</translation>
    </message>
    <message>
        <source>У </source>
        <translation>Instrument </translation>
    </message>
    <message>
        <source>у </source>
        <translation>instrument </translation>
    </message>
    <message>
        <source>; ещё строк с ошибками: %1</source>
        <translation>; more rows with errors: %1</translation>
    </message>
    <message>
        <source>Прежние цифры оставлены: %1.</source>
        <translation>The earlier figures were kept: %1.</translation>
    </message>
    <message>
        <source>Нет связи с сервером биржи %1: проверьте подключение к интернету.</source>
        <translation>No connection to the exchange server %1: check your internet connection.</translation>
    </message>
    <message>
        <source>Сервер биржи ничего не присылал %1 секунд; загрузка остановлена.</source>
        <translation>The exchange server sent nothing for %1 seconds; loading stopped.</translation>
    </message>
    <message>
        <source>Ответ сервера биржи не пришёл целиком за %1 минуты; загрузка остановлена.</source>
        <translation>The exchange server&apos;s answer did not arrive in full within %1 minutes; loading stopped.</translation>
    </message>
    <message>
        <source>Ответ сервера биржи больше %1 МБ; загрузка остановлена.</source>
        <translation>The exchange server&apos;s answer is larger than %1 MB; loading stopped.</translation>
    </message>
    <message>
        <source>Сервер биржи отослал запрос на другой адрес (%1); ответ не с сервера биржи не принимается.</source>
        <translation>The exchange server redirected the request to another address (%1); an answer not from the exchange server is not accepted.</translation>
    </message>
    <message>
        <source>не указан</source>
        <translation>not given</translation>
    </message>
    <message>
        <source>Сервер биржи ответил ошибкой %1.</source>
        <translation>The exchange server answered with error %1.</translation>
    </message>
    <message>
        <source>«%1» — не код инструмента биржи.</source>
        <translation>«%1» is not an exchange instrument code.</translation>
    </message>
    <message>
        <source>Адрес сервера биржи должен начинаться с https://.</source>
        <translation>The exchange server address must begin with https://.</translation>
    </message>
    <message>
        <source>Загрузка с биржи отменена. </source>
        <translation>Loading from the exchange cancelled. </translation>
    </message>
    <message>
        <source>Загрузка с биржи: %1…</source>
        <translation>Loading from the exchange: %1…</translation>
    </message>
    <message>
        <source>Загрузка с биржи: %1, получено %2 КБ…</source>
        <translation>Loading from the exchange: %1, %2 KB received…</translation>
    </message>
    <message>
        <source>Биржа прислала %1 — %2, а сохранено %3. Заменить сохранённые %4 присланным списком?</source>
        <translation>The exchange sent %1 — %2, while %3 are saved. Replace the saved %4 with the list sent?</translation>
    </message>
    <message>
        <source>Список %1 не применён: прислано %2 при %3 сохранённых.</source>
        <translation>The list of %1 was not applied: %2 sent against %3 saved.</translation>
    </message>
    <message>
        <source>Инструмент %1 обновлён с биржи.</source>
        <translation>Instrument %1 updated from the exchange.</translation>
    </message>
    <message>
        <source>Инструмент %1 не обновлён: %2.</source>
        <translation>Instrument %1 not updated: %2.</translation>
    </message>
    <message>
        <source>Биржа не знает инструмент %1.</source>
        <translation>The exchange does not know the instrument %1.</translation>
    </message>
    <message>
        <source>Сервер биржи прислал пустой список инструментов.</source>
        <translation>The exchange server sent an empty list of instruments.</translation>
    </message>
    <message>
        <source>Инструменты биржи обновлены: %1.</source>
        <translation>Exchange instruments updated: %1.</translation>
    </message>
    <message>
        <source>Загрузка с биржи: сохранение…</source>
        <translation>Loading from the exchange: saving…</translation>
    </message>
    <message>
        <source>Сохранённые инструменты не изменены.</source>
        <translation>The saved instruments are unchanged.</translation>
    </message>
    <message>
        <source>Контракт %1 больше не торгуется: его последний день торгов %2. Выберите следующий контракт.</source>
        <translation>The contract %1 no longer trades: its last trading day was %2. Choose the next contract.</translation>
    </message>
    <message>
        <source>Сегодня последний день торгов контрактом</source>
        <translation>Today is the contract&apos;s last trading day</translation>
    </message>
    <message>
        <source>Последний день торгов %1, через %2 дн.</source>
        <translation>Last trading day %1, in %2 d.</translation>
    </message>
    <message>
        <source>до %1</source>
        <translation>until %1</translation>
    </message>
    <message>
        <source>Инструменты биржи не прочитаны</source>
        <translation>The exchange instruments were not read</translation>
    </message>
    <message>
        <source>Инструменты биржи не сохранены</source>
        <translation>The exchange instruments were not saved</translation>
    </message>
    <message>
        <source>код</source>
        <translation>code</translation>
    </message>
    <message>
        <source>название</source>
        <translation>name</translation>
    </message>
    <message>
        <source>полное название</source>
        <translation>full name</translation>
    </message>
    <message>
        <source>число знаков цены</source>
        <translation>number of price decimals</translation>
    </message>
    <message>
        <source>шаг цены</source>
        <translation>price step</translation>
    </message>
    <message>
        <source>стоимость шага цены</source>
        <translation>price step value</translation>
    </message>
    <message>
        <source>ГО</source>
        <translation>initial margin</translation>
    </message>
    <message>
        <source>размер контракта</source>
        <translation>contract size</translation>
    </message>
    <message>
        <source>последний день торгов</source>
        <translation>last trading day</translation>
    </message>
    <message>
        <source>размер лота</source>
        <translation>lot size</translation>
    </message>
    <message>
        <source>цена закрытия</source>
        <translation>closing price</translation>
    </message>
    <message>
        <source>время расчёта ГО</source>
        <translation>margin calculation time</translation>
    </message>
    <message>
        <source>расчётная цена</source>
        <translation>settlement price</translation>
    </message>
    <message>
        <source>верхний лимит цены</source>
        <translation>upper price limit</translation>
    </message>
    <message>
        <source>нижний лимит цены</source>
        <translation>lower price limit</translation>
    </message>
    <message>
        <source>сбор биржи</source>
        <translation>exchange fee</translation>
    </message>
    <message>
        <source>В ответе сервера биржи нет столбца %1</source>
        <translation>The exchange server&apos;s answer has no column %1</translation>
    </message>
    <message>
        <source>%1 биржа не указала</source>
        <translation>%1: not given by the exchange</translation>
    </message>
    <message>
        <source>%1 %2 — не положительное число</source>
        <translation>%1 %2 is not a positive number</translation>
    </message>
    <message>
        <source>%1 %2 — не целое число знаков</source>
        <translation>%1 %2 is not a whole number of decimals</translation>
    </message>
    <message>
        <source>%1 %2 — не дата</source>
        <translation>%1 %2 is not a date</translation>
    </message>
    <message>
        <source>У инструмента %1 %2 (%3)</source>
        <translation>Instrument %1: %2 (%3)</translation>
    </message>
    <message>
        <source>%1 — не целое число акций</source>
        <translation>%1 is not a whole number of shares</translation>
    </message>
    <message>
        <source>Сервер биржи ответил не списком инструментов (ответ не в формате JSON)</source>
        <translation>The exchange server did not answer with a list of instruments (the answer is not JSON)</translation>
    </message>
    <message>
        <source>В ответе сервера биржи нет таблицы инструментов (securities)</source>
        <translation>The exchange server&apos;s answer has no table of instruments (securities)</translation>
    </message>
    <message>
        <source>Список столбцов в ответе сервера биржи испорчен</source>
        <translation>The list of columns in the exchange server&apos;s answer is corrupted</translation>
    </message>
    <message>
        <source>Строка %1 ответа сервера биржи не совпадает со списком столбцов</source>
        <translation>Row %1 of the exchange server&apos;s answer does not match the list of columns</translation>
    </message>
    <message>
        <source>Строка %1 ответа сервера биржи: код инструмента не похож на код биржи</source>
        <translation>Row %1 of the exchange server&apos;s answer: the instrument code does not look like an exchange code</translation>
    </message>
    <message>
        <source>Файл «%1» не прочитан: %2. Инструменты биржи при запуске не обновляются.</source>
        <translation>The file «%1» was not read: %2. Exchange instruments are not updated at start.</translation>
    </message>
    <message>
        <source>в нём не «1» и не «0»</source>
        <translation>it holds neither «1» nor «0»</translation>
    </message>
    <message>
        <source> Прежний файл, который не читался, отложен как «%1».</source>
        <translation> The earlier file, which could not be read, was set aside as «%1».</translation>
    </message>
    <message>
        <source>Настройка не сохранена в файл «%1»: %2</source>
        <translation>The setting was not saved to the file «%1»: %2</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>Измерение остановлено. </source>
        <translation>Measuring stopped. </translation>
    </message>
    <message>
        <source>Худший и лучший ход измерены у сделок: %1 из %2</source>
        <translation>Worst and best excursion measured for trades: %1 of %2</translation>
    </message>
    <message>
        <source>; без свечей биржи в дни сделки: %1</source>
        <translation>; without exchange candles on the trade&apos;s days: %1</translation>
    </message>
    <message>
        <source>; не закрыты, без тикера или без стопа: %1</source>
        <translation>; not closed, without a ticker or without a stop: %1</translation>
    </message>
    <message>
        <source> У Forex нет свечей биржи: ячейки его сделок (%1) пусты.</source>
        <translation> Forex has no exchange candles: the cells of its trades (%1) are empty.</translation>
    </message>
    <message>
        <source>ДД.ММ.ГГГГ</source>
        <translation>DD.MM.YYYY</translation>
    </message>
    <message>
        <source>Доля выхода — больше 0 %: какую часть позиции вы закрыли?</source>
        <translation>The exit share must be above 0%: what part of the position did you close?</translation>
    </message>
    <message>
        <source>Сделка уже закрыта: её итог заменяет только выход всей позиции, 100 %.</source>
        <translation>The trade is already closed: its outcome can only be replaced by an exit of the whole position, 100%.</translation>
    </message>
    <message>
        <source>Доля выхода %1 % больше, чем осталось в сделке: %2 %.</source>
        <translation>The exit share %1% is more than is left in the trade: %2%.</translation>
    </message>
    <message>
        <source>Выходы этой сделки с их заметками не поместятся в ячейку журнала (не больше %1 байт): сократите заметку.</source>
        <translation>The exits of this trade with their notes will not fit in a journal cell (at most %1 bytes): shorten the note.</translation>
    </message>
    <message>
        <source>одного лота</source>
        <translation>one lot</translation>
    </message>
    <message>
        <source>одной акции</source>
        <translation>one share</translation>
    </message>
    <message>
        <source>одного контракта</source>
        <translation>one contract</translation>
    </message>
    <message>
        <source>одной единицы лота</source>
        <translation>one lot unit</translation>
    </message>
    <message>
        <source>Доля выхода %1 % — меньше %2 из %3: укажите долю больше.</source>
        <translation>The exit share %1% is less than %2 of %3: give a larger share.</translation>
    </message>
    <message>
        <source>%1 акций, %2 %3</source>
        <translation>%1 shares, %2 %3</translation>
    </message>
    <message>
        <source>%1 акций</source>
        <translation>%1 shares</translation>
    </message>
    <message>
        <source>%1 контр.</source>
        <translation>%1 contr.</translation>
    </message>
    <message>
        <source>лот %1</source>
        <translation>lot %1</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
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
        <source>Позиция</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Вход</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Стоп</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Цель</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Цели</source>
        <translation>Targets</translation>
    </message>
    <message>
        <source>Объём</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Оптимальный объём</source>
        <translation>Optimal size</translation>
    </message>
    <message>
        <source>Риск, %</source>
        <translation>Risk, %</translation>
    </message>
    <message>
        <source>Риск</source>
        <translation>Risk</translation>
    </message>
    <message>
        <source>Доходность, %</source>
        <translation>Return, %</translation>
    </message>
    <message>
        <source>Доходность</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Валюта</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Вывод</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Стоимость единицы цены</source>
        <translation>Value of a price unit</translation>
    </message>
    <message>
        <source>Издержки входа</source>
        <translation>Entry costs</translation>
    </message>
    <message>
        <source>Издержки выхода</source>
        <translation>Exit costs</translation>
    </message>
    <message>
        <source>Издержки выхода на единицу цены</source>
        <translation>Exit costs per price unit</translation>
    </message>
    <message>
        <source>Цена выхода</source>
        <translation>Exit price</translation>
    </message>
    <message>
        <source>Дата выхода</source>
        <translation>Exit date</translation>
    </message>
    <message>
        <source>Заметка</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Результат, R</source>
        <translation>Result, R</translation>
    </message>
    <message>
        <source>Состояние</source>
        <translation>State</translation>
    </message>
    <message>
        <source>ГО</source>
        <translation>Margin</translation>
    </message>
    <message>
        <source>Нарушенные лимиты</source>
        <translation>Limits breached</translation>
    </message>
    <message>
        <source>Теги</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>Выходы</source>
        <translation>Exits</translation>
    </message>
    <message>
        <source>Цена пересчёта</source>
        <translation>Conversion price</translation>
    </message>
    <message>
        <source>Лот, акций</source>
        <translation>Lot, shares</translation>
    </message>
    <message>
        <source>Счёт</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>По сделкам брокера</source>
        <translation>By broker fills</translation>
    </message>
    <message>
        <source>Вход по сделкам</source>
        <translation>Entry by fills</translation>
    </message>
    <message>
        <source>Исполненный объём</source>
        <translation>Filled size</translation>
    </message>
    <message>
        <source>Комиссии и своп по сделкам</source>
        <translation>Fees and swap by fills</translation>
    </message>
    <message>
        <source>Проскальзывание входа, шагов</source>
        <translation>Entry slippage, steps</translation>
    </message>
    <message>
        <source>Проскальзывание входа</source>
        <translation>Entry slippage</translation>
    </message>
    <message>
        <source>Выход за стоп, шагов</source>
        <translation>Exit beyond the stop, steps</translation>
    </message>
    <message>
        <source>Худший ход, R</source>
        <translation>Worst excursion, R</translation>
    </message>
    <message>
        <source>Лучший ход, R</source>
        <translation>Best excursion, R</translation>
    </message>
    <message>
        <source>Ячейку «%1» этой сделки не прочитать: её изменила другая программа или файл журнала повреждён. Сделка не учтена в статистике. </source>
        <translation>The cell «%1» of this trade cannot be read: another program changed it or the journal file is damaged. The trade is left out of the statistics. </translation>
    </message>
    <message>
        <source>Запишите итог сделки заново кнопкой «Записать результат».</source>
        <translation>Record the trade&apos;s outcome again with the «Record result» button.</translation>
    </message>
    <message>
        <source>Запишите её теги заново кнопкой «Записать теги».</source>
        <translation>Record its tags again with the «Record tags» button.</translation>
    </message>
    <message>
        <source>Внесите сделку заново или исправьте запись в файле журнала.</source>
        <translation>Enter the trade again or correct the record in the journal file.</translation>
    </message>
    <message>
        <source>В журнале здесь текст, а не число: запись изменила другая программа. Сделка не учтена в статистике. </source>
        <translation>The journal holds text here, not a number: another program changed the record. The trade is left out of the statistics. </translation>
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
        <source>не число</source>
        <translation>not a number</translation>
    </message>
    <message>
        <source>не прочитано</source>
        <translation>not read</translation>
    </message>
    <message>
        <source>Цена выхода должна быть больше нуля.</source>
        <translation>The exit price must be above zero.</translation>
    </message>
    <message>
        <source>Дата выхода %1 раньше даты плана %2.</source>
        <translation>The exit date %1 is before the plan&apos;s date %2.</translation>
    </message>
    <message>
        <source>Заметка слишком длинная: не больше %1 байт (около %2 русских букв).</source>
        <translation>The note is too long: at most %1 bytes (about %2 Cyrillic letters).</translation>
    </message>
    <message>
        <source>Цена выхода слишком велика: результат не поместится в журнал.</source>
        <translation>The exit price is too large: the result will not fit in the journal.</translation>
    </message>
    <message>
        <source>в названии инструмента есть табуляция, перевод строки или другой служебный знак</source>
        <translation>the instrument name holds a tab, a line break or another control character</translation>
    </message>
    <message>
        <source>цена входа должна быть больше нуля</source>
        <translation>the entry price must be above zero</translation>
    </message>
    <message>
        <source>стоп должен быть больше нуля</source>
        <translation>the stop must be above zero</translation>
    </message>
    <message>
        <source>цель должна быть больше нуля</source>
        <translation>the target must be above zero</translation>
    </message>
    <message>
        <source>стоп лонга должен быть ниже входа, стоп шорта — выше</source>
        <translation>a long&apos;s stop must be below the entry, a short&apos;s above it</translation>
    </message>
    <message>
        <source>объём должен быть больше нуля</source>
        <translation>the size must be above zero</translation>
    </message>
    <message>
        <source>оптимальный объём не может быть меньше нуля</source>
        <translation>the optimal size cannot be below zero</translation>
    </message>
    <message>
        <source>риск не может быть меньше нуля</source>
        <translation>the risk cannot be below zero</translation>
    </message>
    <message>
        <source>стоимость единицы цены должна быть больше нуля</source>
        <translation>the value of a price unit must be above zero</translation>
    </message>
    <message>
        <source>издержки не могут быть меньше нуля</source>
        <translation>the costs cannot be below zero</translation>
    </message>
    <message>
        <source>цена пересчёта не может быть меньше нуля</source>
        <translation>the conversion price cannot be below zero</translation>
    </message>
    <message>
        <source>цена пересчёта бывает только у сделки Forex</source>
        <translation>only a Forex trade has a conversion price</translation>
    </message>
    <message>
        <source>лот — целое число акций от 1 до 1 000 000 000, или 0, когда он не известен</source>
        <translation>the lot is a whole number of shares from 1 to 1 000 000 000, or 0 when it is not known</translation>
    </message>
    <message>
        <source>лот бывает только у сделки с акциями</source>
        <translation>only a stock trade has a lot</translation>
    </message>
    <message>
        <source>цена цели должна быть больше нуля</source>
        <translation>the target price must be above zero</translation>
    </message>
    <message>
        <source>цена цели слишком велика для журнала</source>
        <translation>the target price is too large for the journal</translation>
    </message>
    <message>
        <source>доля цели должна быть больше 0 и не больше 100 %</source>
        <translation>a target&apos;s share must be above 0 and at most 100%</translation>
    </message>
    <message>
        <source>доли целей в сумме не 100 %</source>
        <translation>the targets&apos; shares do not add up to 100%</translation>
    </message>
    <message>
        <source>состояние «%1»</source>
        <translation>state «%1»</translation>
    </message>
    <message>
        <source>инструмент «%1…»</source>
        <translation>instrument «%1…»</translation>
    </message>
    <message>
        <source>тег «%1»</source>
        <translation>tag «%1»</translation>
    </message>
    <message>
        <source>счёт %1</source>
        <translation>account %1</translation>
    </message>
    <message>
        <source>с %1</source>
        <translation>from %1</translation>
    </message>
    <message>
        <source>по %1</source>
        <translation>to %1</translation>
    </message>
    <message>
        <source>Не учтено сделок, где в журнале вместо числа текст («%1» в таблице): %2</source>
        <translation>Trades left out because the journal holds text instead of a number («%1» in the table): %2</translation>
    </message>
    <message>
        <source>Не учтено сделок, где цели, выходы или теги в журнале не прочитать («%1» в таблице): %2</source>
        <translation>Trades left out because their targets, exits or tags in the journal cannot be read («%1» in the table): %2</translation>
    </message>
    <message>
        <source>%1 на сделку (в деньгах — нет: валюты разные)</source>
        <translation>%1 per trade (not in money: the currencies differ)</translation>
    </message>
    <message>
        <source>%1 или %2 на сделку</source>
        <translation>%1 or %2 per trade</translation>
    </message>
    <message>
        <source>— (валюты разные)</source>
        <translation>— (the currencies differ)</translation>
    </message>
    <message>
        <source>Сделок: %1, с записанным итогом: %2
Доля прибыльных: %3
Средний результат: %4
Матожидание: %5
Профит-фактор: %6
Наибольшая просадка: %7</source>
        <translation>Trades: %1, with a recorded outcome: %2
Win rate: %3
Average result: %4
Expectancy: %5
Profit factor: %6
Largest drawdown: %7</translation>
    </message>
    <message>
        <source>Журнал сделок</source>
        <translation>Trade journal</translation>
    </message>
    <message>
        <source>Рынка «%1» нет: показаны все рынки.</source>
        <translation>There is no market «%1»: all markets are shown.</translation>
    </message>
    <message>
        <source>Состояния «%1» нет: показаны все.</source>
        <translation>There is no state «%1»: all are shown.</translation>
    </message>
    <message>
        <source>с</source>
        <translation>from</translation>
    </message>
    <message>
        <source>по</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Дата «%1» не в виде %2 — пока не учитывается.</source>
        <translation>The date «%1» is not in the form %2 — not applied yet.</translation>
    </message>
    <message>
        <source>Тега «%1» в журнале нет: показаны все теги.</source>
        <translation>The journal has no tag «%1»: all tags are shown.</translation>
    </message>
    <message>
        <source>Дата «по» раньше даты «с»: в таком периоде сделок нет.</source>
        <translation>The «to» date is before the «from» date: there are no trades in such a period.</translation>
    </message>
    <message>
        <source>План: %1</source>
        <translation>Plan: %1</translation>
    </message>
    <message>
        <source>Выберите сделку в таблице журнала.</source>
        <translation>Choose a trade in the journal table.</translation>
    </message>
    <message>
        <source>Введите цену выхода.</source>
        <translation>Enter the exit price.</translation>
    </message>
    <message>
        <source>Цена выхода «%1» — не число.</source>
        <translation>The exit price «%1» is not a number.</translation>
    </message>
    <message>
        <source>Доля выхода «%1» — не число.</source>
        <translation>The exit share «%1» is not a number.</translation>
    </message>
    <message>
        <source>Доля выхода «%1» больше 100 %: укажите, какую часть позиции вы закрыли.</source>
        <translation>The exit share «%1» is above 100%: give the part of the position you closed.</translation>
    </message>
    <message>
        <source>Цена выхода «%1» слишком мала для журнала.</source>
        <translation>The exit price «%1» is too small for the journal.</translation>
    </message>
    <message>
        <source>Дата выхода — в виде %1, например 05.03.2026.</source>
        <translation>The exit date goes in the form %1, for example 05.03.2026.</translation>
    </message>
    <message>
        <source>В записи этой сделки поле «%1» — не число: итог по ней не посчитать. Исправьте запись в файле журнала или внесите сделку заново.</source>
        <translation>In this trade&apos;s record the field «%1» is not a number: its outcome cannot be computed. Correct the record in the journal file or enter the trade again.</translation>
    </message>
    <message>
        <source>Выход %1 % (%2) записан в журнал: %3 %4; в сделке осталось %5 %.</source>
        <translation>Exit of %1% (%2) recorded in the journal: %3 %4; %5% is left in the trade.</translation>
    </message>
    <message>
        <source>Итог сделки записан в журнал: %1 %2%3.</source>
        <translation>The trade&apos;s outcome recorded in the journal: %1 %2%3.</translation>
    </message>
    <message>
        <source>Состояние «%1» — не «План», «Открыта» или «Отменена».</source>
        <translation>The state «%1» is not «Plan», «Open» or «Cancelled».</translation>
    </message>
    <message>
        <source>Состояние сделки: «%1».</source>
        <translation>Trade state: «%1».</translation>
    </message>
    <message>
        <source>Экспорт журнала в CSV</source>
        <translation>Export the journal to CSV</translation>
    </message>
    <message>
        <source>В файл &quot;%1&quot; записано сделок: %2.</source>
        <translation>Trades written to the file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Импорт журнала из CSV</source>
        <translation>Import the journal from CSV</translation>
    </message>
    <message>
        <source>Все рынки</source>
        <translation>All markets</translation>
    </message>
    <message>
        <source>Все состояния</source>
        <translation>All states</translation>
    </message>
    <message>
        <source>Кривая капитала в R, сделки по дате выхода</source>
        <translation>Equity curve in R, trades by exit date</translation>
    </message>
    <message>
        <source>Кривая капитала в R: у показанных сделок нет записанного итога</source>
        <translation>Equity curve in R: the trades shown have no recorded outcome</translation>
    </message>
    <message>
        <source>Статистика показанных сделок</source>
        <translation>Statistics of the trades shown</translation>
    </message>
    <message>
        <source>Итог выбранной сделки</source>
        <translation>Outcome of the chosen trade</translation>
    </message>
    <message>
        <source>Записать результат</source>
        <translation>Record result</translation>
    </message>
    <message>
        <source>Сменить состояние</source>
        <translation>Change state</translation>
    </message>
    <message>
        <source>Все теги</source>
        <translation>All tags</translation>
    </message>
    <message>
        <source>Статистика по тегам показанных сделок</source>
        <translation>Statistics by tag of the trades shown</translation>
    </message>
    <message>
        <source>Записать теги</source>
        <translation>Record tags</translation>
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
        <source>Экспорт в CSV…</source>
        <translation>Export to CSV…</translation>
    </message>
    <message>
        <source>Импорт из CSV…</source>
        <translation>Import from CSV…</translation>
    </message>
    <message>
        <source>Ход выбранной</source>
        <translation>Excursion of chosen</translation>
    </message>
    <message>
        <source>Ход показанных</source>
        <translation>Excursions of shown</translation>
    </message>
    <message>
        <source>Сделка от %1: %2</source>
        <translation>Trade of %1: %2</translation>
    </message>
    <message>
        <source>, %1, вход %2, стоп %3, %4, риск %5 %6; итог </source>
        <translation>, %1, entry %2, stop %3, %4, risk %5 %6; outcome </translation>
    </message>
    <message>
        <source>цель %1</source>
        <translation>target %1</translation>
    </message>
    <message>
        <source>цели %1</source>
        <translation>targets %1</translation>
    </message>
    <message>
        <source>не записан</source>
        <translation>not recorded</translation>
    </message>
    <message>
        <source>; выходы %1</source>
        <translation>; exits %1</translation>
    </message>
    <message>
        <source>, в сделке %1 %</source>
        <translation>, %1% still in the trade</translation>
    </message>
    <message>
        <source>Сделка не выбрана: в таблице нет ни одной.</source>
        <translation>No trade chosen: the table holds none.</translation>
    </message>
    <message>
        <source>У сделки тегов %1: не больше %2.</source>
        <translation>The trade has %1 tags: at most %2.</translation>
    </message>
    <message>
        <source>Теги сделки слишком длинные: не больше %1 байт (около %2 русских букв).</source>
        <translation>The trade&apos;s tags are too long: at most %1 bytes (about %2 Cyrillic letters).</translation>
    </message>
    <message>
        <source>Теги сделки убраны.</source>
        <translation>The trade&apos;s tags removed.</translation>
    </message>
    <message>
        <source>Теги сделки записаны: %1.</source>
        <translation>The trade&apos;s tags recorded: %1.</translation>
    </message>
    <message>
        <source>выход по %1 от %2</source>
        <translation>exit at %1 on %2</translation>
    </message>
    <message>
        <source>выходы %1</source>
        <translation>exits %1</translation>
    </message>
    <message>
        <source>, заметка «%1»</source>
        <translation>, note «%1»</translation>
    </message>
    <message>
        <source>У сделки уже записан итог: %1<byte value="xd"/><byte value="xd"/>Заменить его одним выходом всей позиции по %2 от %3? %4</source>
        <translation>The trade already has a recorded outcome: %1<byte value="xd"/><byte value="xd"/>Replace it with one exit of the whole position at %2 on %3? %4</translation>
    </message>
    <message>
        <source>Записанный итог будет удалён.</source>
        <translation>The recorded outcome will be deleted.</translation>
    </message>
    <message>
        <source>Записанные выходы и их заметки будут удалены.</source>
        <translation>The recorded exits and their notes will be deleted.</translation>
    </message>
    <message>
        <source>В этом запуске программы нет связи с биржей.</source>
        <translation>This run of the program has no connection to the exchange.</translation>
    </message>
    <message>
        <source>Среди показанных сделок нет закрытых.</source>
        <translation>None of the trades shown is closed.</translation>
    </message>
    <message>
        <source>Худший и лучший ход считаются у закрытой сделки.</source>
        <translation>The worst and best excursion are measured for a closed trade.</translation>
    </message>
    <message>
        <source>У Forex нет свечей биржи: ход сделки не измерить.</source>
        <translation>Forex has no exchange candles: the trade&apos;s excursion cannot be measured.</translation>
    </message>
    <message>
        <source>Свечи биржи: сделка %1 из %2… (нажмите ещё раз, чтобы остановить)</source>
        <translation>Exchange candles: trade %1 of %2… (press again to stop)</translation>
    </message>
    <message>
        <source>Импорт отчёта брокера</source>
        <translation>Import a broker statement</translation>
    </message>
    <message>
        <source>План не записан: «%1»%2 больше, чем журнал может учесть (до %3). Проверьте цены, объём и капитал.</source>
        <translation>Plan not saved: «%1»%2 is more than the journal can hold (up to %3). Check the prices, the size and the capital.</translation>
    </message>
    <message>
        <source>План не записан: теги длиннее %1 байт (около %2 русских букв).</source>
        <translation>Plan not saved: the tags are longer than %1 bytes (about %2 Cyrillic letters).</translation>
    </message>
    <message>
        <source>Нечего записывать: сначала рассчитайте сделку.</source>
        <translation>Nothing to save: calculate a trade first.</translation>
    </message>
    <message>
        <source>План не записан: позиция не теряет денег на стопе — укажите размер «Беру позицию» больше 0.</source>
        <translation>Plan not saved: the position loses no money at the stop — make the size in «Position taken» above 0.</translation>
    </message>
    <message>
        <source>План сделки записан в журнал.</source>
        <translation>Trade plan saved to the journal.</translation>
    </message>
    <message>
        <source>Всё равно записать план в журнал?</source>
        <translation>Save the plan to the journal anyway?</translation>
    </message>
    <message>
        <source>Тег</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Сделок</source>
        <translation>Trades</translation>
    </message>
    <message>
        <source>С итогом</source>
        <translation>With outcome</translation>
    </message>
    <message>
        <source>Доля прибыльных</source>
        <translation>Win rate</translation>
    </message>
    <message>
        <source>Средний R</source>
        <translation>Average R</translation>
    </message>
    <message>
        <source>Матожидание, R</source>
        <translation>Expectancy, R</translation>
    </message>
    <message>
        <source>Профит-фактор</source>
        <translation>Profit factor</translation>
    </message>
    <message>
        <source>без тега</source>
        <translation>no tag</translation>
    </message>
    <message>
        <source>Худший ход прибыльных: %1, лучший ход убыточных: %2; прибыльных, уходивших ниже %3 R: %4 из %5 (измерено сделок: %6)</source>
        <translation>Worst excursion of winners: %1, best excursion of losers: %2; winners that went below %3 R: %4 of %5 (trades measured: %6)</translation>
    </message>
    <message>
        <source>Перевес по журналу: нет сделок с итогом в R.</source>
        <translation>Edge by the journal: no trades with a result in R.</translation>
    </message>
    <message>
        <source>Перевес по журналу: средняя прибыль %1, средний убыток %2, отношение %3</source>
        <translation>Edge by the journal: average win %1, average loss %2, payoff ratio %3</translation>
    </message>
    <message>
        <source>Вы рискуете %1 %, по вашему журналу Келли — нужны и прибыльные, и убыточные сделки</source>
        <translation>You risk %1%; by your journal Kelly needs both winning and losing trades</translation>
    </message>
    <message>
        <source>По вашему журналу Келли — нужны и прибыльные, и убыточные сделки</source>
        <translation>By your journal Kelly needs both winning and losing trades</translation>
    </message>
    <message>
        <source>Вы рискуете %1 %, по вашему журналу Келли %2: перевеса нет</source>
        <translation>You risk %1%; by your journal Kelly is %2: no edge</translation>
    </message>
    <message>
        <source>По вашему журналу Келли %2: перевеса нет</source>
        <translation>By your journal Kelly is %2: no edge</translation>
    </message>
    <message>
        <source>Вы рискуете %1 %, по вашему журналу Келли %2, половина %3</source>
        <translation>You risk %1%; by your journal Kelly is %2, half of it %3</translation>
    </message>
    <message>
        <source>По вашему журналу Келли %2, половина %3</source>
        <translation>By your journal Kelly is %2, half of it %3</translation>
    </message>
    <message>
        <source>Сделок с итогом в R: %1 — меньше %2, пока ненадёжно.</source>
        <translation>Trades with a result in R: %1 — fewer than %2, not yet reliable.</translation>
    </message>
</context>
<context>
    <name>JournalCsv</name>
    <message>
        <source>нет цены выхода, а итог сделки указан</source>
        <translation>no exit price, yet the trade&apos;s outcome is given</translation>
    </message>
    <message>
        <source>нет даты выхода</source>
        <translation>no exit date</translation>
    </message>
    <message>
        <source>«%1» — не день в виде ДД.ММ.ГГГГ или ГГГГ-ММ-ДД</source>
        <translation>«%1» is not a day in the form DD.MM.YYYY or YYYY-MM-DD</translation>
    </message>
    <message>
        <source>в файле %1, а по плану и цене выхода выходит %2</source>
        <translation>the file says %1, while the plan and the exit price give %2</translation>
    </message>
    <message>
        <source>в файле %1, а у плана нет риска, и R не считается</source>
        <translation>the file says %1, while the plan has no risk and R is not computed</translation>
    </message>
    <message>
        <source>доля выхода не больше 0 %</source>
        <translation>the exit share is not above 0%</translation>
    </message>
    <message>
        <source>цена выхода больше %1: слишком велика для журнала</source>
        <translation>the exit price is above %1: too large for the journal</translation>
    </message>
    <message>
        <source>доли выходов вместе больше 100 %: %1 %</source>
        <translation>the exit shares together are above 100%: %1%</translation>
    </message>
    <message>
        <source>итог указан, а выходы закрыли не всю позицию</source>
        <translation>the outcome is given, but the exits did not close the whole position</translation>
    </message>
    <message>
        <source>в файле %1, а по выходам выходит %2</source>
        <translation>the file says %1, while the exits give %2</translation>
    </message>
    <message>
        <source>«%1» — не дата и время в виде ГГГГ-ММ-ДД ЧЧ:ММ:СС</source>
        <translation>«%1» is not a date and time in the form YYYY-MM-DD HH:MM:SS</translation>
    </message>
    <message>
        <source>тегов %1, больше %2</source>
        <translation>%1 tags, more than %2</translation>
    </message>
    <message>
        <source>у сделки с итогом состояние не «Закрыта»</source>
        <translation>a trade with an outcome has a state other than «Закрыта»</translation>
    </message>
    <message>
        <source>состояние «Закрыта» без итога сделки</source>
        <translation>the state «Закрыта» without the trade&apos;s outcome</translation>
    </message>
    <message>
        <source>Это не файл журнала: в первой строке нет заголовка из %1 столбцов журнала</source>
        <translation>This is not a journal file: the first line has no header of %1 journal columns</translation>
    </message>
    <message>
        <source>та же сделка, что в строке %1</source>
        <translation>the same trade as on line %1</translation>
    </message>
    <message>
        <source>не число</source>
        <translation>not a number</translation>
    </message>
    <message>
        <source>число «%1» слишком велико для журнала</source>
        <translation>the number «%1» is too large for the journal</translation>
    </message>
    <message>
        <source>неизвестный рынок «%1»</source>
        <translation>unknown market «%1»</translation>
    </message>
    <message>
        <source>не «Лонг» и не «Шорт»</source>
        <translation>neither «Лонг» nor «Шорт»</translation>
    </message>
    <message>
        <source>не цели вида «110 — 60 %; 125 — 40 %»</source>
        <translation>not targets in the form «110 — 60 %; 125 — 40 %»</translation>
    </message>
    <message>
        <source>состояние не «План», «Открыта», «Закрыта» или «Отменена»</source>
        <translation>the state is not «План», «Открыта», «Закрыта» or «Отменена»</translation>
    </message>
    <message>
        <source>не выходы вида «116 — 60 % — 05.03.2026; 125 — 40 % — 07.03.2026»</source>
        <translation>not exits in the form «116 — 60 % — 05.03.2026; 125 — 40 % — 07.03.2026»</translation>
    </message>
    <message>
        <source>в файле %1, а по плану из журнала и цене выхода выходит %2</source>
        <translation>the file says %1, while the journal&apos;s plan and the exit price give %2</translation>
    </message>
    <message>
        <source>дата выхода %1 позже сегодняшнего дня (%2)</source>
        <translation>the exit date %1 is later than today (%2)</translation>
    </message>
    <message>
        <source>у этой сделки в журнале уже записан другой итог: выход по %1 %2</source>
        <translation>the journal already holds another outcome for this trade: exit at %1 %2</translation>
    </message>
    <message>
        <source>Будут добавлены: %1
Будут дополнены: %2 (итог сделки к плану, который уже есть в журнале)</source>
        <translation>To be added: %1
To be completed: %2 (the trade&apos;s outcome for a plan already in the journal)</translation>
    </message>
    <message>
        <source>Уже есть в журнале и будут пропущены: %1</source>
        <translation>Already in the journal, to be skipped: %1</translation>
    </message>
    <message>
        <source>Журнал изменился, пока файл проверялся. Начните импорт снова.</source>
        <translation>The journal changed while the file was being checked. Start the import again.</translation>
    </message>
    <message>
        <source>Добавлено записей в журнал: %1, дополнено итогом: %2.</source>
        <translation>Records added to the journal: %1, completed with an outcome: %2.</translation>
    </message>
    <message>
        <source>Импорт журнала</source>
        <translation>Journal import</translation>
    </message>
    <message>
        <source>Записать в журнал?</source>
        <translation>Write to the journal?</translation>
    </message>
    <message>
        <source>В файле нет записей, которые можно добавить в журнал.</source>
        <translation>The file holds no records that can be added to the journal.</translation>
    </message>
</context>
<context>
    <name>JournalStore</name>
    <message>
        <source>Отложить этот файл под именем journal-damaged.db (он не будет удалён) и начать новый, пустой журнал? Отмена — журнал останется закрытым до перезапуска программы.</source>
        <translation>Set this file aside as journal-damaged.db (it will not be deleted) and start a new, empty journal? Cancel — the journal stays closed until the program is restarted.</translation>
    </message>
    <message>
        <source>Отложить повреждённый файл под именем journal-damaged.db (он не будет удалён) и начать новый, пустой журнал? Отмена — журнал останется закрытым до перезапуска программы.</source>
        <translation>Set the damaged file aside as journal-damaged.db (it will not be deleted) and start a new, empty journal? Cancel — the journal stays closed until the program is restarted.</translation>
    </message>
    <message>
        <source>; он оставлен как есть</source>
        <translation>; it is left as it is</translation>
    </message>
    <message>
        <source>Журнал сделок закрыт: файл &apos;%1&apos; повреждён. Перезапустите программу, чтобы начать новый журнал.</source>
        <translation>The trade journal is closed: the file &apos;%1&apos; is damaged. Restart the program to start a new journal.</translation>
    </message>
    <message>
        <source>Повреждённый журнал &apos;%1&apos; не удалось отложить. %2</source>
        <translation>The damaged journal &apos;%1&apos; could not be set aside. %2</translation>
    </message>
    <message>
        <source>Журнал не открыт: в файле %1 есть записи с неизвестным рынком или позицией; файл не изменён</source>
        <translation>The journal was not opened: the file %1 holds records with an unknown market or position; the file is unchanged</translation>
    </message>
    <message>
        <source>Журнал не открыт</source>
        <translation>The journal was not opened</translation>
    </message>
    <message>
        <source>диск, на котором лежит журнал %1, заполнен</source>
        <translation>the disk that holds the journal %1 is full</translation>
    </message>
    <message>
        <source>%1: файл журнала %2 занят другой программой. Закройте программу, которая держит его открытым (например, вторую копию Pelorix или просмотрщик баз данных), и повторите. Пока файл занят, Pelorix его не ждёт</source>
        <translation>%1: the journal file %2 is in use by another program. Close the program that keeps it open (for example, a second copy of Pelorix or a database viewer) and try again. While the file is in use, Pelorix does not wait for it</translation>
    </message>
    <message>
        <source>%1: файл журнала всё ещё занят другой программой</source>
        <translation>%1: the journal file is still in use by another program</translation>
    </message>
    <message>
        <source>файл %1 не является журналом сделок</source>
        <translation>the file %1 is not a trade journal</translation>
    </message>
    <message>
        <source>файл журнала %1 повреждён</source>
        <translation>the journal file %1 is damaged</translation>
    </message>
    <message>
        <source>файл журнала %1 недоступен для записи</source>
        <translation>the journal file %1 cannot be written to</translation>
    </message>
    <message>
        <source>%1: этой записи больше нет в журнале</source>
        <translation>%1: this record is no longer in the journal</translation>
    </message>
    <message>
        <source>У сделки записан итог: она закрыта, и её состояние не меняется.</source>
        <translation>The trade has a recorded outcome: it is closed, and its state does not change.</translation>
    </message>
    <message>
        <source>Сделка закрывается записью её итога: введите цену и дату выхода.</source>
        <translation>A trade is closed by recording its outcome: enter the exit price and date.</translation>
    </message>
    <message>
        <source>Запись в журнал не сохранена</source>
        <translation>The journal record was not saved</translation>
    </message>
    <message>
        <source>Журнал не прочитан</source>
        <translation>The journal was not read</translation>
    </message>
    <message>
        <source>Журнал изменился, пока отчёт проверялся. Начните импорт снова.</source>
        <translation>The journal changed while the statement was being checked. Start the import again.</translation>
    </message>
    <message>
        <source>%1: в файле &apos;%2&apos; запись %3 с неизвестным рынком, позицией или целями</source>
        <translation>%1: in the file &apos;%2&apos; %3 records with an unknown market, position or targets</translation>
    </message>
    <message>
        <source>%1: журнал изменился во время чтения; откройте его снова</source>
        <translation>%1: the journal changed while it was read; open it again</translation>
    </message>
    <message>
        <source>журнал версии %1, эта программа ведёт журнал версии %2</source>
        <translation>a journal of version %1, this program keeps a journal of version %2</translation>
    </message>
    <message>
        <source>%1: файл &apos;%2&apos; записан %3 (%4)</source>
        <translation>%1: the file &apos;%2&apos; was written by %3 (%4)</translation>
    </message>
    <message>
        <source>более новой версией программы</source>
        <translation>a newer version of the program</translation>
    </message>
    <message>
        <source>неизвестной программой</source>
        <translation>an unknown program</translation>
    </message>
    <message>
        <source>%1: файл &apos;%2&apos; помечен старой версией, но устроен иначе (%3)</source>
        <translation>%1: the file &apos;%2&apos; is marked with an older version but is built differently (%3)</translation>
    </message>
    <message>
        <source>%1: копия журнала &apos;%2&apos; перед обновлением не сохранена (%3); журнал не изменён</source>
        <translation>%1: the journal copy &apos;%2&apos; was not saved before the upgrade (%3); the journal is unchanged</translation>
    </message>
</context>
<context>
    <name>ServerClock</name>
    <message>
        <source>без номера</source>
        <translation>without a number</translation>
    </message>
    <message>
        <source>Не задано, на сколько часов часы сервера MetaTrader счёта %1 отличаются от UTC</source>
        <translation>It is not set how many hours the MetaTrader server clock of the account %1 differs from UTC</translation>
    </message>
    <message>
        <source>Время сделок в отчёте MetaTrader счёта %1 записано по часам сервера брокера. На сколько часов они отличаются от UTC? Например, «+2» или «+3».
Ответ запомнится для этого счёта.</source>
        <translation>The times of the trades in the MetaTrader statement of the account %1 are written by the broker&apos;s server clock. How many hours does it differ from UTC? For example, &quot;+2&quot; or &quot;+3&quot;.
The answer is kept for this account.</translation>
    </message>
    <message>
        <source>Отчёт не импортирован: не задано, на сколько часов часы сервера счёта %1 отличаются от UTC.</source>
        <translation>The statement was not imported: it is not set how many hours the server clock of the account %1 differs from UTC.</translation>
    </message>
    <message>
        <source>«%1» — не смещение часов: нужно число часов от −12 до +14 с точностью до четверти часа, например «+3».</source>
        <translation>&quot;%1&quot; is not a clock offset: a number of hours from −12 to +14, to a quarter of an hour, is needed, for example &quot;+3&quot;.</translation>
    </message>
</context>
<context>
    <name>Statements</name>
    <message>
        <source>Столбцы таблицы сделок</source>
        <translation>Columns of the trades table</translation>
    </message>
    <message>
        <source>Этот файл — таблица, которую программа ещё не знает. Укажите, в каком столбце что записано (поля со звёздочкой обязательны), и назовите сопоставление: для следующих файлов с такими столбцами оно будет выбрано само.</source>
        <translation>This file is a table the program does not know yet. Show which column holds what (fields with an asterisk are required) and name the mapping: it will be chosen by itself for later files with such columns.</translation>
    </message>
    <message>
        <source>Введите название сопоставления.</source>
        <translation>Enter a name for the mapping.</translation>
    </message>
    <message>
        <source>Выберите столбец для поля «%1».</source>
        <translation>Choose a column for the field «%1».</translation>
    </message>
    <message>
        <source>В файле нет столбца «%1» (поле «%2»): выберите его из списка.</source>
        <translation>The file has no column «%1» (field «%2»): choose it from the list.</translation>
    </message>
    <message>
        <source>— нет —</source>
        <translation>— none —</translation>
    </message>
    <message>
        <source>Количество в штуках (единицах)</source>
        <translation>Quantity in pieces (units)</translation>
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
    <message>
        <source>нет номера сделки</source>
        <translation>no trade number</translation>
    </message>
    <message>
        <source>нет инструмента</source>
        <translation>no instrument</translation>
    </message>
    <message>
        <source>время сделки не прочитано</source>
        <translation>the trade time was not read</translation>
    </message>
    <message>
        <source>цена не больше нуля</source>
        <translation>the price is not above zero</translation>
    </message>
    <message>
        <source>количество не больше нуля</source>
        <translation>the quantity is not above zero</translation>
    </message>
    <message>
        <source>комиссия не прочитана</source>
        <translation>the fee was not read</translation>
    </message>
    <message>
        <source>пара без доллара: её результат в долларах не посчитать</source>
        <translation>a pair without the dollar: its result in dollars cannot be computed</translation>
    </message>
    <message>
        <source>у контракта %1 нет стоимости шага цены</source>
        <translation>the contract %1 has no price step value</translation>
    </message>
    <message>
        <source>инструмент %1 не известен программе: получите инструменты с биржи или задайте его лот и шаг цены</source>
        <translation>the instrument %1 is not known to the program: get the instruments from the exchange or set its lot and price step</translation>
    </message>
    <message>
        <source>%1: запись сделки удалена из журнала, пока отчёт проверялся</source>
        <translation>%1: the trade&apos;s record was deleted from the journal while the statement was being checked</translation>
    </message>
    <message>
        <source>Файл не похож на отчёт брокера: ожидались «Отчёт по всем сделкам клиента» QUIK, отчёт MetaTrader 5 (History → Report) или отчёт MetaTrader 4 (Statement)</source>
        <translation>The file does not look like a broker statement: expected the QUIK «Отчёт по всем сделкам клиента» (report of all client trades), a MetaTrader 5 report (History → Report) or a MetaTrader 4 report (Statement)</translation>
    </message>
    <message>
        <source>Файл больше %1 МБ</source>
        <translation type="vanished">The file is larger than %1 MB</translation>
    </message>
    <message>
        <source>Дата сделки</source>
        <translation>Trade date</translation>
    </message>
    <message>
        <source>Время (или дата и время)</source>
        <translation>Time (or date and time)</translation>
    </message>
    <message>
        <source>Номер сделки</source>
        <translation>Trade number</translation>
    </message>
    <message>
        <source>Направление (покупка/продажа)</source>
        <translation>Side (buy/sell)</translation>
    </message>
    <message>
        <source>Инструмент (код, тикер)</source>
        <translation>Instrument (code, ticker)</translation>
    </message>
    <message>
        <source>Цена</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Количество</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Комиссия брокера</source>
        <translation>Broker fee</translation>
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
        <translation>Account (client code, contract)</translation>
    </message>
    <message>
        <source>Валюта</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Файл не распознан: ожидался отчёт брокера (XLSX, HTML) или таблица сделок (CSV, TSV) со строкой заголовков, где столбцы разделены табуляцией, «;» или «,»</source>
        <translation>The file was not recognised: expected a broker statement (XLSX, HTML) or a trades table (CSV, TSV) with a header row whose columns are separated by tabs, «;» or «,»</translation>
    </message>
    <message>
        <source>В сопоставлении «%1» не выбран столбец для поля «%2»</source>
        <translation>The mapping «%1» has no column chosen for the field «%2»</translation>
    </message>
    <message>
        <source>В файле нет столбца «%1» (поле «%2» сопоставления «%3»)</source>
        <translation>The file has no column «%1» (field «%2» of the mapping «%3»)</translation>
    </message>
    <message>
        <source>Не указано: «%1»</source>
        <translation>Not given: «%1»</translation>
    </message>
    <message>
        <source>«%1» «%2» — не число</source>
        <translation>«%1» «%2» is not a number</translation>
    </message>
    <message>
        <source>Не указан номер сделки</source>
        <translation>No trade number given</translation>
    </message>
    <message>
        <source>Направление «%1» — не покупка и не продажа</source>
        <translation>The side «%1» is neither a buy nor a sell</translation>
    </message>
    <message>
        <source>Дата и время сделки «%1» не читаются</source>
        <translation>The trade&apos;s date and time «%1» cannot be read</translation>
    </message>
    <message>
        <source>Не указан инструмент</source>
        <translation>No instrument given</translation>
    </message>
    <message>
        <source>Количество должно быть больше нуля</source>
        <translation>The quantity must be above zero</translation>
    </message>
    <message>
        <source>Файл пуст: в нём нет строки заголовков таблицы</source>
        <translation>The file is empty: it has no header row of a table</translation>
    </message>
    <message>
        <source>нет строки заголовков «Сопоставление;Поле;Столбец»</source>
        <translation>no header row «Сопоставление;Поле;Столбец»</translation>
    </message>
    <message>
        <source>строка %1 не из трёх ячеек</source>
        <translation>line %1 does not have three cells</translation>
    </message>
    <message>
        <source>строка %1: разделитель «%2»</source>
        <translation>line %1: separator «%2»</translation>
    </message>
    <message>
        <source>строка %1: единица «%2»</source>
        <translation>line %1: unit «%2»</translation>
    </message>
    <message>
        <source>строка %1: неизвестное поле «%2»</source>
        <translation>line %1: unknown field «%2»</translation>
    </message>
    <message>
        <source>Сохранённые сопоставления столбцов не загружены, файл «%1» не читается (%2). Файл оставлен как есть.</source>
        <translation>The saved column mappings were not loaded: the file «%1» cannot be read (%2). The file is left as it is.</translation>
    </message>
    <message>
        <source>Прежний файл сопоставлений, который не читался, отложен как «%1».</source>
        <translation>The earlier mappings file, which could not be read, was set aside as «%1».</translation>
    </message>
    <message>
        <source>Сопоставление столбцов не сохранено в файл «%1»: %2</source>
        <translation>The column mapping was not saved to the file «%1»: %2</translation>
    </message>
    <message>
        <source>В закрытых сделках отчёта MetaTrader 4 нет столбца «%1»</source>
        <translation>The closed trades of the MetaTrader 4 report have no column «%1»</translation>
    </message>
    <message>
        <source>В закрытых сделках отчёта MetaTrader 4 нет столбца «Price» (цены закрытия) после «Close Time»</source>
        <translation>The closed trades of the MetaTrader 4 report have no column «Price» (the closing price) after «Close Time»</translation>
    </message>
    <message>
        <source>«%1» %2 — не число</source>
        <translation>«%1» %2 is not a number</translation>
    </message>
    <message>
        <source>Время открытия %1 не читается: ожидались ГГГГ.ММ.ДД ЧЧ:ММ</source>
        <translation>The open time %1 cannot be read: expected YYYY.MM.DD HH:MM</translation>
    </message>
    <message>
        <source>Время закрытия %1 не читается: ожидались ГГГГ.ММ.ДД ЧЧ:ММ</source>
        <translation>The close time %1 cannot be read: expected YYYY.MM.DD HH:MM</translation>
    </message>
    <message>
        <source>Не указан инструмент (Item)</source>
        <translation>No instrument given (Item)</translation>
    </message>
    <message>
        <source>Объём %1 — не число больше нуля</source>
        <translation>The size %1 is not a number above zero</translation>
    </message>
    <message>
        <source>Цена открытия %1 — не число</source>
        <translation>The open price %1 is not a number</translation>
    </message>
    <message>
        <source>Цена закрытия %1 — не число</source>
        <translation>The close price %1 is not a number</translation>
    </message>
    <message>
        <source>Тип сделки %1 не читается: ожидались buy или sell</source>
        <translation>The trade type %1 cannot be read: expected buy or sell</translation>
    </message>
    <message>
        <source>В отчёте MetaTrader 5 в разделе «Deals» нет столбца «%1»: отчёт такого вида не читается</source>
        <translation>The MetaTrader 5 report has no column «%1» in its «Deals» section: a report of this kind cannot be read</translation>
    </message>
    <message>
        <source>Не указан номер сделки (Deal)</source>
        <translation>No trade number given (Deal)</translation>
    </message>
    <message>
        <source>Время сделки «%1» не читается</source>
        <translation>The trade time «%1» cannot be read</translation>
    </message>
    <message>
        <source>Не указан символ (Symbol)</source>
        <translation>No symbol given (Symbol)</translation>
    </message>
    <message>
        <source>Объём «%1» — не число больше нуля</source>
        <translation>The volume «%1» is not a number above zero</translation>
    </message>
    <message>
        <source>Цена «%1» — не число</source>
        <translation>The price «%1» is not a number</translation>
    </message>
    <message>
        <source>Тип сделки «%1» — не buy и не sell</source>
        <translation>The trade type «%1» is neither buy nor sell</translation>
    </message>
    <message>
        <source>В отчёте MetaTrader 5 после заголовка «Deals» не найдена таблица сделок: отчёт такого вида не читается</source>
        <translation>No table of trades was found after the «Deals» header of the MetaTrader 5 report: a report of this kind cannot be read</translation>
    </message>
    <message>
        <source>шага</source>
        <translation>steps</translation>
    </message>
    <message>
        <source>шаг</source>
        <translation>step</translation>
    </message>
    <message>
        <source>шагов</source>
        <translation>steps</translation>
    </message>
    <message>
        <source>вход по плану</source>
        <translation>entry as planned</translation>
    </message>
    <message>
        <source>вход хуже плана в среднем на %1 %2</source>
        <translation>entry worse than planned by %1 %2 on average</translation>
    </message>
    <message>
        <source>вход лучше плана в среднем на %1 %2</source>
        <translation>entry better than planned by %1 %2 on average</translation>
    </message>
    <message>
        <source>объём %1 % плана</source>
        <translation>size %1% of plan</translation>
    </message>
    <message>
        <source>стоп соблюдён в %1 из %2</source>
        <translation>stop kept in %1 of %2</translation>
    </message>
    <message>
        <source>без плана</source>
        <translation>no plan</translation>
    </message>
    <message>
        <source>В отчёте QUIK нет %1</source>
        <translation>The QUIK report has no %1</translation>
    </message>
    <message>
        <source>столбца «%1»</source>
        <translation>column «%1»</translation>
    </message>
    <message>
        <source>ни столбца «Суммарная комиссия ТС», ни столбцов «Комиссия за ИТС», «Комиссия за организацию торговли» и «Клиринговая комиссия»</source>
        <translation>column «Суммарная комиссия ТС», nor the columns «Комиссия за ИТС», «Комиссия за организацию торговли» and «Клиринговая комиссия»</translation>
    </message>
    <message>
        <source>столбца «Кол-во» (или «Кол-во ЦБ»)</source>
        <translation>column «Кол-во» (or «Кол-во ЦБ»)</translation>
    </message>
    <message>
        <source>Время сделки %1 не читается: ожидались ДД.ММ.ГГГГ ЧЧ:ММ:СС</source>
        <translation>The trade time %1 cannot be read: expected DD.MM.YYYY HH:MM:SS</translation>
    </message>
    <message>
        <source>Не указан код инструмента</source>
        <translation>No instrument code given</translation>
    </message>
    <message>
        <source>Направление %1 не читается: ожидались «Купля» или «Продажа»</source>
        <translation>The side %1 cannot be read: expected «Купля» or «Продажа» (buy or sell)</translation>
    </message>
    <message>
        <source>Количество %1 — не число больше нуля</source>
        <translation>The quantity %1 is not a number above zero</translation>
    </message>
    <message>
        <source>Цена %1 — не число</source>
        <translation>The price %1 is not a number</translation>
    </message>
    <message>
        <source>Комиссия %1 — не число</source>
        <translation>The fee %1 is not a number</translation>
    </message>
    <message>
        <source>Не известны программе: %1 — получите инструменты с биржи или задайте их лот и шаг цены</source>
        <translation>Not known to the program: %1 — get the instruments from the exchange or set their lot and price step</translation>
    </message>
    <message>
        <source>Сделок брокера прочитано: %1
Будут добавлены: %2
Уже есть в журнале: %3
Не приняты: %4
Составлено сделок: %5
Найдено планов: %6</source>
        <translation>Broker fills read: %1
To be added: %2
Already in the journal: %3
Not accepted: %4
Trades assembled: %5
Plans found: %6</translation>
    </message>
    <message>
        <source>Сделка: %1</source>
        <translation>Trade: %1</translation>
    </message>
    <message>
        <source>%1, %2 %3 по %4</source>
        <translation>%1, %2 %3 at %4</translation>
    </message>
    <message>
        <source>, открыта: %1</source>
        <translation>, open: %1</translation>
    </message>
    <message>
        <source>, закрыта: %1</source>
        <translation>, closed: %1</translation>
    </message>
    <message>
        <source>; план от %1</source>
        <translation>; plan of %1</translation>
    </message>
    <message>
        <source>Записано сделок брокера: %1, сделок в журнале: %2, из них по плану: %3.</source>
        <translation>Broker fills written: %1, trades in the journal: %2, of them by plan: %3.</translation>
    </message>
    <message>
        <source>Отчёт брокера не прочитан: файла %1 нет или он недоступен</source>
        <translation>The broker statement was not read: the file %1 does not exist or cannot be accessed</translation>
    </message>
    <message>
        <source>Отчёт брокера не прочитан: файл %1 больше 200 МБ</source>
        <translation>The broker statement was not read: the file %1 is larger than 200 MB</translation>
    </message>
    <message>
        <source>Отчёт брокера не прочитан: файл %1 не читается</source>
        <translation>The broker statement was not read: the file %1 cannot be read</translation>
    </message>
    <message>
        <source>Импорт отчёта брокера</source>
        <translation>Broker statement import</translation>
    </message>
    <message>
        <source>Записать сделки в журнал?</source>
        <translation>Write the trades to the journal?</translation>
    </message>
    <message>
        <source>В отчёте нет сделок, которых нет в журнале.</source>
        <translation>The statement has no trades that are not in the journal already.</translation>
    </message>
    <message>
        <source>Столбцы этого файла не сопоставлены с полями сделки</source>
        <translation>The columns of this file are not mapped to the fields of a trade</translation>
    </message>
    <message>
        <source>В отчёте Т-Банка в разделе %1 нет столбца «%2»: отчёт такого вида не читается</source>
        <translation>The T-Bank report has no column «%2» in section %1: a report of this kind cannot be read</translation>
    </message>
    <message>
        <source>В отчёте Т-Банка в разделе %1 не найдена строка заголовков таблицы (со столбцом «Номер сделки»): отчёт такого вида не читается</source>
        <translation>No header row of the table (with the column «Номер сделки») was found in section %1 of the T-Bank report: a report of this kind cannot be read</translation>
    </message>
    <message>
        <source>Вид сделки «%1» — не покупка и не продажа</source>
        <translation>The trade kind «%1» is neither a buy nor a sell</translation>
    </message>
    <message>
        <source>Не указан код актива</source>
        <translation>No asset code given</translation>
    </message>
    <message>
        <source>В отчёте Т-Банка не найден раздел «1.1 Информация о совершенных и исполненных сделках на конец отчетного периода»: отчёт такого вида не читается</source>
        <translation>The section «1.1 Информация о совершенных и исполненных сделках на конец отчетного периода» (trades made and settled at the end of the period) was not found in the T-Bank report: a report of this kind cannot be read</translation>
    </message>
    <message>
        <source>Книга XLSX не похожа на отчёт брокера: ожидался отчёт Т-Банка («Тинькофф» в заголовке, раздел «1.1 Информация о совершенных и исполненных сделках…») или отчёт MetaTrader 5 (раздел «Deals» или «Сделки»)</source>
        <translation>The XLSX workbook does not look like a broker statement: expected a T-Bank report («Тинькофф» in the title, section «1.1 Информация о совершенных и исполненных сделках…») or a MetaTrader 5 report (section «Deals» or «Сделки»)</translation>
    </message>
    <message>
        <source>В открытых сделках отчёта MetaTrader 4 нет столбца «%1»</source>
        <translation>The open trades of the MetaTrader 4 statement have no column &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Записей журнала, слитых с другими сделками: %1</source>
        <translation>Journal entries merged into other trades: %1</translation>
    </message>
    <message>
        <source>Отчёт брокера не прочитан: в папке программы нет модуля чтения отчётов (modules/pelorix_statements.so), программа установлена не полностью</source>
        <translation>The broker&apos;s statement is not read: the program&apos;s folder has no statement reader module (modules/pelorix_statements.so), the program is not installed in full</translation>
    </message>
</context>
<context>
    <name>TradeAnalysis</name>
    <message>
        <source>Анализа пока нет: заполните параметры сделки в главном окне и нажмите кнопку расчёта (или F9 после расчёта).</source>
        <translation>No analysis yet: fill in the trade&apos;s parameters in the main window and press the calculate button (or F9 after a calculation).</translation>
    </message>
    <message>
        <source>Последний расчёт не удался — показан анализ последнего удачного расчёта.</source>
        <translation>The last calculation failed — the analysis of the last successful calculation is shown.</translation>
    </message>
    <message>
        <source>Расчёт не предложил оптимальную позицию.</source>
        <translation>The calculation proposed no optimal position.</translation>
    </message>
    <message>
        <source>Доля прибыльных сделок — число от 0 до 100 %.</source>
        <translation>The win rate is a number from 0 to 100%.</translation>
    </message>
    <message>
        <source>Число сделок — целое число от 1 до 10000.</source>
        <translation>The number of trades is a whole number from 1 to 10000.</translation>
    </message>
    <message>
        <source>Номер прогона — целое число от 0 до 4294967295.</source>
        <translation>The run number is a whole number from 0 to 4294967295.</translation>
    </message>
    <message>
        <source>Допустимый риск главного окна должен быть больше 0 и меньше 100 %: моделировать нечего.</source>
        <translation>The allowed risk of the main window must be above 0 and below 100%: nothing to simulate.</translation>
    </message>
    <message>
        <source>У сделки нет прибыли при цели: моделировать нечего.</source>
        <translation>The trade makes no profit at the target: nothing to simulate.</translation>
    </message>
    <message>
        <source>Размер позиции 0: моделировать нечего.</source>
        <translation>Position size 0: nothing to simulate.</translation>
    </message>
    <message>
        <source>Оптимальная позиция, округлённая вниз в пределах риска с издержками.</source>
        <translation>The optimal position, rounded down within the risk including costs.</translation>
    </message>
    <message>
        <source>Из поля «Беру, акций» главного окна.</source>
        <translation>From the size field of the main window.</translation>
    </message>
    <message>
        <source>ни одной акции</source>
        <translation>a single share</translation>
    </message>
    <message>
        <source>ни одного контракта</source>
        <translation>a single contract</translation>
    </message>
    <message>
        <source>ни одного лота в 1000</source>
        <translation>a single lot of 1000</translation>
    </message>
    <message>
        <source>В допустимый риск и капитал не помещается %1: укажите размер сами.</source>
        <translation>Not even %1 fits in the allowed risk and the capital: enter the size yourself.</translation>
    </message>
    <message>
        <source>риск %1 (допустимо %2)</source>
        <translation>risk %1 (allowed %2)</translation>
    </message>
    <message>
        <source>акции на %1 (капитал %2)</source>
        <translation>shares worth %1 (capital %2)</translation>
    </message>
    <message>
        <source>ГО %1 (капитал %2)</source>
        <translation>margin %1 (capital %2)</translation>
    </message>
    <message>
        <source>лот больше ста капиталов</source>
        <translation>a lot above a hundred times the capital</translation>
    </message>
    <message>
        <source>Сверх допустимого — %1.</source>
        <translation>Beyond what is allowed — %1.</translation>
    </message>
    <message>
        <source>%1 акций</source>
        <translation>%1 shares</translation>
    </message>
    <message>
        <source>%1 контр.</source>
        <translation>%1 contr.</translation>
    </message>
    <message>
        <source>лот %1</source>
        <translation>lot %1</translation>
    </message>
    <message>
        <source>Спред: %1</source>
        <translation>Spread: %1</translation>
    </message>
    <message>
        <source>Комиссия: вход %1, выход %2 по стопу / %3 по цели</source>
        <translation>Commission: entry %1, exit %2 at the stop / %3 at the target</translation>
    </message>
    <message>
        <source>; %1 риска</source>
        <translation>; %1 of the risk</translation>
    </message>
    <message>
        <source>Расчёт: %1, %2; капитал %3; вход %4, стоп %5, цель %6.</source>
        <translation>Calculation: %1, %2; capital %3; entry %4, stop %5, target %6.</translation>
    </message>
    <message>
        <source>лонг</source>
        <translation>long</translation>
    </message>
    <message>
        <source>шорт</source>
        <translation>short</translation>
    </message>
    <message>
        <source>Размер: %1</source>
        <translation>Size: %1</translation>
    </message>
    <message>
        <source>Риск: %1, доходность: %2</source>
        <translation>Risk: %1, reward: %2</translation>
    </message>
    <message>
        <source>Доходность к риску: %1</source>
        <translation>Reward to risk: %1</translation>
    </message>
    <message>
        <source>Безубыточная доля прибыльных: %1</source>
        <translation>Break-even win rate: %1</translation>
    </message>
    <message>
        <source>сделка не окупается</source>
        <translation>the trade does not pay off</translation>
    </message>
    <message>
        <source>Ожидание на сделку при %1 прибыльных: %2 (%3 капитала)</source>
        <translation>Expectancy per trade at a %1 win rate: %2 (%3 of the capital)</translation>
    </message>
    <message>
        <source>Ожидание на сделку: —</source>
        <translation>Expectancy per trade: —</translation>
    </message>
    <message>
        <source>Цена безубыточного выхода: %1</source>
        <translation>Break-even exit price: %1</translation>
    </message>
    <message>
        <source>%1 %2 дальше от входа, чем %3: проверьте, нет ли опечатки. На рисунке — у края, за разрывом шкалы.</source>
        <translation>%1 %2 is farther from the entry than %3: check it for a typo. In the picture it is at the edge, beyond the scale break.</translation>
    </message>
    <message>
        <source>половина цены входа</source>
        <translation>half the entry price</translation>
    </message>
    <message>
        <source>Стоп</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>десять расстояний до стопа</source>
        <translation>ten distances to the stop</translation>
    </message>
    <message>
        <source>Цель</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Цель %1</source>
        <translation>Target %1</translation>
    </message>
    <message>
        <source>Капитал после %1 сделок (%2 последовательностей): медиана %3, 5 %: %4, 95 %: %5</source>
        <translation>Capital after %1 trades (%2 sequences): median %3, 5%: %4, 95%: %5</translation>
    </message>
    <message>
        <source>Вероятность просадки от пика ≥ 20 %: %1, ≥ 50 %: %2</source>
        <translation>Probability of a drawdown from the peak ≥ 20%: %1, ≥ 50%: %2</translation>
    </message>
    <message>
        <source>Вероятность закончить в убытке: %1</source>
        <translation>Probability of ending at a loss: %1</translation>
    </message>
    <message>
        <source> (фильтр: %1)</source>
        <translation> (filter: %1)</translation>
    </message>
    <message>
        <source>%1 закрытых сделок с итогом в R: %2. Моделировать по журналу можно начиная с %3 сделок.</source>
        <translation>%1 — closed trades with a result in R: %2. Simulating by the journal is possible from %3 trades.</translation>
    </message>
    <message>
        <source>Во всём журнале</source>
        <translation>In the whole journal</translation>
    </message>
    <message>
        <source>В журнале</source>
        <translation>In the journal</translation>
    </message>
    <message>
        <source>Риск на сделку %1; каждая сделка — случайный итог из %2 закрытых сделок %3, в среднем %4.</source>
        <translation>Risk per trade %1; each trade is a random result out of %2 closed trades of %3, %4 on average.</translation>
    </message>
    <message>
        <source>всего журнала</source>
        <translation>the whole journal</translation>
    </message>
    <message>
        <source>журнала</source>
        <translation>the journal</translation>
    </message>
    <message>
        <source>цели и теги</source>
        <translation>targets and tags</translation>
    </message>
    <message>
        <source>цели</source>
        <translation>targets</translation>
    </message>
    <message>
        <source>теги</source>
        <translation>tags</translation>
    </message>
    <message>
        <source>Оставлены %1 прошлого расчёта: тот же инструмент %2, %3.</source>
        <translation>Kept %1 of the previous calculation: the same instrument %2, %3.</translation>
    </message>
    <message>
        <source> (вне масштаба)</source>
        <translation> (off scale)</translation>
    </message>
    <message>
        <source>Вход</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Цель %1 (%2 %)</source>
        <translation>Target %1 (%2%)</translation>
    </message>
    <message>
        <source>Безубыток</source>
        <translation>Break-even</translation>
    </message>
    <message>
        <source>%1: укажите цену.</source>
        <translation>%1: enter the price.</translation>
    </message>
    <message>
        <source>%1: укажите долю позиции в процентах.</source>
        <translation>%1: enter the share of the position in percent.</translation>
    </message>
    <message>
        <source>%1: цена «%2» не является числом.</source>
        <translation>%1: the price «%2» is not a number.</translation>
    </message>
    <message>
        <source>%1: цена «%2» слишком велика.</source>
        <translation>%1: the price «%2» is too large.</translation>
    </message>
    <message>
        <source>%1: доля «%2» не является числом.</source>
        <translation>%1: the share «%2» is not a number.</translation>
    </message>
    <message>
        <source>%1 должна быть выше цены входа %2.</source>
        <translation>%1 must be above the entry price %2.</translation>
    </message>
    <message>
        <source>%1 должна быть ниже цены входа %2.</source>
        <translation>%1 must be below the entry price %2.</translation>
    </message>
    <message>
        <source>Доля цели %1 должна быть больше 0 и не больше 100 %.</source>
        <translation>The share of target %1 must be above 0 and at most 100%.</translation>
    </message>
    <message>
        <source>Доли целей в сумме дают %1 %, а должны давать 100 %.</source>
        <translation>The targets&apos; shares add up to %1%, and must add up to 100%.</translation>
    </message>
    <message>
        <source>Анализ сделки</source>
        <translation>Trade analysis</translation>
    </message>
    <message>
        <source> Стоп в %1 ATR от входа, цель в %2 ATR.</source>
        <translation> Stop at %1 ATR from the entry, target at %2 ATR.</translation>
    </message>
    <message>
        <source>Размер слишком велик</source>
        <translation>The size is too large</translation>
    </message>
    <message>
        <source>Лот — число больше 0</source>
        <translation>The lot is a number above 0</translation>
    </message>
    <message>
        <source>Размер — целое число больше 0</source>
        <translation>The size is a whole number above 0</translation>
    </message>
    <message>
        <source>%1; считается предложенный: %2</source>
        <translation>%1; the proposed one is used: %2</translation>
    </message>
    <message>
        <source>Не кратно лоту %1 акций</source>
        <translation>Not a multiple of the lot of %1 shares</translation>
    </message>
    <message>
        <source>; предложено: %1</source>
        <translation>; proposed: %1</translation>
    </message>
    <message>
        <source>Предложено: %1</source>
        <translation>Proposed: %1</translation>
    </message>
    <message>
        <source> Пока считается одна цель из расчёта.</source>
        <translation> For now the one target of the calculation is used.</translation>
    </message>
    <message>
        <source>Цели не заданы: считается цель из расчёта.</source>
        <translation>No targets given: the calculation&apos;s target is used.</translation>
    </message>
    <message>
        <source>Доходность смешана по %1 целям.</source>
        <translation>Reward blended over %1 targets.</translation>
    </message>
    <message>
        <source>По умолчанию: безубыточная доля + 10 п. = %1</source>
        <translation>Default: break-even rate + 10 pts = %1</translation>
    </message>
    <message>
        <source>Риск на сделку %1, доходность к риску %2, прибыльных %3.</source>
        <translation>Risk per trade %1, reward to risk %2, win rate %3.</translation>
    </message>
    <message>
        <source>Журнал не прочитан, моделировать по нему нельзя. %1</source>
        <translation>The journal was not read, simulating by it is not possible. %1</translation>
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
        <source>Оптимальная позиция</source>
        <translation>Optimal position</translation>
    </message>
    <message>
        <source>Несколько целей</source>
        <translation>Several targets</translation>
    </message>
    <message>
        <source>по доле прибыльных</source>
        <translation>by win rate</translation>
    </message>
    <message>
        <source>по моему журналу</source>
        <translation>by my journal</translation>
    </message>
    <message>
        <source>Моделирование просадок</source>
        <translation>Drawdown simulation</translation>
    </message>
</context>
</TS>
