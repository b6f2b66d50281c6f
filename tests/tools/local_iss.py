#!/usr/bin/env python3
"""A local stand-in for the exchange's information server, answering as the real one does.

Its two board lists (about 250 shares of TQBR, about 400 futures of RFUD) come whole in one
answer whatever the query says (`start` included), with every column the real server sends in
its order plus one it added lately, nulls where the exchange has no figure, whole numbers with no
point (270), trailing zeros (133395.00), steps in exponent form (5e-06) and the blocks beside
the securities (marketdata, dataversion, marketdata_yields). The figures are invented, seeded, the
same at every run; a few rows are pinned for the tests that name them.

usage: local_iss.py FOLDER            serve on 127.0.0.1; the port is written to FOLDER/port,
                                      each request's path to FOLDER/requests.log
       local_iss.py --write FOLDER    write the two answers as files (seeds, fixtures) and end
While serving, FOLDER/mode is read at each request: "redirect URL" answers 302 to URL;
"margin TICKER VALUE" changes one contract's margin; "many N" sends N futures (a list long
beyond any real one, for the benchmarks); "candles N" sends N daily candles of any ticker,
ending today, whatever its `from` says; "pagesize N" pages candles by N rather than 500;
"status CODE" answers every request with that status; anything else, or none, the lists.

Candles (`.../securities/SECID/candles.json` with `from`, `till`, `interval` and `start`) come
as the exchange sends them: columns open, close, high, low, value, volume, begin, end; at most
500 rows an answer from the `start`-th, an answer with no rows past the end; a candle for every
weekday from `from` to `till` (intervals 1, 10 and 60 minutes within 10:00-18:50), today's among
them, still trading. Prices are seeded by the ticker and the day, the same at every run; the
ticker NONE has no candles.
Intraday candles (interval 1 or 10) of any ticker, paged by `start` (500 a page), trace the
same day in every session: from 100 down to 92 at mid-session and up to 120 at its close (stocks
10:00-18:40, futures 09:00-23:40, weekdays only).
"""
import datetime
import http.server
import json
import os
import random
import re
import sys
import urllib.parse

FUTURES_COLUMNS = ["SECID", "BOARDID", "SHORTNAME", "SECNAME", "PREVSETTLEPRICE", "DECIMALS",
                   "MINSTEP", "LASTTRADEDATE", "LASTDELDATE", "SECTYPE", "LATNAME", "ASSETCODE",
                   "PREVOPENPOSITION", "LOTVOLUME", "INITIALMARGIN", "HIGHLIMIT", "LOWLIMIT",
                   "STEPPRICE", "LASTSETTLEPRICE", "PREVPRICE", "IMTIME", "BUYSELLFEE",
                   "SCALPERFEE", "NEGOTIATEDFEE", "EXERCISEFEE", "SETTLEPRICE_CLR", "QTYLIMIT"]
SHARES_COLUMNS = ["SECID", "BOARDID", "SHORTNAME", "PREVPRICE", "LOTSIZE", "FACEVALUE", "STATUS",
                  "BOARDNAME", "DECIMALS", "SECNAME", "REMARKS", "MARKETCODE", "INSTRID",
                  "SECTORID", "MINSTEP", "PREVWAPRICE", "FACEUNIT", "PREVDATE", "ISSUESIZE",
                  "ISIN", "LATNAME", "REGNUMBER", "PREVLEGALCLOSEPRICE", "CURRENCYID", "SECTYPE",
                  "LISTLEVEL", "SETTLEDATE"]
MONTHS = "FGHJKMNQUVXZ"


class Raw(str):
    """A number written as the exchange writes it, put in the JSON text as it is."""


def encode(value):
    if isinstance(value, Raw):
        return str(value)
    return json.dumps(value, ensure_ascii=False)


def answer(columns, rows):
    data = ",\n".join("[" + ",".join(encode(v) for v in row) + "]" for row in rows)
    return ('{\n"securities": {\n\t"columns": [' + ", ".join(json.dumps(c) for c in columns) +
            '], \n\t"data": [\n' + data + '\n\t]\n},\n"marketdata": {\n\t"columns": ["SECID", '
            '"BOARDID", "BID", "OFFER", "LAST", "UPDATETIME"], \n\t"data": [\n' +
            ",\n".join('["%s", "X", null, null, null, "19:05:00"]' % row[0] for row in rows[:50]) +
            '\n\t]\n},\n"dataversion": {\n\t"columns": ["data_version", "seqnum"], \n\t"data": '
            '[\n[8710, 20261212190500]\n\t]\n},\n"marketdata_yields": {\n\t"columns": '
            '["boardid", "secid"], \n\t"data": [\n\n\t]\n}}')


