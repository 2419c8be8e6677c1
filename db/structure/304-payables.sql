-- Payables and receivables: the project of a record, the reversal flag and
-- history of a payment (also in their snapshot tables), and the indexes the
-- searches filter by.

*** 3.04.D001
ALTER TABLE Rirod_ContaPR ADD COLUMN IF NOT EXISTS Id_Projeto INTEGER;
ALTER TABLE Rirod_ContPrBx ADD COLUMN IF NOT EXISTS estorno SMALLINT NOT NULL DEFAULT 0;
ALTER TABLE Rirod_ContPrBx ADD COLUMN IF NOT EXISTS Historico TEXT;
ALTER TABLE Rirod_ContaPR_Hist ADD COLUMN IF NOT EXISTS Id_Projeto INTEGER;
ALTER TABLE Rirod_ContPrBx_Hist ADD COLUMN IF NOT EXISTS estorno SMALLINT NOT NULL DEFAULT 0;
ALTER TABLE Rirod_ContPrBx_Hist ADD COLUMN IF NOT EXISTS Historico TEXT;
-- The apportionment lines of a record and of a payment name a unit, an
-- entry type and a costing unit (1 client, 2 folder, 3 lawyer, 4 contract).
ALTER TABLE Rirod_Rateio_CPR_Setor ADD COLUMN IF NOT EXISTS Unidade VARCHAR(20);
ALTER TABLE Rirod_Rateio_CPR_Setor ADD COLUMN IF NOT EXISTS TipoLan VARCHAR(20);
ALTER TABLE Rirod_Rateio_CPR_Setor ADD COLUMN IF NOT EXISTS TipoCusteio INTEGER;
ALTER TABLE Rirod_Rateio_CPR_Setor ADD COLUMN IF NOT EXISTS CodCusteio VARCHAR(40);
ALTER TABLE Rirod_Rateio_CB_Setor ADD COLUMN IF NOT EXISTS Unidade VARCHAR(20);
ALTER TABLE Rirod_Rateio_CB_Setor ADD COLUMN IF NOT EXISTS TipoLan VARCHAR(20);
ALTER TABLE Rirod_Rateio_CB_Setor ADD COLUMN IF NOT EXISTS TipoCusteio INTEGER;
ALTER TABLE Rirod_Rateio_CB_Setor ADD COLUMN IF NOT EXISTS CodCusteio VARCHAR(40);
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho) VALUES
  ('Rirod_Unidade', 'Codigo', 'Rirod_Rateio_CPR_Setor', 'Unidade'),
  ('Rirod_Unidade', 'Codigo', 'Rirod_Rateio_CB_Setor', 'Unidade'),
  ('Rirod_Tipolan', 'Codigo', 'Rirod_Rateio_CPR_Setor', 'TipoLan'),
  ('Rirod_Tipolan', 'Codigo', 'Rirod_Rateio_CB_Setor', 'TipoLan');
-- The indexes the searches filter by.
CREATE INDEX IF NOT EXISTS IX_Rirod_ContaPR_Dt_Vencim ON Rirod_ContaPR (Dt_Vencim);
CREATE INDEX IF NOT EXISTS IX_Rirod_ContaPR_Dt_Progr ON Rirod_ContaPR (Dt_Progr);
CREATE INDEX IF NOT EXISTS IX_Rirod_ContaPR_Dt_aceite ON Rirod_ContaPR (Dt_aceite);
CREATE INDEX IF NOT EXISTS IX_Rirod_ContaPR_Dt_Digit ON Rirod_ContaPR (Dt_Digit);
CREATE INDEX IF NOT EXISTS IX_Rirod_ContaPR_Dt_baixa ON Rirod_ContaPR (Dt_baixa);
CREATE INDEX IF NOT EXISTS IX_Rirod_ContaPR_Numdoc ON Rirod_ContaPR (Numdoc);
CREATE INDEX IF NOT EXISTS IX_Rirod_ContaPR_NumNf ON Rirod_ContaPR (NumNf);
CREATE INDEX IF NOT EXISTS IX_Rirod_ContaPR_Tipolan ON Rirod_ContaPR (Tipolan);
CREATE INDEX IF NOT EXISTS IX_Rirod_ContaPR_codigo_boleto ON Rirod_ContaPR (codigo_boleto);
CREATE INDEX IF NOT EXISTS IX_Rirod_ContPrBx_Dt_baixa ON Rirod_ContPrBx (Dt_baixa);
///

-- Bank and cash accounts: the slip settings; a new account issues no slips
-- until set up.

*** 3.05.D001
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS ger_boleto SMALLINT DEFAULT 0;
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS seq_remessa_boleto INTEGER DEFAULT 0;
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS NossoNumeroGer INTEGER DEFAULT 1;
///
