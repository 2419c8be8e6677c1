-- The movements report reads one client's folders by the "begins with"
-- client filter: on PostgreSQL LIKE needs the pattern operator class for an
-- index unless the database's collation is C (SQLite compares byte-wise).

*** 4.73.D001
--@postgres
CREATE INDEX IF NOT EXISTS IX_Rirod_Pastas_Cliente_Prefixo ON Rirod_Pastas (Cliente varchar_pattern_ops);
--@end
///
