-- Lavrix database structure: the vehicle workshop (makers, models, the
-- customers' vehicles, service types, budgets and their items).
-- Versions 3.35.D001 on.

*** 3.35.D001
-- The registries. The model of a vehicle and the service type of a budget
-- item hold the integer code of the row they name, so every join compares
-- integers on both engines.
CREATE TABLE IF NOT EXISTS rirod_veiculo_montadora (
  codigo INTEGER NOT NULL PRIMARY KEY,
  nome VARCHAR(40) NOT NULL
);
CREATE TABLE IF NOT EXISTS rirod_veiculo_modelo (
  codigo INTEGER NOT NULL PRIMARY KEY,
  codigo_montadora INTEGER NOT NULL,
  nome VARCHAR(40) NOT NULL
);
CREATE INDEX IF NOT EXISTS IX_rirod_veiculo_modelo_montadora ON rirod_veiculo_modelo (codigo_montadora);
CREATE TABLE IF NOT EXISTS rirod_veiculo (
  placa VARCHAR(10) NOT NULL PRIMARY KEY,
  codigo_modelo INTEGER NOT NULL,
  ano INTEGER,
  cliente VARCHAR(20) NOT NULL,
  cor VARCHAR(30),
  chassis VARCHAR(100)
);
CREATE INDEX IF NOT EXISTS IX_rirod_veiculo_modelo ON rirod_veiculo (codigo_modelo);
CREATE INDEX IF NOT EXISTS IX_rirod_veiculo_cliente ON rirod_veiculo (cliente);
CREATE TABLE IF NOT EXISTS rirod_veiculo_tipo_servico (
  codigo INTEGER NOT NULL PRIMARY KEY,
  nome VARCHAR(40) NOT NULL
);
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho)
  SELECT 'Rirod_CliFor', 'Codigo', 'rirod_veiculo', 'cliente'
  WHERE NOT EXISTS (SELECT 1 FROM Rirod_LinksRel WHERE TabelaFilha = 'rirod_veiculo' AND CampoFilho = 'cliente');
///

*** 3.35.D002
-- Budgets and their items. The discount is a percentage (tipo_desconto 0)
-- or an amount (1).
CREATE TABLE IF NOT EXISTS rirod_veiculo_orcamento (
  numero INTEGER NOT NULL PRIMARY KEY,
  placa VARCHAR(10) NOT NULL,
  status VARCHAR(10),
  dt_validade DATE,
  dt_prevista DATE,
  observacao TEXT,
  tipo_desconto SMALLINT DEFAULT 0 NOT NULL,
  desconto NUMERIC(18,4) DEFAULT 0 NOT NULL
);
CREATE INDEX IF NOT EXISTS IX_rirod_veiculo_orcamento_placa ON rirod_veiculo_orcamento (placa);
CREATE TABLE IF NOT EXISTS rirod_veiculo_orcamento_item (
  id {{IDENTITY}},
  numero INTEGER NOT NULL,
  codigo_tipo_servico INTEGER NOT NULL,
  qtd NUMERIC(18,4),
  valor_unit NUMERIC(18,4)
);
CREATE INDEX IF NOT EXISTS IX_rirod_veiculo_orcamento_item_numero ON rirod_veiculo_orcamento_item (numero);
CREATE INDEX IF NOT EXISTS IX_rirod_veiculo_orcamento_item_tipo ON rirod_veiculo_orcamento_item (codigo_tipo_servico);
///
