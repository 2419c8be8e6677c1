-- Lavrix database structure: the client contract instruments with their
-- cost sectors, the instrument kinds, and the statuses (each one also the
-- action that leads to it) with their people. Versions 2.78.D001 on.

*** 2.78.D001
-- One row per instrument a client sent the firm.
ALTER TABLE Rirod_Contrato_Cliente ADD COLUMN IF NOT EXISTS cliente VARCHAR(14);
ALTER TABLE Rirod_Contrato_Cliente ADD COLUMN IF NOT EXISTS outra_parte VARCHAR(150);
ALTER TABLE Rirod_Contrato_Cliente ADD COLUMN IF NOT EXISTS dt_entrada TIMESTAMP;
ALTER TABLE Rirod_Contrato_Cliente ADD COLUMN IF NOT EXISTS solicitante VARCHAR(150);
ALTER TABLE Rirod_Contrato_Cliente ADD COLUMN IF NOT EXISTS instrumento INTEGER;
ALTER TABLE Rirod_Contrato_Cliente ADD COLUMN IF NOT EXISTS dias_previsao INTEGER;
ALTER TABLE Rirod_Contrato_Cliente ADD COLUMN IF NOT EXISTS dt_previsao TIMESTAMP;
ALTER TABLE Rirod_Contrato_Cliente ADD COLUMN IF NOT EXISTS responsavel VARCHAR(14);
ALTER TABLE Rirod_Contrato_Cliente ADD COLUMN IF NOT EXISTS urgente SMALLINT DEFAULT 0;
ALTER TABLE Rirod_Contrato_Cliente ADD COLUMN IF NOT EXISTS advogado VARCHAR(14);
ALTER TABLE Rirod_Contrato_Cliente ADD COLUMN IF NOT EXISTS dt_cadastro TIMESTAMP;
ALTER TABLE Rirod_Contrato_Cliente ADD COLUMN IF NOT EXISTS status INTEGER;
ALTER TABLE Rirod_Contrato_Cliente ADD COLUMN IF NOT EXISTS dt_devolucao TIMESTAMP;
ALTER TABLE Rirod_Contrato_Cliente ADD COLUMN IF NOT EXISTS obs TEXT;
ALTER TABLE Rirod_Contrato_Cliente ADD COLUMN IF NOT EXISTS path_documento VARCHAR(255);
ALTER TABLE Rirod_Contrato_Cliente ADD COLUMN IF NOT EXISTS historico TEXT;
ALTER TABLE Rirod_Contrato_Cliente ADD COLUMN IF NOT EXISTS meio_devolucao INTEGER;
ALTER TABLE Rirod_Contrato_Cliente ADD COLUMN IF NOT EXISTS coordenador VARCHAR(14);
ALTER TABLE Rirod_Contrato_Cliente ADD COLUMN IF NOT EXISTS TIPODEDEMANDA VARCHAR(35);
ALTER TABLE Rirod_Contrato_Cliente ADD COLUMN IF NOT EXISTS AREARESPONSAVEL VARCHAR(35);
ALTER TABLE Rirod_Contrato_Cliente ADD COLUMN IF NOT EXISTS RESPONSAVELFINANCEIRO VARCHAR(35);
ALTER TABLE Rirod_Contrato_Cliente ADD COLUMN IF NOT EXISTS Posic_atual INTEGER;
ALTER TABLE Rirod_Contrato_Cliente ADD COLUMN IF NOT EXISTS Menssagem_atual VARCHAR(255);
ALTER TABLE Rirod_Contrato_Cliente ADD COLUMN IF NOT EXISTS Conta VARCHAR(50);
ALTER TABLE Rirod_Contrato_Cliente ADD COLUMN IF NOT EXISTS Codigo_Comp VARCHAR(50);
ALTER TABLE Rirod_Contrato_Cliente ADD COLUMN IF NOT EXISTS Fornecedor VARCHAR(14);
ALTER TABLE Rirod_Contrato_Cliente ADD COLUMN IF NOT EXISTS TipoContrato INTEGER;
ALTER TABLE Rirod_Contrato_Cliente ADD COLUMN IF NOT EXISTS NumeroContratoFisico VARCHAR(100);
ALTER TABLE Rirod_Contrato_Cliente ADD COLUMN IF NOT EXISTS DescObjeto VARCHAR(2000);
ALTER TABLE Rirod_Contrato_Cliente ADD COLUMN IF NOT EXISTS TipoCusto INTEGER;
ALTER TABLE Rirod_Contrato_Cliente ADD COLUMN IF NOT EXISTS ValorCusto NUMERIC(18,2);
ALTER TABLE Rirod_Contrato_Cliente ADD COLUMN IF NOT EXISTS MoedaReajuste VARCHAR(20);
ALTER TABLE Rirod_Contrato_Cliente ADD COLUMN IF NOT EXISTS PeriodicidadeReajuste TIMESTAMP;
ALTER TABLE Rirod_Contrato_Cliente ADD COLUMN IF NOT EXISTS TipoRecisao VARCHAR(50);
ALTER TABLE Rirod_Contrato_Cliente ADD COLUMN IF NOT EXISTS DescRecisao VARCHAR(2000);
ALTER TABLE Rirod_Contrato_Cliente ADD COLUMN IF NOT EXISTS DescPenalidade VARCHAR(2000);
ALTER TABLE Rirod_Contrato_Cliente ADD COLUMN IF NOT EXISTS TipoGarantia VARCHAR(50);
ALTER TABLE Rirod_Contrato_Cliente ADD COLUMN IF NOT EXISTS Porcentagem VARCHAR(100);
ALTER TABLE Rirod_Contrato_Cliente ADD COLUMN IF NOT EXISTS Vigencia VARCHAR(100);
ALTER TABLE Rirod_Contrato_Cliente ADD COLUMN IF NOT EXISTS ObsAcao VARCHAR(1000);
ALTER TABLE Rirod_Contrato_Cliente ADD COLUMN IF NOT EXISTS AvisoDias INTEGER;
CREATE INDEX IF NOT EXISTS IX_Rirod_Contrato_Cliente_cliente ON Rirod_Contrato_Cliente (cliente);

