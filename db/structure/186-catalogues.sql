-- Lavrix database structure: what the contract workflow screen reads of the
-- registries (the lawyers shown as folder correspondents, the client
-- accounts' description). Versions 1.86.D001 on.

*** 1.86.D001
-- Lawyers offered as a folder's correspondent.
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS VisualizarCorrespPasta SMALLINT DEFAULT 1;
-- The client accounts' name, shown by the rules' condition.
ALTER TABLE Rirod_ProjetoConta ADD COLUMN IF NOT EXISTS Descricao VARCHAR(100);
///
