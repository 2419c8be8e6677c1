-- Lavrix database structure: a payable/receivable's value split among the
-- fee contracts of its client (one row per contract share).
-- Versions 3.40.D001 on.

*** 3.40.D001
-- Deleting or renumbering the record or the contract takes its shares along.
CREATE TABLE IF NOT EXISTS Rirod_RateioCPRContrato (
  Codigo {{IDENTITY}},
  CPRIdent INTEGER NOT NULL REFERENCES Rirod_ContaPR (Cpr_ident) ON DELETE CASCADE ON UPDATE CASCADE,
  CodContrato VARCHAR(30) NOT NULL REFERENCES Rirod_Contratos (Numero) ON DELETE CASCADE ON UPDATE CASCADE,
  Valor NUMERIC(19,4) NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS IX_Rirod_RateioCPRContrato_CPR ON Rirod_RateioCPRContrato (CPRIdent);
CREATE INDEX IF NOT EXISTS IX_Rirod_RateioCPRContrato_Contrato ON Rirod_RateioCPRContrato (CodContrato);
-- A renamed contract number reaches its shares.
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho)
  SELECT 'Rirod_Contratos', 'Numero', 'Rirod_RateioCPRContrato', 'CodContrato'
  WHERE NOT EXISTS (SELECT 1 FROM Rirod_LinksRel WHERE TabelaFilha = 'Rirod_RateioCPRContrato' AND CampoFilho = 'CodContrato');
///
