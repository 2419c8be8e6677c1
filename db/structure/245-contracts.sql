-- Lavrix database structure: fee contracts. The contract record complete,
-- its number as text of 30 (the key every child table names), the links
-- between contracts and the contract number of the time-sheet price list as
-- text too. Versions 2.45.D001 on.

*** 2.45.D001
-- Every column of the contract record.
CREATE TABLE IF NOT EXISTS Rirod_Contratos (Numero VARCHAR(30) NOT NULL PRIMARY KEY);
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS Cliente VARCHAR(20);
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS Descricao TEXT;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS Tipo VARCHAR(30);
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS Status INTEGER;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS Dt_Inicio DATE;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS Dt_Fim DATE;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS Dt_Assinatura DATE;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS Vig_Prazo INTEGER;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS Vig_Tipo INTEGER;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS Ren_Tipo INTEGER;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS Ren_Prazo INTEGER;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS Contato VARCHAR(60);
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS Reaj_Prazo INTEGER;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS Reaj_Tipo INTEGER;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS Reaj_Indice VARCHAR(5);
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS Moeda VARCHAR(5);
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS Responsavel VARCHAR(20);
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS Tipo_Cli VARCHAR(20);
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS Despesas INTEGER;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS Fichat INTEGER;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS Limite_Ft INTEGER;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS Tipo_Lim_Ft INTEGER;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS Quant_Lim_Ft NUMERIC(18,4);
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS Horas_cap INTEGER;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS Valor_cap NUMERIC(18,2);
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS valor_teto NUMERIC(18,2);
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS valor_hora_carencia NUMERIC(18,2);
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS Adicional_FSemana NUMERIC(18,4);
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS Dt_FranquiaIni DATE;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS Dt_FranquiaFim DATE;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS Horas_Franquia_Periodo NUMERIC(18,4);
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS HorasLancadas NUMERIC(18,4);
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS AcumulaSaldo SMALLINT;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS FranquiaTetoFT SMALLINT;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS Usar_Carencia_Setor SMALLINT;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS Fat_Proj_Ativo NUMERIC(18,2);
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS Tipo_Proj_Ativo INTEGER;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS Fat_Proj_Novos NUMERIC(18,2);
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS Tipo_Proj_Novos INTEGER;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS Fat_Proj_Encer NUMERIC(18,2);
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS Tipo_Proj_Encer INTEGER;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS fat_proj_litis NUMERIC(18,2);
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS usa_litis SMALLINT;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS ImpAtivos SMALLINT;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS ImpNovos SMALLINT;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS ImpEncerrados SMALLINT;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS ImpLitis SMALLINT;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS C_Fat_So_principal SMALLINT;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS valor_maximo_fat NUMERIC(18,2);
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS valor_setor NUMERIC(18,2);
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS NaoAgrupaSetorFatFaixa SMALLINT;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS TarefaLivre SMALLINT;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS PRConta VARCHAR(50);
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS Master SMALLINT NOT NULL DEFAULT 0;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS Unidade VARCHAR(20);
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS Solicitante VARCHAR(70);
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS contrato_original VARCHAR(30);
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS setor VARCHAR(10);
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS UsaDataFatGeral SMALLINT;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS TipoDataFatGeral INTEGER;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS DataFatGeral INTEGER;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS UsaDataFatFT SMALLINT;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS TipoDataFatFT INTEGER;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS DataFatFT INTEGER;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS UsaDataFatDeb SMALLINT;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS TipoDataFatDeb INTEGER;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS DataFatDeb INTEGER;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS UsaDataFatFixo SMALLINT;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS TipoDataFatFixo INTEGER;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS DataFatFixo INTEGER;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS UsaDataFatProc SMALLINT;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS TipoDataFatProc INTEGER;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS DataFatProc INTEGER;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS Captacao VARCHAR(20);
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS contrato_parte_1 INTEGER;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS contrato_parte_2 INTEGER;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS Dt_Ini_Aditivo DATE;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS Dt_Fim_Aditivo DATE;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS NumLimitePastas SMALLINT;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS EmailAlerta1 VARCHAR(255);
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS EmailAlerta2 VARCHAR(255);
///

