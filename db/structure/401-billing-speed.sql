-- Lavrix database structure: the indexes the firm-wide billing runs read
-- by. Versions 4.01.D001 on.

*** 4.01.D001
-- The worksheet's movement fees name each movement's code description:
-- looked up by the code itself (the unique index is on its lower case).
CREATE INDEX IF NOT EXISTS IX_Rirod_CodMov_Codigo ON Rirod_CodMov (Codigo);
///
