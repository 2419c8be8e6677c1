-- Administration screens of the shell: the sending points the automatic
-- mails are looked up by, and the strategic-lawsuit notice configuration.

*** 2.10.D001
-- The sending points every database starts with, inactive and without an
-- account: the automatic e-mail screen attaches one to an account when its
-- ID is entered as a new point.
INSERT INTO Rirod_EmailAutoConfigEnvio (id, codigo_config, descricao, ativa_envio) VALUES
  ('alertaPrazoAceiteCorrespondente', NULL, 'Envio de Email de alerta de Prazo de Aceite  para BackOffice e Correspondente (Necessário  configurar Job)', 0),
  ('alertaPrazoCumprimentoCorrespondente', NULL, 'Envio de Email de alerta de Prazo de Cumprimento para BackOffice e Correspondente (Necessário Configurar Job)', 0),
  ('backOfficeGlosa', NULL, 'Envio de email para Correspondente em Glosa de O.S. por Back Office', 0),
  ('backOfficePersiste', NULL, 'Envio de Email para Correspondente em Delegação de O.S. para Complementação', 0),
  ('backofficeRecusa', NULL, 'Envio de Email para Solicitante em Recusa de O.S. por Back Office', 0),
  ('correspondenteRecusa', NULL, 'Envio de Email para Back Office em Recusa de O.S. por Correspondente', 0),
  ('delegaCorrespondente', NULL, 'Envio de Email em Delegação de O.S. ao Correspondente', 0),
  ('alertaWorkFlow', NULL, 'Envio de Email de Alerta de WorkFlow', 0),
  ('alertaMovContrato', NULL, 'Envio de Email de Alerta de WorkFlow Contratos', 0),
  ('envioEmailPrazo', NULL, 'Envia comunicado de prazos por e-mail', 0),
  ('LimitePastasContrato', NULL, 'Alertar quando atingir o limite de pastas por contrato', 0)
ON CONFLICT (id) DO NOTHING;
///

*** 2.10.D002
-- Strategic-lawsuit notices: the one configuration row (thresholds, the
-- address and the automatic e-mail account), the watched items by kind
-- ("movimentacao", "setor", "outraparte", "pasta", "advogado") and the
-- deadlines created when an event happens.
CREATE TABLE IF NOT EXISTS Rirod_ComunicaProcEstr (
  id {{IDENTITY}},
  valor_causa NUMERIC(18,4) DEFAULT 0,
  valor_arbitrario NUMERIC(18,4) DEFAULT 0,
  possibilidade_perda VARCHAR(80),
  email VARCHAR(999),
  config_email INTEGER,
  outra_parte TEXT
);
CREATE TABLE IF NOT EXISTS Rirod_ComunicaProcEstr_Registro (
  id {{IDENTITY}},
  id_config INTEGER,
  cod_registro VARCHAR(70),
  tipo_registro VARCHAR(20)
);
CREATE UNIQUE INDEX IF NOT EXISTS UX_ComunicaProcEstr_Registro ON Rirod_ComunicaProcEstr_Registro (tipo_registro, cod_registro);
CREATE TABLE IF NOT EXISTS Rirod_ComunicaProcEstr_Prazo (
  id {{IDENTITY}},
  tipo INTEGER,
  cod_mov VARCHAR(50),
  dias INTEGER,
  advogado VARCHAR(50),
  data_inclusao TIMESTAMP DEFAULT ({{NOW}}),
  usuario VARCHAR(50)
);
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho) VALUES
  ('Rirod_CodMov', 'Codigo', 'Rirod_ComunicaProcEstr_Prazo', 'cod_mov'),
  ('Rirod_Advogado', 'Codigo', 'Rirod_ComunicaProcEstr_Prazo', 'advogado');
///
