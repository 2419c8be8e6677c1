-- The report views: one per record kind the report screens list and filter, each with exactly
-- the columns of its field catalogue (src/reports/data/catalogos.h). A column no table of this
-- system supplies is NULL under its name; the corrected values are NULL here and computed by
-- the program over the rows read (src/reports/rules/valorescorrigidos.h), so both engines give
-- the same cents. Made again on every replay.

*** 4.11.D002
-- The case folders with their registries' names, the current lawsuit (D_Atual = 1 with the new
-- distribution, else the last of the four numbers filled), the lawsuit of origin, the principal
-- folder (Rirod_Proclink) and the sums of the movements and of the judicial deposits (GADJ).
-- PostgreSQL reads those sums, the first object, the links and the current and original
-- lawsuits as grouped joins (one pass over each table for a firm's listing); SQLite, which runs
-- a correlated look-up in-process by its index, keeps them per row, so a listing of a few
-- folders never reads the whole firm's movements.
-- Without a source (NULL): Papel_OutraParte, ContatoCadCliente, Cliente_Caso, Autor, NumPrc1Masc, NumPrc2Masc, NumPrc3Masc, NumPrc4Masc, Desc.ID_Form.
-- Computed by the program (NULL here): ValorCausaCorrigido, ValorCorrigidoObjeto, ValorPCausaCorrigido, ValorTotalCorrigidoMov, ValorCausaCorrigidoPrincipal, ValorProvavelTributoTotal, ValorGADJCorrigidoTotal, ValorArbitradoCorrigido, SomaValorCorrigidoObjetos, SomaValorCorrigidoHonorarios.
-- The statistics folder view (428-reports-statistics.sql) reads this one: dropped first, made again there.
DROP VIEW IF EXISTS VW_Rirod_Pastas_Comp_Estatisticas;
DROP VIEW IF EXISTS vw_rirod_pastas_comp;
CREATE VIEW vw_rirod_pastas_comp AS
SELECT
  P.Codigo_Comp AS Pasta,
  P.Dt_Cad AS Dt_Entrada,
  P.Cliente AS Cod_Cliente,
  C.Nome AS Cliente,
  P.Descricao AS Descricao,
  P.Obs AS Obs,
  P.Status AS Status_Pasta,
  P.Local AS Local,
  P.Cad_Por AS Cad_Por,
  P.Comarca AS Comarca,
  P.UF AS UF,
  P.Instancia AS Instancia,
  P.Unidade AS Unidade,
  P.StatusPrc AS Status_Proc,
  P.NumPrc1 AS NumPrc1,
  P.NumPrc2 AS NumPrc2,
  P.NumPrc3 AS NumPrc3,
  P.NumPrc4 AS NumPrc4,
  P.Psucesso AS Psucesso,
  P.ValorCausa AS ValorCausa,
  P.ValorPCausa AS ValorProvavel,
  P.OutraParte AS OutraParte,
  P.Setor AS Cod_Setor,
  S.Descricao AS Setor,
  P.Volumes AS Volumes,
  P.DtHoraAtualizacaoReg AS DT_ult_atualizacao,
  P.Dt_distr_1 AS Dt_distr_1,
  P.Dt_distr_2 AS Dt_distr_2,
  P.Dt_distr_3 AS Dt_distr_3,
  P.Dt_Distr_4 AS Dt_Distr_4,
  P.Advogado AS Cod_Advogado,
  A.Nome AS Advogado,
  P.Tribunal_1 AS Tribunal_1,
  P.Tribunal_2 AS Tribunal_2,
  P.Tribunal_3 AS Tribunal_3,
  P.Tribunal_4 AS Tribunal_4,
  P.Tribunal AS Cod_tribunal,
  T.Descricao AS Tribunal,
  P.Dt_Saida AS Dt_Saida,
  P.Dtv_Num_1 AS Dtv_Num_1,
  P.Dtv_Num_2 AS Dtv_Num_2,
  P.Dtv_Num_3 AS Dtv_Num_3,
  P.Dtv_ChecaP_1 AS Dtv_ChecaP_1,
  P.Dtv_ChecaP_2 AS Dtv_ChecaP_2,
  P.Dtv_ChecaP_3 AS Dtv_ChecaP_3,
  P.Dt_UltCheck AS Dt_UltCheck,
  P.Moeda AS Moeda,
  P.TipoP AS Cod_TipoProcesso,
  TP.Descricao AS Tipo_Processo,
  P.FaseP AS Cod_FaseProcesso,
  FP.Descricao AS Fase_Processo,
  P.PRConta AS Sub_Conta,
  P.ValorCond AS ValorCond,
  P.ValorFinal AS ValorFinal,
  P.Juiz AS Juiz,
  P.TipoDemanda AS Papel_Cliente,
  P.Contrato AS Contrato,
  P.Moeda_Correcao AS Moeda_Correcao,
  P.Planta AS Planta,
  P.ADV_OUTRAPARTE AS ADV_OUTRAPARTE,
  P.Varas AS Varas,
  P.Varas_1 AS Varas_1,
  P.Varas_2 AS Varas_2,
  P.Varas_3 AS Varas_3,
  P.Varas_4 AS Varas_4,
  P.Rito AS Rito,
  P.Dt_CalcArbitrado AS Dt_CalcArbitrado,
  P.Dt_CalcPrevisto AS Dt_CalcPrevisto,
  P.esfera AS esfera,
  P.NumProto_4 AS NumProto_4,
  P.NumProto_3 AS NumProto_3,
  P.OutraParte_Tab AS OutraParte_Tab,
  P.AdvogadoSocio AS Cod_AdvogadoSocio,
  SO.Nome AS AdvogadoSocio,
  P.Config1 AS Config1,
  P.Config2 AS Config2,
  P.Config3 AS Config3,
  P.Documento AS Documento,
  P.Estrategia AS Estrategia,
  P.InfComplementares AS InfComplementares,
  P.codigo_formato AS codigo_formato,
  P.valor_formato_1 AS valor_formato_1,
  P.valor_formato_2 AS valor_formato_2,
  P.valor_formato_3 AS valor_formato_3,
  P.valor_formato_4 AS valor_formato_4,
  P.valor_formato_5 AS valor_formato_5,
  P.valor_formato_6 AS valor_formato_6,
  P.valor_formato_7 AS valor_formato_7,
  P.valor_formato_8 AS valor_formato_8,
  P.valor_formato_9 AS valor_formato_9,
  P.valor_formato_10 AS valor_formato_10,
  P.valor_formato_11 AS valor_formato_11,
  P.valor_formato_12 AS valor_formato_12,
  P.valor_formato_13 AS valor_formato_13,
  P.valor_formato_14 AS valor_formato_14,
  P.valor_formato_15 AS valor_formato_15,
  P.tributo AS tributo,
  C.GrupoCli AS CodGrupoCliente,
  G.Descricao AS NomeGrupoCliente,
  CAST(NULL AS NUMERIC(18,4)) AS ValorCausaCorrigido,
  P.polo AS Polo,
  P.Codigo AS CodigoPasta,
  P.Numero AS NumeroPasta,
  P.Escritorio AS EscritorioCorresp,
  CAST(NULL AS VARCHAR(255)) AS Papel_OutraParte,
  P.vedado_substabelecimento AS vedado_substabelecimento,
  P.RefCliente AS RefCliente,
  P.Dt_RefValor AS Dt_RefValor,
  CAST(NULL AS NUMERIC(18,4)) AS ValorCorrigidoObjeto,
  CAST(NULL AS NUMERIC(18,4)) AS ValorPCausaCorrigido,
--@sqlite
  (SELECT SUM(MX.Valor) FROM Rirod_ProcMov MX WHERE MX.Codigo_Comp = P.Codigo_Comp) AS ValorTotalMov,
--@end
--@postgres
  MV.ValorTotal AS ValorTotalMov,
--@end
  CAST(NULL AS NUMERIC(18,4)) AS ValorTotalCorrigidoMov,
  V1.Descricao AS NomeVara1,
  V2.Descricao AS NomeVara2,
  V3.Descricao AS NomeVara3,
  V4.Descricao AS NomeVara4,
  CASE WHEN (SELECT MAX(usa_nova_distribuicao) FROM Rirod_Default_) = 1 THEN VA.Descricao ELSE CASE WHEN COALESCE(P.NumPrc4, '') <> '' THEN V4.Descricao WHEN COALESCE(P.NumPrc3, '') <> '' THEN V3.Descricao WHEN COALESCE(P.NumPrc2, '') <> '' THEN V2.Descricao ELSE V1.Descricao END END AS NomeVaraAtual,
  T1.Descricao AS NomeTribunal1,
  T2.Descricao AS NomeTribunal2,
  T3.Descricao AS NomeTribunal3,
  T4.Descricao AS NomeTribunal4,
  CASE WHEN PL.Principal IS NULL THEN 1 ELSE 0 END AS Principal,
  COALESCE(PP.ValorCausa, P.ValorCausa) AS ValorCausaPrincipal,
  CAST(NULL AS NUMERIC(18,4)) AS ValorCausaCorrigidoPrincipal,
  P.ativopassivo AS AtivoPassivo,
  CAST(NULL AS NUMERIC(18,4)) AS ValorProvavelTributoTotal,
--@sqlite
  (SELECT SUM(MX.Valor) FROM Rirod_ProcMov MX WHERE MX.Codigo_Comp = P.Codigo_Comp AND MX.CodMov = 'GADJ') AS ValorGADJTotal,
--@end
--@postgres
  MV.ValorGADJ AS ValorGADJTotal,
--@end
  CASE WHEN (SELECT MAX(usa_nova_distribuicao) FROM Rirod_Default_) = 1 THEN DA.D_NumPrc ELSE COALESCE(NULLIF(P.NumPrc4, ''), NULLIF(P.NumPrc3, ''), NULLIF(P.NumPrc2, ''), P.NumPrc1) END AS ProcessoAtual,
  C.Endereco AS EnderecoCliente,
  C.Bairro AS BairroCliente,
  C.Cidade || '/' || C.UF AS CidadeUfCliente,
  C.Fone1 AS TelefoneCliente,
  C.Fax AS FaxCliente,
  C.Contato AS ContatoCliente,
--@sqlite
  (SELECT OBX.Descricao FROM Rirod_ObjetosMov OX JOIN Rirod_Objetos OBX ON OBX.Codigo = OX.Objeto WHERE OX.Codigo_Comp = P.Codigo_Comp ORDER BY OX.Id_ObjetoMov LIMIT 1) AS ObjetoPrincipal,
  (SELECT SUM(OX.ValorSetencaObj) FROM Rirod_ObjetosMov OX WHERE OX.Codigo_Comp = P.Codigo_Comp) AS Sentenca,
--@end
--@postgres
  OBP.Descricao AS ObjetoPrincipal,
  OS.Sentenca AS Sentenca,
--@end
  CAST(NULL AS NUMERIC(18,4)) AS ValorGADJCorrigidoTotal,
  P.sintese_processo AS sintese_processo,
  P.objeto_desc AS objeto_descritivo,
  EC.Nome AS Nomeescritoriocorresp,
  P.PRConta AS PRConta,
  P.Anotacao_relatorio AS Anotacao,
  CAST(NULL AS VARCHAR(255)) AS ContatoCadCliente,
  P.litisconsorcio AS Litisconsorcio,
  CAST(NULL AS VARCHAR(255)) AS Cliente_Caso,
  CAST(NULL AS VARCHAR(255)) AS Autor,
  P.PA_Workflowstatus AS Codigo_Workflow_Status,
  W.PW_Descricao AS Workflow_Status,
  P.PA_WSub_Descricao AS Workflow_SubStatus,
  P.sinistro AS Sinistro,
  P.estipulante AS Estipulante,
  P.risco1 AS Risco1,
  P.risco2 AS Risco2,
  P.VolumePasta AS VolumePasta,
  PL.Principal AS Princ,
--@sqlite
  (SELECT MIN(LX.Apenso) FROM Rirod_Proclink LX WHERE LX.Principal = P.Codigo_Comp) AS Apenso,
--@end
--@postgres
  LA.Apenso AS Apenso,
--@end
  CAST(NULL AS NUMERIC(18,4)) AS ValorArbitradoCorrigido,
  CAST(NULL AS VARCHAR(255)) AS NumPrc1Masc,
  CAST(NULL AS VARCHAR(255)) AS NumPrc2Masc,
  CAST(NULL AS VARCHAR(255)) AS NumPrc3Masc,
  CAST(NULL AS VARCHAR(255)) AS NumPrc4Masc,
  P.Filer AS Filer,
  P.GeraFt AS GeraFt,
  P.GeraDb AS GeraDb,
  P.GeraPz AS GeraPz,
  P.Cod_Migra AS Cod_Migra,
  P.Status_Arquivo AS Status_Arquivo,
  P.cod_varas AS Cod_Varas,
  P.num_varas AS Num_Varas,
  P.cod_varas_1 AS Cod_Varas_1,
  P.cod_varas_2 AS Cod_Varas_2,
  P.num_varas_2 AS Num_Varas_2,
  P.cod_varas_3 AS Cod_Varas_3,
  P.num_varas_3 AS Num_varas_3,
  P.cod_varas_4 AS Cod_Varas_4,
  P.num_varas_4 AS Num_Varas_4,
  P.status_emprestimo AS Status_Emprestimo,
  P.emprestada AS Emprestada,
  P.naocobra AS NaoCobra,
  P.pasta_confidencial AS Pasta_Confidencial,
  P.advcorresp AS AdvCorresp,
  P.TipoCaso AS TipoCaso,
  P.ContratoWendal AS ContratoWendal,
  P.DataVencimentoWendal AS DataVencimentoWendal,
  P.NumPrc1_Sonumeros AS NumPrc1_Sonumeros,
  P.UsaPluvo AS UsaPluvo,
  P.chaveSync AS ChaveSync,
  P.UltSincronia AS UltSincronia,
  P.Cod_Regra AS Cod_Regra,
  P.id_pasta AS Id_Pasta,
  P.PA_Work_datalimite AS PA_Work_Datalimite,
  P.PA_DT_INSERIDO AS PA_DT_Inserido,
  P.PrcDigital AS PrcDigital,
  P.IDForm AS IDForm,
  CAST(NULL AS VARCHAR(255)) AS "Desc.ID_Form",
  P.data_nova_distribuicao AS Data_Nova_Distribuicao,
  P.user_update AS User_Update,
  P.date_update AS Date_Update,
  P.Cod_ParteEnvolvida AS Cod_ParteEnvolvida,
  P.ParteContraria AS ParteContraria,
  P.ValorInestimavel AS ValorInestimavel,
  P.Id_Hierarquia AS Id_Hierarquia,
  H.Descricao AS Hierarquia,
  P.Id_PrioridadeProc AS Id_PrioridadeProc,
  P.P_ID_CLP_ID AS P_ID_CLP_ID,
  DOR.D_Vara AS DORIG_D_Vara,
  DOR.cod_vara AS DORIG_Cod_Vara,
  VO.Descricao AS DORIG_DescVara,
  DOR.CodMov AS DORIG_CodMov,
  MO.Descricao AS DORIG_DescMov,
  DOR.D_Codigo AS DORIG_D_Codigo,
  DOR.D_Codigo_Inst AS DORIG_D_Codigo_Inst,
  IO.Descicao AS DORIG_DescInstancia,
  DOR.D_Comarca AS DORIG_D_Comarca,
  COALESCE(DOR.D_Comarca, '') || ' - ' || COALESCE(VO.Descricao, '') AS DORIG_ComarcaVara,
  DOR.D_Data_Ent AS DORIG_D_Data_Ent,
  DOR.D_Data_Sai AS DORIG_D_Data_Sai,
  DOR.D_NumPrc AS DORIG_D_NumPrc,
  DOR.D_Obs AS DORIG_D_Obs,
  DOR.D_Protocolo AS DORIG_D_Protocolo,
  DOR.D_Tribunal AS DORIG_D_Tribunal,
  TOR.Descricao AS DORIG_DescTribunal,
  DOR.D_UF AS DORIG_D_UF,
  CL.DESCRICAO AS DESCRICAO_CLASSIFICACAO,
  PR.Descricao AS DESCRICAO_PRIORIDADE,
  P.PrcEstrategico AS PrcEstrategico,
  CAST(NULL AS NUMERIC(18,4)) AS SomaValorCorrigidoObjetos,
  P.TipoValorObj AS TipoValorObj,
  CAST(NULL AS NUMERIC(18,4)) AS SomaValorCorrigidoHonorarios,
  OPE.Descricao AS NomeParteEnvolvida
FROM Rirod_Pastas P
  LEFT JOIN Rirod_CliFor C ON C.Codigo = P.Cliente
  LEFT JOIN Rirod_Advogado A ON A.Codigo = P.Advogado
  LEFT JOIN Rirod_Advogado SO ON SO.Codigo = P.AdvogadoSocio
  LEFT JOIN Rirod_Advogado EC ON EC.Codigo = P.Escritorio
  LEFT JOIN Rirod_Setor S ON S.Codigo = P.Setor
  LEFT JOIN Rirod_Tribunais T ON T.Codigo = P.Tribunal
  LEFT JOIN Rirod_Tribunais T1 ON T1.Codigo = P.Tribunal_1
  LEFT JOIN Rirod_Tribunais T2 ON T2.Codigo = P.Tribunal_2
  LEFT JOIN Rirod_Tribunais T3 ON T3.Codigo = P.Tribunal_3
  LEFT JOIN Rirod_Tribunais T4 ON T4.Codigo = P.Tribunal_4
  LEFT JOIN Rirod_Varas V1 ON V1.Codigo = P.Varas_1
  LEFT JOIN Rirod_Varas V2 ON V2.Codigo = P.Varas_2
  LEFT JOIN Rirod_Varas V3 ON V3.Codigo = P.Varas_3
  LEFT JOIN Rirod_Varas V4 ON V4.Codigo = P.Varas_4
  LEFT JOIN Rirod_TipoP TP ON TP.Codigo = P.TipoP
  LEFT JOIN Rirod_FaseP FP ON FP.Codigo = P.FaseP
  LEFT JOIN Rirod_GrupoCliente G ON G.Codigo = C.GrupoCli
  LEFT JOIN Rirod_Pastas_workflow W ON W.PW_ID = P.PA_Workflowstatus
  LEFT JOIN Rirod_Hierarquia H ON H.Id = P.Id_Hierarquia
  LEFT JOIN Rirod_PrioridadeProc PR ON PR.Id = P.Id_PrioridadeProc
  LEFT JOIN Rirod_Classificacao_Pasta CL ON CL.CLP_ID = P.P_ID_CLP_ID
  LEFT JOIN Rirod_Outra_Parte OPE ON OPE.Codigo = P.Cod_ParteEnvolvida
--@sqlite
  LEFT JOIN Rirod_Proclink PL ON PL.id_proclink = (SELECT MIN(LX.id_proclink) FROM Rirod_Proclink LX WHERE LX.Apenso = P.Codigo_Comp)
  LEFT JOIN Rirod_Pastas PP ON PP.Codigo_Comp = PL.Principal
  LEFT JOIN Rirod_Distribuicao DA ON DA.D_Codigo = (SELECT MAX(DX.D_Codigo) FROM Rirod_Distribuicao DX WHERE DX.Codigo_Comp = P.Codigo_Comp AND DX.D_Atual = 1)
--@end
--@postgres
  LEFT JOIN (SELECT MX.Codigo_Comp, SUM(MX.Valor) AS ValorTotal, SUM(CASE WHEN MX.CodMov = 'GADJ' THEN MX.Valor END) AS ValorGADJ
             FROM Rirod_ProcMov MX GROUP BY MX.Codigo_Comp) MV ON MV.Codigo_Comp = P.Codigo_Comp
  LEFT JOIN (SELECT OX.Codigo_Comp, SUM(OX.ValorSetencaObj) AS Sentenca,
               MIN(CASE WHEN OBX.Codigo IS NOT NULL THEN OX.Id_ObjetoMov END) AS Primeiro
             FROM Rirod_ObjetosMov OX LEFT JOIN Rirod_Objetos OBX ON OBX.Codigo = OX.Objeto GROUP BY OX.Codigo_Comp) OS
    ON OS.Codigo_Comp = P.Codigo_Comp
  LEFT JOIN Rirod_ObjetosMov OPR ON OPR.Id_ObjetoMov = OS.Primeiro
  LEFT JOIN Rirod_Objetos OBP ON OBP.Codigo = OPR.Objeto
  LEFT JOIN (SELECT LX.Principal, MIN(LX.Apenso) AS Apenso FROM Rirod_Proclink LX GROUP BY LX.Principal) LA ON LA.Principal = P.Codigo_Comp
  LEFT JOIN (SELECT LX.Apenso, MIN(LX.id_proclink) AS Primeiro FROM Rirod_Proclink LX GROUP BY LX.Apenso) LP ON LP.Apenso = P.Codigo_Comp
  LEFT JOIN Rirod_Proclink PL ON PL.id_proclink = LP.Primeiro
  LEFT JOIN Rirod_Pastas PP ON PP.Codigo_Comp = PL.Principal
  LEFT JOIN (SELECT DX.Codigo_Comp, MAX(CASE WHEN DX.D_Atual = 1 THEN DX.D_Codigo END) AS Atual,
               MAX(CASE WHEN DX.D_Origem = 1 THEN DX.D_Codigo END) AS Origem
             FROM Rirod_Distribuicao DX WHERE DX.D_Atual = 1 OR DX.D_Origem = 1 GROUP BY DX.Codigo_Comp) DU ON DU.Codigo_Comp = P.Codigo_Comp
  LEFT JOIN Rirod_Distribuicao DA ON DA.D_Codigo = DU.Atual
--@end
  LEFT JOIN Rirod_Varas VA ON VA.Codigo = DA.cod_vara
--@sqlite
  LEFT JOIN Rirod_Distribuicao DOR ON DOR.D_Codigo = (SELECT MAX(DX.D_Codigo) FROM Rirod_Distribuicao DX WHERE DX.Codigo_Comp = P.Codigo_Comp AND DX.D_Origem = 1)
--@end
--@postgres
  LEFT JOIN Rirod_Distribuicao DOR ON DOR.D_Codigo = DU.Origem
--@end
  LEFT JOIN Rirod_Varas VO ON VO.Codigo = DOR.cod_vara
  LEFT JOIN Rirod_CodMov MO ON MO.Codigo = DOR.CodMov
  LEFT JOIN Rirod_Instancia IO ON IO.Codigo = DOR.D_Codigo_Inst
  LEFT JOIN Rirod_Tribunais TOR ON TOR.Codigo = DOR.D_Tribunal;
///

*** 4.11.D003
-- The folders' movements with their code, lawyer, decision and instance; Garantia marks the
-- judicial deposits (code GADJ).
-- Without a source (NULL): Destaque, Explicacao, SaldoConta, Regra_Hist, Usuario_Inseriu, Data_integracao, AptoProtocolo, SeguirDiferencaProtocolo, TipoProtocolo, HorarioLimiteProtocolo, AConfirmarProtocolo.
-- Computed by the program (NULL here): Valor_corrigido.
DROP VIEW IF EXISTS vw_rirod_procmov_comp;
CREATE VIEW vw_rirod_procmov_comp AS
SELECT
  M.Codigo_Comp AS Pasta,
  M.Data AS Data,
  M.Advogado AS Cod_advogado,
  A.Nome AS Advogado,
  M.CodMov AS Cod_Movimentacao,
  CM.Descricao AS Tipo_Movimentacao,
  CAST(NULL AS INTEGER) AS Destaque,
  M.Valor AS Valor,
  M.Descricao AS Descricao,
  M.Ident AS Numero,
  M.Descisao AS Cod_Descisao,
  DC.Descricao AS Descisao,
  M.D_Codigo AS Cod_Distribuicao,
  I.Descicao AS Instancia,
  M.Data_Mov AS Dt_Inserida,
  CAST(NULL AS TEXT) AS Explicacao,
  CM.MostraCli AS MostrarCliente,
  M.Documento AS Documento,
  M.MCliente AS MCliente,
  M.moeda_correcao AS Moeda_Correcao,
  CAST(NULL AS NUMERIC(18,4)) AS Valor_corrigido,
  CASE WHEN M.CodMov = 'GADJ' THEN 1 ELSE 0 END AS Garantia,
  CAST(NULL AS NUMERIC(18,4)) AS SaldoConta,
  M.Prazo AS Prazo,
  M.Debite AS Debite,
  M.FichaT AS FichaT,
  M.Tribunal AS Tribunal,
  M.Obs_expl AS Obs_expl,
  M.documento_criado AS Documento_Criado,
  M.faturada AS Faturada,
  M.Fatura AS Fatura,
  M.D_Codigo AS D_Codigo,
  M.id_pasta AS ID_Pasta,
  M.prazo_origem AS Prazo_Origem,
  CAST(NULL AS INTEGER) AS Regra_Hist,
  M.integracao AS Integracao,
  M.integracao_ident AS Integracao_Ident,
  CAST(NULL AS VARCHAR(255)) AS Usuario_Inseriu,
  M.integracao_id AS Integracao_ID,
  CAST(NULL AS TIMESTAMP) AS Data_integracao,
  D.D_Codigo_Inst AS Codigo_Instancia,
  M.Valor_SaldoConta AS Valor_SaldoConta,
  CM.aviso_dias_antes AS aviso_dias_antes,
  CAST(NULL AS INTEGER) AS AptoProtocolo,
  CAST(NULL AS INTEGER) AS SeguirDiferencaProtocolo,
  CAST(NULL AS INTEGER) AS TipoProtocolo,
  CAST(NULL AS VARCHAR(255)) AS HorarioLimiteProtocolo,
  CAST(NULL AS INTEGER) AS AConfirmarProtocolo
FROM Rirod_ProcMov M
  LEFT JOIN Rirod_CodMov CM ON CM.Codigo = M.CodMov
  LEFT JOIN Rirod_Advogado A ON A.Codigo = M.Advogado
  LEFT JOIN Rirod_decisoes DC ON DC.Codigo = M.Descisao
  LEFT JOIN Rirod_Distribuicao D ON D.D_Codigo = M.D_Codigo
  LEFT JOIN Rirod_Instancia I ON I.Codigo = D.D_Codigo_Inst;
///

*** 4.11.D004
-- The folders' objects with their registries and, per value kind, the last detail entry of
-- Rirod_Objetos_Valores (kind + "_" + column).
-- Without a source (NULL): DescricaoObj1, DescricaoObj2, DescricaoObj3, DescricaoObj4, DescricaoObj5, Responsavel, PesquisaMotivo, ResponsavelNome.
-- Computed by the program (NULL here): ValorObjetoCorrigido, ValorProvavelCorrigido, ValorCondenadoCorrigido, ValorFinalCorrigido, ValorObjCorrigidoIndiceObj, ValorCondCorrigidoIndiceObj, ValorFinalCorrigidoIndiceObj, ValorProvCorrigidoIndiceObj, ValorObjCorrigido, Diferenca, Valor_valor_inss, Valor_valor_honorario, Valor_Formula1, Valor_Formula2, Valor_Formula3, Valor_Formula4, Provavel_valor_inss, Provavel_valor_honorario, Provavel_Formula1, Provavel_Formula2, Provavel_Formula3, Provavel_Formula4, Provavel_Atual_valor_inss, Provavel_Atual_valor_honorario, Provavel_Atual_Formula1, Provavel_Atual_Formula2, Provavel_Atual_Formula3, Provavel_Atual_Formula4, Arbitrado_valor_inss, Arbitrado_valor_honorario, Arbitrado_Formula1, Arbitrado_Formula2, Arbitrado_Formula3, Arbitrado_Formula4, Final_valor_inss, Final_valor_honorario, Final_Formula1, Final_Formula2, Final_Formula3, Final_Formula4, Sentenca_valor_inss, Sentenca_valor_honorario, Sentenca_Formula1, Sentenca_Formula2, Sentenca_Formula3, Sentenca_Formula4, Acordao_valor_inss, Acordao_valor_honorario, Acordao_Formula1, Acordao_Formula2, Acordao_Formula3, Acordao_Formula4.
DROP VIEW IF EXISTS VW_Rirod_ObjetosMov_Comp;
CREATE VIEW VW_Rirod_ObjetosMov_Comp AS
SELECT
  O.Codigo_Comp AS Pasta,
  O.Objeto AS Cod_Objeto,
  OB.Descricao AS Objeto,
  O.Decisao AS Cod_Descisao,
  DC.Descricao AS Descisao,
  O.Tribunal AS Cod_tribunal,
  T.Descricao AS Tribunal,
  O.ValorObj AS ValorObjet,
  O.ValorPObj AS ValorProvavelObjeto,
  O.ValorCond_O AS ValorCondenadoObjeto,
  O.ValorFinal_O AS ValorFinalObjeto,
  O.Psucesso_O AS Psucesso,
  O.DescricaoObj AS DescricaoObj,
  CAST(NULL AS VARCHAR(255)) AS DescricaoObj1,
  CAST(NULL AS VARCHAR(255)) AS DescricaoObj2,
  CAST(NULL AS VARCHAR(255)) AS DescricaoObj3,
  CAST(NULL AS VARCHAR(255)) AS DescricaoObj4,
  CAST(NULL AS VARCHAR(255)) AS DescricaoObj5,
  O.D_Codigo AS Cod_Distribuicao,
  I.Descicao AS Instancia,
  O.parte_objeto AS parte_objeto,
  CAST(NULL AS NUMERIC(18,4)) AS ValorObjetoCorrigido,
  CAST(NULL AS NUMERIC(18,4)) AS ValorProvavelCorrigido,
  CAST(NULL AS NUMERIC(18,4)) AS ValorCondenadoCorrigido,
  CAST(NULL AS NUMERIC(18,4)) AS ValorFinalCorrigido,
  O.codigo_tipo_objeto AS Tipo_Objeto,
  O.Dt_RefValor AS DataReferencia,
  TOB.Nome AS TipoObjeto,
  CAST(NULL AS NUMERIC(18,4)) AS ValorObjCorrigidoIndiceObj,
  CAST(NULL AS NUMERIC(18,4)) AS ValorCondCorrigidoIndiceObj,
  CAST(NULL AS NUMERIC(18,4)) AS ValorFinalCorrigidoIndiceObj,
  CAST(NULL AS NUMERIC(18,4)) AS ValorProvCorrigidoIndiceObj,
  O.CDA AS CDA,
  O.ValorProvisao AS ValorProvisao,
  CAST(NULL AS VARCHAR(255)) AS Responsavel,
  O.ValorAcordaoObj AS ValorAcordao,
  O.ValorSetencaObj AS ValorSetenca,
  O.ValorPObj_Atual AS ValorProvavelAtual,
  O.dt_termino_correcao AS DataTerminioCorrecao,
  O.Percentual AS Percentual,
  O.Confirmacao AS Confirmacao,
  CP.Descricao AS CausaPedir,
  CR.Descricao AS CausaReal,
  MT.Descricao AS Motivo,
  OP.Descricao AS OutraParte_Pasta,
  O.moeda_correcao AS Moeda_Correcao,
  O.D_Codigo AS D_Codigo,
  O.Data_Objeto AS Data_Objeto,
  O.ValorPercent AS ValorPercent,
  O.Id_OutraParte_Pasta AS ID_OutraParte_Pasta,
  CAST(NULL AS NUMERIC(18,4)) AS ValorObjCorrigido,
  CAST(NULL AS NUMERIC(18,4)) AS Diferenca,
  V0.valor AS Valor_valor,
  V0.moeda_correcao AS Valor_moeda_correcao,
  V0.dt_correcao AS Valor_dt_correcao,
  V0.dt_juros AS Valor_dt_juros,
  V0.perc_juros AS Valor_perc_juros,
  V0.valor_juros AS Valor_valor_juros,
  V0.valor_correcao AS Valor_valor_correcao,
  V0.valor_corrigido AS Valor_valor_corrigido,
  V0.descricao AS Valor_descricao,
  V0.perc_inss AS Valor_perc_inss,
  V0.perc_honorario AS Valor_perc_honorario,
  CAST(NULL AS NUMERIC(18,4)) AS Valor_valor_inss,
  CAST(NULL AS NUMERIC(18,4)) AS Valor_valor_honorario,
  V0.valor_livre_1 AS Valor_valor_livre_1,
  V0.valor_livre_2 AS Valor_valor_livre_2,
  V0.perc_multa AS Valor_perc_multa,
  V0.valor_multa AS Valor_valor_multa,
  V0.perc_mes_juros AS Valor_perc_mes_juros,
  V0.juros_manual AS Valor_Juros_Manual,
  V0.OV_Id AS Valor_ID,
  CAST(NULL AS NUMERIC(18,4)) AS Valor_Formula1,
  CAST(NULL AS NUMERIC(18,4)) AS Valor_Formula2,
  CAST(NULL AS NUMERIC(18,4)) AS Valor_Formula3,
  CAST(NULL AS NUMERIC(18,4)) AS Valor_Formula4,
  V0.Dt_Multa AS Valor_Dt_Multa,
  V0.PercMesJurosMulta AS Valor_Perc_Mes_Juros_Multa,
  V0.DtJurosMulta AS Valor_Dt_Juros_Multa,
  V0.PercJurosMulta AS Valor_Perc_Juros_Multa,
  V0.ValorJurosMulta AS Valor_Juros_Multa,
  V1.valor AS Provavel_valor,
  V1.moeda_correcao AS Provavel_moeda_correcao,
  V1.dt_correcao AS Provavel_dt_correcao,
  V1.dt_juros AS Provavel_dt_juros,
  V1.perc_juros AS Provavel_perc_juros,
  V1.valor_juros AS Provavel_valor_juros,
  V1.valor_correcao AS Provavel_valor_correcao,
  V1.valor_corrigido AS Provavel_valor_corrigido,
  V1.descricao AS Provavel_descricao,
  V1.perc_inss AS Provavel_perc_inss,
  V1.perc_honorario AS Provavel_perc_honorario,
  CAST(NULL AS NUMERIC(18,4)) AS Provavel_valor_inss,
  CAST(NULL AS NUMERIC(18,4)) AS Provavel_valor_honorario,
  V1.valor_livre_1 AS Provavel_valor_livre_1,
  V1.valor_livre_2 AS Provavel_valor_livre_2,
  V1.perc_multa AS Provavel_perc_multa,
  V1.valor_multa AS Provavel_valor_multa,
  V1.perc_mes_juros AS Provavel_perc_mes_juros,
  V1.juros_manual AS Provavel_Juros_Manual,
  V1.OV_Id AS Provavel_ID,
  CAST(NULL AS NUMERIC(18,4)) AS Provavel_Formula1,
  CAST(NULL AS NUMERIC(18,4)) AS Provavel_Formula2,
  CAST(NULL AS NUMERIC(18,4)) AS Provavel_Formula3,
  CAST(NULL AS NUMERIC(18,4)) AS Provavel_Formula4,
  V1.Dt_Multa AS Provavel_Dt_Multa,
  V1.PercMesJurosMulta AS Provavel_Perc_Mes_Juros_Multa,
  V1.DtJurosMulta AS Provavel_Dt_Juros_Multa,
  V1.PercJurosMulta AS Provavel_Perc_Juros_Multa,
  V1.ValorJurosMulta AS Provavel_Juros_Multa,
  V2.valor AS Provavel_Atual_valor,
  V2.moeda_correcao AS Provavel_Atual_moeda_correcao,
  V2.dt_correcao AS Provavel_Atual_dt_correcao,
  V2.dt_juros AS Provavel_Atual_dt_juros,
  V2.perc_juros AS Provavel_Atual_perc_juros,
  V2.valor_juros AS Provavel_Atual_valor_juros,
  V2.valor_correcao AS Provavel_Atual_valor_correcao,
  V2.valor_corrigido AS Provavel_Atual_valor_corrigido,
  V2.descricao AS Provavel_Atual_descricao,
  V2.perc_inss AS Provavel_Atual_perc_inss,
  V2.perc_honorario AS Provavel_Atual_perc_honorario,
  CAST(NULL AS NUMERIC(18,4)) AS Provavel_Atual_valor_inss,
  CAST(NULL AS NUMERIC(18,4)) AS Provavel_Atual_valor_honorario,
  V2.valor_livre_1 AS Provavel_Atual_valor_livre_1,
  V2.valor_livre_2 AS Provavel_Atual_valor_livre_2,
  V2.perc_multa AS Provavel_Atual_perc_multa,
  V2.valor_multa AS Provavel_Atual_valor_multa,
  V2.perc_mes_juros AS Provavel_Atual_perc_mes_juros,
  V2.juros_manual AS Provavel_Atual_Juros_Manual,
  V2.OV_Id AS Provavel_Atual_ID,
  CAST(NULL AS NUMERIC(18,4)) AS Provavel_Atual_Formula1,
  CAST(NULL AS NUMERIC(18,4)) AS Provavel_Atual_Formula2,
  CAST(NULL AS NUMERIC(18,4)) AS Provavel_Atual_Formula3,
  CAST(NULL AS NUMERIC(18,4)) AS Provavel_Atual_Formula4,
  V2.Dt_Multa AS Provavel_Atual_Dt_Multa,
  V2.PercMesJurosMulta AS Provavel_Atual_Perc_Mes_Multa,
  V2.DtJurosMulta AS Provavel_Atual_Dt_Juros_Multa,
  V2.PercJurosMulta AS Provavel_Atual_Perc_Jur_Multa,
  V2.ValorJurosMulta AS Provavel_Atual_Juros_Multa,
  V3.valor AS Arbitrado_valor,
  V3.moeda_correcao AS Arbitrado_moeda_correcao,
  V3.dt_correcao AS Arbitrado_dt_correcao,
  V3.dt_juros AS Arbitrado_dt_juros,
  V3.perc_juros AS Arbitrado_perc_juros,
  V3.valor_juros AS Arbitrado_valor_juros,
  V3.valor_correcao AS Arbitrado_valor_correcao,
  V3.valor_corrigido AS Arbitrado_valor_corrigido,
  V3.descricao AS Arbitrado_descricao,
  V3.perc_inss AS Arbitrado_perc_inss,
  V3.perc_honorario AS Arbitrado_perc_honorario,
  CAST(NULL AS NUMERIC(18,4)) AS Arbitrado_valor_inss,
  CAST(NULL AS NUMERIC(18,4)) AS Arbitrado_valor_honorario,
  V3.valor_livre_1 AS Arbitrado_valor_livre_1,
  V3.valor_livre_2 AS Arbitrado_valor_livre_2,
  V3.perc_multa AS Arbitrado_perc_multa,
  V3.valor_multa AS Arbitrado_valor_multa,
  V3.perc_mes_juros AS Arbitrado_perc_mes_juros,
  V3.juros_manual AS Arbitrado_Juros_Manual,
  V3.OV_Id AS Arbitrado_ID,
  CAST(NULL AS NUMERIC(18,4)) AS Arbitrado_Formula1,
  CAST(NULL AS NUMERIC(18,4)) AS Arbitrado_Formula2,
  CAST(NULL AS NUMERIC(18,4)) AS Arbitrado_Formula3,
  CAST(NULL AS NUMERIC(18,4)) AS Arbitrado_Formula4,
  V3.Dt_Multa AS Arbitrado_Dt_Multa,
  V3.PercMesJurosMulta AS Arbitrado_Perc_Mes_Juros_Multa,
  V3.DtJurosMulta AS Arbitrado_Dt_Juros_Multa,
  V3.PercJurosMulta AS Arbitrado_Perc_Juros_Multa,
  V3.ValorJurosMulta AS Arbitrado_Juros_Multa,
  V4.valor AS Final_valor,
  V4.moeda_correcao AS Final_moeda_correcao,
  V4.dt_correcao AS Final_dt_correcao,
  V4.dt_juros AS Final_dt_juros,
  V4.perc_juros AS Final_perc_juros,
  V4.valor_juros AS Final_valor_juros,
  V4.valor_correcao AS Final_valor_correcao,
  V4.valor_corrigido AS Final_valor_corrigido,
  V4.descricao AS Final_descricao,
  V4.perc_inss AS Final_perc_inss,
  V4.perc_honorario AS Final_perc_honorario,
  CAST(NULL AS NUMERIC(18,4)) AS Final_valor_inss,
  CAST(NULL AS NUMERIC(18,4)) AS Final_valor_honorario,
  V4.valor_livre_1 AS Final_valor_livre_1,
  V4.valor_livre_2 AS Final_valor_livre_2,
  V4.perc_multa AS Final_perc_multa,
  V4.valor_multa AS Final_valor_multa,
  V4.perc_mes_juros AS Final_perc_mes_juros,
  V4.juros_manual AS Final_Juros_Manual,
  V4.OV_Id AS Final_ID,
  CAST(NULL AS NUMERIC(18,4)) AS Final_Formula1,
  CAST(NULL AS NUMERIC(18,4)) AS Final_Formula2,
  CAST(NULL AS NUMERIC(18,4)) AS Final_Formula3,
  CAST(NULL AS NUMERIC(18,4)) AS Final_Formula4,
  V4.Dt_Multa AS Final_Dt_Multa,
  V4.PercMesJurosMulta AS Final_Perc_Mes_Juros_Multa,
  V4.DtJurosMulta AS Final_Dt_Juros_Multa,
  V4.PercJurosMulta AS Final_Perc_Juros_Multa,
  V4.ValorJurosMulta AS Final_Juros_Multa,
  V5.valor AS Sentenca_valor,
  V5.moeda_correcao AS Sentenca_moeda_correcao,
  V5.dt_correcao AS Sentenca_dt_correcao,
  V5.dt_juros AS Sentenca_dt_juros,
  V5.perc_juros AS Sentenca_perc_juros,
  V5.valor_juros AS Sentenca_valor_juros,
  V5.valor_correcao AS Sentenca_valor_correcao,
  V5.valor_corrigido AS Sentenca_valor_corrigido,
  V5.descricao AS Sentenca_descricao,
  V5.perc_inss AS Sentenca_perc_inss,
  V5.perc_honorario AS Sentenca_perc_honorario,
  CAST(NULL AS NUMERIC(18,4)) AS Sentenca_valor_inss,
  CAST(NULL AS NUMERIC(18,4)) AS Sentenca_valor_honorario,
  V5.valor_livre_1 AS Sentenca_valor_livre_1,
  V5.valor_livre_2 AS Sentenca_valor_livre_2,
  V5.perc_multa AS Sentenca_perc_multa,
  V5.valor_multa AS Sentenca_valor_multa,
  V5.perc_mes_juros AS Sentenca_perc_mes_juros,
  V5.juros_manual AS Sentenca_Juros_Manual,
  V5.OV_Id AS Sentenca_ID,
  CAST(NULL AS NUMERIC(18,4)) AS Sentenca_Formula1,
  CAST(NULL AS NUMERIC(18,4)) AS Sentenca_Formula2,
  CAST(NULL AS NUMERIC(18,4)) AS Sentenca_Formula3,
  CAST(NULL AS NUMERIC(18,4)) AS Sentenca_Formula4,
  V5.Dt_Multa AS Sentenca_Dt_Multa,
  V5.PercMesJurosMulta AS Sentenca_Perc_Mes_Juros_Multa,
  V5.DtJurosMulta AS Sentenca_Dt_Juros_Multa,
  V5.PercJurosMulta AS Sentenca_Perc_Juros_Multa,
  V5.ValorJurosMulta AS Sentenca_Juros_Multa,
  V6.valor AS Acordao_valor,
  V6.moeda_correcao AS Acordao_moeda_correcao,
  V6.dt_correcao AS Acordao_dt_correcao,
  V6.dt_juros AS Acordao_dt_juros,
  V6.perc_juros AS Acordao_perc_juros,
  V6.valor_juros AS Acordao_valor_juros,
  V6.valor_correcao AS Acordao_valor_correcao,
  V6.valor_corrigido AS Acordao_valor_corrigido,
  V6.descricao AS Acordao_descricao,
  V6.perc_inss AS Acordao_perc_inss,
  V6.perc_honorario AS Acordao_perc_honorario,
  CAST(NULL AS NUMERIC(18,4)) AS Acordao_valor_inss,
  CAST(NULL AS NUMERIC(18,4)) AS Acordao_valor_honorario,
  V6.valor_livre_1 AS Acordao_valor_livre_1,
  V6.valor_livre_2 AS Acordao_valor_livre_2,
  V6.perc_multa AS Acordao_perc_multa,
  V6.valor_multa AS Acordao_valor_multa,
  V6.perc_mes_juros AS Acordao_perc_mes_juros,
  V6.juros_manual AS Acordao_Juros_Manual,
  V6.OV_Id AS Acordao_ID,
  CAST(NULL AS NUMERIC(18,4)) AS Acordao_Formula1,
  CAST(NULL AS NUMERIC(18,4)) AS Acordao_Formula2,
  CAST(NULL AS NUMERIC(18,4)) AS Acordao_Formula3,
  CAST(NULL AS NUMERIC(18,4)) AS Acordao_Formula4,
  V6.Dt_Multa AS Acordao_Dt_Multa,
  V6.PercMesJurosMulta AS Acordao_Perc_Mes_Juros_Multa,
  V6.DtJurosMulta AS Acordao_Dt_Juros_Multa,
  V6.PercJurosMulta AS Acordao_Perc_Juros_Multa,
  V6.ValorJurosMulta AS Acordao_Juros_Multa,
  O.Id_ObjetoMov AS Identificador,
  P.Moeda_Correcao AS Moeda_Correcao_Pasta,
  CAST(NULL AS VARCHAR(255)) AS PesquisaMotivo,
  CAST(NULL AS VARCHAR(255)) AS ResponsavelNome,
  V0.PercMesJurosMulta AS Valor_PercMesJurosMulta,
  V0.DtJurosMulta AS Valor_dtJurosMulta,
  V0.PercJurosMulta AS Valor_PercJurosMulta,
  V0.ValorJurosMulta AS Valor_ValorJurosMulta,
  V1.PercMesJurosMulta AS Provavel_PercMesJurosMulta,
  V1.DtJurosMulta AS Provavel_DtJurosMulta,
  V1.PercJurosMulta AS Provavel_PercJurosMulta,
  V1.ValorJurosMulta AS Provavel_ValorJurosMulta,
  V2.PercMesJurosMulta AS Provavel_Atual_PercMesJurosMul,
  V2.DtJurosMulta AS Provavel_Atual_DtJurosMulta,
  V2.PercJurosMulta AS Provavel_Atual_PercJurosMulta,
  V2.ValorJurosMulta AS Provavel_Atual_ValorJurosMulta,
  V3.PercMesJurosMulta AS Arbitrado_PercMesJurosMulta,
  V3.DtJurosMulta AS Arbitrado_DtJurosMulta,
  V3.PercJurosMulta AS Arbitrado_PercJurosMulta,
  V3.ValorJurosMulta AS Arbitrado_ValorJurosMulta,
  V4.PercMesJurosMulta AS Final_PercMesJurosMulta,
  V4.DtJurosMulta AS Final_DtJurosMulta,
  V4.PercJurosMulta AS Final_PercJurosMulta,
  V4.ValorJurosMulta AS Final_ValorJurosMulta,
  V5.PercMesJurosMulta AS Sentenca_PercMesJurosMulta,
  V5.DtJurosMulta AS Sentenca_DtJurosMulta,
  V5.PercJurosMulta AS Sentenca_PercJurosMulta,
  V5.ValorJurosMulta AS Sentenca_ValorJurosMulta,
  V6.PercMesJurosMulta AS Acordao_PercMesJurosMulta,
  V6.DtJurosMulta AS Acordao_DtJurosMulta,
  V6.PercJurosMulta AS Acordao_PercJurosMulta,
  V6.ValorJurosMulta AS Acordao_ValorJurosMulta
FROM Rirod_ObjetosMov O
  LEFT JOIN Rirod_Pastas P ON P.Codigo_Comp = O.Codigo_Comp
  LEFT JOIN Rirod_Objetos OB ON OB.Codigo = O.Objeto
  LEFT JOIN Rirod_decisoes DC ON DC.Codigo = O.Decisao
  LEFT JOIN Rirod_Tribunais T ON T.Codigo = O.Tribunal
  LEFT JOIN Rirod_Distribuicao D ON D.D_Codigo = O.D_Codigo
  LEFT JOIN Rirod_Instancia I ON I.Codigo = D.D_Codigo_Inst
  LEFT JOIN Rirod_Tipo_Objeto TOB ON TOB.Codigo = CAST(O.codigo_tipo_objeto AS VARCHAR(15))
  LEFT JOIN Rirod_Causa_Pedir CP ON CP.Id_Causa_Pedir = O.Id_Causa_Pedir
  LEFT JOIN Rirod_Causa_Real CR ON CR.Id_Causa_Real = O.Id_Causa_Real
  LEFT JOIN Rirod_Objetos_Motivo MT ON MT.OM_Id = O.OM_Id
  LEFT JOIN Rirod_OutraParte_Pasta OPP ON OPP.Id = O.Id_OutraParte_Pasta
  LEFT JOIN Rirod_Outra_Parte OP ON OP.I_Cod = OPP.Id_OutraParte
  LEFT JOIN Rirod_Objetos_Valores V0 ON V0.OV_Id = (SELECT MAX(VX.OV_Id) FROM Rirod_Objetos_Valores VX WHERE VX.ObjetoMov_Id = O.Id_ObjetoMov AND VX.objeto_campo = 'ValorObj')
  LEFT JOIN Rirod_Objetos_Valores V1 ON V1.OV_Id = (SELECT MAX(VX.OV_Id) FROM Rirod_Objetos_Valores VX WHERE VX.ObjetoMov_Id = O.Id_ObjetoMov AND VX.objeto_campo = 'ValorPObj')
  LEFT JOIN Rirod_Objetos_Valores V2 ON V2.OV_Id = (SELECT MAX(VX.OV_Id) FROM Rirod_Objetos_Valores VX WHERE VX.ObjetoMov_Id = O.Id_ObjetoMov AND VX.objeto_campo = 'ValorPObj_Atual')
  LEFT JOIN Rirod_Objetos_Valores V3 ON V3.OV_Id = (SELECT MAX(VX.OV_Id) FROM Rirod_Objetos_Valores VX WHERE VX.ObjetoMov_Id = O.Id_ObjetoMov AND VX.objeto_campo = 'ValorCond_O')
  LEFT JOIN Rirod_Objetos_Valores V4 ON V4.OV_Id = (SELECT MAX(VX.OV_Id) FROM Rirod_Objetos_Valores VX WHERE VX.ObjetoMov_Id = O.Id_ObjetoMov AND VX.objeto_campo = 'ValorFinal_O')
  LEFT JOIN Rirod_Objetos_Valores V5 ON V5.OV_Id = (SELECT MAX(VX.OV_Id) FROM Rirod_Objetos_Valores VX WHERE VX.ObjetoMov_Id = O.Id_ObjetoMov AND VX.objeto_campo = 'ValorSetencaObj')
  LEFT JOIN Rirod_Objetos_Valores V6 ON V6.OV_Id = (SELECT MAX(VX.OV_Id) FROM Rirod_Objetos_Valores VX WHERE VX.ObjetoMov_Id = O.Id_ObjetoMov AND VX.objeto_campo = 'ValorAcordaoObj');
///

*** 4.11.D005
-- The folders' lawsuits (distributions) with their instance, court, division and movement.
-- Without a source (NULL): D_NumPrcMasc.
DROP VIEW IF EXISTS vw_rirod_distribuicoes_comp;
CREATE VIEW vw_rirod_distribuicoes_comp AS
SELECT
  D.D_Codigo AS D_Codigo,
  D.Codigo_Comp AS pasta,
  D.D_Codigo_Inst AS Cod_instacia,
  I.Descicao AS descicao,
  D.D_NumPrc AS NumeroProcesso,
  D.D_Data_Ent AS D_Data_Ent,
  D.D_Data_Sai AS D_Data_Sai,
  D.D_Atual AS Atual,
  D.D_Tribunal AS Cod_tribunal,
  T.Descricao AS Tribunal,
  D.cod_vara AS Cod_vara,
  V.Descricao AS vara,
  D.D_Obs AS D_Obs,
  D.D_UF AS D_UF,
  D.D_Comarca AS D_Comarca,
  D.D_Protocolo AS D_Protocolo,
  D.d_ultimo_evento AS d_ultimo_evento,
  D.d_data_ult_evento AS d_data_ult_evento,
  COALESCE(V.Descricao, '') || ' - ' || COALESCE(D.D_Comarca, '') AS Vara_Comarca,
  CAST(NULL AS VARCHAR(255)) AS D_NumPrcMasc,
  D.D_Atual AS D_Atual,
  D.hectares AS Hectares,
  D.D_Vara AS CodVara,
  D.num_vara AS Num_Vara,
  D.D_NumPrc_Sonumeros AS NumPrc_Sonumeros,
  D.D_Protocolo_Sonumeros AS Protocolo_Sonumeros,
  D.PluvoDataUlt AS PluvoDataUlt,
  D.Situacao AS Situacao,
  D.CodMov AS CodMov,
  D.D_Origem AS D_Origem,
  CM.Descricao AS DescMov
FROM Rirod_Distribuicao D
  LEFT JOIN Rirod_Instancia I ON I.Codigo = D.D_Codigo_Inst
  LEFT JOIN Rirod_Tribunais T ON T.Codigo = D.D_Tribunal
  LEFT JOIN Rirod_Varas V ON V.Codigo = D.cod_vara
  LEFT JOIN Rirod_CodMov CM ON CM.Codigo = D.CodMov;
///

*** 4.11.D006
-- The folders' co-parties that are clients.
DROP VIEW IF EXISTS vw_rirod_litis_comp;
CREATE VIEW vw_rirod_litis_comp AS
SELECT
  L.Codigo_Comp AS Pasta,
  C.Nome AS Cliente,
  L.Percentual AS Percentual,
  ST.nome AS Status,
  L.Cliente AS Cod_Cliente,
  L.Codigo_Posicionamento AS Codigo_Posicionamento,
  L.L_Id AS L_ID
FROM Rirod_Litis L
  LEFT JOIN Rirod_CliFor C ON C.Codigo = L.Cliente
  LEFT JOIN rirod_status_litis ST ON ST.codigo = L.codigo_status;
///

*** 4.11.D007
-- The folders' co-parties that are not clients.
DROP VIEW IF EXISTS vw_rirod_naocli_comp;
CREATE VIEW vw_rirod_naocli_comp AS
SELECT
  N.Codigo_Comp AS Pasta,
  N.Nome AS Nome,
  ST.nome AS Status,
  N.I_Cod_Outra_Parte AS Cod_Outra_Parte,
  N.CPF_CNPJ AS CPF_CNPJ,
  N.Codigo_Posicionamento AS Codigo_Posicionamento,
  N.LNC_Id AS LNC_ID
FROM Rirod_Litis_NaoCliente N
  LEFT JOIN rirod_status_litis ST ON ST.codigo = N.codigo_status;
///

*** 4.11.D008
-- The lawsuits' unfoldings: no table of this system keeps them, so the view has its columns and no row.
-- Without a source (NULL): Desdobramentos.
DROP VIEW IF EXISTS vw_Rirod_Distribuicao_Desdobramentos;
CREATE VIEW vw_Rirod_Distribuicao_Desdobramentos AS
SELECT
  CAST(NULL AS VARCHAR(255)) AS Desdobramentos,
  P.Codigo_Comp AS Pasta
FROM Rirod_Pastas P
  WHERE 1 = 0;
///

*** 4.11.D009
-- The folders' labour data with the names of their registry entries.
DROP VIEW IF EXISTS vw_rirod_Trabalhista_comp;
CREATE VIEW vw_rirod_Trabalhista_comp AS
SELECT
  W.usuario AS Usuario,
  W.data_cad AS Data_Cad,
  W.codigo_comp AS Pasta,
  W.numero_matricula AS Numero_Matricula,
  W.data_admissao AS Data_Admissao,
  W.data_demissao AS Data_Demissao,
  K_TipoContrato.descricao AS TipoContrato,
  K_Empregador.descricao AS Empregador,
  K_ContratoAtivo.descricao AS ContratoAtivo,
  K_Perito.descricao AS Perito,
  K_PeritoMedico.descricao AS PeritoMedico,
  K_PeritoEngenheiro.descricao AS PeritoEngenheiro,
  K_JuizPrimeiraInstancia.descricao AS JuizPrimeiraInstancia,
  K_RelatorSegundaInstancia.descricao AS RelatorSegundaInstancia,
  K_RelatorTS.descricao AS RelatorTS,
  K_RelatorSTF.descricao AS RelatorSTF,
  K_Laudo.descricao AS Laudo,
  K_LaudoMedico.descricao AS LaudoMedico,
  K_LaudoEngenheiro.descricao AS LaudoEngenheiro,
  K_Caracterizacao.descricao AS Caracterizacao,
  W.nexo AS Nexo,
  W.responsabilidade AS Responsabilidade,
  K_CapacidadeLaboral.descricao AS CapacidadeLaboral,
  W.id AS ID,
  K_PeritoContabil.descricao AS PeritoContabil,
  W.valor_total AS Total,
  W.valor_liquido AS Valor_Liquido
FROM Rirod_Trabalhista W
  LEFT JOIN Rirod_Trabalhista_Cadastro K_TipoContrato ON K_TipoContrato.id = W.codigo_tipo_contratacao
  LEFT JOIN Rirod_Trabalhista_Cadastro K_Empregador ON K_Empregador.id = W.codigo_empregador
  LEFT JOIN Rirod_Trabalhista_Cadastro K_ContratoAtivo ON K_ContratoAtivo.id = W.codigo_contratoativo
  LEFT JOIN Rirod_Trabalhista_Cadastro K_Perito ON K_Perito.id = W.codigo_perito
  LEFT JOIN Rirod_Trabalhista_Cadastro K_PeritoMedico ON K_PeritoMedico.id = W.codigo_peritomedico
  LEFT JOIN Rirod_Trabalhista_Cadastro K_PeritoEngenheiro ON K_PeritoEngenheiro.id = W.codigo_peritoengenheiro
  LEFT JOIN Rirod_Trabalhista_Cadastro K_JuizPrimeiraInstancia ON K_JuizPrimeiraInstancia.id = W.codigo_juiz_primeirainsta
  LEFT JOIN Rirod_Trabalhista_Cadastro K_RelatorSegundaInstancia ON K_RelatorSegundaInstancia.id = W.codigo_relator_segundainsta
  LEFT JOIN Rirod_Trabalhista_Cadastro K_RelatorTS ON K_RelatorTS.id = W.codigo_relator_TS
  LEFT JOIN Rirod_Trabalhista_Cadastro K_RelatorSTF ON K_RelatorSTF.id = W.codigo_relator_STF
  LEFT JOIN Rirod_Trabalhista_Cadastro K_Laudo ON K_Laudo.id = W.codigo_laudo
  LEFT JOIN Rirod_Trabalhista_Cadastro K_LaudoMedico ON K_LaudoMedico.id = W.codigo_laudomedico
  LEFT JOIN Rirod_Trabalhista_Cadastro K_LaudoEngenheiro ON K_LaudoEngenheiro.id = W.codigo_laudoengenheiro
  LEFT JOIN Rirod_Trabalhista_Cadastro K_Caracterizacao ON K_Caracterizacao.id = W.codigo_caracterizacao
  LEFT JOIN Rirod_Trabalhista_Cadastro K_CapacidadeLaboral ON K_CapacidadeLaboral.id = W.codigo_capacidadelaboral
  LEFT JOIN Rirod_Trabalhista_Cadastro K_PeritoContabil ON K_PeritoContabil.id = W.codigo_peritocontabil;
///

*** 4.11.D010
-- The products of the folders.
DROP VIEW IF EXISTS VW_Rirod_Pasta_Produto_Comp;
CREATE VIEW VW_Rirod_Pasta_Produto_Comp AS
SELECT
  P.Codigo_Comp AS Pasta,
  PR.descricao AS Produto,
  MK.descricao AS Marca,
  X.ano_fab AS Ano_Fab,
  X.modelo AS Modelo,
  X.serie AS Serie,
  X.cod_msn AS Cod_Msn,
  X.cor AS Cor,
  X.garantia AS Garantia,
  X.data_compra AS Data_Compra,
  X.valor_prod AS Valor_Prod
FROM Rirod_Pasta_Produto X
  JOIN Rirod_Pastas P ON P.id_pasta = X.id_pasta
  LEFT JOIN rirod_produto PR ON PR.id_produto = X.id_produto
  LEFT JOIN Rirod_Produto_Marca MK ON MK.id_marca = X.id_marca;
///

*** 4.11.D011
-- The legal opinions of the folders.
DROP VIEW IF EXISTS VW_Rirod_Pareceres_Comp;
CREATE VIEW VW_Rirod_Pareceres_Comp AS
SELECT
  X.Codigo_Comp AS Pasta,
  X.Legislacao AS Legislacao,
  X.Numero AS Numero,
  X.ART_Numero AS Art_Numero,
  X.ART_Letra AS Art_Letra,
  X.PAR_Numero AS Par_Numero,
  X.PAR_Letra AS Par_Letra,
  X.INC_Numero AS Inc_Numero,
  X.INC_Letra AS Inc_Letra,
  X.ALINEA_Letra AS Alinea_Letra,
  X.ALINEA_Numero AS Alinea_Numero,
  X.PalavrasChaves AS PalavrasChaves,
  X.Id AS ID
FROM Rirod_Pareceres X;
///
