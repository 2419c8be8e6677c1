-- The statistics screen's folder view: the report folder view's columns under the names and in
-- the order the statistics catalogue declares (src/reports/data/catalogoestatistica.h), with the
-- week of the year (week 1 holds 1 January, weeks begin on Sunday), the month ("MM/AAAA") and
-- the day ("DD/MM/AAAA") of the entry, exit, insertion and workflow-limit dates, the root court's
-- name, the number of co-litigants and the client's contacts. The corrected values stay NULL
-- here, as in vw_rirod_pastas_comp: the program computes them over the rows read. Made again on
-- every replay.

*** 4.28.D001
DROP VIEW IF EXISTS VW_Rirod_Pastas_Comp_Estatisticas;
CREATE VIEW VW_Rirod_Pastas_Comp_Estatisticas AS
SELECT
  V.Pasta AS Pasta,
  V.Dt_Entrada AS Dt_Entrada,
  V.Cod_Cliente AS Cod_Cliente,
  V.Cliente AS Cliente,
  V.Descricao AS Descricao,
  V.Obs AS Obs,
  V.Status_Pasta AS Status_Pasta,
  V.Local AS Local,
  V.Cad_Por AS Cad_Por,
  V.Comarca AS Comarca,
  V.UF AS UF,
  V.Instancia AS Instancia,
  V.Unidade AS Unidade,
  V.Status_Proc AS Status_Proc,
  V.NumPrc1 AS NumPrc1,
  V.NumPrc2 AS NumPrc2,
  V.NumPrc3 AS NumPrc3,
  V.NumPrc4 AS NumPrc4,
  V.Psucesso AS Psucesso,
  V.ValorCausa AS ValorCausa,
  V.ValorCausaCorrigido AS ValorCausaCorrigido,
  V.ValorProvavel AS ValorProvavel,
  V.Cod_Setor AS Cod_Setor,
  V.Setor AS Setor,
  V.Volumes AS Volumes,
  V.DT_ult_atualizacao AS DT_ult_atualizacao,
  V.Dt_distr_1 AS Dt_distr_1,
  V.Dt_distr_2 AS Dt_distr_2,
  V.Dt_distr_3 AS Dt_distr_3,
  V.Dt_Distr_4 AS Dt_Distr_4,
  V.Cod_Advogado AS Cod_Advogado,
  V.Advogado AS Advogado,
  V.Tribunal_1 AS Tribunal_1,
  V.Tribunal_2 AS Tribunal_2,
  V.Tribunal_3 AS Tribunal_3,
  V.Tribunal_4 AS Tribunal_4,
  V.Cod_tribunal AS Cod_tribunal,
  V.Tribunal AS Tribunal,
  V.Dt_Saida AS Dt_Saida,
  V.Dtv_Num_1 AS Dtv_Num_1,
  V.Dtv_Num_2 AS Dtv_Num_2,
  V.Dtv_Num_3 AS Dtv_Num_3,
  V.Dtv_ChecaP_1 AS Dtv_ChecaP_1,
  V.Dtv_ChecaP_2 AS Dtv_ChecaP_2,
  V.Dtv_ChecaP_3 AS Dtv_ChecaP_3,
  V.Dt_UltCheck AS Dt_UltCheck,
  V.Moeda AS Moeda,
  V.Cod_TipoProcesso AS Cod_TipoProcesso,
  V.Tipo_Processo AS Tipo_Processo,
  V.Cod_FaseProcesso AS Cod_FaseProcesso,
  V.Fase_Processo AS Fase_Processo,
  V.Sub_Conta AS Sub_conta,
  V.ValorCond AS ValorCond,
  V.ValorFinal AS ValorFinal,
  V.Juiz AS Juiz,
  V.Papel_Cliente AS Papel_Cliente,
  V.Contrato AS Contrato,
  V.Moeda_Correcao AS Moeda_Correcao,
  V.Planta AS Planta,
  V.ADV_OUTRAPARTE AS ADV_OUTRAPARTE,
  V.Varas AS Varas,
  V.Varas_1 AS Varas_1,
  V.Varas_2 AS Varas_2,
  V.Varas_3 AS Varas_3,
  V.Varas_4 AS Varas_4,
  V.Rito AS Rito,
  V.Dt_CalcArbitrado AS Dt_CalcArbitrado,
  V.Dt_CalcPrevisto AS Dt_CalcPrevisto,
  V.esfera AS esfera,
  V.NumProto_4 AS NumProto_4,
  V.NumProto_3 AS NumProto_3,
  V.OutraParte_Tab AS OutraParte_Tab,
  V.Cod_AdvogadoSocio AS Cod_AdvogadoSocio,
  V.AdvogadoSocio AS AdvogadoSocio,
  V.Config1 AS Config1,
  V.Config2 AS Config2,
  V.Config3 AS Config3,
  V.Documento AS Documento,
  V.Estrategia AS Estrategia,
  V.InfComplementares AS InfComplementares,
  V.codigo_formato AS Codigo_Formato,
  V.valor_formato_1 AS valor_formato_1,
  V.valor_formato_2 AS valor_formato_2,
  V.valor_formato_3 AS valor_formato_3,
  V.valor_formato_4 AS valor_formato_4,
  V.valor_formato_5 AS valor_formato_5,
  V.valor_formato_6 AS valor_formato_6,
  V.valor_formato_7 AS valor_formato_7,
  V.valor_formato_8 AS valor_formato_8,
  V.valor_formato_9 AS valor_formato_9,
  V.valor_formato_10 AS valor_formato_10,
  V.valor_formato_11 AS valor_formato_11,
  V.valor_formato_12 AS valor_formato_12,
  V.valor_formato_13 AS valor_formato_13,
  V.valor_formato_14 AS valor_formato_14,
  V.valor_formato_15 AS valor_formato_15,
  V.tributo AS Tributo,
  V.Polo AS Polo,
  V.CodGrupoCliente AS CodGrupoCliente,
  V.NomeGrupoCliente AS NomeGrupoCliente,
  V.CodigoPasta AS CodigoPasta,
  V.NumeroPasta AS NumeroPasta,
  V.EscritorioCorresp AS EscritorioCorresp,
  V.Papel_OutraParte AS Papel_OutraParte,
  V.vedado_substabelecimento AS Vedado_Substabelecimento,
  V.RefCliente AS RefCliente,
  V.Dt_RefValor AS Dt_RefValor,
  V.ValorCorrigidoObjeto AS ValorCorrigidoObjeto,
  V.ValorPCausaCorrigido AS ValorPCausaCorrigido,
  V.ValorTotalMov AS ValorTotalMov,
  V.ValorTotalCorrigidoMov AS ValorTotalCorrigidoMov,
  V.NomeVara1 AS NomeVara1,
  V.NomeVara2 AS NomeVara2,
  V.NomeVara3 AS NomeVara3,
  V.NomeVara4 AS NomeVara4,
  V.NomeVaraAtual AS NomeVaraAtual,
  V.NomeTribunal1 AS NomeTribunal1,
  V.NomeTribunal2 AS NomeTribunal2,
  V.NomeTribunal3 AS NomeTribunal3,
  V.NomeTribunal4 AS NomeTribunal4,
  V.Principal AS Principal,
  V.ValorCausaPrincipal AS ValorCausaPrincipal,
  V.ValorCausaCorrigidoPrincipal AS ValorCausaCorrigidoPrincipal,
  V.AtivoPassivo AS AtivoPassivo,
  V.ValorProvavelTributoTotal AS ValorProvavelTributoTotal,
  V.ValorGADJTotal AS ValorGADJTotal,
  V.ValorGADJCorrigidoTotal AS ValorGADJCorrigidoTotal,
  V.ProcessoAtual AS ProcessoAtual,
  V.EnderecoCliente AS EnderecoCliente,
  V.BairroCliente AS BairroCliente,
  V.CidadeUfCliente AS CidadeUfCliente,
  V.TelefoneCliente AS TelefoneCliente,
  V.FaxCliente AS FaxCliente,
  V.ContatoCadCliente AS ContatoCadCliente,
  V.ContatoCliente AS ContatoCliente,
  V.ObjetoPrincipal AS ObjetoPrincipal,
  V.Sentenca AS Sentenca,
  V.sintese_processo AS Sintese_Processo,
  V.objeto_descritivo AS Objeto_Descritivo,
  V.PRConta AS PRConta,
  V.Nomeescritoriocorresp AS NomeEscritorioCorresp,
  V.Anotacao AS Anotacao,
  V.Litisconsorcio AS Litisconsorcio,
  V.Cliente_Caso AS Cliente_Caso,
  V.Autor AS Autor,
  V.Codigo_Workflow_Status AS Codigo_Workflow_Status,
  V.Workflow_Status AS Workflow_Status,
  V.Workflow_SubStatus AS Workflow_SubStatus,
