-- Lavrix database structure: the Notazz gateway's exchanges. Versions
-- 3.73.D001 on.

*** 3.73.D001
-- One row per exchange with the gateway (or failure of an XML download):
-- the request as sent with its API key masked, the whole reply or the
-- failure text.
CREATE TABLE IF NOT EXISTS Rirod_NotaFAuditNotazz (
  Codigo {{IDENTITY}}
);
ALTER TABLE Rirod_NotaFAuditNotazz ADD COLUMN IF NOT EXISTS NF_ID INTEGER;
ALTER TABLE Rirod_NotaFAuditNotazz ADD COLUMN IF NOT EXISTS DataAuditoria TIMESTAMP;
ALTER TABLE Rirod_NotaFAuditNotazz ADD COLUMN IF NOT EXISTS Usuario VARCHAR(50);
ALTER TABLE Rirod_NotaFAuditNotazz ADD COLUMN IF NOT EXISTS Metodo VARCHAR(20);
ALTER TABLE Rirod_NotaFAuditNotazz ADD COLUMN IF NOT EXISTS Envio TEXT;
ALTER TABLE Rirod_NotaFAuditNotazz ADD COLUMN IF NOT EXISTS Retorno TEXT;
ALTER TABLE Rirod_NotaFAuditNotazz ADD COLUMN IF NOT EXISTS Ambiente SMALLINT;
CREATE INDEX IF NOT EXISTS IX_Rirod_NotaFAuditNotazz_NF ON Rirod_NotaFAuditNotazz (NF_ID, DataAuditoria);
///
