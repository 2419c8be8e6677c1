-- Lavrix database structure: the time-sheet record Rirod_FichaT complete,
-- over the smaller forms earlier files made of it. Versions 2.40.D001 on.

*** 2.40.D001
-- One row per time sheet or task. Money in NUMERIC, history and
-- description unbounded, the two times as "hh:mm" texts.
CREATE TABLE IF NOT EXISTS Rirod_FichaT (Numero {{IDENTITY}});
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS Advogado VARCHAR(15);
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS Cliente VARCHAR(20);
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS Data TIMESTAMP;
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS Tipo VARCHAR(20);
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS TempoSimplificado VARCHAR(5);
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS Tempo VARCHAR(5);
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS Tempoold TIMESTAMP;
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS Quant NUMERIC(18,4);
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS TipoF INTEGER DEFAULT 0;
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS Valor NUMERIC(18,4);
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS ValorT NUMERIC(18,4);
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS ValorT_Se_Faturavel NUMERIC(18,4) NOT NULL DEFAULT 0;
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS Status INTEGER DEFAULT 0;
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS Fatura VARCHAR(20);
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS Hist TEXT;
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS Obs TEXT;
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS Setor VARCHAR(20);
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS Unidade VARCHAR(25);
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS PRConta VARCHAR(50);
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS Pasta VARCHAR(50);
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS Codigo_Comp VARCHAR(50);
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS Mov INTEGER;
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS Usuario VARCHAR(30);
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS Revisado_FT SMALLINT NOT NULL DEFAULT 0;
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS possui_obs SMALLINT NOT NULL DEFAULT 0;
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS Solicitante VARCHAR(70);
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS contrato VARCHAR(30);
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS Hora_inicio TIMESTAMP;
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS HoraFim TIMESTAMP;
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS moeda VARCHAR(50);
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS Instancia VARCHAR(50);
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS FT_Tornel SMALLINT DEFAULT 0;
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS Id_Cont INTEGER;
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS FT_Externo INTEGER DEFAULT 0;
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS Cpr_Ident_Fixa INTEGER;
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS mobile SMALLINT DEFAULT 0;
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS Hash VARCHAR(100);
--@postgres
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS dt_inserido TIMESTAMP DEFAULT ({{NOW}});
-- The two times were declared as time stamps by earlier files: their time
-- of day becomes the "hh:mm" text.
DO $$ BEGIN
  IF (SELECT data_type FROM information_schema.columns WHERE table_schema = current_schema()
      AND table_name = 'rirod_fichat' AND column_name = 'temposimplificado') LIKE 'timestamp%' THEN
    ALTER TABLE Rirod_FichaT ALTER COLUMN TempoSimplificado TYPE VARCHAR(5) USING to_char(TempoSimplificado, 'HH24:MI');
  END IF;
  IF (SELECT data_type FROM information_schema.columns WHERE table_schema = current_schema()
      AND table_name = 'rirod_fichat' AND column_name = 'tempo') LIKE 'timestamp%' THEN
    ALTER TABLE Rirod_FichaT ALTER COLUMN Tempo TYPE VARCHAR(5) USING to_char(Tempo, 'HH24:MI');
  END IF;
