-- Lavrix database structure: record-level security rules (single folders,
-- single documents, all documents of an owner or of an owner type, hidden
-- from or locked against a user, security group, cost sector, lawyer group,
-- unit or everybody) and the web portal's users the rule editor offers.
-- Versions 1.85.D001-D099.

*** 1.85.D001
-- One row per rule: the protected record (table, key column, value, and the
-- owner type of an owner's or an owner type's documents: "**" for a whole
-- owner type), the subject (kind 1 user, 2 security group, 3 cost sector,
-- 4 lawyer group, 5 unit, 99 everybody; its code; module 0 a user of the
-- program, 1 a web-portal user) and what it may do.
CREATE TABLE IF NOT EXISTS Rirod_Seguranca (
  id {{IDENTITY}},
  permitido SMALLINT,
  nome_tabela VARCHAR(70) NOT NULL,
  campo_tabela VARCHAR(50) NOT NULL,
  valor_campo VARCHAR(70) NOT NULL,
  tabela_or VARCHAR(30) NOT NULL DEFAULT '',
  tipo_acesso INTEGER NOT NULL,
  reg_tipo_acesso VARCHAR(70) NOT NULL DEFAULT '',
  visualiza SMALLINT NOT NULL DEFAULT 0,
  edita SMALLINT NOT NULL DEFAULT 0,
  modulo INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS IX_Rirod_Seguranca_Registro ON Rirod_Seguranca (nome_tabela, campo_tabela, valor_campo);
-- The web portal's users (their login is the subject code of a portal rule).
CREATE TABLE IF NOT EXISTS Lavweb_usuario (
  usuarioId {{IDENTITY}},
  usuarioLogin VARCHAR(50) NOT NULL,
  usuarioNome VARCHAR(100)
);
ALTER TABLE Lavweb_usuario ADD COLUMN IF NOT EXISTS usuarioLogin VARCHAR(50);
ALTER TABLE Lavweb_usuario ADD COLUMN IF NOT EXISTS usuarioNome VARCHAR(100);
ALTER TABLE Lavweb_usuario ADD COLUMN IF NOT EXISTS codigo_ge VARCHAR(20);
///
