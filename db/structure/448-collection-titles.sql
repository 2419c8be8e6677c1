-- Lavrix database structure: the collection titles of a utility company's
-- portfolio. Each title (a bill of a consumer unit) belongs to the case
-- folder of its debtor; the folder screen records its filing decision and
-- the title export reports the pending ones back to the collection service
-- provider. Rirod_Titulo widens the folder screens' table (its key stays
-- Id_Titulo).

*** 4.48.D001
ALTER TABLE Rirod_Titulo ADD COLUMN IF NOT EXISTS Codigo_OutraParte VARCHAR(15);
ALTER TABLE Rirod_Titulo ADD COLUMN IF NOT EXISTS Codigo_UC INTEGER;
ALTER TABLE Rirod_Titulo ADD COLUMN IF NOT EXISTS Codigo_EnderecoEntrega INTEGER;
ALTER TABLE Rirod_Titulo ADD COLUMN IF NOT EXISTS Codigo_ArquivoRemessa INTEGER;
ALTER TABLE Rirod_Titulo ADD COLUMN IF NOT EXISTS Data_ArquivoRemessa TIMESTAMP;
ALTER TABLE Rirod_Titulo ADD COLUMN IF NOT EXISTS OrigemFatura VARCHAR(3);
ALTER TABLE Rirod_Titulo ADD COLUMN IF NOT EXISTS NrFatura VARCHAR(18);
ALTER TABLE Rirod_Titulo ADD COLUMN IF NOT EXISTS NumFilialCred INTEGER;
ALTER TABLE Rirod_Titulo ADD COLUMN IF NOT EXISTS DtVctoTitulo TIMESTAMP;
ALTER TABLE Rirod_Titulo ADD COLUMN IF NOT EXISTS Moeda VARCHAR(3);
ALTER TABLE Rirod_Titulo ADD COLUMN IF NOT EXISTS SituaCartao VARCHAR(3);
ALTER TABLE Rirod_Titulo ADD COLUMN IF NOT EXISTS NrUCAnterior VARCHAR(30);
ALTER TABLE Rirod_Titulo ADD COLUMN IF NOT EXISTS NumFatAnterior VARCHAR(30);
ALTER TABLE Rirod_Titulo ADD COLUMN IF NOT EXISTS DatRef TIMESTAMP;
ALTER TABLE Rirod_Titulo ADD COLUMN IF NOT EXISTS ValNf NUMERIC(18,4);
ALTER TABLE Rirod_Titulo ADD COLUMN IF NOT EXISTS VlAtu NUMERIC(18,4);
ALTER TABLE Rirod_Titulo ADD COLUMN IF NOT EXISTS ClasseUC VARCHAR(1);
ALTER TABLE Rirod_Titulo ADD COLUMN IF NOT EXISTS Regional VARCHAR(4);
ALTER TABLE Rirod_Titulo ADD COLUMN IF NOT EXISTS DescRegional VARCHAR(40);
ALTER TABLE Rirod_Titulo ADD COLUMN IF NOT EXISTS CampoFixoG VARCHAR(1);
ALTER TABLE Rirod_Titulo ADD COLUMN IF NOT EXISTS TipoBaixa INTEGER;
ALTER TABLE Rirod_Titulo ADD COLUMN IF NOT EXISTS Val_Recebido NUMERIC(18,4);
ALTER TABLE Rirod_Titulo ADD COLUMN IF NOT EXISTS Val_Remun NUMERIC(18,4);
ALTER TABLE Rirod_Titulo ADD COLUMN IF NOT EXISTS Dat_TipoBaixa TIMESTAMP;
ALTER TABLE Rirod_Titulo ADD COLUMN IF NOT EXISTS Dat_Complemento TIMESTAMP;
ALTER TABLE Rirod_Titulo ADD COLUMN IF NOT EXISTS Moti_Canc_Arrec VARCHAR(3);
ALTER TABLE Rirod_Titulo ADD COLUMN IF NOT EXISTS Situacao VARCHAR(2);
ALTER TABLE Rirod_Titulo ADD COLUMN IF NOT EXISTS Val_Acordo INTEGER;
ALTER TABLE Rirod_Titulo ADD COLUMN IF NOT EXISTS NumInsc VARCHAR(25);
ALTER TABLE Rirod_Titulo ADD COLUMN IF NOT EXISTS TipoCliente VARCHAR(10);
ALTER TABLE Rirod_Titulo ADD COLUMN IF NOT EXISTS Situacao_UC VARCHAR(10);
ALTER TABLE Rirod_Titulo ADD COLUMN IF NOT EXISTS codigo_prestador INTEGER;
ALTER TABLE Rirod_Titulo ADD COLUMN IF NOT EXISTS NrDevedor INTEGER NOT NULL DEFAULT 0;
ALTER TABLE Rirod_Titulo ADD COLUMN IF NOT EXISTS NrUC INTEGER NOT NULL DEFAULT 0;
ALTER TABLE Rirod_Titulo ADD COLUMN IF NOT EXISTS situacao_ajuizamento VARCHAR(2);
ALTER TABLE Rirod_Titulo ADD COLUMN IF NOT EXISTS ajuizamento_original VARCHAR(2);
ALTER TABLE Rirod_Titulo ADD COLUMN IF NOT EXISTS data_importacao TIMESTAMP;
ALTER TABLE Rirod_Titulo ADD COLUMN IF NOT EXISTS nova_pasta SMALLINT DEFAULT 0;
-- The export reads the pending titles; the status import finds a title by
-- its bill, debtor and consumer unit.
CREATE INDEX IF NOT EXISTS IX_Rirod_Titulo_Exporta ON Rirod_Titulo (exporta_titulo, codigo_prestador);
CREATE INDEX IF NOT EXISTS IX_Rirod_Titulo_Fatura ON Rirod_Titulo (NrFatura, NrDevedor, NrUC);
///

