-- Lavrix database structure: currencies and indexes as the currency
-- registry keeps them (a numeric code typed by the user, a five-character
-- symbol, the automatic-calculation flag and the correction kind that is
-- always filled). Versions 2.09.D001 on.

*** 2.09.D001
-- Codes that are not whole numbers get the next free numbers, in code
-- order, before the column becomes an integer; the values of a currency
-- that carry no code take the currency's by its symbol.
--@postgres
UPDATE Rirod_Moeda SET Codigo = n.novo
FROM (SELECT Codigo AS antigo,
             (SELECT COALESCE(MAX(CAST(trim(Codigo) AS INTEGER)), 0) FROM Rirod_Moeda
              WHERE trim(Codigo) ~ '^[0-9]{1,9}$') + ROW_NUMBER() OVER (ORDER BY Codigo) AS novo
      FROM Rirod_Moeda WHERE trim(Codigo) !~ '^[0-9]{1,9}$') n
WHERE Rirod_Moeda.Codigo = n.antigo;
ALTER TABLE Rirod_Moeda ALTER COLUMN Codigo TYPE INTEGER USING CAST(trim(Codigo) AS INTEGER);
ALTER TABLE Rirod_Moeda ALTER COLUMN Simbolo TYPE VARCHAR(5) USING left(trim(Simbolo), 5);
UPDATE Rirod_Moeda SET tipo_correcao_taxa = 0 WHERE tipo_correcao_taxa IS NULL;
UPDATE Rirod_Moeda SET Moeda_Indice = 0 WHERE Moeda_Indice IS NULL;
ALTER TABLE Rirod_Moeda ALTER COLUMN tipo_correcao_taxa SET NOT NULL;
ALTER TABLE Rirod_Moeda ALTER COLUMN Moeda_Indice SET NOT NULL;
ALTER TABLE Rirod_Moeda ADD COLUMN IF NOT EXISTS calc_automatico SMALLINT NOT NULL DEFAULT 0;
--@end
--@sqlite
CREATE TEMP TABLE Rirod_Moeda_Codigos AS
WITH n AS (
  SELECT Codigo,
         CASE WHEN trim(Codigo) <> '' AND trim(Codigo) NOT GLOB '*[^0-9]*' AND length(trim(Codigo)) <= 9
              THEN CAST(trim(Codigo) AS INTEGER) END AS num
  FROM Rirod_Moeda)
SELECT Codigo AS antigo,
       COALESCE(num, (SELECT COALESCE(MAX(num), 0) FROM n) +
                     ROW_NUMBER() OVER (PARTITION BY num IS NULL ORDER BY Codigo)) AS novo
FROM n;
CREATE TABLE Rirod_Moeda_nova (
  Codigo INTEGER NOT NULL PRIMARY KEY,
  Descricao VARCHAR(100),
  Simbolo VARCHAR(5),
  Moeda_Indice SMALLINT NOT NULL DEFAULT 0,
  Correcao SMALLINT DEFAULT 0,
  Periodo_correcao SMALLINT DEFAULT 0,
  tipo_correcao_taxa SMALLINT NOT NULL DEFAULT 0,
  Descricao_Plural VARCHAR(100),
  Juros NUMERIC(18,4),
  Atualizacao INTEGER,
  calc_automatico SMALLINT NOT NULL DEFAULT 0
);
INSERT INTO Rirod_Moeda_nova (Codigo, Descricao, Simbolo, Moeda_Indice, Correcao, Periodo_correcao,
  tipo_correcao_taxa, Descricao_Plural, Juros, Atualizacao)
SELECT c.novo, m.Descricao, substr(trim(m.Simbolo), 1, 5), COALESCE(m.Moeda_Indice, 0), m.Correcao,
       m.Periodo_correcao, COALESCE(m.tipo_correcao_taxa, 0), m.Descricao_Plural, m.Juros, m.Atualizacao
FROM Rirod_Moeda m JOIN Rirod_Moeda_Codigos c ON c.antigo = m.Codigo;
DROP TABLE Rirod_Moeda;
ALTER TABLE Rirod_Moeda_nova RENAME TO Rirod_Moeda;
DROP TABLE Rirod_Moeda_Codigos;
--@end
UPDATE Rirod_ValorMoeda SET Codigo =
  (SELECT MIN(m.Codigo) FROM Rirod_Moeda m WHERE m.Simbolo = Rirod_ValorMoeda.CodigoM)
WHERE Codigo IS NULL;
CREATE INDEX IF NOT EXISTS IX_Rirod_ValorMoeda_Codigo ON Rirod_ValorMoeda (Codigo, Sistema);
///
