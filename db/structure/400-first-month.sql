-- Lavrix database structure: what a new installation needs for its first
-- month-end. Versions 4.00.D001 on.

*** 4.00.D001
-- The settings row's counters start at 0 (the next number is the counter
-- plus one), and so do the units' invoice counters.
UPDATE Rirod_Default_ SET Notaf = 0 WHERE Notaf IS NULL;
UPDATE Rirod_Default_ SET Numcpr = 0 WHERE Numcpr IS NULL;
UPDATE Rirod_Default_ SET numfatura_deb = 0 WHERE numfatura_deb IS NULL;
UPDATE Rirod_Default_ SET Num_ident_cliente = 0 WHERE Num_ident_cliente IS NULL;
UPDATE Rirod_Default_ SET Num_cod_contabil = 0 WHERE Num_cod_contabil IS NULL;
UPDATE Rirod_Default_ SET Uchec = 0 WHERE Uchec IS NULL;
UPDATE Rirod_Default_ SET rps_UltimoPedidoCancelamento = 0 WHERE rps_UltimoPedidoCancelamento IS NULL;
UPDATE Rirod_Unidade SET NotaF = 0 WHERE NotaF IS NULL;
///
