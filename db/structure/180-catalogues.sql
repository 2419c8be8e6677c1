-- Lavrix database structure: security groups and the contract workflow
-- rules (the rules, their dependencies, rule groups and members, and the
-- deadline roulette's pick history). Versions 1.80.D001 on.

*** 1.80.D001
-- The folder workflow status a security group stands for.
ALTER TABLE Rirod_Sec_Grupos ADD COLUMN IF NOT EXISTS Codigo_Workflow INTEGER;

-- Lawyers get a number of their own, which the rules name (the code may
-- change): the rows there are numbered in code order, new rows number on.
--@postgres
CREATE SEQUENCE IF NOT EXISTS Rirod_Advogado_id_advogado_seq;
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS id_advogado INTEGER;
UPDATE Rirod_Advogado A SET id_advogado = N.n
  FROM (SELECT Codigo, ROW_NUMBER() OVER (ORDER BY Codigo) AS n FROM Rirod_Advogado) N
  WHERE N.Codigo = A.Codigo AND A.id_advogado IS NULL;
SELECT setval('rirod_advogado_id_advogado_seq', COALESCE((SELECT MAX(id_advogado) FROM Rirod_Advogado), 0) + 1, false);
ALTER TABLE Rirod_Advogado ALTER COLUMN id_advogado SET DEFAULT nextval('rirod_advogado_id_advogado_seq');
--@end
--@sqlite
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS id_advogado INTEGER;
UPDATE Rirod_Advogado SET id_advogado =
  (SELECT COUNT(*) FROM Rirod_Advogado A2 WHERE A2.Codigo <= Rirod_Advogado.Codigo) WHERE id_advogado IS NULL;
CREATE TRIGGER TR_Rirod_Advogado_id_advogado AFTER INSERT ON Rirod_Advogado
WHEN NEW.id_advogado IS NULL
BEGIN
  UPDATE Rirod_Advogado SET id_advogado = (SELECT COALESCE(MAX(id_advogado), 0) + 1 FROM Rirod_Advogado)
    WHERE rowid = NEW.rowid;
END;
--@end
CREATE UNIQUE INDEX UX_Rirod_Advogado_id_advogado ON Rirod_Advogado (id_advogado);

-- The client's address, for the rules' mails to the client.
ALTER TABLE Rirod_CliFor ADD COLUMN IF NOT EXISTS E_mail VARCHAR(100);

-- Access rules of the shell that name a security group (Seca_tipo 2, the
-- group id as text in Seca_conteudo) live in Rirod_secAcesso, made by the
-- component rules' script; the group screen reads them.

-- Contract workflow rules: a movement of a code posted in a folder the rule
-- covers gives a deadline, a change of lawyers, phase or statuses.
CREATE TABLE rirod_workflow (
  ident {{IDENTITY}},
  contrato VARCHAR(30),
  movimentacao_disparo VARCHAR(15) NOT NULL,
  movimentacao_resultante VARCHAR(15),
  movimentacao_gerada VARCHAR(15),
  movimentacao_referencia VARCHAR(15),
  considerar_referencia SMALLINT NOT NULL DEFAULT 0,
  prazo INTEGER NOT NULL DEFAULT 0,
  prazo_tipo INTEGER NOT NULL DEFAULT 1,
  prazo_dia_util SMALLINT NOT NULL DEFAULT 0,
  calc_prazo_data_mov SMALLINT DEFAULT 0,
  AvisarAntes SMALLINT DEFAULT 0,
  prazo_fatal SMALLINT NOT NULL DEFAULT 0,
  prazo_fatal_dias INTEGER NOT NULL DEFAULT 0,
  tratamento_dependencia INTEGER NOT NULL DEFAULT 3,
  observacao TEXT,
  disparar_prazo SMALLINT NOT NULL DEFAULT 0,
  advogado VARCHAR(14),
  grupoadv VARCHAR(15),
  setor_disparo VARCHAR(10),
  grupo_usuario INTEGER,
  prazo_resp_pasta SMALLINT NOT NULL DEFAULT 0,
  prazo_criador_mov SMALLINT NOT NULL DEFAULT 0,
  prazo_advogadosocio_pasta SMALLINT DEFAULT 0,
  prazo_correspondente_pasta SMALLINT DEFAULT 0,
  disparar_email SMALLINT NOT NULL DEFAULT 0,
  disparar_email_responsavel SMALLINT NOT NULL DEFAULT 0,
  disparar_email_cliente SMALLINT NOT NULL DEFAULT 0,
  dono_prazo INTEGER NOT NULL DEFAULT 3,
  dono_prazo_usuario VARCHAR(70),
  SecG_Id_Dono INTEGER,
  UsaRoleta SMALLINT DEFAULT 0,
  Unidade VARCHAR(50),
  TipoProjeto VARCHAR(50),
  Decisao VARCHAR(15),
  local_condicao VARCHAR(30),
  setor_condicao VARCHAR(10),
  fase_condicao VARCHAR(50),
  ContaIdentificadora VARCHAR(50),
  Polo INTEGER,
  GerarPrazoParaProcEstrategico SMALLINT NOT NULL DEFAULT 0,
  fase_projeto VARCHAR(50),
  status_pasta VARCHAR(50),
  status_processo VARCHAR(50),
  AlteraAdvogado SMALLINT DEFAULT 0,
  Id_AdvogadoResp INTEGER,
  Id_AdvogadoSocio INTEGER,
  Id_AdvogadoCorresp INTEGER,
  UsaGrupoResp SMALLINT DEFAULT 0,
  UsaGrupoSocio SMALLINT DEFAULT 0,
  UsaGrupoCorresp SMALLINT DEFAULT 0,
  SecG_IDResp INTEGER,
  SecG_IDSocio INTEGER,
  SecG_IDCorresp INTEGER,
  setor VARCHAR(10),
  ident_original INTEGER,
  id_temp INTEGER
);
CREATE INDEX IX_rirod_workflow_Disparo ON rirod_workflow (contrato, movimentacao_disparo, movimentacao_resultante);
CREATE INDEX IX_rirod_workflow_Codigo ON rirod_workflow (movimentacao_disparo);
CREATE INDEX IX_rirod_workflow_Grupo ON rirod_workflow (grupo_usuario);
CREATE INDEX IX_rirod_workflow_Dono ON rirod_workflow (SecG_Id_Dono);

-- Movements that must already be in the folder before a rule fires.
CREATE TABLE rirod_workflow_dependencia (
  ident {{IDENTITY}},
  workflow INTEGER NOT NULL REFERENCES rirod_workflow (ident) ON DELETE CASCADE ON UPDATE CASCADE,
  movimentacao VARCHAR(15) NOT NULL,
  Decisao VARCHAR(15)
);
CREATE UNIQUE INDEX UX_rirod_workflow_dependencia ON rirod_workflow_dependencia (workflow, movimentacao, Decisao);

-- Rule groups: the principal rule stays while its group exists.
CREATE TABLE Rirod_Workflow_Regras (
  id {{IDENTITY}},
  descricao VARCHAR(50) NOT NULL,
  id_workflow_contrato INTEGER REFERENCES rirod_workflow (ident) ON UPDATE CASCADE
);
CREATE INDEX IX_Rirod_Workflow_Regras_Principal ON Rirod_Workflow_Regras (id_workflow_contrato);

-- Members of a rule group; they go with their group and with their rule.
CREATE TABLE Rirod_Workflow_Regras_Contratos (
  id {{IDENTITY}},
  id_workflow_regras INTEGER NOT NULL REFERENCES Rirod_Workflow_Regras (id) ON DELETE CASCADE,
  id_workflow_contrato INTEGER NOT NULL REFERENCES rirod_workflow (ident) ON DELETE CASCADE ON UPDATE CASCADE
);
CREATE INDEX IX_Rirod_Workflow_Regras_Contratos_Grupo ON Rirod_Workflow_Regras_Contratos (id_workflow_regras);
CREATE INDEX IX_Rirod_Workflow_Regras_Contratos_Regra ON Rirod_Workflow_Regras_Contratos (id_workflow_contrato);

-- The deadline roulette's picks: which lawyer of which group each rule gave
-- a movement's deadline or lawyer change to, and when.
CREATE TABLE Rirod_Workflow_Roleta (
  id {{IDENTITY}},
  SecG_id INTEGER NOT NULL,
  Advogado VARCHAR(20) NOT NULL,
  Workflow INTEGER,
  Movimentacao INTEGER,
  DataHora TIMESTAMP NOT NULL DEFAULT ({{NOW}})
);
CREATE INDEX IX_Rirod_Workflow_Roleta_Grupo ON Rirod_Workflow_Roleta (SecG_id, id);

-- A deadline names the rule that made it; deleting the rule leaves the
-- deadline without it.
--@postgres
ALTER TABLE Rirod_Agenda_table ADD CONSTRAINT FK_Rirod_Agenda_table_WF FOREIGN KEY (WF_Id)
  REFERENCES rirod_workflow (ident) ON DELETE SET NULL NOT VALID;
--@end
--@sqlite
CREATE TRIGGER TR_Rirod_Agenda_table_WF_Ins BEFORE INSERT ON Rirod_Agenda_table
WHEN NEW.WF_Id IS NOT NULL AND NOT EXISTS (SELECT 1 FROM rirod_workflow W WHERE W.ident = NEW.WF_Id)
BEGIN
  SELECT RAISE(ABORT, 'FOREIGN KEY constraint failed');
END;
CREATE TRIGGER TR_Rirod_Agenda_table_WF_Upd BEFORE UPDATE OF WF_Id ON Rirod_Agenda_table
WHEN NEW.WF_Id IS NOT NULL AND NOT EXISTS (SELECT 1 FROM rirod_workflow W WHERE W.ident = NEW.WF_Id)
BEGIN
  SELECT RAISE(ABORT, 'FOREIGN KEY constraint failed');
END;
CREATE TRIGGER TR_rirod_workflow_Agenda AFTER DELETE ON rirod_workflow
BEGIN
  UPDATE Rirod_Agenda_table SET WF_Id = NULL WHERE WF_Id = OLD.ident;
END;
--@end

-- Renaming a movement code, decision, lawyer, sector, court, phase, project
-- type or unit carries these columns along.
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho) VALUES
  ('Rirod_CodMov', 'Codigo', 'rirod_workflow', 'movimentacao_disparo'),
  ('Rirod_CodMov', 'Codigo', 'rirod_workflow', 'movimentacao_resultante'),
  ('Rirod_CodMov', 'Codigo', 'rirod_workflow', 'movimentacao_gerada'),
  ('Rirod_CodMov', 'Codigo', 'rirod_workflow', 'movimentacao_referencia'),
  ('Rirod_CodMov', 'Codigo', 'rirod_workflow_dependencia', 'movimentacao'),
  ('Rirod_Decisoes', 'Codigo', 'rirod_workflow', 'Decisao'),
  ('Rirod_Decisoes', 'Codigo', 'rirod_workflow_dependencia', 'Decisao'),
  ('Rirod_Advogado', 'Codigo', 'rirod_workflow', 'advogado'),
  ('Rirod_Advogado', 'Codigo', 'Rirod_Workflow_Roleta', 'Advogado'),
  ('Rirod_GrupoAdvogado', 'Codigo', 'rirod_workflow', 'grupoadv'),
  ('Rirod_Setor', 'Codigo', 'rirod_workflow', 'setor_disparo'),
  ('Rirod_Setor', 'Codigo', 'rirod_workflow', 'setor_condicao'),
  ('Rirod_Tribunais', 'Codigo', 'rirod_workflow', 'local_condicao'),
  ('Rirod_FaseP', 'Codigo', 'rirod_workflow', 'fase_condicao'),
  ('Rirod_FaseP', 'Codigo', 'rirod_workflow', 'fase_projeto'),
  ('Rirod_TipoP', 'Codigo', 'rirod_workflow', 'TipoProjeto'),
  ('Rirod_Unidade', 'Codigo', 'rirod_workflow', 'Unidade')
ON CONFLICT DO NOTHING;
///
