-- Lavrix database structure: what the movement-code registry needs beyond
-- the catalogue tables.
-- Versions 1.99.D001 on.

*** 1.99.D001
-- The correction index of a movement, set from its code's index when the
-- registry changes it.
ALTER TABLE Rirod_ProcMov ADD COLUMN IF NOT EXISTS Moeda_Correcao VARCHAR(5);
///
