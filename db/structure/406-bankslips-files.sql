-- Lavrix database structure: the bank slips' logs, look-ups and payment
-- files. Versions 4.06.D001 on: above every version an installed database
-- may already hold, so an upgraded database applies them too.

*** 4.06.D001
-- The remittance log: one row per remittance file of an account and one per
-- slip it carried; and the return log: one row per slip and reading of a
-- bank's return file, the latest current.
CREATE TABLE IF NOT EXISTS Rirod_Boleto_Remessa (
  codigo {{IDENTITY}},
  usuario VARCHAR(50),
  data TIMESTAMP,
  qtd_arquivos INTEGER NOT NULL DEFAULT 0,
  valor_total NUMERIC(18,4) NOT NULL DEFAULT 0,
  nome_arquivo VARCHAR(200) NOT NULL DEFAULT '',
  diretorio_arquivo VARCHAR(255) NOT NULL DEFAULT '',
  codigo_conta_bancaria VARCHAR(50) NOT NULL DEFAULT '',
  num_remessa_banco INTEGER,
  erro SMALLINT NOT NULL DEFAULT 0,
  msg_erro VARCHAR(100) NOT NULL DEFAULT ''
);
CREATE TABLE IF NOT EXISTS Rirod_Boleto_Remessa_Lista (
  codigo {{IDENTITY}},
  codigo_remessa INTEGER NOT NULL,
  codigo_boleto INTEGER NOT NULL,
  vencimento TIMESTAMP,
  valor_boleto NUMERIC(18,4) NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS Rirod_Boleto_Retorno (
  codigo {{IDENTITY}},
  codigo_boleto INTEGER NOT NULL,
  usuario VARCHAR(50),
  data TIMESTAMP,
  seq_registro VARCHAR(10) NOT NULL DEFAULT '',
  nr_lote VARCHAR(10) NOT NULL DEFAULT '',
  valor_original NUMERIC(18,4) NOT NULL DEFAULT 0,
  valor_recebido NUMERIC(18,4) NOT NULL DEFAULT 0,
  valor_jurosmulta NUMERIC(18,4) NOT NULL DEFAULT 0,
  valor_desconto NUMERIC(18,4) NOT NULL DEFAULT 0,
  valor_tarifa NUMERIC(18,4) NOT NULL DEFAULT 0,
  nome_arquivo VARCHAR(200) NOT NULL DEFAULT '',
  diretorio_arquivo VARCHAR(255) NOT NULL DEFAULT '',
  conciliado SMALLINT NOT NULL DEFAULT 0,
  data_credito TIMESTAMP,
  cancelado SMALLINT NOT NULL DEFAULT 0,
  erro SMALLINT NOT NULL DEFAULT 0,
  msg_erro VARCHAR(100) NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS IX_Rirod_Boleto_Remessa_Conta ON Rirod_Boleto_Remessa (codigo_conta_bancaria);
CREATE INDEX IF NOT EXISTS IX_Rirod_Boleto_Remessa_Lista_Boleto ON Rirod_Boleto_Remessa_Lista (codigo_boleto, codigo_remessa);
CREATE INDEX IF NOT EXISTS IX_Rirod_Boleto_Remessa_Lista_Remessa ON Rirod_Boleto_Remessa_Lista (codigo_remessa);
CREATE INDEX IF NOT EXISTS IX_Rirod_Boleto_Retorno_Boleto ON Rirod_Boleto_Retorno (codigo_boleto, codigo);
CREATE INDEX IF NOT EXISTS IX_Rirod_Boleto_Retorno_Arquivo ON Rirod_Boleto_Retorno (seq_registro);
-- Renaming a bank account follows it into its remittances.
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho)
  SELECT 'Rirod_Banco', 'Codigo', 'Rirod_Boleto_Remessa', 'codigo_conta_bancaria'
  WHERE NOT EXISTS (SELECT 1 FROM Rirod_LinksRel WHERE TabelaFilha = 'Rirod_Boleto_Remessa' AND CampoFilho = 'codigo_conta_bancaria');
///

*** 4.06.D002
-- The digits of a slip's nosso número (and of its printed form) without
-- leading zeros, kept by the database whoever writes the number: a bank's
-- return record finds its slip by them through an index, whatever the
-- number's length. A number without digits other than zeros keeps none.
ALTER TABLE Rirod_Boleto ADD COLUMN IF NOT EXISTS nosso_numero_num VARCHAR(100);
ALTER TABLE Rirod_Boleto ADD COLUMN IF NOT EXISTS nosso_numero_dig_num VARCHAR(50);
--@postgres
CREATE OR REPLACE FUNCTION lavrix_boleto_nosso_numero_num() RETURNS TRIGGER
LANGUAGE plpgsql AS $$
BEGIN
  NEW.nosso_numero_num := NULLIF(ltrim(regexp_replace(COALESCE(NEW.nosso_numero, ''), '[^0-9]', '', 'g'), '0'), '');
  NEW.nosso_numero_dig_num := NULLIF(ltrim(regexp_replace(COALESCE(NEW.nosso_numero_dig, ''), '[^0-9]', '', 'g'), '0'), '');
  RETURN NEW;
END
$$;
DROP TRIGGER IF EXISTS TR_Rirod_Boleto_NossoNumeroNum ON Rirod_Boleto;
CREATE TRIGGER TR_Rirod_Boleto_NossoNumeroNum BEFORE INSERT OR UPDATE OF nosso_numero, nosso_numero_dig ON Rirod_Boleto
  FOR EACH ROW EXECUTE FUNCTION lavrix_boleto_nosso_numero_num();
UPDATE Rirod_Boleto SET nosso_numero = nosso_numero;
--@end
--@sqlite
CREATE TRIGGER IF NOT EXISTS TR_Rirod_Boleto_NossoNumeroNum_Ins AFTER INSERT ON Rirod_Boleto
BEGIN
  UPDATE Rirod_Boleto SET nosso_numero_num = NULLIF(LTRIM(SoNumeros(COALESCE(NEW.nosso_numero, '')), '0'), ''),
    nosso_numero_dig_num = NULLIF(LTRIM(SoNumeros(COALESCE(NEW.nosso_numero_dig, '')), '0'), '')
  WHERE codigo_boleto = NEW.codigo_boleto;
END;
CREATE TRIGGER IF NOT EXISTS TR_Rirod_Boleto_NossoNumeroNum_Upd AFTER UPDATE OF nosso_numero, nosso_numero_dig ON Rirod_Boleto
BEGIN
  UPDATE Rirod_Boleto SET nosso_numero_num = NULLIF(LTRIM(SoNumeros(COALESCE(NEW.nosso_numero, '')), '0'), ''),
    nosso_numero_dig_num = NULLIF(LTRIM(SoNumeros(COALESCE(NEW.nosso_numero_dig, '')), '0'), '')
  WHERE codigo_boleto = NEW.codigo_boleto;
END;
UPDATE Rirod_Boleto SET nosso_numero_num = NULLIF(LTRIM(SoNumeros(COALESCE(nosso_numero, '')), '0'), ''),
  nosso_numero_dig_num = NULLIF(LTRIM(SoNumeros(COALESCE(nosso_numero_dig, '')), '0'), '');
--@end
CREATE INDEX IF NOT EXISTS IX_Rirod_Boleto_ContaNossoNumeroNum ON Rirod_Boleto (codigo_conta_bancaria, nosso_numero_num);
CREATE INDEX IF NOT EXISTS IX_Rirod_Boleto_ContaNossoNumeroDigNum ON Rirod_Boleto (codigo_conta_bancaria, nosso_numero_dig_num);
CREATE INDEX IF NOT EXISTS IX_Rirod_Boleto_ContaNossoNumero ON Rirod_Boleto (codigo_conta_bancaria, nosso_numero);
CREATE INDEX IF NOT EXISTS IX_Rirod_Boleto_ContaNossoNumeroDig ON Rirod_Boleto (codigo_conta_bancaria, nosso_numero_dig);
///

*** 4.06.D003
-- The slip manager's searches: the e-mail history names a slip by its id
-- among other characters, so its digits form is indexed (with the sending
-- module) beside the exact form; the list runs by due date, client and
-- account. The digits function is the routines' own, defined here too
-- because the program objects come after the structure.
--@postgres
CREATE OR REPLACE FUNCTION SoNumeros(t TEXT) RETURNS TEXT
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT regexp_replace(t, '[^0-9]', '', 'g')
$$;
CREATE INDEX IF NOT EXISTS IX_Rirod_EnvioEmail_IdentificacaoNumeros ON Rirod_EnvioEmail ((SoNumeros(identificacao)), modulo);
--@end
--@sqlite
CREATE INDEX IF NOT EXISTS IX_Rirod_EnvioEmail_IdentificacaoNumeros ON Rirod_EnvioEmail (SoNumeros(identificacao), modulo);
--@end
CREATE INDEX IF NOT EXISTS IX_Rirod_Boleto_Vencimento ON Rirod_Boleto (data_vencimento, codigo_boleto);
CREATE INDEX IF NOT EXISTS IX_Rirod_Boleto_Cliente ON Rirod_Boleto (codigo_cliente, data_vencimento);
CREATE INDEX IF NOT EXISTS IX_Rirod_Boleto_Conta ON Rirod_Boleto (codigo_conta_bancaria, data_vencimento);
///

*** 4.06.D004
-- Supplier payments through Bradesco PagFor: the classification of the
-- bank's occurrence codes and the codes themselves (with the program's own
-- settlement codes, bank "SYS"), the scheduling situations a return
-- carries, and the modalities, document types and launch codes a file is
-- written with.
CREATE TABLE IF NOT EXISTS Rirod_PagFor_TipoOcorrencia (
  codigo {{IDENTITY}},
  numero_tipo VARCHAR(3),
  descricao_tipo VARCHAR(60),
  numero_banco VARCHAR(3)
);
CREATE TABLE IF NOT EXISTS Rirod_PagFor_Ocorrencia (
  codigo {{IDENTITY}},
  codigo_ocorrencia VARCHAR(5),
  descricao_ocorrencia VARCHAR(200),
  tipo_ocorrencia INTEGER REFERENCES Rirod_PagFor_TipoOcorrencia (codigo),
  numero_banco VARCHAR(3)
);
CREATE TABLE IF NOT EXISTS Rirod_PagFor_Situacao_Agendamento (
  codigo {{IDENTITY}},
  numero_situacao VARCHAR(3),
  descricao_situacao VARCHAR(40),
  numero_banco VARCHAR(3)
);
CREATE TABLE IF NOT EXISTS Rirod_PagFor_Modalidade (
  codigo {{IDENTITY}},
  numero_modalidade INTEGER NOT NULL,
  descricao_modalidade VARCHAR(60),
  numero_banco VARCHAR(3)
);
CREATE TABLE IF NOT EXISTS Rirod_PagFor_Lancamento (
  codigo {{IDENTITY}},
  numero_lancamento VARCHAR(5),
  descricao_debito VARCHAR(60),
  descricao_credito VARCHAR(60),
  numero_banco VARCHAR(3)
);
CREATE TABLE IF NOT EXISTS Rirod_PagFor_TipoDoc (
  codigo {{IDENTITY}},
  numero_tipo VARCHAR(3),
  descricao_tipo VARCHAR(60),
  numero_banco VARCHAR(3)
);
CREATE INDEX IF NOT EXISTS IX_Rirod_PagFor_Ocorrencia_Banco ON Rirod_PagFor_Ocorrencia (numero_banco, codigo_ocorrencia);
INSERT INTO Rirod_PagFor_TipoOcorrencia (numero_tipo, descricao_tipo, numero_banco) VALUES
  ('1', 'INCONSISTÊNCIA. INVALIDA O ARQUIVO', '237');
