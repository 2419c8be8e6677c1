-- The synchronisation agent's configuration and the client outbox. The agent
-- reads these tables under their own column names; the program writes the
-- server, the client installations with their associated codes, the code
-- mappings and the registration and cancellation rows of the outbox.

-- This firm's server: one row, now numbered, with its type and the address
-- that receives the agent's reports. The rows of the earlier table (the
-- address alone) are carried over.
*** 4.81.D001
--@when-column-missing Rirod_Sync_Serv Codigo
CREATE TABLE Rirod_Sync_Serv_nova (
  Codigo {{IDENTITY}},
  Servidor VARCHAR(200) NOT NULL,
  Tipo INTEGER DEFAULT 0,
  ult_pct TIMESTAMP,
  email_comunicado VARCHAR(200),
  envia_email SMALLINT DEFAULT 0
);
INSERT INTO Rirod_Sync_Serv_nova (Servidor) SELECT servidor FROM Rirod_Sync_Serv ORDER BY servidor;
DROP TABLE Rirod_Sync_Serv;
ALTER TABLE Rirod_Sync_Serv_nova RENAME TO Rirod_Sync_Serv;
--@end-when
///

-- One row per client installation: its number is now Codigo, with the
-- installation's type, its responsible, the lawyers' export and the rule
-- that picks the folders sent to it (0 the folder's client, 1 its lawyer).
*** 4.81.D002
--@postgres
--@when-column-missing Rirod_Sync_Config Codigo
ALTER TABLE Rirod_Sync_Config RENAME COLUMN id_config TO Codigo;
--@end-when
ALTER TABLE Rirod_Sync_Config ADD COLUMN IF NOT EXISTS Ultima_Atualizacao TIMESTAMP DEFAULT ({{NOW}});
ALTER TABLE Rirod_Sync_Config ADD COLUMN IF NOT EXISTS Tipo INTEGER NOT NULL DEFAULT 0;
ALTER TABLE Rirod_Sync_Config ADD COLUMN IF NOT EXISTS VersaoOk SMALLINT DEFAULT 0;
ALTER TABLE Rirod_Sync_Config ADD COLUMN IF NOT EXISTS Codigo_Resp VARCHAR(50);
ALTER TABLE Rirod_Sync_Config ADD COLUMN IF NOT EXISTS ExportAdv SMALLINT DEFAULT 0;
ALTER TABLE Rirod_Sync_Config ADD COLUMN IF NOT EXISTS tipo_consulta INTEGER DEFAULT 0;
ALTER TABLE Rirod_Sync_Config ADD COLUMN IF NOT EXISTS sessao VARCHAR(100);
ALTER TABLE Rirod_Sync_Config ADD COLUMN IF NOT EXISTS ExportCadBasicos SMALLINT NOT NULL DEFAULT 0;
--@end
--@sqlite
--@when-column-missing Rirod_Sync_Config Codigo
CREATE TABLE Rirod_Sync_Config_nova (
  Codigo {{IDENTITY}},
  Endereco_Cli VARCHAR(250),
  Status SMALLINT NOT NULL DEFAULT 0,
  Ultima_Atualizacao TIMESTAMP DEFAULT ({{NOW}}),
  Tipo INTEGER NOT NULL DEFAULT 0,
  VersaoOk SMALLINT DEFAULT 0,
  Codigo_Resp VARCHAR(50),
  ExportAdv SMALLINT DEFAULT 0,
  tipo_consulta INTEGER DEFAULT 0,
  sessao VARCHAR(100),
  exclui_reg_servidor_dest SMALLINT NOT NULL DEFAULT 0,
  ExportCadBasicos SMALLINT NOT NULL DEFAULT 0
);
INSERT INTO Rirod_Sync_Config_nova (Codigo, Endereco_Cli, Status, exclui_reg_servidor_dest)
  SELECT id_config, Endereco_Cli, Status, exclui_reg_servidor_dest FROM Rirod_Sync_Config;
DROP TABLE Rirod_Sync_Config;
ALTER TABLE Rirod_Sync_Config_nova RENAME TO Rirod_Sync_Config;
--@end-when
--@end
///

-- The codes associated with a configuration (clients or lawyers, by its
-- rule): the configuration's number, the automatic registration at the
-- destination and whether the agent confirmed it, and the server that
-- registers the client. id_config stays the row's own number.
*** 4.81.D003
ALTER TABLE Rirod_Sync_ConfigCliente ADD COLUMN IF NOT EXISTS codigo_config INTEGER;
--@postgres
ALTER TABLE Rirod_Sync_ConfigCliente ALTER COLUMN codigo_cliente TYPE VARCHAR(100);
--@end
ALTER TABLE Rirod_Sync_ConfigCliente ADD COLUMN IF NOT EXISTS cad_auto SMALLINT DEFAULT 0;
ALTER TABLE Rirod_Sync_ConfigCliente ADD COLUMN IF NOT EXISTS cad_confirmado SMALLINT DEFAULT 0;
ALTER TABLE Rirod_Sync_ConfigCliente ADD COLUMN IF NOT EXISTS servidor_cad VARCHAR(100);
ALTER TABLE Rirod_Sync_ConfigCliente ADD COLUMN IF NOT EXISTS sessao VARCHAR(100);
CREATE INDEX IF NOT EXISTS IX_Rirod_Sync_ConfigCliente_Config ON Rirod_Sync_ConfigCliente (codigo_config);
///

-- The code mapping per client installation and table (read by SyncDePara)
-- and the client outbox the agent empties. The outbox's copied columns are
-- as wide as the client register's, so a copy never fails on a long value.
*** 4.81.D004
CREATE TABLE IF NOT EXISTS Rirod_Sync_DePara (
  id {{IDENTITY}},
  servidor VARCHAR(150),
  tabela_ident VARCHAR(100),
  reg_de VARCHAR(80),
  reg_para VARCHAR(80),
  RegParaTipoDoc VARCHAR(100)
);
CREATE INDEX IF NOT EXISTS IX_Rirod_Sync_DePara_Servidor ON Rirod_Sync_DePara (servidor, tabela_ident);
CREATE TABLE IF NOT EXISTS Rirod_CliFor_Sync (
  Id_Sync {{IDENTITY}},
  Operacao_Sync VARCHAR(30),
  DataOperacao_Sync TIMESTAMP,
  FlagProcessado_Sync SMALLINT DEFAULT 0,
  Condicao_Sync VARCHAR(300),
  Codigo VARCHAR(20),
  Dt_cad TIMESTAMP,
  Nome VARCHAR(100),
  Razao VARCHAR(100),
  Endereco VARCHAR(90),
  Bairro VARCHAR(25),
  Cidade VARCHAR(25),
  Cep VARCHAR(9),
  UF VARCHAR(2),
  Pais VARCHAR(25),
  Status VARCHAR(20),
  chaveSync VARCHAR(200)
);
CREATE INDEX IF NOT EXISTS IX_Rirod_CliFor_Sync_Codigo ON Rirod_CliFor_Sync (Codigo, FlagProcessado_Sync);
///
