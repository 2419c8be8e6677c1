-- Lavrix database structure: the case-folder report. Versions 4.40.D001 on.

*** 4.40.D001
-- A physical folder's label printed (the labels of "Cadastro (P. Física)"
-- leave out the printed ones).
ALTER TABLE rirod_pasta_fisica ADD COLUMN IF NOT EXISTS impressa SMALLINT NOT NULL DEFAULT 0;
///
