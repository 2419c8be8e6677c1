-- Lavrix database structure: the indexes the expense screen's search reads.
-- Versions 3.25.D001 on.

*** 3.25.D001
-- A user limited to his own expenses of a period (lawyer or writer), a
-- period alone, and the document links of one owner table.
CREATE INDEX IF NOT EXISTS IX_Rirod_Debite_Advogado_Data ON Rirod_Debite (Advogado, Data);
CREATE INDEX IF NOT EXISTS IX_Rirod_Debite_Usuario_Data ON Rirod_Debite (Usuario, Data);
CREATE INDEX IF NOT EXISTS IX_Rirod_Debite_Data ON Rirod_Debite (Data);
CREATE INDEX IF NOT EXISTS IX_Rirod_GEDlig_Tabela_Codigo ON Rirod_GEDlig (Id_tabela_or, Id_codigo_or);
///
