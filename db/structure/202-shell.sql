-- The system parameters screen: the small tables that hang on the settings
-- row (document templates, launch types blocked per user) and the projects
-- whose apportionment the screen recalculates.

*** 2.02.D001
-- Document templates the document screen's "Criar DOC" offers: a file of
-- the disk (GM_Tipo "Arquivo") or a stored document (GM_Tipo "GED", its id
-- in GM_path).
CREATE TABLE IF NOT EXISTS Rirod_Ged_modelos (GM_id {{IDENTITY}});
ALTER TABLE Rirod_Ged_modelos ADD COLUMN IF NOT EXISTS GM_Descricao VARCHAR(100);
ALTER TABLE Rirod_Ged_modelos ADD COLUMN IF NOT EXISTS GM_Tipo VARCHAR(20);
ALTER TABLE Rirod_Ged_modelos ADD COLUMN IF NOT EXISTS GM_path VARCHAR(255);
ALTER TABLE Rirod_Ged_modelos ADD COLUMN IF NOT EXISTS GM_Area_ged VARCHAR(60);
ALTER TABLE Rirod_Ged_modelos ADD COLUMN IF NOT EXISTS GM_setor VARCHAR(10);
-- Launch types a user may not see (the payable/receivable searches leave
-- them out). The user code has the width of Rirod_Sistema.Codigo.
CREATE TABLE IF NOT EXISTS RIROD_BLOQUEIOTIPOLAN (TIPOLAN VARCHAR(20) NOT NULL);
ALTER TABLE RIROD_BLOQUEIOTIPOLAN ADD COLUMN IF NOT EXISTS USUARIO VARCHAR(30);
CREATE UNIQUE INDEX IF NOT EXISTS UX_RIROD_BLOQUEIOTIPOLAN ON RIROD_BLOQUEIOTIPOLAN (USUARIO, TIPOLAN);
-- Receivable projects: their general apportionment spreads the payments of
-- their receivables over cost sectors by the linked time sheets.
CREATE TABLE IF NOT EXISTS Rirod_ProjetosCPR (Id_Projeto {{IDENTITY}});
ALTER TABLE Rirod_ProjetosCPR ADD COLUMN IF NOT EXISTS Descricao VARCHAR(100);
///
