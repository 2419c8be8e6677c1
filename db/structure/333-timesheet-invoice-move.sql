-- Lavrix database structure: what the time-sheet invoice exchange and the
-- English invoice cover read. Versions 3.33.D001 on.

*** 3.33.D001
-- The lawyer group's English title, printed on the English invoice cover.
ALTER TABLE Rirod_GrupoAdvogado ADD COLUMN IF NOT EXISTS DescIng VARCHAR(100);
-- The exchange finds a client's time sheets of one invoice number.
CREATE INDEX IF NOT EXISTS IX_Rirod_FichaT_Cliente_Fatura ON Rirod_FichaT (Cliente, Fatura);
///
