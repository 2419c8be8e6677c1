-- Lavrix database structure: case folders, their lawsuits per instance,
-- movements, objects with value entries and links, linked folders, lawyer
-- lists, physical folders and loans, and the small tables the folder rule
-- queries write. Versions 1.38.D001 on.
--
-- Folder keys (Codigo_Comp) keep the width main gave them; the limits of the
-- folder screen (code 10, number 14, full key 20 characters) are entry rules.
-- Money is NUMERIC, switches SMALLINT 0/1. DtHoraAtualizacaoReg is the row's
-- change stamp the synchronisation resends by: the database fills it on
-- insert, the program stamps every update of the four central tables
-- (folders, lawsuits, movements, objects).

*** 1.38.D001
-- The folder record with every column of the folder screen. The table is
-- made again so that the insertion time and the change stamp default to the
-- server's clock on both engines (SQLite adds no such column to a table).
ALTER TABLE Rirod_Pastas RENAME TO Rirod_Pastas_anterior;
CREATE TABLE Rirod_Pastas (
  id_pasta {{IDENTITY}},
  Codigo_Comp VARCHAR(50) NOT NULL,
  Codigo VARCHAR(30) NOT NULL,
  Numero VARCHAR(30) NOT NULL,
  Cliente VARCHAR(20),
  Descricao VARCHAR(255),
  Setor VARCHAR(20),
  Unidade VARCHAR(20),
  NumPrc1 VARCHAR(50),
  NumPrc2 VARCHAR(50),
  NumPrc3 VARCHAR(50),
  NumPrc4 VARCHAR(50),
  NumPrc1_Sonumeros VARCHAR(50),
  IDForm INTEGER,
  Dt_Cad TIMESTAMP,
  Advogado VARCHAR(25),
  Filer VARCHAR(55),
  Obs TEXT,
  Status VARCHAR(15),
  Local VARCHAR(35),
  Cad_Por VARCHAR(30),
  Comarca VARCHAR(40),
  UF VARCHAR(3),
  Instancia VARCHAR(10),
  Tribunal VARCHAR(30),
  StatusPrc VARCHAR(15),
  DataPrazo TIMESTAMP,
  Psucesso VARCHAR(50),
  ValorCausa NUMERIC(18,4),
  ValorPCausa NUMERIC(18,4),
  OutraParte TEXT,
  Volumes INTEGER,
  GeraFt INTEGER,
  GeraDb INTEGER,
  GeraPz INTEGER,
  Escritorio VARCHAR(20),
  Dt_distr_1 TIMESTAMP,
  Dt_distr_2 TIMESTAMP,
  Dt_distr_3 TIMESTAMP,
  Tribunal_1 VARCHAR(30),
  Tribunal_2 VARCHAR(30),
  Tribunal_3 VARCHAR(30),
  Dt_Saida TIMESTAMP,
  Dtv_Num_1 VARCHAR(40),
  Dtv_Num_2 VARCHAR(40),
  Dtv_Num_3 VARCHAR(40),
  Dtv_ChecaP_1 INTEGER,
  Dtv_ChecaP_2 INTEGER,
  Dtv_ChecaP_3 INTEGER,
  Dt_UltCheck TIMESTAMP,
  Moeda VARCHAR(5),
  TipoP VARCHAR(175),
  FaseP VARCHAR(25),
  PRConta VARCHAR(50),
  ValorCond NUMERIC(18,4),
  ValorFinal NUMERIC(18,4),
  Juiz TEXT,
  TipoDemanda VARCHAR(20),
  Contrato VARCHAR(30),
  Moeda_Correcao VARCHAR(5),
  ADV_OUTRAPARTE TEXT,
  Planta VARCHAR(80),
  Varas VARCHAR(25),
  Varas_1 VARCHAR(25),
  Varas_2 VARCHAR(25),
  Varas_3 VARCHAR(25),
  Cod_Migra VARCHAR(30),
  Rito VARCHAR(80),
  Dt_CalcArbitrado TIMESTAMP,
  Dt_CalcPrevisto TIMESTAMP,
  Litis SMALLINT,
  RefCliente VARCHAR(35),
  esfera VARCHAR(20),
  Dt_Distr_4 TIMESTAMP,
  Tribunal_4 VARCHAR(30),
  Varas_4 VARCHAR(25),
  NumProto_4 VARCHAR(30),
  NumProto_3 VARCHAR(30),
  Status_Arquivo VARCHAR(15),
  VolumePasta VARCHAR(20),
  OutraParte_Tab VARCHAR(15),
  AdvogadoSocio VARCHAR(20),
  Config1 VARCHAR(100),
  Config2 VARCHAR(100),
  Config3 VARCHAR(100),
  Documento VARCHAR(255),
  Estrategia TEXT,
  InfComplementares TEXT,
  codigo_formato SMALLINT,
  valor_formato_1 VARCHAR(255),
  valor_formato_2 VARCHAR(255),
  valor_formato_3 VARCHAR(255),
  valor_formato_4 VARCHAR(255),
  valor_formato_5 VARCHAR(255),
  valor_formato_6 VARCHAR(255),
  valor_formato_7 VARCHAR(255),
  valor_formato_8 VARCHAR(255),
  valor_formato_9 VARCHAR(255),
  valor_formato_10 VARCHAR(255),
  valor_formato_11 VARCHAR(255),
  valor_formato_12 VARCHAR(255),
  valor_formato_13 VARCHAR(255),
  valor_formato_14 VARCHAR(255),
  valor_formato_15 VARCHAR(255),
  tributo VARCHAR(15),
  polo INTEGER,
  Dt_RefValor TIMESTAMP,
  vedado_substabelecimento SMALLINT,
  cod_varas VARCHAR(20),
  num_varas INTEGER,
  cod_varas_1 VARCHAR(20),
  num_varas_1 INTEGER,
  cod_varas_2 VARCHAR(20),
  num_varas_2 INTEGER,
  cod_varas_3 VARCHAR(20),
  num_varas_3 INTEGER,
  cod_varas_4 VARCHAR(20),
  num_varas_4 INTEGER,
  status_emprestimo VARCHAR(15),
  ativopassivo VARCHAR(20),
  sintese_processo TEXT,
  objeto_desc TEXT,
  naocobra SMALLINT,
  litisconsorcio TEXT,
  emprestada SMALLINT,
  sinistro VARCHAR(100),
  estipulante VARCHAR(250),
  risco1 NUMERIC(18,4),
  risco2 NUMERIC(18,4),
  Anotacao_relatorio TEXT,
  pasta_confidencial SMALLINT,
  advcorresp VARCHAR(20),
  TipoCaso VARCHAR(25),
  Cod_Regra INTEGER,
  PrcDigital SMALLINT,
  PrcEstrategico SMALLINT,
  user_update VARCHAR(30),
  date_update TIMESTAMP,
  Cod_ParteEnvolvida VARCHAR(15),
  ParteContraria VARCHAR(100),
  ValorInestimavel SMALLINT,
  Id_PrioridadeProc INTEGER,
  Id_Hierarquia INTEGER,
  P_ID_CLP_ID INTEGER,
  TipoValorObj INTEGER,
  AnotacaoRelatorioHtml TEXT,
  -- Kept by the workflow, the lawsuits, the monitoring, the tuition tabs and
  -- the synchronisation; the folder screen reads them.
  PA_Workflowstatus INTEGER,
  PA_WSub_Descricao VARCHAR(30),
  PA_Work_datalimite TIMESTAMP,
  UsaPluvo SMALLINT,
  data_nova_distribuicao TIMESTAMP,
  ContratoWendal VARCHAR(30),
  DataVencimentoWendal TIMESTAMP,
  chaveSync VARCHAR(200),
  UltSincronia TIMESTAMP,
  Prf_Id INTEGER,
  TFD_Id INTEGER,
  PA_DT_INSERIDO TIMESTAMP DEFAULT ({{NOW}}),
  DtHoraAtualizacaoReg TIMESTAMP NOT NULL DEFAULT ({{NOW}})
);
INSERT INTO Rirod_Pastas (id_pasta, Codigo_Comp, Codigo, Numero, Cliente, Descricao, Setor, Unidade,
  NumPrc1, NumPrc2, NumPrc3, NumPrc4, NumPrc1_Sonumeros, IDForm)
  SELECT id_pasta, Codigo_Comp, Codigo, Numero, Cliente, Descricao, Setor, Unidade,
  NumPrc1, NumPrc2, NumPrc3, NumPrc4, NumPrc1_Sonumeros, IDForm FROM Rirod_Pastas_anterior;
