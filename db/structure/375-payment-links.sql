-- Lavrix database structure: a payment's links on the payments screen.
-- Versions 3.75.D001 on.

*** 3.75.D001
-- The bank-reconciliation links of payments (the reconciliation widens the
-- table); a payment's links are deleted with it, so they are found by it.
CREATE TABLE IF NOT EXISTS Rirod_ConciliacaoVinculo (Id {{IDENTITY}});
ALTER TABLE Rirod_ConciliacaoVinculo ADD COLUMN IF NOT EXISTS IDContPrBx INTEGER;
CREATE INDEX IF NOT EXISTS IX_Rirod_ConciliacaoVinculo_Baixa ON Rirod_ConciliacaoVinculo (IDContPrBx);
///
