-- Lavrix database structure: what a contract invoice records besides its
-- receivable. Versions 3.20.D001 on.

*** 3.20.D001
-- The folders a contract invoice bills, one row per folder (and movement)
-- of a receivable; "Ativa" until the invoice is cancelled.
CREATE TABLE IF NOT EXISTS Rirod_FatProc_Assoc (Id {{IDENTITY}});
ALTER TABLE Rirod_FatProc_Assoc ADD COLUMN IF NOT EXISTS Cpr_Ident INTEGER;
ALTER TABLE Rirod_FatProc_Assoc ADD COLUMN IF NOT EXISTS Codigo_Comp VARCHAR(30);
ALTER TABLE Rirod_FatProc_Assoc ADD COLUMN IF NOT EXISTS IdentProcMov INTEGER;
ALTER TABLE Rirod_FatProc_Assoc ADD COLUMN IF NOT EXISTS TipoFat VARCHAR(120);
ALTER TABLE Rirod_FatProc_Assoc ADD COLUMN IF NOT EXISTS DataIniFat TIMESTAMP;
ALTER TABLE Rirod_FatProc_Assoc ADD COLUMN IF NOT EXISTS DataFimFat TIMESTAMP;
ALTER TABLE Rirod_FatProc_Assoc ADD COLUMN IF NOT EXISTS StatusFatura VARCHAR(20);
ALTER TABLE Rirod_FatProc_Assoc ADD COLUMN IF NOT EXISTS Usuario VARCHAR(20);
ALTER TABLE Rirod_FatProc_Assoc ADD COLUMN IF NOT EXISTS DataExecucao TIMESTAMP;
ALTER TABLE Rirod_FatProc_Assoc ADD COLUMN IF NOT EXISTS UsuarioCancelamento VARCHAR(20);
ALTER TABLE Rirod_FatProc_Assoc ADD COLUMN IF NOT EXISTS DataCancelamento TIMESTAMP;
CREATE INDEX IF NOT EXISTS IX_Rirod_FatProc_Assoc_Cpr ON Rirod_FatProc_Assoc (Cpr_Ident);
CREATE INDEX IF NOT EXISTS IX_Rirod_FatProc_Assoc_Pasta ON Rirod_FatProc_Assoc (Codigo_Comp);

-- The months a folder was billed under a guaranteed-minimum rule (MesAnoFat
-- "MM/YYYY"): a folder, rule and month at most once while not cancelled.
CREATE TABLE IF NOT EXISTS Rirod_FatMinimo_CPR (Id {{IDENTITY}});
ALTER TABLE Rirod_FatMinimo_CPR ADD COLUMN IF NOT EXISTS Cpr_Ident INTEGER;
ALTER TABLE Rirod_FatMinimo_CPR ADD COLUMN IF NOT EXISTS Id_Pasta INTEGER;
ALTER TABLE Rirod_FatMinimo_CPR ADD COLUMN IF NOT EXISTS MesAnoFat VARCHAR(7);
ALTER TABLE Rirod_FatMinimo_CPR ADD COLUMN IF NOT EXISTS Cancelada SMALLINT NOT NULL DEFAULT 0;
ALTER TABLE Rirod_FatMinimo_CPR ADD COLUMN IF NOT EXISTS FatSaldo SMALLINT NOT NULL DEFAULT 0;
ALTER TABLE Rirod_FatMinimo_CPR ADD COLUMN IF NOT EXISTS Id_FatMinimo INTEGER;
ALTER TABLE Rirod_FatMinimo_CPR ADD COLUMN IF NOT EXISTS Valor NUMERIC(18,2);
ALTER TABLE Rirod_FatMinimo_CPR ADD COLUMN IF NOT EXISTS ValorOr NUMERIC(18,2);
CREATE INDEX IF NOT EXISTS IX_Rirod_FatMinimo_CPR_Cpr ON Rirod_FatMinimo_CPR (Cpr_Ident);
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_FatMinimo_CPR_Mes ON Rirod_FatMinimo_CPR (Id_Pasta, Id_FatMinimo, MesAnoFat) WHERE Cancelada = 0;
///
