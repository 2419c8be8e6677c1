-- Lavrix database structure: the workbook import layouts. A layout has a
-- name and the workbook it was made from; each rule ties it to one table or
-- view with the pairing of workbook columns and table columns, the computed
-- values of those columns and the rule's conditions. Users label the
-- database's tables and views for the layouts' table chooser.
-- Versions 4.76.D001 on.

*** 4.76.D001
CREATE TABLE IF NOT EXISTS Rirod_Import_Excel (
  codigo_import {{IDENTITY}},
  descricao VARCHAR(100) NOT NULL,
  data_criacao TIMESTAMP NOT NULL DEFAULT ({{NOW}}),
  usuario VARCHAR(30),
  nome_planilha VARCHAR(255),
  qtd_colunas INTEGER NOT NULL DEFAULT 0,
  inativo SMALLINT NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS IX_Rirod_Import_Excel_Descricao ON Rirod_Import_Excel (descricao, inativo);
///

*** 4.76.D002
CREATE TABLE IF NOT EXISTS Rirod_Import_Excel_Reg (
  codigo_regra {{IDENTITY}},
  codigo_import INTEGER NOT NULL REFERENCES Rirod_Import_Excel (codigo_import),
  nome_tabela VARCHAR(128),
  desc_nome_tabela VARCHAR(200)
);
CREATE INDEX IF NOT EXISTS IX_Rirod_Import_Excel_Reg_Import ON Rirod_Import_Excel_Reg (codigo_import);
CREATE TABLE IF NOT EXISTS Rirod_Import_Excel_Reg_Campos (
  codigo_import_campos {{IDENTITY}},
  codigo_regra INTEGER NOT NULL REFERENCES Rirod_Import_Excel_Reg (codigo_regra),
  nome_campo VARCHAR(200),
  tamanho_campo INTEGER NOT NULL DEFAULT 0,
  tipo_campo VARCHAR(60) NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS IX_Rirod_Import_Excel_Reg_Campos_Regra ON Rirod_Import_Excel_Reg_Campos (codigo_regra);
CREATE TABLE IF NOT EXISTS Rirod_Import_Excel_Reg_Campos_BD (
  codigo_import_campos_bd {{IDENTITY}},
  codigo_regra INTEGER NOT NULL REFERENCES Rirod_Import_Excel_Reg (codigo_regra),
  codigo_import_campos INTEGER NOT NULL DEFAULT 0,
  nome_campo VARCHAR(200),
  tamanho_campo INTEGER NOT NULL DEFAULT 0,
  tipo_campo VARCHAR(60),
  nome_tabela VARCHAR(128)
);
CREATE INDEX IF NOT EXISTS IX_Rirod_Import_Excel_Reg_Campos_BD_Regra ON Rirod_Import_Excel_Reg_Campos_BD (codigo_regra);
///

*** 4.76.D003
-- A computed value is kept as the statement's text for a later importer;
-- no part of the program runs it.
CREATE TABLE IF NOT EXISTS Rirod_Import_Excel_Reg_Calculado (
  codigo_calculado {{IDENTITY}},
  codigo_import_campos_bd INTEGER NOT NULL REFERENCES Rirod_Import_Excel_Reg_Campos_BD (codigo_import_campos_bd),
  SQL TEXT
);
CREATE INDEX IF NOT EXISTS IX_Rirod_Import_Excel_Reg_Calculado_Campo ON Rirod_Import_Excel_Reg_Calculado (codigo_import_campos_bd);
CREATE TABLE IF NOT EXISTS Rirod_Import_Excel_Reg_Calculado_Param (
  codigo_calculado INTEGER NOT NULL REFERENCES Rirod_Import_Excel_Reg_Calculado (codigo_calculado),
  campo_planilha VARCHAR(200),
  nome_parametro VARCHAR(100)
);
CREATE INDEX IF NOT EXISTS IX_Rirod_Import_Excel_Reg_Calculado_Param ON Rirod_Import_Excel_Reg_Calculado_Param (codigo_calculado);
CREATE TABLE IF NOT EXISTS Rirod_Import_Excel_Reg_Condicao (
  codigo_condicao {{IDENTITY}},
  codigo_regra INTEGER NOT NULL REFERENCES Rirod_Import_Excel_Reg (codigo_regra),
  condicao VARCHAR(30),
  campo VARCHAR(400),
  comparacao VARCHAR(30),
  valor VARCHAR(255),
  resultado VARCHAR(255)
);
CREATE INDEX IF NOT EXISTS IX_Rirod_Import_Excel_Reg_Condicao_Regra ON Rirod_Import_Excel_Reg_Condicao (codigo_regra);
///

*** 4.76.D004
CREATE TABLE IF NOT EXISTS Rirod_Rotulo (
  codigo {{IDENTITY}},
  descricao_campo VARCHAR(128) NOT NULL,
  descricao_usuario VARCHAR(200)
);
CREATE INDEX IF NOT EXISTS IX_Rirod_Rotulo_Campo ON Rirod_Rotulo (descricao_campo);
///
