-- The bank statement: its opening balance sums an account's earlier
-- movements from these indexes alone, without the wide payment rows.

*** 4.50.D001
CREATE INDEX IF NOT EXISTS IX_Rirod_ContPrBx_Extrato ON Rirod_ContPrBx (Portador, Dt_baixa, Tipo, Tipolan, Valor);
CREATE INDEX IF NOT EXISTS IX_Rirod_ContPrBx_ExtratoTransf ON Rirod_ContPrBx (Cliente, Tipolan, Dt_baixa, Valor);
///
