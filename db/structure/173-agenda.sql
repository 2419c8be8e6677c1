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
-- to the table itself.
DROP VIEW IF EXISTS VW_Rirod_Agenda_Proc;
DROP VIEW IF EXISTS VW_Rirod_Agenda;
DROP VIEW IF EXISTS Rirod_Agenda;
CREATE VIEW Rirod_Agenda AS
  SELECT * FROM Rirod_Agenda_table WHERE AG_tipo = 0;
CREATE VIEW VW_Rirod_Agenda_Proc AS
  SELECT A.*, P.Cliente, P.Comarca, P.UF, P.Tribunal, P.NumPrc1, P.NumPrc2, P.NumPrc3, P.NumPrc4, P.Descricao, P.Varas
  FROM Rirod_Agenda A LEFT JOIN Rirod_Pastas P ON P.Codigo_Comp = A.Pasta;
CREATE VIEW VW_Rirod_Agenda AS
  SELECT A.Ident, A.Pasta, A.id_pasta, A.Mov, A.CodMov, A.P_Cliente, A.Unidade, A.AG_Setor, A.WF_Id,
    A.Advogado, A.Advogado_or, A.Advogado_sol, A.CodAdvogadoEMail, A.user_update_ag,
    A.Data, A.Data_Prazo, A.prazo_fatal, A.Aviso_dias, A.Data_prazoFim, A.Data_Fech, A.Data_criacao,
    A.Data_backoffice, A.Data_delegacao, A.Data_correspondente, A.Data_cumprimento, A.Data_confirmacao, A.date_update_ag,
    A.Status, A.Ag_EOS, A.AG_tipo, A.Ag_StatusExecucao, A.Ag_Prioridade, A.prazo_lido, A.Prazo_Interm, A.prazo_remarcado,
    A.SubStatus_Prazo, A.BackOffice, A.SubStatus, A.status_correspondente, A.valor_agenda, A.valor_faturado, A.Fatura,
    A.Obs, A.AudienciaVirtual, A.LinkAudiencia1, A.LinkAudiencia2, A.EProtocolo, A.IDDistribuicaoProtocolo,
    A.QtdArqsProtocolo, A.formulario_id, A.envio_alerta, A.lat_cumpri_prazo, A.lon_cumpri_prazo, A.chaveSync,
    P.Cliente, P.Comarca, P.UF, P.Tribunal, P.NumPrc1, P.NumPrc2, P.NumPrc3, P.NumPrc4, P.Descricao, P.Varas,
    P.OutraParte, P.Setor, P.PA_Workflowstatus, P.PrcDigital, P.PRConta, P.ValorCausa, P.TipoDemanda,
    P.litisconsorcio AS PastaLitisConsorcio, P.Litis, COALESCE(P.PrcEstrategico, 0) AS PastaProcessoEstrategico,
    M.Descricao AS Mov_ext, AD.Nome AS Advogado_ext, AO.Nome AS NomeInseridoPor, ASOL.Nome AS NomeAdvogadoSol,
    U.Descricao AS NomeUnidade, T.Descricao AS Tribunal_ext, S.Descricao AS DescricaoSetor,
    SS.descricao AS SubStatus_ext, SSP.Descricao AS SubStatusPrazo, G.Descricao AS GrupoEconomico_ext,
    GF.nome_grupofinanceiro AS GrupoFinanceiro_ext, P.PRConta AS DescContaIdent, C.Razao,
    substr(PM.Descricao, 1, 2000) AS DescMov,
    COALESCE(M.Prazo_Aceitar_Corresp, 4) AS Prazo_Aceitar_Corresp,
    COALESCE(M.Prazo_Cumprir_Corresp, 1) AS Prazo_Cumprir_Corresp,
    C.codigo_grupofinanceiro, C.GrupoCli,
    (SELECT D.D_Obs FROM Rirod_Distribuicao D WHERE D.Codigo_Comp = A.Pasta AND D.D_Atual = 1
      ORDER BY D.D_Codigo DESC LIMIT 1) AS Observacao_Processo,
    (SELECT D.D_UF FROM Rirod_Distribuicao D WHERE D.Codigo_Comp = A.Pasta AND D.D_Atual = 1
      ORDER BY D.D_Codigo DESC LIMIT 1) AS UF_Comarca,
    CASE WHEN (SELECT MAX(vara_separada) FROM Rirod_Default_) = 1
      THEN (SELECT COALESCE(CAST(D.num_vara AS VARCHAR(10)), '') || ' - ' || COALESCE(V.Descricao, '')
            FROM Rirod_Distribuicao D LEFT JOIN Rirod_Varas V ON V.Codigo = D.cod_vara
            WHERE D.Codigo_Comp = A.Pasta AND D.D_Atual = 1 ORDER BY D.D_Codigo DESC LIMIT 1)
      ELSE COALESCE(VF.Descricao, P.Varas) END AS VarasDesc,
    COALESCE((SELECT D.D_Vara FROM Rirod_Distribuicao D WHERE D.Codigo_Comp = A.Pasta AND D.D_Atual = 1
      ORDER BY D.D_Data_Ent DESC, D.D_Codigo DESC LIMIT 1), '') AS Vara_Ext,
    COALESCE(C.Nome,
      (SELECT X.Nome FROM Rirod_Contratos K JOIN Rirod_CliFor X ON X.Codigo = K.Cliente WHERE CAST(K.Numero AS VARCHAR(70)) = A.Pasta LIMIT 1),
      CASE WHEN upper(substr(A.Pasta, 1, 4)) = 'CRM:'
             AND EXISTS (SELECT 1 FROM Rirod_Contato K WHERE K.Cliente = substr(A.Pasta, 5))
           THEN (SELECT X.Nome FROM Rirod_CliFor X WHERE X.Codigo = substr(A.Pasta, 5)) END,
      '') AS Cliente_ext
  FROM Rirod_Agenda_table A
  LEFT JOIN Rirod_Pastas P ON P.Codigo_Comp = A.Pasta
  LEFT JOIN Rirod_CliFor C ON C.Codigo = P.Cliente
  LEFT JOIN Rirod_CodMov M ON M.Codigo = A.CodMov
  LEFT JOIN Rirod_ProcMov PM ON PM.Ident = A.Mov
  LEFT JOIN Rirod_Advogado AD ON AD.Codigo = A.Advogado
  LEFT JOIN Rirod_Advogado AO ON AO.Codigo = A.Advogado_or
  LEFT JOIN Rirod_Advogado ASOL ON ASOL.Codigo = A.Advogado_sol
  LEFT JOIN Rirod_Unidade U ON U.Codigo = A.Unidade
  LEFT JOIN Rirod_Tribunais T ON T.Codigo = P.Tribunal
  LEFT JOIN Rirod_Setor S ON S.Codigo = P.Setor
  LEFT JOIN Rirod_Agenda_SubStatus SS ON SS.codigo = A.SubStatus
  LEFT JOIN Rirod_Agenda_SubStatusPrazo SSP ON SSP.Codigo = A.SubStatus_Prazo
  LEFT JOIN Rirod_GrupoCliente G ON G.Codigo = C.GrupoCli
  LEFT JOIN Rirod_GrupoFinanceiro GF ON GF.codigo_grupofinanceiro = C.codigo_grupofinanceiro
  LEFT JOIN Rirod_Varas VF ON VF.Codigo = P.Varas
  WHERE A.AG_tipo = 0;
///
