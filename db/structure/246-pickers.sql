-- Lavrix database structure: the indexes of the universal picker's lists
-- read in pages. Versions 2.46.D001 on.

*** 2.46.D001
-- The client lists are read in pages in the order the picker shows them:
-- the folded name (nulls as empty; "C" collation on PostgreSQL, as the
-- grid compares), the corporate name, the code. An index in that order
-- gives the first page of a broad search without sorting every match.
--@postgres
CREATE INDEX IF NOT EXISTS IX_Rirod_CliFor_Pagina ON Rirod_CliFor ((COALESCE(fold(Nome), '')) COLLATE "C", (COALESCE(Razao, '')), Codigo);
--@end
--@sqlite
CREATE INDEX IF NOT EXISTS IX_Rirod_CliFor_Pagina ON Rirod_CliFor (COALESCE(fold(Nome), ''), COALESCE(Razao, ''), Codigo);
--@end
///
