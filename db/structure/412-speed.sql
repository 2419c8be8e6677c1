-- Lavrix database structure: the indexes the firm-wide finance runs read
-- by. Versions 4.12.D001 on.

*** 4.12.D001
-- The commissions of a receivable (its own Origem_cpr, of document type
-- COM), looked up once per receivable a settlement releases or blocks: led
-- by the receivable, so the engine's statistics never make it walk the
-- ledger's types instead.
CREATE INDEX IF NOT EXISTS IX_Rirod_ContaPR_Origem_Tipodoc ON Rirod_ContaPR (Origem_cpr, Tipodoc, Tipo, Tipolan);
///
