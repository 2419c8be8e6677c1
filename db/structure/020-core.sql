-- Lavrix database structure: field audit and the lookup tables the main data
-- module caches. Versions 1.00.D010-D039. A registry whose own screens come
-- later gets its table here with the columns the data module and the shared
-- routines read; the registry adds its further columns in its own sections.
-- Codes of hierarchical registries end in "." for groups; leaves do not.

*** 1.00.D010
-- Field-level audit: old and new value of single fields, as texts.
CREATE TABLE Rirod_Auditoria (
  id_auditoria {{IDENTITY}},
  Tabela VARCHAR(60),
  Ident_Registro VARCHAR(60),
  Campo VARCHAR(100),
  Registro_Antigo VARCHAR(4000),
  Registro_Atual VARCHAR(4000),
  Usuario VARCHAR(30),
  Operacao VARCHAR(1)
);
CREATE INDEX IX_Rirod_Auditoria_Reg ON Rirod_Auditoria (Tabela, Ident_Registro);
///

*** 1.00.D011
-- Operation / service-type codes, expense types, document types.
CREATE TABLE Rirod_Codigo (
  Codigo VARCHAR(20) NOT NULL PRIMARY KEY,
  Descricao VARCHAR(100),
  Valor NUMERIC(18,4),
  DescricaoIng VARCHAR(100),
  Ativo SMALLINT NOT NULL DEFAULT 1
);
CREATE TABLE Rirod_TipoDebite (
  Codigo VARCHAR(20) NOT NULL PRIMARY KEY,
  Descricao VARCHAR(100),
  Status VARCHAR(10) DEFAULT 'Ativo'
);
CREATE TABLE Rirod_Tipodoc (
  Codigo VARCHAR(20) NOT NULL PRIMARY KEY,
  Descricao VARCHAR(100),
  TipoTributo VARCHAR(20),
  Transferencia SMALLINT DEFAULT 0,
  FormaLancamento VARCHAR(20)
);
CREATE TABLE Rirod_TipoDema (
  Codigo VARCHAR(20) NOT NULL PRIMARY KEY,
  Descricao VARCHAR(100)
);
CREATE TABLE Rirod_Tipo_OutraParte (
  Tipo VARCHAR(20) NOT NULL PRIMARY KEY,
  Descricao VARCHAR(100)
);
CREATE TABLE rirod_tipovara (
  Codigo VARCHAR(20) NOT NULL PRIMARY KEY,
  Descricao VARCHAR(100),
  Inativo SMALLINT NOT NULL DEFAULT 0
);
///

*** 1.00.D012
-- Lawyers, lawyer groups, hour rules and hour surcharges.
CREATE TABLE Rirod_GrupoAdvogado (
  Codigo VARCHAR(20) NOT NULL PRIMARY KEY,
  Descricao VARCHAR(100)
);
CREATE TABLE Rirod_Advogado (
  Codigo VARCHAR(20) NOT NULL PRIMARY KEY,
  Nome VARCHAR(100),
  Razao VARCHAR(100),
  Hora NUMERIC(18,4),
  Setor VARCHAR(20),
  Carencia INTEGER,
  Status VARCHAR(10) DEFAULT 'Ativo',
  GrupoAdv VARCHAR(20),
  Correspondente SMALLINT DEFAULT 0,
  OAB VARCHAR(20),
  DiaPgDiligencia INTEGER,
  Unidade VARCHAR(20),
  Dt_Nasc DATE
);
CREATE TABLE Rirod_Horas (
  id_horas {{IDENTITY}},
  Advogado VARCHAR(20),
  Cliente VARCHAR(20),
  TipoRem VARCHAR(20),
  HoraTrab NUMERIC(18,4),
  Percentual NUMERIC(18,4)
);
CREATE TABLE Rirod_AdicionalFicha (
  id_adicional {{IDENTITY}},
  codigo VARCHAR(20),
  valor NUMERIC(18,4)
);
///

