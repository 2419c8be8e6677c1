-- Lavrix database structure: what the folder search reads besides the
-- folder tables (formats, co-litigants, synchronisation links, theme links
-- of legal opinions, workflow history) and the indexes of the
-- common searches. Versions 1.72.D001 on.

*** 1.72.D001
-- Formats of folders: up to fifteen captioned fields each.
CREATE TABLE IF NOT EXISTS Rirod_labels (codigo_formato INTEGER NOT NULL PRIMARY KEY);
ALTER TABLE Rirod_labels ADD COLUMN IF NOT EXISTS descricao_formato VARCHAR(70);
ALTER TABLE Rirod_labels ADD COLUMN IF NOT EXISTS label_1 VARCHAR(50);
ALTER TABLE Rirod_labels ADD COLUMN IF NOT EXISTS tam_1 INTEGER;
ALTER TABLE Rirod_labels ADD COLUMN IF NOT EXISTS label_2 VARCHAR(50);
ALTER TABLE Rirod_labels ADD COLUMN IF NOT EXISTS tam_2 INTEGER;
ALTER TABLE Rirod_labels ADD COLUMN IF NOT EXISTS label_3 VARCHAR(50);
ALTER TABLE Rirod_labels ADD COLUMN IF NOT EXISTS tam_3 INTEGER;
ALTER TABLE Rirod_labels ADD COLUMN IF NOT EXISTS label_4 VARCHAR(50);
ALTER TABLE Rirod_labels ADD COLUMN IF NOT EXISTS tam_4 INTEGER;
ALTER TABLE Rirod_labels ADD COLUMN IF NOT EXISTS label_5 VARCHAR(50);
ALTER TABLE Rirod_labels ADD COLUMN IF NOT EXISTS tam_5 INTEGER;
ALTER TABLE Rirod_labels ADD COLUMN IF NOT EXISTS label_6 VARCHAR(50);
ALTER TABLE Rirod_labels ADD COLUMN IF NOT EXISTS tam_6 INTEGER;
ALTER TABLE Rirod_labels ADD COLUMN IF NOT EXISTS label_7 VARCHAR(50);
ALTER TABLE Rirod_labels ADD COLUMN IF NOT EXISTS tam_7 INTEGER;
ALTER TABLE Rirod_labels ADD COLUMN IF NOT EXISTS label_8 VARCHAR(50);
ALTER TABLE Rirod_labels ADD COLUMN IF NOT EXISTS tam_8 INTEGER;
ALTER TABLE Rirod_labels ADD COLUMN IF NOT EXISTS label_9 VARCHAR(50);
ALTER TABLE Rirod_labels ADD COLUMN IF NOT EXISTS tam_9 INTEGER;
ALTER TABLE Rirod_labels ADD COLUMN IF NOT EXISTS label_10 VARCHAR(50);
ALTER TABLE Rirod_labels ADD COLUMN IF NOT EXISTS tam_10 INTEGER;
ALTER TABLE Rirod_labels ADD COLUMN IF NOT EXISTS label_11 VARCHAR(50);
ALTER TABLE Rirod_labels ADD COLUMN IF NOT EXISTS tam_11 INTEGER;
ALTER TABLE Rirod_labels ADD COLUMN IF NOT EXISTS label_12 VARCHAR(50);
ALTER TABLE Rirod_labels ADD COLUMN IF NOT EXISTS tam_12 INTEGER;
ALTER TABLE Rirod_labels ADD COLUMN IF NOT EXISTS label_13 VARCHAR(50);
ALTER TABLE Rirod_labels ADD COLUMN IF NOT EXISTS tam_13 INTEGER;
ALTER TABLE Rirod_labels ADD COLUMN IF NOT EXISTS label_14 VARCHAR(50);
ALTER TABLE Rirod_labels ADD COLUMN IF NOT EXISTS tam_14 INTEGER;
ALTER TABLE Rirod_labels ADD COLUMN IF NOT EXISTS label_15 VARCHAR(50);
ALTER TABLE Rirod_labels ADD COLUMN IF NOT EXISTS tam_15 INTEGER;
///

