-- Lavrix database structure: reimbursement invoices.
-- Versions 3.22.D001 on.

*** 3.22.D001
-- The texts and values of a reimbursement invoice as issued, one row per
-- receivable, written by the generation and never changed: the reprint
-- takes them back. Discount and net are amounts, not display texts.
CREATE TABLE IF NOT EXISTS Rirod_Textos_Fatura (CPR_Ident INTEGER NOT NULL);
ALTER TABLE Rirod_Textos_Fatura ADD COLUMN IF NOT EXISTS Texto_Recibo VARCHAR(500);
ALTER TABLE Rirod_Textos_Fatura ADD COLUMN IF NOT EXISTS Texto_Fatura VARCHAR(500);
ALTER TABLE Rirod_Textos_Fatura ADD COLUMN IF NOT EXISTS Texto_Desconto VARCHAR(500);
ALTER TABLE Rirod_Textos_Fatura ADD COLUMN IF NOT EXISTS Valor_Desconto NUMERIC(18, 4);
ALTER TABLE Rirod_Textos_Fatura ADD COLUMN IF NOT EXISTS Valor_Liquido NUMERIC(18, 4);
ALTER TABLE Rirod_Textos_Fatura ADD COLUMN IF NOT EXISTS moeda VARCHAR(10);
CREATE INDEX IF NOT EXISTS IX_Rirod_Textos_Fatura_CPR ON Rirod_Textos_Fatura (CPR_Ident);
///
