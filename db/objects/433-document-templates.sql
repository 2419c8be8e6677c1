-- The folder view of the legal-document templates: one row per folder
-- (key "Pasta"), its columns the variables users type into the fragments as
-- <<Column>>, so their names keep their spelling on both engines. The
-- corrected values are left null here: the document variables fill them
-- (documents/data/pecasdados.cpp) by the correction the case-folder prints
-- apply. Made again on every replay.

*** 4.33.D001
DROP VIEW IF EXISTS VW_Rirod_Pastas_Comp_Pecas;
DROP VIEW IF EXISTS VW_Rirod_Hoje_Pecas;
--@postgres
CREATE VIEW VW_Rirod_Hoje_Pecas AS SELECT
  to_char(CURRENT_DATE, 'DD/MM/YYYY') AS Data_Atual,
  CAST(EXTRACT(DAY FROM CURRENT_DATE) AS INTEGER) AS Dia_Atual,
  CASE CAST(EXTRACT(MONTH FROM CURRENT_DATE) AS INTEGER) WHEN 1 THEN 'Janeiro' WHEN 2 THEN 'Fevereiro' WHEN 3 THEN 'Março' WHEN 4 THEN 'Abril' WHEN 5 THEN 'Maio' WHEN 6 THEN 'Junho' WHEN 7 THEN 'Julho' WHEN 8 THEN 'Agosto' WHEN 9 THEN 'Setembro' WHEN 10 THEN 'Outubro' WHEN 11 THEN 'Novembro' WHEN 12 THEN 'Dezembro' END AS Mes_Atual,
  CAST(EXTRACT(YEAR FROM CURRENT_DATE) AS INTEGER) AS Ano_Atual;
--@end
--@sqlite
CREATE VIEW VW_Rirod_Hoje_Pecas AS SELECT
  strftime('%d/%m/%Y', 'now', 'localtime') AS Data_Atual,
  CAST(strftime('%d', 'now', 'localtime') AS INTEGER) AS Dia_Atual,
  CASE CAST(strftime('%m', 'now', 'localtime') AS INTEGER) WHEN 1 THEN 'Janeiro' WHEN 2 THEN 'Fevereiro' WHEN 3 THEN 'Março' WHEN 4 THEN 'Abril' WHEN 5 THEN 'Maio' WHEN 6 THEN 'Junho' WHEN 7 THEN 'Julho' WHEN 8 THEN 'Agosto' WHEN 9 THEN 'Setembro' WHEN 10 THEN 'Outubro' WHEN 11 THEN 'Novembro' WHEN 12 THEN 'Dezembro' END AS Mes_Atual,
  CAST(strftime('%Y', 'now', 'localtime') AS INTEGER) AS Ano_Atual;
