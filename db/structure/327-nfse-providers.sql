-- Lavrix database structure: the municipalities the DSF and Abaco NFS-e
-- services serve, beside those 3.15 seeded. Versions 3.27.D001-3.27.D099.

*** 3.27.D001
-- IssDSF: Campinas, Sorocaba, Uberlândia, Belém, Teresina, Campo Grande,
-- São Luís, Novo Hamburgo; Abaco: Cuiabá. A municipality an installation
-- already points elsewhere keeps its row.
INSERT INTO Rirod_NFSe_Provedor (codigo_municipio, provedor, versao) VALUES
  (3509502, 'IssDSF', NULL),
  (3552205, 'IssDSF', NULL),
  (3170206, 'IssDSF', NULL),
  (1501402, 'IssDSF', NULL),
  (2211001, 'IssDSF', NULL),
  (5002704, 'IssDSF', NULL),
  (2111300, 'IssDSF', NULL),
  (4313409, 'IssDSF', NULL),
  (5103403, 'Abaco', NULL)
ON CONFLICT DO NOTHING;
///
