-- Lavrix database structure: the indexes of the data module's first client
-- list and of the robot's week of events. Versions 4.95.D001 on.

*** 4.95.D001
-- The data module's client list reads code, names, status and kind of every
-- client in corporate-name order: an index in that order holding those
-- columns gives the list without sorting the whole table.
CREATE INDEX IF NOT EXISTS IX_Rirod_CliFor_Razao_Lista ON Rirod_CliFor (Razao, Codigo, Nome, Status, TipoCF);
///
