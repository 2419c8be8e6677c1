-- The financial report generator's views: the payables and receivables and their payments with
-- the names their codes stand for (document type, client or supplier, sector, launch type,
-- account, unit, client account, contract), the kind and the settled flag in words, the status
-- described, the month of each payment and the year and month (yyyymm) of a record's due and
-- competence dates.
-- The date texts (dd/mm/yyyy) are written by the program, the same on both engines. Made again
-- on every replay.

*** 4.65.D001
DROP VIEW IF EXISTS VW_Rirod_ContaPr_Ext;
CREATE VIEW VW_Rirod_ContaPr_Ext AS
SELECT
  CPR.Cpr_ident AS Cpr_ident, CPR.Tipodoc AS Tipodoc, TD.Descricao AS Desc_Tipodoc, CPR.Numdoc AS Numdoc,
  CPR.Cliente AS Cliente, CF.Razao AS Desc_Cliente, CPR.Tipo AS Tipo,
  CASE WHEN CPR.Tipo = 'P' THEN 'Pagar' ELSE 'Receber' END AS Desc_Tipo,
  CPR.Centro AS Centro, ST.Descricao AS Desc_Centro, CPR.TipodocOr AS TipodocOr, CPR.NumDocOr AS NumDocOr,
  CPR.Valor AS Valor, CPR.Dt_aceite AS Dt_aceite, CPR.Dt_Vencim AS Dt_Vencim, CPR.Dt_Progr AS Dt_Progr,
  CPR.Valor_pg AS Valor_pg, CPR.Multa AS Multa, CPR.Juros AS Juros, CPR.Tipolan AS Tipolan, TL.Descricao AS Desc_Tipolan,
  CPR.Desconto AS Desconto, CPR.Baixado AS Baixado,
  CASE WHEN COALESCE(CPR.Baixado, 0) = 0 THEN 'Não' ELSE 'Sim' END AS Desc_Baixado,
  CPR.Dt_baixa AS Dt_baixa, CPR.Portador AS Portador, BC.Descricao AS Desc_Portador, CPR.Status AS Status,
  CASE CPR.Status WHEN 0 THEN 'Aguardando Departamento' WHEN 1 THEN 'Aguardando Diretoria'
    WHEN 2 THEN 'Liberado p/ Baixa' WHEN 3 THEN 'Baixado Parcialmente' WHEN 4 THEN 'Baixado'
    WHEN 5 THEN 'Cancelado' WHEN 6 THEN 'Não Aprovado' WHEN 7 THEN 'Aguardando Câmbio' ELSE '' END AS Desc_Status,
  CPR.id_substatus AS id_substatus, CPR.Historico AS Historico, CPR.Obs AS Obs, CPR.NumNf AS NumNf, CPR.Valor_Or AS Valor_Or, CPR.Bordero AS Bordero,
  CPR.Dt_envio AS Dt_envio, CPR.Repr AS Repr, CPR.Irrf AS Irrf, CPR.Dt_Digit AS Dt_Digit, CPR.Autoriz AS Autoriz,
  CPR.Codigo_Comp AS Codigo_Comp, CPR.Unidade AS Unidade, UN.Descricao AS Desc_Unidade, CPR.Moeda AS Moeda,
  CPR.CSLL AS CSLL, CPR.COFINS AS COFINS, CPR.PIS AS PIS, CPR.ISS AS ISS, CPR.INSS AS INSS,
  CPR.PRConta AS PRConta, PC.Descricao AS Desc_PRConta, CPR.Contrato AS Contrato, CPR.Origem_cpr AS Origem_cpr,
  CPR.Ident_Rate AS Ident_Rate, CPR.codRemessa AS codRemessa, CPR.StatusCob AS StatusCob, CPR.NumeroBanco AS NumeroBanco,
  CPR.nossonumero AS nossonumero, CPR.numprocesso AS numprocesso, CPR.cliente_servico AS cliente_servico,
  CPR.DCSLL AS DCSLL, CPR.CCSLL AS CCSLL, CPR.DCOFINS AS DCOFINS, CPR.CCOFINS AS CCOFINS, CPR.DPIS AS DPIS,
  CPR.CPIS AS CPIS, CPR.DISS AS DISS, CPR.CISS AS CISS, CPR.DINSS AS DINSS, CPR.CINSS AS CINSS, CPR.DIR AS DIR,
  CPR.CIR AS CIR, CPR.EXPORTADO_MAQ AS EXPORTADO_MAQ, CPR.EXPORTADO AS EXPORTADO,
