-- Lavrix database structure: the court-monitoring robot's settings row, its
-- distribution targets, the movement keyword rules and the court acronyms.
-- The robot runs outside the program and reads these tables. Versions
-- 2.58.D001 on.

*** 2.58.D001
-- The single settings row (deleted and inserted again on every save).
CREATE TABLE IF NOT EXISTS Rirod_PluvoConfig (Id {{IDENTITY}});
ALTER TABLE Rirod_PluvoConfig ADD COLUMN IF NOT EXISTS DataUltConsulta TIMESTAMP;
ALTER TABLE Rirod_PluvoConfig ADD COLUMN IF NOT EXISTS diretorio_Pluvo VARCHAR(255);
ALTER TABLE Rirod_PluvoConfig ADD COLUMN IF NOT EXISTS diretorio_pluvo_servidor VARCHAR(255);
ALTER TABLE Rirod_PluvoConfig ADD COLUMN IF NOT EXISTS servidor_pluvo VARCHAR(255);
ALTER TABLE Rirod_PluvoConfig ADD COLUMN IF NOT EXISTS nome_executavel VARCHAR(100);
ALTER TABLE Rirod_PluvoConfig ADD COLUMN IF NOT EXISTS time_out INTEGER;
ALTER TABLE Rirod_PluvoConfig ADD COLUMN IF NOT EXISTS usuario_pluvo VARCHAR(100);
ALTER TABLE Rirod_PluvoConfig ADD COLUMN IF NOT EXISTS senha_pluvo VARCHAR(255);
ALTER TABLE Rirod_PluvoConfig ADD COLUMN IF NOT EXISTS email_adm VARCHAR(1000);
ALTER TABLE Rirod_PluvoConfig ADD COLUMN IF NOT EXISTS responsavel_email SMALLINT;
ALTER TABLE Rirod_PluvoConfig ADD COLUMN IF NOT EXISTS email_agrupado INTEGER;
-- "No date" is the date 29/12/1899, the -1 the robot reads.
ALTER TABLE Rirod_PluvoConfig ADD COLUMN IF NOT EXISTS data_filtro DATE;
ALTER TABLE Rirod_PluvoConfig ADD COLUMN IF NOT EXISTS usu_kurier_andamento VARCHAR(100);
ALTER TABLE Rirod_PluvoConfig ADD COLUMN IF NOT EXISTS sen_kurier_andamento VARCHAR(100);
ALTER TABLE Rirod_PluvoConfig ADD COLUMN IF NOT EXISTS usu_kurier_publicacoes VARCHAR(100);
ALTER TABLE Rirod_PluvoConfig ADD COLUMN IF NOT EXISTS usu_kurier_distribuicao VARCHAR(100);
ALTER TABLE Rirod_PluvoConfig ADD COLUMN IF NOT EXISTS usu_bot VARCHAR(100);
ALTER TABLE Rirod_PluvoConfig ADD COLUMN IF NOT EXISTS sen_bot VARCHAR(100);
ALTER TABLE Rirod_PluvoConfig ADD COLUMN IF NOT EXISTS usu_peca_bot VARCHAR(100);
ALTER TABLE Rirod_PluvoConfig ADD COLUMN IF NOT EXISTS sen_peca_bot VARCHAR(100);
ALTER TABLE Rirod_PluvoConfig ADD COLUMN IF NOT EXISTS usu_dist_bot VARCHAR(100);
ALTER TABLE Rirod_PluvoConfig ADD COLUMN IF NOT EXISTS sen_dist_bot VARCHAR(100);
ALTER TABLE Rirod_PluvoConfig ADD COLUMN IF NOT EXISTS mostra_cliente SMALLINT;
ALTER TABLE Rirod_PluvoConfig ADD COLUMN IF NOT EXISTS mostra_setor SMALLINT;
ALTER TABLE Rirod_PluvoConfig ADD COLUMN IF NOT EXISTS mostra_advogado SMALLINT;
ALTER TABLE Rirod_PluvoConfig ADD COLUMN IF NOT EXISTS mostra_outraparte SMALLINT;
ALTER TABLE Rirod_PluvoConfig ADD COLUMN IF NOT EXISTS mostra_tribunal SMALLINT;
ALTER TABLE Rirod_PluvoConfig ADD COLUMN IF NOT EXISTS mostra_instancia SMALLINT;
ALTER TABLE Rirod_PluvoConfig ADD COLUMN IF NOT EXISTS mostra_descpasta SMALLINT;
ALTER TABLE Rirod_PluvoConfig ADD COLUMN IF NOT EXISTS mostra_descdistribuicao SMALLINT;
ALTER TABLE Rirod_PluvoConfig ADD COLUMN IF NOT EXISTS hora_info_1 VARCHAR(5);
ALTER TABLE Rirod_PluvoConfig ADD COLUMN IF NOT EXISTS hora_info_2 VARCHAR(5);
ALTER TABLE Rirod_PluvoConfig ADD COLUMN IF NOT EXISTS hora_info_3 VARCHAR(5);
ALTER TABLE Rirod_PluvoConfig ADD COLUMN IF NOT EXISTS usuario_ws_intimacoes VARCHAR(100);
ALTER TABLE Rirod_PluvoConfig ADD COLUMN IF NOT EXISTS senha_ws_intimacoes VARCHAR(1000);
ALTER TABLE Rirod_PluvoConfig ADD COLUMN IF NOT EXISTS HostWsIntimacoes VARCHAR(255);
ALTER TABLE Rirod_PluvoConfig ADD COLUMN IF NOT EXISTS token_ws_intimacoes TEXT;

