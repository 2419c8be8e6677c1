-- Lavrix database structure: what the database updaters keep.
--
-- Rirod_Default_.DtExecScriptValidacao: when the structure was last found
-- consistent; NULL makes the structure updater demand a backup
-- acknowledgement before it converts the database. A database built by
-- this script needs no further adjustment, so the section that adds the
-- column also stamps it.

*** 1.00.D070
ALTER TABLE Rirod_Default_ ADD COLUMN DtExecScriptValidacao TIMESTAMP;
UPDATE Rirod_Default_ SET DtExecScriptValidacao = {{NOW}};
///
