-- Lavrix database structure: the lawsuits per instance of a folder (one
-- current and one origin row per folder, kept by the instance service) and
-- the history of monitoring keys that a changed process number leaves.
-- Versions 2.11.D001 on.

*** 2.11.D001
-- Rows that broke the rule before it was enforced: the newest current and
-- the newest origin row of each folder keep their mark.
UPDATE Rirod_Distribuicao SET D_Atual = 1 WHERE D_Atual <> 0 AND D_Atual <> 1;
UPDATE Rirod_Distribuicao SET D_Origem = 1 WHERE D_Origem IS NOT NULL AND D_Origem <> 0 AND D_Origem <> 1;
UPDATE Rirod_Distribuicao SET D_Atual = 0
  WHERE D_Atual = 1 AND EXISTS (SELECT 1 FROM Rirod_Distribuicao N WHERE N.Codigo_Comp = Rirod_Distribuicao.Codigo_Comp
                                AND N.D_Atual = 1 AND N.D_Codigo > Rirod_Distribuicao.D_Codigo);
UPDATE Rirod_Distribuicao SET D_Origem = 0
  WHERE D_Origem = 1 AND EXISTS (SELECT 1 FROM Rirod_Distribuicao N WHERE N.Codigo_Comp = Rirod_Distribuicao.Codigo_Comp
                                 AND N.D_Origem = 1 AND N.D_Codigo > Rirod_Distribuicao.D_Codigo);
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_Distribuicao_Atual ON Rirod_Distribuicao (Codigo_Comp) WHERE D_Atual = 1;
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_Distribuicao_Origem ON Rirod_Distribuicao (Codigo_Comp) WHERE D_Origem = 1;
-- Monitoring keys a lawsuit held under an earlier number (or instance).
CREATE TABLE IF NOT EXISTS Rirod_PluvoProcessoChave (codigo {{IDENTITY}});
ALTER TABLE Rirod_PluvoProcessoChave ADD COLUMN IF NOT EXISTS chave VARCHAR(100);
ALTER TABLE Rirod_PluvoProcessoChave ADD COLUMN IF NOT EXISTS nr_processo VARCHAR(50);
ALTER TABLE Rirod_PluvoProcessoChave ADD COLUMN IF NOT EXISTS codigo_comp VARCHAR(50);
ALTER TABLE Rirod_PluvoProcessoChave ADD COLUMN IF NOT EXISTS instancia VARCHAR(10);
ALTER TABLE Rirod_PluvoProcessoChave ADD COLUMN IF NOT EXISTS siglaPluvo VARCHAR(10);
CREATE INDEX IF NOT EXISTS IX_Rirod_PluvoProcessoChave ON Rirod_PluvoProcessoChave (nr_processo, instancia);
-- A court's Comarca may hold a district's id instead of its name.
ALTER TABLE Rirod_Capitais ADD COLUMN IF NOT EXISTS id INTEGER;
///
