-- Instruments as a fetch before stored them, for the desktop tests of the instrument box.
CREATE TABLE instruments (ticker TEXT PRIMARY KEY COLLATE NOCASE, market INTEGER NOT NULL,
  name TEXT NOT NULL, decimals INTEGER NOT NULL, price_step TEXT NOT NULL,
  step_price TEXT NOT NULL, point_value TEXT NOT NULL, margin TEXT NOT NULL,
  lot_volume TEXT NOT NULL, last_trade_date TEXT NOT NULL, lot_size TEXT NOT NULL,
  prev_price TEXT NOT NULL, fetched_at TEXT NOT NULL, long_name TEXT NOT NULL DEFAULT '',
  margin_set_at TEXT NOT NULL DEFAULT '', prev_settle_price TEXT NOT NULL DEFAULT '',
  high_limit TEXT NOT NULL DEFAULT '', low_limit TEXT NOT NULL DEFAULT '',
  exchange_fee TEXT NOT NULL DEFAULT '') WITHOUT ROWID;
CREATE INDEX instruments_by_market ON instruments (market, ticker);
INSERT INTO instruments VALUES
  ('SBER', 0, 'Сбербанк', 2, '0.01', '', '', '', '', '', '10', '301.5', '2099-01-01 19:05:00',
   'Сбербанк России ПАО ао', '', '', '', '', ''),
  ('GAZP', 0, 'ГАЗПРОМ ао', 2, '0.01', '', '', '', '', '', '10', '120.1', '2099-01-01 19:05:00',
   '"Газпром" (ПАО) ао', '', '', '', '', ''),
  ('SiH7', 1, 'Si-3.27', 0, '1', '1', '1', '18210.5', '1000', '2099-03-18', '', '',
   '2099-01-01 19:05:00', 'Фьючерсный контракт Si-3.27', '', '', '', '', '');
PRAGMA user_version = 2;
