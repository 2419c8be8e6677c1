-- Lavrix database structure: the tuition-collection tabs of a student's
-- folder: the imported record and its working copy, the monthly fees and
-- the debt agreements. Versions 4.72.D001 on.

*** 4.72.D001
-- The student record: the imported block, the working copy's addresses,
-- phones and e-mail, the three guarantors and the debt.
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS PracaConcessao VARCHAR(50);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS TipoDocumento VARCHAR(1);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS rg VARCHAR(20);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS DataNascimento TIMESTAMP;
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS Filiacao VARCHAR(150);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS Endereco VARCHAR(150);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS Numero VARCHAR(20);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS Bairro VARCHAR(60);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS CEP VARCHAR(10);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS Cidade VARCHAR(60);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS UF VARCHAR(2);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS FoneDDD VARCHAR(4);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS FoneNumero VARCHAR(20);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS Matricula VARCHAR(30);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS TipoDocumentoDebito VARCHAR(1);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS CPFCNPJDebito VARCHAR(20);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS CompradorFiadorAvalista VARCHAR(1);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS DataCompra TIMESTAMP;
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS Endereco1Aluno VARCHAR(150);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS Endereco2Aluno VARCHAR(150);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS NumeroAluno VARCHAR(20);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS ComplementoAluno VARCHAR(60);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS BairroAluno VARCHAR(60);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS CidadeAluno VARCHAR(60);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS UFAluno VARCHAR(2);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS CEPAluno VARCHAR(10);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS Fone1Aluno VARCHAR(20);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS Fone2Aluno VARCHAR(20);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS Fone3Aluno VARCHAR(20);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS EmailAluno VARCHAR(100);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS Curso VARCHAR(100);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS Semestre VARCHAR(20);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS UnidadeWendal VARCHAR(60);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS CPFResp1 VARCHAR(20);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS RGResp1 VARCHAR(20);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS Fone1Resp1 VARCHAR(20);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS Fone2Resp1 VARCHAR(20);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS Fone3Resp1 VARCHAR(20);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS Endereco2Resp1 VARCHAR(150);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS EmailResp1 VARCHAR(100);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS CPFResp2 VARCHAR(20);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS RGResp2 VARCHAR(20);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS Fone1Resp2 VARCHAR(20);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS Fone2Resp2 VARCHAR(20);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS Fone3Resp2 VARCHAR(20);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS Endereco2Resp2 VARCHAR(150);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS EmailResp2 VARCHAR(100);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS NomeResp2 VARCHAR(100);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS Endereco1Resp2 VARCHAR(150);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS NumeroResp2 VARCHAR(20);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS ComplementoResp2 VARCHAR(60);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS BairroResp2 VARCHAR(60);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS CidadeResp2 VARCHAR(60);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS UFResp2 VARCHAR(2);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS CEPResp2 VARCHAR(10);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS CPFResp3 VARCHAR(20);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS RGResp3 VARCHAR(20);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS Fone1Resp3 VARCHAR(20);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS Fone2Resp3 VARCHAR(20);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS Fone3Resp3 VARCHAR(20);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS Endereco2Resp3 VARCHAR(150);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS EmailResp3 VARCHAR(100);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS NomeResp3 VARCHAR(100);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS Endereco1Resp3 VARCHAR(150);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS NumeroResp3 VARCHAR(20);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS ComplementoResp3 VARCHAR(60);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS BairroResp3 VARCHAR(60);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS CidadeResp3 VARCHAR(60);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS UFResp3 VARCHAR(2);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS CEPResp3 VARCHAR(10);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS ValorDebitoInformado NUMERIC(18,4);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS PercentualHonorarios NUMERIC(18,4);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS ValorHonorarios NUMERIC(18,4);
ALTER TABLE Rirod_imp_Wendal_detail ADD COLUMN IF NOT EXISTS ValorAcordo NUMERIC(18,4);
CREATE INDEX IF NOT EXISTS IX_Rirod_imp_Wendal_detail_Pasta ON Rirod_imp_Wendal_detail (Codigo_Comp);
///

*** 4.72.D002
-- The student's monthly fees.
CREATE TABLE IF NOT EXISTS Rirod_Imp_Wendal_Mensalidades (
  CodMensalidade {{IDENTITY}},
  CodDetail INTEGER NOT NULL,
  Valor NUMERIC(18,4),
  ValorCorrigido NUMERIC(18,4),
  DataMensalidade TIMESTAMP
);
CREATE INDEX IF NOT EXISTS IX_Rirod_Imp_Wendal_Mensalidades_Detail ON Rirod_Imp_Wendal_Mensalidades (CodDetail);
///

