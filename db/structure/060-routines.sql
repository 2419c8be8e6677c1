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
