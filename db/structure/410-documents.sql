-- Lavrix database structure: the document store. Its documents, their links
-- to owners, their stored versions and their tags. Versions 4.10.D001 on.
-- The database keeps no rule of its own here: the documents' one writer
-- (src/documents/data/gravacaoged.h) writes the link row of a new document
-- and removes links, versions and tags with it, in one transaction.

*** 4.10.D001
-- The document row gains the columns the document screens carry; the
-- version and status get their defaults and are required.
ALTER TABLE Rirod_Ged_Main ADD COLUMN IF NOT EXISTS Seguranca VARCHAR(50);
ALTER TABLE Rirod_Ged_Main ADD COLUMN IF NOT EXISTS Arquivo {{BLOB}};
ALTER TABLE Rirod_Ged_Main ADD COLUMN IF NOT EXISTS Data_morto TIMESTAMP;
ALTER TABLE Rirod_Ged_Main ADD COLUMN IF NOT EXISTS PagIni INTEGER;
ALTER TABLE Rirod_Ged_Main ADD COLUMN IF NOT EXISTS PagFim INTEGER;
ALTER TABLE Rirod_Ged_Main ADD COLUMN IF NOT EXISTS chaveSync VARCHAR(200);
ALTER TABLE Rirod_Ged_Main ADD COLUMN IF NOT EXISTS id_pasta INTEGER;
ALTER TABLE Rirod_Ged_Main ADD COLUMN IF NOT EXISTS DtHoraAtualizacaoReg TIMESTAMP;
ALTER TABLE Rirod_Ged_Main ADD COLUMN IF NOT EXISTS DocPrincipalProtocolo SMALLINT;
ALTER TABLE Rirod_Ged_Main ADD COLUMN IF NOT EXISTS Data_integracao TIMESTAMP;
ALTER TABLE Rirod_Ged_Main ADD COLUMN IF NOT EXISTS PP_id INTEGER;
UPDATE Rirod_Ged_Main SET Arq_Versao = 0 WHERE Arq_Versao IS NULL;
UPDATE Rirod_Ged_Main SET Arq_Status = 'N_Processado' WHERE Arq_Status IS NULL;
UPDATE Rirod_Ged_Main SET Responsavel = '' WHERE Responsavel IS NULL;
UPDATE Rirod_Ged_Main SET Id_OR = 0 WHERE Id_OR IS NULL;
--@postgres
ALTER TABLE Rirod_Ged_Main ALTER COLUMN Tabela_OR TYPE VARCHAR(60);
ALTER TABLE Rirod_Ged_Main ALTER COLUMN Responsavel TYPE VARCHAR(50);
ALTER TABLE Rirod_Ged_Main ALTER COLUMN Responsavel SET DEFAULT '';
ALTER TABLE Rirod_Ged_Main ALTER COLUMN Responsavel SET NOT NULL;
ALTER TABLE Rirod_Ged_Main ALTER COLUMN Unidade TYPE VARCHAR(50);
ALTER TABLE Rirod_Ged_Main ALTER COLUMN Arq_tipo TYPE VARCHAR(40);
ALTER TABLE Rirod_Ged_Main ALTER COLUMN Arq_Status TYPE VARCHAR(30);
ALTER TABLE Rirod_Ged_Main ALTER COLUMN Arq_usuario TYPE VARCHAR(100);
ALTER TABLE Rirod_Ged_Main ALTER COLUMN Link TYPE VARCHAR(450);
ALTER TABLE Rirod_Ged_Main ALTER COLUMN Arq_nick TYPE VARCHAR(500);
ALTER TABLE Rirod_Ged_Main ALTER COLUMN Arq_Versao SET DEFAULT 0;
ALTER TABLE Rirod_Ged_Main ALTER COLUMN Arq_Versao SET NOT NULL;
ALTER TABLE Rirod_Ged_Main ALTER COLUMN Arq_Status SET DEFAULT 'N_Processado';
ALTER TABLE Rirod_Ged_Main ALTER COLUMN Arq_Status SET NOT NULL;
--@end
--@sqlite
CREATE TABLE Rirod_Ged_Main_Nova (
  ID_doc {{IDENTITY}},
  Tabela_OR VARCHAR(60),
  Codigo_OR VARCHAR(70),
  Id_OR INTEGER,
  Descricao VARCHAR(255),
  Link VARCHAR(450),
  Data TIMESTAMP,
  Nome VARCHAR(255),
  Responsavel VARCHAR(50) NOT NULL DEFAULT '',
  Unidade VARCHAR(50),
  Seguranca VARCHAR(50),
  Arquivo BLOB,
  Arq_tipo VARCHAR(40),
  Arq_Versao INTEGER NOT NULL DEFAULT 0,
  Arq_Status VARCHAR(30) NOT NULL DEFAULT 'N_Processado',
  Arq_usuario VARCHAR(100),
  Arq_nick VARCHAR(500),
  Data_morto TIMESTAMP,
  PagIni INTEGER,
  PagFim INTEGER,
  Texto TEXT,
  Obs TEXT,
  chaveSync VARCHAR(200),
  id_pasta INTEGER,
  DtHoraAtualizacaoReg TIMESTAMP,
  DocPrincipalProtocolo SMALLINT,
  Data_integracao TIMESTAMP,
  PP_id INTEGER
);
INSERT INTO Rirod_Ged_Main_Nova (ID_doc, Tabela_OR, Codigo_OR, Id_OR, Descricao, Link, Data, Nome, Responsavel, Unidade,
  Seguranca, Arquivo, Arq_tipo, Arq_Versao, Arq_Status, Arq_usuario, Arq_nick, Data_morto, PagIni, PagFim, Texto, Obs,
  chaveSync, id_pasta, DtHoraAtualizacaoReg, DocPrincipalProtocolo, Data_integracao, PP_id)
  SELECT ID_doc, Tabela_OR, Codigo_OR, Id_OR, Descricao, Link, Data, Nome, Responsavel, Unidade,
  Seguranca, Arquivo, Arq_tipo, Arq_Versao, Arq_Status, Arq_usuario, Arq_nick, Data_morto, PagIni, PagFim, Texto, Obs,
  chaveSync, id_pasta, DtHoraAtualizacaoReg, DocPrincipalProtocolo, Data_integracao, PP_id FROM Rirod_Ged_Main;
