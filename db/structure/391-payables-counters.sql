-- Lavrix database structure: the document counter of payables and
-- receivables. Versions 3.91.D001 on.

*** 3.91.D001
-- A new installation numbers its settlements' documents from 1 ("<- Numerar"
-- takes the counter plus one, and an empty counter cannot be taken).
UPDATE Rirod_Default_ SET Numcpr = 0 WHERE Numcpr IS NULL;
///
