-- Bank and cash accounts: every column of an account (general data, the
-- owner, the slip and remittance set-up, the supplier-payment files and the
-- cover sheets), a new account's defaults, and the owner kind as a number.

*** 3.13.D001
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS bc_codcontabil VARCHAR(30);
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS ValorSdAnt NUMERIC(18,4);
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS DataSdAnt TIMESTAMP;
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS b_layout INTEGER;
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS Contrato VARCHAR(50);
-- Bank collection (slips).
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS b_agencia INTEGER;
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS b_agencia_dv SMALLINT;
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS b_conta VARCHAR(10);
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS b_conta_dv SMALLINT;
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS cnpj_empresa VARCHAR(30);
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS b_moeda VARCHAR(30);
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS b_especietitulo VARCHAR(40);
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS b_carteira VARCHAR(10);
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS b_convenio VARCHAR(20);
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS b_codigocedente VARCHAR(20);
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS b_aceite VARCHAR(1);
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS b_mensagem TEXT;
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS layoutImpressao VARCHAR(100);
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS local_pagto VARCHAR(6000);
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS juros_dias DOUBLE PRECISION;
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS percentual_multa DOUBLE PRECISION;
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS protestar SMALLINT NOT NULL DEFAULT 0;
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS dias_protestar INTEGER;
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS protestar_dias_tipo INTEGER;
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS CodigoMora VARCHAR(4);
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS dir_retorno VARCHAR(900);
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS layoutRemessa VARCHAR(50);
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS dir_remessa VARCHAR(900);
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS arq_remessa SMALLINT NOT NULL DEFAULT 0;
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS cod_transmissao VARCHAR(50);
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS cod_modalidade VARCHAR(50);
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS cod_instrucao1 VARCHAR(20);
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS cod_instrucao2 VARCHAR(20);
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS cobranca_registrada SMALLINT NOT NULL DEFAULT 0;
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS dias_baixa INTEGER;
-- Supplier payment files.
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS PagForMultiPag SMALLINT NOT NULL DEFAULT 0;
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS convenio_pagfor VARCHAR(45);
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS seq_remessa_pagfor INTEGER;
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS pagfor_segm_b SMALLINT NOT NULL DEFAULT 0;
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS CodigoComunicacao VARCHAR(10);
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS ContaComplementar VARCHAR(7);
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS TextoReservado VARCHAR(60);
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS InstrucoesChequeOp VARCHAR(40);
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS CodAreaEmp VARCHAR(2);
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS UsoEmpresa VARCHAR(30);
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS IdDepositoJudicial VARCHAR(15);
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS IdTransferencia VARCHAR(25);
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS InstrucaoMovimento VARCHAR(2);
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS SugsPastaRemessa VARCHAR(250);
-- Cover sheets.
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS info_capa TEXT;
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS capa_cliente VARCHAR(100);
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS capa_banco VARCHAR(100);
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS capa_endereco VARCHAR(100);
ALTER TABLE rirod_banco ADD COLUMN IF NOT EXISTS capa_cnpj VARCHAR(20);
-- The flags and counters of accounts stored before their defaults existed.
UPDATE rirod_banco SET Caixa = 0 WHERE Caixa IS NULL;
UPDATE rirod_banco SET ger_boleto = 0 WHERE ger_boleto IS NULL;
UPDATE rirod_banco SET ger_CNABPagFor = 0 WHERE ger_CNABPagFor IS NULL;
UPDATE rirod_banco SET seq_remessa_boleto = 0 WHERE seq_remessa_boleto IS NULL;
UPDATE rirod_banco SET NossoNumeroGer = 1 WHERE NossoNumeroGer IS NULL;
-- The owner kind: 0 none, 1 client, 2 lawyer (a caption stored as text
-- counts as its number; anything else as none).
UPDATE rirod_banco SET contaPertence = CASE
  WHEN TRIM(contaPertence) = '1' OR LOWER(TRIM(contaPertence)) = 'cliente' THEN '1'
  WHEN TRIM(contaPertence) = '2' OR LOWER(TRIM(contaPertence)) = 'advogado' THEN '2'
  ELSE '0' END;
--@postgres
ALTER TABLE rirod_banco ALTER COLUMN contaPertence TYPE INTEGER USING CAST(contaPertence AS INTEGER);
ALTER TABLE rirod_banco ALTER COLUMN contaPertence SET DEFAULT 0;
--@end
///
