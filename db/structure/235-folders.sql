-- Lavrix database structure: the folder search compares process numbers
-- without regard to case or accents (fold). PostgreSQL: trigram GIN
-- indexes on the folded numbers, so that the search's "contains" still
-- reads an index (without pg_trgm it works by a scan). SQLite keeps its
-- FTS5 trigram tables (they match without regard to case). Versions
-- 2.35.D001 on.

*** 2.35.D001
--@postgres
DO $$
BEGIN
  IF EXISTS (SELECT 1 FROM pg_extension WHERE extname = 'pg_trgm') THEN
    CREATE INDEX IF NOT EXISTS IX_Rirod_Pastas_NumPrc1_Fold_Trgm ON Rirod_Pastas USING gin (fold(NumPrc1) gin_trgm_ops) WITH (fastupdate = off);
    CREATE INDEX IF NOT EXISTS IX_Rirod_Pastas_NumPrc2_Fold_Trgm ON Rirod_Pastas USING gin (fold(NumPrc2) gin_trgm_ops) WITH (fastupdate = off);
    CREATE INDEX IF NOT EXISTS IX_Rirod_Pastas_NumPrc3_Fold_Trgm ON Rirod_Pastas USING gin (fold(NumPrc3) gin_trgm_ops) WITH (fastupdate = off);
    CREATE INDEX IF NOT EXISTS IX_Rirod_Pastas_NumPrc4_Fold_Trgm ON Rirod_Pastas USING gin (fold(NumPrc4) gin_trgm_ops) WITH (fastupdate = off);
    CREATE INDEX IF NOT EXISTS IX_Rirod_Distribuicao_NumPrc_Fold_Trgm ON Rirod_Distribuicao USING gin (fold(D_NumPrc) gin_trgm_ops) WITH (fastupdate = off);
  END IF;
END $$;
--@end
///
