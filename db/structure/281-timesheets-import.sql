-- Lavrix database structure: the expense columns the transfer-file import
-- stores. Versions 2.81.D001 on.

*** 2.81.D001
-- The expense's kind, unit prices and paid flag.
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS Tipo VARCHAR(1);
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS ValorUnitario_Adv NUMERIC(18,4);
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS ValorUnitarioCliente NUMERIC(18,4);
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS DebPago VARCHAR(1);
CREATE INDEX IF NOT EXISTS IX_Rirod_Debite_Fatura ON Rirod_Debite (Fatura);
///
