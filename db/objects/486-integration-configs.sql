-- The catalogue codes the integration agent translates: for every header of
-- an outside system whose CampoLavrix names a catalogue, one row per code of
-- that catalogue. The configuration screen completes the detail rows from
-- it. Made again on every replay. Cities and states come from the city
-- registry; a folder format's free values, from the folders of the system's
-- format; the object codes are offered also under the three custom fields an
-- outside system may carry them in (Objeto_Personalizado_1 to _3).

*** 4.86.D001
DROP VIEW IF EXISTS VW_Rirod_Integracao_Detalhe;
CREATE VIEW VW_Rirod_Integracao_Detalhe AS
  SELECT C.IPS_Id AS IdSistema, C.IPC_Id AS IdCabecalho, C.CampoLavrix AS Campo,
    CAST(T.E_Id AS VARCHAR(50)) AS Codigo, T.Descricao AS Descricao,
    CASE WHEN COALESCE(T.Inativo, 0) = 1 THEN 'Inativo' ELSE 'Ativo' END AS StatusRegistro
    FROM Rirod_Integracao_Cabecalho C, Rirod_Esfera T WHERE C.CampoLavrix = 'Esfera'
  UNION ALL
  SELECT C.IPS_Id, C.IPC_Id, C.CampoLavrix, CAST(T.Codigo AS VARCHAR(50)), T.Descricao,
    CASE WHEN COALESCE(T.Inativo, 0) = 1 THEN 'Inativo' ELSE 'Ativo' END
    FROM Rirod_Integracao_Cabecalho C, Rirod_Rito T WHERE C.CampoLavrix = 'Rito'
  UNION ALL
  SELECT C.IPS_Id, C.IPC_Id, C.CampoLavrix, CAST(T.Codigo AS VARCHAR(50)), T.Descricao, 'Ativo'
    FROM Rirod_Integracao_Cabecalho C, Rirod_TipoP T WHERE C.CampoLavrix = 'TipoP'
  UNION ALL
  SELECT C.IPS_Id, C.IPC_Id, C.CampoLavrix, CAST(T.Descricao AS VARCHAR(50)), T.Descricao, 'Ativo'
    FROM Rirod_Integracao_Cabecalho C, Rirod_Plantas T WHERE C.CampoLavrix = 'Planta'
  UNION ALL
  SELECT C.IPS_Id, C.IPC_Id, C.CampoLavrix, CAST(T.PW_ID AS VARCHAR(50)), T.PW_Descricao, 'Ativo'
    FROM Rirod_Integracao_Cabecalho C, Rirod_Pastas_workflow T
    WHERE C.CampoLavrix = 'PA_WorkFlowStatus' AND T.PW_Tipo = 0
  UNION ALL
  SELECT C.IPS_Id, C.IPC_Id, C.CampoLavrix, CAST(T.WSub_descricao AS VARCHAR(50)), T.WSub_descricao, 'Ativo'
    FROM Rirod_Integracao_Cabecalho C, Rirod_pastas_Workflow_subStatus T WHERE C.CampoLavrix = 'PA_WSub_Descricao'
  UNION ALL
  SELECT C.IPS_Id, C.IPC_Id, C.CampoLavrix, CAST(T.Codigo AS VARCHAR(50)), T.Nome,
    CASE WHEN COALESCE(T.Status, 'Ativo') = 'Inativo' THEN 'Inativo' ELSE 'Ativo' END
    FROM Rirod_Integracao_Cabecalho C, Rirod_Advogado T WHERE C.CampoLavrix IN ('Advogado', 'advogado_or')
  UNION ALL
  SELECT C.IPS_Id, C.IPC_Id, C.CampoLavrix, CAST(T.Codigo AS VARCHAR(50)), T.Nome,
    CASE WHEN COALESCE(T.Status, 'Ativo') = 'Inativo' THEN 'Inativo' ELSE 'Ativo' END
    FROM Rirod_Integracao_Cabecalho C, Rirod_CliFor T WHERE C.CampoLavrix = 'Cliente' AND T.TipoCF IN ('C', 'A')
  UNION ALL
  SELECT C.IPS_Id, C.IPC_Id, C.CampoLavrix, CAST(T.Codigo AS VARCHAR(50)), T.Descricao, 'Ativo'
    FROM Rirod_Integracao_Cabecalho C, Rirod_CodMov T WHERE C.CampoLavrix = 'CodMov'
  UNION ALL
  SELECT C.IPS_Id, C.IPC_Id, C.CampoLavrix, CAST(T.Codigo AS VARCHAR(50)), T.Descricao, 'Ativo'
    FROM Rirod_Integracao_Cabecalho C, Rirod_Outra_Parte T WHERE C.CampoLavrix = 'OutraParte'
  UNION ALL
  SELECT C.IPS_Id, C.IPC_Id, C.CampoLavrix, CAST(T.Codigo AS VARCHAR(50)), T.Descricao,
    CASE WHEN COALESCE(T.Status, 0) = 1 THEN 'Ativo' ELSE 'Inativo' END
    FROM Rirod_Integracao_Cabecalho C, Rirod_Objetos T
    WHERE C.CampoLavrix IN ('Objeto', 'Objeto_Personalizado_1', 'Objeto_Personalizado_2', 'Objeto_Personalizado_3')
  UNION ALL
  SELECT C.IPS_Id, C.IPC_Id, C.CampoLavrix, CAST(T.Codigo AS VARCHAR(50)), T.Nome, 'Ativo'
    FROM Rirod_Integracao_Cabecalho C, Rirod_Tipo_Objeto T WHERE C.CampoLavrix = 'codigo_tipo_objeto'
  UNION ALL
  SELECT C.IPS_Id, C.IPC_Id, C.CampoLavrix, CAST(T.Codigo AS VARCHAR(50)), T.Descricao, 'Ativo'
    FROM Rirod_Integracao_Cabecalho C, Rirod_Moeda T WHERE C.CampoLavrix = 'Moeda_Correcao'
  UNION ALL
  SELECT C.IPS_Id, C.IPC_Id, C.CampoLavrix, CAST(T.Codigo AS VARCHAR(50)), T.Descicao, 'Ativo'
    FROM Rirod_Integracao_Cabecalho C, Rirod_Instancia T WHERE C.CampoLavrix = 'D_Codigo_Inst'
  UNION ALL
  SELECT C.IPS_Id, C.IPC_Id, C.CampoLavrix, CAST(T.Codigo AS VARCHAR(50)), T.Descricao, 'Ativo'
    FROM Rirod_Integracao_Cabecalho C, Rirod_P_Sucesso T WHERE C.CampoLavrix = 'Psucesso_O'
  UNION ALL
  SELECT C.IPS_Id, C.IPC_Id, C.CampoLavrix, CAST(T.Codigo AS VARCHAR(50)), T.Descricao, 'Ativo'
    FROM Rirod_Integracao_Cabecalho C, Rirod_Tribunais T WHERE C.CampoLavrix = 'D_Tribunal'
  UNION ALL
  SELECT C.IPS_Id, C.IPC_Id, C.CampoLavrix, CAST(T.Codigo AS VARCHAR(50)), T.Descricao, 'Ativo'
    FROM Rirod_Integracao_Cabecalho C, Rirod_decisoes T WHERE C.CampoLavrix = 'Descisao'
  UNION ALL
  SELECT C.IPS_Id, C.IPC_Id, C.CampoLavrix, CAST(T.id_produto AS VARCHAR(50)), T.descricao, 'Ativo'
    FROM Rirod_Integracao_Cabecalho C, rirod_produto T WHERE C.CampoLavrix = 'id_produto'
  UNION ALL
  SELECT C.IPS_Id, C.IPC_Id, C.CampoLavrix, CAST(P.Codigo_Comp AS VARCHAR(50)), P.Descricao, 'Ativo'
    FROM Rirod_Integracao_Cabecalho C
    JOIN Rirod_Integracao_Sistema S ON S.IPS_Id = C.IPS_Id
    JOIN Rirod_Pastas P ON P.Cliente = S.Cliente
    WHERE C.CampoLavrix = 'Codigo_Comp'
  UNION ALL
  SELECT C.IPS_Id, C.IPC_Id, C.CampoLavrix, CAST(T.Cidade AS VARCHAR(50)), MIN(T.Cidade), 'Ativo'
    FROM Rirod_Integracao_Cabecalho C, Rirod_Capitais T
    WHERE C.CampoLavrix = 'D_Comarca' AND COALESCE(T.Cidade, '') <> ''
    GROUP BY C.IPS_Id, C.IPC_Id, C.CampoLavrix, T.Cidade
  UNION ALL
  SELECT C.IPS_Id, C.IPC_Id, C.CampoLavrix, CAST(T.UF AS VARCHAR(50)), MIN(T.UF), 'Ativo'
    FROM Rirod_Integracao_Cabecalho C, Rirod_Capitais T
    WHERE C.CampoLavrix = 'D_UF' AND COALESCE(T.UF, '') <> ''
    GROUP BY C.IPS_Id, C.IPC_Id, C.CampoLavrix, T.UF
  UNION ALL
  SELECT C.IPS_Id, C.IPC_Id, C.CampoLavrix, CAST(T.Codigo AS VARCHAR(50)), T.Descricao,
    CASE WHEN COALESCE(T.Inativo, 0) = 1 THEN 'Inativo' ELSE 'Ativo' END
    FROM Rirod_Integracao_Cabecalho C, rirod_varas T WHERE C.CampoLavrix = 'Cod_Vara'
  UNION ALL
  SELECT C.IPS_Id, C.IPC_Id, C.CampoLavrix, SUBSTR(P.valor_formato_4, 1, 50), MIN(SUBSTR(P.valor_formato_4, 1, 250)), 'Ativo'
    FROM Rirod_Integracao_Cabecalho C
    JOIN Rirod_Integracao_Sistema S ON S.IPS_Id = C.IPS_Id
    JOIN Rirod_Pastas P ON P.codigo_formato = S.CodigoFormato
    WHERE C.CampoLavrix = 'Valor_Formato_4' AND COALESCE(TRIM(P.valor_formato_4), '') <> ''
    GROUP BY C.IPS_Id, C.IPC_Id, C.CampoLavrix, SUBSTR(P.valor_formato_4, 1, 50)
  UNION ALL
  SELECT C.IPS_Id, C.IPC_Id, C.CampoLavrix, SUBSTR(P.valor_formato_5, 1, 50), MIN(SUBSTR(P.valor_formato_5, 1, 250)), 'Ativo'
    FROM Rirod_Integracao_Cabecalho C
    JOIN Rirod_Integracao_Sistema S ON S.IPS_Id = C.IPS_Id
    JOIN Rirod_Pastas P ON P.codigo_formato = S.CodigoFormato
    WHERE C.CampoLavrix = 'Valor_Formato_5' AND COALESCE(TRIM(P.valor_formato_5), '') <> ''
    GROUP BY C.IPS_Id, C.IPC_Id, C.CampoLavrix, SUBSTR(P.valor_formato_5, 1, 50)
  UNION ALL
  SELECT C.IPS_Id, C.IPC_Id, C.CampoLavrix, CAST(T.Codigo AS VARCHAR(50)), T.Nome, 'Ativo'
    FROM Rirod_Integracao_Cabecalho C, Rirod_Sistema T
    WHERE C.CampoLavrix IN ('Cad_Por', 'Arq_Usuario', 'usuario_entrada', 'usuario_saida', 'Usuario');
///
