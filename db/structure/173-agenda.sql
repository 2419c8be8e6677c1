-- The agenda: deadlines, tasks, hearings and service orders of every owner
-- (folders, fee contracts, contract instruments, proposals, clients), their
-- history, copies to further lawyers, the correspondent history of service
-- orders, the two sub-status tables and the views the agenda reads.

*** 1.73.D001
-- The deadline table, made again with every column: the row stamps default
-- to the server's clock, which SQLite cannot add to an existing table.
ALTER TABLE Rirod_Agenda_table RENAME TO Rirod_Agenda_table_anterior;
CREATE TABLE Rirod_Agenda_table (
  Ident {{IDENTITY}},
  Pasta VARCHAR(70),
  id_pasta INTEGER,
  Mov INTEGER,
  CodMov VARCHAR(15),
  P_Cliente VARCHAR(14),
  Unidade VARCHAR(20),
  AG_Setor VARCHAR(10),
  WF_Id INTEGER,
  Advogado VARCHAR(15),
  Advogado_or VARCHAR(15),
  Advogado_sol VARCHAR(14),
  CodAdvogadoEMail VARCHAR(14),
  user_update_ag VARCHAR(30),
  Data TIMESTAMP,
  Data_Prazo TIMESTAMP,
  prazo_fatal TIMESTAMP,
  Aviso_dias INTEGER,
  Data_prazoFim TIMESTAMP,
  Data_Fech TIMESTAMP,
  Data_criacao TIMESTAMP,
  Data_backoffice TIMESTAMP,
  Data_delegacao TIMESTAMP,
  Data_correspondente TIMESTAMP,
  Data_cumprimento TIMESTAMP,
  Data_confirmacao TIMESTAMP,
  date_update_ag TIMESTAMP DEFAULT ({{NOW}}),
  DtHoraAtualizacaoReg TIMESTAMP NOT NULL DEFAULT ({{NOW}}),
  DtAlteracaoReg_MTA TIMESTAMP NOT NULL DEFAULT ({{NOW}}),
  Status INTEGER,
  Ag_EOS INTEGER NOT NULL DEFAULT 0,
  AG_tipo INTEGER NOT NULL DEFAULT 0,
  Ag_StatusExecucao VARCHAR(25),
  Ag_Prioridade INTEGER DEFAULT 5,
  prazo_lido SMALLINT NOT NULL DEFAULT 0,
  Prazo_Interm SMALLINT NOT NULL DEFAULT 0,
  prazo_remarcado SMALLINT NOT NULL DEFAULT 0,
  SubStatus_Prazo INTEGER DEFAULT 1,
  BackOffice SMALLINT,
  SubStatus INTEGER,
  status_correspondente INTEGER,
  valor_agenda NUMERIC(18,4),
  valor_faturado NUMERIC(18,4),
  Fatura VARCHAR(20),
  Obs TEXT,
  AudienciaVirtual SMALLINT NOT NULL DEFAULT 0,
  LinkAudiencia1 VARCHAR(500),
  LinkAudiencia2 VARCHAR(500),
  EProtocolo SMALLINT NOT NULL DEFAULT 0,
  IDDistribuicaoProtocolo INTEGER,
  QtdArqsProtocolo SMALLINT NOT NULL DEFAULT 0,
  formulario_id VARCHAR(40),
  envio_alerta SMALLINT DEFAULT 0,
  lat_cumpri_prazo DOUBLE PRECISION NOT NULL DEFAULT 0,
  lon_cumpri_prazo DOUBLE PRECISION NOT NULL DEFAULT 0,
  chaveSync VARCHAR(200)
);
INSERT INTO Rirod_Agenda_table (Ident, Pasta, Mov, Advogado, Advogado_or, Data, Data_Prazo, Data_prazoFim, Data_Fech,
  CodMov, Obs, Status, Aviso_dias, Unidade, id_pasta, Ag_StatusExecucao, Ag_EOS, SubStatus_Prazo, status_correspondente)
  SELECT Ident, Pasta, Mov, Advogado, Advogado_or, Data, Data_Prazo, Data_prazoFim, Data_Fech,
  CodMov, Obs, Status, Aviso_dias, Unidade, id_pasta, Ag_StatusExecucao, Ag_EOS, SubStatus_Prazo, status_correspondente
  FROM Rirod_Agenda_table_anterior;
