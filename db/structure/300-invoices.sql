-- Lavrix database structure: service invoices, their items, the NFS-e lots
-- and the documents the city halls return. Versions 3.00.D001-3.01.D999.

*** 3.00.D001
-- The invoice header. The record checks made it with an integer Numero;
-- every other table refers to an invoice by its Numero as text, and id_nf is
-- the internal identity. Rows are kept, Numero turned into text.
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS Data TIMESTAMP;
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS Fatura VARCHAR(15);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS ValorF NUMERIC(18,4);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS Dup VARCHAR(15);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS Vencimento TIMESTAMP;
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS Desconto NUMERIC(18,4);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS Data_Desc TIMESTAMP;
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS Cliente VARCHAR(20);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS Nome VARCHAR(70);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS Endereco VARCHAR(60);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS Endereco_Numero VARCHAR(25);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS Endereco_Complemento VARCHAR(50);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS Bairro VARCHAR(30);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS Cidade VARCHAR(25);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS UF VARCHAR(3);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS CEP VARCHAR(9);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS IE VARCHAR(30);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS Pc_Pagamento VARCHAR(25);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS cond_pagamento VARCHAR(50);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS email_cliente VARCHAR(200);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS email_unidade VARCHAR(200);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS Unidade VARCHAR(20);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS Codigo_Comp VARCHAR(20);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS Valor NUMERIC(18,4);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS Retencoes NUMERIC(18,4);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS Valor_ISS NUMERIC(18,4);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS Valor_CSLL NUMERIC(18,4);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS Valor_COFINS NUMERIC(18,4);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS Valor_PIS NUMERIC(18,4);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS Valor_IR NUMERIC(18,4);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS nfse_aliquota_iss NUMERIC(18,4);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS IssRetidoCliente SMALLINT;
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS modo_calc_impo INTEGER;
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS OBS TEXT;
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS Status INTEGER DEFAULT 0;
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS nossonumero VARCHAR(15);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS rps_tipo INTEGER;
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS rps_natureza_operacao INTEGER;
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS rps_regime_tributacao INTEGER;
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS rps_optante_simples INTEGER;
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS rps_incentivador_cultural INTEGER;
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS rps_NL_Incentivo_Fiscal INTEGER DEFAULT 2;
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS Processo_Suspensao VARCHAR(30);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS rps_lista_servico VARCHAR(10);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS tributacaom VARCHAR(30);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS rps_CNAE VARCHAR(15);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS codigo_municipio_IBGE VARCHAR(25);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS Cidade_NFSe INTEGER NOT NULL DEFAULT 1;
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS CodMunicIncISSQN VARCHAR(10);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS nfse_semtomador SMALLINT NOT NULL DEFAULT 0;
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS rps_status INTEGER;
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS rps_numero VARCHAR(15);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS protocolo_numero VARCHAR(100);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS protocolo_status VARCHAR(100);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS rps_NumRPS VARCHAR(15);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS rps_SerieRPS VARCHAR(5);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS Numero_NFSE VARCHAR(20);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS Numero_NFSE_Subst VARCHAR(100);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS rps_CodVerificacao VARCHAR(255);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS rps_DataEmissao VARCHAR(19);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS rps_DataCompetencia VARCHAR(19);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS rps_Homologacao SMALLINT DEFAULT 0;
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS rps_Enviada SMALLINT NOT NULL DEFAULT 0;
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS Erro_Conexao SMALLINT NOT NULL DEFAULT 0;
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS codigo_retorno_nfse VARCHAR(10);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS mensagem_retorno_nfse VARCHAR(200);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS data_cancelamento TIMESTAMP;
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS usuario_cancelamento VARCHAR(50);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS codigo_cancelamento VARCHAR(35);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS motivo_cancelamento VARCHAR(500);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS AtualizadoViaXML SMALLINT NOT NULL DEFAULT 0;
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS UsaPRConta SMALLINT NOT NULL DEFAULT 0;
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS PRConta VARCHAR(50);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS ContratoPRConta VARCHAR(30);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS CPFRespPRConta VARCHAR(15);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS NomeRespPRConta VARCHAR(45);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS EnderecoPRConta VARCHAR(50);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS NumeroPRConta INTEGER;
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS ComplementoPRConta VARCHAR(30);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS BairroPRConta VARCHAR(25);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS CidadePRConta VARCHAR(30);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS UFPRConta VARCHAR(2);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS CEPPRConta VARCHAR(8);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS Fone1RespPRConta VARCHAR(20);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS Fone2RespPRConta VARCHAR(20);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS EmailRespPRConta VARCHAR(60);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS IdProcessamentoNotazz VARCHAR(250);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS StatusNotazz INTEGER NOT NULL DEFAULT 0;
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS ExternalIdNotaz VARCHAR(150);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS ContadorEnviosNotazz SMALLINT NOT NULL DEFAULT 0;
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS LinkXMLNotazz VARCHAR(250);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS LinkPDFNotazz VARCHAR(250);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS LinkPDFPrefeituraNotazz VARCHAR(250);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS LinkXMLCancelamentoNotazz VARCHAR(250);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS ChaveNFNotazz VARCHAR(250);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS VendaNotazz VARCHAR(100);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS RastreioNotazz VARCHAR(100);
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS DtEmissaoNotazz TIMESTAMP;
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS ErroEnvioNotazz SMALLINT NOT NULL DEFAULT 0;
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS AmbienteNotazz SMALLINT NOT NULL DEFAULT 1;
--@postgres
ALTER TABLE Rirod_NotaF ALTER COLUMN Numero DROP IDENTITY IF EXISTS;
ALTER TABLE Rirod_NotaF ALTER COLUMN Numero DROP DEFAULT;
ALTER TABLE Rirod_NotaF ALTER COLUMN Numero TYPE VARCHAR(20) USING TRIM(CAST(Numero AS VARCHAR(20)));
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS id_nf INTEGER GENERATED BY DEFAULT AS IDENTITY;
--@end
--@sqlite
CREATE TABLE Rirod_NotaF_Nova (
  id_nf {{IDENTITY}},
  Numero VARCHAR(20) NOT NULL,
  Data TIMESTAMP,
  Fatura VARCHAR(15),
  ValorF NUMERIC(18,4),
  Dup VARCHAR(15),
  Vencimento TIMESTAMP,
  Desconto NUMERIC(18,4),
  Data_Desc TIMESTAMP,
  Cliente VARCHAR(20),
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
INSERT INTO Rirod_NotaF_Nova (Numero, Data, Fatura, ValorF, Dup, Vencimento, Desconto, Data_Desc, Cliente, Nome, Endereco, Endereco_Numero, Endereco_Complemento, Bairro, Cidade, UF, CEP, IE, Pc_Pagamento, cond_pagamento, email_cliente, email_unidade, Unidade, Codigo_Comp, Valor, Retencoes, Valor_ISS, Valor_CSLL, Valor_COFINS, Valor_PIS, Valor_IR, nfse_aliquota_iss, IssRetidoCliente, modo_calc_impo, OBS, Status, nossonumero, rps_tipo, rps_natureza_operacao, rps_regime_tributacao, rps_optante_simples, rps_incentivador_cultural, rps_NL_Incentivo_Fiscal, Processo_Suspensao, rps_lista_servico, tributacaom, rps_CNAE, codigo_municipio_IBGE, Cidade_NFSe, CodMunicIncISSQN, nfse_semtomador, rps_status, rps_numero, protocolo_numero, protocolo_status, rps_NumRPS, rps_SerieRPS, Numero_NFSE, Numero_NFSE_Subst, rps_CodVerificacao, rps_DataEmissao, rps_DataCompetencia, rps_Homologacao, rps_Enviada, Erro_Conexao, codigo_retorno_nfse, mensagem_retorno_nfse, data_cancelamento, usuario_cancelamento, codigo_cancelamento, motivo_cancelamento, AtualizadoViaXML, UsaPRConta, PRConta, ContratoPRConta, CPFRespPRConta, NomeRespPRConta, EnderecoPRConta, NumeroPRConta, ComplementoPRConta, BairroPRConta, CidadePRConta, UFPRConta, CEPPRConta, Fone1RespPRConta, Fone2RespPRConta, EmailRespPRConta, IdProcessamentoNotazz, StatusNotazz, ExternalIdNotaz, ContadorEnviosNotazz, LinkXMLNotazz, LinkPDFNotazz, LinkPDFPrefeituraNotazz, LinkXMLCancelamentoNotazz, ChaveNFNotazz, VendaNotazz, RastreioNotazz, DtEmissaoNotazz, ErroEnvioNotazz, AmbienteNotazz)
SELECT TRIM(CAST(Numero AS TEXT)), Data, Fatura, ValorF, Dup, Vencimento, Desconto, Data_Desc, Cliente, Nome, Endereco, Endereco_Numero, Endereco_Complemento, Bairro, Cidade, UF, CEP, IE, Pc_Pagamento, cond_pagamento, email_cliente, email_unidade, Unidade, Codigo_Comp, Valor, Retencoes, Valor_ISS, Valor_CSLL, Valor_COFINS, Valor_PIS, Valor_IR, nfse_aliquota_iss, IssRetidoCliente, modo_calc_impo, OBS, Status, nossonumero, rps_tipo, rps_natureza_operacao, rps_regime_tributacao, rps_optante_simples, rps_incentivador_cultural, rps_NL_Incentivo_Fiscal, Processo_Suspensao, rps_lista_servico, tributacaom, rps_CNAE, codigo_municipio_IBGE, Cidade_NFSe, CodMunicIncISSQN, nfse_semtomador, rps_status, rps_numero, protocolo_numero, protocolo_status, rps_NumRPS, rps_SerieRPS, Numero_NFSE, Numero_NFSE_Subst, rps_CodVerificacao, rps_DataEmissao, rps_DataCompetencia, rps_Homologacao, rps_Enviada, Erro_Conexao, codigo_retorno_nfse, mensagem_retorno_nfse, data_cancelamento, usuario_cancelamento, codigo_cancelamento, motivo_cancelamento, AtualizadoViaXML, UsaPRConta, PRConta, ContratoPRConta, CPFRespPRConta, NomeRespPRConta, EnderecoPRConta, NumeroPRConta, ComplementoPRConta, BairroPRConta, CidadePRConta, UFPRConta, CEPPRConta, Fone1RespPRConta, Fone2RespPRConta, EmailRespPRConta, IdProcessamentoNotazz, StatusNotazz, ExternalIdNotaz, ContadorEnviosNotazz, LinkXMLNotazz, LinkPDFNotazz, LinkPDFPrefeituraNotazz, LinkXMLCancelamentoNotazz, ChaveNFNotazz, VendaNotazz, RastreioNotazz, DtEmissaoNotazz, ErroEnvioNotazz, AmbienteNotazz
FROM Rirod_NotaF ORDER BY Numero;
DROP TABLE Rirod_NotaF;
ALTER TABLE Rirod_NotaF_Nova RENAME TO Rirod_NotaF;
--@end
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_NotaF_Numero ON Rirod_NotaF (Numero);
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_NotaF_id_nf ON Rirod_NotaF (id_nf);
CREATE INDEX IF NOT EXISTS IX_Rirod_NotaF_Cliente ON Rirod_NotaF (Cliente);
CREATE INDEX IF NOT EXISTS IX_Rirod_NotaF_Numero_NFSE ON Rirod_NotaF (Numero_NFSE);
CREATE INDEX IF NOT EXISTS IX_Rirod_NotaF_RPS ON Rirod_NotaF (Unidade, rps_NumRPS);
CREATE INDEX IF NOT EXISTS IX_Rirod_NotaF_Protocolo ON Rirod_NotaF (protocolo_numero);
CREATE INDEX IF NOT EXISTS IX_Rirod_NotaF_Enviada ON Rirod_NotaF (rps_Enviada, protocolo_numero);

-- The invoice items, by invoice Numero.
CREATE TABLE IF NOT EXISTS Rirod_NotaFDet (codigo {{IDENTITY}}, Numero VARCHAR(20) NOT NULL);
ALTER TABLE Rirod_NotaFDet ADD COLUMN IF NOT EXISTS Quantidade NUMERIC(18,4);
ALTER TABLE Rirod_NotaFDet ADD COLUMN IF NOT EXISTS Valor_Unit NUMERIC(18,4);
ALTER TABLE Rirod_NotaFDet ADD COLUMN IF NOT EXISTS Valor NUMERIC(18,4);
ALTER TABLE Rirod_NotaFDet ADD COLUMN IF NOT EXISTS A_ISS NUMERIC(18,4);
ALTER TABLE Rirod_NotaFDet ADD COLUMN IF NOT EXISTS R_ISS NUMERIC(18,4);
ALTER TABLE Rirod_NotaFDet ADD COLUMN IF NOT EXISTS R_INSS NUMERIC(18,4);
ALTER TABLE Rirod_NotaFDet ADD COLUMN IF NOT EXISTS R_CSLL NUMERIC(18,4);
ALTER TABLE Rirod_NotaFDet ADD COLUMN IF NOT EXISTS R_IRRF NUMERIC(18,4);
ALTER TABLE Rirod_NotaFDet ADD COLUMN IF NOT EXISTS R_PIS NUMERIC(18,4);
ALTER TABLE Rirod_NotaFDet ADD COLUMN IF NOT EXISTS R_COFINS NUMERIC(18,4);
ALTER TABLE Rirod_NotaFDet ADD COLUMN IF NOT EXISTS Descricao VARCHAR(200);
ALTER TABLE Rirod_NotaFDet ADD COLUMN IF NOT EXISTS Unidade VARCHAR(20);
ALTER TABLE Rirod_NotaFDet ADD COLUMN IF NOT EXISTS Cpr_Ident INTEGER;
ALTER TABLE Rirod_NotaFDet ADD COLUMN IF NOT EXISTS TipoDocCPR VARCHAR(6);
ALTER TABLE Rirod_NotaFDet ADD COLUMN IF NOT EXISTS NumDocCPR VARCHAR(15);
ALTER TABLE Rirod_NotaFDet ADD COLUMN IF NOT EXISTS rps_lista_servico VARCHAR(10);
ALTER TABLE Rirod_NotaFDet ADD COLUMN IF NOT EXISTS moeda VARCHAR(5);
ALTER TABLE Rirod_NotaFDet ADD COLUMN IF NOT EXISTS valorCambio NUMERIC(18,4) NOT NULL DEFAULT 0;
ALTER TABLE Rirod_NotaFDet ADD COLUMN IF NOT EXISTS dataCambio TIMESTAMP;
ALTER TABLE Rirod_NotaFDet ADD COLUMN IF NOT EXISTS usuario VARCHAR(40);
CREATE INDEX IF NOT EXISTS Rirod_NotaFDet_Numero ON Rirod_NotaFDet (Numero);
CREATE INDEX IF NOT EXISTS IX_Rirod_NotaFDet_Cpr_Ident ON Rirod_NotaFDet (Cpr_Ident);

-- The NFS-e lots, their notes, their situations and the returned documents.
CREATE TABLE IF NOT EXISTS Rirod_NFSe_Lote_Situacao (
  codigo INTEGER NOT NULL PRIMARY KEY,
  descricao VARCHAR(50) NOT NULL
);
INSERT INTO Rirod_NFSe_Lote_Situacao (codigo, descricao) VALUES
  (1, 'ENVIADO'),
  (2, 'PROCESSADO COM SUCESSO'),
  (3, 'PROCESSADO COM ERRO'),
  (4, 'LOTE NÃO PROCESSADO')
ON CONFLICT DO NOTHING;
CREATE TABLE IF NOT EXISTS Rirod_NFSe_Lote (
  codigo {{IDENTITY}},
  numero_lote VARCHAR(70) NOT NULL,
  cnpj VARCHAR(70),
  inscricao VARCHAR(50),
  num_protocolo VARCHAR(100),
  data_envio TIMESTAMP,
  data_resposta TIMESTAMP,
  codigo_situacao_lote INTEGER REFERENCES Rirod_NFSe_Lote_Situacao (codigo),
  codigo_prefeitura INTEGER,
  mensagem VARCHAR(999),
  ambiente INTEGER
);
CREATE INDEX IF NOT EXISTS IX_Rirod_NFSe_Lote_Numero ON Rirod_NFSe_Lote (numero_lote, cnpj);
CREATE INDEX IF NOT EXISTS IX_Rirod_NFSe_Lote_Situacao ON Rirod_NFSe_Lote (codigo_situacao_lote);
CREATE TABLE IF NOT EXISTS Rirod_NFSe_Lote_NF (
  codigo {{IDENTITY}},
  codigo_nfse_lote INTEGER NOT NULL,
  numero_nota VARCHAR(70),
  lote_erro SMALLINT DEFAULT 0
);
CREATE INDEX IF NOT EXISTS IX_Rirod_NFSe_Lote_NF_Nota ON Rirod_NFSe_Lote_NF (numero_nota);
CREATE INDEX IF NOT EXISTS IX_Rirod_NFSe_Lote_NF_Lote ON Rirod_NFSe_Lote_NF (codigo_nfse_lote);
CREATE TABLE IF NOT EXISTS Rirod_NFSe_XML (
  codigo {{IDENTITY}},
  codigo_nfse VARCHAR(100),
  numero_nfse VARCHAR(100),
  usuario VARCHAR(50),
  datahora TIMESTAMP,
  XML TEXT
);
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_NFSe_XML_Nota ON Rirod_NFSe_XML (codigo_nfse, numero_nfse);

-- Any invoice number fits in a receivable and in its history row (SQLite
-- does not hold text to its declared length).
--@postgres
ALTER TABLE Rirod_ContaPR ALTER COLUMN NumNf TYPE VARCHAR(20);
ALTER TABLE Rirod_ContaPR_Hist ALTER COLUMN NumNf TYPE VARCHAR(20);
--@end
ALTER TABLE Rirod_Municipio_ibge ADD COLUMN IF NOT EXISTS uf VARCHAR(2);
ALTER TABLE Rirod_Municipio_ibge ADD COLUMN IF NOT EXISTS JMI_DATA_CADASTRO TIMESTAMP;
-- When a lot of the unit went into transmission; NULL while none is.
ALTER TABLE Rirod_Unidade ADD COLUMN IF NOT EXISTS nfse_lote_em_envio TIMESTAMP;

-- Renaming a unit or a CNAE code carries these columns along.
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho) VALUES
  ('Rirod_Unidade', 'Codigo', 'Rirod_NotaF', 'Unidade'),
  ('Rirod_Unidade', 'Codigo', 'Rirod_NotaFDet', 'Unidade'),
  ('rirod_cnae', 'Codigo_CNAE', 'Rirod_NotaF', 'rps_CNAE')
ON CONFLICT DO NOTHING;
///
