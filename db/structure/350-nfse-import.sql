-- Lavrix database structure: what the import of NFS-e issued outside the
-- program reads. Versions 3.50.D001 on.

*** 3.50.D001
-- A sent invoice still without its answer is found by client and RPS.
CREATE INDEX IF NOT EXISTS IX_Rirod_NotaF_Cliente_RPS ON Rirod_NotaF (Cliente, rps_NumRPS);
-- A unit's CNPJ may be kept with its punctuation (18 characters); the
-- lookups compare its digits.
--@postgres
ALTER TABLE Rirod_Unidade ALTER COLUMN CNPJ TYPE VARCHAR(18);
--@end
///
