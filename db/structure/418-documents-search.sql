-- Lavrix database structure: the document search's "contains" fields
-- ("Descrição que contenha", "Nome que contenha") compare fold() of the
-- document's description and file name. PostgreSQL: trigram GIN indexes on
-- the folded values, so a search over the whole store reads the index
-- instead of folding every row (without pg_trgm it works by a scan).
-- SQLite reads the documents in date order and stops at the first screen.
-- Versions 4.18.D001 on.

*** 4.18.D001
--@postgres
DO $$
BEGIN
  CREATE EXTENSION IF NOT EXISTS pg_trgm;
EXCEPTION WHEN OTHERS THEN
  RAISE NOTICE 'pg_trgm not available: the document search reads every row';
END $$;
DO $$
BEGIN
  IF EXISTS (SELECT 1 FROM pg_extension WHERE extname = 'pg_trgm') THEN
    CREATE INDEX IF NOT EXISTS IX_Rirod_Ged_Main_Descricao_Fold_Trgm ON Rirod_Ged_Main USING gin (fold(Descricao) gin_trgm_ops) WITH (fastupdate = off);
    CREATE INDEX IF NOT EXISTS IX_Rirod_Ged_Main_Nome_Fold_Trgm ON Rirod_Ged_Main USING gin (fold(Nome) gin_trgm_ops) WITH (fastupdate = off);
  END IF;
END $$;
--@end
///
