-- The agenda's list view: every deadline with its folder, client, lawyers,
-- unit, court, sector, sub-statuses, groups and current lawsuit data, and the
-- owner's client name (a folder, a contract or a "CRM:" client). Made again
-- on every replay, so a structure section that changes a table it reads only
-- has to drop it.

*** 1.73.D001
DROP VIEW IF EXISTS VW_Rirod_Agenda;
CREATE VIEW VW_Rirod_Agenda AS
  SELECT A.Ident, A.Pasta, A.id_pasta, A.Mov, A.CodMov, A.P_Cliente, A.Unidade, A.AG_Setor, A.WF_Id,
    A.Advogado, A.Advogado_or, A.Advogado_sol, A.CodAdvogadoEMail, A.user_update_ag,
    A.Data, A.Data_Prazo, A.prazo_fatal, A.Aviso_dias, A.Data_prazoFim, A.Data_Fech, A.Data_criacao,
    A.Data_backoffice, A.Data_delegacao, A.Data_correspondente, A.Data_cumprimento, A.Data_confirmacao, A.date_update_ag,
    A.Status, A.Ag_EOS, A.AG_tipo, A.Ag_StatusExecucao, A.Ag_Prioridade, A.prazo_lido, A.Prazo_Interm, A.prazo_remarcado,
    A.SubStatus_Prazo, A.BackOffice, A.SubStatus, A.status_correspondente, A.valor_agenda, A.valor_faturado, A.Fatura,
    A.Obs, A.AudienciaVirtual, A.LinkAudiencia1, A.LinkAudiencia2, A.EProtocolo, A.IDDistribuicaoProtocolo,
    A.QtdArqsProtocolo, A.formulario_id, A.envio_alerta, A.lat_cumpri_prazo, A.lon_cumpri_prazo, A.chaveSync,
    P.Cliente, P.Comarca, P.UF, P.Tribunal, P.NumPrc1, P.NumPrc2, P.NumPrc3, P.NumPrc4, P.Descricao, P.Varas,
    P.OutraParte, P.Setor, P.PA_Workflowstatus, P.PrcDigital, P.PRConta, P.ValorCausa, P.TipoDemanda,
    P.litisconsorcio AS PastaLitisConsorcio, P.Litis, COALESCE(P.PrcEstrategico, 0) AS PastaProcessoEstrategico,
    M.Descricao AS Mov_ext, AD.Nome AS Advogado_ext, AO.Nome AS NomeInseridoPor, ASOL.Nome AS NomeAdvogadoSol,
    U.Descricao AS NomeUnidade, T.Descricao AS Tribunal_ext, S.Descricao AS DescricaoSetor,
    SS.descricao AS SubStatus_ext, SSP.Descricao AS SubStatusPrazo, G.Descricao AS GrupoEconomico_ext,
    GF.nome_grupofinanceiro AS GrupoFinanceiro_ext, P.PRConta AS DescContaIdent, C.Razao,
    substr(PM.Descricao, 1, 2000) AS DescMov,
    COALESCE(M.Prazo_Aceitar_Corresp, 4) AS Prazo_Aceitar_Corresp,
    COALESCE(M.Prazo_Cumprir_Corresp, 1) AS Prazo_Cumprir_Corresp,
    C.codigo_grupofinanceiro, C.GrupoCli,
    (SELECT D.D_Obs FROM Rirod_Distribuicao D WHERE D.Codigo_Comp = A.Pasta AND D.D_Atual = 1
      ORDER BY D.D_Codigo DESC LIMIT 1) AS Observacao_Processo,
    (SELECT D.D_UF FROM Rirod_Distribuicao D WHERE D.Codigo_Comp = A.Pasta AND D.D_Atual = 1
      ORDER BY D.D_Codigo DESC LIMIT 1) AS UF_Comarca,
    CASE WHEN (SELECT MAX(vara_separada) FROM Rirod_Default_) = 1
      THEN (SELECT COALESCE(CAST(D.num_vara AS VARCHAR(10)), '') || ' - ' || COALESCE(V.Descricao, '')
            FROM Rirod_Distribuicao D LEFT JOIN Rirod_Varas V ON V.Codigo = D.cod_vara
            WHERE D.Codigo_Comp = A.Pasta AND D.D_Atual = 1 ORDER BY D.D_Codigo DESC LIMIT 1)
      ELSE COALESCE(VF.Descricao, P.Varas) END AS VarasDesc,
    COALESCE((SELECT D.D_Vara FROM Rirod_Distribuicao D WHERE D.Codigo_Comp = A.Pasta AND D.D_Atual = 1
      ORDER BY D.D_Data_Ent DESC, D.D_Codigo DESC LIMIT 1), '') AS Vara_Ext,
    COALESCE(C.Nome,
      (SELECT X.Nome FROM Rirod_Contratos K JOIN Rirod_CliFor X ON X.Codigo = K.Cliente WHERE CAST(K.Numero AS VARCHAR(70)) = A.Pasta LIMIT 1),
      CASE WHEN upper(substr(A.Pasta, 1, 4)) = 'CRM:'
             AND EXISTS (SELECT 1 FROM Rirod_Contato K WHERE K.Cliente = substr(A.Pasta, 5))
           THEN (SELECT X.Nome FROM Rirod_CliFor X WHERE X.Codigo = substr(A.Pasta, 5)) END,
      '') AS Cliente_ext
  FROM Rirod_Agenda_table A
  LEFT JOIN Rirod_Pastas P ON P.Codigo_Comp = A.Pasta
  LEFT JOIN Rirod_CliFor C ON C.Codigo = P.Cliente
  LEFT JOIN Rirod_CodMov M ON M.Codigo = A.CodMov
  LEFT JOIN Rirod_ProcMov PM ON PM.Ident = A.Mov
  LEFT JOIN Rirod_Advogado AD ON AD.Codigo = A.Advogado
  LEFT JOIN Rirod_Advogado AO ON AO.Codigo = A.Advogado_or
  LEFT JOIN Rirod_Advogado ASOL ON ASOL.Codigo = A.Advogado_sol
  LEFT JOIN Rirod_Unidade U ON U.Codigo = A.Unidade
  LEFT JOIN Rirod_Tribunais T ON T.Codigo = P.Tribunal
  LEFT JOIN Rirod_Setor S ON S.Codigo = P.Setor
  LEFT JOIN Rirod_Agenda_SubStatus SS ON SS.codigo = A.SubStatus
  LEFT JOIN Rirod_Agenda_SubStatusPrazo SSP ON SSP.Codigo = A.SubStatus_Prazo
  LEFT JOIN Rirod_GrupoCliente G ON G.Codigo = C.GrupoCli
  LEFT JOIN Rirod_GrupoFinanceiro GF ON GF.codigo_grupofinanceiro = C.codigo_grupofinanceiro
  LEFT JOIN Rirod_Varas VF ON VF.Codigo = P.Varas
  WHERE A.AG_tipo = 0;
///
