-- Lavrix database structure: what the consultive folder screen reads beyond
-- the folder tables: the folders' process classifications.
-- Versions 1.87.D001 on.

*** 1.87.D001
CREATE TABLE IF NOT EXISTS Rirod_Classificacao_Pasta (CLP_ID {{IDENTITY}});
ALTER TABLE Rirod_Classificacao_Pasta ADD COLUMN IF NOT EXISTS DESCRICAO VARCHAR(100);
ALTER TABLE Rirod_Classificacao_Pasta ADD COLUMN IF NOT EXISTS INATIVO SMALLINT DEFAULT 0;
///
