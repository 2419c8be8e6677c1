-- Lavrix database structure: the physical archive of the case folders' paper
-- files. Versions 4.51.D001 on.

*** 4.51.D001
-- One row per movement of a folder's paper file (withdrawal, return,
-- inclusion, renumbering, return to the client, closure, dispatch); the
-- folder's Status_Arquivo and Local follow the latest saved row.
CREATE TABLE IF NOT EXISTS Rirod_Arquivo (
  Ident_Arq {{IDENTITY}},
  NumeroPasta VARCHAR(20),
  Usuario VARCHAR(30),
  Data DATE,
  Operacao VARCHAR(3),
  AdvDestinatario VARCHAR(15),
  AdvRetirante VARCHAR(15),
  Obs VARCHAR(255),
  Unidade VARCHAR(20),
  CodSequencial INTEGER
);
CREATE INDEX IF NOT EXISTS IX_Rirod_Arquivo_Pasta ON Rirod_Arquivo (NumeroPasta, Data);
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho) VALUES
  ('Rirod_Advogado', 'Codigo', 'Rirod_Arquivo', 'AdvDestinatario'),
  ('Rirod_Advogado', 'Codigo', 'Rirod_Arquivo', 'AdvRetirante')
ON CONFLICT DO NOTHING;
///
