-- Lavrix database structure: what the movement list of the folder screen
-- reads beside the movement row: the time sheet and the expense that point
-- to a movement (their folder and movement columns).
-- Versions 2.17.D001 on.

*** 2.17.D001
CREATE TABLE IF NOT EXISTS Rirod_FichaT (Numero {{IDENTITY}});
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS Pasta VARCHAR(50);
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS Mov INTEGER;
CREATE TABLE IF NOT EXISTS Rirod_Debite (Numero {{IDENTITY}});
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS Pasta VARCHAR(50);
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS Mov INTEGER;
CREATE INDEX IF NOT EXISTS IX_Rirod_FichaT_Mov ON Rirod_FichaT (Mov);
CREATE INDEX IF NOT EXISTS IX_Rirod_Debite_Mov ON Rirod_Debite (Mov);
///
