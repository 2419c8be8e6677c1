-- Lavrix database structure: what the report views read by folder code.
-- Versions 4.11.D001 on (the views themselves are program objects:
-- db/objects/411-reports.sql).

*** 4.11.D001
-- The principal and attached folders of a folder, the value entries of an
-- object by kind, the co-parties and signing lawyers of a folder.
CREATE INDEX IF NOT EXISTS IX_Rirod_Proclink_Apenso ON Rirod_Proclink (Apenso);
CREATE INDEX IF NOT EXISTS IX_Rirod_Proclink_Principal ON Rirod_Proclink (Principal);
CREATE INDEX IF NOT EXISTS IX_Rirod_Objetos_Valores_Objeto ON Rirod_Objetos_Valores (ObjetoMov_Id, objeto_campo);
CREATE INDEX IF NOT EXISTS IX_Rirod_Litis_Pasta ON Rirod_Litis (Codigo_Comp);
CREATE INDEX IF NOT EXISTS IX_Rirod_Litis_NaoCliente_Pasta ON Rirod_Litis_NaoCliente (Codigo_Comp);
CREATE INDEX IF NOT EXISTS IX_Rirod_pastas_adv_Pasta ON rirod_pastas_adv (Codigo_Comp, Codigo);
///

*** 4.11.D020
-- Saved report filters of the case-report screens: one header per filter,
-- its number from the insert, the name unique within the family.
CREATE TABLE IF NOT EXISTS rirod_pesquisa_relatorio (
  id_pesquisa {{IDENTITY}},
  nome_pesquisa VARCHAR(200) NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS IX_rirod_pesquisa_relatorio_nome ON rirod_pesquisa_relatorio (nome_pesquisa);
-- One row per filled control of the owner screen (a list box one row per item).
CREATE TABLE IF NOT EXISTS rirod_filtro_relatorio (
  id_pesquisa INTEGER NOT NULL DEFAULT 0,
  tipo_objeto VARCHAR(50) NOT NULL DEFAULT '',
  nome_objeto VARCHAR(50) NOT NULL DEFAULT '',
  texto_objeto VARCHAR(200) NOT NULL DEFAULT '',
  indice_objeto INTEGER NOT NULL DEFAULT 0,
  indice_filtro INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS IX_rirod_filtro_relatorio ON rirod_filtro_relatorio (id_pesquisa);
CREATE TABLE IF NOT EXISTS rirod_filtro_direto_relatorio (
  id_pesquisa INTEGER NOT NULL DEFAULT 0,
  tipo_objeto VARCHAR(50) NOT NULL DEFAULT '',
  nome_objeto VARCHAR(100) NOT NULL DEFAULT '',
  texto_objeto VARCHAR(250) NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS IX_rirod_filtro_direto_relatorio ON rirod_filtro_direto_relatorio (id_pesquisa);
-- The direct-filter lines of a filter as structured conditions (never SQL):
-- the owner's list, the line's order, its kind ('C' condition, '(' or ')'),
-- the connector ("E"/"OU"), the catalogue field, the operator's index, "não",
-- the two values and the description line as shown.
CREATE TABLE IF NOT EXISTS rirod_filtro_condicao_relatorio (
  id_pesquisa INTEGER NOT NULL,
  lista VARCHAR(50) NOT NULL DEFAULT '',
  ordem INTEGER NOT NULL DEFAULT 0,
  tipo VARCHAR(1) NOT NULL DEFAULT 'C',
  conector VARCHAR(3) NOT NULL DEFAULT '',
  campo VARCHAR(100) NOT NULL DEFAULT '',
  operador INTEGER NOT NULL DEFAULT 0,
  nao SMALLINT NOT NULL DEFAULT 0,
  valor1 VARCHAR(250) NOT NULL DEFAULT '',
  valor2 VARCHAR(250) NOT NULL DEFAULT '',
  descricao VARCHAR(500) NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS IX_rirod_filtro_condicao_relatorio ON rirod_filtro_condicao_relatorio (id_pesquisa, lista, ordem);
-- The same pair for the financial report screen.
CREATE TABLE IF NOT EXISTS Rirod_Pesquisa_Relatorio_Fin (
  Id_Pesquisa {{IDENTITY}},
  Nome_Pesquisa VARCHAR(200) NOT NULL DEFAULT ''
);
CREATE TABLE IF NOT EXISTS Rirod_Filtro_Relatorio_Fin (
  id_pesquisa INTEGER NOT NULL DEFAULT 0,
  tipo_objeto VARCHAR(50) NOT NULL DEFAULT '',
  nome_objeto VARCHAR(50) NOT NULL DEFAULT '',
  texto_objeto VARCHAR(200) NOT NULL DEFAULT '',
  indice_objeto INTEGER NOT NULL DEFAULT 0,
  indice_filtro INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS IX_Rirod_Filtro_Relatorio_Fin ON Rirod_Filtro_Relatorio_Fin (id_pesquisa);
///
