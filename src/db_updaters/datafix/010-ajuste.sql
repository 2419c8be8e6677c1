-- The one-off data fix carried by the data-fix build of the program-objects
-- updater: one section, replaced by the fix of the day. "<<ROLE>>" becomes
-- "public". Portable SQL, as in the structure script.

*** 1.00.D001
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_Sistema_Codigo ON Rirod_Sistema (Codigo);
///
