-- Lavrix database structure: the billing central's working rows.
-- Versions 3.21.D001 on.

*** 3.21.D001
-- Each working row carries the user whose search wrote it: a search
-- deletes and lists only that user's rows not yet invoiced. The client
-- code follows a renaming of the client.
ALTER TABLE Rirod_CentralFat ADD COLUMN IF NOT EXISTS Usuario VARCHAR(30);
CREATE INDEX IF NOT EXISTS IX_Rirod_CentralFat_Usuario ON Rirod_CentralFat (Usuario, Faturado);
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho)
  SELECT 'Rirod_CliFor', 'Codigo', 'Rirod_CentralFat', 'Cliente'
  WHERE NOT EXISTS (SELECT 1 FROM Rirod_LinksRel WHERE TabelaFilha = 'Rirod_CentralFat' AND CampoFilho = 'Cliente');
///
