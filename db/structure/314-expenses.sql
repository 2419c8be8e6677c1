-- Expenses: on SQLite the expense table is made again so that it carries
-- its defaults (the moment of insertion, the quantity) and its two
-- references itself, rows and numbering kept.

*** 3.14.D001
--@sqlite
DROP TRIGGER IF EXISTS TR_Rirod_Debite_Padroes;
ALTER TABLE Rirod_Debite RENAME TO Rirod_Debite_anterior;
CREATE TABLE Rirod_Debite (
  Numero {{IDENTITY}},
  Pasta VARCHAR(50),
  Status INTEGER DEFAULT 0,
  Cliente VARCHAR(20),
  Advogado VARCHAR(15),
  Mov INTEGER,
  AdvServ VARCHAR(14),
  Tipo VARCHAR(1) DEFAULT 'D',
  TipoDeb VARCHAR(15),
  Data TIMESTAMP,
  Obs TEXT,
  Hist TEXT,
  DebPago VARCHAR(1) DEFAULT 'N',
  TipoDocPag VARCHAR(6),
  numdocpag VARCHAR(15),
  datapag TIMESTAMP,
  nomebanco VARCHAR(50),
  Fatura VARCHAR(20),
  Depende VARCHAR(10),
  Setor VARCHAR(20),
  Unidade VARCHAR(25),
  Codigo_Comp VARCHAR(15),
  PRConta VARCHAR(50),
  Solicitante VARCHAR(55),
  Quantidade NUMERIC(18,4) DEFAULT 1,
  ValorUnitario_Adv NUMERIC(18,4),
  Valor_Adv NUMERIC(18,4),
  ValorUnitarioCliente NUMERIC(18,4),
  ValorT NUMERIC(18,4),
  ValorFaturar NUMERIC(18,4),
  moeda VARCHAR(10) DEFAULT 'R$',
  Revisado_DB SMALLINT NOT NULL DEFAULT 0,
  Usuario VARCHAR(30),
  Id_Cont INTEGER,
  AGT_Id INTEGER,
  UF VARCHAR(2),
  DBT_CPT_ID INTEGER,
  cpf VARCHAR(50),
  banco VARCHAR(50),
  data_vencimento TIMESTAMP,
  data_prazo_fatal TIMESTAMP,
  prestacao_conta VARCHAR(30),
  Deb_Externo INTEGER NOT NULL DEFAULT 0,
  mobile SMALLINT NOT NULL DEFAULT 0,
  dt_inserido TIMESTAMP DEFAULT ({{NOW}}),
  CONSTRAINT FK_Rirod_Debite_AGT_Id FOREIGN KEY (AGT_Id) REFERENCES Rirod_Agenda_table (Ident),
  CONSTRAINT FK_Rirod_Debite_DBT_CPT_ID FOREIGN KEY (DBT_CPT_ID) REFERENCES Rirod_Capitais (Id)
);
-- A copied row must name an existing service order and city: a reference
-- to one deleted meanwhile is left empty (the row itself is kept).
INSERT INTO Rirod_Debite (Numero, Pasta, Status, Cliente, Advogado, Mov, AdvServ, Tipo, TipoDeb, Data, Obs, Hist, DebPago, TipoDocPag, numdocpag, datapag, nomebanco, Fatura, Depende, Setor, Unidade, Codigo_Comp, PRConta, Solicitante, Quantidade, ValorUnitario_Adv, Valor_Adv, ValorUnitarioCliente, ValorT, ValorFaturar, moeda, Revisado_DB, Usuario, Id_Cont, AGT_Id, UF, DBT_CPT_ID, cpf, banco, data_vencimento, data_prazo_fatal, prestacao_conta, Deb_Externo, mobile, dt_inserido)
SELECT d.Numero, d.Pasta, d.Status, d.Cliente, d.Advogado, d.Mov, d.AdvServ, d.Tipo, d.TipoDeb, d.Data, d.Obs, d.Hist, d.DebPago, d.TipoDocPag, d.numdocpag, d.datapag, d.nomebanco, d.Fatura, d.Depende, d.Setor, d.Unidade, d.Codigo_Comp, d.PRConta, d.Solicitante, d.Quantidade, d.ValorUnitario_Adv, d.Valor_Adv, d.ValorUnitarioCliente, d.ValorT, d.ValorFaturar, d.moeda, COALESCE(d.Revisado_DB, 0), d.Usuario, d.Id_Cont, CASE WHEN EXISTS (SELECT 1 FROM Rirod_Agenda_table a WHERE a.Ident = d.AGT_Id) THEN d.AGT_Id END, d.UF, CASE WHEN EXISTS (SELECT 1 FROM Rirod_Capitais c WHERE c.Id = d.DBT_CPT_ID) THEN d.DBT_CPT_ID END, d.cpf, d.banco, d.data_vencimento, d.data_prazo_fatal, d.prestacao_conta, COALESCE(d.Deb_Externo, 0), COALESCE(d.mobile, 0), d.dt_inserido
FROM Rirod_Debite_anterior d ORDER BY d.Numero;
-- New numbers go on after every number handed out before.
INSERT INTO sqlite_sequence (name, seq) SELECT 'Rirod_Debite', 0
  WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE lower(name) = 'rirod_debite');
UPDATE sqlite_sequence SET seq = MAX(seq, COALESCE((SELECT seq FROM sqlite_sequence
  WHERE lower(name) = 'rirod_debite_anterior'), 0)) WHERE lower(name) = 'rirod_debite';
DROP TABLE Rirod_Debite_anterior;
--@end
CREATE INDEX IF NOT EXISTS IX_Rirod_Debite_Pasta ON Rirod_Debite (Pasta);
CREATE INDEX IF NOT EXISTS IX_Rirod_Debite_Cliente ON Rirod_Debite (Cliente);
CREATE INDEX IF NOT EXISTS IX_Rirod_Debite_ClienteAdv ON Rirod_Debite (Cliente, Advogado, TipoDeb);
CREATE INDEX IF NOT EXISTS IX_Rirod_Debite_Fatura ON Rirod_Debite (Fatura);
CREATE INDEX IF NOT EXISTS IX_Rirod_Debite_Pasta_Mov ON Rirod_Debite (Pasta, Mov);
CREATE INDEX IF NOT EXISTS IX_Rirod_Debite_Mov ON Rirod_Debite (Mov);
CREATE INDEX IF NOT EXISTS IX_Rirod_Debite_AGT_Id ON Rirod_Debite (AGT_Id);
CREATE INDEX IF NOT EXISTS IX_Rirod_Debite_DBT_CPT_ID ON Rirod_Debite (DBT_CPT_ID);
///
