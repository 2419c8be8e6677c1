-- Lavrix database structure: what the invoice generation writes.
-- Versions 3.17.D001 on.

*** 3.17.D001
-- The discount percent of a receivable keeps the decimals a manual
-- discount over the invoice's total gives (SQLite stores them as given).
--@postgres
ALTER TABLE Rirod_ContaPR ALTER COLUMN Desconto TYPE NUMERIC(24,10);
ALTER TABLE Rirod_ContaPR_Hist ALTER COLUMN Desconto TYPE NUMERIC(24,10);
--@end
///
