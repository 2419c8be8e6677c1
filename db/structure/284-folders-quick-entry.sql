-- Lavrix database structure: the timed entries of a time-sheet project
-- (rows of Rirod_Ftprojetos with FTP_RegP 0). Versions 2.84.D001 on.

*** 2.84.D001
-- Start and end (cut to the whole minute; no end while running), service
-- code, requester, description, history lines and the lawyer column.
ALTER TABLE Rirod_Ftprojetos ADD COLUMN IF NOT EXISTS FTP_inicio TIMESTAMP;
ALTER TABLE Rirod_Ftprojetos ADD COLUMN IF NOT EXISTS FTP_fim TIMESTAMP;
ALTER TABLE Rirod_Ftprojetos ADD COLUMN IF NOT EXISTS FTP_Tipo VARCHAR(15);
ALTER TABLE Rirod_Ftprojetos ADD COLUMN IF NOT EXISTS FTP_Solicitante VARCHAR(55);
ALTER TABLE Rirod_Ftprojetos ADD COLUMN IF NOT EXISTS FTP_OBS TEXT;
ALTER TABLE Rirod_Ftprojetos ADD COLUMN IF NOT EXISTS FTP_hist TEXT;
ALTER TABLE Rirod_Ftprojetos ADD COLUMN IF NOT EXISTS FTP_Advogado VARCHAR(14);
///
