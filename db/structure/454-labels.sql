-- Lavrix database structure: the label layouts kept per entity. Versions
-- 4.54.D001 on (a print run's label texts stay in memory).

*** 4.54.D001
-- One named label layout of an entity ("Clientes", "Pastas"): the fields
-- it shows, its layout text, the label size, the columns and the margins.
CREATE TABLE IF NOT EXISTS Rirod_Etiqueta (
  Codigo VARCHAR(10) NOT NULL,
  Tabela VARCHAR(20) NOT NULL,
  Descricao VARCHAR(40) NOT NULL DEFAULT '',
  colunas INTEGER NOT NULL DEFAULT 1,
  Campos VARCHAR(255) NOT NULL DEFAULT '',
  AltM NUMERIC(10,2) NOT NULL DEFAULT 0,
  LarM NUMERIC(10,2) NOT NULL DEFAULT 0,
  TopM NUMERIC(10,2) NOT NULL DEFAULT 0,
  BotM NUMERIC(10,2) NOT NULL DEFAULT 0,
  LeftM NUMERIC(10,2) NOT NULL DEFAULT 0,
  RightM NUMERIC(10,2) NOT NULL DEFAULT 0,
  layout_etiqueta TEXT
);
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_Etiqueta ON Rirod_Etiqueta (Tabela, Codigo);
///