--@postgres
SELECT setval(pg_get_serial_sequence('rirod_agenda_table', 'ident'),
              GREATEST(COALESCE((SELECT MAX(Ident) FROM Rirod_Agenda_table), 0),
                       COALESCE(pg_sequence_last_value(pg_get_serial_sequence('rirod_agenda_table_anterior', 'ident')::regclass), 0))
              + 1, false);
--@end
--@sqlite
INSERT INTO sqlite_sequence (name, seq) SELECT 'Rirod_Agenda_table', 0
  WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE lower(name) = 'rirod_agenda_table');
UPDATE sqlite_sequence SET seq = MAX(seq, COALESCE((SELECT seq FROM sqlite_sequence
  WHERE lower(name) = 'rirod_agenda_table_anterior'), 0)) WHERE lower(name) = 'rirod_agenda_table';
--@end
DROP TABLE Rirod_Agenda_table_anterior;
-- The searched columns: owner, lawyers by date, the due check, numbers.
CREATE INDEX IF NOT EXISTS IX_Rirod_Agenda_table_Pasta ON Rirod_Agenda_table (Pasta);
CREATE INDEX IF NOT EXISTS IX_Rirod_Agenda_table_Adv ON Rirod_Agenda_table (Advogado, Status, Data_Prazo);
CREATE INDEX IF NOT EXISTS IX_Rirod_Agenda_table_AdvOr ON Rirod_Agenda_table (Advogado_or, Status, Data_Prazo);
CREATE INDEX IF NOT EXISTS IX_Rirod_Agenda_table_Prazo ON Rirod_Agenda_table (Data_Prazo);
CREATE INDEX IF NOT EXISTS IX_Rirod_Agenda_table_Mov ON Rirod_Agenda_table (Mov);
CREATE INDEX IF NOT EXISTS IX_Rirod_Agenda_table_PCliente ON Rirod_Agenda_table (P_Cliente);
-- The warned day (deadline minus warning days), written exactly as the
-- search writes it, so "prazos a serem avisados no período" finds its rows
-- by index.
--@postgres
CREATE INDEX IF NOT EXISTS IX_Rirod_Agenda_table_Aviso ON Rirod_Agenda_table
  (((CAST(Data_Prazo AS DATE) + CAST(-COALESCE(Aviso_dias, 0) AS INTEGER))));
--@end
--@sqlite
CREATE INDEX IF NOT EXISTS IX_Rirod_Agenda_table_Aviso ON Rirod_Agenda_table
  (date(Data_Prazo, (-COALESCE(Aviso_dias, 0)) || ' days'));
--@end

-- History lines of an entry.
CREATE TABLE IF NOT EXISTS Rirod_agenda_table_hist (
  id {{IDENTITY}},
  ident_agenda INTEGER,
  data TIMESTAMP DEFAULT ({{NOW}}),
  usuario VARCHAR(50),
  texto VARCHAR(500),
  status_desc VARCHAR(70),
  substatus_desc VARCHAR(70),
  sistema_origem VARCHAR(20),
  observacao TEXT
);
CREATE INDEX IF NOT EXISTS IX_Rirod_agenda_table_hist_Ident ON Rirod_agenda_table_hist (ident_agenda);
CREATE INDEX IF NOT EXISTS IX_Rirod_agenda_table_hist_Usuario ON Rirod_agenda_table_hist (usuario);

