-- The bank balances: each account's settlements summed per launch type and
-- type from this index alone, in its order, by payment or reconciliation
-- date; when converting, the settlements in another currency are read from
-- it with their exchange date and rate.

*** 4.59.D001
CREATE INDEX IF NOT EXISTS IX_Rirod_ContPrBx_SaldoBan ON Rirod_ContPrBx (Portador, Tipolan, Tipo, Dt_baixa, DT_Concil, moeda, Valor,
  dataCambioBX, valorCambioBX);
///
