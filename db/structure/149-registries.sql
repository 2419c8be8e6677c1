-- Lavrix database structure: the client and supplier record, its views and
-- lookups, and the list of columns that follow a renamed registry code.
-- Versions 1.49.D001 on.

*** 1.49.D001
-- The client and supplier record with every column of the client and
-- supplier registries. The table is made again so that id_cliente is an
-- identity (SQLite adds none to a table) and the columns main kept as text
-- take their types; every row stays, under its code, numbered in code order.
-- PostgreSQL fixes the columns of a view when it is made, so the views go
-- first and come back over the new table.
DROP VIEW VW_Rirod_Clientes;
DROP VIEW VW_Rirod_Fornec;
ALTER TABLE Rirod_CliFor RENAME TO Rirod_CliFor_anterior;
CREATE TABLE Rirod_CliFor (
  id_cliente {{IDENTITY}},
  Codigo VARCHAR(20) NOT NULL,
  Nome VARCHAR(100),
  Razao VARCHAR(100),
  Endereco VARCHAR(90),
  Numero VARCHAR(10),
  Complemento VARCHAR(60),
  Bairro VARCHAR(25),
  Cidade VARCHAR(25),
  Cep VARCHAR(9),
  UF VARCHAR(2),
  Pais VARCHAR(25),
  Cob_endereco VARCHAR(100),
  Cob_Numero VARCHAR(10),
  Cob_Complemento VARCHAR(60),
  Cob_Bairro VARCHAR(50),
  Cob_Cidade VARCHAR(50),
  Cob_CEP VARCHAR(9),
  Cob_UF VARCHAR(2),
  Cob_pais VARCHAR(25),
  Fone1 VARCHAR(30),
  Fone2 VARCHAR(30),
  Fax VARCHAR(30),
  E_mail VARCHAR(255),
  email_nfse VARCHAR(255),
  Site VARCHAR(100),
  Inscricao VARCHAR(50),
  InscricaoM VARCHAR(50),
  Contato VARCHAR(60),
  DATA_NASC VARCHAR(10),
  Status VARCHAR(10) NOT NULL DEFAULT 'Ativo',
  TipoCF VARCHAR(1) NOT NULL DEFAULT 'C',
  StatusFornecedor VARCHAR(10) NOT NULL DEFAULT 'Ativo',
  Dt_cad TIMESTAMP,
  Cad_por VARCHAR(30),
  Short_code VARCHAR(20),
  Filial INTEGER,
  Ing SMALLINT NOT NULL DEFAULT 0,
  pessoa_fisica SMALLINT NOT NULL DEFAULT 0,
  Orgao_Publico SMALLINT NOT NULL DEFAULT 0,
  Unidade VARCHAR(25),
  setor VARCHAR(20),
  GrupoCli VARCHAR(20),
  codigo_grupofinanceiro INTEGER,
  codigo_empreendimento INTEGER,
  Classif_Cli INTEGER,
  Ident_Nivel INTEGER,
  AdvRespCli VARCHAR(20),
  Moeda VARCHAR(20) DEFAULT 'R$',
  idioma INTEGER DEFAULT 2,
  Idioma_FT_Deb INTEGER NOT NULL DEFAULT 0,
  Desconto NUMERIC(18,4),
  DiaFat VARCHAR(2),
  Carencia INTEGER,
  TipoCarencia INTEGER,
  PConta INTEGER,
  SolicitanteFT SMALLINT NOT NULL DEFAULT 0,
  SolicitanteDB SMALLINT NOT NULL DEFAULT 0,
  Retem SMALLINT NOT NULL DEFAULT 1,
  R_IRRF NUMERIC(18,4),
  R_CSLL NUMERIC(18,4),
  R_COFINS NUMERIC(18,4),
  R_PIS NUMERIC(18,4),
  R_ISS NUMERIC(18,4),
  R_INSS NUMERIC(18,4),
  RetemFor SMALLINT NOT NULL DEFAULT 0,
  cf_codcontabil VARCHAR(30),
  CL_CodContabil_Adiant VARCHAR(30),
  F_CODCONTABIL VARCHAR(30),
  FN_CodContabil_Desp VARCHAR(30),
  OBSFatura TEXT,
  Obs TEXT,
  Observ TEXT,
  FormatoCapa INTEGER DEFAULT 0,
  ArqCapa VARCHAR(250),
  TextoEMail1 TEXT,
  TextoEMail2 TEXT,
  Login VARCHAR(50),
  SenhaLogin VARCHAR(32),
  CodPerfilLogin SMALLINT,
  ContaBancaria VARCHAR(20),
  codigo_municipio VARCHAR(10),
  Banco1 VARCHAR(15),
  banco VARCHAR(30),
  agencia VARCHAR(10),
  conta VARCHAR(15),
  b_numerobanco VARCHAR(3),
  b_agencia SMALLINT,
  b_agencia_dv SMALLINT,
  b_conta VARCHAR(10),
  b_conta_dv SMALLINT,
  b_tipoconta VARCHAR(5),
  cod_imposto VARCHAR(20),
  C_PotencialComercial VARCHAR(10),
  C_URL VARCHAR(100),
  chaveSync VARCHAR(200),
  Latitude DOUBLE PRECISION NOT NULL DEFAULT 0,
  Longitude DOUBLE PRECISION NOT NULL DEFAULT 0
);
-- Text columns that become numbers keep a value only when it is all digits;
-- the requester flags were free text: "1", "S", "T", "V" or "true" mean set.
INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF, Ing, Desconto, DiaFat, Cob_endereco, Cob_Bairro,
  Cob_CEP, Cob_Cidade, Cob_UF, Carencia, TipoCarencia, PConta, Moeda, Retem, RetemFor, Contato, SolicitanteFT,
  SolicitanteDB, idioma, Idioma_FT_Deb, Cep, R_ISS, R_INSS, R_CSLL, R_IRRF, R_PIS, R_COFINS, pessoa_fisica,
  Orgao_Publico, Short_code, Unidade)
  SELECT Codigo, Nome, Razao, COALESCE(Status, 'Ativo'), COALESCE(TipoCF, 'C'), COALESCE(Ing, 0), Desconto,
    CAST(DiaFat AS VARCHAR(2)), Cob_endereco, Cob_Bairro, Cob_CEP, Cob_Cidade, Cob_UF, Carencia,
    CASE WHEN trim(TipoCarencia) <> '' AND replace(replace(replace(replace(replace(replace(replace(replace(replace(
      replace(trim(TipoCarencia), '0', ''), '1', ''), '2', ''), '3', ''), '4', ''), '5', ''), '6', ''), '7', ''), '8', ''),
      '9', '') = '' THEN CAST(trim(TipoCarencia) AS INTEGER) END,
    CASE WHEN trim(PConta) <> '' AND replace(replace(replace(replace(replace(replace(replace(replace(replace(
      replace(trim(PConta), '0', ''), '1', ''), '2', ''), '3', ''), '4', ''), '5', ''), '6', ''), '7', ''), '8', ''),
      '9', '') = '' THEN CAST(trim(PConta) AS INTEGER) END,
    Moeda, COALESCE(Retem, 1), COALESCE(RetemFor, 0), Contato,
    CASE WHEN lower(trim(SolicitanteFT)) IN ('1', 's', 't', 'v', 'true') THEN 1 ELSE 0 END,
    CASE WHEN lower(trim(SolicitanteDB)) IN ('1', 's', 't', 'v', 'true') THEN 1 ELSE 0 END,
    CASE WHEN trim(Idioma) <> '' AND replace(replace(replace(replace(replace(replace(replace(replace(replace(
      replace(trim(Idioma), '0', ''), '1', ''), '2', ''), '3', ''), '4', ''), '5', ''), '6', ''), '7', ''), '8', ''),
      '9', '') = '' THEN CAST(trim(Idioma) AS INTEGER) END,
    CASE WHEN trim(Idioma_FT_Deb) <> '' AND replace(replace(replace(replace(replace(replace(replace(replace(replace(
      replace(trim(Idioma_FT_Deb), '0', ''), '1', ''), '2', ''), '3', ''), '4', ''), '5', ''), '6', ''), '7', ''), '8',
      ''), '9', '') = '' THEN CAST(trim(Idioma_FT_Deb) AS INTEGER) ELSE 0 END,
    CEP, R_ISS, R_INSS, R_CSLL, R_IRRF, R_PIS, R_Cofins, COALESCE(pessoa_fisica, 0), COALESCE(Orgao_Publico, 0),
    Short_code, Unidade
  FROM Rirod_CliFor_anterior ORDER BY Codigo;
