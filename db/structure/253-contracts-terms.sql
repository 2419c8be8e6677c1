-- Lavrix database structure: the terms a fee contract carries on the tabs of
-- its screen (documents, authorised expenses). Versions 2.53.D001 on.

*** 2.53.D001
-- The documents of a contract's history, each pointing to a file. Rows
-- carry a key of their own so that two equal rows are edited one at a time.
CREATE TABLE IF NOT EXISTS Rirod_Doc_Contrato (Id_Doc {{IDENTITY}});
ALTER TABLE Rirod_Doc_Contrato ADD COLUMN IF NOT EXISTS Contrato VARCHAR(30);
ALTER TABLE Rirod_Doc_Contrato ADD COLUMN IF NOT EXISTS Tipo VARCHAR(20);
ALTER TABLE Rirod_Doc_Contrato ADD COLUMN IF NOT EXISTS Dt_Inicio DATE;
ALTER TABLE Rirod_Doc_Contrato ADD COLUMN IF NOT EXISTS Dt_Fim DATE;
ALTER TABLE Rirod_Doc_Contrato ADD COLUMN IF NOT EXISTS PathDoc VARCHAR(500);
ALTER TABLE Rirod_Doc_Contrato ADD COLUMN IF NOT EXISTS Usuario VARCHAR(35);
ALTER TABLE Rirod_Doc_Contrato ADD COLUMN IF NOT EXISTS Descricao VARCHAR(50);
ALTER TABLE Rirod_Doc_Contrato ADD COLUMN IF NOT EXISTS CodSetor VARCHAR(10);
CREATE INDEX IF NOT EXISTS IX_Rirod_Doc_Contrato_Contrato ON Rirod_Doc_Contrato (Contrato);

-- The expenses the client authorises under a contract, with their limits.
CREATE TABLE IF NOT EXISTS Rirod_Desp_Contrato (DCT_Id {{IDENTITY}});
ALTER TABLE Rirod_Desp_Contrato ADD COLUMN IF NOT EXISTS Contrato VARCHAR(30);
ALTER TABLE Rirod_Desp_Contrato ADD COLUMN IF NOT EXISTS Codigo VARCHAR(15);
ALTER TABLE Rirod_Desp_Contrato ADD COLUMN IF NOT EXISTS Aut_desp VARCHAR(20);
ALTER TABLE Rirod_Desp_Contrato ADD COLUMN IF NOT EXISTS Desp_Tipo INTEGER DEFAULT 0;
ALTER TABLE Rirod_Desp_Contrato ADD COLUMN IF NOT EXISTS Valor NUMERIC(18,2);
ALTER TABLE Rirod_Desp_Contrato ADD COLUMN IF NOT EXISTS Quantidade NUMERIC(18,2);
ALTER TABLE Rirod_Desp_Contrato ADD COLUMN IF NOT EXISTS ValorCliente NUMERIC(18,2);
ALTER TABLE Rirod_Desp_Contrato ADD COLUMN IF NOT EXISTS Desp_Prazo INTEGER;
CREATE INDEX IF NOT EXISTS IX_Rirod_Desp_Contrato_Contrato ON Rirod_Desp_Contrato (Contrato);
///

*** 2.54.D001
-- The contract's hour prices per lawyer or lawyer group (its key stays the
-- identity Id the table already has), grace hours per cost sector, and task
-- prices, the last with a key of its own so that two equal rows are edited
-- and deleted one at a time.
ALTER TABLE Rirod_Ft_Contrato ADD COLUMN IF NOT EXISTS Tipo VARCHAR(15);
ALTER TABLE Rirod_Ft_Contrato ADD COLUMN IF NOT EXISTS Valor NUMERIC(18,2);
ALTER TABLE Rirod_Ft_Contrato ADD COLUMN IF NOT EXISTS Valor_Feri NUMERIC(18,2);
ALTER TABLE Rirod_Ft_Contrato ADD COLUMN IF NOT EXISTS valor_hora_carencia NUMERIC(18,2) NOT NULL DEFAULT 0;
ALTER TABLE Rirod_Ft_Contrato ADD COLUMN IF NOT EXISTS setor VARCHAR(10);
ALTER TABLE Rirod_Ft_Contrato ADD COLUMN IF NOT EXISTS Quantidade INTEGER;

CREATE TABLE IF NOT EXISTS Rirod_ContSetorCar (
  Num_id {{IDENTITY}},
  Contrato VARCHAR(30) NOT NULL,
  Setor_Custo VARCHAR(10) NOT NULL,
  CarenciaH INTEGER
);
CREATE INDEX IF NOT EXISTS IX_Rirod_ContSetorCar_Contrato ON Rirod_ContSetorCar (Contrato);

CREATE TABLE IF NOT EXISTS Rirod_TipoS_Contrato (Id {{IDENTITY}});
ALTER TABLE Rirod_TipoS_Contrato ADD COLUMN IF NOT EXISTS Contrato VARCHAR(30);
ALTER TABLE Rirod_TipoS_Contrato ADD COLUMN IF NOT EXISTS Codigo VARCHAR(15);
ALTER TABLE Rirod_TipoS_Contrato ADD COLUMN IF NOT EXISTS QuantI INTEGER;
ALTER TABLE Rirod_TipoS_Contrato ADD COLUMN IF NOT EXISTS QuantF INTEGER;
ALTER TABLE Rirod_TipoS_Contrato ADD COLUMN IF NOT EXISTS Valor NUMERIC(18,2);
CREATE INDEX IF NOT EXISTS IX_Rirod_TipoS_Contrato_Contrato ON Rirod_TipoS_Contrato (Contrato);
///

*** 2.55.D001
-- Process-billing conditions of a contract, the process types a condition
-- without its own type leaves out, and the contract's commission
-- beneficiaries.
CREATE TABLE IF NOT EXISTS rirod_contrato_fatprocesso (
  ident {{IDENTITY}},
  Contrato VARCHAR(30) NOT NULL,
  Setor_Custo VARCHAR(10),
  Valor NUMERIC(18,2),
  Franquia INTEGER,
  Acao VARCHAR(25),
  Tipo_FaixaSomada VARCHAR(25) NOT NULL DEFAULT 'Normal',
  FaixaIni INTEGER,
  FaixaFim INTEGER,
  Faixa_somada SMALLINT NOT NULL DEFAULT 0,
  Fat_So_principal SMALLINT NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS IX_rirod_contrato_fatprocesso_Contrato ON rirod_contrato_fatprocesso (Contrato);

CREATE TABLE IF NOT EXISTS rirod_contrato_fatprocesso_excecao (
  Id {{IDENTITY}},
  fat_ident INTEGER NOT NULL,
  acao VARCHAR(25)
);
CREATE INDEX IF NOT EXISTS IX_rirod_contrato_fatprocesso_excecao ON rirod_contrato_fatprocesso_excecao (fat_ident);

CREATE TABLE IF NOT EXISTS Rirod_Comis_Contrato (
  Id {{IDENTITY}},
  Contrato VARCHAR(30),
  Fornecedor VARCHAR(15),
  Valor NUMERIC(18,4),
  Tipo_Valor VARCHAR(15),
  Sobre VARCHAR(25),
  Percentual_Total NUMERIC(18,4),
  valor_desconto NUMERIC(18,2)
);
CREATE INDEX IF NOT EXISTS IX_Rirod_Comis_Contrato_Contrato ON Rirod_Comis_Contrato (Contrato);
///
