#!/usr/bin/env python3
"""The daily candles the program keeps in instruments.db, as a shell test reads them.

usage: stored_candles.py DB count [TICKER]   the candles stored (of TICKER, or of all)
       stored_candles.py DB rows TICKER      each candle's "high|low|close", in its order

A ticker's candles are one row: `prices` holds open, close, high and low of each candle as
little-endian doubles. A file or table not there yet counts as no candles.
"""
import sqlite3
import struct
import sys


def candles(db, ticker):
    try:
        con = sqlite3.connect(f"file:{db}?mode=ro", uri=True)
        query = "SELECT prices FROM candle_days"
        rows = con.execute(query + " WHERE ticker = ? COLLATE NOCASE", (ticker,)) if ticker \
            else con.execute(query)
        blobs = [row[0] for row in rows]
    except sqlite3.Error:
        return []
    return [c for blob in blobs for c in struct.iter_unpack("<4d", blob)]


def main():
    db, what = sys.argv[1], sys.argv[2]
    ticker = sys.argv[3] if len(sys.argv) > 3 else None
    found = candles(db, ticker)
    if what == "count":
        print(len(found))
    else:
        for _open, close, high, low in found:
            print(f"{high!r}|{low!r}|{close!r}")


main()