DROP TABLE Rirod_Ged_Main;
ALTER TABLE Rirod_Ged_Main_Nova RENAME TO Rirod_Ged_Main;
CREATE INDEX IF NOT EXISTS IX_Rirod_Ged_Main_Dono ON Rirod_Ged_Main (Tabela_OR, Codigo_OR);
--@end
CREATE INDEX IF NOT EXISTS IX_Rirod_Ged_Main_Codigo_OR ON Rirod_Ged_Main (Codigo_OR);
CREATE INDEX IF NOT EXISTS IX_Rirod_Ged_Main_Id_OR ON Rirod_Ged_Main (Id_OR);
CREATE INDEX IF NOT EXISTS IX_Rirod_Ged_Main_Tabela_OR ON Rirod_Ged_Main (Tabela_OR);
CREATE INDEX IF NOT EXISTS IX_Rirod_Ged_Main_Responsavel ON Rirod_Ged_Main (Responsavel);
CREATE INDEX IF NOT EXISTS IX_Rirod_Ged_Main_Arq_nick ON Rirod_Ged_Main (Arq_nick);
CREATE INDEX IF NOT EXISTS IX_Rirod_Ged_Main_Data ON Rirod_Ged_Main (Data);
CREATE INDEX IF NOT EXISTS IX_Rirod_Ged_Main_Nome ON Rirod_Ged_Main (Nome);
CREATE INDEX IF NOT EXISTS IX_Rirod_Ged_Main_Arq_Status ON Rirod_Ged_Main (Arq_Status);
///

*** 4.10.D002
-- The links get their own id, when and by whom they were made; the owner
-- itself is sub-id 0, so one owner holds a document once.
UPDATE Rirod_GEDlig SET Id_id_or = 0 WHERE Id_id_or IS NULL;
UPDATE Rirod_GEDlig SET Id_tabela_or = '' WHERE Id_tabela_or IS NULL;
UPDATE Rirod_GEDlig SET Id_codigo_or = '' WHERE Id_codigo_or IS NULL;
--@postgres
ALTER TABLE Rirod_GEDlig ADD COLUMN IF NOT EXISTS ID_lig {{IDENTITY}};
ALTER TABLE Rirod_GEDlig ADD COLUMN IF NOT EXISTS dt_inserido TIMESTAMP DEFAULT {{NOW}};
ALTER TABLE Rirod_GEDlig ADD COLUMN IF NOT EXISTS usuario_insercao VARCHAR(100) DEFAULT current_user;
ALTER TABLE Rirod_GEDlig ALTER COLUMN Id_tabela_or TYPE VARCHAR(60);
ALTER TABLE Rirod_GEDlig ALTER COLUMN Id_tabela_or SET NOT NULL;
ALTER TABLE Rirod_GEDlig ALTER COLUMN Id_codigo_or SET NOT NULL;
ALTER TABLE Rirod_GEDlig ALTER COLUMN Id_id_or SET DEFAULT 0;
DELETE FROM Rirod_GEDlig A USING Rirod_GEDlig B
  WHERE A.Id_tabela_or = B.Id_tabela_or AND A.Id_codigo_or = B.Id_codigo_or AND A.Id_id_or = B.Id_id_or
    AND A.Id_id_doc = B.Id_id_doc AND A.ID_lig > B.ID_lig;
