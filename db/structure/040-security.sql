-- Lavrix database structure: password policy, password keeping, password
-- events and session rows. Versions 1.00.D040 to 1.00.D059.

*** 1.00.D040
-- The password policy: one row (SP_Id 1). A count of 0 switches its rule off.
CREATE TABLE Rirod_SenhaParametros (
  SP_Id INTEGER NOT NULL PRIMARY KEY,
  ObrigaCaracEspecial SMALLINT NOT NULL DEFAULT 0,
  ObrigaDigito SMALLINT NOT NULL DEFAULT 0,
  ObrigaMaiuscula SMALLINT NOT NULL DEFAULT 0,
  ControleRepeticao SMALLINT NOT NULL DEFAULT 0,
  DiasAvisoTroca SMALLINT NOT NULL DEFAULT 0,
  QtdeMinCaracteres SMALLINT NOT NULL DEFAULT 0,
  DiasExpiracao SMALLINT NOT NULL DEFAULT 0,
  MinutosSuspensaoAcesso SMALLINT NOT NULL DEFAULT 0,
  TentativasLogonBloq SMALLINT NOT NULL DEFAULT 0
);
INSERT INTO Rirod_SenhaParametros (SP_Id) VALUES (1);
///

*** 1.00.D041
-- Kinds of password events.
CREATE TABLE Rirod_SenhaTipoEvento (
  STE_Id INTEGER NOT NULL PRIMARY KEY,
  Descricao VARCHAR(60) NOT NULL
);
INSERT INTO Rirod_SenhaTipoEvento (STE_Id, Descricao) VALUES (1, 'Logon');
INSERT INTO Rirod_SenhaTipoEvento (STE_Id, Descricao) VALUES (2, 'Logon recusado');
INSERT INTO Rirod_SenhaTipoEvento (STE_Id, Descricao) VALUES (3, 'Bloqueio por tentativas de logon');
INSERT INTO Rirod_SenhaTipoEvento (STE_Id, Descricao) VALUES (4, 'Troca de senha');
INSERT INTO Rirod_SenhaTipoEvento (STE_Id, Descricao) VALUES (5, 'Bloqueio ou desbloqueio manual');
INSERT INTO Rirod_SenhaTipoEvento (STE_Id, Descricao) VALUES (6, 'Senha expirada');
INSERT INTO Rirod_SenhaTipoEvento (STE_Id, Descricao) VALUES (7, 'Troca de senha obrigatória');
INSERT INTO Rirod_SenhaTipoEvento (STE_Id, Descricao) VALUES (8, 'Suspensão liberada');
INSERT INTO Rirod_SenhaTipoEvento (STE_Id, Descricao) VALUES (9, 'Aviso de expiração da senha');
INSERT INTO Rirod_SenhaTipoEvento (STE_Id, Descricao) VALUES (10, 'Logout');

-- Login and password events.
CREATE TABLE Rirod_SenhaAuditoria (
  SA_Id {{IDENTITY}},
  IdUsuario INTEGER,
  DtEvento TIMESTAMP NOT NULL DEFAULT ({{NOW}}),
  DescEvento VARCHAR(255),
  STE_Id INTEGER,
  IPOrigem VARCHAR(64)
);
CREATE INDEX IX_Rirod_SenhaAuditoria_Usuario ON Rirod_SenhaAuditoria (IdUsuario, DtEvento);
///

*** 1.00.D042
-- Passwords kept by the logon service: one row per password a user has
-- had, newest last. Only salted hashes (Argon2id) are stored.
CREATE TABLE Rirod_SenhaUsuario (
  SU_Id {{IDENTITY}},
  IdUsuario INTEGER NOT NULL,
  SenhaHash VARCHAR(255) NOT NULL,
  DtCriacao TIMESTAMP NOT NULL
);
CREATE INDEX IX_Rirod_SenhaUsuario_Usuario ON Rirod_SenhaUsuario (IdUsuario, SU_Id);
///

*** 1.00.D043
-- One row per open program connection.
CREATE TABLE user_pid (
  pid INTEGER NOT NULL,
  usuario VARCHAR(30)
);
CREATE INDEX IX_user_pid_pid ON user_pid (pid);
///
