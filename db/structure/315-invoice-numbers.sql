-- Lavrix database structure: the NFS-e provider of each municipality and the
-- bank slips invoices and receivables refer to. Versions 3.15.D001-3.15.D999.

*** 3.15.D001
-- The NFS-e provider serving a municipality (IBGE code). A municipality
-- served later is one more row.
CREATE TABLE IF NOT EXISTS Rirod_NFSe_Provedor (
  codigo_municipio INTEGER NOT NULL PRIMARY KEY,
  provedor VARCHAR(50) NOT NULL,
  versao VARCHAR(20)
);
INSERT INTO Rirod_NFSe_Provedor (codigo_municipio, provedor, versao) VALUES
  (3106200, 'BHISS', NULL),
  (3550308, 'Prodam', NULL),
  (2611606, 'Recife', NULL),
  (3144805, 'ISSDigital', NULL)
ON CONFLICT DO NOTHING;
-- Bank slips: the slip itself (the bank-slip subsystem widens it) and the
-- invoices a slip collects.
CREATE TABLE IF NOT EXISTS Rirod_Boleto (
  codigo_boleto {{IDENTITY}}
);
ALTER TABLE Rirod_Boleto ADD COLUMN IF NOT EXISTS situacao INTEGER;
ALTER TABLE Rirod_Boleto ADD COLUMN IF NOT EXISTS nosso_numero VARCHAR(50);
ALTER TABLE Rirod_Boleto ADD COLUMN IF NOT EXISTS valor_liquido NUMERIC(18,4);
ALTER TABLE Rirod_Boleto ADD COLUMN IF NOT EXISTS data_vencimento TIMESTAMP;
CREATE TABLE IF NOT EXISTS Rirod_Boleto_Assoc (
  codigo_boleto INTEGER NOT NULL
);
ALTER TABLE Rirod_Boleto_Assoc ADD COLUMN IF NOT EXISTS codigo_nf VARCHAR(20);
CREATE INDEX IF NOT EXISTS IX_Rirod_Boleto_Assoc_NF ON Rirod_Boleto_Assoc (codigo_nf);
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS ger_boleto SMALLINT DEFAULT 0;
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS Unidade VARCHAR(20);
///