DROP TABLE Rirod_CliFor_anterior;
CREATE UNIQUE INDEX UX_Rirod_CliFor_Codigo ON Rirod_CliFor (Codigo);
CREATE INDEX IX_Rirod_CliFor_GrupoCli ON Rirod_CliFor (GrupoCli);
-- Columns whose codes the renames of demand types and document types carry.
ALTER TABLE Rirod_Pastas ADD COLUMN IF NOT EXISTS TipoDemanda VARCHAR(20);
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS TipoDocPag VARCHAR(6);
///

*** 1.49.D002
-- Lookups of the record under the names the registries use; economic groups
-- can be made inactive.
ALTER TABLE rirod_grupofinanceiro RENAME COLUMN id_grupofinanceiro TO codigo_grupofinanceiro;
ALTER TABLE rirod_empreendimento RENAME COLUMN id_empreendimento TO codigo_empreendimento;
CREATE TABLE rirod_class_cliente (
  Codigo {{IDENTITY}},
  Descricao VARCHAR(100)
);
CREATE TABLE Rirod_Nivel_Importancia (
  Ident_Nivel {{IDENTITY}},
  Codigo_Nivel VARCHAR(50),
  Descricao_Nivel VARCHAR(100),
  Status_Nivel SMALLINT NOT NULL DEFAULT 1
);
ALTER TABLE Rirod_GrupoCliente ADD COLUMN Inativo SMALLINT NOT NULL DEFAULT 0;
///

