-- Lavrix database structure: the bank data the invoice payment sentences
-- print. Versions 2.91.D001 on.

*** 2.91.D001
-- The bank or cash account's branch, account number and contact, its
-- balance and closing date.
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS Agencia VARCHAR(20);
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS Conta VARCHAR(30);
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS Contato VARCHAR(60);
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS Saldo NUMERIC(18,4);
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS DTFecha TIMESTAMP;
///
