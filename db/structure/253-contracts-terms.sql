-- Lavrix database structure: the terms a fee contract carries on the tabs of
-- its screen (documents, authorised expenses). Versions 2.53.D001 on.

*** 2.53.D001
-- The documents of a contract's history, each pointing to a file. Rows
-- carry a key of their own so that two equal rows are edited one at a time.
CREATE TABLE IF NOT EXISTS Rirod_Doc_Contrato (Id_Doc {{IDENTITY}});
ALTER TABLE Rirod_Doc_Contrato ADD COLUMN IF NOT EXISTS Contrato VARCHAR(30);
ALTER TABLE Rirod_Doc_Contrato ADD COLUMN IF NOT EXISTS Tipo VARCHAR(20);
ALTER TABLE Rirod_Doc_Contrato ADD COLUMN IF NOT EXISTS Dt_Inicio DATE;
ALTER TABLE Rirod_Doc_Contrato ADD COLUMN IF NOT EXISTS Dt_Fim DATE;
ALTER TABLE Rirod_Doc_Contrato ADD COLUMN IF NOT EXISTS PathDoc VARCHAR(500);
ALTER TABLE Rirod_Doc_Contrato ADD COLUMN IF NOT EXISTS Usuario VARCHAR(35);
ALTER TABLE Rirod_Doc_Contrato ADD COLUMN IF NOT EXISTS Descricao VARCHAR(50);
ALTER TABLE Rirod_Doc_Contrato ADD COLUMN IF NOT EXISTS CodSetor VARCHAR(10);
CREATE INDEX IF NOT EXISTS IX_Rirod_Doc_Contrato_Contrato ON Rirod_Doc_Contrato (Contrato);

-- The expenses the client authorises under a contract, with their limits.
CREATE TABLE IF NOT EXISTS Rirod_Desp_Contrato (DCT_Id {{IDENTITY}});
ALTER TABLE Rirod_Desp_Contrato ADD COLUMN IF NOT EXISTS Contrato VARCHAR(30);
ALTER TABLE Rirod_Desp_Contrato ADD COLUMN IF NOT EXISTS Codigo VARCHAR(15);
ALTER TABLE Rirod_Desp_Contrato ADD COLUMN IF NOT EXISTS Aut_desp VARCHAR(20);
ALTER TABLE Rirod_Desp_Contrato ADD COLUMN IF NOT EXISTS Desp_Tipo INTEGER DEFAULT 0;
ALTER TABLE Rirod_Desp_Contrato ADD COLUMN IF NOT EXISTS Valor NUMERIC(18,2);
ALTER TABLE Rirod_Desp_Contrato ADD COLUMN IF NOT EXISTS Quantidade NUMERIC(18,2);
ALTER TABLE Rirod_Desp_Contrato ADD COLUMN IF NOT EXISTS ValorCliente NUMERIC(18,2);
ALTER TABLE Rirod_Desp_Contrato ADD COLUMN IF NOT EXISTS Desp_Prazo INTEGER;
CREATE INDEX IF NOT EXISTS IX_Rirod_Desp_Contrato_Contrato ON Rirod_Desp_Contrato (Contrato);
///