-- New keys go on after every key handed out before (a deleted folder's id
-- may still be named by histories).
--@postgres
SELECT setval(pg_get_serial_sequence('rirod_pastas', 'id_pasta'),
              GREATEST(COALESCE((SELECT MAX(id_pasta) FROM Rirod_Pastas), 0),
                       COALESCE(pg_sequence_last_value(pg_get_serial_sequence('rirod_pastas_anterior', 'id_pasta')::regclass), 0))
              + 1, false);
--@end
--@sqlite
INSERT INTO sqlite_sequence (name, seq) SELECT 'Rirod_Pastas', 0
  WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE lower(name) = 'rirod_pastas');
UPDATE sqlite_sequence SET seq = MAX(seq, COALESCE((SELECT seq FROM sqlite_sequence
  WHERE lower(name) = 'rirod_pastas_anterior'), 0)) WHERE lower(name) = 'rirod_pastas';
--@end
DROP TABLE Rirod_Pastas_anterior;
CREATE UNIQUE INDEX UX_Rirod_Pastas_Codigo_Comp ON Rirod_Pastas (Codigo_Comp);
-- Two users numbering at the same moment cannot both save the same number.
CREATE UNIQUE INDEX UX_Rirod_Pastas_Codigo_Numero ON Rirod_Pastas (Codigo, Numero);
CREATE INDEX IX_Rirod_Pastas_NumPrc1_Sonumeros ON Rirod_Pastas (NumPrc1_Sonumeros);
CREATE INDEX IX_Rirod_Pastas_Cliente ON Rirod_Pastas (Cliente);
CREATE INDEX IX_Rirod_Pastas_Contrato ON Rirod_Pastas (Contrato);
CREATE INDEX IX_Rirod_Pastas_RefCliente ON Rirod_Pastas (RefCliente);
CREATE INDEX IX_Rirod_Pastas_DtHoraAtualizacaoReg ON Rirod_Pastas (DtHoraAtualizacaoReg);
///

