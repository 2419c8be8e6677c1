-- The daily cash flow by launch type: one row per launch type with open
-- payables or receivables in the period, shared by every user like the day
-- table and rebuilt whole, in one transaction under the table's lock.

*** 4.46.D001
CREATE TABLE IF NOT EXISTS Rirod_FluxoDet (
  tipo VARCHAR(20),
  Pagar NUMERIC(18,4) DEFAULT 0,
  Receber NUMERIC(18,4) DEFAULT 0,
  Saldo NUMERIC(18,4) DEFAULT 0,
  Moeda VARCHAR(10)
);
CREATE INDEX IF NOT EXISTS IX_Rirod_FluxoDet_Tipo ON Rirod_FluxoDet (tipo);
///

*** 4.46.D002
-- The release tab reads the period's payables by programmed day; the
-- launch-type sums read the open amounts of the period from the second
-- index alone.
CREATE INDEX IF NOT EXISTS IX_Rirod_ContaPR_Liberacao ON Rirod_ContaPR (Tipo, Dt_Progr, Status);
CREATE INDEX IF NOT EXISTS IX_Rirod_ContaPR_FluxoDet ON Rirod_ContaPR (Dt_Progr, Status, Tipo, Tipolan, Centro, Unidade, Valor, Valor_pg);
-- The accounts' balances read each account's payments from this index alone.
CREATE INDEX IF NOT EXISTS IX_Rirod_ContPrBx_Saldo ON Rirod_ContPrBx (Portador, Tipo, Tipolan, Dt_baixa, Valor);
///