INSERT INTO Rirod_PagFor_TipoOcorrencia (numero_tipo, descricao_tipo, numero_banco) VALUES
  ('2', 'INCONSISTÊNCIA INVALIDA O REGISTRO', '237');
INSERT INTO Rirod_PagFor_TipoOcorrencia (numero_tipo, descricao_tipo, numero_banco) VALUES
  ('3', 'CONSISTÊNCIA A TAREFA FOI EXECUTADA', '237');
INSERT INTO Rirod_PagFor_TipoOcorrencia (numero_tipo, descricao_tipo, numero_banco) VALUES
  ('S1', 'INCONSISTÊNCIA. IMPEDE BAIXA DE CONTA', 'SYS');
INSERT INTO Rirod_PagFor_TipoOcorrencia (numero_tipo, descricao_tipo, numero_banco) VALUES
  ('S2', 'INCONSISTÊNCIA. MAS NAO IMPEDIU BAIXA DE CONTA', 'SYS');
INSERT INTO Rirod_PagFor_TipoOcorrencia (numero_tipo, descricao_tipo, numero_banco) VALUES
  ('S3', 'CONSISTÊNCIA. CONTA BAIXADA', 'SYS');
-- The codes are written with the number of their type (1, 2, 3; S1, S2, S3
-- as 1, 2, 3 for "SYS") and then pointed at the type's row. The bank's
-- descriptions of types 2 and 3 are filled from its published table.
INSERT INTO Rirod_PagFor_Ocorrencia (codigo_ocorrencia, descricao_ocorrencia, tipo_ocorrencia, numero_banco) VALUES
  ('AA', 'Arquivo duplicado (Registro HEADER, posições: 069/073)', 1, '237'),
  ('AC', 'Tipo de serviço inválido (Registro HEADER, posições: 066/067)', 1, '237'),
  ('AE', 'Tipo de inscrição e identificação do cliente pagador incompatíveis (Registro HEADER, posições: 010/025)', 1, '237'),
  ('BE', 'Hora de gravação inválida (Registro HEADER, posições: 087/092)', 1, '237'),
  ('BF', 'Identificação da empresa no Banco, inválida (Registro HEADER, posições: 002/009)', 1, '237'),
  ('BG', 'CGC/CPF do pagador inválido (Registro HEADER, posições: 011/025)', 1, '237'),
  ('BO', 'Cliente não cadastrado (Registro HEADER, posições: 011/025)', 1, '237'),
  ('FA', 'Código de origem inválido (Registro HEADER, posições: 068/068)', 1, '237'),
  ('FB', 'Data de gravação do arquivo inválida (Registro HEADER, posições: 079/086)', 1, '237'),
  ('FT', 'Tipo de inscrição do cliente pagador inválido (Registro HEADER, posições: 010/010)', 1, '237'),
  ('FU', 'Contrato inexistente ou inativo (Registro HEADER, posições: 011/025)', 1, '237'),
  ('FV', 'Cliente com convênio cancelado (Registro HEADER, posições: 011/025)', 1, '237'),
  ('FX', 'Está faltando registro header (Registro HEADER, posições: 001/350)', 1, '237'),
  ('F4', 'Falta registro trailler (Registro TRAILLER, posições: 001/350)', 1, '237'),
  ('F5', 'Valor do trailler não confere (Registro TRAILLER, posições: 008/024)', 1, '237'),
  ('F6', 'Quantidade de registros do trailler não confere (Registro TRAILLER, posições: 002/007)', 1, '237'),
  ('LM', 'Número de Lista de Débito Inválido (Registro HEADER, posições: 478/486)', 1, '237'),
  ('AB', '', 2, '237'),
  ('AD', '', 2, '237'),
  ('AF', '', 2, '237'),
  ('AG', '', 2, '237'),
  ('AJ', '', 2, '237'),
  ('AL', '', 2, '237'),
  ('AM', '', 2, '237'),
  ('AN', '', 2, '237'),
  ('AO', '', 2, '237'),
  ('AQ', '', 2, '237'),
  ('AT', '', 2, '237'),
  ('AU', '', 2, '237'),
  ('AX', '', 2, '237'),
  ('AY', '', 2, '237'),
  ('AZ', '', 2, '237'),
  ('BH', '', 2, '237'),
  ('BI', '', 2, '237'),
  ('BJ', '', 2, '237'),
  ('BK', '', 2, '237'),
  ('BL', '', 2, '237'),
  ('BM', '', 2, '237'),
  ('BN', '', 2, '237'),
  ('BP', '', 2, '237'),
  ('BQ', '', 2, '237'),
  ('FC', '', 2, '237'),
  ('FE', '', 2, '237'),
  ('FF', '', 2, '237'),
  ('FG', '', 2, '237'),
  ('FH', '', 2, '237'),
  ('FI', '', 2, '237'),
  ('FJ', '', 2, '237'),
  ('FK', '', 2, '237'),
  ('FL', '', 2, '237'),
  ('FM', '', 2, '237'),
  ('FN', '', 2, '237'),
  ('FO', '', 2, '237'),
  ('FP', '', 2, '237'),
  ('FQ', '', 2, '237'),
  ('FR', '', 2, '237'),
  ('FW', '', 2, '237'),
  ('FZ', '', 2, '237'),
  ('F0', '', 2, '237'),
  ('F1', '', 2, '237'),
  ('F3', '', 2, '237'),
  ('F7', '', 2, '237'),
  ('F8', '', 2, '237'),
  ('F9', '', 2, '237'),
  ('GA', '', 2, '237'),
  ('GB', '', 2, '237'),
  ('GC', '', 2, '237'),
  ('GD', '', 2, '237'),
  ('GE', '', 2, '237'),
  ('GF', '', 2, '237'),
  ('GG', '', 2, '237'),
  ('GH', '', 2, '237'),
  ('GI', '', 2, '237'),
  ('GJ', '', 2, '237'),
  ('GK', '', 2, '237'),
  ('GL', '', 2, '237'),
  ('GM', '', 2, '237'),
  ('GN', '', 2, '237'),
  ('GO', '', 2, '237'),
  ('GP', '', 2, '237'),
  ('GQ', '', 2, '237'),
  ('GR', '', 2, '237'),
  ('GW', '', 2, '237'),
  ('GY', '', 2, '237'),
  ('GZ', '', 2, '237'),
  ('HE', '', 2, '237'),
  ('JA', '', 2, '237'),
  ('JJ', '', 2, '237'),
  ('JK', '', 2, '237'),
  ('JM', '', 2, '237'),
  ('JO', '', 2, '237'),
  ('KP', '', 2, '237'),
  ('KQ', '', 2, '237'),
  ('KR', '', 2, '237'),
  ('KV', '', 2, '237'),
  ('KW', '', 2, '237'),
  ('KX', '', 2, '237'),
  ('KZ', '', 2, '237'),
  ('LC', '', 2, '237'),
  ('LD', '', 2, '237'),
  ('LE', '', 2, '237'),
  ('LF', '', 2, '237'),
  ('LG', '', 2, '237'),
  ('LH', '', 2, '237'),
  ('LI', '', 2, '237'),
  ('LJ', '', 2, '237'),
  ('LK', '', 2, '237'),
  ('LL', '', 2, '237'),
  ('MA', '', 2, '237'),
  ('MB', '', 2, '237'),
  ('MC', '', 2, '237'),
  ('MD', '', 2, '237'),
  ('MG', '', 2, '237'),
  ('MH', '', 2, '237'),
  ('NC', '', 2, '237'),
  ('BD', 'Pagamento agendado (Registro TRANSAÇÃO, posições: ---/---)', 3, '237'),
  ('BT', '', 3, '237'),
  ('BU', '', 3, '237'),
  ('BV', '', 3, '237'),
  ('BW', 'Pagamento efetuado (Registro TRANSAÇÃO, posições: ---/---)', 3, '237'),
  ('FS', '', 3, '237'),
  ('GS', '', 3, '237'),
  ('GT', '', 3, '237'),
  ('GU', '', 3, '237'),
  ('GV', '', 3, '237'),
  ('GX', '', 3, '237'),
  ('HA', '', 3, '237'),
  ('HB', '', 3, '237'),
  ('HC', '', 3, '237'),
  ('HD', '', 3, '237'),
  ('HF', '', 3, '237'),
  ('HG', '', 3, '237'),
  ('HI', '', 3, '237'),
  ('JB', '', 3, '237'),
  ('JC', '', 3, '237'),
  ('JD', '', 3, '237'),
  ('JE', '', 3, '237'),
  ('JF', '', 3, '237'),
  ('JG', '', 3, '237'),
  ('JH', '', 3, '237'),
  ('JI', '', 3, '237'),
  ('JL', '', 3, '237'),
  ('JN', '', 3, '237'),
  ('JP', '', 3, '237'),
  ('KO', '', 3, '237'),
  ('KS', '', 3, '237'),
  ('KT', '', 3, '237'),
  ('LA', '', 3, '237'),
  ('LB', '', 3, '237'),
  ('ME', '', 3, '237'),
  ('MF', '', 3, '237'),
  ('TR', '', 3, '237');