*** 1.38.D002
-- Lawsuits per instance with every column of the lawsuit tab and of the
-- monitoring state; made again for the change stamp's default.
ALTER TABLE Rirod_Distribuicao RENAME TO Rirod_Distribuicao_anterior;
CREATE TABLE Rirod_Distribuicao (
  D_Codigo {{IDENTITY}},
  Codigo_Comp VARCHAR(50) NOT NULL,
  id_pasta INTEGER,
  D_Codigo_Inst VARCHAR(10),
  D_NumPrc VARCHAR(50),
  D_NumPrc_Sonumeros VARCHAR(50),
  D_Protocolo VARCHAR(30),
  D_Protocolo_Sonumeros VARCHAR(30),
  D_Data_Ent DATE,
  D_Data_Sai DATE,
  D_Atual SMALLINT NOT NULL DEFAULT 0,
  D_Origem SMALLINT DEFAULT 0,
  D_UF VARCHAR(2),
  D_Comarca VARCHAR(40),
  D_Tribunal VARCHAR(30),
  D_Vara VARCHAR(25),
  cod_vara VARCHAR(20),
  num_vara INTEGER,
  D_Obs VARCHAR(254),
  CodMov VARCHAR(20),
  Situacao VARCHAR(60),
  d_ultimo_evento TEXT,
  d_data_ult_evento DATE,
  hectares DOUBLE PRECISION,
  chaveSync VARCHAR(200),
  PluvoRobotID INTEGER,
  PluvoDataUlt TIMESTAMP,
  ChavePluvoRobot VARCHAR(100),
  SiglaPluvoRobot VARCHAR(10),
  PluvoMsg VARCHAR(200),
  PluvoErro SMALLINT,
  DtHoraAtualizacaoReg TIMESTAMP NOT NULL DEFAULT ({{NOW}})
);
INSERT INTO Rirod_Distribuicao (D_Codigo, Codigo_Comp, D_Atual, D_Tribunal, D_NumPrc, D_NumPrc_Sonumeros)
  SELECT D_Codigo, Codigo_Comp, D_Atual, D_Tribunal, D_NumPrc, D_NumPrc_Sonumeros FROM Rirod_Distribuicao_anterior;
