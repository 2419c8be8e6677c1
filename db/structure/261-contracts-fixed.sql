-- Lavrix database structure: the fixed fees of a contract and the
-- apportionment templates their receivables are spread by. Versions
-- 2.61.D001 on.

*** 2.61.D001
-- One row per series of equal instalments of a contract.
CREATE TABLE IF NOT EXISTS Rirod_Fixo_Contrato (FC_Id {{IDENTITY}});
ALTER TABLE Rirod_Fixo_Contrato ADD COLUMN IF NOT EXISTS Contrato VARCHAR(30);
ALTER TABLE Rirod_Fixo_Contrato ADD COLUMN IF NOT EXISTS Parcelas INTEGER;
ALTER TABLE Rirod_Fixo_Contrato ADD COLUMN IF NOT EXISTS Valor NUMERIC(18,4);
ALTER TABLE Rirod_Fixo_Contrato ADD COLUMN IF NOT EXISTS Inicio DATE;
ALTER TABLE Rirod_Fixo_Contrato ADD COLUMN IF NOT EXISTS Tipolan VARCHAR(25);
ALTER TABLE Rirod_Fixo_Contrato ADD COLUMN IF NOT EXISTS Setor VARCHAR(25);
ALTER TABLE Rirod_Fixo_Contrato ADD COLUMN IF NOT EXISTS Data_Tipo INTEGER DEFAULT 1;
ALTER TABLE Rirod_Fixo_Contrato ADD COLUMN IF NOT EXISTS Data_Quant INTEGER DEFAULT 1;
ALTER TABLE Rirod_Fixo_Contrato ADD COLUMN IF NOT EXISTS Data_Compet INTEGER DEFAULT 0;
ALTER TABLE Rirod_Fixo_Contrato ADD COLUMN IF NOT EXISTS Inicio_Compet DATE;
ALTER TABLE Rirod_Fixo_Contrato ADD COLUMN IF NOT EXISTS E_a_Mesma SMALLINT NOT NULL DEFAULT 0;
ALTER TABLE Rirod_Fixo_Contrato ADD COLUMN IF NOT EXISTS Ident_Rate INTEGER;
ALTER TABLE Rirod_Fixo_Contrato ADD COLUMN IF NOT EXISTS Texto VARCHAR(250);
ALTER TABLE Rirod_Fixo_Contrato ADD COLUMN IF NOT EXISTS Regra_Atual SMALLINT DEFAULT 0;
CREATE INDEX IF NOT EXISTS IX_Rirod_Fixo_Contrato_Contrato ON Rirod_Fixo_Contrato (Contrato);

-- The apportionment templates: their kind, and their lines (percentages of
-- the value by cost sector).
ALTER TABLE Rirod_Rateio ADD COLUMN IF NOT EXISTS Tipo_Rate VARCHAR(10) DEFAULT 'AMBOS';
CREATE TABLE IF NOT EXISTS Rirod_Rateio_Det (Ident_RateioDet {{IDENTITY}});
ALTER TABLE Rirod_Rateio_Det ADD COLUMN IF NOT EXISTS Ident_Rate INTEGER;
ALTER TABLE Rirod_Rateio_Det ADD COLUMN IF NOT EXISTS Setor VARCHAR(20);
ALTER TABLE Rirod_Rateio_Det ADD COLUMN IF NOT EXISTS Percentual NUMERIC(18,4);
ALTER TABLE Rirod_Rateio_Det ADD COLUMN IF NOT EXISTS Unidade VARCHAR(25);
ALTER TABLE Rirod_Rateio_Det ADD COLUMN IF NOT EXISTS TipoLan VARCHAR(20);
ALTER TABLE Rirod_Rateio_Det ADD COLUMN IF NOT EXISTS TipoCusteio INTEGER;
ALTER TABLE Rirod_Rateio_Det ADD COLUMN IF NOT EXISTS CodCusteio VARCHAR(20);
CREATE INDEX IF NOT EXISTS IX_Rirod_Rateio_Det_Rate ON Rirod_Rateio_Det (Ident_Rate);
-- The generation looks for an instalment already written by its document keys.
CREATE INDEX IF NOT EXISTS IX_Rirod_ContaPR_Contrato ON Rirod_ContaPR (Contrato, Numdoc);
///

*** 2.62.D001
-- A fixed fee's receivable names its origin "Contrato": the origin document
-- type of payables, receivables, payments and their history holds it.
--@postgres
ALTER TABLE Rirod_ContaPR ALTER COLUMN TipodocOr TYPE VARCHAR(10);
ALTER TABLE Rirod_ContaPR_Hist ALTER COLUMN TipodocOr TYPE VARCHAR(10);
ALTER TABLE Rirod_ContPrBx ALTER COLUMN TipodocOr TYPE VARCHAR(10);
ALTER TABLE Rirod_ContPrBx_Hist ALTER COLUMN TipodocOr TYPE VARCHAR(10);
--@end
///
