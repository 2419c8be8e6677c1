-- Lavrix database structure: the spreadsheet migrator's saved value
-- mappings. A code of the other program found in a filled template is
-- replaced by a code this database knows, per user, target table and
-- column, every time the migrator reviews the user's staging table.
-- Versions 4.84.D001 on.

*** 4.84.D001
-- The row id is the key the screen deletes by; the five columns are unique
-- together, so an exact repetition is refused.
CREATE TABLE IF NOT EXISTS Rirod_mig_mapeamento (
  MG_Id {{IDENTITY}},
  MG_Campo VARCHAR(500) NOT NULL,
  MG_ValorExcel VARCHAR(200) NOT NULL,
  MG_ValorLavrix VARCHAR(100) NOT NULL,
  MG_Tabela VARCHAR(100) NOT NULL,
  MG_Usuario VARCHAR(50) NOT NULL
);
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_mig_mapeamento ON Rirod_mig_mapeamento (MG_Campo, MG_Tabela, MG_Usuario, MG_ValorLavrix, MG_ValorExcel);
CREATE INDEX IF NOT EXISTS IX_Rirod_mig_mapeamento_Usuario ON Rirod_mig_mapeamento (MG_Usuario);
CREATE INDEX IF NOT EXISTS IX_Rirod_mig_mapeamento_Tabela ON Rirod_mig_mapeamento (MG_Tabela);
///
