-- Lavrix database structure: the composition of a folder's cause value
-- for the Ulmo-BH office. Versions 2.33.D001 on.

*** 2.33.D001
-- One row per folder: the principal, fine, interest and two named free
-- values whose sum becomes the folder's ValorCausa, and one correction mark
-- per value line.
CREATE TABLE IF NOT EXISTS Rirod_Customizacoes_Ulmo (Ulmo_Id {{IDENTITY}});
ALTER TABLE Rirod_Customizacoes_Ulmo ADD COLUMN IF NOT EXISTS Ulmo_Codigo_Comp VARCHAR(50);
ALTER TABLE Rirod_Customizacoes_Ulmo ADD COLUMN IF NOT EXISTS Ulmo_VRPrincipal NUMERIC(18,4);
ALTER TABLE Rirod_Customizacoes_Ulmo ADD COLUMN IF NOT EXISTS Ulmo_VRMulta NUMERIC(18,4);
ALTER TABLE Rirod_Customizacoes_Ulmo ADD COLUMN IF NOT EXISTS Ulmo_VRJuros NUMERIC(18,4);
ALTER TABLE Rirod_Customizacoes_Ulmo ADD COLUMN IF NOT EXISTS Ulmo_VRLivre1 NUMERIC(18,4);
ALTER TABLE Rirod_Customizacoes_Ulmo ADD COLUMN IF NOT EXISTS Ulmo_VRLivre2 NUMERIC(18,4);
ALTER TABLE Rirod_Customizacoes_Ulmo ADD COLUMN IF NOT EXISTS Ulmo_NoveVRLivre1 VARCHAR(100);
ALTER TABLE Rirod_Customizacoes_Ulmo ADD COLUMN IF NOT EXISTS Ulmo_NoveVRLivre2 VARCHAR(100);
ALTER TABLE Rirod_Customizacoes_Ulmo ADD COLUMN IF NOT EXISTS Ulmo_Chk1 SMALLINT DEFAULT 0;
ALTER TABLE Rirod_Customizacoes_Ulmo ADD COLUMN IF NOT EXISTS Ulmo_Chk2 SMALLINT DEFAULT 0;
ALTER TABLE Rirod_Customizacoes_Ulmo ADD COLUMN IF NOT EXISTS Ulmo_Chk3 SMALLINT DEFAULT 0;
ALTER TABLE Rirod_Customizacoes_Ulmo ADD COLUMN IF NOT EXISTS Ulmo_Chk4 SMALLINT DEFAULT 0;
ALTER TABLE Rirod_Customizacoes_Ulmo ADD COLUMN IF NOT EXISTS Ulmo_Chk5 SMALLINT DEFAULT 0;
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_Customizacoes_Ulmo_Pasta ON Rirod_Customizacoes_Ulmo (Ulmo_Codigo_Comp);
-- The folder code follows a renumbering of the folder.
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho)
  SELECT 'Rirod_Pastas', 'Codigo_Comp', 'Rirod_Customizacoes_Ulmo', 'Ulmo_Codigo_Comp'
  WHERE NOT EXISTS (SELECT 1 FROM Rirod_LinksRel WHERE TabelaFilha = 'Rirod_Customizacoes_Ulmo' AND CampoFilho = 'Ulmo_Codigo_Comp');
///