--@end
CREATE VIEW VW_Rirod_Pastas_Comp_Pecas AS SELECT
  P.Codigo_Comp AS "Pasta",
  P.Dt_Cad AS "Data_Entrada",
  P.Cliente AS "Codigo_Cliente",
  C.Razao AS "Razao_Cliente",
  C.Nome AS "Nome_Cliente",
  C.Endereco AS "Endereco_Cliente",
  C.Bairro AS "Bairro_Cliente",
  COALESCE(C.Cidade, '') || '/' || COALESCE(C.UF, '') AS "Cidade_Uf_Cliente",
  C.Fone1 AS "Telefone_Cliente",
  C.Fone2 AS "Telefone2_Cliente",
  C.Fax AS "Fax_Cliente",
  C.Contato AS "Codigo_Contato_Cliente",
  P.Descricao AS "Descricao_Pasta",
  P.Obs AS "Obs_Pasta",
  P.Status AS "Status_Pasta",
  P.Local AS "Local_Arquivo",
  P.Filer AS "Resp_Atualiza_Pasta",
  P.Comarca AS "Cidade_Pasta",
  P.UF AS "UF_Pasta",
  I.Descicao AS "Instancia",
  U.Descricao AS "Unidade",
  P.StatusPrc AS "Status_Processo",
  P.NumPrc1 AS "Numero_Processo_1",
  P.NumPrc2 AS "Numero_Processo_2",
  P.NumPrc3 AS "Numero_Processo_3",
  P.NumPrc4 AS "Numero_Processo_4",
  P.Psucesso AS "Possibilidade_Perda",
  P.ValorCausa AS "Valor_Causa",
  CAST(NULL AS NUMERIC(18,4)) AS "Valor_Causa_Corrigido",
  P.ValorPCausa AS "Valor_Provavel",
  P.OutraParte AS "Outra_Parte",
  P.Setor AS "Codigo_Setor",
  S.Descricao AS "Setor",
  P.Volumes AS "Volumes",
  P.VolumePasta AS "Quant_Volumes_Pasta",
  P.DataPrazo AS "Data_Ult_Atualiza",
  P.Dt_distr_1 AS "Data_Distribuicao_1",
  P.Dt_distr_2 AS "Data_Distribuicao_2",
  P.Dt_distr_3 AS "Data_Distribuicao_3",
  P.Dt_Distr_4 AS "Data_Distribuicao_4",
  P.Advogado AS "Codigo_Advogado",
  A.Nome AS "Advogado",
  A.OAB AS "OAB_Advogado",
  P.Tribunal_1 AS "Codigo_Tribunal_1",
  P.Tribunal_2 AS "Codigo_Tribunal_2",
  P.Tribunal_3 AS "Codigo_Tribunal_3",
  P.Tribunal_4 AS "Codigo_Tribunal_4",
  P.Tribunal AS "Codigo_tribunal_Atual",
  T0.Descricao AS "Tribunal",
  P.Dt_Saida AS "Data_Fechamento",
  P.Dtv_Num_1 AS "Chave_Proc_1_Instancia",
  P.Dtv_Num_2 AS "Chave_Proc_2_Instancia",
  P.Dtv_Num_3 AS "Chave_Proc_3_Instancia",
  P.Dtv_ChecaP_1 AS "Check_Mov_1_Instancia",
  P.Dtv_ChecaP_2 AS "Check_Mov_2_Instancia",
  P.Dtv_ChecaP_3 AS "Check_Mov_3_Instancia",
  P.Dt_UltCheck AS "Data_Ult_Check_Instancias",
  P.Moeda AS "Moeda",
  P.TipoP AS "Codigo_Tipo_Processo",
  TP.Descricao AS "Tipo_Processo",
  P.FaseP AS "Codigo_Fase_Processo",
  FP.Descricao AS "Fase_Processo",
  P.PRConta AS "Sub_conta",
  P.ValorCond AS "Valor_Arbitrado",
  P.ValorFinal AS "Valor_Final",
  P.Juiz AS "Juiz",
  P.Cod_ParteEnvolvida AS "Papel_Cliente",
  P.Contrato AS "Contrato",
  P.Moeda_Correcao AS "Indice_Correcao",
  P.Planta AS "Unidade_Planta_Cliente",
  P.ADV_OUTRAPARTE AS "Advogado_Outra_Parte",
  P.Varas AS "Codigo_Vara_Atual",
  P.Varas_1 AS "Codigo_Vara_1",
  P.Varas_2 AS "Codigo_Vara_2",
  P.Varas_3 AS "Codigo_Vara_3",
  P.Varas_4 AS "Codigo_Vara_4",
  P.Rito AS "Rito",
  P.Dt_CalcArbitrado AS "Data_Calc_Valor_Arbitrado",
  P.Dt_CalcPrevisto AS "Data_Calc_Valor_Provavel",
  P.esfera AS "Esfera",
  P.NumProto_4 AS "Numero_Protocolo_4",
  P.NumProto_3 AS "Numero_Protocolo_3",
  P.OutraParte_Tab AS "Codigo_Outra_Parte",
  P.AdvogadoSocio AS "Codigo_Advogado_Socio",
  SO.Nome AS "Advogado_Socio",
  SO.OAB AS "OAB_Advogado_Socio",
  P.Config1 AS "Campo_Livre_1",
  P.Config2 AS "Campo_Livre_2",
  P.Config3 AS "Campo_Livre_3",
  P.Documento AS "Localizacao_Arquivo_Documentos",
  P.Estrategia AS "Estrategia",
  P.InfComplementares AS "Inf_complementares",
  P.codigo_formato AS "Codigo_Formato",
  P.valor_formato_1 AS "Formato_1",
  P.valor_formato_2 AS "Formato_2",
  P.valor_formato_3 AS "Formato_3",
  P.valor_formato_4 AS "Formato_4",
  P.valor_formato_5 AS "Formato_5",
  P.valor_formato_6 AS "Formato_6",
  P.valor_formato_7 AS "Formato_7",
  P.valor_formato_8 AS "Formato_8",
  P.valor_formato_9 AS "Formato_9",
  P.valor_formato_10 AS "Formato_10",
  P.valor_formato_11 AS "Formato_11",
  P.valor_formato_12 AS "Formato_12",
  P.valor_formato_13 AS "Formato_13",
  P.valor_formato_14 AS "Formato_14",
  P.valor_formato_15 AS "Formato_15",
  P.tributo AS "Tributo",
  P.polo AS "Polo",
  C.GrupoCli AS "Codigo_Grupo_Cliente",
  GC.Descricao AS "Nome_Grupo_Cliente",
  P.Codigo AS "Codigo_Pasta",
  P.Numero AS "Numero_Pasta",
  P.advcorresp AS "Escritorio_Correspondente",
  P.ParteContraria AS "Papel_Outra_Parte",
  P.vedado_substabelecimento AS "Vedado_Substabelecimento",
  P.RefCliente AS "Identificador_Cliente",
  P.Dt_RefValor AS "Data_Referencia_Valor",
  CAST(NULL AS NUMERIC(18,4)) AS "Valor_Objeto_Corrigido",
  CAST(NULL AS NUMERIC(18,4)) AS "Valor_Provavel_Causa_Corrigido",
  (SELECT SUM(M.Valor) FROM Rirod_ProcMov M WHERE M.Codigo_Comp = P.Codigo_Comp) AS "Total_Movimento",
  CAST(NULL AS NUMERIC(18,4)) AS "Total_Movimento_Corrigido",
  COALESCE(NULLIF(V1.Descricao, ''), 'Não informada') AS "Nome_Vara_1",
  COALESCE(NULLIF(V2.Descricao, ''), 'Não informada') AS "Nome_Vara_2",
  COALESCE(NULLIF(V3.Descricao, ''), 'Não informada') AS "Nome_Vara_3",
  COALESCE(NULLIF(V4.Descricao, ''), 'Não informada') AS "Nome_Vara_4",
  COALESCE(NULLIF(V0.Descricao, ''), 'Não informada') AS "Nome_Vara_Atual",
  COALESCE(NULLIF(T1.Descricao, ''), 'Não informado') AS "Nome_Tribunal_1",
  COALESCE(NULLIF(T2.Descricao, ''), 'Não informado') AS "Nome_Tribunal_2",
  COALESCE(NULLIF(T3.Descricao, ''), 'Não informado') AS "Nome_Tribunal_3",
  COALESCE(NULLIF(T4.Descricao, ''), 'Não informado') AS "Nome_Tribunal_4",
  CASE WHEN EXISTS (SELECT 1 FROM Rirod_ProcLink L WHERE L.Apenso = P.Codigo_Comp) THEN 0 ELSE 1 END AS "Principal",
  CASE WHEN EXISTS (SELECT 1 FROM Rirod_ProcLink L WHERE L.Apenso = P.Codigo_Comp) THEN 0 ELSE P.ValorCausa END AS "Causa_Principal",
  CAST(NULL AS NUMERIC(18,4)) AS "Causa_Principal_Corrigido",
  P.ativopassivo AS "Ativo_Passivo",
  CAST(NULL AS NUMERIC(18,4)) AS "Valor_Provavel_Tributo_Total",
  (SELECT SUM(M.Valor) FROM Rirod_ProcMov M WHERE M.Codigo_Comp = P.Codigo_Comp AND M.CodMov = 'GADJ') AS "Valor_GADJ_Total",
  CAST(NULL AS NUMERIC(18,4)) AS "Valor_GADJ_Total_Corrigido",
  COALESCE(NULLIF(P.NumPrc4, ''), NULLIF(P.NumPrc3, ''), NULLIF(P.NumPrc2, ''), NULLIF(P.NumPrc1, ''), 'Não informado') AS "Processo_Atual",
  COALESCE((SELECT CC.Nome FROM Rirod_Contato_Cli CC WHERE CC.Cliente = P.Cliente ORDER BY CC.I_Cod LIMIT 1), C.Razao) AS "Contato_Cliente",
  (SELECT O.Descricao FROM Rirod_ObjetosMov M JOIN Rirod_Objetos O ON O.Codigo = M.Objeto WHERE M.Codigo_Comp = P.Codigo_Comp ORDER BY M.Id_ObjetoMov LIMIT 1) AS "Objeto_Principal",
  (SELECT D.Descricao FROM Rirod_ObjetosMov M LEFT JOIN Rirod_Decisoes D ON D.Codigo = M.Decisao WHERE M.Codigo_Comp = P.Codigo_Comp ORDER BY M.Id_ObjetoMov LIMIT 1) AS "Sentenca",
  P.sintese_processo AS "Sintese_Processo",
  P.objeto_desc AS "Objeto_Descritivo",
  P.PRConta AS "Conta_Identificadora_Cliente",
  EC.Nome AS "Nome_Escritorio_Correspondente",
  EC.OAB AS "OAB_Escritorio_Correspondente",
  P.Anotacao_relatorio AS "Anotacao",
  P.litisconsorcio AS "Litisconsorcio",
  COALESCE(C.Nome, '') || ' / ' || COALESCE(P.OutraParte, '') || ' / DOD-Uvodi: ' || COALESCE(P.RefCliente, '') || ' / Pasta: ' || P.Codigo_Comp AS "Cliente_Caso",
  CASE WHEN P.Cod_ParteEnvolvida = 'Autor' THEN C.Nome ELSE P.OutraParte END AS "Autor",
  P.PA_Workflowstatus AS "Codigo_Workflow_Status",
  WS.PW_Descricao AS "Workflow_Status",
  P.PA_WSub_Descricao AS "Workflow_SubStatus",
  P.sinistro AS "Sinistro",
  P.estipulante AS "Estipulante",
  P.risco1 AS "Risco_1",
  P.risco2 AS "Risco_2",
  H.Data_Atual AS "Data_Atual",
  H.Dia_Atual AS "Dia_Atual",
  H.Mes_Atual AS "Mes_Atual",
  H.Ano_Atual AS "Ano_Atual",
  C.Inscricao AS "Incricao_Estadual_Cliente",
  C.InscricaoM AS "Incricao_Municipal_Cliente",
  C.E_mail AS "Email_Financeiro_Cliente",
  C.Complemento AS "Complemento_Endereco_Cliente",
  C.Numero AS "Numero_Endereco_Cliente",
  C.CEP AS "CEP_Endereco_Cliente",
  C.Dt_cad AS "Cadastrado_Cliente",
  C.Status AS "Status_Cliente",
  C.Cidade AS "Cidade_Cliente",
  C.UF AS "Uf_Cliente",
  C.Pais AS "Pais_Cliente",
  EM.nome_empreendimento AS "Empreendimento_Cliente",
  CASE WHEN C.pessoa_fisica = 1 THEN 'S' ELSE 'N' END AS "Pessoa_Fisica_Cliente",
  CASE WHEN C.Orgao_Publico = 1 THEN 'S' ELSE 'N' END AS "Orgao_Publico_Cliente",
  CASE WHEN COALESCE(C.DATA_NASC, '') = '' THEN '' ELSE SUBSTR(SUBSTR('0000' || C.DATA_NASC, LENGTH('0000' || C.DATA_NASC) - 3, 4), 1, 2) || '/' || SUBSTR(SUBSTR('0000' || C.DATA_NASC, LENGTH('0000' || C.DATA_NASC) - 3, 4), 3, 2) END AS "Data_Aniversario_Cliente",
  CL.Descricao AS "Classificacao_Cliente",
  C.Site AS "Site_Cliente",
  CASE WHEN P.PrcDigital = 1 THEN 'Processo Digital' ELSE 'Processo Físico' END AS "Processo_Digital"
