-- Lavrix database structure: the service codes of the contract's project
-- billing, the franchise structures of a contract and what the contract
-- rules read. Versions 2.56.D001 on.

*** 2.56.D001
-- The service codes billed per active, new and closed project are codes of
-- Rirod_Codigo (text of 15). A stored 0 stood for "none" and becomes null.
-- The agenda's view reads the table: dropped first, the program objects
-- make it again.
DROP VIEW IF EXISTS VW_Rirod_Agenda;
--@postgres
ALTER TABLE Rirod_Contratos ALTER COLUMN Tipo_Proj_Ativo TYPE VARCHAR(15) USING CAST(NULLIF(Tipo_Proj_Ativo, 0) AS VARCHAR(15));
ALTER TABLE Rirod_Contratos ALTER COLUMN Tipo_Proj_Novos TYPE VARCHAR(15) USING CAST(NULLIF(Tipo_Proj_Novos, 0) AS VARCHAR(15));
ALTER TABLE Rirod_Contratos ALTER COLUMN Tipo_Proj_Encer TYPE VARCHAR(15) USING CAST(NULLIF(Tipo_Proj_Encer, 0) AS VARCHAR(15));
--@end
--@sqlite
ALTER TABLE Rirod_Contratos RENAME COLUMN Tipo_Proj_Ativo TO Tipo_Proj_Ativo_Anterior;
ALTER TABLE Rirod_Contratos ADD COLUMN Tipo_Proj_Ativo VARCHAR(15);
UPDATE Rirod_Contratos SET Tipo_Proj_Ativo = CAST(NULLIF(Tipo_Proj_Ativo_Anterior, 0) AS TEXT);
ALTER TABLE Rirod_Contratos DROP COLUMN Tipo_Proj_Ativo_Anterior;
ALTER TABLE Rirod_Contratos RENAME COLUMN Tipo_Proj_Novos TO Tipo_Proj_Novos_Anterior;
ALTER TABLE Rirod_Contratos ADD COLUMN Tipo_Proj_Novos VARCHAR(15);
UPDATE Rirod_Contratos SET Tipo_Proj_Novos = CAST(NULLIF(Tipo_Proj_Novos_Anterior, 0) AS TEXT);
ALTER TABLE Rirod_Contratos DROP COLUMN Tipo_Proj_Novos_Anterior;
ALTER TABLE Rirod_Contratos RENAME COLUMN Tipo_Proj_Encer TO Tipo_Proj_Encer_Anterior;
ALTER TABLE Rirod_Contratos ADD COLUMN Tipo_Proj_Encer VARCHAR(15);
UPDATE Rirod_Contratos SET Tipo_Proj_Encer = CAST(NULLIF(Tipo_Proj_Encer_Anterior, 0) AS TEXT);
ALTER TABLE Rirod_Contratos DROP COLUMN Tipo_Proj_Encer_Anterior;
--@end
///

*** 2.57.D001
-- Franchise periods of a contract ("Distribuída no período"); each is spread
-- over its calendar months in Rirod_Franquia_Distribuida.
CREATE TABLE IF NOT EXISTS Rirod_Periodo_Franquia (Ident {{IDENTITY}});
ALTER TABLE Rirod_Periodo_Franquia ADD COLUMN IF NOT EXISTS Numero_Contrato VARCHAR(30);
ALTER TABLE Rirod_Periodo_Franquia ADD COLUMN IF NOT EXISTS DataI DATE;
ALTER TABLE Rirod_Periodo_Franquia ADD COLUMN IF NOT EXISTS DataF DATE;
ALTER TABLE Rirod_Periodo_Franquia ADD COLUMN IF NOT EXISTS Horas NUMERIC(18,4);
ALTER TABLE Rirod_Periodo_Franquia ADD COLUMN IF NOT EXISTS GerouPrazo SMALLINT NOT NULL DEFAULT 0;
CREATE INDEX IF NOT EXISTS IX_Rirod_Periodo_Franquia_Contrato ON Rirod_Periodo_Franquia (Numero_Contrato);

CREATE TABLE IF NOT EXISTS Rirod_Franquia_Distribuida (Ident {{IDENTITY}});
ALTER TABLE Rirod_Franquia_Distribuida ADD COLUMN IF NOT EXISTS IdPeriodo INTEGER;
ALTER TABLE Rirod_Franquia_Distribuida ADD COLUMN IF NOT EXISTS Mes INTEGER;
ALTER TABLE Rirod_Franquia_Distribuida ADD COLUMN IF NOT EXISTS Ano INTEGER;
ALTER TABLE Rirod_Franquia_Distribuida ADD COLUMN IF NOT EXISTS UltimoMes SMALLINT NOT NULL DEFAULT 0;
ALTER TABLE Rirod_Franquia_Distribuida ADD COLUMN IF NOT EXISTS Consumo NUMERIC(18,4);
ALTER TABLE Rirod_Franquia_Distribuida ADD COLUMN IF NOT EXISTS Saldo NUMERIC(18,4);
CREATE INDEX IF NOT EXISTS IX_Rirod_Franquia_Distribuida ON Rirod_Franquia_Distribuida (IdPeriodo, Ano, Mes);