--@postgres
SELECT setval(pg_get_serial_sequence('rirod_distribuicao', 'd_codigo'),
              GREATEST(COALESCE((SELECT MAX(D_Codigo) FROM Rirod_Distribuicao), 0),
                       COALESCE(pg_sequence_last_value(pg_get_serial_sequence('rirod_distribuicao_anterior', 'd_codigo')::regclass), 0))
              + 1, false);
--@end
--@sqlite
INSERT INTO sqlite_sequence (name, seq) SELECT 'Rirod_Distribuicao', 0
  WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE lower(name) = 'rirod_distribuicao');
UPDATE sqlite_sequence SET seq = MAX(seq, COALESCE((SELECT seq FROM sqlite_sequence
  WHERE lower(name) = 'rirod_distribuicao_anterior'), 0)) WHERE lower(name) = 'rirod_distribuicao';
--@end
DROP TABLE Rirod_Distribuicao_anterior;
CREATE INDEX IX_Rirod_Distribuicao_Pasta ON Rirod_Distribuicao (Codigo_Comp);
CREATE INDEX IX_Rirod_Distribuicao_id_pasta ON Rirod_Distribuicao (id_pasta);
CREATE INDEX IX_Rirod_Distribuicao_NumPrc ON Rirod_Distribuicao (D_NumPrc_Sonumeros);
///

*** 1.38.D003
-- Movements of a folder, and the copies of deleted movements that the export
-- to the client removes.
CREATE TABLE Rirod_ProcMov (
  Ident {{IDENTITY}},
  id_pasta INTEGER,
  Codigo_Comp VARCHAR(50) NOT NULL,
  Data TIMESTAMP,
  Advogado VARCHAR(20),
  CodMov VARCHAR(20),
  Valor NUMERIC(18,4),
  Documento VARCHAR(255),
  MCliente SMALLINT,
  Descricao TEXT,
  Descisao VARCHAR(20),
  Debite INTEGER,
  FichaT INTEGER,
  Prazo TIMESTAMP,
  Tribunal VARCHAR(30),
  Arquivado SMALLINT,
  Exportado VARCHAR(2),
  M_Distribuicao INTEGER,
  Data_Mov TIMESTAMP,
  Obs_expl TEXT,
  moeda_correcao VARCHAR(5),
  documento_criado SMALLINT NOT NULL DEFAULT 0,
  faturada SMALLINT NOT NULL DEFAULT 0,
  Fatura VARCHAR(12),
  D_Codigo INTEGER,
  codigo_hist_Pluvo INTEGER,
  Valor_SaldoConta NUMERIC(18,4),
  integracao SMALLINT,
  integracao_ident VARCHAR(20),
  prazo_origem INTEGER,
  chaveSync VARCHAR(200),
  DtHoraAtualizacaoReg TIMESTAMP NOT NULL DEFAULT ({{NOW}})
);
CREATE INDEX IX_Rirod_ProcMov_Pasta ON Rirod_ProcMov (Codigo_Comp, Data);
CREATE INDEX IX_Rirod_ProcMov_id_pasta ON Rirod_ProcMov (id_pasta);
CREATE INDEX IX_Rirod_ProcMov_CodMov ON Rirod_ProcMov (CodMov);
CREATE TABLE Rirod_ProcMov_DEL (
  Ident INTEGER,
  Codigo_Comp VARCHAR(50),
  Data TIMESTAMP,
  Advogado VARCHAR(20),
  CodMov VARCHAR(20),
  Valor NUMERIC(18,4),
  MCliente SMALLINT,
  Descricao TEXT,
  Exportado VARCHAR(2)
);
CREATE INDEX IX_Rirod_ProcMov_DEL_Pasta ON Rirod_ProcMov_DEL (Codigo_Comp);
///

