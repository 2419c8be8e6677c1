-- Lavrix database structure: the small code registries (client roles,
-- contact and contract types, joinder statuses, object types and reasons,
-- ventures, contract rescission and guarantee types, legislation and
-- keywords, folder classifications, document types, financial and economic
-- groups, client subgroups, opinion themes, proposal codes, products,
-- categories and brands). Versions 2.16.D001 on.

*** 2.16.D001
-- Client roles in a case: the opposite role, the English description and
-- the synchronisation key.
ALTER TABLE Rirod_TipoDema ADD COLUMN IF NOT EXISTS oposto VARCHAR(20);
ALTER TABLE Rirod_TipoDema ADD COLUMN IF NOT EXISTS Descricao_Ingles VARCHAR(100);
ALTER TABLE Rirod_TipoDema ADD COLUMN IF NOT EXISTS chaveSync VARCHAR(200);
CREATE TABLE IF NOT EXISTS Rirod_Tipo_contrato (
  Id {{IDENTITY}},
  Descricao VARCHAR(30)
);
-- Contract rescission and guarantee types of client contracts.
CREATE TABLE IF NOT EXISTS Rirod_contrato_cliente_recisao (
  Codigo VARCHAR(50) NOT NULL PRIMARY KEY,
  Descricao VARCHAR(200) NOT NULL
);
CREATE TABLE IF NOT EXISTS Rirod_contrato_cliente_garantia (
  Codigo VARCHAR(50) NOT NULL PRIMARY KEY,
  Descricao VARCHAR(50)
);
-- Contract types of the two contract parts; the code is unique.
CREATE TABLE IF NOT EXISTS Rirod_Contratos_Tipo (
  id {{IDENTITY}},
  codigo VARCHAR(50) NOT NULL,
  descricao VARCHAR(100) NOT NULL
);
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_Contratos_Tipo_codigo ON Rirod_Contratos_Tipo (codigo);
-- Object reasons and their types.
CREATE TABLE IF NOT EXISTS Rirod_Objetos_Tipo_Motivo (
  OTM_Id {{IDENTITY}},
  Descricao VARCHAR(50) NOT NULL
);
CREATE TABLE IF NOT EXISTS Rirod_Objetos_Motivo (
  OM_Id {{IDENTITY}},
  Codigo VARCHAR(50) NOT NULL,
  Descricao VARCHAR(70) NOT NULL,
  OTM_Id INTEGER,
  Inativo SMALLINT NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_Objetos_Motivo_Codigo ON Rirod_Objetos_Motivo (Codigo);
///

*** 2.16.D002
-- Legislation and keywords of legal opinions are numbered by the database.
CREATE TABLE Rirod_Legislacao_Nova (
  Codigo {{IDENTITY}},
  Descricao VARCHAR(200) NOT NULL
);
INSERT INTO Rirod_Legislacao_Nova (Descricao)
  SELECT SUBSTR(COALESCE(Descricao, Codigo), 1, 200) FROM Rirod_Legislacao ORDER BY Codigo;
DROP TABLE Rirod_Legislacao;
ALTER TABLE Rirod_Legislacao_Nova RENAME TO Rirod_Legislacao;
CREATE TABLE Rirod_PalavraChave_Nova (
  Codigo {{IDENTITY}},
  Descricao VARCHAR(200) NOT NULL
);
INSERT INTO Rirod_PalavraChave_Nova (Descricao)
  SELECT SUBSTR(COALESCE(Descricao, Codigo), 1, 200) FROM Rirod_PalavraChave ORDER BY Codigo;
DROP TABLE Rirod_PalavraChave;
ALTER TABLE Rirod_PalavraChave_Nova RENAME TO Rirod_PalavraChave;
///

*** 2.16.D003
-- Economic groups: the web login, the digest of its password and its
-- profile; client subgroups.
ALTER TABLE Rirod_GrupoCliente ADD COLUMN IF NOT EXISTS Login VARCHAR(50);
ALTER TABLE Rirod_GrupoCliente ADD COLUMN IF NOT EXISTS SenhaLogin VARCHAR(32);
ALTER TABLE Rirod_GrupoCliente ADD COLUMN IF NOT EXISTS CodPerfilLogin SMALLINT;
ALTER TABLE Lavweb_usuario ADD COLUMN IF NOT EXISTS codigo_ge VARCHAR(20);
ALTER TABLE Lavweb_usuario ADD COLUMN IF NOT EXISTS codigo_gf INTEGER;
ALTER TABLE Lavweb_usuario ADD COLUMN IF NOT EXISTS Codigo_Cli VARCHAR(20);
CREATE TABLE IF NOT EXISTS rirod_subgrupo_cliente (
  id {{IDENTITY}},
  cliente VARCHAR(14),
  grupo VARCHAR(15)
);
-- A renamed group follows into its clients and web users.
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho)
  SELECT 'Rirod_GrupoCliente', 'Codigo', 'Rirod_CliFor', 'GrupoCli'
  WHERE NOT EXISTS (SELECT 1 FROM Rirod_LinksRel WHERE TabelaMestre = 'Rirod_GrupoCliente' AND TabelaFilha = 'Rirod_CliFor' AND CampoFilho = 'GrupoCli');
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho)
  SELECT 'Rirod_GrupoCliente', 'Codigo', 'Lavweb_usuario', 'codigo_ge'
  WHERE NOT EXISTS (SELECT 1 FROM Rirod_LinksRel WHERE TabelaMestre = 'Rirod_GrupoCliente' AND TabelaFilha = 'Lavweb_usuario' AND CampoFilho = 'codigo_ge');
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho)
  SELECT 'Rirod_GrupoCliente', 'Codigo', 'rirod_subgrupo_cliente', 'grupo'
  WHERE NOT EXISTS (SELECT 1 FROM Rirod_LinksRel WHERE TabelaMestre = 'Rirod_GrupoCliente' AND TabelaFilha = 'rirod_subgrupo_cliente' AND CampoFilho = 'grupo');
