-- Lavrix database structure: what the client registry screen reads and
-- writes before the owners of these tables land.
-- Versions 2.03.D001 on.

*** 2.03.D001
-- The portal users of a client move with its economic and financial group;
-- proposals are searched by status and number; the lawyer of a client's code
-- is kept in step with the client's name, address and telephones.
CREATE TABLE IF NOT EXISTS Lavweb_usuario (
  usuarioId {{IDENTITY}},
  usuarioLogin VARCHAR(50) NOT NULL,
  usuarioNome VARCHAR(100)
);
ALTER TABLE Lavweb_usuario ADD COLUMN IF NOT EXISTS codigo_ge VARCHAR(20);
ALTER TABLE Lavweb_usuario ADD COLUMN IF NOT EXISTS codigo_gf INTEGER;
ALTER TABLE Lavweb_usuario ADD COLUMN IF NOT EXISTS Codigo_Cli VARCHAR(20);
CREATE TABLE IF NOT EXISTS Rirod_Propostas (
  id_proposta {{IDENTITY}},
  Cliente VARCHAR(20)
);
ALTER TABLE Rirod_Propostas ADD COLUMN IF NOT EXISTS Cliente VARCHAR(20);
ALTER TABLE Rirod_Propostas ADD COLUMN IF NOT EXISTS P_Status VARCHAR(30);
ALTER TABLE Rirod_Propostas ADD COLUMN IF NOT EXISTS p_numero VARCHAR(30);
CREATE INDEX IF NOT EXISTS IX_Rirod_Propostas_Cliente ON Rirod_Propostas (Cliente);
ALTER TABLE Rirod_Contato_Cli ADD COLUMN IF NOT EXISTS SenhaFone TEXT;
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS Endereco VARCHAR(90);
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS Bairro VARCHAR(25);
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS Cidade VARCHAR(25);
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS Cep VARCHAR(9);
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS UF VARCHAR(2);
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS Fone1 VARCHAR(30);
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS Fone2 VARCHAR(30);
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS Fax VARCHAR(30);
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho)
  SELECT 'Rirod_CliFor', 'Codigo', 'Lavweb_usuario', 'Codigo_Cli'
  WHERE NOT EXISTS (SELECT 1 FROM Rirod_LinksRel WHERE TabelaFilha = 'Lavweb_usuario' AND CampoFilho = 'Codigo_Cli');
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho)
  SELECT 'Rirod_CliFor', 'Codigo', 'Rirod_Propostas', 'Cliente'
  WHERE NOT EXISTS (SELECT 1 FROM Rirod_LinksRel WHERE TabelaFilha = 'Rirod_Propostas' AND CampoFilho = 'Cliente');
///
