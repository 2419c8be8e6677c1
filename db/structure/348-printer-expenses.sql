-- Lavrix database structure: expenses from the printer's counter file.
-- Versions 3.48.D001 on.

*** 3.48.D001
-- Each account of the counter file finds its client by the short code.
CREATE INDEX IF NOT EXISTS IX_Rirod_CliFor_Short_code ON Rirod_CliFor (Short_code);
///
