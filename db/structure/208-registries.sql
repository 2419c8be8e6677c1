-- Lavrix database structure: the supplier view with its own column names,
-- the lawyers' court credentials and the cities of the correspondents'
-- prices. Versions 2.08.D001 on.

*** 2.08.D001
-- Suppliers: the rows of the client and supplier record that are suppliers,
-- under the supplier registry's names (Estado, IE, DataCad, StatusCliente, and
-- Status for the supplier status). The columns are listed: a view made with
-- SELECT * would freeze the record's columns of the day on PostgreSQL and
-- hide the supplier status behind the client's.
DROP VIEW VW_Rirod_Fornec;
CREATE VIEW VW_Rirod_Fornec AS
  SELECT id_cliente, Codigo, Nome, Razao, Endereco, Numero, Complemento, Bairro, Cidade, Cep,
         UF AS Estado, Inscricao AS IE, InscricaoM, Fone1, Fone2, Fax, E_mail, Contato, Obs,
         Dt_cad AS DataCad, Status AS StatusCliente, StatusFornecedor AS Status, Cad_por, Unidade, TipoCF,
         cf_codcontabil, F_CODCONTABIL, FN_CodContabil_Desp, Retem, RetemFor,
         R_IRRF, R_CSLL, R_COFINS, R_PIS, R_ISS, R_INSS, banco AS Banco, agencia AS Agencia, conta AS Conta,
         cod_imposto AS Cod_Imposto, Ing AS ING, b_numerobanco, b_agencia, b_agencia_dv, b_conta, b_conta_dv,
         b_tipoconta
  FROM Rirod_CliFor WHERE TipoCF IN ('F', 'A');
///

*** 2.08.D002
-- Courts that deliver documents or movements to the integration services.
CREATE TABLE IF NOT EXISTS Rirod_Tribunal_Integracao (id {{IDENTITY}});
ALTER TABLE Rirod_Tribunal_Integracao ADD COLUMN IF NOT EXISTS tribunal VARCHAR(10);
ALTER TABLE Rirod_Tribunal_Integracao ADD COLUMN IF NOT EXISTS andamento SMALLINT NOT NULL DEFAULT 0;
ALTER TABLE Rirod_Tribunal_Integracao ADD COLUMN IF NOT EXISTS pecas SMALLINT NOT NULL DEFAULT 0;
-- A lawyer's login at a court: one row per lawyer and court. senha holds the
-- CryptAvancada form the court robots read: two hexadecimal characters per
-- typed one after a start byte, so a typed password has at most 24.
CREATE TABLE IF NOT EXISTS Rirod_Tribunal_Senha (id {{IDENTITY}});
ALTER TABLE Rirod_Tribunal_Senha ADD COLUMN IF NOT EXISTS tribunal VARCHAR(10);
ALTER TABLE Rirod_Tribunal_Senha ADD COLUMN IF NOT EXISTS advogado VARCHAR(50);
ALTER TABLE Rirod_Tribunal_Senha ADD COLUMN IF NOT EXISTS usuario VARCHAR(50);
ALTER TABLE Rirod_Tribunal_Senha ADD COLUMN IF NOT EXISTS senha VARCHAR(50);
ALTER TABLE Rirod_Tribunal_Senha ADD COLUMN IF NOT EXISTS distribuicao INTEGER;
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_Tribunal_Senha ON Rirod_Tribunal_Senha (advogado, tribunal);
-- Cities offered for the correspondents' prices.
CREATE TABLE IF NOT EXISTS Rirod_Capitais (Id {{IDENTITY}});
ALTER TABLE Rirod_Capitais ADD COLUMN IF NOT EXISTS Cidade VARCHAR(40);
ALTER TABLE Rirod_Capitais ADD COLUMN IF NOT EXISTS UF VARCHAR(2);
ALTER TABLE Rirod_Corresp_Servico ADD COLUMN IF NOT EXISTS CS_Tribunal VARCHAR(30);
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho)
  SELECT 'Rirod_Advogado', 'Codigo', 'Rirod_Tribunal_Senha', 'advogado'
  WHERE NOT EXISTS (SELECT 1 FROM Rirod_LinksRel WHERE TabelaFilha = 'Rirod_Tribunal_Senha' AND CampoFilho = 'advogado');
///
