-- Lavrix database structure: opposing parties and their classifications,
-- a folder's client and non-client co-litigants, the co-litigant statuses
-- and the client information and restriction notes. Versions 1.74.D001 on.

*** 1.74.D001
-- Classifications of opposing parties. The earlier stand-in had a text key;
-- its descriptions are carried over with new numeric keys.
ALTER TABLE Rirod_Tipo_OutraParte RENAME TO Rirod_Tipo_OutraParte_anterior;
CREATE TABLE Rirod_Tipo_OutraParte (
  Tipo {{IDENTITY}},
  Descricao VARCHAR(30) NOT NULL,
  ParteEnvolvida SMALLINT NOT NULL DEFAULT 0,
  NaoCliente SMALLINT NOT NULL DEFAULT 0,
  AdvOutraParte SMALLINT NOT NULL DEFAULT 0
);
INSERT INTO Rirod_Tipo_OutraParte (Descricao)
  SELECT SUBSTR(COALESCE(Descricao, Tipo), 1, 30) FROM Rirod_Tipo_OutraParte_anterior ORDER BY Tipo;
DROP TABLE Rirod_Tipo_OutraParte_anterior;
///

*** 1.74.D002
-- Opposing parties, experts, judges, contacts and other non-clients.
CREATE TABLE Rirod_Outra_Parte (
  I_Cod {{IDENTITY}},
  Codigo VARCHAR(15) NOT NULL,
  Descricao VARCHAR(100) NOT NULL,
  DataNasc TIMESTAMP,
  NomePai VARCHAR(60),
  NomeMae VARCHAR(60),
  NumCI VARCHAR(255),
  DataExp TIMESTAMP,
  OrgExp VARCHAR(20),
  Endereco VARCHAR(90),
  Bairro VARCHAR(25),
  Cidade VARCHAR(25),
  UF VARCHAR(2),
  Cep VARCHAR(9),
  Fone VARCHAR(30),
  Fax VARCHAR(30),
  Celular VARCHAR(30),
  E_Mail VARCHAR(55),
  TipoOutraParte INTEGER,
  GrupoContato VARCHAR(60),
  Departamento VARCHAR(50),
  E_contato SMALLINT NOT NULL DEFAULT 0,
  Atuante INTEGER DEFAULT 1
);
CREATE UNIQUE INDEX UX_Rirod_Outra_Parte_Codigo ON Rirod_Outra_Parte (Codigo);
CREATE INDEX IX_Rirod_Outra_Parte_Descricao ON Rirod_Outra_Parte (Descricao);
CREATE INDEX IX_Rirod_Outra_Parte_Tipo ON Rirod_Outra_Parte (TipoOutraParte);
///

*** 1.74.D003
-- Co-litigant statuses (Tipo 0) and positionings (Tipo 1); the registry of
-- the client subsystem may have made the table already.
CREATE TABLE IF NOT EXISTS rirod_status_litis (
  codigo {{IDENTITY}},
  nome VARCHAR(40)
);
ALTER TABLE rirod_status_litis ADD COLUMN IF NOT EXISTS nome VARCHAR(40);
ALTER TABLE rirod_status_litis ADD COLUMN IF NOT EXISTS Tipo SMALLINT NOT NULL DEFAULT 0;
-- A folder's co-litigants that are clients of the firm.
CREATE TABLE Rirod_Litis (
  L_Id {{IDENTITY}},
  Codigo_Comp VARCHAR(50),
  Cliente VARCHAR(20),
  Percentual NUMERIC(18,4),
  codigo_status INTEGER,
  Codigo_Posicionamento INTEGER
);
CREATE INDEX IX_Rirod_Litis_Pasta ON Rirod_Litis (Codigo_Comp);
CREATE INDEX IX_Rirod_Litis_Cliente ON Rirod_Litis (Cliente);
-- A folder's co-litigants that are not clients, optionally tied to a party.
CREATE TABLE Rirod_Litis_NaoCliente (
  LNC_Id {{IDENTITY}},
  Codigo_Comp VARCHAR(50),
  Nome VARCHAR(100) NOT NULL,
  CPF_CNPJ VARCHAR(20),
  codigo_status INTEGER,
  Codigo_Posicionamento INTEGER,
  I_Cod_Outra_Parte INTEGER
);
CREATE INDEX IX_Rirod_Litis_NaoCliente_Pasta ON Rirod_Litis_NaoCliente (Codigo_Comp);
CREATE INDEX IX_Rirod_Litis_NaoCliente_Parte ON Rirod_Litis_NaoCliente (I_Cod_Outra_Parte);
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho) VALUES
  ('Rirod_CliFor', 'Codigo', 'Rirod_Litis', 'Cliente');
///

*** 1.74.D004
-- Client information and restriction notes, by CPF/CNPJ (or the 8-digit
-- root of a CNPJ). The restriction pop-up may have made the table already.
CREATE TABLE IF NOT EXISTS Rirod_Restric (
  Numero INTEGER NOT NULL,
  CPF VARCHAR(14) NOT NULL
);
ALTER TABLE Rirod_Restric ADD COLUMN IF NOT EXISTS Usuario VARCHAR(15);
ALTER TABLE Rirod_Restric ADD COLUMN IF NOT EXISTS Restricao VARCHAR(1);
ALTER TABLE Rirod_Restric ADD COLUMN IF NOT EXISTS Status VARCHAR(25);
ALTER TABLE Rirod_Restric ADD COLUMN IF NOT EXISTS Valida SMALLINT NOT NULL DEFAULT 1;
ALTER TABLE Rirod_Restric ADD COLUMN IF NOT EXISTS TExto TEXT;
ALTER TABLE Rirod_Restric ADD COLUMN IF NOT EXISTS Desativar VARCHAR(1);
ALTER TABLE Rirod_Restric ADD COLUMN IF NOT EXISTS Unidade VARCHAR(20);
-- Two users saving at once never store the same number.
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_Restric_Numero ON Rirod_Restric (Numero);
CREATE INDEX IF NOT EXISTS IX_Rirod_Restric_CPF ON Rirod_Restric (CPF);
///
