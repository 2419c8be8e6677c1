/*
 * Hands three statements to the caller as text to bind and run, and runs the counts and totals
 * itself. The guaranteed-minimum tables know the folder by its numeric id, while
 * Rirod_FatProc_Assoc knows it by its code, so the two keys are not interchangeable.
 */
#include "billing/data/fatminimopastasdados.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::billing::dados {

using ::lavrix::text::s;

QString SqlConfiguracaoFatMinimoPasta()
{
    return s("SELECT Id, Id_Pasta, MesAnoIni, MesesFaturados, ValorFaturado, ParticipaFatMinimo "
             "FROM Rirod_FatMinimo_Pastas WHERE Id_Pasta = :pasta");
}

QString SqlReceitasFatMinimoPasta()
{
    // MesAnoFat is "MM/YYYY" text, so the year is cut out and sorted before the month: "12/2023"
    // comes before "01/2024", which plain text order would reverse. C.* already brings a Valor,
    // hence the alias on m.Valor.
    return s("SELECT C.*, m.MesAnoFat, m.FatSaldo, m.Valor AS ValorPasta, m.ValorOr AS ValorOrPasta "
             "FROM Rirod_FatMinimo_CPR m JOIN Rirod_ContaPR C ON C.Cpr_Ident = m.Cpr_Ident "
             "WHERE m.Id_Pasta = :pasta AND m.Cancelada = 0 "
             "ORDER BY SUBSTR(m.MesAnoFat, 4, 4), SUBSTR(m.MesAnoFat, 1, 2), m.Id");
}

QString SqlReceitasProcessosPasta()
{
    // IN lists a receivable once even when several links point to it, where a join would repeat
    // it. The LEFT JOINs keep receivables without a matching client, sector or entry type, and a
    // Status outside 0 to 7 gives a NULL caption.
    return s("SELECT C.TipoDoc, C.NumDoc, C.Cliente, cf.Nome AS NomeCliente, C.Centro, st.Descricao AS DescSetor, "
             "C.Valor, C.Dt_Aceite, C.Dt_Vencim, C.Dt_Progr, C.Valor_Pg, C.TipoLan, tl.Descricao AS DescTipoLan, "
             "CASE C.Status WHEN 0 THEN 'Aguard. Departamento' WHEN 1 THEN 'Aguard. Diretoria' "
             "WHEN 2 THEN 'Liberado p/ Baixa' WHEN 3 THEN 'Baixado Parcialmente' WHEN 4 THEN 'Baixado' "
             "WHEN 5 THEN 'Cancelado' WHEN 6 THEN 'Não Aprovado' WHEN 7 THEN 'Aguardando Câmbio' END AS StatusCPR, "
             "C.Cpr_Ident FROM Rirod_ContaPR C "
             "LEFT JOIN Rirod_CliFor cf ON cf.Codigo = C.Cliente "
             "LEFT JOIN Rirod_Setor st ON st.Codigo = C.Centro "
             "LEFT JOIN Rirod_Tipolan tl ON tl.Codigo = C.TipoLan "
             "WHERE C.Cpr_Ident IN (SELECT a.Cpr_Ident FROM Rirod_FatProc_Assoc a WHERE a.Codigo_Comp = :codigo) "
             "ORDER BY C.Dt_Vencim, C.Cpr_Ident");
}

int VinculosProcessosPasta(db::Database& db, const QString& codigoPasta)
{
    // Counts link rows whatever their StatusFatura, so the result can exceed the number of
    // receivables listed.
    return db.scalar(s("SELECT COUNT(*) FROM Rirod_FatProc_Assoc WHERE Codigo_Comp = :c"), {{s("c"), codigoPasta}}).toInt();
}

TotaisFatMinimoPasta LeTotaisFatMinimoPasta(db::Database& db, int idPasta)
{
    const db::Params p{{s("p"), idPasta}};
    db::Query q = db.select(s("SELECT COUNT(*) AS Meses, COALESCE(SUM(ValorOr), 0) AS Valor FROM Rirod_FatMinimo_CPR "
                              "WHERE Id_Pasta = :p AND Cancelada = 0"),
                            p);
    TotaisFatMinimoPasta t;
    if (q.next()) {
        t.meses = q.toInt(s("Meses"));
        t.valor = q.money(s("Valor"));
    }
    db::Query e = db.select(s("SELECT COALESCE(MesesFaturados, 0) AS Meses, COALESCE(ValorFaturado, 0) AS Valor "
                              "FROM Rirod_FatMinimo_Pastas WHERE Id_Pasta = :p"),
                            p);
    // Without a settings row only the invoiced months count. Three invoiced months totalling
    // 300.00 plus two on entry worth 150.00 give 5 and 450.00.
    if (e.next()) {
        t.meses += e.toInt(s("Meses"));
        t.valor += e.money(s("Valor"));
    }
    return t;
}

} // namespace lavrix::billing::dados
