-- The agenda's record panel: the back-office flag of lawyer groups its
-- permissions read, and the client contract instruments whose entries
-- ("CONT:" keys) open their owner.

*** 1.83.D001
ALTER TABLE Rirod_GrupoAdvogado ADD COLUMN IF NOT EXISTS BackOffice SMALLINT DEFAULT 0;
CREATE TABLE IF NOT EXISTS Rirod_Contrato_Cliente (
  Ident {{IDENTITY}}
);
///
