-- Lavrix database structure: trigram indexes of the process numbers, so
-- that the folder search's "contains" on them reads the index instead of
-- every folder. PostgreSQL: pg_trgm GIN indexes on the columns themselves
-- (the LIKE the search sends uses them as written; without the extension
-- the search still works, by a scan), written through at once so that a
-- search never reads a long list of pending entries. SQLite: one FTS5 table with the
-- trigram tokenizer over the folder's numbers, kept by triggers from the
-- folder row (index upkeep only), whose matches the search rechecks with
-- its LIKE. Versions 1.79.D001 on.

*** 1.79.D001
--@postgres
DO $$
BEGIN
  CREATE EXTENSION IF NOT EXISTS pg_trgm;
EXCEPTION WHEN OTHERS THEN
  RAISE NOTICE 'pg_trgm not available: process numbers are searched by a scan';
END $$;
DO $$
BEGIN
  IF EXISTS (SELECT 1 FROM pg_extension WHERE extname = 'pg_trgm') THEN
    CREATE INDEX IF NOT EXISTS IX_Rirod_Pastas_NumPrc1_Trgm ON Rirod_Pastas USING gin (NumPrc1 gin_trgm_ops) WITH (fastupdate = off);
    CREATE INDEX IF NOT EXISTS IX_Rirod_Pastas_NumPrc2_Trgm ON Rirod_Pastas USING gin (NumPrc2 gin_trgm_ops) WITH (fastupdate = off);
    CREATE INDEX IF NOT EXISTS IX_Rirod_Pastas_NumPrc3_Trgm ON Rirod_Pastas USING gin (NumPrc3 gin_trgm_ops) WITH (fastupdate = off);
    CREATE INDEX IF NOT EXISTS IX_Rirod_Pastas_NumPrc4_Trgm ON Rirod_Pastas USING gin (NumPrc4 gin_trgm_ops) WITH (fastupdate = off);
    CREATE INDEX IF NOT EXISTS IX_Rirod_Pastas_Sonumeros_Trgm ON Rirod_Pastas USING gin (NumPrc1_Sonumeros gin_trgm_ops) WITH (fastupdate = off);
    CREATE INDEX IF NOT EXISTS IX_Rirod_Distribuicao_NumPrc_Trgm ON Rirod_Distribuicao USING gin (D_NumPrc gin_trgm_ops) WITH (fastupdate = off);
    CREATE INDEX IF NOT EXISTS IX_Rirod_Distribuicao_Sonumeros_Trgm ON Rirod_Distribuicao USING gin (D_NumPrc_Sonumeros gin_trgm_ops) WITH (fastupdate = off);
  END IF;
END $$;
--@end
--@sqlite
CREATE VIRTUAL TABLE IF NOT EXISTS Rirod_Pastas_NumPrc USING fts5(
  NumPrc1, NumPrc2, NumPrc3, NumPrc4, NumPrc1_Sonumeros,
  content='Rirod_Pastas', content_rowid='id_pasta', tokenize='trigram');
CREATE TRIGGER IF NOT EXISTS TR_Rirod_Pastas_NumPrc_Ins AFTER INSERT ON Rirod_Pastas
BEGIN
  INSERT INTO Rirod_Pastas_NumPrc (rowid, NumPrc1, NumPrc2, NumPrc3, NumPrc4, NumPrc1_Sonumeros)
  VALUES (NEW.id_pasta, NEW.NumPrc1, NEW.NumPrc2, NEW.NumPrc3, NEW.NumPrc4, NEW.NumPrc1_Sonumeros);
END;
CREATE TRIGGER IF NOT EXISTS TR_Rirod_Pastas_NumPrc_Del AFTER DELETE ON Rirod_Pastas
BEGIN
  INSERT INTO Rirod_Pastas_NumPrc (Rirod_Pastas_NumPrc, rowid, NumPrc1, NumPrc2, NumPrc3, NumPrc4, NumPrc1_Sonumeros)
  VALUES ('delete', OLD.id_pasta, OLD.NumPrc1, OLD.NumPrc2, OLD.NumPrc3, OLD.NumPrc4, OLD.NumPrc1_Sonumeros);
