-- Lavrix database structure: the fixed-layout workbook import of case
-- folders. The per-user rules of which fields must be filled, the staging
-- tables the import worker fills row by row before it writes (one text
-- column per field of the group, the workbook row, the user and the row's
-- digest), the saved associations of workbook values with registry codes
-- and the history of what each run wrote.

*** 4.62.D001
-- Field rules: a user's own rows, or those of "TodosUsuarios" for every
-- user without rows of his own.
CREATE TABLE IF NOT EXISTS Rirod_ImportPlan_Config (
  id {{IDENTITY}},
  usuario VARCHAR(30) NOT NULL,
  campo_planilha VARCHAR(100) NOT NULL,
  obrigatorio SMALLINT NOT NULL DEFAULT 0,
  nao_solicitacampo SMALLINT NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS IX_Rirod_ImportPlan_Config_Usuario ON Rirod_ImportPlan_Config (usuario);
///

*** 4.62.D002
-- The staging tables, one per group of the layout; a staged folder keeps
-- its process digits for the duplicate rule.
CREATE TABLE IF NOT EXISTS Rirod_ImportPlanFixoPastas (
  id {{IDENTITY}},
  usuario VARCHAR(30) NOT NULL,
  linha INTEGER NOT NULL,
  hash VARCHAR(500),
  processo_digitos VARCHAR(50),
  Processo TEXT,
  Cliente TEXT,
  Descricao TEXT,
  OutraParte TEXT,
  AdvogadoOutraParte TEXT,
  Observacao TEXT,
  Responsavel TEXT,
  AdvogadoSocio TEXT,
  AdvogadoCorrespondente TEXT,
  Setor TEXT,
  IdentificadorCliente TEXT,
  DataEntrada TEXT,
  DataFechamento TEXT,
  Unidade TEXT,
  Status TEXT,
  LocalNoArquivo TEXT,
  ValorDaCausa TEXT,
  DataRef TEXT,
  Moeda TEXT,
  ContaIdentificadora TEXT,
  UnidadePlantaDoCliente TEXT,
  StatusCliente TEXT,
  Polo TEXT,
  TipoProjetoProcesso TEXT,
  FaseProjetoProcesso TEXT,
  Contrato TEXT,
  Rito TEXT,
  Esferas TEXT,
  StatusProcesso TEXT,
  ValorProvavel TEXT,
  PossibilidadePerda TEXT,
  CodigoFormato TEXT,
  Formato1 TEXT,
  Formato2 TEXT,
  Formato3 TEXT,
  Formato4 TEXT,
  Formato5 TEXT,
  Formato6 TEXT,
  Formato7 TEXT,
  Formato8 TEXT,
  Formato9 TEXT,
  Formato10 TEXT,
  Formato11 TEXT,
  Formato12 TEXT,
  Formato13 TEXT,
  Formato14 TEXT,
  Formato15 TEXT,
  PrcDigital TEXT,
  Confidencial TEXT,
  PrcEstrategico TEXT,
  ParteEnvolvida TEXT,
  ParteContraria TEXT,
  CodRegra TEXT,
  IdForm TEXT
);
CREATE INDEX IF NOT EXISTS IX_Rirod_ImportPlanFixoPastas_Usuario ON Rirod_ImportPlanFixoPastas (usuario, linha);
CREATE INDEX IF NOT EXISTS IX_Rirod_ImportPlanFixoPastas_Hash ON Rirod_ImportPlanFixoPastas (hash);
CREATE INDEX IF NOT EXISTS IX_Rirod_ImportPlanFixoPastas_Processo ON Rirod_ImportPlanFixoPastas (processo_digitos);
CREATE TABLE IF NOT EXISTS Rirod_ImportPlanFixoDistribuicao (
  id {{IDENTITY}},
  usuario VARCHAR(30) NOT NULL,
  linha INTEGER NOT NULL,
  hash VARCHAR(500),
  UF TEXT,
  Comarca TEXT,
  Instancia TEXT,
  TribunalLocal TEXT,
  Protocolo TEXT,
  Vara TEXT,
  NumVara TEXT,
  TipoVara TEXT,
  Processo TEXT,
  Observacao TEXT,
  DataEntrada TEXT,
  DataSaida TEXT,
  DistribuicaoAtual TEXT,
  DistOrigem TEXT
);
CREATE INDEX IF NOT EXISTS IX_Rirod_ImportPlanFixoDistribuicao_Usuario ON Rirod_ImportPlanFixoDistribuicao (usuario, linha);
CREATE INDEX IF NOT EXISTS IX_Rirod_ImportPlanFixoDistribuicao_Hash ON Rirod_ImportPlanFixoDistribuicao (hash);
CREATE TABLE IF NOT EXISTS Rirod_ImportPlanFixoObjeto (
  id {{IDENTITY}},
  usuario VARCHAR(30) NOT NULL,
  linha INTEGER NOT NULL,
  hash VARCHAR(500),
  Objeto TEXT,
  TribunalLocal TEXT,
  PossibilidadePerda TEXT,
  Decisao TEXT,
  Valor TEXT,
  ValorProvavel TEXT,
  ValorArbitrado TEXT,
  ValorFinal TEXT,
  DataRef TEXT,
  Descricao TEXT,
  CausaPedir TEXT,
  CausaReal TEXT,
  ValorPercentTipo TEXT,
  Percentual TEXT,
  CodigoTipoObjeto TEXT,
  CDA TEXT,
  DataObjeto TEXT,
  ParteObjeto TEXT,
  MoedaCorrecao TEXT
);
CREATE INDEX IF NOT EXISTS IX_Rirod_ImportPlanFixoObjeto_Usuario ON Rirod_ImportPlanFixoObjeto (usuario, linha);
CREATE INDEX IF NOT EXISTS IX_Rirod_ImportPlanFixoObjeto_Hash ON Rirod_ImportPlanFixoObjeto (hash);
CREATE TABLE IF NOT EXISTS Rirod_ImportPlanFixoMoviment (
  id {{IDENTITY}},
  usuario VARCHAR(30) NOT NULL,
  linha INTEGER NOT NULL,
  hash VARCHAR(500),
  Advogado TEXT,
  Data TEXT,
  Valor TEXT,
  Movimentacao TEXT,
  Decisao TEXT,
  MostraCliente TEXT,
  Distribuicao TEXT,
  Descricao TEXT,
  SaldoConta TEXT
);
CREATE INDEX IF NOT EXISTS IX_Rirod_ImportPlanFixoMoviment_Usuario ON Rirod_ImportPlanFixoMoviment (usuario, linha);
CREATE INDEX IF NOT EXISTS IX_Rirod_ImportPlanFixoMoviment_Hash ON Rirod_ImportPlanFixoMoviment (hash);
CREATE TABLE IF NOT EXISTS Rirod_ImportPlanFixoPrazo (
  id {{IDENTITY}},
  usuario VARCHAR(30) NOT NULL,
  linha INTEGER NOT NULL,
  hash VARCHAR(500),
  Data TEXT,
  InseridoPor TEXT,
  PrazoPara TEXT,
  Movimentacao TEXT,
  Unidade TEXT,
  Observacao TEXT,
  Prazo TEXT,
  AvisarAntesDias TEXT,
  PrazoFatal TEXT,
  Status TEXT,
  Prioridade TEXT
);
CREATE INDEX IF NOT EXISTS IX_Rirod_ImportPlanFixoPrazo_Usuario ON Rirod_ImportPlanFixoPrazo (usuario, linha);
CREATE INDEX IF NOT EXISTS IX_Rirod_ImportPlanFixoPrazo_Hash ON Rirod_ImportPlanFixoPrazo (hash);
CREATE TABLE IF NOT EXISTS Rirod_ImportPlanFixoProduto (
  id {{IDENTITY}},
  usuario VARCHAR(30) NOT NULL,
  linha INTEGER NOT NULL,
  hash VARCHAR(500),
  Nome TEXT,
  DataCompra TEXT,
  Modelo TEXT,
  Marca TEXT,
  Serie TEXT,
  Garantia TEXT,
  CodMSN TEXT,
  Cor TEXT,
  AnoFab TEXT,
  Valor TEXT
);
CREATE INDEX IF NOT EXISTS IX_Rirod_ImportPlanFixoProduto_Usuario ON Rirod_ImportPlanFixoProduto (usuario, linha);
CREATE INDEX IF NOT EXISTS IX_Rirod_ImportPlanFixoProduto_Hash ON Rirod_ImportPlanFixoProduto (hash);
///

*** 4.62.D003
-- Saved associations of workbook values with registry codes, and the
-- history of the rows each run wrote.
CREATE TABLE IF NOT EXISTS Rirod_ImportPlan_Assoc (
  id {{IDENTITY}},
  desc_planilha VARCHAR(500) NOT NULL,
  desc_Lavrix VARCHAR(100),
  nome_tabela VARCHAR(100) NOT NULL,
  campo_tabela VARCHAR(100) NOT NULL
);
CREATE INDEX IF NOT EXISTS IX_Rirod_ImportPlan_Assoc_Tabela ON Rirod_ImportPlan_Assoc (nome_tabela, campo_tabela);
CREATE TABLE IF NOT EXISTS Rirod_ImportPlan_Hist (
  id {{IDENTITY}},
  codigo_Comp VARCHAR(50),
  usuario VARCHAR(30),
  tipo VARCHAR(30),
  str_campo TEXT,
  data TIMESTAMP DEFAULT ({{NOW}}),
  ip VARCHAR(100)
);
CREATE INDEX IF NOT EXISTS IX_Rirod_ImportPlan_Hist_Pasta ON Rirod_ImportPlan_Hist (codigo_Comp);
///

*** 4.62.D004
-- Fields of the layout whose columns the target tables lacked, and the
-- status of a new distribution the import marks.
ALTER TABLE Rirod_Distribuicao ADD COLUMN IF NOT EXISTS D_TipoVara VARCHAR(20);
ALTER TABLE Rirod_ProcMov ADD COLUMN IF NOT EXISTS saldo_conta NUMERIC(18,4);
ALTER TABLE Rirod_Vigilo_Distribuicao ADD COLUMN IF NOT EXISTS status INTEGER DEFAULT 0;
///
