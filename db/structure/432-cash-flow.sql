-- The daily cash flow: the day table every user of the database shares.
-- A row is addressed by its identity key; the rebuild of the table runs
-- under a lock, in one transaction.

*** 4.32.D001
CREATE TABLE IF NOT EXISTS Rirod_Fluxo (
  Id {{IDENTITY}},
  Data TIMESTAMP,
  Pagar NUMERIC(18,4) DEFAULT 0,
  Receber NUMERIC(18,4) DEFAULT 0,
  Saldo NUMERIC(18,4) DEFAULT 0,
  OBS VARCHAR(500),
  ModPag NUMERIC(18,4) DEFAULT 0,
  ModRec NUMERIC(18,4) DEFAULT 0,
  Unidade VARCHAR(25),
  Moeda VARCHAR(10)
);
CREATE INDEX IF NOT EXISTS IX_Rirod_Fluxo_Data ON Rirod_Fluxo (Data, Unidade);
///

*** 4.32.D002
-- The cash flow's sums read the open amounts by programmed day and the
-- payments by date from these indexes alone, without the wide rows.
CREATE INDEX IF NOT EXISTS IX_Rirod_ContaPR_Fluxo ON Rirod_ContaPR (Dt_Progr, Status, Tipo, Centro, Unidade, Moeda, Valor, Valor_pg);
CREATE INDEX IF NOT EXISTS IX_Rirod_ContPrBx_Fluxo ON Rirod_ContPrBx (Dt_baixa, Portador, Cliente, Tipo, Tipolan, Centro, Valor);
///