FROM Rirod_Pastas P
CROSS JOIN VW_Rirod_Hoje_Pecas H
LEFT JOIN Rirod_CliFor C ON C.Codigo = P.Cliente
LEFT JOIN Rirod_Instancia I ON I.Codigo = P.Instancia
LEFT JOIN Rirod_Unidade U ON U.Codigo = P.Unidade
LEFT JOIN Rirod_Setor S ON S.Codigo = P.Setor
LEFT JOIN Rirod_TipoP TP ON TP.Codigo = P.TipoP
LEFT JOIN Rirod_FaseP FP ON FP.Codigo = P.FaseP
LEFT JOIN Rirod_Advogado A ON A.Codigo = P.Advogado
LEFT JOIN Rirod_Advogado SO ON SO.Codigo = P.AdvogadoSocio
LEFT JOIN Rirod_Advogado EC ON EC.Codigo = P.advcorresp
LEFT JOIN Rirod_GrupoCliente GC ON GC.Codigo = C.GrupoCli
LEFT JOIN Rirod_Tribunais T0 ON T0.Codigo = P.Tribunal
LEFT JOIN Rirod_Tribunais T1 ON T1.Codigo = P.Tribunal_1
LEFT JOIN Rirod_Tribunais T2 ON T2.Codigo = P.Tribunal_2
LEFT JOIN Rirod_Tribunais T3 ON T3.Codigo = P.Tribunal_3
LEFT JOIN Rirod_Tribunais T4 ON T4.Codigo = P.Tribunal_4
LEFT JOIN Rirod_Varas V0 ON V0.Codigo = P.Varas
LEFT JOIN Rirod_Varas V1 ON V1.Codigo = P.Varas_1
LEFT JOIN Rirod_Varas V2 ON V2.Codigo = P.Varas_2
LEFT JOIN Rirod_Varas V3 ON V3.Codigo = P.Varas_3
LEFT JOIN Rirod_Varas V4 ON V4.Codigo = P.Varas_4
LEFT JOIN rirod_class_cliente CL ON CL.Codigo = C.Classif_Cli
LEFT JOIN rirod_empreendimento EM ON EM.codigo_empreendimento = C.codigo_empreendimento
LEFT JOIN Rirod_Pastas_workflow WS ON WS.PW_ID = P.PA_Workflowstatus;
///