INSERT INTO Rirod_PagFor_Ocorrencia (codigo_ocorrencia, descricao_ocorrencia, tipo_ocorrencia, numero_banco) VALUES
  ('SYS01', 'Conta a Pagar Baixada', 3, 'SYS'),
  ('SYS02', 'conta a Receber Baixada', 3, 'SYS'),
  ('SYS03', 'Tipo de Conta difere do Esperado, deve ser Conta a Pagar(P)', 1, 'SYS'),
  ('SYS04', 'Tipo de Conta difere do Esperado, deve ser Conta a Receber(R)', 1, 'SYS'),
  ('SYS05', 'CPR não esta Liberada p/ Baixa', 1, 'SYS'),
  ('SYS06', 'CPR já possui baixas', 2, 'SYS'),
  ('SYS07', 'CPR já foi total ou parcialmente paga', 1, 'SYS'),
  ('SYS08', 'Valor pago por banco difere de Valor de CPR', 1, 'SYS'),
  ('SYS09', 'CPR paga após data de vencimento', 1, 'SYS'),
  ('SYS10', 'CPR com valor de IRRF divergente', 2, 'SYS'),
  ('SYS11', 'CPR com valor de CSLL divergente', 2, 'SYS'),
  ('SYS12', 'CPR com valor de PIS divergente', 2, 'SYS'),
  ('SYS13', 'CPR com valor de COFINS divergente', 2, 'SYS'),
  ('SYS14', 'CPR com valor de ISS divergente', 2, 'SYS'),
  ('SYS15', 'CPR com valor de INSS divergente', 2, 'SYS'),
  ('SYS16', 'CPR com moeda diferente de Real (R$)', 1, 'SYS');