-- Flexible grace windows ("Carência (período flexível)").
CREATE TABLE IF NOT EXISTS Rirod_Carencia_Flex (Ident {{IDENTITY}});
ALTER TABLE Rirod_Carencia_Flex ADD COLUMN IF NOT EXISTS Numero_Contrato VARCHAR(30);
ALTER TABLE Rirod_Carencia_Flex ADD COLUMN IF NOT EXISTS DataI DATE;
ALTER TABLE Rirod_Carencia_Flex ADD COLUMN IF NOT EXISTS DataF DATE;
ALTER TABLE Rirod_Carencia_Flex ADD COLUMN IF NOT EXISTS Horas NUMERIC(18,4);
CREATE INDEX IF NOT EXISTS IX_Rirod_Carencia_Flex_Contrato ON Rirod_Carencia_Flex (Numero_Contrato, DataI);

-- The closed windows of a "Por Meses" contract.
CREATE TABLE IF NOT EXISTS Rirod_Hist_Franquia (Ident {{IDENTITY}});
ALTER TABLE Rirod_Hist_Franquia ADD COLUMN IF NOT EXISTS Num_Contrato VARCHAR(30);
ALTER TABLE Rirod_Hist_Franquia ADD COLUMN IF NOT EXISTS Data_Ini DATE;
ALTER TABLE Rirod_Hist_Franquia ADD COLUMN IF NOT EXISTS Data_Fim DATE;
ALTER TABLE Rirod_Hist_Franquia ADD COLUMN IF NOT EXISTS Horas_Franquia_Periodo NUMERIC(18,4);
ALTER TABLE Rirod_Hist_Franquia ADD COLUMN IF NOT EXISTS Horas_Lancadas NUMERIC(18,4);
CREATE INDEX IF NOT EXISTS IX_Rirod_Hist_Franquia_Contrato ON Rirod_Hist_Franquia (Num_Contrato);

-- The client value of an authorised expense by state or city.
CREATE TABLE IF NOT EXISTS Rirod_Desp_Contrato_Cidade (DCC_Id {{IDENTITY}});
ALTER TABLE Rirod_Desp_Contrato_Cidade ADD COLUMN IF NOT EXISTS DCC_DCT_Id INTEGER;
ALTER TABLE Rirod_Desp_Contrato_Cidade ADD COLUMN IF NOT EXISTS UF VARCHAR(2);
ALTER TABLE Rirod_Desp_Contrato_Cidade ADD COLUMN IF NOT EXISTS DCC_CPT_Id INTEGER;
ALTER TABLE Rirod_Desp_Contrato_Cidade ADD COLUMN IF NOT EXISTS Valor NUMERIC(18,2);
CREATE INDEX IF NOT EXISTS IX_Rirod_Desp_Contrato_Cidade ON Rirod_Desp_Contrato_Cidade (DCC_DCT_Id, UF);

-- The expense record as the expense check and the expense services read it
-- (the owner of the table widens it further).
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS Advogado VARCHAR(15);
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS Cliente VARCHAR(20);
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS TipoDeb VARCHAR(15);
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS Setor VARCHAR(20);
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS Usuario VARCHAR(30);
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS Pasta VARCHAR(50);
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS Unidade VARCHAR(25);
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS PRConta VARCHAR(50);
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS Fatura VARCHAR(20);
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS Obs TEXT;
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS Hist TEXT;
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS Data TIMESTAMP;
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS Valor_Adv NUMERIC(18,2);
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS ValorT NUMERIC(18,2);
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS Quantidade NUMERIC(18,4);
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS Status INTEGER DEFAULT 0;
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS Mov INTEGER;
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS Tipo VARCHAR(1) DEFAULT 'D';
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS ValorUnitario_Adv NUMERIC(18,4);
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS ValorUnitarioCliente NUMERIC(18,4);
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS DebPago VARCHAR(1) DEFAULT 'N';
CREATE INDEX IF NOT EXISTS IX_Rirod_Debite_ClienteAdv ON Rirod_Debite (Cliente, Advogado, TipoDeb);
///
