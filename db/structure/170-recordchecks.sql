-- Lavrix database structure: what the shared record checks and delete
-- guards read before their owning subsystems complete it (contracts, deadline
-- copies, invoices, time-sheet billing rules of contracts, the monitoring
-- robot's configuration, portal access). Versions 1.70.D001-D099.
--
-- Tables are created only when absent and completed column by column, so
-- that their owners may widen them.

*** 1.70.D001
-- The lawyers a contract names (responsible and originator).
CREATE TABLE IF NOT EXISTS Rirod_Contratos (Numero INTEGER NOT NULL PRIMARY KEY);
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS Responsavel VARCHAR(15);
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS Captacao VARCHAR(15);
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS NumLimitePastas INTEGER;
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS EmailAlerta1 VARCHAR(100);
ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS EmailAlerta2 VARCHAR(100);
CREATE INDEX IF NOT EXISTS IX_Rirod_Contratos_Cliente ON Rirod_Contratos (Cliente);

-- The lawyers a deadline is copied to.
CREATE TABLE IF NOT EXISTS Rirod_Copia_Prazo (Id {{IDENTITY}});
ALTER TABLE Rirod_Copia_Prazo ADD COLUMN IF NOT EXISTS Ident_Agenda INTEGER;
ALTER TABLE Rirod_Copia_Prazo ADD COLUMN IF NOT EXISTS Advogado VARCHAR(15);
CREATE INDEX IF NOT EXISTS IX_Rirod_Copia_Prazo_Agenda ON Rirod_Copia_Prazo (Ident_Agenda);

-- Invoices.
CREATE TABLE IF NOT EXISTS Rirod_NotaF (Numero {{IDENTITY}});
ALTER TABLE Rirod_NotaF ADD COLUMN IF NOT EXISTS Cliente VARCHAR(20);
CREATE INDEX IF NOT EXISTS IX_Rirod_NotaF_Cliente ON Rirod_NotaF (Cliente);

-- A contract's time-sheet billing rules, by lawyer.
CREATE TABLE IF NOT EXISTS Rirod_Ft_Contrato (Id {{IDENTITY}});
ALTER TABLE Rirod_Ft_Contrato ADD COLUMN IF NOT EXISTS Contrato INTEGER;
ALTER TABLE Rirod_Ft_Contrato ADD COLUMN IF NOT EXISTS Advogado VARCHAR(15);

-- The monitoring robot's configuration (at most one row).
CREATE TABLE IF NOT EXISTS Rirod_PluvoConfig (Id {{IDENTITY}});
ALTER TABLE Rirod_PluvoConfig ADD COLUMN IF NOT EXISTS DataUltConsulta TIMESTAMP;
ALTER TABLE Rirod_PluvoConfig ADD COLUMN IF NOT EXISTS diretorio_Pluvo VARCHAR(255);

-- The client portal's access grants, by portal user.
CREATE TABLE IF NOT EXISTS Lavweb_controle_acesso (controleId {{IDENTITY}});
ALTER TABLE Lavweb_controle_acesso ADD COLUMN IF NOT EXISTS controleUsuarioId INTEGER;
CREATE INDEX IF NOT EXISTS IX_Lavweb_controle_acesso_Usuario ON Lavweb_controle_acesso (controleUsuarioId);

-- The lookups of the delete guards.
CREATE INDEX IF NOT EXISTS IX_Rirod_Agenda_table_Advogado ON Rirod_Agenda_table (Advogado);
CREATE INDEX IF NOT EXISTS IX_Rirod_Debite_Cliente ON Rirod_Debite (Cliente);

-- Renaming a client or a lawyer carries these columns along.
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho) VALUES
  ('Rirod_CliFor', 'Codigo', 'Rirod_NotaF', 'Cliente'),
  ('Rirod_Advogado', 'Codigo', 'Rirod_Contratos', 'Responsavel'),
  ('Rirod_Advogado', 'Codigo', 'Rirod_Contratos', 'Captacao'),
  ('Rirod_Advogado', 'Codigo', 'Rirod_Ft_Contrato', 'Advogado'),
  ('Rirod_Advogado', 'Codigo', 'Rirod_Copia_Prazo', 'Advogado')
ON CONFLICT DO NOTHING;
///
