-- Lavrix database structure: the folder workflow (statuses and actions, what
-- each offers, who may use it and who is told, its requirement checks, the
-- folders' history through it) and the catalogue of folder fields that the
-- requirement checks may test. Versions 1.72.D101 on (before the agenda,
-- which reads these tables).

*** 1.72.D101
-- Sub-status names a folder may take.
CREATE TABLE IF NOT EXISTS Rirod_pastas_Workflow_subStatus (
  ID {{IDENTITY}},
  WSub_descricao VARCHAR(30) NOT NULL
);
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_pastas_Workflow_subStatus ON Rirod_pastas_Workflow_subStatus (WSub_descricao);

-- Statuses (PW_Tipo 0) and actions (PW_Tipo 1). Booleans are 0/1.
CREATE TABLE IF NOT EXISTS Rirod_Pastas_workflow (
  PW_ID {{IDENTITY}},
  PW_Descricao VARCHAR(100) NOT NULL,
  PW_Tipo INTEGER,
  PW_EInicio SMALLINT NOT NULL DEFAULT 0,
  PW_VaiPara INTEGER REFERENCES Rirod_Pastas_workflow (PW_ID),
  PW_Mensagem VARCHAR(250),
  PW_MostraInfoAd SMALLINT NOT NULL DEFAULT 0,
  PW_Prazo INTEGER,
  PW_prazo_dia_util SMALLINT NOT NULL DEFAULT 0,
  PW_Prazo_Dia_Misto SMALLINT NOT NULL DEFAULT 0,
  PW_PRAZO_HORA_UTIL SMALLINT,
  PW_AvisoHorasCad INTEGER,
  PW_TipoHoraCad INTEGER,
  PW_considerar_referencia SMALLINT NOT NULL DEFAULT 0,
  PW_Setor VARCHAR(20) REFERENCES Rirod_Setor (Codigo) ON UPDATE CASCADE,
  PW_Cliente_Codigo VARCHAR(14),
  PW_Rito_Codigo VARCHAR(80) REFERENCES Rirod_Rito (Codigo) ON UPDATE CASCADE,
  PW_TipoP_Codigo VARCHAR(25) REFERENCES Rirod_TipoP (Codigo) ON UPDATE CASCADE,
  PW_Unidade_Cond VARCHAR(20),
  PW_Pasta_Status VARCHAR(40),
  PW_Fase_Codigo VARCHAR(25),
  PW_WSub_Descricao VARCHAR(30) REFERENCES Rirod_pastas_Workflow_subStatus (WSub_descricao) ON UPDATE CASCADE,
  PW_Processo_Status VARCHAR(70),
  PW_Alterar_Responsavel_Para INTEGER,
  PW_Advogado_Responsavel VARCHAR(14),
  PW_Alterar_AdvogadoSocio_Para INTEGER,
  PW_Advogado_Socio VARCHAR(14),
  PW_Alterar_EscritorioResp_Para INTEGER,
  PW_Escritorio_Responsavel VARCHAR(14),
  PW_PrConta VARCHAR(50),
  PW_Setor_Exec VARCHAR(10),
  PW_Unidade VARCHAR(20),
  PW_Status_Cliente VARCHAR(20),
  PW_Polo INTEGER,
  PW_Status_Arquivo VARCHAR(15),
  PW_Esfera VARCHAR(20),
  PW_Rito VARCHAR(80)
);

-- What a status offers while a folder is in it (optionally only for one sub-status).
CREATE TABLE IF NOT EXISTS Rirod_pastas_workflow_Mostrar (
  PWM_Id {{IDENTITY}},
  PWM_PW_ID INTEGER NOT NULL REFERENCES Rirod_Pastas_workflow (PW_ID) ON UPDATE CASCADE ON DELETE CASCADE,
  PWM_PW_ID_mostra INTEGER,
  Pwm_WSub VARCHAR(30)
);
CREATE INDEX IF NOT EXISTS IX_Rirod_pastas_workflow_Mostrar ON Rirod_pastas_workflow_Mostrar (PWM_PW_ID);

-- Access, notice and e-mail rules (PWP_Tipo 0 access, 1 notice, 2 notice to
-- the responsible lawyer, 3 e-mail).
CREATE TABLE IF NOT EXISTS Rirod_Pastas_workflow_Perm (
  PWP_ID {{IDENTITY}},
  PWP_PW_ID INTEGER NOT NULL REFERENCES Rirod_Pastas_workflow (PW_ID) ON UPDATE CASCADE ON DELETE CASCADE,
  PWP_Tipo INTEGER NOT NULL,
  PWP_Usuarios VARCHAR(30) REFERENCES Rirod_Sistema (Codigo) ON UPDATE CASCADE ON DELETE CASCADE,
  PWP_Grupo INTEGER,
  TipoAcesso INTEGER,
  GrupoAdv VARCHAR(20),
  Setor VARCHAR(20),
  AdvogadoSocio SMALLINT DEFAULT 0,
  EscritorioCorresp SMALLINT DEFAULT 0,
  UsuarioEntradaWorkflow SMALLINT DEFAULT 0,
  PWP_TipoMov VARCHAR(15),
  PWP_AvisoDias INTEGER DEFAULT 0,
  PWP_AvisoHoras INTEGER,
  PWP_TipoHora INTEGER,
  emails VARCHAR(200),
  email_responsavel SMALLINT DEFAULT 0,
  Obs TEXT,
  Dt_cadastro TIMESTAMP DEFAULT ({{NOW}})
);
CREATE INDEX IF NOT EXISTS IX_Rirod_Pastas_workflow_Perm ON Rirod_Pastas_workflow_Perm (PWP_PW_ID);

-- Requirement checks: groups of alternatives.
CREATE TABLE IF NOT EXISTS Rirod_pastas_workflow_Checklist (
  WC_id {{IDENTITY}},
  WC_PW_ID INTEGER NOT NULL REFERENCES Rirod_Pastas_workflow (PW_ID) ON UPDATE CASCADE ON DELETE CASCADE,
  WC_Descricao VARCHAR(200) NOT NULL,
  Wc_grupo INTEGER DEFAULT 0,
  Wc_eou SMALLINT NOT NULL DEFAULT 0,
  WC_tipo_grupo SMALLINT DEFAULT 0,
  Wc_table VARCHAR(40) NOT NULL DEFAULT 'GED',
  Wc_operacao INTEGER NOT NULL DEFAULT 0,
  WC_campo VARCHAR(100),
  WC_oper_campo VARCHAR(50),
  Wc_Textoprocura VARCHAR(100),
  WC_oper_negativo SMALLINT,
  WC_campo_2 VARCHAR(100),
  WC_oper_campo_2 VARCHAR(50),
  Wc_Textoprocura_2 VARCHAR(100),
  WC_oper_negativo_2 SMALLINT,
  WC_filtros_plus TEXT,
  WC_check_ult_hist SMALLINT DEFAULT 0,
  WC_obrigatorio SMALLINT NOT NULL DEFAULT 0,
  WC_Checado SMALLINT NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS IX_Rirod_pastas_workflow_Checklist ON Rirod_pastas_workflow_Checklist (WC_PW_ID);

-- Scope lists (several values of one scope condition).
CREATE TABLE IF NOT EXISTS Rirod_Pastas_workflow_setor (
  PWS_ID {{IDENTITY}},
  PWS_PW_ID INTEGER NOT NULL REFERENCES Rirod_Pastas_workflow (PW_ID) ON DELETE CASCADE,
  PWS_Setor VARCHAR(20) REFERENCES Rirod_Setor (Codigo) ON UPDATE CASCADE
);
CREATE TABLE IF NOT EXISTS Rirod_Pastas_workflow_cliente (
  PWS_ID {{IDENTITY}},
  PWS_PW_ID INTEGER NOT NULL,
  PWS_cliente VARCHAR(20)
);
CREATE TABLE IF NOT EXISTS Rirod_Pastas_workflow_tipoP (
  PWTP_ID {{IDENTITY}},
  PWTP_PW_ID INTEGER NOT NULL REFERENCES Rirod_Pastas_workflow (PW_ID) ON DELETE CASCADE,
  PWTP_TipoP VARCHAR(25) REFERENCES Rirod_TipoP (Codigo) ON UPDATE CASCADE
);
CREATE TABLE IF NOT EXISTS Rirod_Pastas_workflow_unidade (
  PWS_ID {{IDENTITY}},
  PWS_PW_ID INTEGER NOT NULL,
  PWS_unidade VARCHAR(20)
);
CREATE INDEX IF NOT EXISTS IX_Rirod_Pastas_workflow_setor ON Rirod_Pastas_workflow_setor (PWS_PW_ID);
CREATE INDEX IF NOT EXISTS IX_Rirod_Pastas_workflow_cliente ON Rirod_Pastas_workflow_cliente (PWS_PW_ID);
CREATE INDEX IF NOT EXISTS IX_Rirod_Pastas_workflow_tipoP ON Rirod_Pastas_workflow_tipoP (PWTP_PW_ID);
CREATE INDEX IF NOT EXISTS IX_Rirod_Pastas_workflow_unidade ON Rirod_Pastas_workflow_unidade (PWS_PW_ID);

-- Reference movement codes of a status's deadline.
CREATE TABLE IF NOT EXISTS Rirod_MovPrazoRef_Assoc (
  id {{IDENTITY}},
  codmov VARCHAR(20) NOT NULL,
  id_workflow INTEGER NOT NULL
);
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_MovPrazoRef_Assoc ON Rirod_MovPrazoRef_Assoc (codmov, id_workflow);

-- One row per action applied to a folder; the latest is the current one.
-- (The folder search may have laid it already, smaller.)
CREATE TABLE IF NOT EXISTS Rirod_Pastas_workflow_Hist (id_hist {{IDENTITY}});
ALTER TABLE Rirod_Pastas_workflow_Hist ADD COLUMN IF NOT EXISTS pasta VARCHAR(50);
ALTER TABLE Rirod_Pastas_workflow_Hist ADD COLUMN IF NOT EXISTS acao_id INTEGER;
ALTER TABLE Rirod_Pastas_workflow_Hist ADD COLUMN IF NOT EXISTS acao_descricao VARCHAR(100);
ALTER TABLE Rirod_Pastas_workflow_Hist ADD COLUMN IF NOT EXISTS status_id INTEGER;
ALTER TABLE Rirod_Pastas_workflow_Hist ADD COLUMN IF NOT EXISTS status_descricao VARCHAR(100);
ALTER TABLE Rirod_Pastas_workflow_Hist ADD COLUMN IF NOT EXISTS SubStatus_descricao VARCHAR(100);
ALTER TABLE Rirod_Pastas_workflow_Hist ADD COLUMN IF NOT EXISTS data_entrada TIMESTAMP;
ALTER TABLE Rirod_Pastas_workflow_Hist ADD COLUMN IF NOT EXISTS usuario_entrada VARCHAR(30);
ALTER TABLE Rirod_Pastas_workflow_Hist ADD COLUMN IF NOT EXISTS prazo INTEGER DEFAULT 0;
ALTER TABLE Rirod_Pastas_workflow_Hist ADD COLUMN IF NOT EXISTS prazo_dia_util SMALLINT;
ALTER TABLE Rirod_Pastas_workflow_Hist ADD COLUMN IF NOT EXISTS Prazo_Dia_Misto SMALLINT;
ALTER TABLE Rirod_Pastas_workflow_Hist ADD COLUMN IF NOT EXISTS Prazo_Hora_Util SMALLINT;
ALTER TABLE Rirod_Pastas_workflow_Hist ADD COLUMN IF NOT EXISTS data_limite TIMESTAMP;
ALTER TABLE Rirod_Pastas_workflow_Hist ADD COLUMN IF NOT EXISTS data_saida TIMESTAMP;
ALTER TABLE Rirod_Pastas_workflow_Hist ADD COLUMN IF NOT EXISTS usuario_saida VARCHAR(30);
ALTER TABLE Rirod_Pastas_workflow_Hist ADD COLUMN IF NOT EXISTS atual SMALLINT DEFAULT 0;
ALTER TABLE Rirod_Pastas_workflow_Hist ADD COLUMN IF NOT EXISTS DtHoraAtualizacaoReg TIMESTAMP;
CREATE INDEX IF NOT EXISTS IX_Rirod_Pastas_workflow_Hist_pasta ON Rirod_Pastas_workflow_Hist (pasta);
CREATE INDEX IF NOT EXISTS IX_Rirod_Pastas_workflow_Hist_Atualizacao ON Rirod_Pastas_workflow_Hist (DtHoraAtualizacaoReg);
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_Pastas_workflow_Hist_atual ON Rirod_Pastas_workflow_Hist (pasta) WHERE atual = 1;

-- The folder fields that requirement checks on "Pasta" may test.
CREATE TABLE IF NOT EXISTS Rirod_pastas_workflow_tabelas (
  id {{IDENTITY}},
  nome_tabela VARCHAR(50) NOT NULL,
  descricao_tabela VARCHAR(100) NOT NULL,
  data_insercao TIMESTAMP DEFAULT ({{NOW}}),
  ativo SMALLINT DEFAULT 1
);
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_pastas_workflow_tabelas_nome ON Rirod_pastas_workflow_tabelas (nome_tabela);
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_pastas_workflow_tabelas_descricao ON Rirod_pastas_workflow_tabelas (descricao_tabela);
CREATE TABLE IF NOT EXISTS Rirod_pastas_workflow_campos (
  id {{IDENTITY}},
  id_workflow_tabelas INTEGER REFERENCES Rirod_pastas_workflow_tabelas (id),
  nome_campo VARCHAR(50),
  descricao_campo VARCHAR(100),
  data_insercao TIMESTAMP DEFAULT ({{NOW}}),
  ativo SMALLINT DEFAULT 1
);
INSERT INTO Rirod_pastas_workflow_tabelas (nome_tabela, descricao_tabela) VALUES ('Rirod_Pastas', 'Pasta')
ON CONFLICT DO NOTHING;
INSERT INTO Rirod_pastas_workflow_campos (id_workflow_tabelas, nome_campo, descricao_campo)
SELECT t.id, c.nome, c.descricao
FROM Rirod_pastas_workflow_tabelas t
CROSS JOIN (
  SELECT 'Advogado' AS nome, 'Advogado responsável' AS descricao
  UNION ALL SELECT 'Cliente', 'Cliente'
  UNION ALL SELECT 'Setor', 'Setor de custo'
  UNION ALL SELECT 'Unidade', 'Unidade'
  UNION ALL SELECT 'P_ID_CLP_ID', 'Classificação da pasta'
  UNION ALL SELECT 'Id_PrioridadeProc', 'Prioridade do processo'
  UNION ALL SELECT 'Cod_ParteEnvolvida', 'Parte envolvida'
  UNION ALL SELECT 'Id_Hierarquia', 'Hierarquia'
  UNION ALL SELECT 'AdvogadoSocio', 'Advogado sócio'
  UNION ALL SELECT 'Escritorio', 'Escritório responsável / correspondente'
  UNION ALL SELECT 'Status', 'Status da pasta'
  UNION ALL SELECT 'StatusPrc', 'Status do processo'
  UNION ALL SELECT 'TipoP', 'Tipo do projeto / processo'
  UNION ALL SELECT 'FaseP', 'Fase'
  UNION ALL SELECT 'Rito', 'Rito'
  UNION ALL SELECT 'Tribunal', 'Tribunal'
  UNION ALL SELECT 'UF', 'UF'
  UNION ALL SELECT 'Comarca', 'Comarca'
  UNION ALL SELECT 'NumPrc1', 'Número do processo'
  UNION ALL SELECT 'Descricao', 'Descrição'
  UNION ALL SELECT 'Contrato', 'Contrato'
  UNION ALL SELECT 'PRConta', 'Conta / identificação do cliente'
  UNION ALL SELECT 'TipoDemanda', 'Status do cliente'
  UNION ALL SELECT 'polo', 'Polo'
  UNION ALL SELECT 'Status_Arquivo', 'Status do arquivo'
  UNION ALL SELECT 'esfera', 'Esfera'
  UNION ALL SELECT 'ValorCausa', 'Valor da causa'
  UNION ALL SELECT 'Dt_Cad', 'Data de cadastro'
  UNION ALL SELECT 'Dt_Saida', 'Data de saída'
  UNION ALL SELECT 'DataPrazo', 'Data do prazo'
  UNION ALL SELECT 'PA_Work_datalimite', 'Data limite do workflow'
) c
WHERE t.nome_tabela = 'Rirod_Pastas'
  AND NOT EXISTS (SELECT 1 FROM Rirod_pastas_workflow_campos x WHERE x.id_workflow_tabelas = t.id AND x.nome_campo = c.nome);

-- Security-group membership (one row per group and user).
CREATE TABLE IF NOT EXISTS Rirod_SecUsers (
  SecGU_SecG_id INTEGER NOT NULL,
  JS_Codigo VARCHAR(30) NOT NULL
);
ALTER TABLE Rirod_SecUsers ADD COLUMN IF NOT EXISTS SecGU_SecG_id INTEGER;
ALTER TABLE Rirod_SecUsers ADD COLUMN IF NOT EXISTS JS_Codigo VARCHAR(30);
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_SecUsers ON Rirod_SecUsers (SecGU_SecG_id, JS_Codigo);

-- Columns the workflow actions read on neighbouring records.
ALTER TABLE Rirod_GrupoAdvogado ADD COLUMN IF NOT EXISTS Socio SMALLINT DEFAULT 0;
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS E_mail VARCHAR(255);
ALTER TABLE Rirod_Default_ ADD COLUMN IF NOT EXISTS filtra_correspondente SMALLINT DEFAULT 0;

-- A sub-status rename follows into the folders (constraint not checked on
-- the rows already there).
--@postgres
ALTER TABLE Rirod_Pastas ADD CONSTRAINT FK_Rirod_Pastas_WSub FOREIGN KEY (PA_WSub_Descricao)
  REFERENCES Rirod_pastas_Workflow_subStatus (WSub_descricao) ON UPDATE CASCADE NOT VALID;
--@end
--@sqlite
CREATE TRIGGER IF NOT EXISTS TR_Rirod_pastas_Workflow_subStatus_Nome
AFTER UPDATE OF WSub_descricao ON Rirod_pastas_Workflow_subStatus
BEGIN
  UPDATE Rirod_Pastas SET PA_WSub_Descricao = NEW.WSub_descricao WHERE PA_WSub_Descricao = OLD.WSub_descricao;
END;
--@end
///

*** 1.72.D102
-- Client and lawyer codes the workflow rules hold follow a code change.
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho) VALUES
  ('Rirod_CliFor', 'Codigo', 'Rirod_Pastas_workflow', 'PW_Cliente_Codigo'),
  ('Rirod_CliFor', 'Codigo', 'Rirod_Pastas_workflow_cliente', 'PWS_cliente'),
  ('Rirod_Advogado', 'Codigo', 'Rirod_Pastas_workflow', 'PW_Advogado_Responsavel'),
  ('Rirod_Advogado', 'Codigo', 'Rirod_Pastas_workflow', 'PW_Advogado_Socio'),
  ('Rirod_Advogado', 'Codigo', 'Rirod_Pastas_workflow', 'PW_Escritorio_Responsavel')
ON CONFLICT DO NOTHING;
///