--@sqlite
  (CAST(strftime('%j', V.Dt_Entrada) AS INTEGER) - 1 + CAST(strftime('%w', date(V.Dt_Entrada, 'start of year')) AS INTEGER)) / 7 + 1 AS WEEK_DT_ENTRADA,
--@end
--@postgres
  CAST((EXTRACT(DOY FROM V.Dt_Entrada) - 1 + EXTRACT(DOW FROM date_trunc('year', V.Dt_Entrada))) AS INTEGER) / 7 + 1 AS WEEK_DT_ENTRADA,
--@end
--@sqlite
  (CAST(strftime('%j', V.Dt_Saida) AS INTEGER) - 1 + CAST(strftime('%w', date(V.Dt_Saida, 'start of year')) AS INTEGER)) / 7 + 1 AS WEEK_DT_SAIDA,
--@end
--@postgres
  CAST((EXTRACT(DOY FROM V.Dt_Saida) - 1 + EXTRACT(DOW FROM date_trunc('year', V.Dt_Saida))) AS INTEGER) / 7 + 1 AS WEEK_DT_SAIDA,
--@end
--@sqlite
  strftime('%m/%Y', V.Dt_Entrada) AS MES_DT_ENTRADA,
--@end
--@postgres
  to_char(V.Dt_Entrada, 'MM/YYYY') AS MES_DT_ENTRADA,
