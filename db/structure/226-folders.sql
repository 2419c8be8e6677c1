-- Lavrix database structure: the products a consumer case is about and the
-- service orders opened for them. Versions 2.26.D001 on.

*** 2.26.D001
-- The products of a folder (each a product registered for the folder's
-- client) with brand, model, serial number and purchase data.
CREATE TABLE IF NOT EXISTS Rirod_Pasta_Produto (id_pasta_produto {{IDENTITY}});
ALTER TABLE Rirod_Pasta_Produto ADD COLUMN IF NOT EXISTS id_produto INTEGER;
ALTER TABLE Rirod_Pasta_Produto ADD COLUMN IF NOT EXISTS id_pasta INTEGER;
ALTER TABLE Rirod_Pasta_Produto ADD COLUMN IF NOT EXISTS id_marca INTEGER;
ALTER TABLE Rirod_Pasta_Produto ADD COLUMN IF NOT EXISTS ano_fab VARCHAR(4);
ALTER TABLE Rirod_Pasta_Produto ADD COLUMN IF NOT EXISTS modelo VARCHAR(70);
ALTER TABLE Rirod_Pasta_Produto ADD COLUMN IF NOT EXISTS serie VARCHAR(70);
ALTER TABLE Rirod_Pasta_Produto ADD COLUMN IF NOT EXISTS cod_msn VARCHAR(50);
ALTER TABLE Rirod_Pasta_Produto ADD COLUMN IF NOT EXISTS cor VARCHAR(50);
ALTER TABLE Rirod_Pasta_Produto ADD COLUMN IF NOT EXISTS garantia SMALLINT DEFAULT 0;
ALTER TABLE Rirod_Pasta_Produto ADD COLUMN IF NOT EXISTS data_compra TIMESTAMP;
ALTER TABLE Rirod_Pasta_Produto ADD COLUMN IF NOT EXISTS valor_prod NUMERIC(18,4);
CREATE INDEX IF NOT EXISTS IX_Rirod_Pasta_Produto_Pasta ON Rirod_Pasta_Produto (id_pasta);
-- Service orders of a folder's product: the assistance company (I_Cod of
-- an other party, 0 when none), number, dates (NULL when not given),
-- origin and three status texts.
CREATE TABLE IF NOT EXISTS Rirod_Produto_OS (id_produto_os {{IDENTITY}});
ALTER TABLE Rirod_Produto_OS ADD COLUMN IF NOT EXISTS id_pasta_produto INTEGER;
ALTER TABLE Rirod_Produto_OS ADD COLUMN IF NOT EXISTS id_assistencia INTEGER DEFAULT 0;
ALTER TABLE Rirod_Produto_OS ADD COLUMN IF NOT EXISTS num_os VARCHAR(50);
ALTER TABLE Rirod_Produto_OS ADD COLUMN IF NOT EXISTS data_abertura TIMESTAMP;
ALTER TABLE Rirod_Produto_OS ADD COLUMN IF NOT EXISTS data_fechamento TIMESTAMP;
ALTER TABLE Rirod_Produto_OS ADD COLUMN IF NOT EXISTS origem VARCHAR(70);
ALTER TABLE Rirod_Produto_OS ADD COLUMN IF NOT EXISTS status1 VARCHAR(100);
ALTER TABLE Rirod_Produto_OS ADD COLUMN IF NOT EXISTS status2 VARCHAR(100);
ALTER TABLE Rirod_Produto_OS ADD COLUMN IF NOT EXISTS status3 VARCHAR(100);
CREATE INDEX IF NOT EXISTS IX_Rirod_Produto_OS_Produto ON Rirod_Produto_OS (id_pasta_produto);
///
