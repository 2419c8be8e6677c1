-- Lavrix database structure: what the outside case integrations read. The
-- Pirel integration reads its folder defaults, web-service credentials and
-- code mappings; the integration agent for outside legal software reads each
-- system's web-service methods, exchanged fields and code translations, and
-- writes its log. The passwords are kept in the scrambled form those peers
-- restore. A system's header rows (the fields exchanged with it) are the
-- firm's to define: none are seeded.
-- Versions 4.86.D001 on.

*** 4.86.D001
-- One row: the defaults of the folders the Pirel integration creates.
CREATE TABLE IF NOT EXISTS Rirod_ImportPirelConfig (
  cliente VARCHAR(50),
  setor VARCHAR(20),
  conta_ident VARCHAR(50),
  arquivo_local SMALLINT,
  diretorio VARCHAR(500),
  tipo_projeto VARCHAR(100),
  fase_projeto VARCHAR(100),
  rito VARCHAR(100),
  contrato VARCHAR(100),
  esfera VARCHAR(100),
  unidade VARCHAR(100),
  status_cliente VARCHAR(100),
  cod_mov VARCHAR(50),
  responsavel VARCHAR(50),
  cod_litis_consumidor VARCHAR(50),
  cod_litis_revenda VARCHAR(50),
  status_workflow VARCHAR(10),
  usuario_ws VARCHAR(40),
  senha_ws VARCHAR(40),
  codigo_companhia VARCHAR(20),
  update_received VARCHAR(5)
);
CREATE TABLE IF NOT EXISTS Rirod_ImportPirelCodMov (
  id {{IDENTITY}},
  cod_pirel VARCHAR(20),
  descricao VARCHAR(50),
  codmov VARCHAR(20),
  codigo_mediacao_erro VARCHAR(200)
);
CREATE TABLE IF NOT EXISTS Rirod_ImportPirelCodMovConfigAdicional (
  id {{IDENTITY}},
  cod_pirel VARCHAR(20),
  envia_historico_alteracao SMALLINT,
  envia_arquivo_ged SMALLINT
);
CREATE TABLE IF NOT EXISTS Rirod_ImportPirelworkflow (
  id {{IDENTITY}},
  codigo_status_workflow INTEGER,
  codigo_substatus_workflow VARCHAR(150),
  codigo_pirel VARCHAR(20),
  descricao VARCHAR(50)
);
-- The code renames carry the lawyer and movement codes of the Pirel tables.
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho)
  SELECT 'Rirod_Advogado', 'Codigo', 'Rirod_ImportPirelConfig', 'responsavel'
  WHERE NOT EXISTS (SELECT 1 FROM Rirod_LinksRel WHERE TabelaFilha = 'Rirod_ImportPirelConfig' AND CampoFilho = 'responsavel');
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho)
  SELECT 'Rirod_CodMov', 'Codigo', 'Rirod_ImportPirelConfig', 'cod_mov'
  WHERE NOT EXISTS (SELECT 1 FROM Rirod_LinksRel WHERE TabelaFilha = 'Rirod_ImportPirelConfig' AND CampoFilho = 'cod_mov');
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho)
  SELECT 'Rirod_CodMov', 'Codigo', 'Rirod_ImportPirelCodMov', 'codmov'
  WHERE NOT EXISTS (SELECT 1 FROM Rirod_LinksRel WHERE TabelaFilha = 'Rirod_ImportPirelCodMov' AND CampoFilho = 'codmov');
///

*** 4.86.D002
-- The outside systems of the integration agent. SenhaSOAP holds the
-- scrambled password: 200 characters hold the scrambled form of 99.
CREATE TABLE IF NOT EXISTS Rirod_Integracao_Sistema (
  IPS_Id {{IDENTITY}},
  DescricaoSistema VARCHAR(50) NOT NULL,
  BaseURL VARCHAR(200) NOT NULL,
  UsuarioSOAP VARCHAR(20) NOT NULL,
  SenhaSOAP VARCHAR(200) NOT NULL,
  CodigoFormato SMALLINT,
  Cliente VARCHAR(15),
  DataHoraEnvio TIMESTAMP,
  DataHoraRecebimento TIMESTAMP
);
CREATE TABLE IF NOT EXISTS Rirod_Integracao_Tabelas (
  IPT_Id {{IDENTITY}},
  IPS_Id INTEGER NOT NULL,
  NomeTabela VARCHAR(50) NOT NULL,
  MetodoURL VARCHAR(100) NOT NULL
);
CREATE INDEX IF NOT EXISTS IX_Rirod_Integracao_Tabelas_Sistema ON Rirod_Integracao_Tabelas (IPS_Id);
CREATE TABLE IF NOT EXISTS Rirod_Integracao_Cabecalho (
  IPC_Id {{IDENTITY}},
  IPS_Id INTEGER NOT NULL,
  DescricaoTabelaLavrix VARCHAR(50),
  TabelaLavrix VARCHAR(30),
  DescricaoCampoLavrix VARCHAR(50),
  CampoLavrix VARCHAR(30),
  TipoCampoLavrix VARCHAR(20),
  Envia SMALLINT NOT NULL DEFAULT 0,
  Recebe SMALLINT NOT NULL DEFAULT 0,
  ConteudoDefault VARCHAR(20),
  ExibeDetalhe VARCHAR(1) DEFAULT 'N',
  CampoIntegracao VARCHAR(50),
  DescricaoCampoIntegracao VARCHAR(50),
  TipoCampoIntegracao VARCHAR(20),
  DefaultDoduvodi VARCHAR(50)
);
CREATE INDEX IF NOT EXISTS IX_Rirod_Integracao_Cabecalho_Sistema ON Rirod_Integracao_Cabecalho (IPS_Id);
CREATE TABLE IF NOT EXISTS Rirod_Integracao_Detalhe (
  IPD_Id {{IDENTITY}},
  IPC_Id INTEGER NOT NULL,
  IPS_Id INTEGER NOT NULL,
  CampoLavrix VARCHAR(30),
  CodigoCampoLavrix VARCHAR(50),
  DescricaoCampoLavrix VARCHAR(250),
  StatusCampoLavrix VARCHAR(10),
  CodigoIntegracao VARCHAR(30),
  Prazo_OS VARCHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_Rirod_Integracao_Detalhe_Cab ON Rirod_Integracao_Detalhe (IPC_Id, CodigoCampoLavrix);
CREATE INDEX IF NOT EXISTS IX_Rirod_Integracao_Detalhe_Sistema ON Rirod_Integracao_Detalhe (IPS_Id, CampoLavrix);
CREATE TABLE IF NOT EXISTS Rirod_Integracao_Log (
  IL_Id {{IDENTITY}},
  IPS_Id INTEGER,
  IdLog BIGINT,
  DescLog VARCHAR(50),
  DtIntegracaoLog TIMESTAMP DEFAULT ({{NOW}}),
  IdGravidade SMALLINT DEFAULT 0,
  IdNivelLog SMALLINT DEFAULT 0,
  MsgLog VARCHAR(400),
  PayLoad TEXT,
  MsgErro VARCHAR(2000),
  Usuario VARCHAR(50)
);
CREATE INDEX IF NOT EXISTS IX_Rirod_Integracao_Log_Data ON Rirod_Integracao_Log (DtIntegracaoLog);
///