--@end
--@sqlite
  strftime('%m/%Y', V.Dt_Saida) AS MES_DT_SAIDA,
--@end
--@postgres
  to_char(V.Dt_Saida, 'MM/YYYY') AS MES_DT_SAIDA,
--@end
--@sqlite
  (CAST(strftime('%j', V.PA_DT_Inserido) AS INTEGER) - 1 + CAST(strftime('%w', date(V.PA_DT_Inserido, 'start of year')) AS INTEGER)) / 7 + 1 AS WEEK_DT_INSERIDO,
--@end
--@postgres
  CAST((EXTRACT(DOY FROM V.PA_DT_Inserido) - 1 + EXTRACT(DOW FROM date_trunc('year', V.PA_DT_Inserido))) AS INTEGER) / 7 + 1 AS WEEK_DT_INSERIDO,
--@end
--@sqlite
  strftime('%d/%m/%Y', V.PA_DT_Inserido) AS DT_INSERIDO,
--@end
--@postgres
  to_char(V.PA_DT_Inserido, 'DD/MM/YYYY') AS DT_INSERIDO,
--@end
  V.PA_Work_Datalimite AS RAW_WORK_DATALIMITE,
--@sqlite
  (CAST(strftime('%j', V.PA_Work_Datalimite) AS INTEGER) - 1 + CAST(strftime('%w', date(V.PA_Work_Datalimite, 'start of year')) AS INTEGER)) / 7 + 1 AS WEEK_WORK_DATALIMITE,
--@end
--@postgres
  CAST((EXTRACT(DOY FROM V.PA_Work_Datalimite) - 1 + EXTRACT(DOW FROM date_trunc('year', V.PA_Work_Datalimite))) AS INTEGER) / 7 + 1 AS WEEK_WORK_DATALIMITE,
--@end
--@sqlite
  strftime('%d/%m/%Y', V.PA_Work_Datalimite) AS WORK_DATALIMITE,
--@end
--@postgres
  to_char(V.PA_Work_Datalimite, 'DD/MM/YYYY') AS WORK_DATALIMITE,
--@end
  V.PA_DT_Inserido AS RAW_DT_INSERIDO,
--@sqlite
  strftime('%m/%Y', V.PA_DT_Inserido) AS MES_DT_INSERIDO,
