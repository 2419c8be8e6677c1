-- Lavrix database structure: what the simplified folder screen writes
-- beyond the folder tables: the titles of a folder that a folder save marks
-- for export (ahead of the receivables subsystem, which widens the table).
-- Versions 1.82.D001 on.

*** 1.82.D001
CREATE TABLE IF NOT EXISTS Rirod_Titulo (Id_Titulo {{IDENTITY}});
ALTER TABLE Rirod_Titulo ADD COLUMN IF NOT EXISTS codigo_comp VARCHAR(50);
ALTER TABLE Rirod_Titulo ADD COLUMN IF NOT EXISTS ajuizamento VARCHAR(2);
ALTER TABLE Rirod_Titulo ADD COLUMN IF NOT EXISTS exporta_titulo SMALLINT;
CREATE INDEX IF NOT EXISTS IX_Rirod_Titulo_Pasta ON Rirod_Titulo (codigo_comp);
ALTER TABLE Rirod_Rito ADD COLUMN IF NOT EXISTS Inativo SMALLINT DEFAULT 0;
///