*** 1.49.D003
-- Views of the record: clients with every status, clients proper (no
-- prospects or suspects), the commercial pipeline, and suppliers. The first
-- three name the economic group and the business unit.
CREATE VIEW VW_Rirod_Clientes_GERAL AS
  SELECT c.*, g.Codigo AS Cod_GrupoEco, g.Descricao AS GrupoEco_Nome, u.Codigo AS Cod_Unidade,
         u.Descricao AS Unidade_Nome
  FROM Rirod_CliFor c
  LEFT JOIN Rirod_GrupoCliente g ON g.Codigo = c.GrupoCli
  LEFT JOIN Rirod_Unidade u ON u.Codigo = c.Unidade
  WHERE c.TipoCF IN ('C', 'A');
CREATE VIEW VW_Rirod_Clientes AS
  SELECT * FROM VW_Rirod_Clientes_GERAL WHERE Status NOT IN ('Prospect', 'Suspect');
CREATE VIEW VW_Rirod_Clientes_Prospect AS
  SELECT * FROM VW_Rirod_Clientes_GERAL WHERE Status IN ('Prospect', 'Suspect');
CREATE VIEW VW_Rirod_Fornec AS
  SELECT * FROM Rirod_CliFor WHERE TipoCF IN ('F', 'A');
///