*** 1.00.D013
-- Clients and suppliers (one table, TipoCF "C" client, "F" supplier, "A"
-- both), their contacts and groups.
CREATE TABLE Rirod_CliFor (
  Codigo VARCHAR(20) NOT NULL PRIMARY KEY,
  Nome VARCHAR(100),
  Razao VARCHAR(100),
  Status VARCHAR(10) DEFAULT 'Ativo',
  TipoCF VARCHAR(1) DEFAULT 'C',
  Ing SMALLINT DEFAULT 0,
  Desconto NUMERIC(18,4),
  DiaFat INTEGER,
  Cob_endereco VARCHAR(100),
  Cob_Bairro VARCHAR(50),
  Cob_CEP VARCHAR(9),
  Cob_Cidade VARCHAR(50),
  Cob_UF VARCHAR(2),
  Carencia INTEGER,
  TipoCarencia VARCHAR(20),
  PConta VARCHAR(20),
  Moeda VARCHAR(20),
  Retem SMALLINT DEFAULT 0,
  RetemFor SMALLINT DEFAULT 0,
  Contato VARCHAR(60),
  SolicitanteFT VARCHAR(60),
  SolicitanteDB VARCHAR(60),
  Idioma VARCHAR(20),
  Idioma_FT_Deb VARCHAR(20),
  CEP VARCHAR(9),
  R_ISS NUMERIC(18,4),
  R_INSS NUMERIC(18,4),
  R_CSLL NUMERIC(18,4),
  R_IRRF NUMERIC(18,4),
  R_PIS NUMERIC(18,4),
  R_Cofins NUMERIC(18,4),
  pessoa_fisica SMALLINT DEFAULT 0,
  Orgao_Publico SMALLINT DEFAULT 0,
  Short_code VARCHAR(20),
  Unidade VARCHAR(20)
);
-- PostgreSQL fixes the columns of a view when it is made: a section that
-- adds columns to Rirod_CliFor re-creates the client views; VW_Rirod_Fornec
-- names its columns (the supplier registry's list), never SELECT *.
CREATE VIEW VW_Rirod_Clientes AS
  SELECT * FROM Rirod_CliFor WHERE TipoCF IN ('C', 'A');
CREATE VIEW VW_Rirod_Fornec AS
  SELECT * FROM Rirod_CliFor WHERE TipoCF IN ('F', 'A');
CREATE TABLE Rirod_Contato_Cli (
  id_contato {{IDENTITY}},
  Cliente VARCHAR(20) NOT NULL,
  Nome VARCHAR(100),
  Email VARCHAR(100),
  Fone VARCHAR(30)
);
CREATE INDEX IX_Rirod_Contato_Cli ON Rirod_Contato_Cli (Cliente);
CREATE TABLE Rirod_GrupoCliente (
  Codigo VARCHAR(20) NOT NULL PRIMARY KEY,
  Descricao VARCHAR(100)
);
///

*** 1.00.D014
-- Cost sectors, business units, bank accounts, currencies, apportionments,
-- ventures, financial groups, payable/receivable sub-statuses.
CREATE TABLE Rirod_Setor (
  Id {{IDENTITY}},
  Codigo VARCHAR(20) NOT NULL,
  Descricao VARCHAR(100),
  SaldoAnt NUMERIC(18,2),
  DataFech TIMESTAMP,
  Ativo SMALLINT NOT NULL DEFAULT 1,
  Flag_LitisNaoCliOP SMALLINT DEFAULT 0,
  Flag_CampoLivre SMALLINT DEFAULT 0,
  Flag_ValorCampoLivre SMALLINT DEFAULT 0
);
CREATE UNIQUE INDEX UX_Rirod_Setor_Codigo ON Rirod_Setor (Codigo);
CREATE TABLE Rirod_Unidade (
  PU_ID {{IDENTITY}},
  Codigo VARCHAR(20) NOT NULL,
  Descricao VARCHAR(50),
  NotaF NUMERIC(18,0),
  CNPJ VARCHAR(14),
  Inscricao VARCHAR(25),
  Razao VARCHAR(70),
  Endereco VARCHAR(55),
  num_endereco VARCHAR(20),
  complemento_endereco VARCHAR(70),
  Bairro VARCHAR(25),
  Cidade VARCHAR(25),
  Cep VARCHAR(9),
  UF VARCHAR(2),
  email_unidade VARCHAR(100),
  fone_1 VARCHAR(30),
  fone_2 VARCHAR(30),
  pathGed VARCHAR(250),
  Pathnotaf VARCHAR(255),
  inativo SMALLINT NOT NULL DEFAULT 0,
  Rps_Socios TEXT,
  aliquota_iss DOUBLE PRECISION,
  aliquota_irrf DOUBLE PRECISION,
  aliquota_csll DOUBLE PRECISION,
  aliquota_cofins DOUBLE PRECISION,
  aliquota_pis DOUBLE PRECISION,
  aliquota_inss DOUBLE PRECISION,
  usar_aliquota_unidade SMALLINT NOT NULL DEFAULT 0,
  aliquota_iss_padrao DOUBLE PRECISION,
  aliquota_irrf_padrao DOUBLE PRECISION,
  aliquota_csll_padrao DOUBLE PRECISION,
  aliquota_cofins_padrao DOUBLE PRECISION,
  aliquota_pis_padrao DOUBLE PRECISION,
  aliquota_inss_padrao DOUBLE PRECISION,
  destaque_impostos SMALLINT DEFAULT 0,
  CliExtrAliqtISSPadrao DOUBLE PRECISION,
  CliExtrAliqtIRRFPadrao DOUBLE PRECISION,
  CliExtrAliqtCSLLPadrao DOUBLE PRECISION,
  CliExtrAliqtCOFINSPadrao DOUBLE PRECISION,
  CliExtrAliqtPISPadrao DOUBLE PRECISION,
  CliExtrAliqtINSSPadrao DOUBLE PRECISION,
  IBPTAtivo SMALLINT DEFAULT 0,
  IBPTPercentual DOUBLE PRECISION,
  IBPTMensagem VARCHAR(200),
  usar_rps_automatico SMALLINT DEFAULT 0,
  codigo_municipio VARCHAR(10),
  inscricaom VARCHAR(20),
  rps_Logomarca VARCHAR(250),
  nfse_ult_rps VARCHAR(50),
  nfse_ult_lote VARCHAR(50),
  nfse_email_prestador VARCHAR(50),
  nfse_path_xml VARCHAR(255),
  nfse_num_certificado VARCHAR(200),
  nfse_tipo_servico VARCHAR(50),
  nfse_codigo_cnae VARCHAR(50),
  nfse_tributacao VARCHAR(50),
  nfse_tipo_rps INTEGER,
  nfse_natureza_operacao INTEGER,
  nfse_regime_tributacao INTEGER,
  nfse_optante_simples INTEGER,
  nfse_incentivo_fiscal INTEGER,
  nfse_incentivo_cultural INTEGER,
  SociedadeProfSemIss SMALLINT DEFAULT 0,
  nfse_gerar_log_xml SMALLINT DEFAULT 0,
  nfse_Serie VARCHAR(5),
  AlteraTLS SMALLINT DEFAULT 0,
  UsaNotazz SMALLINT DEFAULT 0,
  UsaNFe SMALLINT DEFAULT 0
);
CREATE UNIQUE INDEX UX_Rirod_Unidade_Codigo ON Rirod_Unidade (Codigo);
CREATE TABLE rirod_banco (
  Codigo VARCHAR(20) NOT NULL PRIMARY KEY,
  Descricao VARCHAR(100),
  codCliente VARCHAR(20),
  codAdvogado VARCHAR(20),
  moeda VARCHAR(20),
  contaPertence VARCHAR(20),
  b_NumeroBanco VARCHAR(10)
);
CREATE TABLE Rirod_Moeda (
  Codigo VARCHAR(20) NOT NULL PRIMARY KEY,
  Descricao VARCHAR(100),
  Simbolo VARCHAR(10),
  Moeda_Indice SMALLINT DEFAULT 0,
  Correcao SMALLINT DEFAULT 0,
  Periodo_correcao SMALLINT DEFAULT 0,
  tipo_correcao_taxa SMALLINT DEFAULT 0
);
CREATE TABLE Rirod_Rateio (
  Ident_Rate {{IDENTITY}},
  Descricao VARCHAR(100),
  Status_Rate VARCHAR(10)
);
CREATE TABLE rirod_empreendimento (
  id_empreendimento {{IDENTITY}},
  nome_empreendimento VARCHAR(100)
);
CREATE TABLE rirod_grupofinanceiro (
  id_grupofinanceiro {{IDENTITY}},
  nome_grupofinanceiro VARCHAR(100)
);
CREATE TABLE Rirod_CPR_SubStatus (
  id {{IDENTITY}},
  descricao VARCHAR(100)
);
///

*** 1.00.D015
-- Legislation, keywords and opinion themes with their hierarchy.
CREATE TABLE Rirod_Legislacao (
  Codigo VARCHAR(20) NOT NULL PRIMARY KEY,
  Descricao VARCHAR(255)
);
CREATE TABLE Rirod_PalavraChave (
  Codigo VARCHAR(20) NOT NULL PRIMARY KEY,
  Descricao VARCHAR(255)
);
CREATE TABLE Rirod_ParecerTemas (
  PT_Id {{IDENTITY}},
  Nome VARCHAR(255),
  TipoAssunto SMALLINT NOT NULL,
  Ativo SMALLINT NOT NULL DEFAULT 1
);
CREATE TABLE Rirod_ParecerTemasAssoc (
  PTA_Id {{IDENTITY}},
  PTA_IdPai INTEGER,
  PTA_IdFilho INTEGER
);
///

*** 1.00.D016
-- Monitoring schedule rules, products, case kinds, rites, phases and
-- security groups.
CREATE TABLE Rirod_PluvoConfigRegra (
  Codigo {{IDENTITY}},
  nome_regra VARCHAR(100),
  dias_regra VARCHAR(50),
  hora_primeiro VARCHAR(5),
  hora_segunda VARCHAR(5),
  usuario VARCHAR(30),
  data_criacao TIMESTAMP
);
CREATE TABLE rirod_produto (
  codigo_produto VARCHAR(20) NOT NULL PRIMARY KEY,
  descricao_produto VARCHAR(100)
);
CREATE TABLE Rirod_TipoP (
  Codigo VARCHAR(20) NOT NULL PRIMARY KEY,
  Descricao VARCHAR(100),
  DescricaoIngles VARCHAR(100),
  chaveSync VARCHAR(50)
);
CREATE TABLE Rirod_Rito (
  Codigo VARCHAR(20) NOT NULL PRIMARY KEY,
  Descricao VARCHAR(100),
  chaveSync VARCHAR(50)
);
CREATE TABLE Rirod_FaseP (
  Codigo VARCHAR(20) NOT NULL PRIMARY KEY,
  Descricao VARCHAR(100),
  chaveSync VARCHAR(50)
);
CREATE TABLE Rirod_Sec_Grupos (
  SecG_id {{IDENTITY}},
  SecG_descricao VARCHAR(100),
  ParticipaRoleta SMALLINT NOT NULL DEFAULT 0,
  Inativo SMALLINT NOT NULL DEFAULT 0
);
///