*** 1.72.D003
-- Synchronisation links of folders with a remote server.
CREATE TABLE IF NOT EXISTS Rirod_Sync_Vinculo (id_vinculo {{IDENTITY}});
ALTER TABLE Rirod_Sync_Vinculo ADD COLUMN IF NOT EXISTS chave_local VARCHAR(200);
ALTER TABLE Rirod_Sync_Vinculo ADD COLUMN IF NOT EXISTS chave_gerada VARCHAR(200);
ALTER TABLE Rirod_Sync_Vinculo ADD COLUMN IF NOT EXISTS atualizado TIMESTAMP;
CREATE INDEX IF NOT EXISTS IX_Rirod_Sync_Vinculo_Local ON Rirod_Sync_Vinculo (chave_local);
-- Themes of legal opinions carried by a folder.
CREATE TABLE IF NOT EXISTS Rirod_ParecerTemasPastaAssoc (PTA_Id {{IDENTITY}});
ALTER TABLE Rirod_ParecerTemasPastaAssoc ADD COLUMN IF NOT EXISTS Codigo_Comp VARCHAR(50);
ALTER TABLE Rirod_ParecerTemasPastaAssoc ADD COLUMN IF NOT EXISTS PTA_IdRamo INTEGER;
ALTER TABLE Rirod_ParecerTemasPastaAssoc ADD COLUMN IF NOT EXISTS PTA_IdGrupo INTEGER;
ALTER TABLE Rirod_ParecerTemasPastaAssoc ADD COLUMN IF NOT EXISTS PTA_IdObjeto INTEGER;
ALTER TABLE Rirod_ParecerTemasPastaAssoc ADD COLUMN IF NOT EXISTS PTA_IdTese INTEGER;
ALTER TABLE Rirod_ParecerTemasPastaAssoc ADD COLUMN IF NOT EXISTS PTA_IdTeseEspecifica INTEGER;
CREATE INDEX IF NOT EXISTS IX_Rirod_ParecerTemasPastaAssoc ON Rirod_ParecerTemasPastaAssoc (Codigo_Comp);
-- Workflow steps of a folder (the current one has atual = 1).
CREATE TABLE IF NOT EXISTS Rirod_Pastas_workflow_Hist (id_hist {{IDENTITY}});
ALTER TABLE Rirod_Pastas_workflow_Hist ADD COLUMN IF NOT EXISTS pasta VARCHAR(50);
ALTER TABLE Rirod_Pastas_workflow_Hist ADD COLUMN IF NOT EXISTS atual SMALLINT;
ALTER TABLE Rirod_Pastas_workflow_Hist ADD COLUMN IF NOT EXISTS data_saida TIMESTAMP;
ALTER TABLE Rirod_Pastas_workflow_Hist ADD COLUMN IF NOT EXISTS acao_descricao VARCHAR(100);
ALTER TABLE Rirod_Pastas_workflow_Hist ADD COLUMN IF NOT EXISTS status_descricao VARCHAR(100);
ALTER TABLE Rirod_Pastas_workflow_Hist ADD COLUMN IF NOT EXISTS SubStatus_descricao VARCHAR(100);
ALTER TABLE Rirod_Pastas_workflow_Hist ADD COLUMN IF NOT EXISTS prazo INTEGER;
ALTER TABLE Rirod_Pastas_workflow_Hist ADD COLUMN IF NOT EXISTS data_entrada TIMESTAMP;
ALTER TABLE Rirod_Pastas_workflow_Hist ADD COLUMN IF NOT EXISTS data_limite TIMESTAMP;
ALTER TABLE Rirod_Pastas_workflow_Hist ADD COLUMN IF NOT EXISTS usuario_entrada VARCHAR(30);
CREATE INDEX IF NOT EXISTS IX_Rirod_Pastas_workflow_Hist ON Rirod_Pastas_workflow_Hist (pasta, atual);
///

*** 1.72.D004
-- Indexes of the common folder searches.
CREATE INDEX IF NOT EXISTS IX_Rirod_Pastas_Advogado ON Rirod_Pastas (Advogado, StatusPrc);
CREATE INDEX IF NOT EXISTS IX_Rirod_ProcMov_Data ON Rirod_ProcMov (Data, Codigo_Comp);
CREATE INDEX IF NOT EXISTS IX_Rirod_Distribuicao_NumPrc_Texto ON Rirod_Distribuicao (D_NumPrc);
///
