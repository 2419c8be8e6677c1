-- The owner data of the stored documents: one row per document of the kinds
-- below with data of its owner record (folder, movement, contract, client
-- or supplier, receivable, invoice, cost sector, expense, time sheet, client
-- contract). The document screen searches through it and shows it on its
-- tag tab. Made again on every replay.

*** 4.10.D001
DROP VIEW IF EXISTS VW_Rirod_Meta_dados;
CREATE VIEW VW_Rirod_Meta_dados AS
  SELECT P.Descricao AS Meta_descricao, P.Cliente AS Meta_cliente, P.OutraParte AS Meta_par1, P.Setor AS Meta_setor,
    P.NumPrc1 AS Meta_processo, P.PRConta AS Meta_Prconta, TP.Descricao AS Meta_tipo, CAST('Pastas' AS VARCHAR(60)) AS Meta_tabela,
    P.Unidade AS meta_unidade, C.Razao AS Meta_Cliente_Ext, G.ID_doc AS meta_id_doc, P.Codigo_Comp AS meta_pasta
  FROM Rirod_Ged_Main G
  JOIN Rirod_Pastas P ON P.Codigo_Comp = G.Codigo_OR
  LEFT JOIN Rirod_TipoP TP ON TP.Codigo = P.TipoP
  LEFT JOIN Rirod_CliFor C ON C.Codigo = P.Cliente
  WHERE G.Tabela_OR = 'Pastas' AND COALESCE(G.Id_OR, 0) = 0
  UNION ALL
  SELECT P.Descricao, P.Cliente, P.OutraParte, P.Setor, P.NumPrc1, P.PRConta, CM.Descricao, CAST('Pastas' AS VARCHAR(60)),
    P.Unidade, C.Razao, G.ID_doc, P.Codigo_Comp
  FROM Rirod_Ged_Main G
  JOIN Rirod_ProcMov M ON M.Ident = G.Id_OR
  JOIN Rirod_Pastas P ON P.Codigo_Comp = G.Codigo_OR
  LEFT JOIN Rirod_CodMov CM ON CM.Codigo = M.CodMov
  LEFT JOIN Rirod_CliFor C ON C.Codigo = P.Cliente
  WHERE G.Tabela_OR = 'Pastas' AND G.Id_OR > 0
  UNION ALL
  SELECT K.Descricao, K.Cliente, CAST(NULL AS VARCHAR(255)), K.setor, CAST(K.Numero AS VARCHAR(50)), K.PRConta,
    CAST(NULL AS VARCHAR(100)), CAST('Contrato' AS VARCHAR(60)), K.Unidade, C.Razao, G.ID_doc, CAST(NULL AS VARCHAR(50))
  FROM Rirod_Ged_Main G
  JOIN Rirod_Contratos K ON CAST(K.Numero AS VARCHAR(20)) = G.Codigo_OR
  LEFT JOIN Rirod_CliFor C ON C.Codigo = K.Cliente
  WHERE G.Tabela_OR = 'Contrato'
  UNION ALL
  SELECT C.Razao, C.Codigo, CAST(NULL AS VARCHAR(255)), C.setor, CAST(NULL AS VARCHAR(50)), CAST(NULL AS VARCHAR(30)),
    CAST(NULL AS VARCHAR(100)), CAST('Clientes/Fornecedores' AS VARCHAR(60)), C.Unidade, C.Razao, G.ID_doc,
    CAST(NULL AS VARCHAR(50))
  FROM Rirod_Ged_Main G
  JOIN Rirod_CliFor C ON C.Codigo = G.Codigo_OR
  WHERE G.Tabela_OR IN ('Clientes', 'Fornecedores')
  UNION ALL
  SELECT R.Historico, R.Cliente, CAST(NULL AS VARCHAR(255)), R.Centro, R.numprocesso, R.PRConta, CAST(R.Tipo AS VARCHAR(100)),
    CAST('CPR' AS VARCHAR(60)), R.Unidade, C.Razao, G.ID_doc, R.Codigo_Comp
  FROM Rirod_Ged_Main G
  JOIN Rirod_ContaPR R ON CAST(R.Cpr_ident AS VARCHAR(20)) = G.Codigo_OR
  LEFT JOIN Rirod_CliFor C ON C.Codigo = R.Cliente
  WHERE G.Tabela_OR = 'CPR'
  UNION ALL
  SELECT N.Nome, N.Cliente, CAST(NULL AS VARCHAR(255)), CAST(NULL AS VARCHAR(20)), CAST(NULL AS VARCHAR(50)), N.PRConta,
    CAST(NULL AS VARCHAR(100)), CAST('NotaF' AS VARCHAR(60)), N.Unidade, C.Razao, G.ID_doc, N.Codigo_Comp
  FROM Rirod_Ged_Main G
  JOIN Rirod_NotaF N ON CAST(N.Numero AS VARCHAR(20)) = G.Codigo_OR
  LEFT JOIN Rirod_CliFor C ON C.Codigo = N.Cliente
  WHERE G.Tabela_OR = 'NotaF'
  UNION ALL
  SELECT S.Descricao, CAST(NULL AS VARCHAR(20)), CAST(NULL AS VARCHAR(255)), S.Codigo, CAST(NULL AS VARCHAR(50)),
    CAST(NULL AS VARCHAR(30)), CAST(NULL AS VARCHAR(100)), G.Tabela_OR, S.Unidade, CAST(NULL AS VARCHAR(100)), G.ID_doc,
    CAST(NULL AS VARCHAR(50))
  FROM Rirod_Ged_Main G
  JOIN Rirod_Setor S ON S.Codigo = G.Codigo_OR
  WHERE G.Tabela_OR LIKE 'CENTRO%'
  UNION ALL
  SELECT D.Hist, D.Cliente, CAST(NULL AS VARCHAR(255)), D.Setor, CAST(NULL AS VARCHAR(50)), D.PRConta,
    CAST(D.Tipo AS VARCHAR(100)), CAST('Debite' AS VARCHAR(60)), D.Unidade, C.Razao, G.ID_doc, D.Pasta
  FROM Rirod_Ged_Main G
  JOIN Rirod_Debite D ON CAST(D.Numero AS VARCHAR(20)) = G.Codigo_OR
  LEFT JOIN Rirod_CliFor C ON C.Codigo = D.Cliente
  WHERE G.Tabela_OR = 'Debite' AND COALESCE(G.Id_OR, 0) = 0
  UNION ALL
  SELECT F.Hist, F.Cliente, CAST(NULL AS VARCHAR(255)), F.Setor, CAST(NULL AS VARCHAR(50)), F.PRConta,
    CAST(F.Tipo AS VARCHAR(100)), CAST('FichaTempo' AS VARCHAR(60)), F.Unidade, C.Razao, G.ID_doc, F.Pasta
  FROM Rirod_Ged_Main G
  JOIN Rirod_FichaT F ON CAST(F.Numero AS VARCHAR(20)) = G.Codigo_OR
  LEFT JOIN Rirod_CliFor C ON C.Codigo = F.Cliente
  WHERE G.Tabela_OR = 'FichaTempo' AND COALESCE(G.Id_OR, 0) = 0
  UNION ALL
  SELECT CC.DescObjeto, CC.cliente, CC.outra_parte, CAST(NULL AS VARCHAR(20)), CAST(NULL AS VARCHAR(50)), CC.Conta,
    CAST(CC.TipoContrato AS VARCHAR(100)), CAST('Cont_de_cliente' AS VARCHAR(60)), CAST(NULL AS VARCHAR(50)), C.Razao,
    G.ID_doc, CC.Codigo_Comp
  FROM Rirod_Ged_Main G
  JOIN Rirod_Contrato_Cliente CC ON CAST(CC.Ident AS VARCHAR(20)) = G.Codigo_OR
  LEFT JOIN Rirod_CliFor C ON C.Codigo = CC.cliente
  WHERE G.Tabela_OR = 'Cont_de_cliente';
///
