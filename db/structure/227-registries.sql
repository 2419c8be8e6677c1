-- Lavrix database structure: the small code registries, continued (the
-- columns that refer to a financial group). Versions 2.27.D001 on.

*** 2.27.D001
-- A renamed financial group follows into its clients and identifier accounts.
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho)
  SELECT 'rirod_grupofinanceiro', 'codigo_grupofinanceiro', 'Rirod_CliFor', 'codigo_grupofinanceiro'
  WHERE NOT EXISTS (SELECT 1 FROM Rirod_LinksRel WHERE TabelaMestre = 'rirod_grupofinanceiro' AND TabelaFilha = 'Rirod_CliFor' AND CampoFilho = 'codigo_grupofinanceiro');
INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho)
  SELECT 'rirod_grupofinanceiro', 'codigo_grupofinanceiro', 'Rirod_ProjetoConta', 'Cod_GrupoFinanceiro'
  WHERE NOT EXISTS (SELECT 1 FROM Rirod_LinksRel WHERE TabelaMestre = 'rirod_grupofinanceiro' AND TabelaFilha = 'Rirod_ProjetoConta' AND CampoFilho = 'Cod_GrupoFinanceiro');
///
