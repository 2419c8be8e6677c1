-- Lavrix database structure: a folder's guaranteed-minimum billing
-- settings. Versions 3.26.D001 on.

*** 3.26.D001
-- One row per folder taking part in the guaranteed minimum: its first
-- billed month ("MM/YYYY"), what was billed before the folder entered the
-- system, and whether a closed folder still takes part.
CREATE TABLE IF NOT EXISTS Rirod_FatMinimo_Pastas (Id {{IDENTITY}});
ALTER TABLE Rirod_FatMinimo_Pastas ADD COLUMN IF NOT EXISTS Id_Pasta INTEGER;
ALTER TABLE Rirod_FatMinimo_Pastas ADD COLUMN IF NOT EXISTS MesAnoIni VARCHAR(7);
ALTER TABLE Rirod_FatMinimo_Pastas ADD COLUMN IF NOT EXISTS MesesFaturados INTEGER;
ALTER TABLE Rirod_FatMinimo_Pastas ADD COLUMN IF NOT EXISTS ValorFaturado NUMERIC(18,2);
ALTER TABLE Rirod_FatMinimo_Pastas ADD COLUMN IF NOT EXISTS ParticipaFatMinimo SMALLINT NOT NULL DEFAULT 0;
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_FatMinimo_Pastas_Pasta ON Rirod_FatMinimo_Pastas (Id_Pasta);
-- The months billed of a folder, read by the worksheet and the dialog.
CREATE INDEX IF NOT EXISTS IX_Rirod_FatMinimo_CPR_Pasta ON Rirod_FatMinimo_CPR (Id_Pasta, Id_FatMinimo);
///
