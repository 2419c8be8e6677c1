-- Lavrix database structure: the dynamic web forms the firm's portal shows
-- to correspondent lawyers. A form has pages, a page has fields, and each
-- field is one use of a field template (type, caption, hint, mandatory flag
-- and the items of the choice types). The portal writes each form's answers
-- into "Rirod_FM_" + the form's id, one column per template.
-- Versions 4.78.D001 on.

*** 4.78.D001
CREATE TABLE IF NOT EXISTS Rirod_Forms_Formulario (
  id VARCHAR(40) NOT NULL PRIMARY KEY,
  descricao VARCHAR(100) NOT NULL,
  versao VARCHAR(10) NOT NULL,
  status SMALLINT NOT NULL DEFAULT 0,
  grupo VARCHAR(20) NOT NULL
);
-- Page ids come from the insert and are unique across all forms.
CREATE TABLE IF NOT EXISTS Rirod_Forms_Formulario_Pagina (
  id {{IDENTITY}},
  formulario_id VARCHAR(40) NOT NULL REFERENCES Rirod_Forms_Formulario (id),
  nome VARCHAR(50) NOT NULL,
  ordem INTEGER NOT NULL DEFAULT 0,
  campo_mestre VARCHAR(40),
  valor_mestre VARCHAR(100),
  pagina_inicial SMALLINT DEFAULT 0,
  pagina_final SMALLINT DEFAULT 0,
  pagina_anterior INTEGER
);
CREATE INDEX IF NOT EXISTS IX_Rirod_Forms_Pagina_Form ON Rirod_Forms_Formulario_Pagina (formulario_id, ordem);
CREATE TABLE IF NOT EXISTS Rirod_Forms_Campo (
  id VARCHAR(40) NOT NULL PRIMARY KEY,
  nome VARCHAR(100) NOT NULL,
  descricao VARCHAR(100) NOT NULL,
  obrigatorio SMALLINT NOT NULL DEFAULT 0,
  tipo VARCHAR(30) NOT NULL
);
-- A template with items cannot be deleted (the reference refuses it).
CREATE TABLE IF NOT EXISTS Rirod_Forms_Campo_Item (
  id {{IDENTITY}},
  campo_id VARCHAR(40) NOT NULL REFERENCES Rirod_Forms_Campo (id) ON UPDATE CASCADE,
  ordem INTEGER NOT NULL,
  descricao VARCHAR(100) NOT NULL,
  valor VARCHAR(100) NOT NULL,
  padrao SMALLINT NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS IX_Rirod_Forms_Campo_Item_Campo ON Rirod_Forms_Campo_Item (campo_id);
-- A form with pages or fields, a page with fields and a template used by a
-- field cannot be deleted.
CREATE TABLE IF NOT EXISTS Rirod_Forms_Formulario_Campo (
  id {{IDENTITY}},
  formulario_id VARCHAR(40) NOT NULL REFERENCES Rirod_Forms_Formulario (id),
  pagina_id INTEGER NOT NULL REFERENCES Rirod_Forms_Formulario_Pagina (id),
  campo_id VARCHAR(40) NOT NULL REFERENCES Rirod_Forms_Campo (id),
  ordem INTEGER NOT NULL DEFAULT 0,
  campo_mestre VARCHAR(40),
  valor_mestre VARCHAR(100),
  status SMALLINT NOT NULL DEFAULT 1
);
CREATE INDEX IF NOT EXISTS IX_Rirod_Forms_Campo_Form ON Rirod_Forms_Formulario_Campo (formulario_id, pagina_id);
CREATE INDEX IF NOT EXISTS IX_Rirod_Forms_Campo_Modelo ON Rirod_Forms_Formulario_Campo (campo_id);
///

*** 4.78.D002
-- The four standard forms of the correspondents, published, with their
-- templates, items, pages, fields and answer tables. Only the diligence has
-- branching pages; the other three are one page each. Seeded once: a
-- database that has them keeps its own.
INSERT INTO Rirod_Forms_Campo (id, nome, descricao, obrigatorio, tipo)
SELECT * FROM (VALUES
  ('cumprimento', 'Cumprimento', 'Cumprimento', 1, 'RadioOption'),
  ('docLegivel', 'Documento legível?', 'Documento legível?', 1, 'YesNo'),
  ('despReembolsaveis', 'Despesas reembolsáveis?', 'Despesas reembolsáveis?', 1, 'YesNo'),
  ('obsRelevantes', 'Observações relevantes', 'Observações relevantes', 0, 'TextArea'),
  ('motivoCumprimentoParcial', 'Motivo Cumprimento Parcial', 'Motivo Cumprimento Parcial', 1, 'TextArea'),
  ('justificativaNCumprimento', 'Justificativa não cumprimento', 'Justificativa não cumprimento', 1, 'TextArea'),
  ('protocoloRealizado', 'Protocolo Realizado?', 'Protocolo Realizado?', 1, 'YesNo'),
  ('dataProtocolo', 'Data protocolo', 'Data protocolo', 0, 'date'),
  ('justificativaNProtocolo', 'Justificativa', 'Justificativa', 0, 'TextArea'),
  ('comparecimentoAudiencia', 'Houve Comp. na audiência?', 'Houve Comp. na audiência?', 1, 'YesNo'),
  ('audienciaRealizada', 'Audiência realizada?', 'Audiência realizada?', 1, 'YesNo'),
  ('tipoComparecimento', 'Tipo de comparecimento', 'Tipo de comparecimento', 0, 'RadioOption'),
  ('orientacaoAcordo', 'Orientações Realização do acordo', 'Orientações Realização do acordo', 0, 'RadioOption'),
  ('acordoRealizado', 'Acordo realizado', 'Acordo realizado', 0, 'YesNo'),
  ('valorDanoMoral', 'Valor dano moral', 'Valor dano moral', 0, 'money'),
  ('valorDanoMaterial', 'Valor dano material', 'Valor dano material', 0, 'money'),
  ('devolucaoProduto', 'Devolução de produtos?', 'Devolução de produtos?', 0, 'YesNo'),
  ('reparo', 'Reparo?', 'Reparo?', 0, 'YesNo'),
  ('trocaProduto', 'Troca de Produto?', 'Troca de Produto?', 0, 'YesNo'),
  ('justificativaNAcordo', 'Justificativa do não acordo', 'Justificativa do não acordo', 0, 'TextArea'),
  ('tipoProcesso', 'Processo', 'Processo', 0, 'RadioOption'),
  ('temAdvHabilitado', 'Advogado habilitado?', 'Advogado habilitado?', 0, 'YesNo'),
  ('advHabilitado', 'Qual advogado foi habilitado?', 'Qual advogado foi habilitado?', 0, 'TextArea'),
  ('justNCompAudiencia', 'Justificativa não comparecimento', 'Justificativa não comparecimento', 0, 'TextArea'),
  ('alvaraRetiradoAutos', 'Alvará retirado dos autos?', 'Alvará retirado dos autos?', 1, 'YesNo'),
  ('viaOriginalEnviada', 'Via original encaminhada?', 'Via original encaminhada?', 0, 'YesNo'),
  ('dataRetiradoAutos', 'Data da retirada do alvará', 'Data da retirada do alvará', 0, 'date'),
  ('justAlvaraNRetirado', 'Justif. alvará não retirado', 'Justif. alvará não retirado', 0, 'TextArea'),
  ('alvaraLevadoBanco', 'Alvará levantado junto banco?', 'Alvará levantado junto banco?', 0, 'YesNo'),
  ('vlrLevantadoBanco', 'Valor levantado R$', 'Valor levantado R$', 0, 'money'),
  ('contaLevantamento', 'Conta bancária', 'Conta bancária', 0, 'TextArea'),
  ('justAlvaraNLevantado', 'Justif. alvará não levantado', 'Justif. alvará não levantado', 0, 'TextArea')) AS semente WHERE NOT EXISTS (SELECT 1 FROM Rirod_Forms_Formulario_Campo WHERE formulario_id = 'alvaraCorrespondente');
INSERT INTO Rirod_Forms_Campo_Item (campo_id, ordem, descricao, valor, padrao)
SELECT * FROM (VALUES
  ('cumprimento', 1, 'Diligência Cumprida', 'DC', 0),
  ('cumprimento', 2, 'Parcialmente Cumprida', 'PC', 0),
  ('cumprimento', 3, 'Não Cumprida', 'NC', 0),
  ('tipoComparecimento', 1, 'Advogado', 'SA', 0),
  ('tipoComparecimento', 2, 'Advogado + Preposto', 'AP', 0),
  ('tipoComparecimento', 3, 'Somente Preposto', 'SP', 0),
  ('orientacaoAcordo', 1, 'Sim', 'S', 0),
  ('orientacaoAcordo', 2, 'Não', 'N', 0),
  ('orientacaoAcordo', 3, 'Proposta Condicionada', 'PC', 0),
  ('tipoProcesso', 1, 'Físico', 'FIS', 0),
  ('tipoProcesso', 2, 'Digital', 'DIG', 0)) AS semente WHERE NOT EXISTS (SELECT 1 FROM Rirod_Forms_Formulario_Campo WHERE formulario_id = 'alvaraCorrespondente');
INSERT INTO Rirod_Forms_Formulario (id, descricao, versao, status, grupo)
SELECT * FROM (VALUES
  ('diligenciaCorrespondente', 'Diligência do Correspondente', '1.0', 2, 'correspondente'),
  ('protocoloCorrespondente', 'Protocolo do Correspondente', '1.0', 2, 'correspondente'),
  ('audienciaCorrespondente', 'Audiência do Correspondente', '1.0', 2, 'correspondente'),
  ('alvaraCorrespondente', 'Alvará do Correspondente', '1.0', 2, 'correspondente')) AS semente WHERE NOT EXISTS (SELECT 1 FROM Rirod_Forms_Formulario_Campo WHERE formulario_id = 'alvaraCorrespondente');
INSERT INTO Rirod_Forms_Formulario_Pagina (id, formulario_id, nome, ordem, campo_mestre, valor_mestre, pagina_inicial, pagina_final, pagina_anterior)
SELECT * FROM (VALUES
  (1, 'diligenciaCorrespondente', 'Cumprimento', 1, NULL, NULL, 1, 0, NULL),
  (2, 'diligenciaCorrespondente', 'Diligência Cumprida', 2, 'cumprimento', 'DC', 0, 1, 1),
  (3, 'diligenciaCorrespondente', 'Cumprimento Parcial', 3, 'cumprimento', 'PC', 0, 1, 1),
  (4, 'diligenciaCorrespondente', 'Não Cumprimento', 4, 'cumprimento', 'NC', 0, 1, 1),
  (5, 'protocoloCorrespondente', 'Protocolo', 1, NULL, NULL, 1, 1, NULL),
  (6, 'audienciaCorrespondente', 'Audiência', 1, NULL, NULL, 1, 1, NULL),
  (7, 'alvaraCorrespondente', 'Alvará', 1, NULL, NULL, 1, 1, NULL)) AS semente WHERE NOT EXISTS (SELECT 1 FROM Rirod_Forms_Formulario_Campo WHERE formulario_id = 'alvaraCorrespondente');
INSERT INTO Rirod_Forms_Formulario_Campo (formulario_id, pagina_id, campo_id, ordem, status)
SELECT * FROM (VALUES
  ('diligenciaCorrespondente', 1, 'cumprimento', 1, 1),
  ('diligenciaCorrespondente', 2, 'docLegivel', 2, 1),
  ('diligenciaCorrespondente', 2, 'despReembolsaveis', 3, 1),
  ('diligenciaCorrespondente', 2, 'obsRelevantes', 4, 1),
  ('diligenciaCorrespondente', 3, 'motivoCumprimentoParcial', 5, 1),
  ('diligenciaCorrespondente', 3, 'docLegivel', 6, 1),
  ('diligenciaCorrespondente', 3, 'despReembolsaveis', 7, 1),
  ('diligenciaCorrespondente', 3, 'obsRelevantes', 8, 1),
  ('diligenciaCorrespondente', 4, 'justificativaNCumprimento', 9, 1),
  ('diligenciaCorrespondente', 4, 'despReembolsaveis', 10, 1),
  ('diligenciaCorrespondente', 4, 'obsRelevantes', 11, 1),
  ('protocoloCorrespondente', 5, 'protocoloRealizado', 1, 1),
  ('protocoloCorrespondente', 5, 'dataProtocolo', 2, 1),
  ('protocoloCorrespondente', 5, 'justificativaNProtocolo', 3, 1),
  ('protocoloCorrespondente', 5, 'despReembolsaveis', 4, 1),
  ('protocoloCorrespondente', 5, 'obsRelevantes', 5, 1),
  ('audienciaCorrespondente', 6, 'comparecimentoAudiencia', 1, 1),
  ('audienciaCorrespondente', 6, 'justNCompAudiencia', 2, 1),
  ('audienciaCorrespondente', 6, 'audienciaRealizada', 3, 1),
  ('audienciaCorrespondente', 6, 'tipoComparecimento', 4, 1),
  ('audienciaCorrespondente', 6, 'orientacaoAcordo', 5, 1),
  ('audienciaCorrespondente', 6, 'acordoRealizado', 6, 1),
  ('audienciaCorrespondente', 6, 'valorDanoMoral', 7, 1),
  ('audienciaCorrespondente', 6, 'valorDanoMaterial', 8, 1),
  ('audienciaCorrespondente', 6, 'devolucaoProduto', 9, 1),
  ('audienciaCorrespondente', 6, 'reparo', 10, 1),
  ('audienciaCorrespondente', 6, 'trocaProduto', 11, 1),
  ('audienciaCorrespondente', 6, 'justificativaNAcordo', 12, 1),
  ('audienciaCorrespondente', 6, 'tipoProcesso', 13, 1),
  ('audienciaCorrespondente', 6, 'temAdvHabilitado', 14, 1),
  ('audienciaCorrespondente', 6, 'advHabilitado', 15, 1),
  ('audienciaCorrespondente', 6, 'despReembolsaveis', 16, 1),
  ('audienciaCorrespondente', 6, 'obsRelevantes', 17, 1),
  ('alvaraCorrespondente', 7, 'alvaraRetiradoAutos', 1, 1),
  ('alvaraCorrespondente', 7, 'viaOriginalEnviada', 2, 1),
  ('alvaraCorrespondente', 7, 'dataRetiradoAutos', 3, 1),
  ('alvaraCorrespondente', 7, 'justAlvaraNRetirado', 4, 1),
  ('alvaraCorrespondente', 7, 'alvaraLevadoBanco', 5, 1),
  ('alvaraCorrespondente', 7, 'vlrLevantadoBanco', 6, 1),
  ('alvaraCorrespondente', 7, 'contaLevantamento', 7, 1),
  ('alvaraCorrespondente', 7, 'justAlvaraNLevantado', 8, 1),
  ('alvaraCorrespondente', 7, 'despReembolsaveis', 9, 1),
  ('alvaraCorrespondente', 7, 'obsRelevantes', 10, 1)) AS semente WHERE NOT EXISTS (SELECT 1 FROM Rirod_Forms_Formulario_Campo WHERE formulario_id = 'alvaraCorrespondente');
CREATE TABLE IF NOT EXISTS Rirod_FM_diligenciaCorrespondente (
  id {{IDENTITY}},
  versao VARCHAR(10),
  agenda_id INTEGER NOT NULL,
  cumprimento VARCHAR(255),
  docLegivel VARCHAR(255),
  despReembolsaveis VARCHAR(255),
  obsRelevantes TEXT,
  motivoCumprimentoParcial TEXT,
  justificativaNCumprimento TEXT,
  status SMALLINT,
  paginas VARCHAR(255)
);
CREATE TABLE IF NOT EXISTS Rirod_FM_protocoloCorrespondente (
  id {{IDENTITY}},
  versao VARCHAR(10),
  agenda_id INTEGER NOT NULL,
  protocoloRealizado VARCHAR(255),
  dataProtocolo TIMESTAMP,
  justificativaNProtocolo TEXT,
  despReembolsaveis VARCHAR(255),
  obsRelevantes TEXT,
  status SMALLINT,
  paginas VARCHAR(255)
);
CREATE TABLE IF NOT EXISTS Rirod_FM_audienciaCorrespondente (
  id {{IDENTITY}},
  versao VARCHAR(10),
  agenda_id INTEGER NOT NULL,
  comparecimentoAudiencia VARCHAR(255),
  justNCompAudiencia TEXT,
  audienciaRealizada VARCHAR(255),
  tipoComparecimento VARCHAR(255),
  orientacaoAcordo VARCHAR(255),
  acordoRealizado VARCHAR(255),
  valorDanoMoral NUMERIC(19,4),
  valorDanoMaterial NUMERIC(19,4),
  devolucaoProduto VARCHAR(255),
  reparo VARCHAR(255),
  trocaProduto VARCHAR(255),
  justificativaNAcordo TEXT,
  tipoProcesso VARCHAR(255),
  temAdvHabilitado VARCHAR(255),
  advHabilitado TEXT,
  despReembolsaveis VARCHAR(255),
  obsRelevantes TEXT,
  status SMALLINT,
  paginas VARCHAR(255)
);
CREATE TABLE IF NOT EXISTS Rirod_FM_alvaraCorrespondente (
  id {{IDENTITY}},
  versao VARCHAR(10),
  agenda_id INTEGER NOT NULL,
  alvaraRetiradoAutos VARCHAR(255),
  viaOriginalEnviada VARCHAR(255),
  dataRetiradoAutos TIMESTAMP,
  justAlvaraNRetirado TEXT,
  alvaraLevadoBanco VARCHAR(255),
  vlrLevantadoBanco NUMERIC(19,4),
  contaLevantamento TEXT,
  justAlvaraNLevantado TEXT,
  despReembolsaveis VARCHAR(255),
  obsRelevantes TEXT,
  status SMALLINT,
  paginas VARCHAR(255)
);
-- New pages are numbered after the seeded ones.
--@postgres
SELECT setval(pg_get_serial_sequence('rirod_forms_formulario_pagina', 'id'),
              COALESCE((SELECT MAX(id) FROM Rirod_Forms_Formulario_Pagina), 0) + 1, false);
--@end
///
