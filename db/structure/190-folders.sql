-- Lavrix database structure: what the folder search's division lists read.
-- Versions 1.90.D001 on.

*** 1.90.D001
-- Inactive divisions are not offered by the division lists.
ALTER TABLE rirod_varas ADD COLUMN IF NOT EXISTS Inativo SMALLINT NOT NULL DEFAULT 0;
///