def figure(value, places):
    text = ("%." + str(places) + "f") % value
    return Raw(text)


def futures_rows(margins):
    rng = random.Random(34)
    today = datetime.date.today()
    assets = [("RI", "RTS", 10, 0, 130000), ("Si", "Si", 1, 0, 98000), ("Eu", "Eu", 1, 0, 105000),
              ("BR", "BR", 0.01, 2, 74.5), ("NG", "NG", 0.001, 3, 3.2), ("GD", "GOLD", 0.1, 1, 2650),
              ("SR", "SBRF", 1, 0, 30500), ("GZ", "GAZR", 1, 0, 13200), ("MX", "MIX", 0.25, 2, 2900),
              ("ED", "ED", 0.0001, 4, 1.07), ("CR", "CNY", 0.001, 3, 13.6),
              ("LK", "LKOH", 1, 0, 7100), ("VB", "VTBR", 1, 0, 9800), ("RN", "ROSN", 1, 0, 55000),
              ("SV", "SILV", 0.01, 2, 31.2), ("PT", "PLT", 0.1, 1, 980), ("AF", "AFLT", 1, 0, 5400),
              ("AL", "ALRS", 1, 0, 5600), ("MG", "MAGN", 1, 0, 4800), ("NM", "NLMK", 1, 0, 15000),
              ("YN", "YNDF", 1, 0, 3900), ("TT", "TATN", 1, 0, 6800), ("MN", "MGNT", 1, 0, 7200),
              ("PZ", "PLZL", 1, 0, 13000), ("SN", "SNGR", 1, 0, 3100), ("CH", "CHMF", 1, 0, 12000),
              ("MT", "MTSI", 1, 0, 2300), ("NK", "NOTK", 1, 0, 10500), ("PI", "PIKK", 1, 0, 6000),
              ("FS", "FEES", 1, 0, 1100), ("HY", "HYDR", 1, 0, 5200), ("IR", "IRAO", 1, 0, 3600),
              ("ME", "MOEX", 1, 0, 19000), ("PO", "POLY", 1, 0, 4400), ("RT", "RTKM", 1, 0, 7400)]
    rows = []
    for code, asset, step, decimals, price in assets:
        for ahead in range(25):
            month = (today.month - 1 + ahead) % 12
            year = today.year + (today.month - 1 + ahead) // 12
            # The nearest six months every month, quarterly beyond.
            if ahead >= 6 and month % 3 != 2:
                continue
            secid = code + MONTHS[month] + str(year % 10)
            last = datetime.date(year, month + 1, 15)
            if last < today:
                continue
            name = "%s-%d.%02d" % (asset, month + 1, year % 100)
            settle = price * rng.uniform(0.95, 1.05)
            step_price = Raw(repr(round(step * rng.uniform(0.9, 1.1) * (1 if code != "RI" else 1.8), 5)))
            margin = figure(settle * rng.uniform(0.08, 0.2) * (1000 if code in ("Si", "Eu") else 1), 2)
            new = ahead > 9
            rows.append([secid, "RFUD", name, "Фьючерсный контракт " + name,
                         None if new else figure(settle, decimals), decimals,
                         Raw("5e-06") if code == "ED" and ahead == 12 else Raw(repr(step)),
                         last.isoformat(), last.isoformat(), code, secid, asset,
                         rng.randint(0, 900000), 1 if code not in ("Si", "Eu", "CR") else 1000,
                         margins.get(secid, margin), None if new else figure(settle * 1.1, decimals),
                         None if new else figure(settle * 0.9, decimals), step_price,
                         None if new else figure(settle, decimals), figure(settle, decimals),
                         None if new else (today - datetime.timedelta(days=1)).isoformat() + " 19:00:00",
                         Raw("2.09"), Raw("1.05"), Raw("4.18"), Raw("5e-06"), None, Raw("270")])
    # Pinned for the tests that name them: a March contract on the index far ahead.
    rows.insert(0, ["RIH7", "RFUD", "RTS-3.27", "Фьючерсный контракт RTS-3.27", Raw("133395.00"),
                    0, 10, "2099-03-18", "2099-03-18", "RI", "RIH7", "RTS", 270, 1,
                    margins.get("RIH7", Raw("31345.81")), 146730, 120060, Raw("18.47002"), 133395,
                    Raw("133395.00"), "2026-12-11 19:00:00", Raw("2.09"), Raw("1.05"),
                    Raw("4.18"), Raw("5e-06"), None, 270])
    seen = set()
    return [r for r in rows if not (r[0] in seen or seen.add(r[0]))]


