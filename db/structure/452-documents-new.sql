-- Lavrix database structure: the document models new documents start from.
-- Versions 4.52.D001 on.

*** 4.52.D001
-- A model has a name; its path holds a long file path (or a stored
-- document's id) and its kind is a file unless told otherwise.
UPDATE Rirod_Ged_modelos SET GM_Descricao = '' WHERE GM_Descricao IS NULL;
UPDATE Rirod_Ged_modelos SET GM_Tipo = 'Arquivo' WHERE GM_Tipo IS NULL;
--@postgres
ALTER TABLE Rirod_Ged_modelos ALTER COLUMN GM_Descricao SET NOT NULL;
ALTER TABLE Rirod_Ged_modelos ALTER COLUMN GM_path TYPE VARCHAR(2000);
ALTER TABLE Rirod_Ged_modelos ALTER COLUMN GM_Tipo SET DEFAULT 'Arquivo';
--@end
///
