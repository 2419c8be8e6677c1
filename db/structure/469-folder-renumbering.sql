-- Lavrix database structure: the folder-number swap. A renumbered key may
-- be as long as the folder's own, so every column that holds it is as wide.
-- Versions 4.69.D001 on.

*** 4.69.D001
-- The expenses' copy of the folder key was narrower than the folder's.
--@postgres
ALTER TABLE Rirod_Debite ALTER COLUMN Codigo_Comp TYPE VARCHAR(50);
--@end
///
