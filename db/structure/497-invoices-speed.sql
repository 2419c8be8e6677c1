-- Lavrix database structure: the invoice register's writes. Versions
-- 4.97.D001 on.

*** 4.97.D001
-- The index of invoices by client and RPS answers every search by client
-- alone as well; the index of the client alone only doubled the pages every
-- new invoice changes (a month's import of a thousand invoices of as many
-- clients wrote a thousand pages more for it).
DROP INDEX IF EXISTS IX_Rirod_NotaF_Cliente;
///
