-- Lavrix database structure: what the main data module's shared services
-- read and write besides earlier files' tables: the time-sheet project
-- timers of each user and the folder synchronisation queue, keys, servers
-- and client addresses. Versions 1.77.D001-D099.
--
-- Tables another piece of work may already hold are created only when
-- absent and completed column by column.

*** 1.77.D001
-- Time-sheet projects: one row per project a user keeps a timer for
-- (FTP_RegP 1 while active); the start reopens the user's active ones.
CREATE TABLE IF NOT EXISTS Rirod_Ftprojetos (FTP_id {{IDENTITY}});
ALTER TABLE Rirod_Ftprojetos ADD COLUMN IF NOT EXISTS FTp_user VARCHAR(30);
ALTER TABLE Rirod_Ftprojetos ADD COLUMN IF NOT EXISTS FTP_form VARCHAR(100);
ALTER TABLE Rirod_Ftprojetos ADD COLUMN IF NOT EXISTS FTP_RegP SMALLINT NOT NULL DEFAULT 0;
ALTER TABLE Rirod_Ftprojetos ADD COLUMN IF NOT EXISTS FTP_Pasta VARCHAR(50);
ALTER TABLE Rirod_Ftprojetos ADD COLUMN IF NOT EXISTS FTP_Unidade VARCHAR(20);
ALTER TABLE Rirod_Ftprojetos ADD COLUMN IF NOT EXISTS FTP_PRConta VARCHAR(30);
ALTER TABLE Rirod_Ftprojetos ADD COLUMN IF NOT EXISTS FTP_Cliente VARCHAR(20);
ALTER TABLE Rirod_Ftprojetos ADD COLUMN IF NOT EXISTS FTP_setor VARCHAR(20);
CREATE INDEX IF NOT EXISTS IX_Rirod_Ftprojetos_User ON Rirod_Ftprojetos (FTp_user, FTP_RegP);
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho) VALUES
  ('Rirod_CliFor', 'Codigo', 'Rirod_Ftprojetos', 'FTP_Cliente'),
  ('Rirod_Setor', 'Codigo', 'Rirod_Ftprojetos', 'FTP_setor'),
  ('Rirod_Unidade', 'Codigo', 'Rirod_Ftprojetos', 'FTP_Unidade')
ON CONFLICT DO NOTHING;
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho, CampoDono) VALUES
  ('Rirod_ProjetoConta', 'Codigo', 'Rirod_Ftprojetos', 'FTP_PRConta', 'FTP_Cliente')
ON CONFLICT DO NOTHING;
///

*** 1.77.D002
-- Folder synchronisation with other installations: the queue of changed
-- folders (Id_Sync grows; the flag tells the change reached the other
-- side), the keys linked to the remote keys with their servers, the
-- servers of this installation and the remote address per client or
-- lawyer code.
CREATE TABLE IF NOT EXISTS Rirod_Pastas_Sync (Id_Sync {{IDENTITY}});
ALTER TABLE Rirod_Pastas_Sync ADD COLUMN IF NOT EXISTS Codigo_Comp VARCHAR(50);
ALTER TABLE Rirod_Pastas_Sync ADD COLUMN IF NOT EXISTS FlagProcessado_Sync SMALLINT NOT NULL DEFAULT 0;
ALTER TABLE Rirod_Pastas_Sync ADD COLUMN IF NOT EXISTS DataOperacao_Sync TIMESTAMP;
CREATE INDEX IF NOT EXISTS IX_Rirod_Pastas_Sync_Codigo ON Rirod_Pastas_Sync (Codigo_Comp, Id_Sync);
ALTER TABLE Rirod_Sync_Vinculo ADD COLUMN IF NOT EXISTS codigo INTEGER;
ALTER TABLE Rirod_Sync_Vinculo ADD COLUMN IF NOT EXISTS chave_sync VARCHAR(200);
CREATE TABLE IF NOT EXISTS Rirod_Sync_Chave (chave_sync VARCHAR(200) NOT NULL PRIMARY KEY);
ALTER TABLE Rirod_Sync_Chave ADD COLUMN IF NOT EXISTS servidor VARCHAR(100);
ALTER TABLE Rirod_Sync_Chave ADD COLUMN IF NOT EXISTS servidor_destino VARCHAR(100);
CREATE TABLE IF NOT EXISTS Rirod_Sync_Serv (servidor VARCHAR(100) NOT NULL PRIMARY KEY);
CREATE TABLE IF NOT EXISTS Rirod_Sync_ConfigCliente (id_config {{IDENTITY}});
ALTER TABLE Rirod_Sync_ConfigCliente ADD COLUMN IF NOT EXISTS codigo_cliente VARCHAR(20);
ALTER TABLE Rirod_Sync_ConfigCliente ADD COLUMN IF NOT EXISTS endereco_cli VARCHAR(250);
CREATE INDEX IF NOT EXISTS IX_Rirod_Sync_ConfigCliente_Codigo ON Rirod_Sync_ConfigCliente (codigo_cliente);
///
