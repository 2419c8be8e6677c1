-- Lavrix database structure: user profile rules (the clients, users and
-- registry codes linked to a rule) and the registries the rule editor's
-- filter grid joins, created ahead of their owners when absent.
-- Versions 2.01.D001 on.

*** 2.01.D001
-- The clients of a rule (id_cliente of Rirod_CliFor).
CREATE TABLE IF NOT EXISTS Rirod_Perfil_Regra_Cliente (
  id {{IDENTITY}},
  id_perfil_regra INTEGER NOT NULL,
  id_cliente INTEGER NOT NULL
);
ALTER TABLE Rirod_Perfil_Regra_Cliente ADD COLUMN IF NOT EXISTS usuario VARCHAR(50);
ALTER TABLE Rirod_Perfil_Regra_Cliente ADD COLUMN IF NOT EXISTS data_criacao TIMESTAMP;
CREATE INDEX IF NOT EXISTS IX_Rirod_Perfil_Regra_Cliente ON Rirod_Perfil_Regra_Cliente (id_perfil_regra, id_cliente);
-- The users a rule applies to (id_usuario of Rirod_Sistema).
CREATE TABLE IF NOT EXISTS Rirod_Perfil_Regra_Usuario (
  id {{IDENTITY}},
  id_perfil_regra INTEGER NOT NULL,
  id_usuario INTEGER NOT NULL
);
ALTER TABLE Rirod_Perfil_Regra_Usuario ADD COLUMN IF NOT EXISTS usuario VARCHAR(50);
ALTER TABLE Rirod_Perfil_Regra_Usuario ADD COLUMN IF NOT EXISTS data_criacao TIMESTAMP;
CREATE INDEX IF NOT EXISTS IX_Rirod_Perfil_Regra_Usuario ON Rirod_Perfil_Regra_Usuario (id_perfil_regra, id_usuario);
-- The registry codes of a rule, by rule key ("setor_custo", "tribunal" ...),
-- with the searches they restrict: folders, time sheets, expenses.
CREATE TABLE IF NOT EXISTS Rirod_Perfil_Regra_Tabela (
  id {{IDENTITY}},
  id_perfil_regra INTEGER NOT NULL,
  codigo VARCHAR(50) NOT NULL,
  tabela VARCHAR(40) NOT NULL
);
ALTER TABLE Rirod_Perfil_Regra_Tabela ADD COLUMN IF NOT EXISTS usuario VARCHAR(50);
ALTER TABLE Rirod_Perfil_Regra_Tabela ADD COLUMN IF NOT EXISTS data_criacao TIMESTAMP;
ALTER TABLE Rirod_Perfil_Regra_Tabela ADD COLUMN IF NOT EXISTS RestringePesquisa SMALLINT NOT NULL DEFAULT 0;
ALTER TABLE Rirod_Perfil_Regra_Tabela ADD COLUMN IF NOT EXISTS RestringePesquisaFT SMALLINT NOT NULL DEFAULT 0;
ALTER TABLE Rirod_Perfil_Regra_Tabela ADD COLUMN IF NOT EXISTS RestringePesquisaDebite SMALLINT NOT NULL DEFAULT 0;
CREATE INDEX IF NOT EXISTS IX_Rirod_Perfil_Regra_Tabela ON Rirod_Perfil_Regra_Tabela (id_perfil_regra, tabela, codigo);

-- Registries the filter grid joins and the pickers list, for their owners
-- to widen.
CREATE TABLE IF NOT EXISTS Rirod_Plantas (
  Descricao VARCHAR(80) NOT NULL
);
ALTER TABLE Rirod_Plantas ADD COLUMN IF NOT EXISTS Cliente VARCHAR(20);
CREATE TABLE IF NOT EXISTS Rirod_PrioridadeProc (
  Id {{IDENTITY}},
  Descricao VARCHAR(100)
);
CREATE TABLE IF NOT EXISTS Rirod_P_Sucesso (
  Codigo VARCHAR(15) NOT NULL PRIMARY KEY
);
ALTER TABLE Rirod_P_Sucesso ADD COLUMN IF NOT EXISTS Descricao VARCHAR(100);
CREATE TABLE IF NOT EXISTS Rirod_Esfera (
  E_Id {{IDENTITY}},
  Descricao VARCHAR(100) NOT NULL
);
ALTER TABLE Rirod_Esfera ADD COLUMN IF NOT EXISTS Inativo SMALLINT DEFAULT 0;
CREATE TABLE IF NOT EXISTS Rirod_Hierarquia (
  Id {{IDENTITY}},
  Descricao VARCHAR(100)
);
-- The columns the folder conditions read of objects and movements.
ALTER TABLE Rirod_ObjetosMov ADD COLUMN IF NOT EXISTS Codigo_Comp VARCHAR(50);
ALTER TABLE Rirod_ObjetosMov ADD COLUMN IF NOT EXISTS Objeto VARCHAR(15);
ALTER TABLE Rirod_ObjetosMov ADD COLUMN IF NOT EXISTS Psucesso_O VARCHAR(15);
ALTER TABLE Rirod_ObjetosMov ADD COLUMN IF NOT EXISTS Id_Causa_Pedir INTEGER;
ALTER TABLE Rirod_ObjetosMov ADD COLUMN IF NOT EXISTS Id_Causa_Real INTEGER;
ALTER TABLE Rirod_ProcMov ADD COLUMN IF NOT EXISTS Codigo_Comp VARCHAR(50);
ALTER TABLE Rirod_ProcMov ADD COLUMN IF NOT EXISTS CodMov VARCHAR(15);
///
