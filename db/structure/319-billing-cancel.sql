-- Lavrix database structure: what the cancellation of an issued time-sheet
-- invoice reads and writes. Versions 3.19.D001 on.

*** 3.19.D001
-- The bank slip's document and its cancellation (the bank-slip subsystem
-- widens the table further).
ALTER TABLE Rirod_Boleto ADD COLUMN IF NOT EXISTS num_doc VARCHAR(20);
ALTER TABLE Rirod_Boleto ADD COLUMN IF NOT EXISTS usuario_cancela VARCHAR(30);
ALTER TABLE Rirod_Boleto ADD COLUMN IF NOT EXISTS data_cancela TIMESTAMP;
///