END;
CREATE TRIGGER IF NOT EXISTS TR_Rirod_Pastas_NumPrc_Upd
AFTER UPDATE OF id_pasta, NumPrc1, NumPrc2, NumPrc3, NumPrc4, NumPrc1_Sonumeros ON Rirod_Pastas
BEGIN
  INSERT INTO Rirod_Pastas_NumPrc (Rirod_Pastas_NumPrc, rowid, NumPrc1, NumPrc2, NumPrc3, NumPrc4, NumPrc1_Sonumeros)
  VALUES ('delete', OLD.id_pasta, OLD.NumPrc1, OLD.NumPrc2, OLD.NumPrc3, OLD.NumPrc4, OLD.NumPrc1_Sonumeros);
  INSERT INTO Rirod_Pastas_NumPrc (rowid, NumPrc1, NumPrc2, NumPrc3, NumPrc4, NumPrc1_Sonumeros)
  VALUES (NEW.id_pasta, NEW.NumPrc1, NEW.NumPrc2, NEW.NumPrc3, NEW.NumPrc4, NEW.NumPrc1_Sonumeros);
END;
INSERT INTO Rirod_Pastas_NumPrc (Rirod_Pastas_NumPrc) VALUES ('rebuild');
CREATE VIRTUAL TABLE IF NOT EXISTS Rirod_Distribuicao_NumPrc USING fts5(
  D_NumPrc, D_NumPrc_Sonumeros, content='Rirod_Distribuicao', content_rowid='D_Codigo', tokenize='trigram');
CREATE TRIGGER IF NOT EXISTS TR_Rirod_Distribuicao_NumPrc_Ins AFTER INSERT ON Rirod_Distribuicao
BEGIN
  INSERT INTO Rirod_Distribuicao_NumPrc (rowid, D_NumPrc, D_NumPrc_Sonumeros)
  VALUES (NEW.D_Codigo, NEW.D_NumPrc, NEW.D_NumPrc_Sonumeros);
END;
CREATE TRIGGER IF NOT EXISTS TR_Rirod_Distribuicao_NumPrc_Del AFTER DELETE ON Rirod_Distribuicao
BEGIN
  INSERT INTO Rirod_Distribuicao_NumPrc (Rirod_Distribuicao_NumPrc, rowid, D_NumPrc, D_NumPrc_Sonumeros)
  VALUES ('delete', OLD.D_Codigo, OLD.D_NumPrc, OLD.D_NumPrc_Sonumeros);
END;
CREATE TRIGGER IF NOT EXISTS TR_Rirod_Distribuicao_NumPrc_Upd
AFTER UPDATE OF D_Codigo, D_NumPrc, D_NumPrc_Sonumeros ON Rirod_Distribuicao
BEGIN
  INSERT INTO Rirod_Distribuicao_NumPrc (Rirod_Distribuicao_NumPrc, rowid, D_NumPrc, D_NumPrc_Sonumeros)
  VALUES ('delete', OLD.D_Codigo, OLD.D_NumPrc, OLD.D_NumPrc_Sonumeros);
  INSERT INTO Rirod_Distribuicao_NumPrc (rowid, D_NumPrc, D_NumPrc_Sonumeros)
  VALUES (NEW.D_Codigo, NEW.D_NumPrc, NEW.D_NumPrc_Sonumeros);
END;
INSERT INTO Rirod_Distribuicao_NumPrc (Rirod_Distribuicao_NumPrc) VALUES ('rebuild');
--@end
///

*** 1.79.D002
-- The lawyer registry's flag of the lawyers offered in case folders (the
-- loans list of the folder search reads it).
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS VisualizarAdvPasta SMALLINT;
///
