-- Lavrix database structure: the collection agreements of the older
-- collection road, their slip message lines, the descriptions of the banks'
-- collection codes and the work table of the collection remittance files.
-- Versions 4.07.D001 on.

*** 4.07.D001
-- The collection agreements: one row per agreement with a bank (key Codigo);
-- several agreements may share a bank number. The bank's own-number counter
-- of the shared routines (one row per bank number until now) becomes this
-- table: each row carried keeps its counter and takes its bank number as
-- the agreement's code. The table is completed first and then rebuilt with
-- its new key, so running the section again keeps the agreements as they are.
ALTER TABLE rirod_cobranca ADD COLUMN IF NOT EXISTS Codigo VARCHAR(20);
ALTER TABLE rirod_cobranca ADD COLUMN IF NOT EXISTS Agencia VARCHAR(10);
ALTER TABLE rirod_cobranca ADD COLUMN IF NOT EXISTS DVAgencia VARCHAR(1);
ALTER TABLE rirod_cobranca ADD COLUMN IF NOT EXISTS Conta VARCHAR(10);
ALTER TABLE rirod_cobranca ADD COLUMN IF NOT EXISTS DVConta VARCHAR(1);
ALTER TABLE rirod_cobranca ADD COLUMN IF NOT EXISTS Nome VARCHAR(30);
ALTER TABLE rirod_cobranca ADD COLUMN IF NOT EXISTS Arquivo VARCHAR(20);
ALTER TABLE rirod_cobranca ADD COLUMN IF NOT EXISTS Caminho VARCHAR(255);
ALTER TABLE rirod_cobranca ADD COLUMN IF NOT EXISTS TipoContrato VARCHAR(4);
ALTER TABLE rirod_cobranca ADD COLUMN IF NOT EXISTS ContaCredito VARCHAR(10);
ALTER TABLE rirod_cobranca ADD COLUMN IF NOT EXISTS DVContaCredito VARCHAR(1);
ALTER TABLE rirod_cobranca ADD COLUMN IF NOT EXISTS Mensagem VARCHAR(60);
ALTER TABLE rirod_cobranca ADD COLUMN IF NOT EXISTS Instrucao1 VARCHAR(4);
ALTER TABLE rirod_cobranca ADD COLUMN IF NOT EXISTS Instrucao2 VARCHAR(4);
ALTER TABLE rirod_cobranca ADD COLUMN IF NOT EXISTS Mora NUMERIC(18,4);
ALTER TABLE rirod_cobranca ADD COLUMN IF NOT EXISTS Protesto INTEGER;
ALTER TABLE rirod_cobranca ADD COLUMN IF NOT EXISTS Desconto INTEGER;
ALTER TABLE rirod_cobranca ADD COLUMN IF NOT EXISTS Aceite SMALLINT;
ALTER TABLE rirod_cobranca ADD COLUMN IF NOT EXISTS Contrato VARCHAR(25);
ALTER TABLE rirod_cobranca ADD COLUMN IF NOT EXISTS CodigoEmpresa VARCHAR(25);
ALTER TABLE rirod_cobranca ADD COLUMN IF NOT EXISTS Bordero INTEGER;
ALTER TABLE rirod_cobranca ADD COLUMN IF NOT EXISTS Origem VARCHAR(3);
ALTER TABLE rirod_cobranca ADD COLUMN IF NOT EXISTS Destino VARCHAR(3);
ALTER TABLE rirod_cobranca ADD COLUMN IF NOT EXISTS TipoCob INTEGER;
ALTER TABLE rirod_cobranca ADD COLUMN IF NOT EXISTS DVAgenciaCont VARCHAR(1);
ALTER TABLE rirod_cobranca ADD COLUMN IF NOT EXISTS UsoBanco VARCHAR(20);
ALTER TABLE rirod_cobranca ADD COLUMN IF NOT EXISTS EmiteBoleto INTEGER;
ALTER TABLE rirod_cobranca ADD COLUMN IF NOT EXISTS DistBoleto INTEGER;
ALTER TABLE rirod_cobranca ADD COLUMN IF NOT EXISTS NumeroSeq VARCHAR(25);
ALTER TABLE rirod_cobranca ADD COLUMN IF NOT EXISTS OutraMoeda SMALLINT;
ALTER TABLE rirod_cobranca ADD COLUMN IF NOT EXISTS LiteralMoeda VARCHAR(4);
UPDATE rirod_cobranca SET Codigo = numero WHERE Codigo IS NULL OR Codigo = '';
CREATE TABLE RIROD_COBRANCA_Nova (
  Codigo VARCHAR(20) NOT NULL,
  Agencia VARCHAR(10) NOT NULL DEFAULT '',
  DVAgencia VARCHAR(1),
  Conta VARCHAR(10) NOT NULL DEFAULT '',
  DVConta VARCHAR(1) NOT NULL DEFAULT '',
  Numero VARCHAR(10) NOT NULL DEFAULT '',
  Nome VARCHAR(30) NOT NULL DEFAULT '',
  Arquivo VARCHAR(20),
  Caminho VARCHAR(255),
  TipoContrato VARCHAR(4),
  ContaCredito VARCHAR(10),
  DVContaCredito VARCHAR(1),
  Mensagem VARCHAR(60),
  Instrucao1 VARCHAR(4),
  Instrucao2 VARCHAR(4),
  Mora NUMERIC(18,4),
  Protesto INTEGER,
  Desconto INTEGER,
  Aceite SMALLINT NOT NULL DEFAULT 0,
  Contrato VARCHAR(25),
  CodigoEmpresa VARCHAR(25),
  Bordero INTEGER NOT NULL DEFAULT 0,
  Origem VARCHAR(3),
  Destino VARCHAR(3),
  TipoCob INTEGER NOT NULL DEFAULT 0,
  DVAgenciaCont VARCHAR(1),
  UsoBanco VARCHAR(20),
  EmiteBoleto INTEGER,
  DistBoleto INTEGER,
  NossoNumero VARCHAR(25),
  NumeroSeq VARCHAR(25),
  OutraMoeda SMALLINT NOT NULL DEFAULT 0,
  LiteralMoeda VARCHAR(4),
  PRIMARY KEY (Codigo)
);
INSERT INTO RIROD_COBRANCA_Nova (
  Codigo, Agencia, DVAgencia, Conta, DVConta, Numero, Nome, Arquivo, Caminho, TipoContrato, ContaCredito,
  DVContaCredito, Mensagem, Instrucao1, Instrucao2, Mora, Protesto, Desconto, Aceite, Contrato,
  CodigoEmpresa, Bordero, Origem, Destino, TipoCob, DVAgenciaCont, UsoBanco, EmiteBoleto, DistBoleto,
  NossoNumero, NumeroSeq, OutraMoeda, LiteralMoeda)
