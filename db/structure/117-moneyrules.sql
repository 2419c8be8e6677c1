-- Lavrix database structure: the tables the money rules of the main data
-- module read and write (tax retentions, commissions, currency values,
-- billing central marks, franchise balance, receivable history and hour
-- budget). The subsystems that own these tables add their further columns
-- in their own sections. Versions 1.17.D001 on.

*** 1.17.D001
-- Payables and receivables ("CPR") and their payments ("baixas").
CREATE TABLE Rirod_ContaPR (
  Cpr_ident {{IDENTITY}},
  Tipodoc VARCHAR(6),
  Numdoc VARCHAR(15) NOT NULL,
  Cliente VARCHAR(70),
  Tipo VARCHAR(1),
  Centro VARCHAR(20),
  TipodocOr VARCHAR(6),
  NumDocOr VARCHAR(30),
  Valor NUMERIC(18,4),
  Dt_aceite TIMESTAMP,
  Dt_Vencim TIMESTAMP,
  Dt_Progr TIMESTAMP,
  Valor_pg NUMERIC(18,4),
  Multa NUMERIC(18,4),
  Juros NUMERIC(18,4),
  Tipolan VARCHAR(20),
  Desconto NUMERIC(18,4),
  Baixado SMALLINT DEFAULT 0,
  Dt_baixa TIMESTAMP,
  Portador VARCHAR(20),
  Status SMALLINT DEFAULT 0,
  Historico TEXT,
  Obs TEXT,
  NumNf VARCHAR(10),
  Valor_Or NUMERIC(18,4),
  Bordero VARCHAR(10),
  Dt_envio TIMESTAMP,
  Repr VARCHAR(5),
  Irrf NUMERIC(18,4),
  Dt_Digit TIMESTAMP,
  Autoriz VARCHAR(5),
  Codigo_Comp VARCHAR(50),
  Unidade VARCHAR(25),
  Moeda VARCHAR(5) DEFAULT 'R$',
  CSLL NUMERIC(18,4),
  COFINS NUMERIC(18,4),
  PIS NUMERIC(18,4),
  ISS NUMERIC(18,4),
  INSS NUMERIC(18,4),
  PRConta VARCHAR(50),
  Contrato VARCHAR(30),
  Origem_cpr INTEGER,
  Ident_Rate INTEGER DEFAULT 0,
  codRemessa VARCHAR(2),
  StatusCob SMALLINT,
  NumeroBanco VARCHAR(25),
  nossonumero VARCHAR(25),
  numprocesso VARCHAR(40),
  cliente_servico VARCHAR(20),
  DCSLL VARCHAR(15) NOT NULL DEFAULT '0.0',
  CCSLL VARCHAR(15) NOT NULL DEFAULT '0.0',
  DCOFINS VARCHAR(15) NOT NULL DEFAULT '0.0',
  CCOFINS VARCHAR(15) NOT NULL DEFAULT '0.0',
  DPIS VARCHAR(15) NOT NULL DEFAULT '0.0',
  CPIS VARCHAR(15) NOT NULL DEFAULT '0.0',
  DISS VARCHAR(15) NOT NULL DEFAULT '0.0',
  CISS VARCHAR(15) NOT NULL DEFAULT '0.0',
  DINSS VARCHAR(15) NOT NULL DEFAULT '0.0',
  CINSS VARCHAR(15) NOT NULL DEFAULT '0.0',
  DIR VARCHAR(15) NOT NULL DEFAULT '0.0',
  CIR VARCHAR(15) NOT NULL DEFAULT '0.0',
  EXPORTADO_MAQ INTEGER NOT NULL DEFAULT 0,
  EXPORTADO SMALLINT NOT NULL DEFAULT 0,
  CustasProcessuais_Keltra NUMERIC(18,4),
  Desconto_Keltra NUMERIC(18,4),
  Juros_Keltra NUMERIC(18,4),
  Honorarios_Keltra NUMERIC(18,4),
  CodAcordo INTEGER,
  codigo_boleto INTEGER,
  cod_pasta VARCHAR(50),
  status_envio_pagfor SMALLINT DEFAULT 0,
  codigo_barras VARCHAR(70) DEFAULT '',
  JaRateouReceitas SMALLINT NOT NULL DEFAULT 0,
  id_substatus INTEGER
);
CREATE INDEX contapr0 ON Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Centro, NumDocOr, Tipolan, Unidade);
CREATE INDEX IX_Rirod_ContaPR_Cliente ON Rirod_ContaPR (Cliente, Tipo, Status);
CREATE INDEX IX_Rirod_ContaPR_Origem ON Rirod_ContaPR (Origem_cpr);
CREATE TABLE Rirod_ContPrBx (
  B_Ident {{IDENTITY}},
  Tipodoc VARCHAR(6) NOT NULL,
  Numdoc VARCHAR(15) NOT NULL,
  Cliente VARCHAR(70),
  Tipo VARCHAR(1) NOT NULL,
  TipodocOr VARCHAR(6) NOT NULL,
  NumDocOr VARCHAR(15) NOT NULL,
  Tipolan VARCHAR(20) NOT NULL,
  Valor NUMERIC(18,4),
  Centro VARCHAR(20) NOT NULL,
  Dt_baixa TIMESTAMP NOT NULL,
  Portador VARCHAR(20) NOT NULL,
  Obs TEXT,
  NumNf VARCHAR(10),
  Juros NUMERIC(18,4),
  Repr VARCHAR(5),
  Dt_Compet TIMESTAMP,
  DT_Concil TIMESTAMP,
  Codigo_Comp VARCHAR(50),
  Unidade VARCHAR(25),
  PRConta VARCHAR(50),
  Contrato VARCHAR(30),
  Ident_Cpr INTEGER,
  origem_cpr INTEGER,
  Ident_Rate INTEGER DEFAULT 0,
  exportado SMALLINT,
  cliente_servico VARCHAR(20),
  hist_usuario VARCHAR(50),
  Exportado_Keltra INTEGER DEFAULT 0,
  dataCambioBX TIMESTAMP,
  valorCambioBX NUMERIC(18,4),
  moeda VARCHAR(10) DEFAULT 'R$',
  Desconto NUMERIC(18,4) DEFAULT 0,
  BxGerBoleto INTEGER DEFAULT 2
);
CREATE INDEX contprbx0 ON Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr);
CREATE INDEX IX_Rirod_ContPrBx_Cpr ON Rirod_ContPrBx (Ident_Cpr);
CREATE INDEX IX_Rirod_ContPrBx_Cliente ON Rirod_ContPrBx (Cliente, Tipo, Dt_baixa);
///