*** 1.38.D004
-- Objects of a folder with their value entries, the links that make an
-- object's value a percentage of others, the value kinds and the history of
-- provision amounts.
CREATE TABLE Rirod_ObjetosMov (
  Id_ObjetoMov {{IDENTITY}},
  Codigo_Comp VARCHAR(50) NOT NULL,
  id_pasta INTEGER,
  Objeto VARCHAR(20),
  Decisao VARCHAR(20),
  Tribunal VARCHAR(30),
  ValorObj NUMERIC(18,4),
  ValorPObj NUMERIC(18,4),
  ValorCond_O NUMERIC(18,4),
  ValorFinal_O NUMERIC(18,4),
  ValorPObj_Atual NUMERIC(18,4),
  ValorSetencaObj NUMERIC(18,4),
  ValorAcordaoObj NUMERIC(18,4),
  ValorProvisao NUMERIC(18,4),
  Psucesso_O VARCHAR(50),
  DescricaoObj TEXT,
  OM_Distribuicao INTEGER,
  D_Codigo INTEGER,
  parte_objeto VARCHAR(50),
  Dt_RefValor TIMESTAMP,
  moeda_correcao VARCHAR(5),
  codigo_tipo_objeto INTEGER,
  CDA VARCHAR(40),
  Data_Objeto TIMESTAMP,
  Confirmacao SMALLINT NOT NULL DEFAULT 0,
  Id_Causa_Pedir INTEGER,
  Id_Causa_Real INTEGER,
  ValorPercent INTEGER DEFAULT 0,
  Percentual DOUBLE PRECISION,
  Id_OutraParte_Pasta INTEGER,
  OM_Id INTEGER,
  ID_Comp_Litis VARCHAR(50),
  chaveSync VARCHAR(200),
  dt_termino_correcao TIMESTAMP,
  DtHoraAtualizacaoReg TIMESTAMP NOT NULL DEFAULT ({{NOW}})
);
CREATE INDEX IX_Rirod_ObjetosMov_Pasta ON Rirod_ObjetosMov (Codigo_Comp);
CREATE INDEX IX_Rirod_ObjetosMov_OutraParte ON Rirod_ObjetosMov (Id_OutraParte_Pasta);
CREATE TABLE Rirod_Objetos_Valores (
  OV_Id {{IDENTITY}},
  ObjetoMov_Id INTEGER NOT NULL,
  objeto_campo VARCHAR(50) NOT NULL,
  valor NUMERIC(18,4) DEFAULT 0,
  dt_correcao TIMESTAMP,
  dt_juros TIMESTAMP,
  perc_juros DOUBLE PRECISION DEFAULT 0,
  perc_mes_juros DOUBLE PRECISION,
  valor_juros NUMERIC(18,4) DEFAULT 0,
  moeda_correcao VARCHAR(5),
  valor_correcao NUMERIC(18,4) DEFAULT 0,
  valor_corrigido NUMERIC(18,4) DEFAULT 0,
  data_criacao TIMESTAMP NOT NULL DEFAULT ({{NOW}}),
  usuario VARCHAR(50),
  descricao VARCHAR(200),
  perc_multa DOUBLE PRECISION DEFAULT 0,
  valor_multa NUMERIC(18,4) DEFAULT 0,
  perc_inss DOUBLE PRECISION,
  perc_honorario DOUBLE PRECISION,
  valor_livre_1 NUMERIC(18,4),
  valor_livre_2 NUMERIC(18,4),
  juros_manual SMALLINT,
  Dt_Multa TIMESTAMP,
  PercMesJurosMulta DOUBLE PRECISION,
  DtJurosMulta TIMESTAMP,
  PercJurosMulta DOUBLE PRECISION,
  ValorJurosMulta NUMERIC(18,4),
  CONSTRAINT FK_Rirod_Objetos_Valores_Rirod_ObjetosMov FOREIGN KEY (ObjetoMov_Id)
    REFERENCES Rirod_ObjetosMov (Id_ObjetoMov)
);
CREATE INDEX IX_Rirod_Objetos_Valores_Objeto ON Rirod_Objetos_Valores (ObjetoMov_Id, objeto_campo);
CREATE TABLE Rirod_VinculoObj (
  Cod {{IDENTITY}},
  Id_ObjetoMovDestino INTEGER,
  Id_ObjetoMovOrigem INTEGER,
  ValorOrigem NUMERIC(18,4),
  ValorDestino NUMERIC(18,4),
  CONSTRAINT FK_Rirod_VinculoObj_Rirod_ObjetosMovOrigem FOREIGN KEY (Id_ObjetoMovOrigem)
    REFERENCES Rirod_ObjetosMov (Id_ObjetoMov)
);
CREATE INDEX IX_Rirod_VinculoObj_Destino ON Rirod_VinculoObj (Id_ObjetoMovDestino);
CREATE INDEX IX_Rirod_VinculoObj_Origem ON Rirod_VinculoObj (Id_ObjetoMovOrigem);
CREATE TABLE Rirod_Objetos_Valores_Display (
  OVD_Id {{IDENTITY}},
  campo_objeto VARCHAR(70),
  campo_display VARCHAR(50)
);
INSERT INTO Rirod_Objetos_Valores_Display (campo_objeto, campo_display) VALUES
  ('ValorObj', 'Valor'), ('ValorPObj', 'Valor Provável'), ('ValorCond_O', 'Valor arbitrado'),
  ('ValorFinal_O', 'Valor final');