END $$;
--@end
--@sqlite
-- SQLite changes no declared type: the table is made again with its rows,
-- the times turned into "hh:mm" when a time stamp was stored.
ALTER TABLE Rirod_FichaT RENAME TO Rirod_FichaT_anterior;
CREATE TABLE Rirod_FichaT (
  Numero {{IDENTITY}},
  Advogado VARCHAR(15),
  Cliente VARCHAR(20),
  Data TIMESTAMP,
  Tipo VARCHAR(20),
  TempoSimplificado VARCHAR(5),
  Tempo VARCHAR(5),
  Tempoold TIMESTAMP,
  Quant NUMERIC(18,4),
  TipoF INTEGER DEFAULT 0,
  Valor NUMERIC(18,4),
  ValorT NUMERIC(18,4),
  ValorT_Se_Faturavel NUMERIC(18,4) NOT NULL DEFAULT 0,
  Status INTEGER DEFAULT 0,
  Fatura VARCHAR(20),
  Hist TEXT,
  Obs TEXT,
  Setor VARCHAR(20),
  Unidade VARCHAR(25),
  PRConta VARCHAR(50),
  Pasta VARCHAR(50),
  Codigo_Comp VARCHAR(50),
  Mov INTEGER,
  Usuario VARCHAR(30),
  Revisado_FT SMALLINT NOT NULL DEFAULT 0,
  possui_obs SMALLINT NOT NULL DEFAULT 0,
  Solicitante VARCHAR(70),
  contrato VARCHAR(30),
  Hora_inicio TIMESTAMP,
  HoraFim TIMESTAMP,
  moeda VARCHAR(50),
  Instancia VARCHAR(50),
  FT_Tornel SMALLINT DEFAULT 0,
  Id_Cont INTEGER,
  FT_Externo INTEGER DEFAULT 0,
  Cpr_Ident_Fixa INTEGER,
  dt_inserido TIMESTAMP DEFAULT ({{NOW}}),
  mobile SMALLINT DEFAULT 0,
  Hash VARCHAR(100)
);
INSERT INTO Rirod_FichaT (Numero, Advogado, Cliente, Data, Tipo, TempoSimplificado, Tempo, Tempoold, Quant, TipoF,
  Valor, ValorT, ValorT_Se_Faturavel, Status, Fatura, Hist, Obs, Setor, Unidade, PRConta, Pasta, Codigo_Comp, Mov,
  Usuario, Revisado_FT, possui_obs, Solicitante, contrato, Hora_inicio, HoraFim, moeda, Instancia, FT_Tornel, Id_Cont,
  FT_Externo, Cpr_Ident_Fixa, mobile, Hash)
  SELECT Numero, Advogado, Cliente, Data, Tipo,
  CASE WHEN length(TempoSimplificado) > 5 THEN strftime('%H:%M', TempoSimplificado) ELSE TempoSimplificado END,
  CASE WHEN length(Tempo) > 5 THEN strftime('%H:%M', Tempo) ELSE Tempo END,
  Tempoold, Quant, TipoF, Valor, ValorT, COALESCE(ValorT_Se_Faturavel, 0), Status, Fatura, Hist, Obs, Setor, Unidade,
  PRConta, Pasta, Codigo_Comp, Mov, Usuario, COALESCE(Revisado_FT, 0), COALESCE(possui_obs, 0), Solicitante, contrato,
  Hora_inicio, HoraFim, moeda, Instancia, FT_Tornel, Id_Cont, FT_Externo, Cpr_Ident_Fixa, mobile, Hash
  FROM Rirod_FichaT_anterior;
-- New numbers go on after every number handed out before.
INSERT INTO sqlite_sequence (name, seq) SELECT 'Rirod_FichaT', 0
  WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE lower(name) = 'rirod_fichat');
UPDATE sqlite_sequence SET seq = MAX(seq, COALESCE((SELECT seq FROM sqlite_sequence
  WHERE lower(name) = 'rirod_fichat_anterior'), 0)) WHERE lower(name) = 'rirod_fichat';
DROP TABLE Rirod_FichaT_anterior;
--@end
-- The entry number is unique; the searched columns are indexed.
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_FichaT_Numero ON Rirod_FichaT (Numero);
CREATE INDEX IF NOT EXISTS IX_Rirod_FichaT_Pasta ON Rirod_FichaT (Pasta);
CREATE INDEX IF NOT EXISTS IX_Rirod_FichaT_Mov ON Rirod_FichaT (Mov);
CREATE INDEX IF NOT EXISTS IX_Rirod_FichaT_Data ON Rirod_FichaT (Data);
CREATE INDEX IF NOT EXISTS IX_Rirod_FichaT_Advogado_Data ON Rirod_FichaT (Advogado, Data);
CREATE INDEX IF NOT EXISTS IX_Rirod_FichaT_Cliente_Data ON Rirod_FichaT (Cliente, Data);
CREATE INDEX IF NOT EXISTS IX_Rirod_FichaT_Fatura ON Rirod_FichaT (Fatura);
CREATE INDEX IF NOT EXISTS IX_Rirod_FichaT_Contrato ON Rirod_FichaT (contrato);
CREATE INDEX IF NOT EXISTS IX_Rirod_FichaT_Cpr_Ident_Fixa ON Rirod_FichaT (Cpr_Ident_Fixa);
-- The folder code follows a renumbering of the folder.
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho)
  SELECT 'Rirod_Pastas', 'Codigo_Comp', 'Rirod_FichaT', 'Pasta'
  WHERE NOT EXISTS (SELECT 1 FROM Rirod_LinksRel WHERE TabelaFilha = 'Rirod_FichaT' AND CampoFilho = 'Pasta');
///