UPDATE Rirod_PagFor_Ocorrencia SET tipo_ocorrencia = (
  SELECT t.codigo FROM Rirod_PagFor_TipoOcorrencia t
  WHERE t.numero_banco = Rirod_PagFor_Ocorrencia.numero_banco
    AND t.numero_tipo = CASE WHEN Rirod_PagFor_Ocorrencia.numero_banco = 'SYS' THEN 'S' ELSE '' END
                        || CAST(Rirod_PagFor_Ocorrencia.tipo_ocorrencia AS VARCHAR(3)));
INSERT INTO Rirod_PagFor_Situacao_Agendamento (numero_situacao, descricao_situacao, numero_banco) VALUES
  ('01', 'NÃO PAGO', '237'),
  ('02', 'PAGO', '237'),
  ('05', 'BAIXA COBR SEM PAGAMENTO', '237'),
  ('06', 'BAIXA COBR COM PAGAMENTO', '237'),
  ('07', 'COM INST DE PROTESTO', '237'),
  ('08', 'TRANSF PARA CARTÓRIO', '237'),
  ('09', 'BAIXADO PELO DESCONTO', '237'),
  ('11', 'CHEQUE OP ESTORNADO', '237'),
  ('22', 'Cheque O.P. Emitido', '237');
INSERT INTO Rirod_PagFor_Modalidade (numero_modalidade, descricao_modalidade, numero_banco) VALUES
  (1, 'CRÉDITO EM CONTA-CORRENTE OU POUPANÇA', '237'),
  (2, 'CHEQUE OP (ORDEM DE PAGAMENTO)', '237'),
  (3, 'DOC COMPE', '237'),
  (5, 'CREDITO EM CONTA REAL TIME', '237'),
  (8, 'TED', '237'),
  (31, 'TÍTULOS DE TERCEIROS', '237');
