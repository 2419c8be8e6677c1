-- Lavrix database structure: the apportionment of receivables over cost
-- sectors by their time sheets, and the links of invoices to what they
-- bill. Versions 2.76.D001 on.

*** 2.76.D001
-- Links of an invoice receivable to what it bills (time sheets, expenses,
-- folders, service orders): "Ativo" while the invoice stands, "Cancelada"
-- after its cancellation.
CREATE TABLE IF NOT EXISTS Rirod_Faturamento_Assoc (
  Id_Faturamento_Assoc {{IDENTITY}},
  Cpr_Ident INTEGER,
  Num_FichaT INTEGER,
  Num_Debite INTEGER,
  Num_Pasta VARCHAR(50),
  Num_OS INTEGER,
  Status_Fatura VARCHAR(20),
  Usuario VARCHAR(30),
  Data TIMESTAMP,
  Usuario_Cancelamento VARCHAR(30),
  Data_Cancelamento TIMESTAMP
);
-- Added where an earlier shape of the table lacks them.
ALTER TABLE Rirod_Faturamento_Assoc ADD COLUMN IF NOT EXISTS Cpr_Ident INTEGER;
ALTER TABLE Rirod_Faturamento_Assoc ADD COLUMN IF NOT EXISTS Num_FichaT INTEGER;
ALTER TABLE Rirod_Faturamento_Assoc ADD COLUMN IF NOT EXISTS Num_Debite INTEGER;
ALTER TABLE Rirod_Faturamento_Assoc ADD COLUMN IF NOT EXISTS Num_Pasta VARCHAR(50);
ALTER TABLE Rirod_Faturamento_Assoc ADD COLUMN IF NOT EXISTS Num_OS INTEGER;
ALTER TABLE Rirod_Faturamento_Assoc ADD COLUMN IF NOT EXISTS Status_Fatura VARCHAR(20);
ALTER TABLE Rirod_Faturamento_Assoc ADD COLUMN IF NOT EXISTS Usuario VARCHAR(30);
ALTER TABLE Rirod_Faturamento_Assoc ADD COLUMN IF NOT EXISTS Data TIMESTAMP;
ALTER TABLE Rirod_Faturamento_Assoc ADD COLUMN IF NOT EXISTS Usuario_Cancelamento VARCHAR(30);
ALTER TABLE Rirod_Faturamento_Assoc ADD COLUMN IF NOT EXISTS Data_Cancelamento TIMESTAMP;
CREATE INDEX IF NOT EXISTS IX_Rirod_Faturamento_Assoc_Cpr ON Rirod_Faturamento_Assoc (Cpr_Ident);
CREATE INDEX IF NOT EXISTS IX_Rirod_Faturamento_Assoc_FichaT ON Rirod_Faturamento_Assoc (Num_FichaT);
-- A time sheet, or an expense, is in at most one active link.
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_Faturamento_Assoc_FichaT_Ativo ON Rirod_Faturamento_Assoc (Num_FichaT)
  WHERE Status_Fatura = 'Ativo' AND Num_FichaT IS NOT NULL;
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_Faturamento_Assoc_Debite_Ativo ON Rirod_Faturamento_Assoc (Num_Debite)
  WHERE Status_Fatura = 'Ativo' AND Num_Debite IS NOT NULL;

-- The time sheets counted in a receivable (an invoice or a fixed-fee
-- apportionment): active while cancelado is 0 and datacancelado null.
CREATE TABLE IF NOT EXISTS Rirod_RateioCPRFT_Hist (
  id {{IDENTITY}},
  cpr_ident INTEGER,
  numero_ft INTEGER,
  data TIMESTAMP DEFAULT ({{NOW}}),
  usuario VARCHAR(30),
  cancelado SMALLINT DEFAULT 0,
  datacancelado TIMESTAMP,
  usuariocancelado VARCHAR(30)
);
-- Added where an earlier shape of the table lacks them (the writers set
-- data themselves, so a table without its default keeps the same rows).
ALTER TABLE Rirod_RateioCPRFT_Hist ADD COLUMN IF NOT EXISTS cpr_ident INTEGER;
ALTER TABLE Rirod_RateioCPRFT_Hist ADD COLUMN IF NOT EXISTS numero_ft INTEGER;
ALTER TABLE Rirod_RateioCPRFT_Hist ADD COLUMN IF NOT EXISTS data TIMESTAMP;
ALTER TABLE Rirod_RateioCPRFT_Hist ADD COLUMN IF NOT EXISTS usuario VARCHAR(30);
ALTER TABLE Rirod_RateioCPRFT_Hist ADD COLUMN IF NOT EXISTS cancelado SMALLINT DEFAULT 0;
ALTER TABLE Rirod_RateioCPRFT_Hist ADD COLUMN IF NOT EXISTS datacancelado TIMESTAMP;
ALTER TABLE Rirod_RateioCPRFT_Hist ADD COLUMN IF NOT EXISTS usuariocancelado VARCHAR(30);
CREATE INDEX IF NOT EXISTS IX_Rirod_RateioCPRFT_Hist ON Rirod_RateioCPRFT_Hist (cpr_ident, numero_ft);

-- The project of a receivable (the value mode of the apportionment).
ALTER TABLE Rirod_ContaPR ADD COLUMN IF NOT EXISTS Id_Projeto INTEGER;
-- The apportionment looks for the zero-value time sheets of a client and
-- for the sheets of a receivable.
CREATE INDEX IF NOT EXISTS IX_Rirod_FichaT_CprFixa ON Rirod_FichaT (Cpr_Ident_Fixa);
///
