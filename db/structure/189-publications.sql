-- Lavrix database structure: the publication import screen and its worker.
-- Movements made from publications carry the publication's id and content
-- key; the robot's tables are named here when the robot integration has not
-- made them yet; the settings audit row keeps its long text.
-- Versions 1.89.D001-D099.

*** 1.89.D001
ALTER TABLE Rirod_ProcMov ADD COLUMN IF NOT EXISTS integracao_id BIGINT;
ALTER TABLE Rirod_ProcMov ADD COLUMN IF NOT EXISTS Md5Pub VARCHAR(35);
-- The origin of a file row can be longer than 20 characters.
--@postgres
ALTER TABLE Rirod_ProcMov ALTER COLUMN integracao_ident TYPE VARCHAR(60);
--@end
CREATE INDEX IF NOT EXISTS IX_Rirod_ProcMov_Integracao ON Rirod_ProcMov (Codigo_Comp, integracao_id);

-- The settings audit row of the import screen.
ALTER TABLE Rirod_AUDIT ADD COLUMN IF NOT EXISTS TextoAuditoria TEXT;

-- Court-monitoring robot: the movements it found and its history, written
-- by the robot; the import marks a history row imported.
CREATE TABLE IF NOT EXISTS Rirod_PluvoMovimento (
  id {{IDENTITY}}
);
ALTER TABLE Rirod_PluvoMovimento ADD COLUMN IF NOT EXISTS chave VARCHAR(100);
ALTER TABLE Rirod_PluvoMovimento ADD COLUMN IF NOT EXISTS publicacao SMALLINT DEFAULT 0;
ALTER TABLE Rirod_PluvoMovimento ADD COLUMN IF NOT EXISTS forum VARCHAR(200);
ALTER TABLE Rirod_PluvoMovimento ADD COLUMN IF NOT EXISTS vara VARCHAR(200);
ALTER TABLE Rirod_PluvoMovimento ADD COLUMN IF NOT EXISTS diario VARCHAR(200);
ALTER TABLE Rirod_PluvoMovimento ADD COLUMN IF NOT EXISTS pagina VARCHAR(20);
ALTER TABLE Rirod_PluvoMovimento ADD COLUMN IF NOT EXISTS estado VARCHAR(2);
CREATE TABLE IF NOT EXISTS Rirod_PluvoHistorico (
  id {{IDENTITY}}
);
ALTER TABLE Rirod_PluvoHistorico ADD COLUMN IF NOT EXISTS codigo INTEGER;
ALTER TABLE Rirod_PluvoHistorico ADD COLUMN IF NOT EXISTS chave VARCHAR(100);
ALTER TABLE Rirod_PluvoHistorico ADD COLUMN IF NOT EXISTS Texto TEXT;
ALTER TABLE Rirod_PluvoHistorico ADD COLUMN IF NOT EXISTS data TIMESTAMP;
ALTER TABLE Rirod_PluvoHistorico ADD COLUMN IF NOT EXISTS importado SMALLINT DEFAULT 0;
ALTER TABLE Rirod_PluvoHistorico ADD COLUMN IF NOT EXISTS dt_importado TIMESTAMP;
ALTER TABLE Rirod_PluvoHistorico ADD COLUMN IF NOT EXISTS obs TEXT;
///
