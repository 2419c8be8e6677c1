-- Lavrix database structure: the shell's audit viewer and favourite sites.
-- Versions 1.93.D001-D099.

*** 1.93.D001
-- The server's time of each audit row, beside the workstation's Hora.
ALTER TABLE Rirod_AUDIT ADD COLUMN IF NOT EXISTS HoraServidor TIMESTAMP;
ALTER TABLE Rirod_AUDIT ADD COLUMN IF NOT EXISTS TextoAuditoria TEXT;
--@postgres
ALTER TABLE Rirod_AUDIT ALTER COLUMN HoraServidor SET DEFAULT LOCALTIMESTAMP;
--@end
-- SQLite adds no column with a time default: a row written without one
-- takes the server's time after the insert.
--@sqlite
CREATE TRIGGER IF NOT EXISTS TR_Rirod_AUDIT_HoraServidor AFTER INSERT ON Rirod_AUDIT
  WHEN NEW.HoraServidor IS NULL
BEGIN
  UPDATE Rirod_AUDIT SET HoraServidor = strftime('%Y-%m-%d %H:%M:%f','now','localtime') WHERE rowid = NEW.rowid;
END;
--@end
///

*** 1.93.D002
-- Each user's favourite web pages; Padrao marks the user's start page.
CREATE TABLE IF NOT EXISTS Rirod_Site_Usuario (
  codigo {{IDENTITY}},
  Cod_Usuario VARCHAR(15) NOT NULL,
  Site VARCHAR(255),
  Padrao SMALLINT NOT NULL DEFAULT 0,
  CHECK (length(Site) <= 255)
);
CREATE INDEX IF NOT EXISTS IX_Rirod_Site_Usuario_Usuario ON Rirod_Site_Usuario (Cod_Usuario, Padrao);
///