*** 2.45.D002
-- The contract number is text: the agenda's view reads the table, so it is
-- dropped first; the program objects make it again.
DROP VIEW IF EXISTS VW_Rirod_Agenda;
--@postgres
ALTER TABLE Rirod_Contratos ALTER COLUMN Numero TYPE VARCHAR(30) USING CAST(Numero AS VARCHAR(30));
ALTER TABLE Rirod_Contratos ALTER COLUMN Descricao TYPE TEXT;
ALTER TABLE Rirod_Contratos ALTER COLUMN Responsavel TYPE VARCHAR(20);
ALTER TABLE Rirod_Contratos ALTER COLUMN Captacao TYPE VARCHAR(20);
ALTER TABLE Rirod_Contratos ALTER COLUMN Tipo_Cli TYPE VARCHAR(20);
ALTER TABLE Rirod_Contratos ALTER COLUMN PRConta TYPE VARCHAR(50);
ALTER TABLE Rirod_Contratos ALTER COLUMN EmailAlerta1 TYPE VARCHAR(255);
ALTER TABLE Rirod_Contratos ALTER COLUMN EmailAlerta2 TYPE VARCHAR(255);
ALTER TABLE Rirod_Ft_Contrato ALTER COLUMN Contrato TYPE VARCHAR(30) USING CAST(Contrato AS VARCHAR(30));
--@end
--@sqlite
CREATE TABLE Rirod_Contratos_Nova (
  Numero VARCHAR(30) NOT NULL PRIMARY KEY,
  Cliente VARCHAR(20),
  Descricao TEXT,
  Tipo VARCHAR(30),
  Status INTEGER,
  Dt_Inicio DATE,
  Dt_Fim DATE,
  Dt_Assinatura DATE,
  Vig_Prazo INTEGER,
  Vig_Tipo INTEGER,
  Ren_Tipo INTEGER,
  Ren_Prazo INTEGER,
  Contato VARCHAR(60),
  Reaj_Prazo INTEGER,
  Reaj_Tipo INTEGER,
  Reaj_Indice VARCHAR(5),
  Moeda VARCHAR(5),
  Responsavel VARCHAR(20),
  Tipo_Cli VARCHAR(20),
  Despesas INTEGER,
  Fichat INTEGER,
  Limite_Ft INTEGER,
  Tipo_Lim_Ft INTEGER,
  Quant_Lim_Ft NUMERIC(18,4),
  Horas_cap INTEGER,
  Valor_cap NUMERIC(18,2),
  valor_teto NUMERIC(18,2),
  valor_hora_carencia NUMERIC(18,2),
  Adicional_FSemana NUMERIC(18,4),
  Dt_FranquiaIni DATE,
  Dt_FranquiaFim DATE,
  Horas_Franquia_Periodo NUMERIC(18,4),
  HorasLancadas NUMERIC(18,4),
  AcumulaSaldo SMALLINT,
  FranquiaTetoFT SMALLINT,
  Usar_Carencia_Setor SMALLINT,
  Fat_Proj_Ativo NUMERIC(18,2),
  Tipo_Proj_Ativo INTEGER,
  Fat_Proj_Novos NUMERIC(18,2),
  Tipo_Proj_Novos INTEGER,
  Fat_Proj_Encer NUMERIC(18,2),
  Tipo_Proj_Encer INTEGER,
  fat_proj_litis NUMERIC(18,2),
  usa_litis SMALLINT,
  ImpAtivos SMALLINT,
  ImpNovos SMALLINT,
  ImpEncerrados SMALLINT,
  ImpLitis SMALLINT,
  C_Fat_So_principal SMALLINT,
  valor_maximo_fat NUMERIC(18,2),
  valor_setor NUMERIC(18,2),
  NaoAgrupaSetorFatFaixa SMALLINT,
  TarefaLivre SMALLINT,
  PRConta VARCHAR(50),
  Master SMALLINT NOT NULL DEFAULT 0,
  Unidade VARCHAR(20),
  Solicitante VARCHAR(70),
  contrato_original VARCHAR(30),
  setor VARCHAR(10),
  UsaDataFatGeral SMALLINT,
  TipoDataFatGeral INTEGER,
  DataFatGeral INTEGER,
  UsaDataFatFT SMALLINT,
  TipoDataFatFT INTEGER,
  DataFatFT INTEGER,
  UsaDataFatDeb SMALLINT,
  TipoDataFatDeb INTEGER,
  DataFatDeb INTEGER,
  UsaDataFatFixo SMALLINT,
  TipoDataFatFixo INTEGER,
  DataFatFixo INTEGER,
  UsaDataFatProc SMALLINT,
  TipoDataFatProc INTEGER,
  DataFatProc INTEGER,
  Captacao VARCHAR(20),
  contrato_parte_1 INTEGER,
  contrato_parte_2 INTEGER,
  Dt_Ini_Aditivo DATE,
  Dt_Fim_Aditivo DATE,
  NumLimitePastas SMALLINT,
  EmailAlerta1 VARCHAR(255),
  EmailAlerta2 VARCHAR(255)
);
INSERT INTO Rirod_Contratos_Nova (Numero, Cliente, Descricao, Tipo, Status, Dt_Inicio, Dt_Fim, Dt_Assinatura, Vig_Prazo, Vig_Tipo, Ren_Tipo, Ren_Prazo, Contato, Reaj_Prazo, Reaj_Tipo, Reaj_Indice, Moeda, Responsavel, Tipo_Cli, Despesas, Fichat, Limite_Ft, Tipo_Lim_Ft, Quant_Lim_Ft, Horas_cap, Valor_cap, valor_teto, valor_hora_carencia, Adicional_FSemana, Dt_FranquiaIni, Dt_FranquiaFim, Horas_Franquia_Periodo, HorasLancadas, AcumulaSaldo, FranquiaTetoFT, Usar_Carencia_Setor, Fat_Proj_Ativo, Tipo_Proj_Ativo, Fat_Proj_Novos, Tipo_Proj_Novos, Fat_Proj_Encer, Tipo_Proj_Encer, fat_proj_litis, usa_litis, ImpAtivos, ImpNovos, ImpEncerrados, ImpLitis, C_Fat_So_principal, valor_maximo_fat, valor_setor, NaoAgrupaSetorFatFaixa, TarefaLivre, PRConta, Master, Unidade, Solicitante, contrato_original, setor, UsaDataFatGeral, TipoDataFatGeral, DataFatGeral, UsaDataFatFT, TipoDataFatFT, DataFatFT, UsaDataFatDeb, TipoDataFatDeb, DataFatDeb, UsaDataFatFixo, TipoDataFatFixo, DataFatFixo, UsaDataFatProc, TipoDataFatProc, DataFatProc, Captacao, contrato_parte_1, contrato_parte_2, Dt_Ini_Aditivo, Dt_Fim_Aditivo, NumLimitePastas, EmailAlerta1, EmailAlerta2)
  SELECT CAST(Numero AS TEXT), Cliente, Descricao, Tipo, Status, Dt_Inicio, Dt_Fim, Dt_Assinatura, Vig_Prazo, Vig_Tipo, Ren_Tipo, Ren_Prazo, Contato, Reaj_Prazo, Reaj_Tipo, Reaj_Indice, Moeda, Responsavel, Tipo_Cli, Despesas, Fichat, Limite_Ft, Tipo_Lim_Ft, Quant_Lim_Ft, Horas_cap, Valor_cap, valor_teto, valor_hora_carencia, Adicional_FSemana, Dt_FranquiaIni, Dt_FranquiaFim, Horas_Franquia_Periodo, HorasLancadas, AcumulaSaldo, FranquiaTetoFT, Usar_Carencia_Setor, Fat_Proj_Ativo, Tipo_Proj_Ativo, Fat_Proj_Novos, Tipo_Proj_Novos, Fat_Proj_Encer, Tipo_Proj_Encer, fat_proj_litis, usa_litis, ImpAtivos, ImpNovos, ImpEncerrados, ImpLitis, C_Fat_So_principal, valor_maximo_fat, valor_setor, NaoAgrupaSetorFatFaixa, TarefaLivre, PRConta, Master, Unidade, Solicitante, contrato_original, setor, UsaDataFatGeral, TipoDataFatGeral, DataFatGeral, UsaDataFatFT, TipoDataFatFT, DataFatFT, UsaDataFatDeb, TipoDataFatDeb, DataFatDeb, UsaDataFatFixo, TipoDataFatFixo, DataFatFixo, UsaDataFatProc, TipoDataFatProc, DataFatProc, Captacao, contrato_parte_1, contrato_parte_2, Dt_Ini_Aditivo, Dt_Fim_Aditivo, NumLimitePastas, EmailAlerta1, EmailAlerta2 FROM Rirod_Contratos;