*** 4.72.D003
-- The agreement: every amount, date, count and code of its panel.
ALTER TABLE Rirod_Imp_Wendal_Acordos ADD COLUMN IF NOT EXISTS ValorDebitoInformado NUMERIC(18,4);
ALTER TABLE Rirod_Imp_Wendal_Acordos ADD COLUMN IF NOT EXISTS PercentualMulta NUMERIC(18,4);
ALTER TABLE Rirod_Imp_Wendal_Acordos ADD COLUMN IF NOT EXISTS ValorMulta NUMERIC(18,4);
ALTER TABLE Rirod_Imp_Wendal_Acordos ADD COLUMN IF NOT EXISTS Honorarios NUMERIC(18,4);
ALTER TABLE Rirod_Imp_Wendal_Acordos ADD COLUMN IF NOT EXISTS ValorAcordo NUMERIC(18,4);
ALTER TABLE Rirod_Imp_Wendal_Acordos ADD COLUMN IF NOT EXISTS ValorEntrada NUMERIC(18,4);
ALTER TABLE Rirod_Imp_Wendal_Acordos ADD COLUMN IF NOT EXISTS ValorBoletoEntrada NUMERIC(18,4);
ALTER TABLE Rirod_Imp_Wendal_Acordos ADD COLUMN IF NOT EXISTS DebitoPercEntrada NUMERIC(18,4);
ALTER TABLE Rirod_Imp_Wendal_Acordos ADD COLUMN IF NOT EXISTS JurosPercEntrada NUMERIC(18,4);
ALTER TABLE Rirod_Imp_Wendal_Acordos ADD COLUMN IF NOT EXISTS HonorPercEntrada NUMERIC(18,4);
ALTER TABLE Rirod_Imp_Wendal_Acordos ADD COLUMN IF NOT EXISTS CustasPercEntrada NUMERIC(18,4);
ALTER TABLE Rirod_Imp_Wendal_Acordos ADD COLUMN IF NOT EXISTS MultaPercEntrada NUMERIC(18,4);
ALTER TABLE Rirod_Imp_Wendal_Acordos ADD COLUMN IF NOT EXISTS DescPercEntrada NUMERIC(18,4);
ALTER TABLE Rirod_Imp_Wendal_Acordos ADD COLUMN IF NOT EXISTS ValorUnitarioBoleto NUMERIC(18,4);
ALTER TABLE Rirod_Imp_Wendal_Acordos ADD COLUMN IF NOT EXISTS ValorBoletos NUMERIC(18,4);
ALTER TABLE Rirod_Imp_Wendal_Acordos ADD COLUMN IF NOT EXISTS ValorTotal NUMERIC(18,4);
ALTER TABLE Rirod_Imp_Wendal_Acordos ADD COLUMN IF NOT EXISTS Valor NUMERIC(18,4);
ALTER TABLE Rirod_Imp_Wendal_Acordos ADD COLUMN IF NOT EXISTS VencimentoEntrada TIMESTAMP;
ALTER TABLE Rirod_Imp_Wendal_Acordos ADD COLUMN IF NOT EXISTS QuantBoletoEntrada INTEGER;
ALTER TABLE Rirod_Imp_Wendal_Acordos ADD COLUMN IF NOT EXISTS QuantBoletos INTEGER;
ALTER TABLE Rirod_Imp_Wendal_Acordos ADD COLUMN IF NOT EXISTS Parcelas INTEGER;
ALTER TABLE Rirod_Imp_Wendal_Acordos ADD COLUMN IF NOT EXISTS DataParcela1 TIMESTAMP;
ALTER TABLE Rirod_Imp_Wendal_Acordos ADD COLUMN IF NOT EXISTS DataCompetencia TIMESTAMP;
ALTER TABLE Rirod_Imp_Wendal_Acordos ADD COLUMN IF NOT EXISTS TipoData INTEGER;
ALTER TABLE Rirod_Imp_Wendal_Acordos ADD COLUMN IF NOT EXISTS QuantData INTEGER;
ALTER TABLE Rirod_Imp_Wendal_Acordos ADD COLUMN IF NOT EXISTS Texto TEXT;
ALTER TABLE Rirod_Imp_Wendal_Acordos ADD COLUMN IF NOT EXISTS fornecedor VARCHAR(20);
ALTER TABLE Rirod_Imp_Wendal_Acordos ADD COLUMN IF NOT EXISTS TipoLancamento VARCHAR(20);
ALTER TABLE Rirod_Imp_Wendal_Acordos ADD COLUMN IF NOT EXISTS TipoLancamentoCom VARCHAR(20);
ALTER TABLE Rirod_Imp_Wendal_Acordos ADD COLUMN IF NOT EXISTS TipoLancamentoHonorarios VARCHAR(20);
ALTER TABLE Rirod_Imp_Wendal_Acordos ADD COLUMN IF NOT EXISTS TipoLancamentoBoletos VARCHAR(20);
ALTER TABLE Rirod_Imp_Wendal_Acordos ADD COLUMN IF NOT EXISTS TipoLancamentoBoletosPagar VARCHAR(20);
ALTER TABLE Rirod_Imp_Wendal_Acordos ADD COLUMN IF NOT EXISTS Setor VARCHAR(20);
CREATE INDEX IF NOT EXISTS IX_Rirod_ContaPR_Acordo ON Rirod_ContaPR (CodAcordo);
///