*** 1.17.D002
-- Cost-sector apportionment of a payable/receivable (Rateio_Or = its
-- Cpr_ident) and of a payment (Rateio_Or = its B_Ident); the rows go with
-- their owner.
CREATE TABLE Rirod_Rateio_CPR_Setor (
  Ident_Rat {{IDENTITY}},
  Setor VARCHAR(20),
  Valor_R NUMERIC(18,4),
  Rateio_Or INTEGER NOT NULL,
  CONSTRAINT FK_Rateio_CPR_Setor_Or FOREIGN KEY (Rateio_Or) REFERENCES Rirod_ContaPR (Cpr_ident) ON DELETE CASCADE
);
CREATE INDEX IX_Rirod_Rateio_CPR_Setor_Or ON Rirod_Rateio_CPR_Setor (Rateio_Or);
CREATE TABLE Rirod_Rateio_CB_Setor (
  Ident_Rat {{IDENTITY}},
  Setor VARCHAR(20),
  Valor_R NUMERIC(18,4),
  Rateio_Or INTEGER NOT NULL,
  CONSTRAINT FK_Rateio_CB_Setor_Or FOREIGN KEY (Rateio_Or) REFERENCES Rirod_ContPrBx (B_Ident) ON DELETE CASCADE
);
CREATE INDEX IX_Rirod_Rateio_CB_Setor_Or ON Rirod_Rateio_CB_Setor (Rateio_Or);
///

