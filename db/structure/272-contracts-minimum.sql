-- Lavrix database structure: the minimum billing of a contract with its
-- month bands and folder conditions, the places a process-billing condition
-- is limited to, and the parties of a contract. Versions 2.72.D001 on.

*** 2.72.D001
-- Minimum-billing rules of a contract (several per contract).
CREATE TABLE IF NOT EXISTS Rirod_FatMinimo (Id {{IDENTITY}});
ALTER TABLE Rirod_FatMinimo ADD COLUMN IF NOT EXISTS Numero_Contrato VARCHAR(30);
ALTER TABLE Rirod_FatMinimo ADD COLUMN IF NOT EXISTS Descricao VARCHAR(200);
ALTER TABLE Rirod_FatMinimo ADD COLUMN IF NOT EXISTS TipoMinimo INTEGER;
ALTER TABLE Rirod_FatMinimo ADD COLUMN IF NOT EXISTS ValorMinimoFat NUMERIC(18,2);
ALTER TABLE Rirod_FatMinimo ADD COLUMN IF NOT EXISTS PeriodoMinimoFat INTEGER;
ALTER TABLE Rirod_FatMinimo ADD COLUMN IF NOT EXISTS Acumulado SMALLINT;
ALTER TABLE Rirod_FatMinimo ADD COLUMN IF NOT EXISTS Desconto DOUBLE PRECISION;
CREATE INDEX IF NOT EXISTS IX_Rirod_FatMinimo_Contrato ON Rirod_FatMinimo (Numero_Contrato);

-- Amounts by band of months of a rule.
CREATE TABLE IF NOT EXISTS Rirod_FatMinimo_Valores (Id {{IDENTITY}});
ALTER TABLE Rirod_FatMinimo_Valores ADD COLUMN IF NOT EXISTS Id_FatMinimo INTEGER;
ALTER TABLE Rirod_FatMinimo_Valores ADD COLUMN IF NOT EXISTS FaixaIni INTEGER;
ALTER TABLE Rirod_FatMinimo_Valores ADD COLUMN IF NOT EXISTS FaixaFim INTEGER;
ALTER TABLE Rirod_FatMinimo_Valores ADD COLUMN IF NOT EXISTS Valor NUMERIC(18,2);
CREATE INDEX IF NOT EXISTS IX_Rirod_FatMinimo_Valores ON Rirod_FatMinimo_Valores (Id_FatMinimo);

-- The folder conditions of a rule: one value at most once per rule.
CREATE TABLE IF NOT EXISTS Rirod_FatMinimo_Setor (Id {{IDENTITY}});
ALTER TABLE Rirod_FatMinimo_Setor ADD COLUMN IF NOT EXISTS Id_FatMinimo INTEGER;
ALTER TABLE Rirod_FatMinimo_Setor ADD COLUMN IF NOT EXISTS Setor VARCHAR(10);
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_FatMinimo_Setor ON Rirod_FatMinimo_Setor (Id_FatMinimo, Setor);
CREATE TABLE IF NOT EXISTS Rirod_FatMinimo_TipoP (Id {{IDENTITY}});
ALTER TABLE Rirod_FatMinimo_TipoP ADD COLUMN IF NOT EXISTS Id_FatMinimo INTEGER;
ALTER TABLE Rirod_FatMinimo_TipoP ADD COLUMN IF NOT EXISTS Id_TipoProcesso INTEGER;
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_FatMinimo_TipoP ON Rirod_FatMinimo_TipoP (Id_FatMinimo, Id_TipoProcesso);
CREATE TABLE IF NOT EXISTS Rirod_FatMinimo_Capitais (Id {{IDENTITY}});
ALTER TABLE Rirod_FatMinimo_Capitais ADD COLUMN IF NOT EXISTS Id_FatMinimo INTEGER;
ALTER TABLE Rirod_FatMinimo_Capitais ADD COLUMN IF NOT EXISTS Id_Capitais INTEGER;
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_FatMinimo_Capitais ON Rirod_FatMinimo_Capitais (Id_FatMinimo, Id_Capitais);
CREATE TABLE IF NOT EXISTS Rirod_FatMinimo_UF (Id {{IDENTITY}});
ALTER TABLE Rirod_FatMinimo_UF ADD COLUMN IF NOT EXISTS Id_FatMinimo INTEGER;
ALTER TABLE Rirod_FatMinimo_UF ADD COLUMN IF NOT EXISTS UF VARCHAR(2);
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_FatMinimo_UF ON Rirod_FatMinimo_UF (Id_FatMinimo, UF);
CREATE TABLE IF NOT EXISTS Rirod_FatMinimo_Tribunais (Id {{IDENTITY}});
ALTER TABLE Rirod_FatMinimo_Tribunais ADD COLUMN IF NOT EXISTS Id_FatMinimo INTEGER;
ALTER TABLE Rirod_FatMinimo_Tribunais ADD COLUMN IF NOT EXISTS Codigo_Tribunal VARCHAR(30);
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_FatMinimo_Tribunais ON Rirod_FatMinimo_Tribunais (Id_FatMinimo, Codigo_Tribunal);
///

*** 2.72.D002
-- The places a process-billing condition is limited to: a whole state
-- (UF set) or one city (Id_Capitais set).
CREATE TABLE IF NOT EXISTS Rirod_Contrato_FP_UFComarca (Ident_FatProcesso INTEGER);
ALTER TABLE Rirod_Contrato_FP_UFComarca ADD COLUMN IF NOT EXISTS UF VARCHAR(2);
ALTER TABLE Rirod_Contrato_FP_UFComarca ADD COLUMN IF NOT EXISTS Id_Capitais INTEGER;
CREATE INDEX IF NOT EXISTS IX_Rirod_Contrato_FP_UFComarca ON Rirod_Contrato_FP_UFComarca (Ident_FatProcesso);

-- The parties of a contract: a person at most once per contract.
CREATE TABLE IF NOT EXISTS Rirod_Contratos_Partes (id {{IDENTITY}});
ALTER TABLE Rirod_Contratos_Partes ADD COLUMN IF NOT EXISTS codigo_contrato VARCHAR(30);
ALTER TABLE Rirod_Contratos_Partes ADD COLUMN IF NOT EXISTS codigo_clifor VARCHAR(20);
ALTER TABLE Rirod_Contratos_Partes ADD COLUMN IF NOT EXISTS parte INTEGER;
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_Contratos_Partes ON Rirod_Contratos_Partes (codigo_contrato, codigo_clifor);
///
