-- Lavrix database structure: what the slip-issuing screen reads besides the
-- accounts and the clients. Versions 4.13.D001 on.

*** 4.13.D001
-- The imported tuition records: the slip screen takes the payer of a
-- tuition receivable from the newest record of the payer's document.
CREATE TABLE IF NOT EXISTS Rirod_imp_Wendal_detail (
  Codigo {{IDENTITY}},
  CodArquivo INTEGER,
  cpfcnpj VARCHAR(20),
  NomeResp1 VARCHAR(100),
  Endereco1Resp1 VARCHAR(150),
  NumeroResp1 VARCHAR(20),
  ComplementoResp1 VARCHAR(60),
  BairroResp1 VARCHAR(60),
  CEPResp1 VARCHAR(10),
  CidadeResp1 VARCHAR(60),
  UFResp1 VARCHAR(2)
);
CREATE INDEX IF NOT EXISTS IX_Rirod_imp_Wendal_detail_cpfcnpj ON Rirod_imp_Wendal_detail (cpfcnpj, CodArquivo);
///
