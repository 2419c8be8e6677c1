-- Lavrix database structure: the consolidated list of marketing e-mail
-- addresses, gathered from the registries and from the users' mail
-- folders, with the name split into first and last name and the address's
-- domain; and the codes of its types.

*** 4.55.D001
CREATE TABLE IF NOT EXISTS Rirod_Email_Mark (
  EMR_ID {{IDENTITY}},
  EMR_Email VARCHAR(255) NOT NULL,
  EMR_Nome VARCHAR(150),
  EMR_Descricao VARCHAR(250),
  EMR_PNome VARCHAR(100),
  EMR_UNome VARCHAR(100),
  EMR_Status INTEGER,
  EMR_Tipo VARCHAR(30),
  EMR_SubTipo VARCHAR(30),
  EMR_Owner VARCHAR(30),
  EMR_EmailSufix VARCHAR(200)
);
CREATE INDEX IF NOT EXISTS IX_Rirod_Email_Mark_Email ON Rirod_Email_Mark (EMR_Email);
///

*** 4.55.D002
CREATE TABLE IF NOT EXISTS rirod_Email_Mark_tipo (
  EMRT_Codigo VARCHAR(30) NOT NULL PRIMARY KEY,
  EMRT_Descricao VARCHAR(100)
);
///
