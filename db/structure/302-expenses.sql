-- Expenses and advances: Rirod_Debite with every column of the expense
-- record over the stand-in the folders and contracts made (its Numero stays
-- the identity the inserts read back), and the service codes of the
-- invoices.

*** 3.02.D001
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS AdvServ VARCHAR(14);
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS Tipo VARCHAR(1) DEFAULT 'D';
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS TipoDeb VARCHAR(15);
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS Data TIMESTAMP;
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS Obs TEXT;
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS Hist TEXT;
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS DebPago VARCHAR(1) DEFAULT 'N';
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS TipoDocPag VARCHAR(6);
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS numdocpag VARCHAR(15);
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS datapag TIMESTAMP;
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS nomebanco VARCHAR(50);
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS Fatura VARCHAR(20);
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS Depende VARCHAR(10);
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS Setor VARCHAR(20);
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS Unidade VARCHAR(25);
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS Codigo_Comp VARCHAR(15);
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS PRConta VARCHAR(50);
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS Solicitante VARCHAR(55);
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS Quantidade NUMERIC(18,4) DEFAULT 1;
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS ValorUnitario_Adv NUMERIC(18,4);
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS Valor_Adv NUMERIC(18,4);
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS ValorUnitarioCliente NUMERIC(18,4);
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS ValorT NUMERIC(18,4);
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS ValorFaturar NUMERIC(18,4);
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS moeda VARCHAR(10) DEFAULT 'R$';
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS Revisado_DB SMALLINT NOT NULL DEFAULT 0;
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS Usuario VARCHAR(30);
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS Id_Cont INTEGER;
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS AGT_Id INTEGER;
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS UF VARCHAR(2);
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS DBT_CPT_ID INTEGER;
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS cpf VARCHAR(50);
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS banco VARCHAR(50);
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS data_vencimento TIMESTAMP;
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS data_prazo_fatal TIMESTAMP;
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS prestacao_conta VARCHAR(30);
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS Deb_Externo INTEGER NOT NULL DEFAULT 0;
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS mobile SMALLINT NOT NULL DEFAULT 0;
--@postgres
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS dt_inserido TIMESTAMP DEFAULT CURRENT_TIMESTAMP;
ALTER TABLE Rirod_Debite ALTER COLUMN dt_inserido SET DEFAULT CURRENT_TIMESTAMP;
ALTER TABLE Rirod_Debite ALTER COLUMN Valor_Adv TYPE NUMERIC(18,4);
ALTER TABLE Rirod_Debite ALTER COLUMN ValorT TYPE NUMERIC(18,4);
ALTER TABLE Rirod_Debite ALTER COLUMN Quantidade SET DEFAULT 1;
ALTER TABLE Rirod_Debite ALTER COLUMN moeda SET DEFAULT 'R$';
CREATE UNIQUE INDEX IF NOT EXISTS UX_Rirod_Capitais_Id ON Rirod_Capitais (Id);
ALTER TABLE Rirod_Debite ADD CONSTRAINT FK_Rirod_Debite_AGT_Id FOREIGN KEY (AGT_Id) REFERENCES Rirod_Agenda_table (Ident) NOT VALID;
ALTER TABLE Rirod_Debite ADD CONSTRAINT FK_Rirod_Debite_DBT_CPT_ID FOREIGN KEY (DBT_CPT_ID) REFERENCES Rirod_Capitais (Id) NOT VALID;
--@end
--@sqlite
-- A column added to a stored table takes no moment as its default, nor
-- does a stored column change its default: the insert fills the moment and
-- the quantity when the writer left them empty.
ALTER TABLE Rirod_Debite ADD COLUMN IF NOT EXISTS dt_inserido TIMESTAMP;
CREATE TRIGGER IF NOT EXISTS TR_Rirod_Debite_Padroes AFTER INSERT ON Rirod_Debite
WHEN NEW.dt_inserido IS NULL OR NEW.Quantidade IS NULL
BEGIN
  UPDATE Rirod_Debite SET dt_inserido = COALESCE(dt_inserido, CURRENT_TIMESTAMP), Quantidade = COALESCE(Quantidade, 1)
  WHERE Numero = NEW.Numero;
END;
--@end
-- The payable, receivable or payment that settled an expense, and the
-- apportionment that generated it.
CREATE TABLE IF NOT EXISTS Rirod_Debite_Assoc (Cod_Debite INTEGER NOT NULL);
ALTER TABLE Rirod_Debite_Assoc ADD COLUMN IF NOT EXISTS Cpr_Ident INTEGER;
ALTER TABLE Rirod_Debite_Assoc ADD COLUMN IF NOT EXISTS Baixa_Ident INTEGER;
ALTER TABLE Rirod_Debite_Assoc ADD COLUMN IF NOT EXISTS Ident_Rat_Cpr INTEGER;
ALTER TABLE Rirod_Debite_Assoc ADD COLUMN IF NOT EXISTS Ident_Rat_Bx INTEGER;
CREATE INDEX IF NOT EXISTS IX_Rirod_Debite_Assoc_Debite ON Rirod_Debite_Assoc (Cod_Debite);
UPDATE Rirod_Debite SET moeda = 'R$' WHERE moeda IS NULL OR moeda = '';
CREATE INDEX IF NOT EXISTS IX_Rirod_Debite_Pasta_Mov ON Rirod_Debite (Pasta, Mov);
CREATE INDEX IF NOT EXISTS IX_Rirod_Debite_Mov ON Rirod_Debite (Mov);
CREATE INDEX IF NOT EXISTS IX_Rirod_Debite_AGT_Id ON Rirod_Debite (AGT_Id);
CREATE INDEX IF NOT EXISTS IX_Rirod_Debite_DBT_CPT_ID ON Rirod_Debite (DBT_CPT_ID);
-- Renaming a code carries these columns along.
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho) VALUES
  ('Rirod_Advogado', 'Codigo', 'Rirod_Debite', 'Advogado'),
  ('Rirod_Advogado', 'Codigo', 'Rirod_Debite', 'AdvServ'),
  ('Rirod_CliFor', 'Codigo', 'Rirod_Debite', 'Cliente'),
  ('Rirod_TipoDebite', 'Codigo', 'Rirod_Debite', 'TipoDeb'),
  ('Rirod_Setor', 'Codigo', 'Rirod_Debite', 'Setor'),
  ('Rirod_Unidade', 'Codigo', 'Rirod_Debite', 'Unidade'),
  ('Rirod_Pastas', 'Codigo_Comp', 'Rirod_Debite', 'Pasta'),
  ('rirod_banco', 'Codigo', 'Rirod_Debite', 'nomebanco')
ON CONFLICT DO NOTHING;
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho, CampoDono) VALUES
  ('Rirod_ProjetoConta', 'Codigo', 'Rirod_Debite', 'PRConta', 'Cliente')
ON CONFLICT DO NOTHING;
///

*** 3.03.D001
-- Activities (CNAE) with their municipal tax codes (CTISS): the code stays
-- the key the invoices name.
--@postgres
ALTER TABLE rirod_cnae ALTER COLUMN Descricao TYPE VARCHAR(255);
ALTER TABLE rirod_cnae ALTER COLUMN Codigo_Tributacao TYPE VARCHAR(50);
--@end
///