--@end
--@sqlite
CREATE TABLE Rirod_GEDlig_Nova (
  ID_lig {{IDENTITY}},
  Id_tabela_or VARCHAR(60) NOT NULL,
  Id_codigo_or VARCHAR(70) NOT NULL,
  Id_id_or INTEGER DEFAULT 0,
  Id_id_doc INTEGER NOT NULL,
  dt_inserido TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
  usuario_insercao VARCHAR(100)
);
INSERT INTO Rirod_GEDlig_Nova (Id_tabela_or, Id_codigo_or, Id_id_or, Id_id_doc)
  SELECT DISTINCT Id_tabela_or, Id_codigo_or, Id_id_or, Id_id_doc FROM Rirod_GEDlig;
DROP TABLE Rirod_GEDlig;
ALTER TABLE Rirod_GEDlig_Nova RENAME TO Rirod_GEDlig;
CREATE INDEX IF NOT EXISTS IX_Rirod_GEDlig_Tabela_Codigo ON Rirod_GEDlig (Id_tabela_or, Id_codigo_or);
--@end
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_GEDlig_Dono_Doc ON Rirod_GEDlig (Id_tabela_or, Id_codigo_or, Id_id_or, Id_id_doc);
CREATE INDEX IF NOT EXISTS IX_Rirod_GEDlig_Doc ON Rirod_GEDlig (Id_id_doc);
///

*** 4.10.D003
-- The stored versions get their own id; a document holds each version once.
UPDATE Rirod_Ged_Hist SET Hist_versao = 0 WHERE Hist_versao IS NULL;
UPDATE Rirod_Ged_Hist SET Hist_usuario = '' WHERE Hist_usuario IS NULL;
--@postgres
ALTER TABLE Rirod_Ged_Hist ADD COLUMN IF NOT EXISTS id_hist {{IDENTITY}};
ALTER TABLE Rirod_Ged_Hist ALTER COLUMN Hist_versao SET NOT NULL;
ALTER TABLE Rirod_Ged_Hist ALTER COLUMN Hist_link TYPE VARCHAR(450);
ALTER TABLE Rirod_Ged_Hist ALTER COLUMN Hist_Nick TYPE VARCHAR(500);
ALTER TABLE Rirod_Ged_Hist ALTER COLUMN Hist_usuario TYPE VARCHAR(100);
ALTER TABLE Rirod_Ged_Hist ALTER COLUMN Hist_usuario SET DEFAULT '';
ALTER TABLE Rirod_Ged_Hist ALTER COLUMN Hist_usuario SET NOT NULL;
DELETE FROM Rirod_Ged_Hist A USING Rirod_Ged_Hist B
  WHERE A.Id_doc = B.Id_doc AND A.Hist_versao = B.Hist_versao AND A.id_hist > B.id_hist;
--@end
--@sqlite
CREATE TABLE Rirod_Ged_Hist_Nova (
  id_hist {{IDENTITY}},
  Id_doc INTEGER NOT NULL,
  Data_hist TIMESTAMP,
  Hist_versao INTEGER NOT NULL,
  Hist_link VARCHAR(450),
  Hist_Nick VARCHAR(500),
  Hist_usuario VARCHAR(100) NOT NULL DEFAULT ''
);
INSERT INTO Rirod_Ged_Hist_Nova (Id_doc, Data_hist, Hist_versao, Hist_link, Hist_Nick, Hist_usuario)
  SELECT Id_doc, MAX(Data_hist), Hist_versao, MAX(Hist_link), MAX(Hist_Nick), MAX(Hist_usuario)
  FROM Rirod_Ged_Hist GROUP BY Id_doc, Hist_versao;
DROP TABLE Rirod_Ged_Hist;
ALTER TABLE Rirod_Ged_Hist_Nova RENAME TO Rirod_Ged_Hist;
--@end
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_Ged_Hist_Versao ON Rirod_Ged_Hist (Id_doc, Hist_versao);
///

*** 4.10.D004
-- The tag catalogue (a group and its tags) and the tags of each document.
CREATE TABLE IF NOT EXISTS Rirod_ged_MetaCod (
  MDC_ID {{IDENTITY}},
  MDC_Categoria VARCHAR(80) NOT NULL,
  MDC_Descricao VARCHAR(100) NOT NULL
);
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_ged_MetaCod ON Rirod_ged_MetaCod (MDC_Categoria, MDC_Descricao);
CREATE TABLE IF NOT EXISTS Rirod_ged_Meta (
  MD_ID {{IDENTITY}},
  MD_IDDOC INTEGER NOT NULL REFERENCES Rirod_Ged_Main (ID_doc) ON DELETE CASCADE,
  MD_IDMETA INTEGER NOT NULL REFERENCES Rirod_ged_MetaCod (MDC_ID) ON DELETE CASCADE
);
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_ged_Meta ON Rirod_ged_Meta (MD_IDDOC, MD_IDMETA);
CREATE INDEX IF NOT EXISTS IX_Rirod_ged_Meta_Meta ON Rirod_ged_Meta (MD_IDMETA);
///