INSERT INTO Rirod_PagFor_TipoDoc (numero_tipo, descricao_tipo, numero_banco) VALUES
  ('01', 'Nota Fiscal/Fatura', '237'),
  ('02', 'Fatura', '237'),
  ('03', 'Nota Fiscal', '237'),
  ('04', 'Duplicata', '237'),
  ('05', 'Outros', '237');
-- The launch codes' descriptions other than 1363 come from the bank's
-- contract with the firm; the list shows the code while they are empty.
INSERT INTO Rirod_PagFor_Lancamento (numero_lancamento, descricao_debito, descricao_credito, numero_banco) VALUES
  ('0298', '', '', '237'),
  ('0469', '', '', '237'),
  ('1360', '', '', '237'),
  ('1361', '', '', '237'),
  ('1363', 'PAGFOR ADIANTAMENTO', '', '237'),
  ('1604', '', '', '237'),
  ('1646', '', '', '237'),
  ('1654', '', '', '237'),
  ('1709', '', '', '237'),
  ('1710', '', '', '237'),
  ('1711', '', '', '237'),
  ('1712', '', '', '237'),
  ('1713', '', '', '237');
///

*** 4.06.D005
-- The payment remittance log: one row per file generated (its key is the
-- file's remittance number; the number of the day is unique per bank and
-- day) and one per payable the file carried, deleted with the payable.
CREATE TABLE IF NOT EXISTS Rirod_PagFor_Remessa (
  codigo {{IDENTITY}},
  num_remessa_dia SMALLINT NOT NULL DEFAULT 0,
  data_processamento TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
  numero_banco VARCHAR(3),
  user_create VARCHAR(15)
);
CREATE TABLE IF NOT EXISTS Rirod_PagFor_Remessa_ContaPr (
  codigo {{IDENTITY}},
  ident_remessa INTEGER NOT NULL REFERENCES Rirod_PagFor_Remessa (codigo),
  ident_cpr INTEGER NOT NULL REFERENCES Rirod_ContaPR (Cpr_ident) ON DELETE CASCADE
);
--@postgres
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_PagFor_Remessa_Dia
  ON Rirod_PagFor_Remessa (numero_banco, (CAST(data_processamento AS DATE)), num_remessa_dia);
--@end
--@sqlite
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_PagFor_Remessa_Dia
  ON Rirod_PagFor_Remessa (numero_banco, date(data_processamento), num_remessa_dia);
--@end
CREATE INDEX IF NOT EXISTS IX_Rirod_PagFor_Remessa_ContaPr_Remessa ON Rirod_PagFor_Remessa_ContaPr (ident_remessa);
CREATE INDEX IF NOT EXISTS IX_Rirod_PagFor_Remessa_ContaPr_Cpr ON Rirod_PagFor_Remessa_ContaPr (ident_cpr);
///

*** 4.06.D006
-- The FEBRABAN occurrence codes of the CNAB 240 payment returns (Santander,
-- Itaú, Banco do Brasil), with the types the return's detail shows: 2 the
-- payment refused, 3 the payment made or the instruction done.
INSERT INTO Rirod_PagFor_TipoOcorrencia (numero_tipo, descricao_tipo, numero_banco) VALUES
  ('2', 'INCONSISTÊNCIA INVALIDA O REGISTRO', '033'),
  ('3', 'CONSISTÊNCIA A TAREFA FOI EXECUTADA', '033');
INSERT INTO Rirod_PagFor_TipoOcorrencia (numero_tipo, descricao_tipo, numero_banco) VALUES
  ('2', 'INCONSISTÊNCIA INVALIDA O REGISTRO', '341'),
  ('3', 'CONSISTÊNCIA A TAREFA FOI EXECUTADA', '341');
INSERT INTO Rirod_PagFor_TipoOcorrencia (numero_tipo, descricao_tipo, numero_banco) VALUES
  ('2', 'INCONSISTÊNCIA INVALIDA O REGISTRO', '001'),
  ('3', 'CONSISTÊNCIA A TAREFA FOI EXECUTADA', '001');
