-- Payables and receivables screen: the "begins with" filters of its search
-- on the document number and the client are served by an index on
-- PostgreSQL too (there LIKE needs the pattern operator class unless the
-- database's collation is C; SQLite compares byte-wise already).

*** 3.28.D001
--@postgres
CREATE INDEX IF NOT EXISTS IX_Rirod_ContaPR_Numdoc_Prefixo ON Rirod_ContaPR (Numdoc varchar_pattern_ops);
CREATE INDEX IF NOT EXISTS IX_Rirod_ContaPR_Cliente_Prefixo ON Rirod_ContaPR (Cliente varchar_pattern_ops);
--@end
///