*** 4.48.D002
-- The consumer unit and the delivery address a title belongs to.
CREATE TABLE IF NOT EXISTS Rirod_UnidadeConsumidora (
  codigo_uc {{IDENTITY}},
  NrUC INTEGER,
  NomRua VARCHAR(60),
  NumRua VARCHAR(10),
  Complemento VARCHAR(40),
  NomBairro VARCHAR(40),
  NomCidade VARCHAR(40),
  EstadoCidade VARCHAR(2),
  CEP VARCHAR(9)
);
CREATE TABLE IF NOT EXISTS Rirod_EnderecoEntrega (
  codigo_enderecoentrega {{IDENTITY}},
  NomRua VARCHAR(60),
  NrRua VARCHAR(10),
  Complemento VARCHAR(40),
  NomBairro VARCHAR(40),
  NomCidade VARCHAR(40),
  Estado VARCHAR(2),
  CEP VARCHAR(9),
  Fone1 VARCHAR(20),
  Fone2 VARCHAR(20)
);
///

*** 4.48.D003
-- The creditor companies (with the last remittance imported and the last
-- control number of the export files), the collection service providers
-- and the inconsistencies a remittance import found.
CREATE TABLE IF NOT EXISTS rirod_empresatitulo (
  Id {{IDENTITY}},
  SiglaEmpresa VARCHAR(7) NOT NULL,
  NomeEmpresa VARCHAR(40) NOT NULL,
  NumRemessa INTEGER,
  controle_retorno INTEGER
);
CREATE UNIQUE INDEX IF NOT EXISTS UX_rirod_empresatitulo_Sigla ON rirod_empresatitulo (SiglaEmpresa);
CREATE TABLE IF NOT EXISTS rirod_prestador_servico (
  codigo_prestador INTEGER NOT NULL PRIMARY KEY,
  nome_prestador VARCHAR(40) NOT NULL
);
CREATE TABLE IF NOT EXISTS rirod_titulo_incons (
  Id {{IDENTITY}},
  Codigo_ArquivoRemessa INTEGER,
  NrFatura VARCHAR(18),
  NrUC INTEGER,
  Descricao VARCHAR(255),
  Data TIMESTAMP
);
///