-- Copies of an entry to further lawyers: the record checks made the table
-- ahead (170-recordchecks.sql); its key is the copy number Ident_CC.
ALTER TABLE Rirod_Copia_Prazo RENAME COLUMN Id TO Ident_CC;
ALTER TABLE Rirod_Copia_Prazo ADD COLUMN IF NOT EXISTS Ident_Agenda INTEGER;
ALTER TABLE Rirod_Copia_Prazo ADD COLUMN IF NOT EXISTS Advogado VARCHAR(15);
CREATE INDEX IF NOT EXISTS IX_Rirod_Copia_Prazo_Agenda ON Rirod_Copia_Prazo (Ident_Agenda);
CREATE INDEX IF NOT EXISTS IX_Rirod_Copia_Prazo_Adv ON Rirod_Copia_Prazo (Advogado, Ident_Agenda);

-- Correspondent history of a service order.
CREATE TABLE IF NOT EXISTS Rirod_Correspondente_Hist (
  codigo {{IDENTITY}},
  ident_agenda INTEGER NOT NULL,
  data_operacao TIMESTAMP,
  usuario VARCHAR(20),
  codigo_adv_solicitante VARCHAR(14),
  codigo_adv_origem VARCHAR(14),
  codigo_adv_correspondente VARCHAR(70),
  status INTEGER NOT NULL,
  SubStatus INTEGER,
  ident_agenda_anterior INTEGER,
  descricao VARCHAR(200),
  justificativa VARCHAR(1000)
);
CREATE INDEX IF NOT EXISTS IX_Rirod_Correspondente_Hist_Agenda ON Rirod_Correspondente_Hist (ident_agenda);

-- Sub-statuses of service orders and of deadlines, with their shipped rows.
CREATE TABLE IF NOT EXISTS Rirod_Agenda_SubStatus (codigo SMALLINT NOT NULL PRIMARY KEY);
ALTER TABLE Rirod_Agenda_SubStatus ADD COLUMN IF NOT EXISTS descricao VARCHAR(200);
ALTER TABLE Rirod_Agenda_SubStatus ADD COLUMN IF NOT EXISTS tipo VARCHAR(20);
INSERT INTO Rirod_Agenda_SubStatus (codigo, descricao, tipo) VALUES
  (10, 'Diligência pendente de solicitação', 'backoffice'),
  (11, 'Diligência aceita pelo Back Office', 'backoffice'),
  (20, 'Diligência recusada pelo Back Office', 'backoffice'),
  (30, 'Diligência solicitada ao correspondente', 'backoffice'),
  (40, 'Diligência recusada pelo correspondente', 'backoffice'),
  (50, 'Diligência aceita para cumprimento pelo correspondente', 'backoffice'),
  (60, 'Diligência cancelada', 'backoffice'),
  (70, 'Diligência cumprida – pendente de validação pelo Back Office', 'backoffice'),
  (80, 'Diligência delegada ao correspondente para complementação', 'backoffice'),
  (90, 'Diligência não cumprida – pagamento glosado', 'backoffice'),
  (100, 'Diligência devidamente cumprida', 'backoffice')
ON CONFLICT DO NOTHING;
ALTER TABLE Rirod_Agenda_SubStatusPrazo ADD COLUMN IF NOT EXISTS tipo VARCHAR(20);
--@postgres
ALTER TABLE Rirod_Agenda_SubStatusPrazo ALTER COLUMN Descricao TYPE VARCHAR(200);
--@end
INSERT INTO Rirod_Agenda_SubStatusPrazo (Codigo, Descricao, tipo) VALUES
  (1, 'Aberto', 'prazo'), (2, 'Dispensado', 'prazo'), (3, 'Cumprido', 'prazo'), (4, 'Em Revisão', 'prazo'),
  (5, 'Revisado', 'prazo'), (6, 'Protocolo Enviado', 'prazo'), (7, 'Protocolado', 'prazo'), (8, 'Rejeitado', 'prazo')
ON CONFLICT DO NOTHING;