INSERT INTO Rirod_PagFor_Ocorrencia (codigo_ocorrencia, descricao_ocorrencia, tipo_ocorrencia, numero_banco) VALUES
  ('00', 'Crédito ou Débito Efetivado', 3, '033'),
  ('01', 'Insuficiência de Fundos - Débito Não Efetuado', 2, '033'),
  ('02', 'Crédito ou Débito Cancelado pelo Pagador/Credor', 2, '033'),
  ('03', 'Débito Autorizado pela Agência - Efetuado', 3, '033'),
  ('AA', 'Controle Inválido', 2, '033'),
  ('AB', 'Tipo de Operação Inválido', 2, '033'),
  ('AC', 'Tipo de Serviço Inválido', 2, '033'),
  ('AD', 'Forma de Lançamento Inválida', 2, '033'),
  ('AE', 'Tipo/Número de Inscrição Inválido', 2, '033'),
  ('AF', 'Código de Convênio Inválido', 2, '033'),
  ('AG', 'Agência/Conta Corrente/DV Inválido', 2, '033'),
  ('AH', 'Nº Sequencial do Registro no Lote Inválido', 2, '033'),
  ('AI', 'Código de Segmento de Detalhe Inválido', 2, '033'),
  ('AJ', 'Tipo de Movimento Inválido', 2, '033'),
  ('AK', 'Código da Câmara de Compensação do Banco Favorecido/Depositário Inválido', 2, '033'),
  ('AL', 'Código do Banco Favorecido ou Depositário Inválido', 2, '033'),
  ('AM', 'Agência Mantenedora da Conta Corrente do Favorecido Inválida', 2, '033'),
  ('AN', 'Conta Corrente/DV do Favorecido Inválido', 2, '033'),
  ('AO', 'Nome do Favorecido Não Informado', 2, '033'),
  ('AP', 'Data Lançamento Inválido', 2, '033'),
  ('AQ', 'Tipo/Quantidade da Moeda Inválido', 2, '033'),
  ('AR', 'Valor do Lançamento Inválido', 2, '033'),
  ('AS', 'Aviso ao Favorecido - Identificação Inválida', 2, '033'),
  ('AT', 'Tipo/Número de Inscrição do Favorecido Inválido', 2, '033'),
  ('AU', 'Logradouro do Favorecido Não Informado', 2, '033'),
  ('AV', 'Nº do Local do Favorecido Não Informado', 2, '033'),
  ('AW', 'Cidade do Favorecido Não Informada', 2, '033'),
  ('AX', 'CEP/Complemento do Favorecido Inválido', 2, '033'),
  ('AY', 'Sigla do Estado do Favorecido Inválida', 2, '033'),
  ('AZ', 'Código/Nome do Banco Depositário Inválido', 2, '033'),
  ('BA', 'Código/Nome da Agência Depositária Não Informado', 2, '033'),
  ('BB', 'Seu Número Inválido', 2, '033'),
  ('BC', 'Nosso Número Inválido', 2, '033'),
  ('BD', 'Inclusão Efetuada com Sucesso', 3, '033'),
  ('BE', 'Alteração Efetuada com Sucesso', 3, '033'),
  ('BF', 'Exclusão Efetuada com Sucesso', 3, '033'),
  ('BG', 'Agência/Conta Impedida Legalmente', 2, '033'),
  ('CA', 'Código de Barras - Código do Banco Inválido', 2, '033'),
  ('CB', 'Código de Barras - Código da Moeda Inválido', 2, '033'),
  ('CC', 'Código de Barras - Dígito Verificador Geral Inválido', 2, '033'),
  ('CD', 'Código de Barras - Valor do Título Inválido', 2, '033'),
  ('CE', 'Código de Barras - Campo Livre Inválido', 2, '033'),
  ('CF', 'Valor do Documento Inválido', 2, '033'),
  ('CG', 'Valor do Abatimento Inválido', 2, '033'),
  ('CH', 'Valor do Desconto Inválido', 2, '033'),
  ('CI', 'Valor de Mora Inválido', 2, '033'),
  ('CJ', 'Valor da Multa Inválido', 2, '033'),
  ('CK', 'Valor do IR Inválido', 2, '033'),
  ('CL', 'Valor do ISS Inválido', 2, '033'),
  ('CM', 'Valor do IOF Inválido', 2, '033'),
  ('CN', 'Valor de Outras Deduções Inválido', 2, '033'),
  ('CO', 'Valor de Outros Acréscimos Inválido', 2, '033'),
  ('CP', 'Valor do INSS Inválido', 2, '033'),
  ('HA', 'Lote Não Aceito', 2, '033'),
  ('HB', 'Inscrição da Empresa Inválida para o Contrato', 2, '033'),
  ('HC', 'Convênio com a Empresa Inexistente/Inválido para o Contrato', 2, '033'),
  ('HD', 'Agência/Conta Corrente da Empresa Inexistente/Inválido para o Contrato', 2, '033'),
  ('HE', 'Tipo de Serviço Inválido para o Contrato', 2, '033'),
  ('HF', 'Conta Corrente da Empresa com Saldo Insuficiente', 2, '033'),
  ('HG', 'Lote de Serviço Fora de Sequência', 2, '033'),
  ('HH', 'Lote de Serviço Inválido', 2, '033'),
  ('HI', 'Arquivo Não Aceito', 2, '033'),
  ('HJ', 'Tipo de Registro Inválido', 2, '033'),
  ('HK', 'Código Remessa/Retorno Inválido', 2, '033'),
  ('HL', 'Versão de Layout Inválida', 2, '033'),
  ('TA', 'Lote Não Aceito - Totais do Lote com Diferença', 2, '033'),
  ('YA', 'Título Não Encontrado', 2, '033'),
  ('YB', 'Identificador Registro Opcional Inválido', 2, '033'),
  ('ZA', 'Agência/Conta do Favorecido Substituída', 3, '033'),
  ('ZC', 'Confirmação de Antecipação de Valor', 3, '033'),
  ('ZD', 'Antecipação Parcial de Valor', 3, '033');
