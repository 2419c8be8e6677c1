-- Lavrix database structure: the payments of a payable/receivable and
-- their reversals. Versions 4.14.D001 on.

*** 4.14.D001
-- A reversal row names the payment it reverses, so one payment is
-- reversed once and a reversal itself never is.
ALTER TABLE Rirod_ContPrBx ADD COLUMN IF NOT EXISTS estorno_de INTEGER;
ALTER TABLE Rirod_ContPrBx_Hist ADD COLUMN IF NOT EXISTS estorno_de INTEGER;
CREATE INDEX IF NOT EXISTS IX_Rirod_ContPrBx_EstornoDe ON Rirod_ContPrBx (estorno_de);
///
