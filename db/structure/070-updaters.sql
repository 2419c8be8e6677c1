-- Lavrix database structure: what the database updaters keep.
--
-- Rirod_Sistema.Aviso_NV: 1 tells the user of a new version at the next
-- login; the structure updater sets it for every user after each section.
-- Rirod_Default_.DtExecScriptValidacao: when the structure was last found
-- consistent; NULL makes the structure updater demand a backup
-- acknowledgement before it converts the database. A database built by
-- this script needs no further adjustment, so the section that adds the
-- column also stamps it.

*** 1.00.D070
ALTER TABLE Rirod_Sistema ADD COLUMN Aviso_NV SMALLINT NOT NULL DEFAULT 1;
ALTER TABLE Rirod_Default_ ADD COLUMN DtExecScriptValidacao TIMESTAMP;
UPDATE Rirod_Default_ SET DtExecScriptValidacao = {{NOW}};
///
