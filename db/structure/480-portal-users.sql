-- The web portal's users: who they are (one of the firm's lawyers or one of
-- its clients), their password digest, their rights over the portal's
-- modules, the cost sectors a client-bound user may see and the folder
-- statuses the user's searches cover. The portal reads these tables.

*** 4.80.D001
ALTER TABLE Lavweb_usuario ADD COLUMN IF NOT EXISTS usuarioLavrixId VARCHAR(14);
ALTER TABLE Lavweb_usuario ADD COLUMN IF NOT EXISTS usuarioEmail VARCHAR(50);
ALTER TABLE Lavweb_usuario ADD COLUMN IF NOT EXISTS usuarioSenha VARCHAR(50);
ALTER TABLE Lavweb_usuario ADD COLUMN IF NOT EXISTS codigo_adv VARCHAR(20);
ALTER TABLE Lavweb_usuario ADD COLUMN IF NOT EXISTS codigo_setor_adv VARCHAR(20);
ALTER TABLE Lavweb_usuario ADD COLUMN IF NOT EXISTS codigo_pc VARCHAR(50);
ALTER TABLE Lavweb_usuario ADD COLUMN IF NOT EXISTS unidade VARCHAR(30);
ALTER TABLE Lavweb_usuario ADD COLUMN IF NOT EXISTS status CHAR(1) DEFAULT 'A';
UPDATE Lavweb_usuario SET status = 'A' WHERE status IS NULL;
--@postgres
ALTER TABLE Lavweb_usuario ALTER COLUMN codigo_ge TYPE VARCHAR(50);
--@end
CREATE UNIQUE INDEX IF NOT EXISTS UX_Lavweb_usuario_Login ON Lavweb_usuario (usuarioLogin);
CREATE INDEX IF NOT EXISTS IX_Lavweb_usuario_Adv ON Lavweb_usuario (codigo_adv);
CREATE INDEX IF NOT EXISTS IX_Lavweb_usuario_Cli ON Lavweb_usuario (Codigo_Cli);

-- The rights: three lists of 30 positions joined by ";" (one row per user).
CREATE TABLE IF NOT EXISTS Lavweb_acesso_usuario (
  codigo_usuario INTEGER REFERENCES Lavweb_usuario (usuarioId) ON DELETE CASCADE,
  codigo_grupo INTEGER,
  modulo_acesso VARCHAR(250),
  tipo_acesso VARCHAR(250),
  nivel_acesso VARCHAR(250),
  carrega_prazos_web CHAR(1) DEFAULT 'V'
);
CREATE INDEX IF NOT EXISTS IX_Lavweb_acesso_usuario_Usuario ON Lavweb_acesso_usuario (codigo_usuario);

-- The sectors and folder statuses keep their user: a user who still has
-- rows here cannot be deleted.
CREATE TABLE IF NOT EXISTS Lavweb_usuario_setor (
  id_usuario_setor {{IDENTITY}},
  id_usuario INTEGER REFERENCES Lavweb_usuario (usuarioId),
  codigo_setor VARCHAR(20)
);
CREATE INDEX IF NOT EXISTS IX_Lavweb_usuario_setor_Usuario ON Lavweb_usuario_setor (id_usuario);
CREATE TABLE IF NOT EXISTS Lavweb_usuario_StatusPasta (
  id {{IDENTITY}},
  codigo_usuario INTEGER NOT NULL REFERENCES Lavweb_usuario (usuarioId),
  StatusPasta VARCHAR(20)
);
CREATE INDEX IF NOT EXISTS IX_Lavweb_usuario_StatusPasta_Usuario ON Lavweb_usuario_StatusPasta (codigo_usuario);

-- The code columns follow a renamed lawyer, sector and account.
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho)
  SELECT 'Rirod_Advogado', 'Codigo', 'Lavweb_usuario', 'codigo_adv'
  WHERE NOT EXISTS (SELECT 1 FROM Rirod_LinksRel WHERE TabelaFilha = 'Lavweb_usuario' AND CampoFilho = 'codigo_adv');
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho)
  SELECT 'Rirod_Setor', 'Codigo', 'Lavweb_usuario', 'codigo_setor_adv'
  WHERE NOT EXISTS (SELECT 1 FROM Rirod_LinksRel WHERE TabelaFilha = 'Lavweb_usuario' AND CampoFilho = 'codigo_setor_adv');
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho)
  SELECT 'Rirod_ProjetoConta', 'Codigo', 'Lavweb_usuario', 'codigo_pc'
  WHERE NOT EXISTS (SELECT 1 FROM Rirod_LinksRel WHERE TabelaFilha = 'Lavweb_usuario' AND CampoFilho = 'codigo_pc');
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho)
  SELECT 'Rirod_Setor', 'Codigo', 'Lavweb_usuario_setor', 'codigo_setor'
  WHERE NOT EXISTS (SELECT 1 FROM Rirod_LinksRel WHERE TabelaFilha = 'Lavweb_usuario_setor' AND CampoFilho = 'codigo_setor');
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho)
  SELECT 'Rirod_CliFor', 'Codigo', 'Lavweb_usuario', 'Codigo_Cli'
  WHERE NOT EXISTS (SELECT 1 FROM Rirod_LinksRel WHERE TabelaFilha = 'Lavweb_usuario' AND CampoFilho = 'Codigo_Cli');
///
