-- Lavrix database structure: the people to contact about a case.
-- Versions 2.29.D001 on.

*** 2.29.D001
-- The contacts of a folder: a registered other party ("OP" + its I_Cod) or
-- a contact person of the client ("CC" + its I_Cod), with the contact's role
-- in the case.
CREATE TABLE IF NOT EXISTS Rirod_ContatoPasta (
  CP_Id {{IDENTITY}},
  Codigo_Comp VARCHAR(50) NOT NULL,
  CodigoOutraParte VARCHAR(15) NOT NULL,
  Descricao TEXT
);
CREATE INDEX IF NOT EXISTS IX_Rirod_ContatoPasta_Pasta ON Rirod_ContatoPasta (Codigo_Comp);
-- The folder code follows a renumbering of the folder.
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho)
  SELECT 'Rirod_Pastas', 'Codigo_Comp', 'Rirod_ContatoPasta', 'Codigo_Comp'
  WHERE NOT EXISTS (SELECT 1 FROM Rirod_LinksRel WHERE TabelaFilha = 'Rirod_ContatoPasta' AND CampoFilho = 'Codigo_Comp');
///