*** 1.17.D003
-- Dated snapshots of the four tables above: the live row's columns with the
-- snapshot date DataHist after the key. The copy names its columns, so a
-- column added to a live table later does not break it.
CREATE TABLE Rirod_ContaPR_Hist (
  Cpr_ident INTEGER NOT NULL,
  DataHist TIMESTAMP NOT NULL,
  Tipodoc VARCHAR(6),
  Numdoc VARCHAR(15),
  Cliente VARCHAR(70),
  Tipo VARCHAR(1),
  Centro VARCHAR(20),
  TipodocOr VARCHAR(6),
  NumDocOr VARCHAR(30),
  Valor NUMERIC(18,4),
  Dt_aceite TIMESTAMP,
  Dt_Vencim TIMESTAMP,
  Dt_Progr TIMESTAMP,
  Valor_pg NUMERIC(18,4),
  Multa NUMERIC(18,4),
  Juros NUMERIC(18,4),
  Tipolan VARCHAR(20),
  Desconto NUMERIC(18,4),
  Baixado SMALLINT,
  Dt_baixa TIMESTAMP,
  Portador VARCHAR(20),
  Status SMALLINT,
  Historico TEXT,
  Obs TEXT,
  NumNf VARCHAR(10),
  Valor_Or NUMERIC(18,4),
  Bordero VARCHAR(10),
  Dt_envio TIMESTAMP,
  Repr VARCHAR(5),
  Irrf NUMERIC(18,4),
  Dt_Digit TIMESTAMP,
  Autoriz VARCHAR(5),
  Codigo_Comp VARCHAR(50),
  Unidade VARCHAR(25),
  Moeda VARCHAR(5),
  CSLL NUMERIC(18,4),
  COFINS NUMERIC(18,4),
  PIS NUMERIC(18,4),
  ISS NUMERIC(18,4),
  INSS NUMERIC(18,4),
  PRConta VARCHAR(50),
  Contrato VARCHAR(30),
  Origem_cpr INTEGER,
  Ident_Rate INTEGER,
  codRemessa VARCHAR(2),
  StatusCob SMALLINT,
  NumeroBanco VARCHAR(25),
  nossonumero VARCHAR(25),
  numprocesso VARCHAR(40),
  cliente_servico VARCHAR(20),
  DCSLL VARCHAR(15),
  CCSLL VARCHAR(15),
  DCOFINS VARCHAR(15),
  CCOFINS VARCHAR(15),
  DPIS VARCHAR(15),
  CPIS VARCHAR(15),
  DISS VARCHAR(15),
  CISS VARCHAR(15),
  DINSS VARCHAR(15),
  CINSS VARCHAR(15),
  DIR VARCHAR(15),
  CIR VARCHAR(15),
  EXPORTADO_MAQ INTEGER,
  EXPORTADO SMALLINT,
  CustasProcessuais_Keltra NUMERIC(18,4),
  Desconto_Keltra NUMERIC(18,4),
  Juros_Keltra NUMERIC(18,4),
  Honorarios_Keltra NUMERIC(18,4),
  CodAcordo INTEGER,
  codigo_boleto INTEGER,
  cod_pasta VARCHAR(50),
  status_envio_pagfor SMALLINT,
  codigo_barras VARCHAR(70),
  JaRateouReceitas SMALLINT,
  id_substatus INTEGER
);
CREATE INDEX IX_Rirod_ContaPR_Hist ON Rirod_ContaPR_Hist (DataHist, Cpr_ident);
CREATE TABLE Rirod_ContPrBx_Hist (
  B_Ident INTEGER NOT NULL,
  DataHist TIMESTAMP NOT NULL,
  Tipodoc VARCHAR(6),
  Numdoc VARCHAR(15),
  Cliente VARCHAR(70),
  Tipo VARCHAR(1),
  TipodocOr VARCHAR(6),
  NumDocOr VARCHAR(15),
  Tipolan VARCHAR(20),
  Valor NUMERIC(18,4),
  Centro VARCHAR(20),
  Dt_baixa TIMESTAMP,
  Portador VARCHAR(20),
  Obs TEXT,
  NumNf VARCHAR(10),
  Juros NUMERIC(18,4),
  Repr VARCHAR(5),
  Dt_Compet TIMESTAMP,
  DT_Concil TIMESTAMP,
  Codigo_Comp VARCHAR(50),
  Unidade VARCHAR(25),
  PRConta VARCHAR(50),
  Contrato VARCHAR(30),
  Ident_Cpr INTEGER,
  origem_cpr INTEGER,
  Ident_Rate INTEGER,
  exportado SMALLINT,
  cliente_servico VARCHAR(20),
  hist_usuario VARCHAR(50),
  Exportado_Keltra INTEGER,
  dataCambioBX TIMESTAMP,
  valorCambioBX NUMERIC(18,4),
  moeda VARCHAR(10),
  Desconto NUMERIC(18,4),
  BxGerBoleto INTEGER
);
CREATE INDEX IX_Rirod_ContPrBx_Hist ON Rirod_ContPrBx_Hist (DataHist, B_Ident);
CREATE TABLE Rirod_Rateio_CPR_Setor_Hist (
  Ident_Rat INTEGER NOT NULL,
  DataHist TIMESTAMP NOT NULL,
  Setor VARCHAR(20),
  Valor_R NUMERIC(18,4),
  Rateio_Or INTEGER
);
CREATE INDEX IX_Rirod_Rateio_CPR_Setor_Hist ON Rirod_Rateio_CPR_Setor_Hist (DataHist, Rateio_Or);
CREATE TABLE Rirod_Rateio_CB_Setor_Hist (
  Ident_Rat INTEGER NOT NULL,
  DataHist TIMESTAMP NOT NULL,
  Setor VARCHAR(20),
  Valor_R NUMERIC(18,4),
  Rateio_Or INTEGER
);
CREATE INDEX IX_Rirod_Rateio_CB_Setor_Hist ON Rirod_Rateio_CB_Setor_Hist (DataHist, Rateio_Or);
///

