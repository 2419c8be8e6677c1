-- Lavrix database structure: the legal vocabulary's registries (causes of
-- action, objects, real causes, process types, phases, possibilities of
-- loss) and their links.
-- Versions 2.14.D001 on.

*** 2.14.D001
-- Objects: sector, English description and synchronisation key.
ALTER TABLE Rirod_Objetos ADD COLUMN IF NOT EXISTS O_Setor VARCHAR(20);
ALTER TABLE Rirod_Objetos ADD COLUMN IF NOT EXISTS chaveSync VARCHAR(200);
ALTER TABLE Rirod_Objetos ADD COLUMN IF NOT EXISTS Descricao_Ingles VARCHAR(100);
--@postgres
ALTER TABLE Rirod_Objetos ALTER COLUMN Descricao TYPE VARCHAR(250);
--@end
-- An object saved without a status is an inactive one.
UPDATE Rirod_Objetos SET Status = 0 WHERE Status IS NULL;

-- Process types: the folder-search filter; phases and possibilities of loss:
-- the English description and the synchronisation key.
ALTER TABLE Rirod_TipoP ADD COLUMN IF NOT EXISTS RestringePasta SMALLINT DEFAULT 0;
ALTER TABLE Rirod_FaseP ADD COLUMN IF NOT EXISTS Descricao_Ingles VARCHAR(100);
ALTER TABLE Rirod_P_Sucesso ADD COLUMN IF NOT EXISTS chaveSync VARCHAR(200);
ALTER TABLE Rirod_P_Sucesso ADD COLUMN IF NOT EXISTS Descricao_Ingles VARCHAR(100);

-- The index (currency) by which a field of the object values is corrected,
-- per process-type sector link; one row per link and field.
CREATE TABLE IF NOT EXISTS Rirod_TipoPSetor_Indice (
  TPI_id {{IDENTITY}},
  TipoPSetor_Id INTEGER NOT NULL
);
ALTER TABLE Rirod_TipoPSetor_Indice ADD COLUMN IF NOT EXISTS Moeda_Id INTEGER;
ALTER TABLE Rirod_TipoPSetor_Indice ADD COLUMN IF NOT EXISTS ObjetoValor_Id INTEGER;
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_TipoPSetor_Indice ON Rirod_TipoPSetor_Indice (TipoPSetor_Id, ObjetoValor_Id);

-- The fee lines of contracts per movement or project phase (the contract
-- screens fill them; the process-type registry reads Codigo_TipoP).
CREATE TABLE IF NOT EXISTS Rirod_Proc_Contrato (
  ident {{IDENTITY}},
  Contrato VARCHAR(30)
);
ALTER TABLE Rirod_Proc_Contrato ADD COLUMN IF NOT EXISTS Tipo VARCHAR(15);
ALTER TABLE Rirod_Proc_Contrato ADD COLUMN IF NOT EXISTS Codigo VARCHAR(25);
ALTER TABLE Rirod_Proc_Contrato ADD COLUMN IF NOT EXISTS Decisao VARCHAR(15);
ALTER TABLE Rirod_Proc_Contrato ADD COLUMN IF NOT EXISTS Valor NUMERIC(19,4);
ALTER TABLE Rirod_Proc_Contrato ADD COLUMN IF NOT EXISTS Tipo_Valor VARCHAR(15);
ALTER TABLE Rirod_Proc_Contrato ADD COLUMN IF NOT EXISTS Sobre VARCHAR(25);
ALTER TABLE Rirod_Proc_Contrato ADD COLUMN IF NOT EXISTS Codigo_TipoP VARCHAR(25);
ALTER TABLE Rirod_Proc_Contrato ADD COLUMN IF NOT EXISTS ValorInicial NUMERIC(19,4);
ALTER TABLE Rirod_Proc_Contrato ADD COLUMN IF NOT EXISTS ValorFinal NUMERIC(19,4);
ALTER TABLE Rirod_Proc_Contrato ADD COLUMN IF NOT EXISTS DiasI INTEGER;
ALTER TABLE Rirod_Proc_Contrato ADD COLUMN IF NOT EXISTS DiasF INTEGER;
CREATE INDEX IF NOT EXISTS IX_Rirod_Proc_Contrato_TipoP ON Rirod_Proc_Contrato (Codigo_TipoP);

-- The code columns made or kept here follow a rename of their registry.
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho)
SELECT v.TabelaMestre, v.CampoMestre, v.TabelaFilha, v.CampoFilho
FROM (
  SELECT 'Rirod_Objetos' AS TabelaMestre, 'Codigo' AS CampoMestre, 'Rirod_CausaPedir_Objeto_Assoc' AS TabelaFilha, 'Cod_Objeto' AS CampoFilho
  UNION ALL SELECT 'Rirod_Objetos', 'Codigo', 'Rirod_Objeto_Deicsao_Assoc', 'Cod_Objeto'
  UNION ALL SELECT 'Rirod_Objetos', 'Codigo', 'Rirod_Objeto_TipoObj', 'cod_objeto'
  UNION ALL SELECT 'Rirod_Decisoes', 'Codigo', 'Rirod_Objeto_Deicsao_Assoc', 'Cod_Decisao'
  UNION ALL SELECT 'Rirod_Setor', 'Codigo', 'Rirod_Objetos', 'O_Setor'
  UNION ALL SELECT 'Rirod_Setor', 'Codigo', 'Rirod_TipoProc_SetorCusto_Assoc', 'Codigo_Setor'
  UNION ALL SELECT 'Rirod_TipoP', 'Codigo', 'Rirod_Proc_Contrato', 'Codigo_TipoP'
) v
WHERE NOT EXISTS (
  SELECT 1 FROM Rirod_LinksRel l
  WHERE l.TabelaMestre = v.TabelaMestre AND l.CampoMestre = v.CampoMestre
    AND l.TabelaFilha = v.TabelaFilha AND l.CampoFilho = v.CampoFilho
);
///
