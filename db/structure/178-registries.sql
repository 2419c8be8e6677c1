-- Lavrix database structure: business units (the issuer credentials of the
-- service invoices), their NFS-e service associations, their own holidays,
-- and the municipal lists the unit screen offers. Versions 1.78.D001-D099.
--
-- Lists the NFS-e subsystems may already hold are created only when absent
-- and completed column by column.

*** 1.78.D001
-- Credentials of outside services: kept sealed (lavrix::crypto::seal), so
-- the columns are wider than the typed secrets.
ALTER TABLE Rirod_Unidade ADD COLUMN IF NOT EXISTS nfse_senha_acesso VARCHAR(400);
ALTER TABLE Rirod_Unidade ADD COLUMN IF NOT EXISTS nfse_frase_secreta VARCHAR(400);
ALTER TABLE Rirod_Unidade ADD COLUMN IF NOT EXISTS nfse_num_certificado_senha VARCHAR(400);
ALTER TABLE Rirod_Unidade ADD COLUMN IF NOT EXISTS API_Key_Notazz TEXT;
ALTER TABLE Rirod_Unidade ADD COLUMN IF NOT EXISTS API_Key_Notazz_Homolog TEXT;
-- Which municipal service, CNAE and tax code an entry type is invoiced
-- under for a unit.
CREATE TABLE IF NOT EXISTS Rirod_NFSe_Assoc_Servico (
  codigo {{IDENTITY}},
  codigo_unidade VARCHAR(50)
);
ALTER TABLE Rirod_NFSe_Assoc_Servico ADD COLUMN IF NOT EXISTS codigo_tipo_lan VARCHAR(50);
ALTER TABLE Rirod_NFSe_Assoc_Servico ADD COLUMN IF NOT EXISTS codigo_servico_nfse VARCHAR(50);
ALTER TABLE Rirod_NFSe_Assoc_Servico ADD COLUMN IF NOT EXISTS codigo_cnae_nfse VARCHAR(50);
ALTER TABLE Rirod_NFSe_Assoc_Servico ADD COLUMN IF NOT EXISTS codigo_ctiss VARCHAR(50);
ALTER TABLE Rirod_NFSe_Assoc_Servico ADD COLUMN IF NOT EXISTS descricao_servico VARCHAR(500);
ALTER TABLE Rirod_NFSe_Assoc_Servico ADD COLUMN IF NOT EXISTS mostra_valor_cpr SMALLINT DEFAULT 0;
CREATE INDEX IF NOT EXISTS IX_Rirod_NFSe_Assoc_Servico_Unidade ON Rirod_NFSe_Assoc_Servico (codigo_unidade);
-- A unit's own holidays (costs versus revenues).
CREATE TABLE IF NOT EXISTS rirod_FeriadosUnidade (
  Codigo {{IDENTITY}},
  CodUnidade VARCHAR(20),
  Data DATE,
  Descricao VARCHAR(50)
);
CREATE INDEX IF NOT EXISTS IX_rirod_FeriadosUnidade ON rirod_FeriadosUnidade (CodUnidade, Data);
-- IBGE municipalities (those with nfse_integrada = 1 can issue NFS-e).
CREATE TABLE IF NOT EXISTS Rirod_Municipio_ibge (
  codigo VARCHAR(10) NOT NULL PRIMARY KEY
);
ALTER TABLE Rirod_Municipio_ibge ADD COLUMN IF NOT EXISTS nome VARCHAR(200);
ALTER TABLE Rirod_Municipio_ibge ADD COLUMN IF NOT EXISTS nfse_integrada SMALLINT DEFAULT 0;
-- The municipal service lists (no municipality: valid everywhere).
CREATE TABLE IF NOT EXISTS rirod_lista_servico (
  codigo_servico VARCHAR(10)
);
ALTER TABLE rirod_lista_servico ADD COLUMN IF NOT EXISTS descricao_servico VARCHAR(255);
ALTER TABLE rirod_lista_servico ADD COLUMN IF NOT EXISTS codigo_municipio INTEGER;
-- Activities (CNAE) with up to four municipal tax codes (CTISS).
CREATE TABLE IF NOT EXISTS rirod_cnae (
  Codigo_CNAE VARCHAR(15) NOT NULL PRIMARY KEY
);
ALTER TABLE rirod_cnae ADD COLUMN IF NOT EXISTS Descricao VARCHAR(60);
ALTER TABLE rirod_cnae ADD COLUMN IF NOT EXISTS Codigo_Tributacao VARCHAR(20);
ALTER TABLE rirod_cnae ADD COLUMN IF NOT EXISTS Codigo_Tributacao2 VARCHAR(20);
ALTER TABLE rirod_cnae ADD COLUMN IF NOT EXISTS Codigo_Tributacao3 VARCHAR(20);
ALTER TABLE rirod_cnae ADD COLUMN IF NOT EXISTS Codigo_Tributacao4 VARCHAR(20);
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho) VALUES
  ('Rirod_Unidade', 'Codigo', 'Rirod_NFSe_Assoc_Servico', 'codigo_unidade'),
  ('Rirod_Unidade', 'Codigo', 'rirod_FeriadosUnidade', 'CodUnidade'),
  ('Rirod_Tipolan', 'Codigo', 'Rirod_NFSe_Assoc_Servico', 'codigo_tipo_lan')
ON CONFLICT DO NOTHING;
///
