-- Lavrix database structure: the decision catalogue that the folder
-- workflow designer offers in its choice lists, where no earlier script
-- lays it. Versions 1.81.D001 on.

*** 1.81.D001
CREATE TABLE IF NOT EXISTS Rirod_decisoes (
  Codigo VARCHAR(20) NOT NULL PRIMARY KEY,
  Descricao VARCHAR(100)
);
///
