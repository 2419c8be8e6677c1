-- Lavrix database structure: the synchronisation settings the folder screen
-- reads. Versions 2.32.D001 on.

*** 2.32.D001
-- The synchronisation configurations: an active one (Status 1) whose
-- exclui_reg_servidor_dest is 0 keeps the destination's rows, so a folder
-- whose key names its client address or one of this installation's servers
-- is not deleted here.
CREATE TABLE IF NOT EXISTS Rirod_Sync_Config (id_config {{IDENTITY}});
ALTER TABLE Rirod_Sync_Config ADD COLUMN IF NOT EXISTS Status SMALLINT NOT NULL DEFAULT 0;
ALTER TABLE Rirod_Sync_Config ADD COLUMN IF NOT EXISTS exclui_reg_servidor_dest SMALLINT NOT NULL DEFAULT 0;
ALTER TABLE Rirod_Sync_Config ADD COLUMN IF NOT EXISTS Endereco_Cli VARCHAR(250);
///
