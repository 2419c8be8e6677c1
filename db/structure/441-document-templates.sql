-- Lavrix database structure: the legal-document templates. A template type
-- owns a base document (owner "Peticoes" in the document store) and ordered
-- sections of ordered items, each item with its fragment (owner "Petitems"),
-- restricted to a cost sector and to case objects; its unit and sector
-- lists; and each user's personalised structure. The orders are kept
-- 1..n by src/documents/data/pecasdados.h. Versions 4.41.D001 on.

*** 4.41.D001
-- The template types. A unit is renamed along by its foreign key; a sector
-- (no key: a group code may be typed) through the rename's column list.
CREATE TABLE IF NOT EXISTS Rirod_pecas_tipo (
  PT_id {{IDENTITY}},
  PT_Descricao VARCHAR(60) NOT NULL,
  PT_Setor VARCHAR(10),
  PT_Unidade VARCHAR(20) REFERENCES Rirod_Unidade (Codigo) ON UPDATE CASCADE,
  PT_Grupo VARCHAR(50)
);
CREATE INDEX IF NOT EXISTS IX_Rirod_pecas_tipo_Descricao ON Rirod_pecas_tipo (PT_Descricao);
///

*** 4.41.D002
-- The sections: titles unique within a template; a template with sections
-- cannot be deleted.
CREATE TABLE IF NOT EXISTS Rirod_Pecas_estrutura (
  PE_id {{IDENTITY}},
  PE_Descricao VARCHAR(60) NOT NULL,
  PE_Ordem INTEGER NOT NULL,
  PE_PT_ID INTEGER NOT NULL REFERENCES Rirod_pecas_tipo (PT_id) ON UPDATE CASCADE
);
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_Pecas_estrutura_Titulo ON Rirod_Pecas_estrutura (PE_Descricao, PE_PT_ID);
CREATE INDEX IF NOT EXISTS IX_Rirod_Pecas_estrutura_Tipo ON Rirod_Pecas_estrutura (PE_PT_ID, PE_Ordem);
///

*** 4.41.D003
-- The items of a section, gone with their section.
CREATE TABLE IF NOT EXISTS Rirod_pecas_peca (
  PP_id {{IDENTITY}},
  PP_Setor VARCHAR(10) REFERENCES Rirod_Setor (Codigo) ON UPDATE CASCADE,
  PP_Objeto VARCHAR(15) REFERENCES Rirod_Objetos (Codigo) ON UPDATE CASCADE,
  PP_PE_ID INTEGER REFERENCES Rirod_Pecas_estrutura (PE_id) ON UPDATE CASCADE ON DELETE CASCADE,
  PP_descricao VARCHAR(100) NOT NULL,
  PP_Principal SMALLINT NOT NULL DEFAULT 0,
  PP_Ordem INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS IX_Rirod_pecas_peca_Secao ON Rirod_pecas_peca (PP_PE_ID, PP_Ordem);
///

*** 4.41.D004
-- The further objects of an item, gone with their item.
CREATE TABLE IF NOT EXISTS Rirod_pecas_peca_obj (
  Obj_id {{IDENTITY}},
  Objeto VARCHAR(15) REFERENCES Rirod_Objetos (Codigo),
  Obj_PP_ID INTEGER REFERENCES Rirod_pecas_peca (PP_id) ON UPDATE CASCADE ON DELETE CASCADE
);
CREATE INDEX IF NOT EXISTS IX_Rirod_pecas_peca_obj_Item ON Rirod_pecas_peca_obj (Obj_PP_ID);
///

*** 4.41.D005
-- A template's lists of units and of sectors. No delete cascade from the
-- template: a template with list rows cannot be deleted.
CREATE TABLE IF NOT EXISTS Rirod_Pecas_Unidade (
  ID_Pecas_Unidade {{IDENTITY}},
  ID_Rirod_Pecas_Tipo INTEGER REFERENCES Rirod_pecas_tipo (PT_id) ON UPDATE CASCADE,
  Codigo_Rirod_Unidade VARCHAR(20) REFERENCES Rirod_Unidade (Codigo) ON DELETE CASCADE,
  Data_Insercao TIMESTAMP DEFAULT ({{NOW}}),
  Usuario_Insercao VARCHAR(30)
);
CREATE INDEX IF NOT EXISTS IX_Rirod_Pecas_Unidade_Tipo ON Rirod_Pecas_Unidade (ID_Rirod_Pecas_Tipo);
CREATE TABLE IF NOT EXISTS Rirod_Pecas_Setor (
  ID_Pecas_Setor {{IDENTITY}},
  ID_Rirod_Pecas_Tipo INTEGER REFERENCES Rirod_pecas_tipo (PT_id) ON UPDATE CASCADE,
  Codigo_Rirod_Setor VARCHAR(10) REFERENCES Rirod_Setor (Codigo) ON DELETE CASCADE,
  Data_Insercao TIMESTAMP DEFAULT ({{NOW}}),
  Usuario_Insercao VARCHAR(30)
);
CREATE INDEX IF NOT EXISTS IX_Rirod_Pecas_Setor_Tipo ON Rirod_Pecas_Setor (ID_Rirod_Pecas_Tipo);
--@postgres
ALTER TABLE Rirod_Pecas_Unidade ALTER COLUMN Usuario_Insercao SET DEFAULT current_user;
ALTER TABLE Rirod_Pecas_Setor ALTER COLUMN Usuario_Insercao SET DEFAULT current_user;
--@end
///

*** 4.41.D006
-- Each user's personalised structure: an item once per user, template and
-- section.
CREATE TABLE IF NOT EXISTS Rirod_Pecas_Personalizacao (
  PU_ID {{IDENTITY}},
  PU_User VARCHAR(30) NOT NULL REFERENCES Rirod_Sistema (Codigo) ON UPDATE CASCADE ON DELETE CASCADE,
  PU_PP_ID INTEGER NOT NULL,
  PU_Ordem INTEGER NOT NULL,
  PU_PT_ID INTEGER NOT NULL REFERENCES Rirod_pecas_tipo (PT_id) ON UPDATE CASCADE ON DELETE CASCADE,
  PU_PE_ID INTEGER
);
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_Pecas_Personalizacao ON Rirod_Pecas_Personalizacao (PU_PT_ID, PU_User, PU_PE_ID, PU_PP_ID);
///

*** 4.41.D007
-- Renaming a sector, a unit, an object or a user carries these columns along.
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho) VALUES
  ('Rirod_Setor', 'Codigo', 'Rirod_pecas_tipo', 'PT_Setor'),
  ('Rirod_Setor', 'Codigo', 'Rirod_pecas_peca', 'PP_Setor'),
  ('Rirod_Setor', 'Codigo', 'Rirod_Pecas_Setor', 'Codigo_Rirod_Setor'),
  ('Rirod_Unidade', 'Codigo', 'Rirod_pecas_tipo', 'PT_Unidade'),
  ('Rirod_Unidade', 'Codigo', 'Rirod_Pecas_Unidade', 'Codigo_Rirod_Unidade'),
  ('Rirod_Objetos', 'Codigo', 'Rirod_pecas_peca', 'PP_Objeto'),
  ('Rirod_Objetos', 'Codigo', 'Rirod_pecas_peca_obj', 'Objeto'),
  ('Rirod_Sistema', 'Codigo', 'Rirod_Pecas_Personalizacao', 'PU_User')
ON CONFLICT DO NOTHING;
///
