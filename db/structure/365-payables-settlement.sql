-- Lavrix database structure: what the settlement dialog of one payable or
-- receivable reads. Versions 3.65.D001 on.

*** 3.65.D001
-- A slip whose interest was typed by hand is settled by the slip manager,
-- never by a settlement of its record.
ALTER TABLE Rirod_Boleto ADD COLUMN IF NOT EXISTS juros_manual SMALLINT DEFAULT 0;
-- The records a slip collects; a record linked to more than one open slip
-- leaves them to the slip manager.
ALTER TABLE Rirod_Boleto_Assoc ADD COLUMN IF NOT EXISTS codigo_cpr INTEGER;
CREATE INDEX IF NOT EXISTS IX_Rirod_Boleto_Assoc_Cpr ON Rirod_Boleto_Assoc (codigo_cpr);
///
