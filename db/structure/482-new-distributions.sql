-- Lavrix database structure: the new distributions the monitoring product
-- leaves for the firm and the process-cover lookups sent to its robot
-- server. Versions 4.82.D001 on.

*** 4.82.D001
-- A distribution carries a client code, a search term or "ALVO_" + digits
-- (text), the long subject and the parties as the monitoring product
-- delivers them, when it was received and where it stands.
--@postgres
ALTER TABLE Rirod_Vigilo_Distribuicao ALTER COLUMN id_cliente TYPE VARCHAR(50) USING id_cliente::text;
ALTER TABLE Rirod_Vigilo_Distribuicao ALTER COLUMN id_termopesquisa TYPE VARCHAR(50) USING id_termopesquisa::text;
ALTER TABLE Rirod_Vigilo_Distribuicao ALTER COLUMN termo TYPE VARCHAR(900);
ALTER TABLE Rirod_Vigilo_Distribuicao ADD COLUMN IF NOT EXISTS data_recebimento TIMESTAMP DEFAULT ({{NOW}});
ALTER TABLE Rirod_Vigilo_Distribuicao ADD COLUMN IF NOT EXISTS comarca VARCHAR(150);
ALTER TABLE Rirod_Vigilo_Distribuicao ADD COLUMN IF NOT EXISTS polo VARCHAR(70);
ALTER TABLE Rirod_Vigilo_Distribuicao ADD COLUMN IF NOT EXISTS origem VARCHAR(30);
ALTER TABLE Rirod_Vigilo_Distribuicao ADD COLUMN IF NOT EXISTS outra_parte VARCHAR(600);
ALTER TABLE Rirod_Vigilo_Distribuicao ADD COLUMN IF NOT EXISTS adv_outra_parte VARCHAR(600);
ALTER TABLE Rirod_Vigilo_Distribuicao ADD COLUMN IF NOT EXISTS todaspartes VARCHAR(500);
ALTER TABLE Rirod_Vigilo_Distribuicao ADD COLUMN IF NOT EXISTS outrasinformacoes VARCHAR(500);
ALTER TABLE Rirod_Vigilo_Distribuicao ADD COLUMN IF NOT EXISTS classificacao_natureza VARCHAR(500);
ALTER TABLE Rirod_Vigilo_Distribuicao ADD COLUMN IF NOT EXISTS parte TEXT;
ALTER TABLE Rirod_Vigilo_Distribuicao ADD COLUMN IF NOT EXISTS baixado SMALLINT NOT NULL DEFAULT 0;
UPDATE Rirod_Vigilo_Distribuicao SET status = 0 WHERE status IS NULL;
--@end
--@sqlite
-- The column types change: the table is rebuilt with its rows.
CREATE TABLE Rirod_Vigilo_Distribuicao_Novo (
  id {{IDENTITY}},
  chave VARCHAR(100),
  id_cliente VARCHAR(50),
  id_termopesquisa VARCHAR(50),
  data_distribuicao TIMESTAMP,
  data_recebimento TIMESTAMP DEFAULT ({{NOW}}),
  termo VARCHAR(900),
  tribunal VARCHAR(200),
  nr_processo VARCHAR(50),
  tipo_ocorrencia VARCHAR(200),
  reu VARCHAR(500),
  vara VARCHAR(500),
  cidade VARCHAR(100),
  uf VARCHAR(2),
  comarca VARCHAR(150),
  valor_ocorrencia NUMERIC(18,2),
  advogado_autor VARCHAR(500),
  polo VARCHAR(70),
  origem VARCHAR(30),
  outra_parte VARCHAR(600),
  adv_outra_parte VARCHAR(600),
  todaspartes VARCHAR(500),
  outrasinformacoes VARCHAR(500),
  classificacao_natureza VARCHAR(500),
  parte TEXT,
  baixado SMALLINT NOT NULL DEFAULT 0,
  data_importado TIMESTAMP,
  usuario VARCHAR(30),
  codigo_comp VARCHAR(50),
  importado SMALLINT NOT NULL DEFAULT 0,
  status INTEGER DEFAULT 0
);
INSERT INTO Rirod_Vigilo_Distribuicao_Novo (id, chave, id_cliente, id_termopesquisa, data_distribuicao, data_recebimento,
  termo, tribunal, nr_processo, tipo_ocorrencia, reu, vara, cidade, uf, valor_ocorrencia, advogado_autor,
  data_importado, usuario, codigo_comp, importado, status)
SELECT id, chave, CAST(id_cliente AS TEXT), CAST(id_termopesquisa AS TEXT), data_distribuicao, {{NOW}},
  termo, tribunal, nr_processo, tipo_ocorrencia, reu, vara, cidade, uf, valor_ocorrencia, advogado_autor,
  data_importado, usuario, codigo_comp, importado, COALESCE(status, 0)
FROM Rirod_Vigilo_Distribuicao;
DROP TABLE Rirod_Vigilo_Distribuicao;
ALTER TABLE Rirod_Vigilo_Distribuicao_Novo RENAME TO Rirod_Vigilo_Distribuicao;
CREATE INDEX IF NOT EXISTS IX_Rirod_Vigilo_Distribuicao_Importado ON Rirod_Vigilo_Distribuicao (importado);
--@end
CREATE INDEX IF NOT EXISTS IX_Rirod_Vigilo_Distribuicao_Chave ON Rirod_Vigilo_Distribuicao (chave);
CREATE INDEX IF NOT EXISTS IX_Rirod_Vigilo_Distribuicao_Status ON Rirod_Vigilo_Distribuicao (status);
///

*** 4.82.D002
-- The lawsuit numbers sent to the robot server for their process cover.
CREATE TABLE IF NOT EXISTS Rirod_CapaProcessoConsulta (
  id {{IDENTITY}},
  nr_processo VARCHAR(70),
  usuario VARCHAR(30),
  usuario_ws VARCHAR(30),
  data_cadastro TIMESTAMP NOT NULL DEFAULT ({{NOW}}),
  data_envio TIMESTAMP,
  data_retorno TIMESTAMP,
  msgretorno VARCHAR(70)
);
CREATE INDEX IF NOT EXISTS IX_Rirod_CapaProcessoConsulta_Retorno ON Rirod_CapaProcessoConsulta (data_retorno);
///
