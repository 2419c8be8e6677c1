-- Lavrix database structure: the code registries (cost sectors, entry types
-- with their accounting map, service types, expense types) and the columns
-- the financial picker reads. Versions 1.75.D001-D099.
--
-- Tables another piece of work may already hold are created only when
-- absent and completed column by column.

*** 1.75.D001
-- Cost sectors: unit, default apportionment, grouping for the closing
-- report, responsible lawyer and the folder rules of some installations.
-- The free-field switches hold texts (which folder field, and its value).
ALTER TABLE Rirod_Setor ADD COLUMN IF NOT EXISTS Unidade VARCHAR(20);
ALTER TABLE Rirod_Setor ADD COLUMN IF NOT EXISTS Ident_Rate INTEGER;
ALTER TABLE Rirod_Setor ADD COLUMN IF NOT EXISTS Classificacao VARCHAR(60);
ALTER TABLE Rirod_Setor ADD COLUMN IF NOT EXISTS Grupo_Setor VARCHAR(50);
ALTER TABLE Rirod_Setor ADD COLUMN IF NOT EXISTS adv_resp VARCHAR(20);
ALTER TABLE Rirod_Setor ADD COLUMN IF NOT EXISTS NovaRegraPrazos SMALLINT DEFAULT 0;
--@postgres
ALTER TABLE Rirod_Setor ALTER COLUMN Flag_CampoLivre DROP DEFAULT;
ALTER TABLE Rirod_Setor ALTER COLUMN Flag_CampoLivre TYPE VARCHAR(20) USING NULLIF(Flag_CampoLivre::text, '0');
ALTER TABLE Rirod_Setor ALTER COLUMN Flag_ValorCampoLivre DROP DEFAULT;
ALTER TABLE Rirod_Setor ALTER COLUMN Flag_ValorCampoLivre TYPE VARCHAR(100) USING NULLIF(Flag_ValorCampoLivre::text, '0');
--@end
--@sqlite
ALTER TABLE Rirod_Setor RENAME COLUMN Flag_CampoLivre TO Flag_CampoLivre_anterior;
ALTER TABLE Rirod_Setor RENAME COLUMN Flag_ValorCampoLivre TO Flag_ValorCampoLivre_anterior;
ALTER TABLE Rirod_Setor ADD COLUMN Flag_CampoLivre VARCHAR(20);
ALTER TABLE Rirod_Setor ADD COLUMN Flag_ValorCampoLivre VARCHAR(100);
UPDATE Rirod_Setor SET Flag_CampoLivre = NULLIF(CAST(Flag_CampoLivre_anterior AS TEXT), '0'),
  Flag_ValorCampoLivre = NULLIF(CAST(Flag_ValorCampoLivre_anterior AS TEXT), '0');
ALTER TABLE Rirod_Setor DROP COLUMN Flag_CampoLivre_anterior;
ALTER TABLE Rirod_Setor DROP COLUMN Flag_ValorCampoLivre_anterior;
--@end
-- Links between business units and the sectors their pickers offer.
CREATE TABLE IF NOT EXISTS Rirod_Unidade_Setor_Assoc (
  Id_Unidade_Setor_Assoc {{IDENTITY}},
  Id_Setor INTEGER NOT NULL,
  Id_Unidade INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS IX_Rirod_Unidade_Setor_Assoc ON Rirod_Unidade_Setor_Assoc (Id_Unidade, Id_Setor);
-- Bank and cash accounts: owner, status, unit, payment files, cash.
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS Daempresa SMALLINT DEFAULT 0;
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS Status SMALLINT DEFAULT 1;
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS Unidade VARCHAR(20);
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS ger_CNABPagFor SMALLINT DEFAULT 0;
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS Caixa SMALLINT DEFAULT 0;
-- Time sheets name a service type, a sector and a unit.
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS Tipo VARCHAR(20);
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS Setor VARCHAR(20);
ALTER TABLE Rirod_FichaT ADD COLUMN IF NOT EXISTS Unidade VARCHAR(20);
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho) VALUES
  ('Rirod_Unidade', 'Codigo', 'Rirod_Setor', 'Unidade'),
  ('Rirod_Unidade', 'Codigo', 'rirod_banco', 'Unidade'),
  ('Rirod_Advogado', 'Codigo', 'Rirod_Setor', 'adv_resp'),
  ('Rirod_Setor', 'Codigo', 'Rirod_ContaPR', 'Centro'),
  ('Rirod_Setor', 'Codigo', 'Rirod_ContPrBx', 'Centro'),
  ('Rirod_Setor', 'Codigo', 'Rirod_ContaPR_Hist', 'Centro'),
  ('Rirod_Setor', 'Codigo', 'Rirod_ContPrBx_Hist', 'Centro'),
  ('Rirod_Setor', 'Codigo', 'Rirod_Rateio_CPR_Setor', 'Setor'),
  ('Rirod_Setor', 'Codigo', 'Rirod_Rateio_CB_Setor', 'Setor'),
  ('Rirod_Setor', 'Codigo', 'Rirod_Rateio_CPR_Setor_Hist', 'Setor'),
  ('Rirod_Setor', 'Codigo', 'Rirod_Rateio_CB_Setor_Hist', 'Setor')
ON CONFLICT DO NOTHING;
///