INSERT INTO Rirod_PagFor_Ocorrencia (codigo_ocorrencia, descricao_ocorrencia, tipo_ocorrencia, numero_banco) VALUES
  ('00', 'Crédito ou Débito Efetivado', 3, '341'),
  ('01', 'Insuficiência de Fundos - Débito Não Efetuado', 2, '341'),
  ('02', 'Crédito ou Débito Cancelado pelo Pagador/Credor', 2, '341'),
  ('03', 'Débito Autorizado pela Agência - Efetuado', 3, '341'),
  ('AA', 'Controle Inválido', 2, '341'),
  ('AB', 'Tipo de Operação Inválido', 2, '341'),
  ('AC', 'Tipo de Serviço Inválido', 2, '341'),
  ('AD', 'Forma de Lançamento Inválida', 2, '341'),
  ('AE', 'Tipo/Número de Inscrição Inválido', 2, '341'),
  ('AF', 'Código de Convênio Inválido', 2, '341'),
  ('AG', 'Agência/Conta Corrente/DV Inválido', 2, '341'),
  ('AH', 'Nº Sequencial do Registro no Lote Inválido', 2, '341'),
  ('AI', 'Código de Segmento de Detalhe Inválido', 2, '341'),
  ('AJ', 'Tipo de Movimento Inválido', 2, '341'),
  ('AK', 'Código da Câmara de Compensação do Banco Favorecido/Depositário Inválido', 2, '341'),
  ('AL', 'Código do Banco Favorecido ou Depositário Inválido', 2, '341'),
  ('AM', 'Agência Mantenedora da Conta Corrente do Favorecido Inválida', 2, '341'),
  ('AN', 'Conta Corrente/DV do Favorecido Inválido', 2, '341'),
  ('AO', 'Nome do Favorecido Não Informado', 2, '341'),
  ('AP', 'Data Lançamento Inválido', 2, '341'),
  ('AQ', 'Tipo/Quantidade da Moeda Inválido', 2, '341'),
  ('AR', 'Valor do Lançamento Inválido', 2, '341'),
  ('AS', 'Aviso ao Favorecido - Identificação Inválida', 2, '341'),
  ('AT', 'Tipo/Número de Inscrição do Favorecido Inválido', 2, '341'),
  ('AU', 'Logradouro do Favorecido Não Informado', 2, '341'),
  ('AV', 'Nº do Local do Favorecido Não Informado', 2, '341'),
  ('AW', 'Cidade do Favorecido Não Informada', 2, '341'),
  ('AX', 'CEP/Complemento do Favorecido Inválido', 2, '341'),
  ('AY', 'Sigla do Estado do Favorecido Inválida', 2, '341'),
  ('AZ', 'Código/Nome do Banco Depositário Inválido', 2, '341'),
  ('BA', 'Código/Nome da Agência Depositária Não Informado', 2, '341'),
  ('BB', 'Seu Número Inválido', 2, '341'),
  ('BC', 'Nosso Número Inválido', 2, '341'),
  ('BD', 'Inclusão Efetuada com Sucesso', 3, '341'),
  ('BE', 'Alteração Efetuada com Sucesso', 3, '341'),
  ('BF', 'Exclusão Efetuada com Sucesso', 3, '341'),
  ('BG', 'Agência/Conta Impedida Legalmente', 2, '341'),
  ('CA', 'Código de Barras - Código do Banco Inválido', 2, '341'),
  ('CB', 'Código de Barras - Código da Moeda Inválido', 2, '341'),
  ('CC', 'Código de Barras - Dígito Verificador Geral Inválido', 2, '341'),
  ('CD', 'Código de Barras - Valor do Título Inválido', 2, '341'),
  ('CE', 'Código de Barras - Campo Livre Inválido', 2, '341'),
  ('CF', 'Valor do Documento Inválido', 2, '341'),
  ('CG', 'Valor do Abatimento Inválido', 2, '341'),
  ('CH', 'Valor do Desconto Inválido', 2, '341'),
  ('CI', 'Valor de Mora Inválido', 2, '341'),
  ('CJ', 'Valor da Multa Inválido', 2, '341'),
  ('CK', 'Valor do IR Inválido', 2, '341'),
  ('CL', 'Valor do ISS Inválido', 2, '341'),
  ('CM', 'Valor do IOF Inválido', 2, '341'),
  ('CN', 'Valor de Outras Deduções Inválido', 2, '341'),
  ('CO', 'Valor de Outros Acréscimos Inválido', 2, '341'),
  ('CP', 'Valor do INSS Inválido', 2, '341'),
  ('HA', 'Lote Não Aceito', 2, '341'),
  ('HB', 'Inscrição da Empresa Inválida para o Contrato', 2, '341'),
  ('HC', 'Convênio com a Empresa Inexistente/Inválido para o Contrato', 2, '341'),
  ('HD', 'Agência/Conta Corrente da Empresa Inexistente/Inválido para o Contrato', 2, '341'),
  ('HE', 'Tipo de Serviço Inválido para o Contrato', 2, '341'),
  ('HF', 'Conta Corrente da Empresa com Saldo Insuficiente', 2, '341'),
  ('HG', 'Lote de Serviço Fora de Sequência', 2, '341'),
  ('HH', 'Lote de Serviço Inválido', 2, '341'),
  ('HI', 'Arquivo Não Aceito', 2, '341'),
  ('HJ', 'Tipo de Registro Inválido', 2, '341'),
  ('HK', 'Código Remessa/Retorno Inválido', 2, '341'),
  ('HL', 'Versão de Layout Inválida', 2, '341'),
  ('TA', 'Lote Não Aceito - Totais do Lote com Diferença', 2, '341'),
  ('YA', 'Título Não Encontrado', 2, '341'),
  ('YB', 'Identificador Registro Opcional Inválido', 2, '341'),
  ('ZA', 'Agência/Conta do Favorecido Substituída', 3, '341'),
  ('ZC', 'Confirmação de Antecipação de Valor', 3, '341'),
  ('ZD', 'Antecipação Parcial de Valor', 3, '341');
