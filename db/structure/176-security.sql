-- Lavrix database structure: component access rules (the registered
-- controls of the screens and their rules per user, group, sector, lawyer
-- group, unit, access pattern, client profile or everybody) and the tables
-- their resolution reads. Versions 1.76.D001-D099.
--
-- Tables another piece of work may already hold are created only when
-- absent and completed column by column.

*** 1.76.D001
-- One row per registered control: the screen's base name, the control's
-- name, the screen's tag, and the table and field behind the control.
CREATE TABLE IF NOT EXISTS Rirod_secComponente (
  Sec_id {{IDENTITY}},
  Sec_Form VARCHAR(100) NOT NULL,
  Sec_componente VARCHAR(100) NOT NULL,
  Sec_tipo VARCHAR(50) NOT NULL DEFAULT '',
  IDForm INTEGER NOT NULL DEFAULT 0,
  Sec_Table VARCHAR(100) NOT NULL DEFAULT '',
  Sec_Field VARCHAR(100) NOT NULL DEFAULT ''
);
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_secComponente
  ON Rirod_secComponente (Sec_Form, Sec_componente, IDForm, Sec_tipo, Sec_Table, Sec_Field);
-- The rules of a control: target kind (0 user, 2 security group, 4 cost
-- sector, 8 lawyer group, 12 unit, 16 access pattern, 18 client profile,
-- 99 everybody), target value and the state they give the control.
CREATE TABLE IF NOT EXISTS Rirod_secAcesso (
  Seca_id {{IDENTITY}},
  Seca_Sec_id INTEGER NOT NULL REFERENCES Rirod_secComponente (Sec_id) ON DELETE CASCADE,
  Seca_tipo INTEGER NOT NULL,
  Seca_conteudo VARCHAR(100) NOT NULL DEFAULT '',
  Seca_Visible SMALLINT NOT NULL DEFAULT 1,
  Seca_edit SMALLINT NOT NULL DEFAULT 1,
  Seca_obrigatorio SMALLINT NOT NULL DEFAULT 0,
  Seca_Label VARCHAR(200)
);
CREATE INDEX IF NOT EXISTS IX_Rirod_secAcesso_Sec ON Rirod_secAcesso (Seca_Sec_id);
-- Security-group membership, which the group rules read.
CREATE TABLE IF NOT EXISTS Rirod_SecUsers (
  SecGU_SecG_id INTEGER NOT NULL,
  JS_Codigo VARCHAR(30) NOT NULL
);
ALTER TABLE Rirod_SecUsers ADD COLUMN IF NOT EXISTS SecGU_SecG_id INTEGER;
ALTER TABLE Rirod_SecUsers ADD COLUMN IF NOT EXISTS JS_Codigo VARCHAR(30);
-- Client profile rules, which the profile rules' editor lists.
CREATE TABLE IF NOT EXISTS Rirod_Perfil_Regra (
  id {{IDENTITY}},
  codigo VARCHAR(50) NOT NULL,
  descricao VARCHAR(100) NOT NULL
);
ALTER TABLE Rirod_Perfil_Regra ADD COLUMN IF NOT EXISTS inativo SMALLINT NOT NULL DEFAULT 0;
ALTER TABLE Rirod_Perfil_Regra ADD COLUMN IF NOT EXISTS data_criacao TIMESTAMP;
ALTER TABLE Rirod_Perfil_Regra ADD COLUMN IF NOT EXISTS data_alteracao TIMESTAMP;
ALTER TABLE Rirod_Perfil_Regra ADD COLUMN IF NOT EXISTS usuario VARCHAR(50);
ALTER TABLE Rirod_Perfil_Regra ADD COLUMN IF NOT EXISTS regra_excecao INTEGER NOT NULL DEFAULT 0;
///