*** 1.75.D002
-- Entry types (a dotted code tree; "TRANSF" is the system's fixed
-- transfer type) and their accounting map: the debit and credit lines the
-- accounting export writes for a posting of each type.
CREATE TABLE IF NOT EXISTS Rirod_Tipolan (
  Codigo VARCHAR(20) NOT NULL PRIMARY KEY,
  Descricao VARCHAR(50)
);
ALTER TABLE Rirod_Tipolan ADD COLUMN IF NOT EXISTS Tipo VARCHAR(1) DEFAULT 'P';
ALTER TABLE Rirod_Tipolan ADD COLUMN IF NOT EXISTS Custo VARCHAR(1) DEFAULT 'V';
ALTER TABLE Rirod_Tipolan ADD COLUMN IF NOT EXISTS Ativo SMALLINT DEFAULT 1;
ALTER TABLE Rirod_Tipolan ADD COLUMN IF NOT EXISTS tl_codcontabil VARCHAR(30);
ALTER TABLE Rirod_Tipolan ADD COLUMN IF NOT EXISTS Imposto SMALLINT DEFAULT 0;
ALTER TABLE Rirod_Tipolan ADD COLUMN IF NOT EXISTS Grupo_Relatorio VARCHAR(40);
ALTER TABLE Rirod_Tipolan ADD COLUMN IF NOT EXISTS Recorrencia INTEGER DEFAULT 0;
ALTER TABLE Rirod_Tipolan ADD COLUMN IF NOT EXISTS Imovel SMALLINT DEFAULT 0;
ALTER TABLE Rirod_Tipolan ADD COLUMN IF NOT EXISTS Perc_Encargos DOUBLE PRECISION;
INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo, Custo, Ativo) VALUES
  ('TRANSF', 'Transferência entre contas', 'P', 'V', 1)
ON CONFLICT DO NOTHING;
CREATE TABLE IF NOT EXISTS Rirod_MapaContabil (
  Ident {{IDENTITY}},
  Codigo_TipoLan VARCHAR(20) NOT NULL,
  Cod_Lan INTEGER,
  Deb_Cred VARCHAR(1),
  Origem_Conta INTEGER,
  Conta VARCHAR(30),
  Origem_Valor INTEGER,
  HistP VARCHAR(10),
  Complemento VARCHAR(250)
);
CREATE INDEX IF NOT EXISTS IX_Rirod_MapaContabil_Tipo ON Rirod_MapaContabil (Codigo_TipoLan);
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho) VALUES
  ('Rirod_Tipolan', 'Codigo', 'Rirod_MapaContabil', 'Codigo_TipoLan'),
  ('Rirod_Tipolan', 'Codigo', 'Rirod_ContaPR', 'Tipolan'),
  ('Rirod_Tipolan', 'Codigo', 'Rirod_ContPrBx', 'Tipolan'),
  ('Rirod_Tipolan', 'Codigo', 'Rirod_ContaPR_Hist', 'Tipolan'),
  ('Rirod_Tipolan', 'Codigo', 'Rirod_ContPrBx_Hist', 'Tipolan'),
  ('Rirod_Tipolan', 'Codigo', 'rirod_tipolan_retencao', 'codigo')
ON CONFLICT DO NOTHING;
///

*** 1.75.D003
-- Service types: blocked and default flags (at most one default), and
-- their links to movement codes.
ALTER TABLE Rirod_Codigo ADD COLUMN IF NOT EXISTS Bloqueado SMALLINT DEFAULT 0;
ALTER TABLE Rirod_Codigo ADD COLUMN IF NOT EXISTS padrao SMALLINT NOT NULL DEFAULT 0;
CREATE TABLE IF NOT EXISTS Rirod_Mov_TipoServico (
  MTS_id {{IDENTITY}},
  cod_mov VARCHAR(15),
  cod_tiposervico VARCHAR(20)
);
CREATE INDEX IF NOT EXISTS IX_Rirod_Mov_TipoServico ON Rirod_Mov_TipoServico (cod_tiposervico);
-- Expense types: value, English description, integration data, the ride
-- services' description and the folder and document rules.
ALTER TABLE Rirod_TipoDebite ADD COLUMN IF NOT EXISTS Valor NUMERIC(18,4);
ALTER TABLE Rirod_TipoDebite ADD COLUMN IF NOT EXISTS DescricaoIng VARCHAR(60);
ALTER TABLE Rirod_TipoDebite ADD COLUMN IF NOT EXISTS tipo_movimento VARCHAR(150);
ALTER TABLE Rirod_TipoDebite ADD COLUMN IF NOT EXISTS classificacao_financeira VARCHAR(150);
ALTER TABLE Rirod_TipoDebite ADD COLUMN IF NOT EXISTS produto VARCHAR(150);
ALTER TABLE Rirod_TipoDebite ADD COLUMN IF NOT EXISTS especie VARCHAR(150);
ALTER TABLE Rirod_TipoDebite ADD COLUMN IF NOT EXISTS DescricaoDetalhada VARCHAR(255);
ALTER TABLE Rirod_TipoDebite ADD COLUMN IF NOT EXISTS InserirDescPadraoPasta SMALLINT NOT NULL DEFAULT 0;
ALTER TABLE Rirod_TipoDebite ADD COLUMN IF NOT EXISTS AlertaInclusaoGED SMALLINT DEFAULT 0;
-- Contract rows name the service type they bill.
CREATE TABLE IF NOT EXISTS Rirod_Ft_Contrato (Id {{IDENTITY}});
ALTER TABLE Rirod_Ft_Contrato ADD COLUMN IF NOT EXISTS Tipo_Servico VARCHAR(20);
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho) VALUES
  ('Rirod_Codigo', 'Codigo', 'Rirod_FichaT', 'Tipo'),
  ('Rirod_Codigo', 'Codigo', 'Rirod_Ft_Contrato', 'Tipo_Servico'),
  ('Rirod_Codigo', 'Codigo', 'Rirod_Mov_TipoServico', 'cod_tiposervico'),
  ('Rirod_CodMov', 'Codigo', 'Rirod_Mov_TipoServico', 'cod_mov')
ON CONFLICT DO NOTHING;
///
