-- Lavrix database structure: the lawyer registry (every column of the
-- lawyer record, its costs, positions and salaries, and its cost-sector
-- allocations). Versions 2.04.D001 on.

*** 2.04.D001
-- The lawyer record complete: address, phones, dates, remuneration, bank,
-- cost allocation, accounting codes, the web-portal login and the creation
-- mark. peso and CUSTO_CLIENTE_PERC take their defaults when left empty.
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS Endereco VARCHAR(90);
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS Numero_End VARCHAR(20);
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS Complemento VARCHAR(50);
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS Bairro VARCHAR(25);
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS Cidade VARCHAR(25);
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS Cep VARCHAR(9);
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS UF VARCHAR(2);
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS Pais VARCHAR(25);
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS Fone1 VARCHAR(30);
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS Fone2 VARCHAR(30);
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS Fone3 VARCHAR(30);
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS Fax VARCHAR(30);
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS E_mail VARCHAR(200);
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS Inscricao VARCHAR(25);
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS dt_oab DATE;
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS dt_entrada DATE;
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS dt_saida DATE;
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS TipoFatur SMALLINT;
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS Salario NUMERIC(18,4);
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS NumHora INTEGER;
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS RecebeOSBackOffice SMALLINT DEFAULT 0;
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS VisualizarAdvPasta SMALLINT;
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS VisualizarCorrespPasta SMALLINT DEFAULT 1;
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS VisualizarAdvAgenda SMALLINT DEFAULT 1;
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS VisualizarDelegaAgenda SMALLINT DEFAULT 1;
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS Banco1 VARCHAR(15);
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS ContaBancaria VARCHAR(20);
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS CUSTO_CLIENTE VARCHAR(15);
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS CUSTO_CLIENTE_PERC INTEGER NOT NULL DEFAULT 0;
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS peso INTEGER NOT NULL DEFAULT 1;
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS VT VARCHAR(30);
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS VR VARCHAR(30);
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS Prev_Seg_Ps VARCHAR(30);
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS CodContabil VARCHAR(30);
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS CodContabil_Adiant_Reemb VARCHAR(30);
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS CodContabil_Adiant_Lucro VARCHAR(30);
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS Login VARCHAR(50);
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS SenhaLogin VARCHAR(32);
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS CodPerfilLogin SMALLINT;
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS chaveSync VARCHAR(200);
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS Cad_por VARCHAR(8);
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS Dt_cad TIMESTAMP;
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS Obs TEXT;

-- Monthly costs, one row per lawyer and date.
CREATE TABLE IF NOT EXISTS Rirod_CustoAdv (
  id {{IDENTITY}},
  advogado VARCHAR(14) NOT NULL,
  data DATE NOT NULL,
  custo_fixo NUMERIC(18,4),
  custo_indireto NUMERIC(18,4)
);
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_CustoAdv ON Rirod_CustoAdv (advogado, data);

-- Positions and salaries, one row per change; the latest dt_salario holds.
CREATE TABLE IF NOT EXISTS rirod_advogado_dados (
  id {{IDENTITY}},
  advogado VARCHAR(14),
  dt_salario DATE,
  salario NUMERIC(18,4),
  cargo VARCHAR(50)
);
CREATE INDEX IF NOT EXISTS IX_rirod_advogado_dados ON rirod_advogado_dados (advogado, dt_salario);

-- Cost-sector allocations of a lawyer over periods.
CREATE TABLE IF NOT EXISTS Rirod_AdvogadoSetor (
  Codigo {{IDENTITY}},
  Cod_Advogado VARCHAR(14),
  Cod_Setor VARCHAR(10),
  DataEntrada DATE,
  DataSaida DATE,
  HorasDia INTEGER,
  PercentAlocacaoExterna INTEGER,
  PercentNoSetor INTEGER
);
CREATE INDEX IF NOT EXISTS IX_Rirod_AdvogadoSetor ON Rirod_AdvogadoSetor (Cod_Advogado);

INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho) VALUES
  ('Rirod_Advogado', 'Codigo', 'Rirod_CustoAdv', 'advogado'),
  ('Rirod_Advogado', 'Codigo', 'rirod_advogado_dados', 'advogado'),
  ('Rirod_Advogado', 'Codigo', 'Rirod_AdvogadoSetor', 'Cod_Advogado'),
  ('Rirod_Setor', 'Codigo', 'Rirod_AdvogadoSetor', 'Cod_Setor'),
  ('Rirod_CliFor', 'Codigo', 'Rirod_Advogado', 'CUSTO_CLIENTE');
///
