-- Lavrix database structure: per-user grid layouts and saved searches.
-- Versions 1.00.D090 to 1.00.D099.

*** 1.00.D090
CREATE TABLE Rirod_GridPersonalizado (
  id {{IDENTITY}},
  usuario VARCHAR(30) NOT NULL,
  componente VARCHAR(200) NOT NULL,
  config TEXT
);
CREATE UNIQUE INDEX UX_Rirod_GridPersonalizado ON Rirod_GridPersonalizado (usuario, componente);
///

*** 1.00.D091
CREATE TABLE Rirod_GridCamposPersonalizado (
  codigo {{IDENTITY}},
  componente VARCHAR(200) NOT NULL,
  usuario VARCHAR(30) NOT NULL,
  campo VARCHAR(100) NOT NULL,
  titulo VARCHAR(200),
  tamanho INTEGER,
  alinhamento VARCHAR(1),
  col_index INTEGER,
  tipo VARCHAR(30)
);
CREATE INDEX IX_Rirod_GridCamposPersonalizado ON Rirod_GridCamposPersonalizado (usuario, componente);
///

*** 1.00.D092
CREATE TABLE Rirod_Pesquisa_Usuario (
  id {{IDENTITY}},
  usuario VARCHAR(30) NOT NULL,
  formulario VARCHAR(100) NOT NULL,
  campo VARCHAR(50) NOT NULL,
  valor VARCHAR(4000)
);
CREATE UNIQUE INDEX UX_Rirod_Pesquisa_Usuario ON Rirod_Pesquisa_Usuario (usuario, formulario, campo);
///