SELECT
  Codigo, COALESCE(Agencia, ''), DVAgencia, COALESCE(Conta, ''), COALESCE(DVConta, ''), COALESCE(Numero, ''),
  COALESCE(Nome, ''), Arquivo, Caminho, TipoContrato, ContaCredito, DVContaCredito, Mensagem, Instrucao1,
  Instrucao2, Mora, Protesto, Desconto, COALESCE(Aceite, 0), Contrato, CodigoEmpresa, COALESCE(Bordero, 0),
  Origem, Destino, COALESCE(TipoCob, 0), DVAgenciaCont, UsoBanco, EmiteBoleto, DistBoleto, NossoNumero,
  NumeroSeq, COALESCE(OutraMoeda, 0), LiteralMoeda
FROM rirod_cobranca;
DROP TABLE rirod_cobranca;
ALTER TABLE RIROD_COBRANCA_Nova RENAME TO RIROD_COBRANCA;
CREATE INDEX IF NOT EXISTS IX_RIROD_COBRANCA_Numero ON RIROD_COBRANCA (Numero);
///

*** 4.07.D002
-- The slip message lines of an agreement (at most five), read in the order
-- they were registered.
CREATE TABLE IF NOT EXISTS RIROD_COBRANCA_ISNTRUCOES (
  ID {{IDENTITY}},
  BANCO VARCHAR(20) NOT NULL,
  MENSAGEM VARCHAR(69),
  DATA_CADASTRO TIMESTAMP NOT NULL DEFAULT ({{NOW}})
);
CREATE INDEX IF NOT EXISTS IX_RIROD_COBRANCA_ISNTRUCOES_BANCO ON RIROD_COBRANCA_ISNTRUCOES (BANCO, DATA_CADASTRO);
///

