-- Lavrix database structure: what Belo Horizonte's NFS-e answers write
-- into the invoices. Versions 3.85.D001 on.

*** 3.85.D001
-- The return message keeps the 500 characters of the analysed answer from
-- its first code on (SQLite does not limit a text's length).
--@postgres
ALTER TABLE Rirod_NotaF ALTER COLUMN mensagem_retorno_nfse TYPE VARCHAR(500);
--@end
///