--@sqlite
  strftime('%Y%m', CPR.Dt_Vencim) AS MesV, strftime('%Y%m', CPR.Dt_aceite) AS MesA,
--@end
--@postgres
  to_char(CPR.Dt_Vencim, 'YYYYMM') AS MesV, to_char(CPR.Dt_aceite, 'YYYYMM') AS MesA,
--@end
  CT.Numero AS NumeroContrato, CT.Tipo AS TipoContrato, CT.Dt_Inicio AS Dt_Inicio, CT.Dt_Fim AS Dt_Fim
FROM Rirod_ContaPR CPR
LEFT JOIN Rirod_Tipodoc TD ON TD.Codigo = CPR.Tipodoc
LEFT JOIN Rirod_CliFor CF ON CF.Codigo = CPR.Cliente
LEFT JOIN (SELECT Codigo, MIN(Descricao) AS Descricao FROM Rirod_Setor GROUP BY Codigo) ST ON ST.Codigo = CPR.Centro
LEFT JOIN Rirod_Tipolan TL ON TL.Codigo = CPR.Tipolan
LEFT JOIN rirod_banco BC ON BC.Codigo = CPR.Portador
LEFT JOIN (SELECT Codigo, MIN(Descricao) AS Descricao FROM Rirod_Unidade GROUP BY Codigo) UN ON UN.Codigo = CPR.Unidade
LEFT JOIN Rirod_ProjetoConta PC ON PC.Cliente = CPR.Cliente AND PC.Codigo = CPR.PRConta
LEFT JOIN Rirod_Contratos CT ON CT.Numero = CPR.Contrato;

DROP VIEW IF EXISTS VW_Rirod_ContPrBx_Ext;
CREATE VIEW VW_Rirod_ContPrBx_Ext AS
SELECT
  BX.B_Ident AS B_Ident, BX.Tipodoc AS Tipodoc, TD.Descricao AS Desc_Tipodoc, BX.Numdoc AS Numdoc,
  BX.Cliente AS Cliente, CF.Razao AS Desc_Cliente, BX.Tipo AS Tipo,
  CASE WHEN BX.Tipo = 'P' THEN 'Pagar' ELSE 'Receber' END AS Desc_Tipo,
  BX.TipodocOr AS TipodocOr, BX.NumDocOr AS NumDocOr, BX.Tipolan AS Tipolan, TL.Descricao AS Desc_Tipolan,
  BX.Valor AS Valor, BX.Centro AS Centro, ST.Descricao AS Desc_Centro, BX.Dt_baixa AS Dt_baixa,
  BX.Portador AS Portador, BC.Descricao AS Desc_Portador, BX.Obs AS Obs, BX.NumNf AS NumNf, BX.Juros AS Juros,
  BX.Repr AS Repr, BX.Dt_Compet AS Dt_Compet, BX.DT_Concil AS DT_Concil, BX.Codigo_Comp AS Codigo_Comp,
  BX.Unidade AS Unidade, UN.Descricao AS Desc_Unidade, BX.PRConta AS PRConta, PC.Descricao AS Desc_PRConta,
  BX.Contrato AS Contrato, BX.Ident_Cpr AS Ident_Cpr, BX.origem_cpr AS origem_cpr, BX.Ident_Rate AS Ident_Rate,
--@sqlite
  CAST(strftime('%m', BX.Dt_baixa) AS INTEGER) AS Mes,
--@end
--@postgres
  CAST(EXTRACT(MONTH FROM BX.Dt_baixa) AS INTEGER) AS Mes,
--@end
  BX.exportado AS exportado, BX.cliente_servico AS cliente_servico, BX.moeda AS moeda, BX.dataCambioBX AS dataCambioBX
FROM Rirod_ContPrBx BX
LEFT JOIN Rirod_Tipodoc TD ON TD.Codigo = BX.Tipodoc
LEFT JOIN Rirod_CliFor CF ON CF.Codigo = BX.Cliente
LEFT JOIN (SELECT Codigo, MIN(Descricao) AS Descricao FROM Rirod_Setor GROUP BY Codigo) ST ON ST.Codigo = BX.Centro
LEFT JOIN Rirod_Tipolan TL ON TL.Codigo = BX.Tipolan
LEFT JOIN rirod_banco BC ON BC.Codigo = BX.Portador
LEFT JOIN (SELECT Codigo, MIN(Descricao) AS Descricao FROM Rirod_Unidade GROUP BY Codigo) UN ON UN.Codigo = BX.Unidade
LEFT JOIN Rirod_ProjetoConta PC ON PC.Cliente = BX.Cliente AND PC.Codigo = BX.PRConta;
///