def shares_rows():
    rng = random.Random(35)
    rows = [["SBER", "TQBR", "Сбербанк", Raw("301.5"), 10, 3, "A", "Т+: Акции и ДР - безадрес.", 2,
             "Сбербанк России ПАО ао", None, "FNDT", "EQIN", None, Raw("0.01"), Raw("301.42"),
             "SUR", "2026-12-11", 21586948000, "RU0009029540", "Sberbank", "10301481B",
             Raw("301.5"), "SUR", "1", 1, "2026-12-15"]]
    for n in range(254):
        secid = "".join(rng.choice("ABCDEFGHIKLMNOPRSTUVWXYZ") for _ in range(4))
        price = rng.uniform(0.01, 9000)
        decimals = 1 if price > 1000 else 2 if price > 10 else 4 if price > 0.1 else 6
        step = Raw("5e-06") if decimals == 6 else Raw(repr(10 ** -decimals))
        rows.append([secid, "TQBR", "Акция " + secid, None if n % 40 == 0 else figure(price, decimals),
                     rng.choice([1, 10, 100, 1000, 10000]), Raw("0.01"), "A",
                     "Т+: Акции и ДР - безадрес.", decimals, "ПАО «" + secid + "» ао", None,
                     "FNDT", "EQIN", None, step, figure(price, decimals), "SUR", "2026-12-11",
                     rng.randint(10 ** 6, 10 ** 10), "RU000A0" + secid + "00", secid,
                     "1-01-0%04d-A" % n, figure(price, decimals), "SUR", "1", rng.randint(1, 3),
                     "2026-12-15"])
    seen = set()
    return [r for r in rows if not (r[0] in seen or seen.add(r[0]))]


def many_futures(count):
    row = futures_rows({})[0]
    rows = []
    for n in range(count):
        r = list(row)
        r[0] = r[10] = "F%05d" % n
        r[3] = "Фьючерсный контракт, серия %05d" % n
        rows.append(r)
    return answer(FUTURES_COLUMNS, rows)


CANDLE_COLUMNS = ["open", "close", "high", "low", "value", "volume", "begin", "end"]


def weekdays(first, last):
    day = first
    while day <= last:
        if day.weekday() < 5:
            yield day
        day += datetime.timedelta(days=1)


def candle_row(rng, price, begin, end):
    open_ = price * rng.uniform(0.98, 1.02)
    close = price * rng.uniform(0.98, 1.02)
    high = max(open_, close) * rng.uniform(1.0, 1.02)
    low = min(open_, close) * rng.uniform(0.98, 1.0)
    return [Raw("%.2f" % open_), Raw("%.2f" % close), Raw("%.2f" % high), Raw("%.2f" % low),
            Raw("%.1f" % (close * 1000)), 1000, begin, end]


CANDLES_MADE = {}


def candle_rows(secid, query, count):
    """Every candle the exchange holds for the query, in time order (made once for each)."""
    key = (secid, count, tuple(query.get(k, [""])[0] for k in ("interval", "from", "till")))
    if key not in CANDLES_MADE:
        CANDLES_MADE[key] = make_candle_rows(secid, query, count)
    return CANDLES_MADE[key]


