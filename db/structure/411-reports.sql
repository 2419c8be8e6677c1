-- Lavrix database structure: what the report views read by folder code.
-- Versions 4.11.D001 on (the views themselves are program objects:
-- db/objects/411-reports.sql).

*** 4.11.D001
-- The principal and attached folders of a folder, the value entries of an
-- object by kind, the co-parties and signing lawyers of a folder.
CREATE INDEX IF NOT EXISTS IX_Rirod_Proclink_Apenso ON Rirod_Proclink (Apenso);
CREATE INDEX IF NOT EXISTS IX_Rirod_Proclink_Principal ON Rirod_Proclink (Principal);
CREATE INDEX IF NOT EXISTS IX_Rirod_Objetos_Valores_Objeto ON Rirod_Objetos_Valores (ObjetoMov_Id, objeto_campo);
CREATE INDEX IF NOT EXISTS IX_Rirod_Litis_Pasta ON Rirod_Litis (Codigo_Comp);
CREATE INDEX IF NOT EXISTS IX_Rirod_Litis_NaoCliente_Pasta ON Rirod_Litis_NaoCliente (Codigo_Comp);
CREATE INDEX IF NOT EXISTS IX_Rirod_pastas_adv_Pasta ON rirod_pastas_adv (Codigo_Comp, Codigo);
///