--@end
--@postgres
  to_char(V.PA_DT_Inserido, 'MM/YYYY') AS MES_DT_INSERIDO,
--@end
  TR.Descricao AS Nome_Raiz_Tribunal,
  V.PrcDigital AS Processo_Digital,
  V.OutraParte AS OutraParte,
  V.Princ AS Pasta_Principal,
  V.Status_Arquivo AS Status_Arquivo,
  V.PrcEstrategico AS PrcEstrategico,
  V.ValorArbitradoCorrigido AS ValorArbitradoCorrigido,
  V.ValorInestimavel AS ValorInestimavel,
  V.IDForm AS IDForm,
  V.TipoCaso AS TipoEspecieCaso,
  V.DESCRICAO_PRIORIDADE AS NivelPrioridadeProcesso,
  V.Hierarquia AS Hierarquia,
  V.DESCRICAO_CLASSIFICACAO AS ClassificacaoDeProcesso,
  V.Filer AS Filer,
  V.GeraFt AS GeraFt,
  V.GeraDb AS GeraDb,
  V.GeraPz AS GeraPz,
  V.Cod_Migra AS Cod_Migra,
  (SELECT COUNT(*) FROM Rirod_Litis LT WHERE LT.Codigo_Comp = V.Pasta) AS Litis,
  V.VolumePasta AS VolumePasta,
  V.Cod_Varas AS CodVaras,
  V.Num_Varas AS NumVaras,
  V.Cod_Varas_1 AS Cod_Varas_1,
  P.num_varas_1 AS Num_Varas_1,
  V.Cod_Varas_2 AS Cod_Varas_2,
  V.Num_Varas_2 AS Num_Varas_2,
  V.Cod_Varas_3 AS Cod_Varas_3,
  V.Num_varas_3 AS Num_Varas_3,
  V.Cod_Varas_4 AS Cod_Varas_4,
  V.Num_Varas_4 AS Num_Varas_4,
  V.Status_Emprestimo AS Status_emprestimo,
  V.NaoCobra AS Naocobra,
  V.Emprestada AS Emprestada,
  V.Sinistro AS Sinistro,
  V.Estipulante AS Estipulante,
  V.Risco1 AS Risco1,
  V.Risco2 AS Risco2,
  V.Pasta_Confidencial AS Pasta_confidencial,
  V.AdvCorresp AS AdvCorresp,
  V.ContratoWendal AS ContratoWendal,
  V.DataVencimentoWendal AS DataVencimentoWendal,
  V.NumPrc1_Sonumeros AS NumPrc1_Sonumeros,
  V.Cod_Regra AS Cod_Regra,
  V.Data_Nova_Distribuicao AS Data_Nova_Distribuicao,
  V.User_Update AS User_Update,
  V.Date_Update AS Date_Update,
  V.Cod_ParteEnvolvida AS Cod_ParteEnvolvida,
  V.ParteContraria AS ParteContraria,
  0 AS Linha,
--@sqlite
  (SELECT group_concat(CC.Nome, ', ') FROM (SELECT CX.Nome FROM Rirod_Contato_Cli CX WHERE CX.Cliente = V.Cod_Cliente ORDER BY CX.I_Cod) CC) AS ListaContatos
--@end
--@postgres
  (SELECT string_agg(CX.Nome, ', ' ORDER BY CX.I_Cod) FROM Rirod_Contato_Cli CX WHERE CX.Cliente = V.Cod_Cliente) AS ListaContatos
--@end
FROM vw_rirod_pastas_comp V
  JOIN Rirod_Pastas P ON P.Codigo_Comp = V.Pasta
--@sqlite
  LEFT JOIN Rirod_Tribunais TR ON TR.Codigo = CASE WHEN instr(V.Cod_tribunal, '.') > 0 THEN substr(V.Cod_tribunal, 1, instr(V.Cod_tribunal, '.')) ELSE V.Cod_tribunal END;
--@end
--@postgres
  LEFT JOIN Rirod_Tribunais TR ON TR.Codigo = CASE WHEN strpos(V.Cod_tribunal, '.') > 0 THEN split_part(V.Cod_tribunal, '.', 1) || '.' ELSE V.Cod_tribunal END;
--@end
///
