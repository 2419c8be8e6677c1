-- Lavrix database structure: the catalogues the folder workflow designer
-- offers in its choice lists that no earlier script lays (decisions and
-- spheres). Versions 1.81.D001 on.

*** 1.81.D001
CREATE TABLE IF NOT EXISTS Rirod_decisoes (
  Codigo VARCHAR(20) NOT NULL PRIMARY KEY,
  Descricao VARCHAR(100)
);
CREATE TABLE IF NOT EXISTS Rirod_Esfera (
  Codigo VARCHAR(20) NOT NULL PRIMARY KEY,
  Descricao VARCHAR(100)
);
///
