-- Lavrix database structure: the treatment of stored publications. The new
-- case distributions that Kurier delivers, from which folders are created;
-- the owner of the folder-creation dialog widens it when it lands.
-- Versions 2.13.D001-D099.

*** 2.13.D001
CREATE TABLE IF NOT EXISTS Rirod_Vigilo_Distribuicao (
  id {{IDENTITY}}
);
ALTER TABLE Rirod_Vigilo_Distribuicao ADD COLUMN IF NOT EXISTS chave VARCHAR(100);
ALTER TABLE Rirod_Vigilo_Distribuicao ADD COLUMN IF NOT EXISTS id_cliente INTEGER;
ALTER TABLE Rirod_Vigilo_Distribuicao ADD COLUMN IF NOT EXISTS id_termopesquisa INTEGER;
ALTER TABLE Rirod_Vigilo_Distribuicao ADD COLUMN IF NOT EXISTS data_distribuicao TIMESTAMP;
ALTER TABLE Rirod_Vigilo_Distribuicao ADD COLUMN IF NOT EXISTS termo VARCHAR(200);
ALTER TABLE Rirod_Vigilo_Distribuicao ADD COLUMN IF NOT EXISTS tribunal VARCHAR(200);
ALTER TABLE Rirod_Vigilo_Distribuicao ADD COLUMN IF NOT EXISTS nr_processo VARCHAR(50);
ALTER TABLE Rirod_Vigilo_Distribuicao ADD COLUMN IF NOT EXISTS tipo_ocorrencia VARCHAR(200);
ALTER TABLE Rirod_Vigilo_Distribuicao ADD COLUMN IF NOT EXISTS reu VARCHAR(500);
ALTER TABLE Rirod_Vigilo_Distribuicao ADD COLUMN IF NOT EXISTS vara VARCHAR(500);
ALTER TABLE Rirod_Vigilo_Distribuicao ADD COLUMN IF NOT EXISTS cidade VARCHAR(100);
ALTER TABLE Rirod_Vigilo_Distribuicao ADD COLUMN IF NOT EXISTS uf VARCHAR(2);
ALTER TABLE Rirod_Vigilo_Distribuicao ADD COLUMN IF NOT EXISTS valor_ocorrencia NUMERIC(18,2);
ALTER TABLE Rirod_Vigilo_Distribuicao ADD COLUMN IF NOT EXISTS advogado_autor VARCHAR(500);
ALTER TABLE Rirod_Vigilo_Distribuicao ADD COLUMN IF NOT EXISTS data_importado TIMESTAMP;
ALTER TABLE Rirod_Vigilo_Distribuicao ADD COLUMN IF NOT EXISTS usuario VARCHAR(30);
ALTER TABLE Rirod_Vigilo_Distribuicao ADD COLUMN IF NOT EXISTS codigo_comp VARCHAR(50);
ALTER TABLE Rirod_Vigilo_Distribuicao ADD COLUMN IF NOT EXISTS importado SMALLINT NOT NULL DEFAULT 0;
CREATE INDEX IF NOT EXISTS IX_Rirod_Vigilo_Distribuicao_Importado ON Rirod_Vigilo_Distribuicao (importado);
///
