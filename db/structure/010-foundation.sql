-- Lavrix database structure, foundation sections.
--
-- Format: a line beginning "***" opens a section (the version starts at the
-- fifth character), a line beginning "///" closes it. Sections run in file
-- order, each once, and the database keeps the version of the last one run
-- in Rirod_Default_.Dbversion. Files of this folder are read in name order;
-- versions must keep ascending across them.
--
-- Portable DDL only. Tokens: {{IDENTITY}} (auto-numbered integer key),
-- {{BLOB}}, {{NOW}}; engine-only lines between "--@postgres"/"--@sqlite"
-- and "--@end". Money is NUMERIC(18,2) (or (18,4) where four decimals are
-- kept), dates DATE, moments TIMESTAMP, flags SMALLINT or "V"/"F" text.

*** 1.00.D001
CREATE TABLE Rirod_Default_ (
  Id INTEGER NOT NULL PRIMARY KEY,
  Dbversion VARCHAR(30)
);
INSERT INTO Rirod_Default_ (Id, Dbversion) VALUES (1, '');
///

*** 1.00.D002
CREATE TABLE Rirod_Parametros (
  id_parametro {{IDENTITY}},
  SiglaParametro VARCHAR(60) NOT NULL,
  TipoParametro VARCHAR(1),
  DescParametro VARCHAR(500),
  ParametroStr VARCHAR(4000),
  ParametroInt INTEGER,
  ParametroFlo NUMERIC(18,4),
  ParametroBool VARCHAR(1)
);
CREATE INDEX IX_Rirod_Parametros_Sigla ON Rirod_Parametros (SiglaParametro);
///

*** 1.00.D003
CREATE TABLE Rirod_AUDIT (
  id_audit {{IDENTITY}},
  usuario VARCHAR(30),
  hora TIMESTAMP,
  Arquivo VARCHAR(60),
  Operacao VARCHAR(60),
  par1 VARCHAR(255),
  par2 VARCHAR(255),
  Cliente VARCHAR(30),
  valor NUMERIC(18,4)
);
CREATE INDEX IX_Rirod_AUDIT_hora ON Rirod_AUDIT (hora);
///

*** 1.00.D004
CREATE TABLE Rirod_Sistema (
  id_usuario {{IDENTITY}},
  Codigo VARCHAR(30) NOT NULL,
  Nome VARCHAR(100),
  Acesso VARCHAR(60),
  Senha VARCHAR(255)
);
CREATE UNIQUE INDEX UX_Rirod_Sistema_Codigo ON Rirod_Sistema (Codigo);
///

*** 1.00.D005
CREATE TABLE Rirod_ControleVersao (
  CV_ID {{IDENTITY}},
  VersaoAtual VARCHAR(15) NOT NULL,
  VersaoCorte VARCHAR(15) NOT NULL,
  PermitirLogin SMALLINT NOT NULL DEFAULT 0,
  NaoPermitirLogin SMALLINT NOT NULL DEFAULT 0,
  MensagemLogin VARCHAR(255)
);
///