-- Columns of neighbouring registries the agenda reads.
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS Cidade VARCHAR(25);
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS E_mail VARCHAR(200);
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS VisualizarAdvAgenda SMALLINT DEFAULT 1;
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS VisualizarDelegaAgenda SMALLINT DEFAULT 1;
ALTER TABLE Rirod_Setor ADD COLUMN IF NOT EXISTS NovaRegraPrazos SMALLINT DEFAULT 0;
CREATE TABLE IF NOT EXISTS Rirod_Contato (Id_Cont {{IDENTITY}});
ALTER TABLE Rirod_Contato ADD COLUMN IF NOT EXISTS Cliente VARCHAR(15);
CREATE INDEX IF NOT EXISTS IX_Rirod_Contato_Cliente ON Rirod_Contato (Cliente);
CREATE TABLE IF NOT EXISTS Rirod_Corresp_Servico (CS_Id {{IDENTITY}});
ALTER TABLE Rirod_Corresp_Servico ADD COLUMN IF NOT EXISTS CS_Advogado VARCHAR(14);
ALTER TABLE Rirod_Corresp_Servico ADD COLUMN IF NOT EXISTS CS_TipoServico VARCHAR(15);
ALTER TABLE Rirod_Corresp_Servico ADD COLUMN IF NOT EXISTS CS_UF VARCHAR(2);
ALTER TABLE Rirod_Corresp_Servico ADD COLUMN IF NOT EXISTS CS_Comarca VARCHAR(40);
ALTER TABLE Rirod_Corresp_Servico ADD COLUMN IF NOT EXISTS CS_Valor NUMERIC(18,4);
ALTER TABLE Rirod_Corresp_Servico ADD COLUMN IF NOT EXISTS CS_Email VARCHAR(200);
ALTER TABLE Rirod_Corresp_Servico ADD COLUMN IF NOT EXISTS CS_Outros_Emails VARCHAR(500);
CREATE INDEX IF NOT EXISTS IX_Rirod_Corresp_Servico_Adv ON Rirod_Corresp_Servico (CS_Advogado, CS_TipoServico);

INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho) VALUES
  ('Rirod_Advogado', 'Codigo', 'Rirod_Agenda_table', 'Advogado_sol'),
  ('Rirod_Advogado', 'Codigo', 'Rirod_Agenda_table', 'CodAdvogadoEMail'),
  ('Rirod_Advogado', 'Codigo', 'Rirod_Corresp_Servico', 'CS_Advogado'),
  ('Rirod_Setor', 'Codigo', 'Rirod_Agenda_table', 'AG_Setor'),
  ('Rirod_CliFor', 'Codigo', 'Rirod_Agenda_table', 'P_Cliente'),
  ('Rirod_CliFor', 'Codigo', 'Rirod_Contato', 'Cliente'),
  ('Rirod_CodMov', 'Codigo', 'Rirod_Corresp_Servico', 'CS_TipoServico')
ON CONFLICT DO NOTHING;
///

*** 1.73.D002
-- The views the agenda reads. Rirod_Agenda and VW_Rirod_Agenda_Proc take
-- the table's columns when they are made: a section that adds columns to
-- Rirod_Agenda_table drops and makes these views again, and so does a
-- section that makes again (renames and drops) a table they read. Writes go
-- to the table itself. VW_Rirod_Agenda, which joins many tables, is a
-- program object (db/objects/173-agenda.sql): a section that changes a table
-- it reads only drops it, and the objects replay makes it again.
DROP VIEW IF EXISTS VW_Rirod_Agenda_Proc;
DROP VIEW IF EXISTS VW_Rirod_Agenda;
DROP VIEW IF EXISTS Rirod_Agenda;
CREATE VIEW Rirod_Agenda AS
  SELECT * FROM Rirod_Agenda_table WHERE AG_tipo = 0;
CREATE VIEW VW_Rirod_Agenda_Proc AS
  SELECT A.*, P.Cliente, P.Comarca, P.UF, P.Tribunal, P.NumPrc1, P.NumPrc2, P.NumPrc3, P.NumPrc4, P.Descricao, P.Varas
  FROM Rirod_Agenda A LEFT JOIN Rirod_Pastas P ON P.Codigo_Comp = A.Pasta;
///
