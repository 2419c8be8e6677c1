-- Lavrix database structure: the index of the older document product
-- (Disys) that a firm loads before bringing its files into the document
-- store. The migration reads a document's code, its five index keys (key 1
-- a movement id, key 5 a folder code) and marks a migrated row in
-- statusaux. Versions 4.53.D001 on.

*** 4.53.D001
CREATE TABLE IF NOT EXISTS rirod_ged_disys (
  ID {{IDENTITY}},
  COD_DOCTO VARCHAR(100),
  DESCR_CHAVE1 VARCHAR(100),
  DESCR_CHAVE2 VARCHAR(100),
  DESCR_CHAVE3 VARCHAR(100),
  DESCR_CHAVE4 VARCHAR(100),
  DESCR_CHAVE5 VARCHAR(100),
  DT_ARMAZ TIMESTAMP,
  EXTENSAO VARCHAR(10),
  statusaux VARCHAR(20)
);
CREATE INDEX IF NOT EXISTS IX_rirod_ged_disys_COD_DOCTO ON rirod_ged_disys (COD_DOCTO);
///