DROP TABLE Rirod_Contratos;
ALTER TABLE Rirod_Contratos_Nova RENAME TO Rirod_Contratos;
CREATE TABLE Rirod_Ft_Contrato_Nova (
  Id {{IDENTITY}},
  Contrato VARCHAR(30),
  Advogado VARCHAR(15),
  Tipo_Servico VARCHAR(20)
);
INSERT INTO Rirod_Ft_Contrato_Nova (Id, Contrato, Advogado, Tipo_Servico)
  SELECT Id, CAST(Contrato AS TEXT), Advogado, Tipo_Servico FROM Rirod_Ft_Contrato;
DROP TABLE Rirod_Ft_Contrato;
ALTER TABLE Rirod_Ft_Contrato_Nova RENAME TO Rirod_Ft_Contrato;
--@end
CREATE INDEX IF NOT EXISTS IX_Rirod_Contratos_Cliente ON Rirod_Contratos (Cliente);
CREATE INDEX IF NOT EXISTS IX_Rirod_Ft_Contrato_Contrato ON Rirod_Ft_Contrato (Contrato);
///

*** 2.45.D003
-- Links between contracts: Apenso depends on Principal; one row per pair.
CREATE TABLE IF NOT EXISTS Rirod_ProcLink_Contrato (
  Id {{IDENTITY}},
  Principal VARCHAR(50) NOT NULL,
  Apenso VARCHAR(50) NOT NULL
);
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_ProcLink_Contrato ON Rirod_ProcLink_Contrato (Principal, Apenso);
CREATE INDEX IF NOT EXISTS IX_Rirod_ProcLink_Contrato_Apenso ON Rirod_ProcLink_Contrato (Apenso);
///
