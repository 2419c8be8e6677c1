-- Service invoices: every invoice names its client. An invoice stored
-- without one keeps an empty client (the row stays); new ones must name it.

*** 3.14.D002
UPDATE Rirod_NotaF SET Cliente = '' WHERE Cliente IS NULL;
--@postgres
ALTER TABLE Rirod_NotaF ALTER COLUMN Cliente SET NOT NULL;
--@end
--@sqlite
ALTER TABLE Rirod_NotaF RENAME TO Rirod_NotaF_anterior;
CREATE TABLE Rirod_NotaF (
  id_nf {{IDENTITY}},
  Numero VARCHAR(20) NOT NULL,
  Data TIMESTAMP,
  Fatura VARCHAR(15),
  ValorF NUMERIC(18,4),
  Dup VARCHAR(15),
  Vencimento TIMESTAMP,
  Desconto NUMERIC(18,4),
  Data_Desc TIMESTAMP,
  Cliente VARCHAR(20) NOT NULL,
  Nome VARCHAR(70),
  Endereco VARCHAR(60),
  Endereco_Numero VARCHAR(25),
  Endereco_Complemento VARCHAR(50),
  Bairro VARCHAR(30),
  Cidade VARCHAR(25),
  UF VARCHAR(3),
  CEP VARCHAR(9),
  IE VARCHAR(30),
  Pc_Pagamento VARCHAR(25),
  cond_pagamento VARCHAR(50),
  email_cliente VARCHAR(200),
  email_unidade VARCHAR(200),
  Unidade VARCHAR(20),
  Codigo_Comp VARCHAR(20),
  Valor NUMERIC(18,4),
  Retencoes NUMERIC(18,4),
  Valor_ISS NUMERIC(18,4),
  Valor_CSLL NUMERIC(18,4),
  Valor_COFINS NUMERIC(18,4),
  Valor_PIS NUMERIC(18,4),
  Valor_IR NUMERIC(18,4),
  nfse_aliquota_iss NUMERIC(18,4),
  IssRetidoCliente SMALLINT,
  modo_calc_impo INTEGER,
  OBS TEXT,
  Status INTEGER DEFAULT 0,
  nossonumero VARCHAR(15),
  rps_tipo INTEGER,
  rps_natureza_operacao INTEGER,
  rps_regime_tributacao INTEGER,
  rps_optante_simples INTEGER,
  rps_incentivador_cultural INTEGER,
  rps_NL_Incentivo_Fiscal INTEGER DEFAULT 2,
  Processo_Suspensao VARCHAR(30),
  rps_lista_servico VARCHAR(10),
  tributacaom VARCHAR(30),
  rps_CNAE VARCHAR(15),
  codigo_municipio_IBGE VARCHAR(25),
  Cidade_NFSe INTEGER NOT NULL DEFAULT 1,
  CodMunicIncISSQN VARCHAR(10),
  nfse_semtomador SMALLINT NOT NULL DEFAULT 0,
  rps_status INTEGER,
  rps_numero VARCHAR(15),
  protocolo_numero VARCHAR(100),
  protocolo_status VARCHAR(100),
  rps_NumRPS VARCHAR(15),
  rps_SerieRPS VARCHAR(5),
  Numero_NFSE VARCHAR(20),
  Numero_NFSE_Subst VARCHAR(100),
  rps_CodVerificacao VARCHAR(255),
  rps_DataEmissao VARCHAR(19),
  rps_DataCompetencia VARCHAR(19),
  rps_Homologacao SMALLINT DEFAULT 0,
  rps_Enviada SMALLINT NOT NULL DEFAULT 0,
  Erro_Conexao SMALLINT NOT NULL DEFAULT 0,
  codigo_retorno_nfse VARCHAR(10),
  mensagem_retorno_nfse VARCHAR(200),
  data_cancelamento TIMESTAMP,
  usuario_cancelamento VARCHAR(50),
  codigo_cancelamento VARCHAR(35),
  motivo_cancelamento VARCHAR(500),
  AtualizadoViaXML SMALLINT NOT NULL DEFAULT 0,
  UsaPRConta SMALLINT NOT NULL DEFAULT 0,
  PRConta VARCHAR(50),
  ContratoPRConta VARCHAR(30),
  CPFRespPRConta VARCHAR(15),
  NomeRespPRConta VARCHAR(45),
  EnderecoPRConta VARCHAR(50),
  NumeroPRConta INTEGER,
  ComplementoPRConta VARCHAR(30),
  BairroPRConta VARCHAR(25),
  CidadePRConta VARCHAR(30),
  UFPRConta VARCHAR(2),
  CEPPRConta VARCHAR(8),
  Fone1RespPRConta VARCHAR(20),
  Fone2RespPRConta VARCHAR(20),
  EmailRespPRConta VARCHAR(60),
  IdProcessamentoNotazz VARCHAR(250),
  StatusNotazz INTEGER NOT NULL DEFAULT 0,
  ExternalIdNotaz VARCHAR(150),
  ContadorEnviosNotazz SMALLINT NOT NULL DEFAULT 0,
  LinkXMLNotazz VARCHAR(250),
  LinkPDFNotazz VARCHAR(250),
  LinkPDFPrefeituraNotazz VARCHAR(250),
  LinkXMLCancelamentoNotazz VARCHAR(250),
  ChaveNFNotazz VARCHAR(250),
  VendaNotazz VARCHAR(100),
  RastreioNotazz VARCHAR(100),
  DtEmissaoNotazz TIMESTAMP,
  ErroEnvioNotazz SMALLINT NOT NULL DEFAULT 0,
  AmbienteNotazz SMALLINT NOT NULL DEFAULT 1
);
INSERT INTO Rirod_NotaF (id_nf, Numero, Data, Fatura, ValorF, Dup, Vencimento, Desconto, Data_Desc, Cliente, Nome, Endereco, Endereco_Numero, Endereco_Complemento, Bairro, Cidade, UF, CEP, IE, Pc_Pagamento, cond_pagamento, email_cliente, email_unidade, Unidade, Codigo_Comp, Valor, Retencoes, Valor_ISS, Valor_CSLL, Valor_COFINS, Valor_PIS, Valor_IR, nfse_aliquota_iss, IssRetidoCliente, modo_calc_impo, OBS, Status, nossonumero, rps_tipo, rps_natureza_operacao, rps_regime_tributacao, rps_optante_simples, rps_incentivador_cultural, rps_NL_Incentivo_Fiscal, Processo_Suspensao, rps_lista_servico, tributacaom, rps_CNAE, codigo_municipio_IBGE, Cidade_NFSe, CodMunicIncISSQN, nfse_semtomador, rps_status, rps_numero, protocolo_numero, protocolo_status, rps_NumRPS, rps_SerieRPS, Numero_NFSE, Numero_NFSE_Subst, rps_CodVerificacao, rps_DataEmissao, rps_DataCompetencia, rps_Homologacao, rps_Enviada, Erro_Conexao, codigo_retorno_nfse, mensagem_retorno_nfse, data_cancelamento, usuario_cancelamento, codigo_cancelamento, motivo_cancelamento, AtualizadoViaXML, UsaPRConta, PRConta, ContratoPRConta, CPFRespPRConta, NomeRespPRConta, EnderecoPRConta, NumeroPRConta, ComplementoPRConta, BairroPRConta, CidadePRConta, UFPRConta, CEPPRConta, Fone1RespPRConta, Fone2RespPRConta, EmailRespPRConta, IdProcessamentoNotazz, StatusNotazz, ExternalIdNotaz, ContadorEnviosNotazz, LinkXMLNotazz, LinkPDFNotazz, LinkPDFPrefeituraNotazz, LinkXMLCancelamentoNotazz, ChaveNFNotazz, VendaNotazz, RastreioNotazz, DtEmissaoNotazz, ErroEnvioNotazz, AmbienteNotazz)
SELECT id_nf, Numero, Data, Fatura, ValorF, Dup, Vencimento, Desconto, Data_Desc, COALESCE(Cliente, ''), Nome, Endereco, Endereco_Numero, Endereco_Complemento, Bairro, Cidade, UF, CEP, IE, Pc_Pagamento, cond_pagamento, email_cliente, email_unidade, Unidade, Codigo_Comp, Valor, Retencoes, Valor_ISS, Valor_CSLL, Valor_COFINS, Valor_PIS, Valor_IR, nfse_aliquota_iss, IssRetidoCliente, modo_calc_impo, OBS, Status, nossonumero, rps_tipo, rps_natureza_operacao, rps_regime_tributacao, rps_optante_simples, rps_incentivador_cultural, rps_NL_Incentivo_Fiscal, Processo_Suspensao, rps_lista_servico, tributacaom, rps_CNAE, codigo_municipio_IBGE, Cidade_NFSe, CodMunicIncISSQN, nfse_semtomador, rps_status, rps_numero, protocolo_numero, protocolo_status, rps_NumRPS, rps_SerieRPS, Numero_NFSE, Numero_NFSE_Subst, rps_CodVerificacao, rps_DataEmissao, rps_DataCompetencia, rps_Homologacao, rps_Enviada, Erro_Conexao, codigo_retorno_nfse, mensagem_retorno_nfse, data_cancelamento, usuario_cancelamento, codigo_cancelamento, motivo_cancelamento, AtualizadoViaXML, UsaPRConta, PRConta, ContratoPRConta, CPFRespPRConta, NomeRespPRConta, EnderecoPRConta, NumeroPRConta, ComplementoPRConta, BairroPRConta, CidadePRConta, UFPRConta, CEPPRConta, Fone1RespPRConta, Fone2RespPRConta, EmailRespPRConta, IdProcessamentoNotazz, StatusNotazz, ExternalIdNotaz, ContadorEnviosNotazz, LinkXMLNotazz, LinkPDFNotazz, LinkPDFPrefeituraNotazz, LinkXMLCancelamentoNotazz, ChaveNFNotazz, VendaNotazz, RastreioNotazz, DtEmissaoNotazz, ErroEnvioNotazz, AmbienteNotazz
FROM Rirod_NotaF_anterior ORDER BY id_nf;
-- New ids go on after every id handed out before.
INSERT INTO sqlite_sequence (name, seq) SELECT 'Rirod_NotaF', 0
  WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE lower(name) = 'rirod_notaf');
UPDATE sqlite_sequence SET seq = MAX(seq, COALESCE((SELECT seq FROM sqlite_sequence
  WHERE lower(name) = 'rirod_notaf_anterior'), 0)) WHERE lower(name) = 'rirod_notaf';
DROP TABLE Rirod_NotaF_anterior;
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_NotaF_Numero ON Rirod_NotaF (Numero);
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_NotaF_id_nf ON Rirod_NotaF (id_nf);
CREATE INDEX IF NOT EXISTS IX_Rirod_NotaF_Cliente ON Rirod_NotaF (Cliente);
CREATE INDEX IF NOT EXISTS IX_Rirod_NotaF_Numero_NFSE ON Rirod_NotaF (Numero_NFSE);
CREATE INDEX IF NOT EXISTS IX_Rirod_NotaF_RPS ON Rirod_NotaF (Unidade, rps_NumRPS);
CREATE INDEX IF NOT EXISTS IX_Rirod_NotaF_Protocolo ON Rirod_NotaF (protocolo_numero);
CREATE INDEX IF NOT EXISTS IX_Rirod_NotaF_Enviada ON Rirod_NotaF (rps_Enviada, protocolo_numero);
--@end
///
