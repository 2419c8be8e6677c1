-- Lavrix database structure: the imports' speed. Versions 4.94.D001 on.

*** 4.94.D001
-- The clients whose code holds anything but digits (formatted CPF/CNPJ,
-- letters, blanks), in code order: the NFS-e import finds a taker among them
-- by the digits of the code, and among the others by the code itself, so it
-- never reads the whole register. The same expression as the import's query.
CREATE INDEX IF NOT EXISTS IX_Rirod_CliFor_Codigo_Formatado ON Rirod_CliFor (Codigo)
  WHERE REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(Codigo, '0', ''), '1', ''), '2', ''), '3', ''), '4', ''), '5', ''), '6', ''), '7', ''), '8', ''), '9', '') <> '';
///
