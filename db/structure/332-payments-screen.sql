-- Lavrix database structure: the payments screen.
-- Versions 3.32.D001 on.

*** 3.32.D001
-- The search of the payments screen filters by the beginning of the
-- account and of the client with a period of payment dates: an index of
-- each; on PostgreSQL with the pattern operator class, which LIKE needs
-- unless the database's collation is C (SQLite compares byte-wise already).
CREATE INDEX IF NOT EXISTS IX_Rirod_ContPrBx_Portador ON Rirod_ContPrBx (Portador, Dt_baixa);
--@postgres
CREATE INDEX IF NOT EXISTS IX_Rirod_ContPrBx_Portador_Prefixo ON Rirod_ContPrBx (Portador varchar_pattern_ops, Dt_baixa);
CREATE INDEX IF NOT EXISTS IX_Rirod_ContPrBx_Cliente_Prefixo ON Rirod_ContPrBx (Cliente varchar_pattern_ops, Dt_baixa);
--@end
///
