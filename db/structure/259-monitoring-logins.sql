-- Lavrix database structure: the court logins of the monitoring robot (kind
-- 1), the logins of the court intimations service (kind 2) and their weekly
-- capture hours. Versions 2.59.D001 on.

*** 2.59.D001
-- Kind 1 is the robot's court login, kind 2 an intimations login; the rows
-- of lawyers and of lawsuit instances keep kind 1.
ALTER TABLE Rirod_Tribunal_Senha ADD COLUMN IF NOT EXISTS TipoConfiguracao SMALLINT NOT NULL DEFAULT 1;
ALTER TABLE Rirod_Tribunal_Senha ADD COLUMN IF NOT EXISTS Modalidade SMALLINT;
ALTER TABLE Rirod_Tribunal_Senha ADD COLUMN IF NOT EXISTS DarCienciaIntimacao SMALLINT;
ALTER TABLE Rirod_Tribunal_Senha ADD COLUMN IF NOT EXISTS StatusLoginIntimacao SMALLINT;
ALTER TABLE Rirod_Tribunal_Senha ADD COLUMN IF NOT EXISTS DataValidacaoLoginIntimacao TIMESTAMP;
ALTER TABLE Rirod_Tribunal_Senha ADD COLUMN IF NOT EXISTS idEnvioCrontabAgendamentoIntimacoes VARCHAR(100);
ALTER TABLE Rirod_Tribunal_Senha ADD COLUMN IF NOT EXISTS CrontabAgendamentoIntimacoes VARCHAR(1000);
-- One firm-wide robot login per court.
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_Tribunal_Senha_Robo ON Rirod_Tribunal_Senha (tribunal) WHERE advogado IS NULL AND distribuicao IS NULL AND TipoConfiguracao = 1;
-- Each schedule entry owns one weekday row and one hour row ("hh:00").
CREATE TABLE IF NOT EXISTS Rirod_Tribunal_Senha_Agenda_DiaSemana (TSAD_ID {{IDENTITY}});
ALTER TABLE Rirod_Tribunal_Senha_Agenda_DiaSemana ADD COLUMN IF NOT EXISTS TS_Id INTEGER NOT NULL DEFAULT 0;
ALTER TABLE Rirod_Tribunal_Senha_Agenda_DiaSemana ADD COLUMN IF NOT EXISTS Diasemana SMALLINT NOT NULL DEFAULT 1;
CREATE INDEX IF NOT EXISTS IX_Rirod_Tribunal_Senha_Agenda_DiaSemana ON Rirod_Tribunal_Senha_Agenda_DiaSemana (TS_Id);
CREATE TABLE IF NOT EXISTS Rirod_Tribunal_Senha_Agenda_DiaSemana_HoraExecucao (TSADH_ID {{IDENTITY}});
ALTER TABLE Rirod_Tribunal_Senha_Agenda_DiaSemana_HoraExecucao ADD COLUMN IF NOT EXISTS TSAD_ID INTEGER;
ALTER TABLE Rirod_Tribunal_Senha_Agenda_DiaSemana_HoraExecucao ADD COLUMN IF NOT EXISTS HoraExecucao VARCHAR(5) NOT NULL DEFAULT '00:00';
CREATE INDEX IF NOT EXISTS IX_Rirod_Tribunal_Senha_Agenda_HoraExecucao ON Rirod_Tribunal_Senha_Agenda_DiaSemana_HoraExecucao (TSAD_ID);
///
