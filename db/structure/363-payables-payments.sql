-- Lavrix database structure: payments from the payables/receivables screen.
-- Versions 3.63.D001 on.

*** 3.63.D001
-- The bank reconciliation's links of a payment (IDContPrBx its B_Ident):
-- deleting a payment removes them first. The reconciliation itself adds
-- its own columns.
CREATE TABLE IF NOT EXISTS Rirod_ConciliacaoVinculo (
  ID {{IDENTITY}},
  IDContPrBx INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS IX_Rirod_ConciliacaoVinculo_Baixa ON Rirod_ConciliacaoVinculo (IDContPrBx);
///