-- The cost sectors of an instrument.
CREATE TABLE IF NOT EXISTS Rirod_contrato_cliente_setor (
  Id {{IDENTITY}},
  codigoContrato INTEGER NOT NULL,
  codigoSetor VARCHAR(10) NOT NULL
);
CREATE INDEX IF NOT EXISTS IX_Rirod_contrato_cliente_setor ON Rirod_contrato_cliente_setor (codigoContrato);

-- Instrument kinds: the key refuses a code taken meanwhile.
CREATE TABLE IF NOT EXISTS rirod_contrato_instrumento (
  codigo INTEGER NOT NULL PRIMARY KEY,
  descricao VARCHAR(100) NOT NULL,
  dias_previsao INTEGER NOT NULL
);

-- Statuses; each is also the action that moves an instrument into it.
CREATE TABLE IF NOT EXISTS Rirod_contrato_cliente_status (
  ID_F {{IDENTITY}},
  Descricao VARCHAR(100) NOT NULL,
  VaiPara INTEGER,
  Mostra VARCHAR(150),
  Menssagem VARCHAR(250),
  Finaliza INTEGER NOT NULL DEFAULT 0,
  Prazo INTEGER,
  MostraInfoAd SMALLINT DEFAULT 0,
  Instrumento INTEGER
);
CREATE INDEX IF NOT EXISTS IX_Rirod_contrato_cliente_status_Instr ON Rirod_contrato_cliente_status (Instrumento);

-- The people of a status: 0 may act, 1 is warned, 2 warns the responsible.
CREATE TABLE IF NOT EXISTS Rirod_contrato_cliente_Sta_pessoas (
  ID_S {{IDENTITY}},
  F_ID INTEGER NOT NULL,
  Pessoa VARCHAR(15) NOT NULL,
  Tipo INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS IX_Rirod_contrato_cliente_Sta_pessoas ON Rirod_contrato_cliente_Sta_pessoas (F_ID);
///
