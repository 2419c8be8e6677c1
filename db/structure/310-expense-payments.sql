-- Expense payments: the links an invoice or payment number reaches when
-- its expense payments are reversed, and the payment number it is found by.

*** 3.10.D001
CREATE INDEX IF NOT EXISTS IX_Rirod_Debite_Assoc_Cpr ON Rirod_Debite_Assoc (Cpr_Ident);
CREATE INDEX IF NOT EXISTS IX_Rirod_Debite_Assoc_Baixa ON Rirod_Debite_Assoc (Baixa_Ident);
CREATE INDEX IF NOT EXISTS IX_Rirod_ContPrBx_Numdoc ON Rirod_ContPrBx (Numdoc);
///