CREATE TABLE Rirod_Historico_VlProvisao_ObjetosMov (
  HPO_ID {{IDENTITY}},
  HPO_ID_OM_ID INTEGER,
  HPO_ID_S_ID INTEGER,
  HPO_ID_PS_ID INTEGER,
  VlProvisaoOld NUMERIC(18,4),
  VlProvisao NUMERIC(18,4),
  DataCadastro TIMESTAMP DEFAULT ({{NOW}})
);
CREATE INDEX IX_Rirod_Historico_VlProvisao_Obj ON Rirod_Historico_VlProvisao_ObjetosMov (HPO_ID_OM_ID);
///

*** 1.38.D005
-- Linked folders, the four lawyer lists of a folder, physical folders and
-- their loans.
CREATE TABLE Rirod_ProcLink (
  id_proclink {{IDENTITY}},
  Principal VARCHAR(50) NOT NULL,
  Apenso VARCHAR(50) NOT NULL
);
CREATE INDEX IX_Rirod_ProcLink_Principal ON Rirod_ProcLink (Principal);
CREATE INDEX IX_Rirod_ProcLink_Apenso ON Rirod_ProcLink (Apenso);
CREATE TABLE Rirod_PASTAS_ADV (
  id {{IDENTITY}},
  Codigo_Comp VARCHAR(50) NOT NULL,
  Codigo VARCHAR(20),
  data TIMESTAMP
);
CREATE INDEX IX_Rirod_PASTAS_ADV ON Rirod_PASTAS_ADV (Codigo_Comp);
CREATE INDEX IX_Rirod_PASTAS_ADV_Codigo ON Rirod_PASTAS_ADV (Codigo);
CREATE TABLE Rirod_pastas_est (
  id {{IDENTITY}},
  Codigo_Comp VARCHAR(50) NOT NULL,
  Codigo VARCHAR(20),
  data TIMESTAMP
);
CREATE INDEX IX_Rirod_pastas_est ON Rirod_pastas_est (Codigo_Comp);
CREATE TABLE Rirod_pastas_adv_corresp (
  id {{IDENTITY}},
  Codigo_Comp VARCHAR(50) NOT NULL,
  Codigo VARCHAR(20),
  data TIMESTAMP
);
CREATE INDEX IX_Rirod_pastas_adv_corresp ON Rirod_pastas_adv_corresp (Codigo_Comp);
CREATE TABLE Rirod_pastas_est_corresp (
  id {{IDENTITY}},
  Codigo_Comp VARCHAR(50) NOT NULL,
  Codigo VARCHAR(20),
  data TIMESTAMP
);
CREATE INDEX IX_Rirod_pastas_est_corresp ON Rirod_pastas_est_corresp (Codigo_Comp);
CREATE TABLE rirod_pasta_fisica (
  ident {{IDENTITY}},
  codigo_comp VARCHAR(50) NOT NULL,
  codigo VARCHAR(50) NOT NULL,
  volume VARCHAR(10) NOT NULL,
  texto VARCHAR(250) NOT NULL,
  local VARCHAR(250) NOT NULL,
  status SMALLINT NOT NULL DEFAULT 1,
  tipo_morto INTEGER,
  dt_cadastro TIMESTAMP
);
CREATE UNIQUE INDEX UX_rirod_pasta_fisica ON rirod_pasta_fisica (codigo_comp, codigo, volume);
CREATE TABLE Rirod_pasta_fisica_emp (
  ident_PFEmp {{IDENTITY}},
  codigo_comp VARCHAR(50) NOT NULL,
  codigo VARCHAR(50) NOT NULL,
  volume VARCHAR(10) NOT NULL,
  pessoal VARCHAR(100) NOT NULL,
  data_retirada TIMESTAMP NOT NULL,
  data_devolucao TIMESTAMP,
  qtd_volumes INTEGER
);
CREATE INDEX IX_Rirod_pasta_fisica_emp ON Rirod_pasta_fisica_emp (codigo_comp, codigo, volume);
///