INSERT INTO Rirod_PagFor_Ocorrencia (codigo_ocorrencia, descricao_ocorrencia, tipo_ocorrencia, numero_banco) VALUES
  ('00', 'Crédito ou Débito Efetivado', 3, '001'),
  ('01', 'Insuficiência de Fundos - Débito Não Efetuado', 2, '001'),
  ('02', 'Crédito ou Débito Cancelado pelo Pagador/Credor', 2, '001'),
  ('03', 'Débito Autorizado pela Agência - Efetuado', 3, '001'),
  ('AA', 'Controle Inválido', 2, '001'),
  ('AB', 'Tipo de Operação Inválido', 2, '001'),
  ('AC', 'Tipo de Serviço Inválido', 2, '001'),
  ('AD', 'Forma de Lançamento Inválida', 2, '001'),
  ('AE', 'Tipo/Número de Inscrição Inválido', 2, '001'),
  ('AF', 'Código de Convênio Inválido', 2, '001'),
  ('AG', 'Agência/Conta Corrente/DV Inválido', 2, '001'),
  ('AH', 'Nº Sequencial do Registro no Lote Inválido', 2, '001'),
  ('AI', 'Código de Segmento de Detalhe Inválido', 2, '001'),
  ('AJ', 'Tipo de Movimento Inválido', 2, '001'),
  ('AK', 'Código da Câmara de Compensação do Banco Favorecido/Depositário Inválido', 2, '001'),
  ('AL', 'Código do Banco Favorecido ou Depositário Inválido', 2, '001'),
  ('AM', 'Agência Mantenedora da Conta Corrente do Favorecido Inválida', 2, '001'),
  ('AN', 'Conta Corrente/DV do Favorecido Inválido', 2, '001'),
  ('AO', 'Nome do Favorecido Não Informado', 2, '001'),
  ('AP', 'Data Lançamento Inválido', 2, '001'),
  ('AQ', 'Tipo/Quantidade da Moeda Inválido', 2, '001'),
  ('AR', 'Valor do Lançamento Inválido', 2, '001'),
  ('AS', 'Aviso ao Favorecido - Identificação Inválida', 2, '001'),
  ('AT', 'Tipo/Número de Inscrição do Favorecido Inválido', 2, '001'),
  ('AU', 'Logradouro do Favorecido Não Informado', 2, '001'),
  ('AV', 'Nº do Local do Favorecido Não Informado', 2, '001'),
  ('AW', 'Cidade do Favorecido Não Informada', 2, '001'),
  ('AX', 'CEP/Complemento do Favorecido Inválido', 2, '001'),
  ('AY', 'Sigla do Estado do Favorecido Inválida', 2, '001'),
  ('AZ', 'Código/Nome do Banco Depositário Inválido', 2, '001'),
  ('BA', 'Código/Nome da Agência Depositária Não Informado', 2, '001'),
  ('BB', 'Seu Número Inválido', 2, '001'),
  ('BC', 'Nosso Número Inválido', 2, '001'),
  ('BD', 'Inclusão Efetuada com Sucesso', 3, '001'),
  ('BE', 'Alteração Efetuada com Sucesso', 3, '001'),
  ('BF', 'Exclusão Efetuada com Sucesso', 3, '001'),
  ('BG', 'Agência/Conta Impedida Legalmente', 2, '001'),
  ('CA', 'Código de Barras - Código do Banco Inválido', 2, '001'),
  ('CB', 'Código de Barras - Código da Moeda Inválido', 2, '001'),
  ('CC', 'Código de Barras - Dígito Verificador Geral Inválido', 2, '001'),
  ('CD', 'Código de Barras - Valor do Título Inválido', 2, '001'),
  ('CE', 'Código de Barras - Campo Livre Inválido', 2, '001'),
  ('CF', 'Valor do Documento Inválido', 2, '001'),
  ('CG', 'Valor do Abatimento Inválido', 2, '001'),
  ('CH', 'Valor do Desconto Inválido', 2, '001'),
  ('CI', 'Valor de Mora Inválido', 2, '001'),
  ('CJ', 'Valor da Multa Inválido', 2, '001'),
  ('CK', 'Valor do IR Inválido', 2, '001'),
  ('CL', 'Valor do ISS Inválido', 2, '001'),
  ('CM', 'Valor do IOF Inválido', 2, '001'),
  ('CN', 'Valor de Outras Deduções Inválido', 2, '001'),
  ('CO', 'Valor de Outros Acréscimos Inválido', 2, '001'),
  ('CP', 'Valor do INSS Inválido', 2, '001'),
  ('HA', 'Lote Não Aceito', 2, '001'),
  ('HB', 'Inscrição da Empresa Inválida para o Contrato', 2, '001'),
  ('HC', 'Convênio com a Empresa Inexistente/Inválido para o Contrato', 2, '001'),
  ('HD', 'Agência/Conta Corrente da Empresa Inexistente/Inválido para o Contrato', 2, '001'),
  ('HE', 'Tipo de Serviço Inválido para o Contrato', 2, '001'),
  ('HF', 'Conta Corrente da Empresa com Saldo Insuficiente', 2, '001'),
  ('HG', 'Lote de Serviço Fora de Sequência', 2, '001'),
  ('HH', 'Lote de Serviço Inválido', 2, '001'),
  ('HI', 'Arquivo Não Aceito', 2, '001'),
  ('HJ', 'Tipo de Registro Inválido', 2, '001'),
  ('HK', 'Código Remessa/Retorno Inválido', 2, '001'),
  ('HL', 'Versão de Layout Inválida', 2, '001'),
  ('TA', 'Lote Não Aceito - Totais do Lote com Diferença', 2, '001'),
  ('YA', 'Título Não Encontrado', 2, '001'),
  ('YB', 'Identificador Registro Opcional Inválido', 2, '001'),
  ('ZA', 'Agência/Conta do Favorecido Substituída', 3, '001'),
  ('ZC', 'Confirmação de Antecipação de Valor', 3, '001'),
  ('ZD', 'Antecipação Parcial de Valor', 3, '001');
UPDATE Rirod_PagFor_Ocorrencia SET tipo_ocorrencia = (
  SELECT t.codigo FROM Rirod_PagFor_TipoOcorrencia t
  WHERE t.numero_banco = Rirod_PagFor_Ocorrencia.numero_banco
    AND t.numero_tipo = CAST(Rirod_PagFor_Ocorrencia.tipo_ocorrencia AS VARCHAR(3)))
WHERE numero_banco IN ('033', '341', '001');
///
