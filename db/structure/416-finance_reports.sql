-- Financial reports: the apportionment snapshots keep the line's unit,
-- launch type and costing unit, so the dated share sources give what the
-- live ones give (older snapshots have them empty).

*** 4.16.D001
ALTER TABLE Rirod_Rateio_CPR_Setor_Hist ADD COLUMN IF NOT EXISTS Unidade VARCHAR(20);
ALTER TABLE Rirod_Rateio_CPR_Setor_Hist ADD COLUMN IF NOT EXISTS TipoLan VARCHAR(20);
ALTER TABLE Rirod_Rateio_CPR_Setor_Hist ADD COLUMN IF NOT EXISTS TipoCusteio INTEGER;
ALTER TABLE Rirod_Rateio_CPR_Setor_Hist ADD COLUMN IF NOT EXISTS CodCusteio VARCHAR(40);
ALTER TABLE Rirod_Rateio_CB_Setor_Hist ADD COLUMN IF NOT EXISTS Unidade VARCHAR(20);
ALTER TABLE Rirod_Rateio_CB_Setor_Hist ADD COLUMN IF NOT EXISTS TipoLan VARCHAR(20);
ALTER TABLE Rirod_Rateio_CB_Setor_Hist ADD COLUMN IF NOT EXISTS TipoCusteio INTEGER;
ALTER TABLE Rirod_Rateio_CB_Setor_Hist ADD COLUMN IF NOT EXISTS CodCusteio VARCHAR(40);
///