-- Words the robot looks for in newly distributed lawsuits of a client. Rows
-- are never deleted: a removed target keeps its row with the flag set.
CREATE TABLE IF NOT EXISTS Rirod_Vigilo_Cadastrar (id {{IDENTITY}});
ALTER TABLE Rirod_Vigilo_Cadastrar ADD COLUMN IF NOT EXISTS codigo_cliente VARCHAR(20);
ALTER TABLE Rirod_Vigilo_Cadastrar ADD COLUMN IF NOT EXISTS alvo VARCHAR(200);
ALTER TABLE Rirod_Vigilo_Cadastrar ADD COLUMN IF NOT EXISTS excluir_integracao SMALLINT NOT NULL DEFAULT 0;

-- Movement keyword rules: which movement code a robot event becomes.
CREATE TABLE IF NOT EXISTS Rirod_PluvoConfigMov (ICM_Id {{IDENTITY}});
ALTER TABLE Rirod_PluvoConfigMov ADD COLUMN IF NOT EXISTS palavra_chave VARCHAR(100);
ALTER TABLE Rirod_PluvoConfigMov ADD COLUMN IF NOT EXISTS cod_movimentacao VARCHAR(50);
ALTER TABLE Rirod_PluvoConfigMov ADD COLUMN IF NOT EXISTS cod_decisao VARCHAR(50);
ALTER TABLE Rirod_PluvoConfigMov ADD COLUMN IF NOT EXISTS cod_tribunal VARCHAR(30);
ALTER TABLE Rirod_PluvoConfigMov ADD COLUMN IF NOT EXISTS cod_instancia VARCHAR(10);
ALTER TABLE Rirod_PluvoConfigMov ADD COLUMN IF NOT EXISTS cod_setor VARCHAR(30);
ALTER TABLE Rirod_PluvoConfigMov ADD COLUMN IF NOT EXISTS EAudiencia SMALLINT NOT NULL DEFAULT 0;
ALTER TABLE Rirod_PluvoConfigMov ADD COLUMN IF NOT EXISTS InserirMovimentacao SMALLINT NOT NULL DEFAULT 0;
ALTER TABLE Rirod_PluvoConfigMov ADD COLUMN IF NOT EXISTS ChecarExistenciaAudiencia SMALLINT NOT NULL DEFAULT 0;
ALTER TABLE Rirod_PluvoConfigMov ADD COLUMN IF NOT EXISTS excluir INTEGER;
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_PluvoConfigMov_Palavra ON Rirod_PluvoConfigMov (palavra_chave);

-- The robot's acronym of each court, optionally per city or state; written
-- as a whole on every save.
CREATE TABLE IF NOT EXISTS Rirod_PluvoConfigTrib (Id {{IDENTITY}});
ALTER TABLE Rirod_PluvoConfigTrib ADD COLUMN IF NOT EXISTS cod_tribunal VARCHAR(30);
ALTER TABLE Rirod_PluvoConfigTrib ADD COLUMN IF NOT EXISTS cod_comarca VARCHAR(40);
ALTER TABLE Rirod_PluvoConfigTrib ADD COLUMN IF NOT EXISTS sigla_pluvo VARCHAR(50);
ALTER TABLE Rirod_PluvoConfigTrib ADD COLUMN IF NOT EXISTS id_comarca INTEGER;
ALTER TABLE Rirod_PluvoConfigTrib ADD COLUMN IF NOT EXISTS UF VARCHAR(2);
///
