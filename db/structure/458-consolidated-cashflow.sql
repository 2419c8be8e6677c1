-- The consolidated cash flow reads the period's payments by competence,
-- payment or reconciliation date and the records by acceptance date; each
-- search sums them per launch type and side from these indexes.

*** 4.58.D001
CREATE INDEX IF NOT EXISTS IX_Rirod_ContPrBx_Consol_Compet ON Rirod_ContPrBx (Dt_Compet, Tipo, Tipolan, Valor);
CREATE INDEX IF NOT EXISTS IX_Rirod_ContPrBx_Consol_Baixa ON Rirod_ContPrBx (Dt_baixa, Tipo, Tipolan, Valor);
CREATE INDEX IF NOT EXISTS IX_Rirod_ContPrBx_Consol_Concil ON Rirod_ContPrBx (DT_Concil, Tipo, Tipolan, Valor);
CREATE INDEX IF NOT EXISTS IX_Rirod_ContaPR_Consol_Aceite ON Rirod_ContaPR (Dt_aceite, Status, Tipo, Tipolan, Valor, Valor_pg);
///
