-- The financial reports' speed: the converted bank balances read an
-- account's settlements by currency symbol, the target's own summed in the
-- index order of launch type and type, the others found by range.

*** 4.88.D001
CREATE INDEX IF NOT EXISTS IX_Rirod_ContPrBx_SaldoBanMoeda ON Rirod_ContPrBx (Portador, moeda, Tipolan, Tipo, Dt_baixa, DT_Concil,
  Valor, dataCambioBX, valorCambioBX);
///