-- Renamed document types, client roles and financial groups follow too.
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho)
  SELECT 'Rirod_TipoDema', 'Codigo', 'Rirod_Pastas', 'TipoDemanda'
  WHERE NOT EXISTS (SELECT 1 FROM Rirod_LinksRel WHERE TabelaMestre = 'Rirod_TipoDema' AND TabelaFilha = 'Rirod_Pastas' AND CampoFilho = 'TipoDemanda');
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho)
  SELECT 'Rirod_Tipo_Contato', 'Descricao', 'Rirod_Contato', 'Tipo'
  WHERE NOT EXISTS (SELECT 1 FROM Rirod_LinksRel WHERE TabelaMestre = 'Rirod_Tipo_Contato' AND TabelaFilha = 'Rirod_Contato' AND CampoFilho = 'Tipo');
///

*** 2.16.D004
-- Opinion themes carry their creation moment; proposal sub-statuses their
-- dotted code and state; product categories and brands.
ALTER TABLE Rirod_ParecerTemas ADD COLUMN IF NOT EXISTS DataCadastro TIMESTAMP;
ALTER TABLE Rirod_SubStatus_Proposta ADD COLUMN IF NOT EXISTS Codigo VARCHAR(20);
ALTER TABLE Rirod_SubStatus_Proposta ADD COLUMN IF NOT EXISTS Status SMALLINT NOT NULL DEFAULT 1;
CREATE TABLE IF NOT EXISTS Rirod_Produto_Categoria (
  id_categoria {{IDENTITY}},
  descricao VARCHAR(100),
  sigla VARCHAR(20)
);
CREATE TABLE IF NOT EXISTS Rirod_Produto_Marca (
  id_marca {{IDENTITY}},
  descricao VARCHAR(100) NOT NULL
);
--@postgres
ALTER TABLE Rirod_CPR_SubStatus ALTER COLUMN descricao TYPE VARCHAR(150);
ALTER TABLE Rirod_Ident_Proposta ALTER COLUMN Descricao TYPE VARCHAR(200);
ALTER TABLE rirod_produto ALTER COLUMN descricao TYPE VARCHAR(200);
ALTER TABLE rirod_produto ALTER COLUMN codigo_produto TYPE VARCHAR(50);
--@end
///
