-- Mail: sender configurations of the main program, the automatic-mail
-- configurations the mail service sends with, and the mail history/queue.
--
-- SMTP passwords (senha) are never stored in clear: they hold the sealed
-- form written by lavrix::crypto::SecretBox (key in the installation key
-- file, outside the database), hence the wider column.

*** 1.00.D080
CREATE TABLE Rirod_EmailConfig (
  codigo {{IDENTITY}},
  email VARCHAR(200),
  smtp VARCHAR(200),
  usuario VARCHAR(200),
  senha VARCHAR(500),
  porta INTEGER,
  ssl SMALLINT,
  tls SMALLINT,
  nome_emitente VARCHAR(100),
  mensagem TEXT,
  mensagem_boleto TEXT,
  assunto_boleto VARCHAR(200),
  email_boleto_conf VARCHAR(200),
  usuario_Lavrix VARCHAR(50),
  unidade VARCHAR(70)
);
CREATE INDEX IX_Rirod_EmailConfig_Usuario ON Rirod_EmailConfig (usuario_Lavrix, unidade);
///

*** 1.00.D081
CREATE TABLE Rirod_EmailAutoConfig (
  codigo {{IDENTITY}},
  tipo VARCHAR(30) NOT NULL,
  nome VARCHAR(200) NOT NULL,
  email VARCHAR(200) NOT NULL,
  usuario VARCHAR(200) NOT NULL,
  senha VARCHAR(500) NOT NULL,
  smtp VARCHAR(200),
  porta INTEGER,
  ssl SMALLINT,
  tls SMALLINT,
  ativa_email_automatico SMALLINT,
  SSLMode VARCHAR(30),
  SSLMethod VARCHAR(30)
);
CREATE TABLE Rirod_EmailAutoConfigEnvio (
  id VARCHAR(50) NOT NULL PRIMARY KEY,
  codigo_config INTEGER,
  descricao VARCHAR(200),
  ativa_envio SMALLINT
);
///

*** 1.00.D082
CREATE TABLE Rirod_EnvioEmail (
  codigo {{IDENTITY}},
  destinatario VARCHAR(450),
  assunto VARCHAR(100),
  mensagem TEXT,
  usuario VARCHAR(50),
  datahora TIMESTAMP DEFAULT ({{NOW}}),
  modulo VARCHAR(100),
  identificacao VARCHAR(50),
  erro_envio SMALLINT,
  mensagem_erro VARCHAR(200),
  datahora_solicitacao TIMESTAMP,
  codigo_config INTEGER,
  id_envio VARCHAR(50),
  pendente_envio SMALLINT NOT NULL DEFAULT 0,
  -- Failed send attempts of a queued row; the service stops retrying a row
  -- after a bounded number of them.
  tentativas_envio INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IDX_Rirod_EnviaEmail ON Rirod_EnvioEmail (codigo_config, pendente_envio, datahora_solicitacao);
CREATE INDEX Idx_Identificacao ON Rirod_EnvioEmail (identificacao);
CREATE INDEX Idx_Modulo ON Rirod_EnvioEmail (modulo);
CREATE INDEX Idx_Pendente_Envio ON Rirod_EnvioEmail (pendente_envio);
///
