-- Lavrix database structure: the labour-case data of a folder (the labour
-- record, its six lists, the labour categories and items, the list rules
-- and the witness occurrences). Versions 1.88.D001 on.
--
-- Hours of a working period are "hh:mm" texts, money is NUMERIC, the two
-- answers of a respondent's witness are SMALLINT 0/1. The list rules hold
-- at most one row per key.

*** 1.88.D001
CREATE TABLE IF NOT EXISTS Rirod_Trabalhista_Categoria (
  id {{IDENTITY}},
  codigo VARCHAR(50) NOT NULL,
  descricao VARCHAR(200) NOT NULL
);
CREATE TABLE IF NOT EXISTS Rirod_Trabalhista_Cadastro (
  id {{IDENTITY}},
  codigo VARCHAR(50) NOT NULL,
  codigo_categoria INTEGER NOT NULL,
  descricao VARCHAR(200) NOT NULL,
  CONSTRAINT FK_Rirod_Trabalhista_Cadastro_Categoria FOREIGN KEY (codigo_categoria)
    REFERENCES Rirod_Trabalhista_Categoria (id)
);
CREATE INDEX IF NOT EXISTS IX_Rirod_Trabalhista_Cadastro_Categoria ON Rirod_Trabalhista_Cadastro (codigo_categoria);
CREATE TABLE IF NOT EXISTS RIROD_TRABALHISTA_OCORRENCIAS (
  ID {{IDENTITY}},
  DESCRICAO_OCORRENCIA VARCHAR(100)
);
CREATE TABLE IF NOT EXISTS Rirod_Trabalhista_Config (
  id {{IDENTITY}},
  codigo VARCHAR(100) NOT NULL,
  codigo_categoria VARCHAR(20),
  tipo INTEGER
);
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_Trabalhista_Config_Codigo ON Rirod_Trabalhista_Config (codigo);
CREATE TABLE IF NOT EXISTS Rirod_Trabalhista (
  id {{IDENTITY}},
  id_pasta INTEGER,
  codigo_comp VARCHAR(50) NOT NULL,
  usuario VARCHAR(20),
  data_cad TIMESTAMP,
  codigo_tipo_contratacao INTEGER,
  codigo_empregador INTEGER,
  codigo_contratoativo INTEGER,
  numero_matricula VARCHAR(50),
  data_admissao TIMESTAMP,
  data_demissao TIMESTAMP,
  codigo_perito INTEGER,
  codigo_peritomedico INTEGER,
  codigo_peritoengenheiro INTEGER,
  codigo_peritocontabil INTEGER,
  codigo_laudo INTEGER,
  codigo_laudomedico INTEGER,
  codigo_laudoengenheiro INTEGER,
  valor_total NUMERIC(18,4),
  valor_liquido NUMERIC(18,4),
  codigo_caracterizacao INTEGER,
  nexo INTEGER,
  responsabilidade INTEGER,
  codigo_capacidadelaboral INTEGER,
  codigo_juiz_primeirainsta INTEGER,
  codigo_relator_segundainsta INTEGER,
  codigo_relator_TS INTEGER,
  codigo_relator_STF INTEGER
);
CREATE INDEX IF NOT EXISTS IX_Rirod_Trabalhista_Pasta ON Rirod_Trabalhista (codigo_comp);
CREATE INDEX IF NOT EXISTS IX_Rirod_Trabalhista_IdPasta ON Rirod_Trabalhista (id_pasta);
CREATE TABLE IF NOT EXISTS Rirod_Trabalhista_Funcoes (
  id {{IDENTITY}},
  id_trabalhista INTEGER NOT NULL,
  id_pasta INTEGER,
  codigo_comp VARCHAR(50) NOT NULL,
  codigo_funcao INTEGER NOT NULL,
  data_inicio TIMESTAMP,
  data_saida TIMESTAMP,
  codigo_setor_trabalhista INTEGER,
  codigo_subsetor_trabalhista INTEGER,
  salario_hora NUMERIC(18,4),
  salario_mensal NUMERIC(18,4)
);
CREATE INDEX IF NOT EXISTS IX_Rirod_Trabalhista_Funcoes ON Rirod_Trabalhista_Funcoes (id_trabalhista);
CREATE INDEX IF NOT EXISTS IX_Rirod_Trabalhista_Funcoes_Pasta ON Rirod_Trabalhista_Funcoes (id_pasta);
CREATE TABLE IF NOT EXISTS Rirod_Trabalhista_Horario (
  id {{IDENTITY}},
  id_trabalhista INTEGER NOT NULL,
  id_pasta INTEGER,
  codigo_comp VARCHAR(50) NOT NULL,
  hora_inicial VARCHAR(20),
  hora_fim VARCHAR(20),
  data_inicial TIMESTAMP,
  data_fim TIMESTAMP,
  Obs VARCHAR(100)
);
CREATE INDEX IF NOT EXISTS IX_Rirod_Trabalhista_Horario ON Rirod_Trabalhista_Horario (id_trabalhista);
CREATE INDEX IF NOT EXISTS IX_Rirod_Trabalhista_Horario_Pasta ON Rirod_Trabalhista_Horario (id_pasta);
CREATE TABLE IF NOT EXISTS Rirod_Trabalhista_Testemunhas (
  id {{IDENTITY}},
  id_trabalhista INTEGER NOT NULL,
  id_pasta INTEGER,
  codigo_comp VARCHAR(50) NOT NULL,
  nome VARCHAR(100) NOT NULL,
  cpf VARCHAR(20),
  tipo INTEGER,
  MATRICULA VARCHAR(10),
  TESTEMUNHA VARCHAR(80),
  TELEFONE VARCHAR(30),
  DT_AUDIENCIA TIMESTAMP,
  TESTEMUNHA_CONHECE_RECLAMANTE SMALLINT,
  CARTA_CONVITE SMALLINT,
  ID_OCORRENCIA INTEGER,
  DT_INSERCAO TIMESTAMP
);
CREATE INDEX IF NOT EXISTS IX_Rirod_Trabalhista_Testemunhas ON Rirod_Trabalhista_Testemunhas (id_trabalhista, tipo);
CREATE INDEX IF NOT EXISTS IX_Rirod_Trabalhista_Testemunhas_Pasta ON Rirod_Trabalhista_Testemunhas (id_pasta, tipo);
CREATE TABLE IF NOT EXISTS Rirod_Trabalhista_AgentesInsalu (
  id {{IDENTITY}},
  id_trabalhista INTEGER NOT NULL,
  id_pasta INTEGER,
  codigo_comp VARCHAR(50) NOT NULL,
  codigo_agenteinsalubre INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS IX_Rirod_Trabalhista_AgentesInsalu ON Rirod_Trabalhista_AgentesInsalu (id_trabalhista);
CREATE INDEX IF NOT EXISTS IX_Rirod_Trabalhista_AgentesInsalu_Pasta ON Rirod_Trabalhista_AgentesInsalu (id_pasta);
CREATE TABLE IF NOT EXISTS Rirod_Trabalhista_AgentesPeric (
  id {{IDENTITY}},
  id_trabalhista INTEGER NOT NULL,
  id_pasta INTEGER,
  codigo_comp VARCHAR(50) NOT NULL,
  codigo_agenteperic INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS IX_Rirod_Trabalhista_AgentesPeric ON Rirod_Trabalhista_AgentesPeric (id_trabalhista);
CREATE INDEX IF NOT EXISTS IX_Rirod_Trabalhista_AgentesPeric_Pasta ON Rirod_Trabalhista_AgentesPeric (id_pasta);
///
