-- Lavrix database structure: the invoice cover letters. Versions 3.09.D001 on.

*** 3.09.D001
-- The deposit details a bank or cash account prints on the cover letters.
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS info_capa TEXT;
///