*** 1.49.D004
-- The columns that hold a registry's code: CampoDono names the child's owner
-- column where a code is unique only within an owner (a client's identifier
-- accounts); the rows of the columns made before this section.
ALTER TABLE Rirod_LinksRel ADD COLUMN IF NOT EXISTS CampoDono VARCHAR(128);
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho) VALUES
  ('Rirod_CliFor', 'Codigo', 'Rirod_Contato_Cli', 'Cliente'),
  ('Rirod_CliFor', 'Codigo', 'Rirod_Horas', 'Cliente'),
  ('Rirod_CliFor', 'Codigo', 'rirod_banco', 'codCliente'),
  ('Rirod_CliFor', 'Codigo', 'Rirod_Sistema', 'Cliente_codigo'),
  ('Rirod_CliFor', 'Codigo', 'Rirod_Pastas', 'Cliente'),
  ('Rirod_CliFor', 'Codigo', 'Rirod_ProjetoConta', 'Cliente'),
  ('Rirod_CliFor', 'Codigo', 'Rirod_Default_', 'Cli_Padrao'),
  ('Rirod_Advogado', 'Codigo', 'Rirod_Horas', 'Advogado'),
  ('Rirod_Advogado', 'Codigo', 'rirod_banco', 'codAdvogado'),
  ('Rirod_Advogado', 'Codigo', 'Rirod_CliFor', 'AdvRespCli'),
  ('Rirod_Advogado', 'Codigo', 'Rirod_Sistema', 'CPFCGC'),
  ('Rirod_Setor', 'Codigo', 'Rirod_Advogado', 'Setor'),
  ('Rirod_Setor', 'Codigo', 'Rirod_Pastas', 'Setor'),
  ('Rirod_Setor', 'Codigo', 'Rirod_CliFor', 'setor'),
  ('Rirod_Unidade', 'Codigo', 'Rirod_Advogado', 'Unidade'),
  ('Rirod_Unidade', 'Codigo', 'Rirod_Pastas', 'Unidade'),
  ('Rirod_Unidade', 'Codigo', 'Rirod_CliFor', 'Unidade'),
  ('Rirod_Unidade', 'Codigo', 'Rirod_Sistema', 'Unidade'),
  ('Rirod_GrupoAdvogado', 'Codigo', 'Rirod_Advogado', 'GrupoAdv'),
  ('Rirod_GrupoCliente', 'Codigo', 'Rirod_CliFor', 'GrupoCli'),
  ('Rirod_GrupoCliente', 'Codigo', 'Lavweb_usuario', 'codigo_ge'),
  ('Rirod_TipoDema', 'Codigo', 'Rirod_Pastas', 'TipoDemanda'),
  ('Rirod_Tipo_Contato', 'Descricao', 'Rirod_Contato', 'Tipo'),
  ('Rirod_TipoDoc', 'Codigo', 'CobrTemp', 'TipoDoc'),
  ('Rirod_TipoDoc', 'Codigo', 'Rirod_ContaPr', 'TipoDoc'),
  ('Rirod_TipoDoc', 'Codigo', 'Rirod_ContaPr', 'TipoDocOr'),
  ('Rirod_TipoDoc', 'Codigo', 'Rirod_ContaPr_Hist', 'TipoDoc'),
  ('Rirod_TipoDoc', 'Codigo', 'Rirod_ContaPr_Hist', 'TipoDocOr'),
  ('Rirod_TipoDoc', 'Codigo', 'Rirod_ContPrBx', 'TipoDoc'),
  ('Rirod_TipoDoc', 'Codigo', 'Rirod_ContPrBx', 'TipoDocOr'),
  ('Rirod_TipoDoc', 'Codigo', 'Rirod_ContPrBx_Hist', 'TipoDoc'),
  ('Rirod_TipoDoc', 'Codigo', 'Rirod_ContPrBx_Hist', 'TipoDocOr'),
  ('Rirod_TipoDoc', 'Codigo', 'Rirod_Debite', 'TipoDocPag'),
  ('Rirod_TipoDoc', 'Codigo', 'Rirod_HistCob', 'TipoDoc'),
  ('Rirod_TipoDoc', 'Codigo', 'Rirod_NotaFDet', 'TipoDocCPR'),
  ('Rirod_CliFor', 'Codigo', 'Rirod_FichaT', 'Cliente'),
  ('Rirod_CliFor', 'Codigo', 'Rirod_Debite', 'Cliente'),
  ('Rirod_CliFor', 'Codigo', 'Rirod_Contratos', 'Cliente'),
  ('Rirod_Advogado', 'Codigo', 'Rirod_FichaT', 'Advogado'),
  ('Rirod_Advogado', 'Codigo', 'Rirod_Debite', 'Advogado'),
  ('Rirod_Advogado', 'Codigo', 'Rirod_ProcMov', 'Advogado'),
  ('Rirod_Advogado', 'Codigo', 'Rirod_Agenda_table', 'Advogado'),
  ('Rirod_Advogado', 'Codigo', 'Rirod_Agenda_table', 'Advogado_or'),
  ('Rirod_Setor', 'Codigo', 'Rirod_FichaT', 'Setor'),
  ('Rirod_Setor', 'Codigo', 'Rirod_CodMov', 'CM_Setor'),
  ('Rirod_Setor', 'Codigo', 'Rirod_Tribunais', 'T_Setor'),
  ('Rirod_Setor', 'Codigo', 'Rirod_Tribunais_Setor', 'Cod_Setor'),
  ('Rirod_Setor', 'Codigo', 'Rirod_CausaPedir_Setor_Assoc', 'Cod_Setor'),
  ('Rirod_Setor', 'Codigo', 'Rirod_Mov_Setor', 'cod_setor'),
  ('Rirod_Unidade', 'Codigo', 'Rirod_FichaT', 'Unidade'),
  ('Rirod_Unidade', 'Codigo', 'Rirod_Tribunais', 'Unidade'),
  ('Rirod_Unidade', 'Codigo', 'Rirod_Agenda_table', 'Unidade'),
  ('Rirod_Unidade', 'Codigo', 'Rirod_Ged_Main', 'Unidade')
ON CONFLICT DO NOTHING;
-- A client's identifier accounts are unique within the client.
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho, CampoDono) VALUES
  ('Rirod_ProjetoConta', 'Codigo', 'Rirod_FichaT', 'PRConta', 'Cliente'),
  ('Rirod_ProjetoConta', 'Codigo', 'Rirod_Contratos', 'PRConta', 'Cliente')
ON CONFLICT DO NOTHING;
///
