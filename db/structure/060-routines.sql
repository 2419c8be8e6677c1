-- Lavrix database structure: tables of the shared routines (holidays,
-- counters). Versions 1.00.D060-D069.

*** 1.00.D060
-- Holidays that recur every year on the same day and month (no year).
-- The working-day routines count a day as working when it is Monday to
-- Friday and its day and month are not here.
CREATE TABLE Rirod_Feriados (
  Dia INTEGER NOT NULL,
  Mes INTEGER NOT NULL,
  Descricao VARCHAR(25),
  CONSTRAINT PK_Rirod_Feriados PRIMARY KEY (Dia, Mes),
  CONSTRAINT CK_Rirod_Feriados_Data CHECK (Dia BETWEEN 1 AND 31 AND Mes BETWEEN 1 AND 12)
);
///

*** 1.00.D061
-- Last bank own number ("nosso número") given per bank. One row per bank
-- number; the number is taken and written in one statement, so it never
-- repeats within a bank.
CREATE TABLE rirod_cobranca (
  numero VARCHAR(10) NOT NULL,
  nossonumero VARCHAR(20),
  CONSTRAINT PK_rirod_cobranca PRIMARY KEY (numero)
);
///

*** 1.00.D062
-- Columns the shared routines read from registries kept elsewhere: the
-- currency's plural name (amounts in words) and the cost sector's initials
-- (folder codes).
ALTER TABLE Rirod_Moeda ADD COLUMN Descricao_Plural VARCHAR(100);
ALTER TABLE Rirod_Setor ADD COLUMN sigla_setor VARCHAR(10);
///

*** 1.00.D063
-- Case folders, their lawsuits per instance, court divisions and the
-- history of folder renumbering, with the columns the shared routines read
-- (numbering, process-number checks, folder lookups). The case-folder
-- subsystem adds its further columns in its own sections.
CREATE TABLE Rirod_Pastas (
  id_pasta {{IDENTITY}},
  Codigo_Comp VARCHAR(50) NOT NULL,
  Codigo VARCHAR(30) NOT NULL,
  Numero VARCHAR(30) NOT NULL,
  Cliente VARCHAR(20),
  Descricao VARCHAR(255),
  Setor VARCHAR(20),
  Unidade VARCHAR(20),
  NumPrc1 VARCHAR(50),
  NumPrc2 VARCHAR(50),
  NumPrc3 VARCHAR(50),
  NumPrc4 VARCHAR(50),
  NumPrc1_Sonumeros VARCHAR(50),
  IDForm INTEGER
);
CREATE UNIQUE INDEX UX_Rirod_Pastas_Codigo_Comp ON Rirod_Pastas (Codigo_Comp);
-- Two users numbering at the same moment cannot both save the same number.
CREATE UNIQUE INDEX UX_Rirod_Pastas_Codigo_Numero ON Rirod_Pastas (Codigo, Numero);
CREATE INDEX IX_Rirod_Pastas_NumPrc1_Sonumeros ON Rirod_Pastas (NumPrc1_Sonumeros);
CREATE TABLE Rirod_Distribuicao (
  D_Codigo {{IDENTITY}},
  Codigo_Comp VARCHAR(50) NOT NULL,
  D_Atual SMALLINT NOT NULL DEFAULT 0,
  D_Tribunal VARCHAR(20),
  D_NumPrc VARCHAR(50),
  D_NumPrc_Sonumeros VARCHAR(50)
);
CREATE INDEX IX_Rirod_Distribuicao_Pasta ON Rirod_Distribuicao (Codigo_Comp);
CREATE TABLE rirod_varas (
  Codigo VARCHAR(25) NOT NULL PRIMARY KEY,
  Descricao VARCHAR(150),
  Tipo VARCHAR(20),
  Vara INTEGER
);
CREATE INDEX IX_rirod_varas_Tipo ON rirod_varas (Tipo, Vara);
CREATE TABLE Rirod_TrocaNumeroPasta_Hist (
  id_troca {{IDENTITY}},
  id_pasta INTEGER NOT NULL,
  codigo_comp_antigo VARCHAR(50),
  codigo_comp_novo VARCHAR(50),
  usuario VARCHAR(30),
  data TIMESTAMP
);
CREATE INDEX IX_Rirod_TrocaNumeroPasta_Hist ON Rirod_TrocaNumeroPasta_Hist (id_pasta);
///
