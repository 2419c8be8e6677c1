-- The bank and cash account registry: the columns that follow a renamed
-- account (the carrier of records and payments, the settings row's default
-- account), so its rename reaches them through the usual link rows; and the
-- list of Brazilian banks by their clearing number, whose name the slip
-- settings show beside the bank number.

*** 3.30.D001
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho)
  SELECT 'Rirod_Banco', 'Codigo', 'Rirod_ContaPR', 'Portador'
  WHERE NOT EXISTS (SELECT 1 FROM Rirod_LinksRel WHERE TabelaFilha = 'Rirod_ContaPR' AND CampoFilho = 'Portador');
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho)
  SELECT 'Rirod_Banco', 'Codigo', 'Rirod_ContPrBx', 'Portador'
  WHERE NOT EXISTS (SELECT 1 FROM Rirod_LinksRel WHERE TabelaFilha = 'Rirod_ContPrBx' AND CampoFilho = 'Portador');
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho)
  SELECT 'Rirod_Banco', 'Codigo', 'Rirod_Default_', 'Banco'
  WHERE NOT EXISTS (SELECT 1 FROM Rirod_LinksRel WHERE TabelaFilha = 'Rirod_Default_' AND CampoFilho = 'Banco');
CREATE TABLE IF NOT EXISTS Rirod_ListaBancos (
  codigo INTEGER NOT NULL PRIMARY KEY,
  descricao VARCHAR(100)
);
INSERT INTO Rirod_ListaBancos (codigo, descricao) VALUES
  (1, 'Banco do Brasil S.A.'),
  (4, 'Banco do Nordeste do Brasil S.A.'),
  (21, 'Banestes S.A. Banco do Estado do Espírito Santo'),
  (33, 'Banco Santander (Brasil) S.A.'),
  (41, 'Banco do Estado do Rio Grande do Sul S.A.'),
  (70, 'BRB - Banco de Brasília S.A.'),
  (77, 'Banco Inter S.A.'),
  (85, 'Cooperativa Central de Crédito - Ailos'),
  (104, 'Caixa Econômica Federal'),
  (208, 'Banco BTG Pactual S.A.'),
  (212, 'Banco Original S.A.'),
  (237, 'Banco Bradesco S.A.'),
  (260, 'Nu Pagamentos S.A.'),
  (318, 'Banco BMG S.A.'),
  (336, 'Banco C6 S.A.'),
  (341, 'Itaú Unibanco S.A.'),
  (389, 'Banco Mercantil do Brasil S.A.'),
  (422, 'Banco Safra S.A.'),
  (623, 'Banco Pan S.A.'),
  (633, 'Banco Rendimento S.A.'),
  (655, 'Banco Votorantim S.A.'),
  (745, 'Banco Citibank S.A.'),
  (748, 'Banco Cooperativo Sicredi S.A.'),
  (756, 'Banco Cooperativo Sicoob S.A.')
ON CONFLICT DO NOTHING;
///