*** 4.07.D003
-- Descriptions of the banks' collection codes: numero is a bank number, or
-- "000" for a description every bank shares; tipo "1" is the carteira.
CREATE TABLE IF NOT EXISTS rirod_cobdescricao (
  numero VARCHAR(5) NOT NULL,
  tipo VARCHAR(4) NOT NULL,
  codigo VARCHAR(4) NOT NULL,
  descricao VARCHAR(65),
  PRIMARY KEY (numero, tipo, codigo)
);
///

*** 4.07.D004
-- The titles chosen for a collection remittance, waiting until the
-- remittance is confirmed: one row per title (a grouped row stands for the
-- receivables of one client and due date; its Numdoc is empty and its
-- receivables are listed in CobrTemp_Titulos).
CREATE TABLE IF NOT EXISTS CobrTemp (
  Id {{IDENTITY}},
  Tipodoc VARCHAR(6) NOT NULL DEFAULT '',
  Numdoc VARCHAR(15) NOT NULL DEFAULT '',
  Cliente VARCHAR(14) NOT NULL DEFAULT '',
  Valor NUMERIC(18,4) NOT NULL DEFAULT 0,
  Dt_aceite DATE,
  Dt_Vencim DATE NOT NULL,
  Desconto NUMERIC(18,4) NOT NULL DEFAULT 0,
  Dt_baixa DATE,
  Bordero VARCHAR(10),
  Dt_envio DATE,
  NumeroBanco VARCHAR(25),
  Banco VARCHAR(6) NOT NULL DEFAULT '',
  Valor_Or NUMERIC(18,4) NOT NULL DEFAULT 0,
  CodRemessa VARCHAR(3),
  Conta VARCHAR(20),
  TipoCob INTEGER NOT NULL DEFAULT 0,
  Carteira INTEGER NOT NULL DEFAULT 0,
  Cpr_Ident INTEGER NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX IF NOT EXISTS UX_CobrTemp_Titulo ON CobrTemp (Banco, Tipodoc, Numdoc, Cliente, Dt_Vencim);
CREATE TABLE IF NOT EXISTS CobrTemp_Titulos (
  CobrTemp_Id INTEGER NOT NULL REFERENCES CobrTemp (Id) ON DELETE CASCADE,
  Cpr_Ident INTEGER NOT NULL,
  PRIMARY KEY (CobrTemp_Id, Cpr_Ident)
);
CREATE INDEX IF NOT EXISTS IX_CobrTemp_Titulos_Cpr ON CobrTemp_Titulos (Cpr_Ident);
///

*** 4.07.D005
-- Renaming an agreement follows it into its message lines and the work table.
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho)
  SELECT 'RIROD_COBRANCA', 'Codigo', 'RIROD_COBRANCA_ISNTRUCOES', 'BANCO'
  WHERE NOT EXISTS (SELECT 1 FROM Rirod_LinksRel WHERE TabelaFilha = 'RIROD_COBRANCA_ISNTRUCOES' AND CampoFilho = 'BANCO');
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho)
  SELECT 'RIROD_COBRANCA', 'Codigo', 'CobrTemp', 'Conta'
  WHERE NOT EXISTS (SELECT 1 FROM Rirod_LinksRel WHERE TabelaFilha = 'CobrTemp' AND CampoFilho = 'Conta');
///