*** 1.38.D006
-- Other parties and their lawyers as rows of a folder, legal opinions of a
-- folder and the spheres of an opinion.
CREATE TABLE Rirod_OutraParte_Pasta (
  Id {{IDENTITY}},
  Codigo_Comp VARCHAR(50) NOT NULL,
  Id_OutraParte INTEGER
);
CREATE INDEX IX_Rirod_OutraParte_Pasta ON Rirod_OutraParte_Pasta (Codigo_Comp, Id_OutraParte);
CREATE TABLE Rirod_AdvOutraParte (
  Id {{IDENTITY}},
  Codigo_Comp VARCHAR(50) NOT NULL,
  Id_OutraParte INTEGER
);
CREATE INDEX IX_Rirod_AdvOutraParte ON Rirod_AdvOutraParte (Codigo_Comp, Id_OutraParte);
CREATE TABLE Rirod_Pareceres (
  Id {{IDENTITY}},
  Codigo_Comp VARCHAR(50) NOT NULL,
  Legislacao VARCHAR(200) NOT NULL,
  Numero VARCHAR(50),
  ART_Numero INTEGER,
  ART_Letra VARCHAR(1),
  ART_NumeroLetra VARCHAR(50),
  PAR_Numero INTEGER,
  PAR_Letra VARCHAR(1),
  INC_Numero INTEGER,
  INC_Letra VARCHAR(15),
  ALINEA_Letra VARCHAR(2),
  ALINEA_Numero INTEGER,
  PalavrasChaves VARCHAR(255)
);
CREATE INDEX IX_Rirod_Pareceres_Pasta ON Rirod_Pareceres (Codigo_Comp);
CREATE TABLE Rirod_ParecerEsferasAssoc (
  id {{IDENTITY}},
  P_Id INTEGER NOT NULL,
  E_Id INTEGER NOT NULL
);
CREATE INDEX IX_Rirod_ParecerEsferasAssoc ON Rirod_ParecerEsferasAssoc (P_Id);
///

*** 1.38.D007
-- The time of each field-level audit row (the phase history lists them by
-- it); the writer stamps it with the server's clock.
ALTER TABLE Rirod_Auditoria ADD COLUMN Data TIMESTAMP;
CREATE INDEX IX_Rirod_Auditoria_Data ON Rirod_Auditoria (Tabela, Ident_Registro, Data);
///

*** 1.38.D008
-- Fee contracts with the folder limit and its alert addresses, which the
-- folder save reads (the contracts subsystem completes the table).
CREATE TABLE IF NOT EXISTS Rirod_Contratos (Numero INTEGER NOT NULL PRIMARY KEY);
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS Cliente VARCHAR(20);
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS NumLimitePastas INTEGER;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS EmailAlerta1 VARCHAR(100);
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS EmailAlerta2 VARCHAR(100);
///
