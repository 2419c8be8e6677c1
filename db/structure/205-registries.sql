-- Lavrix database structure: the firm's logos kept in the settings row (the
-- login window's JPEG and the reports' bitmap), copied to each machine after
-- a login. Versions 2.05.D001 on.

*** 2.05.D001
ALTER TABLE Rirod_Default_ ADD COLUMN IF NOT EXISTS LogoEntrada {{BLOB}};
ALTER TABLE Rirod_Default_ ADD COLUMN IF NOT EXISTS LogoRelatorio {{BLOB}};
///