def make_candle_rows(secid, query, count):
    if secid == "NONE":
        return []
    today = datetime.date.today()
    interval = int(query.get("interval", ["1"])[0])
    if count:
        first, last = today - datetime.timedelta(days=count * 7 // 5 + 7), today
    else:
        first = datetime.date.fromisoformat(query.get("from", [today.isoformat()])[0])
        last = datetime.date.fromisoformat(query.get("till", [today.isoformat()])[0])
    rows = []
    for day in weekdays(first, last):
        rng = random.Random("%s %s" % (secid, day))
        price = 100 + (sum(map(ord, secid)) % 200)
        if interval == 24:
            rows.append(candle_row(rng, price, "%s 00:00:00" % day, "%s 23:49:59" % day))
            continue
        minutes = {1: 1, 10: 10, 60: 60}.get(interval, 10)
        for start in range(10 * 60, 18 * 60 + 50, minutes):
            begin = "%s %02d:%02d:00" % (day, start // 60, start % 60)
            stop = start + minutes - 1
            end = "%s %02d:%02d:59" % (day, stop // 60, stop % 60)
            rows.append(candle_row(rng, price, begin, end))
    return rows[-count:] if count else rows


def candles_answer(secid, query, mode):
    count = int(mode[1]) if mode[:1] == ["candles"] else 0
    size = int(mode[1]) if mode[:1] == ["pagesize"] else 500
    start = int(query.get("start", ["0"])[0])
    rows = candle_rows(secid, query, count)[start:start + size]
    data = ",\n".join("[" + ",".join(encode(v) for v in row) + "]" for row in rows)
    return ('{\n"candles": {\n\t"columns": [' + ", ".join(json.dumps(c) for c in CANDLE_COLUMNS) +
            '], \n\t"data": [\n' + data + '\n\t]\n}}')


def lists(margins=None):
    return (answer(FUTURES_COLUMNS, futures_rows(margins or {})),
            answer(SHARES_COLUMNS, shares_rows()))


INTRADAY_PATH = re.compile(r"/iss/engines/(stock|futures)/markets/(shares|forts)/securities/"
                           r"([^/]+)/candles\.json")
CANDLE_COLUMNS = ["open", "close", "high", "low", "value", "volume", "begin", "end"]


def intraday_candles(path, query):
    """The answer to an intraday candles request (interval 1 or 10), or None for any other."""
    found = INTRADAY_PATH.fullmatch(path)
    ask = urllib.parse.parse_qs(query)
    interval = int(ask.get("interval", ["0"])[0])
    if not found or interval not in (1, 10):
        return None
    first, length = (600, 520) if found.group(1) == "stock" else (540, 880)
    half = length // 2

    def price(t):
        return 100 - 8 * t / half if t <= half else 92 + 28 * (t - half) / half

    day = datetime.date.fromisoformat(ask["from"][0])
    till = datetime.date.fromisoformat(ask["till"][0])
    rows = []
    while day <= till:
        for t in range(0, length, interval) if day.weekday() < 5 else []:
            prices = [price(t), price(t + interval)]
            begin = datetime.datetime.combine(day, datetime.time()) + \
                datetime.timedelta(minutes=first + t)
            end = begin + datetime.timedelta(minutes=interval, seconds=-1)
            rows.append([Raw(repr(round(prices[0], 2))), Raw(repr(round(prices[1], 2))),
                         Raw(repr(round(max(prices), 2))), Raw(repr(round(min(prices), 2))),
                         Raw("1000000.0"), 10000, begin.isoformat(" "), end.isoformat(" ")])
        day += datetime.timedelta(days=1)
    start = int(ask.get("start", ["0"])[0])
    data = ",\n".join("[" + ",".join(encode(v) for v in row) + "]"
                       for row in rows[start:start + 500])
    return ('{\n"candles": {\n\t"columns": [' + ", ".join(json.dumps(c) for c in CANDLE_COLUMNS) +
            '], \n\t"data": [\n' + data + '\n\t]\n}}')


class Server(http.server.BaseHTTPRequestHandler):
    folder = "."

    def do_GET(self):
        with open(os.path.join(self.folder, "requests.log"), "a") as log:
            log.write(self.path + "\n")
        try:
            with open(os.path.join(self.folder, "mode")) as f:
                mode = f.read().split()
        except OSError:
            mode = []
        if mode[:1] == ["redirect"]:
            self.send_response(302)
            self.send_header("Location", mode[1] + self.path)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        if mode[:1] == ["status"]:
            self.send_error(int(mode[1]))
            return
        path, _, query = self.path.partition("?")
        body = intraday_candles(path, query)
        if body is not None:
            pass
        elif path.endswith("/candles.json"):
            body = candles_answer(path.split("/")[-2], urllib.parse.parse_qs(query), mode)
        else:
            margins = {mode[1]: Raw(mode[2])} if mode[:1] == ["margin"] else {}
            futures, shares = lists(margins)
            if mode[:1] == ["many"]:
                futures = many_futures(int(mode[1]))
            body = futures if path.endswith("/forts/securities.json") else \
                shares if path.endswith("/TQBR/securities.json") else None
        if body is None:
            self.send_error(404)
            return
        data = body.encode()
        self.send_response(200)
        self.send_header("Content-Type", "application/json; charset=utf-8")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def log_message(self, *args):
        pass


def main():
    if sys.argv[1:2] == ["--write"]:
        futures, shares = lists()
        with open(os.path.join(sys.argv[2], "futures.json"), "w") as f:
            f.write(futures)
        with open(os.path.join(sys.argv[2], "shares.json"), "w") as f:
            f.write(shares)
        return
    Server.folder = sys.argv[1]
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Server)
    with open(os.path.join(sys.argv[1], "port.tmp"), "w") as f:
        f.write(str(server.server_address[1]))
    os.rename(os.path.join(sys.argv[1], "port.tmp"), os.path.join(sys.argv[1], "port"))
    server.serve_forever()


if __name__ == "__main__":
    main()