*** 1.17.D004
-- Launch types left out of the retention sums of payables.
CREATE TABLE rirod_tipolan_retencao (
  codigo VARCHAR(20) NOT NULL PRIMARY KEY
);
-- Working rows of the billing central; several rows may share date,
-- contract, client and kind.
CREATE TABLE Rirod_CentralFat (
  Ident {{IDENTITY}},
  Data TIMESTAMP NOT NULL,
  Contrato VARCHAR(30) NOT NULL,
  Cliente VARCHAR(20) NOT NULL,
  Tipo VARCHAR(1) NOT NULL,
  Faturado SMALLINT NOT NULL DEFAULT 0,
  Parcial SMALLINT DEFAULT 0,
  NumDoc VARCHAR(15),
  DiaUtil SMALLINT NOT NULL DEFAULT 0,
  Conta VARCHAR(20),
  DescConta VARCHAR(50),
  Saldo NUMERIC(18,4),
  ValorSaldoFaturaDebiteAberto NUMERIC(18,4),
  ValorSaldoDebite NUMERIC(18,4),
  Moeda VARCHAR(10)
);
CREATE INDEX IX_Rirod_CentralFat_NumDoc ON Rirod_CentralFat (NumDoc, Tipo);
-- Franchise hours of a contract period spread month by month.
CREATE TABLE Rirod_Franquia_Distribuida (
  Ident {{IDENTITY}},
  IdPeriodo INTEGER,
  Mes INTEGER,
  Ano INTEGER,
  UltimoMes SMALLINT NOT NULL DEFAULT 0,
  Consumo NUMERIC(18,4),
  Saldo NUMERIC(18,4)
);
CREATE INDEX IX_Rirod_Franquia_Distribuida ON Rirod_Franquia_Distribuida (IdPeriodo, Ano, Mes);
///

*** 1.17.D005
-- Court instances, a folder's planned hours per instance and lawyer group
-- ("Todas" for all) and the time sheets the budget is measured against.
-- Times are "hh:mm" texts. Instances and time sheets are kept by other
-- subsystems too: created only when absent, completed column by column.
CREATE TABLE IF NOT EXISTS Rirod_Instancia (Codigo VARCHAR(10) NOT NULL PRIMARY KEY);
ALTER TABLE Rirod_Instancia ADD COLUMN IF NOT EXISTS Descicao VARCHAR(50);
ALTER TABLE Rirod_Instancia ADD COLUMN IF NOT EXISTS nivel INTEGER;
CREATE TABLE RIROD_PASTAS_BUDGET (
  PB_id {{IDENTITY}},
  PB_Codigo_Comp VARCHAR(50) NOT NULL,
  PB_Grupo_adv VARCHAR(15),
  PB_horas VARCHAR(5) NOT NULL,
  PB_Instancia VARCHAR(50)
);
CREATE INDEX IX_RIROD_PASTAS_BUDGET ON RIROD_PASTAS_BUDGET (PB_Codigo_Comp);
CREATE TABLE IF NOT EXISTS Rirod_FichaT (Numero {{IDENTITY}});
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS Advogado VARCHAR(15);
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS Cliente VARCHAR(20);
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS Pasta VARCHAR(50);
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS Instancia VARCHAR(50);
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS Tempo VARCHAR(5);
CREATE INDEX IF NOT EXISTS IX_Rirod_FichaT_Pasta ON Rirod_FichaT (Pasta);
///

*** 1.17.D006
-- Dated values of currencies and indexes. Valor is what the rest of the
-- program reads: the rate of a currency, or for an index the accumulated
-- value including its interest; rows with Sistema = 1 are the base rows the
-- values screen computes.
ALTER TABLE Rirod_Moeda ADD COLUMN Juros NUMERIC(18,4);
ALTER TABLE Rirod_Moeda ADD COLUMN Atualizacao INTEGER;
CREATE TABLE Rirod_ValorMoeda (
  Id {{IDENTITY}},
  Data TIMESTAMP NOT NULL,
  Codigo INTEGER,
  CodigoM VARCHAR(5) NOT NULL,
  ValorIndice NUMERIC(18,6),
  ValorPrinc NUMERIC(18,4),
  Juros NUMERIC(18,4),
  Valor NUMERIC(18,4),
  Sistema SMALLINT NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX CodigoVM01 ON Rirod_ValorMoeda (CodigoM, Data);
///
