-- Lavrix database structure: the monitoring rules' search kind and filter
-- date, their members (the lawsuit instances the robot follows) and the
-- removal queue the outside synchroniser settles. Versions 2.74.D001 on.

*** 2.74.D001
-- "No date" in data_filtro is 29/12/1899, the robot's -1.
ALTER TABLE Rirod_PluvoConfigRegra ADD COLUMN IF NOT EXISTS data_filtro TIMESTAMP;
-- 0 movements, 1 documents, 2 both.
ALTER TABLE Rirod_PluvoConfigRegra ADD COLUMN IF NOT EXISTS busca_peca INTEGER NOT NULL DEFAULT 0;
-- One row per lawsuit instance a rule follows; the integration dates are
-- written by the outside service.
CREATE TABLE IF NOT EXISTS Rirod_PluvoConfigRegraProcessos (codigo {{IDENTITY}});
ALTER TABLE Rirod_PluvoConfigRegraProcessos ADD COLUMN IF NOT EXISTS codigo_regra INTEGER;
ALTER TABLE Rirod_PluvoConfigRegraProcessos ADD COLUMN IF NOT EXISTS codigo_comp VARCHAR(50);
ALTER TABLE Rirod_PluvoConfigRegraProcessos ADD COLUMN IF NOT EXISTS nr_processo VARCHAR(30);
ALTER TABLE Rirod_PluvoConfigRegraProcessos ADD COLUMN IF NOT EXISTS codigo_instancia VARCHAR(10);
ALTER TABLE Rirod_PluvoConfigRegraProcessos ADD COLUMN IF NOT EXISTS dias_regra VARCHAR(20);
ALTER TABLE Rirod_PluvoConfigRegraProcessos ADD COLUMN IF NOT EXISTS hora_primeiro VARCHAR(10);
ALTER TABLE Rirod_PluvoConfigRegraProcessos ADD COLUMN IF NOT EXISTS hora_segundo VARCHAR(10);
ALTER TABLE Rirod_PluvoConfigRegraProcessos ADD COLUMN IF NOT EXISTS usuario VARCHAR(30);
ALTER TABLE Rirod_PluvoConfigRegraProcessos ADD COLUMN IF NOT EXISTS Data_Integracao TIMESTAMP;
ALTER TABLE Rirod_PluvoConfigRegraProcessos ADD COLUMN IF NOT EXISTS Data_Integracao_Peca TIMESTAMP;
CREATE INDEX IF NOT EXISTS IX_PluvoConfigRegraProcessos_Processo ON Rirod_PluvoConfigRegraProcessos (nr_processo, codigo_instancia);
CREATE INDEX IF NOT EXISTS IX_PluvoConfigRegraProcessos_Regra ON Rirod_PluvoConfigRegraProcessos (codigo_regra);
CREATE INDEX IF NOT EXISTS IX_PluvoConfigRegraProcessos_Pasta ON Rirod_PluvoConfigRegraProcessos (codigo_comp);
-- Instances to stop following: Data_Exclusao null while the outside service
-- has still to remove it, filled once done (or at once when the instance
-- never reached the service).
CREATE TABLE IF NOT EXISTS Rirod_Vigilo_Excluir (id {{IDENTITY}});
ALTER TABLE Rirod_Vigilo_Excluir ADD COLUMN IF NOT EXISTS nr_processo VARCHAR(30);
ALTER TABLE Rirod_Vigilo_Excluir ADD COLUMN IF NOT EXISTS codigo_instancia VARCHAR(10);
ALTER TABLE Rirod_Vigilo_Excluir ADD COLUMN IF NOT EXISTS Data_Exclusao TIMESTAMP;
CREATE INDEX IF NOT EXISTS IX_Vigilo_Excluir_Processo ON Rirod_Vigilo_Excluir (nr_processo, codigo_instancia);
///
