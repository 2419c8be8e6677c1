-- Lavrix database structure: the client contacts complete (the contact
-- picker and the client's contact tabs read them) and the indexes of the
-- universal picker's searches. Versions 1.91.D001 on.

*** 1.91.D001
-- Client contacts with every column of the contact record; the key, the
-- e-mail and the first telephone take the record's names.
ALTER TABLE Rirod_Contato_Cli RENAME COLUMN id_contato TO I_Cod;
ALTER TABLE Rirod_Contato_Cli RENAME COLUMN Email TO E_mail;
ALTER TABLE Rirod_Contato_Cli RENAME COLUMN Fone TO Fone1;
--@postgres
ALTER TABLE Rirod_Contato_Cli ALTER COLUMN E_mail TYPE VARCHAR(255);
--@end
ALTER TABLE Rirod_Contato_Cli ADD COLUMN IF NOT EXISTS Descricao VARCHAR(65);
ALTER TABLE Rirod_Contato_Cli ADD COLUMN IF NOT EXISTS Endereco TEXT;
ALTER TABLE Rirod_Contato_Cli ADD COLUMN IF NOT EXISTS Logradouro VARCHAR(90);
ALTER TABLE Rirod_Contato_Cli ADD COLUMN IF NOT EXISTS Numero VARCHAR(10);
ALTER TABLE Rirod_Contato_Cli ADD COLUMN IF NOT EXISTS Complemento VARCHAR(60);
ALTER TABLE Rirod_Contato_Cli ADD COLUMN IF NOT EXISTS Bairro VARCHAR(25);
ALTER TABLE Rirod_Contato_Cli ADD COLUMN IF NOT EXISTS Cidade VARCHAR(25);
ALTER TABLE Rirod_Contato_Cli ADD COLUMN IF NOT EXISTS CEP VARCHAR(9);
ALTER TABLE Rirod_Contato_Cli ADD COLUMN IF NOT EXISTS UF VARCHAR(2);
ALTER TABLE Rirod_Contato_Cli ADD COLUMN IF NOT EXISTS Fone2 VARCHAR(30);
ALTER TABLE Rirod_Contato_Cli ADD COLUMN IF NOT EXISTS Fone3 VARCHAR(30);
ALTER TABLE Rirod_Contato_Cli ADD COLUMN IF NOT EXISTS Fone4 VARCHAR(30);
ALTER TABLE Rirod_Contato_Cli ADD COLUMN IF NOT EXISTS Fax VARCHAR(30);
ALTER TABLE Rirod_Contato_Cli ADD COLUMN IF NOT EXISTS DATA_NASC VARCHAR(10);
-- The telephone password is kept sealed (crypto::seal) by its writer.
ALTER TABLE Rirod_Contato_Cli ADD COLUMN IF NOT EXISTS SenhaFone TEXT;
ALTER TABLE Rirod_Contato_Cli ADD COLUMN IF NOT EXISTS FormaTratamento VARCHAR(20);
ALTER TABLE Rirod_Contato_Cli ADD COLUMN IF NOT EXISTS Status INTEGER NOT NULL DEFAULT 0;
///

*** 1.91.D002
-- The picker's "contains" and "begins with" searches compare fold() of the
-- client's name and corporate name and of the folder code. PostgreSQL:
-- trigram GIN indexes on the folded values (fold is defined here as in the
-- program objects, which run after the structure). SQLite: FTS5 trigram
-- tables of the folded values, kept by triggers, whose matches the search
-- rechecks with its LIKE.
--@postgres
CREATE OR REPLACE FUNCTION fold(t TEXT) RETURNS TEXT
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT translate(lower(t),
    'ÁÀÂÃÄÅáàâãäåÉÈÊËéèêëÍÌÎÏíìîïÓÒÔÕÖóòôõöÚÙÛÜúùûüÇçÑñÝýÿ',
    'aaaaaaaaaaaaeeeeeeeeiiiiiiiioooooooooouuuuuuuuccnnyyy')
$$;
DO $$
BEGIN
  CREATE EXTENSION IF NOT EXISTS pg_trgm;
EXCEPTION WHEN OTHERS THEN
  RAISE NOTICE 'pg_trgm not available: the picker searches by a scan';
END $$;
DO $$
BEGIN
  IF EXISTS (SELECT 1 FROM pg_extension WHERE extname = 'pg_trgm') THEN
    CREATE INDEX IF NOT EXISTS IX_Rirod_CliFor_Nome_Fold_Trgm ON Rirod_CliFor USING gin (fold(Nome) gin_trgm_ops) WITH (fastupdate = off);
    CREATE INDEX IF NOT EXISTS IX_Rirod_CliFor_Razao_Fold_Trgm ON Rirod_CliFor USING gin (fold(Razao) gin_trgm_ops) WITH (fastupdate = off);
    CREATE INDEX IF NOT EXISTS IX_Rirod_Pastas_Codigo_Fold_Trgm ON Rirod_Pastas USING gin (fold(Codigo_Comp) gin_trgm_ops) WITH (fastupdate = off);
  END IF;
END $$;
--@end
--@sqlite
CREATE VIRTUAL TABLE IF NOT EXISTS Rirod_CliFor_Nomes USING fts5(Nome, Razao, tokenize='trigram');
CREATE TRIGGER IF NOT EXISTS TR_Rirod_CliFor_Nomes_Ins AFTER INSERT ON Rirod_CliFor
BEGIN
  INSERT INTO Rirod_CliFor_Nomes (rowid, Nome, Razao) VALUES (NEW.id_cliente, fold(NEW.Nome), fold(NEW.Razao));
END;
CREATE TRIGGER IF NOT EXISTS TR_Rirod_CliFor_Nomes_Del AFTER DELETE ON Rirod_CliFor
BEGIN
  DELETE FROM Rirod_CliFor_Nomes WHERE rowid = OLD.id_cliente;
END;
CREATE TRIGGER IF NOT EXISTS TR_Rirod_CliFor_Nomes_Upd AFTER UPDATE OF id_cliente, Nome, Razao ON Rirod_CliFor
BEGIN
  DELETE FROM Rirod_CliFor_Nomes WHERE rowid = OLD.id_cliente;
  INSERT INTO Rirod_CliFor_Nomes (rowid, Nome, Razao) VALUES (NEW.id_cliente, fold(NEW.Nome), fold(NEW.Razao));
END;
INSERT INTO Rirod_CliFor_Nomes (rowid, Nome, Razao) SELECT id_cliente, fold(Nome), fold(Razao) FROM Rirod_CliFor;
CREATE VIRTUAL TABLE IF NOT EXISTS Rirod_Pastas_Codigo USING fts5(Codigo_Comp, tokenize='trigram');
CREATE TRIGGER IF NOT EXISTS TR_Rirod_Pastas_Codigo_Ins AFTER INSERT ON Rirod_Pastas
BEGIN
  INSERT INTO Rirod_Pastas_Codigo (rowid, Codigo_Comp) VALUES (NEW.id_pasta, fold(NEW.Codigo_Comp));
END;
CREATE TRIGGER IF NOT EXISTS TR_Rirod_Pastas_Codigo_Del AFTER DELETE ON Rirod_Pastas
BEGIN
  DELETE FROM Rirod_Pastas_Codigo WHERE rowid = OLD.id_pasta;
END;
CREATE TRIGGER IF NOT EXISTS TR_Rirod_Pastas_Codigo_Upd AFTER UPDATE OF id_pasta, Codigo_Comp ON Rirod_Pastas
BEGIN
  DELETE FROM Rirod_Pastas_Codigo WHERE rowid = OLD.id_pasta;
  INSERT INTO Rirod_Pastas_Codigo (rowid, Codigo_Comp) VALUES (NEW.id_pasta, fold(NEW.Codigo_Comp));
END;
INSERT INTO Rirod_Pastas_Codigo (rowid, Codigo_Comp) SELECT id_pasta, fold(Codigo_Comp) FROM Rirod_Pastas;
--@end
///
