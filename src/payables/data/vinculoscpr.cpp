/*
 * Reads what a single payable or receivable is linked to and the data for its printed voucher. The
 * presence flags come from one query run at once, while the folder and expense lists are returned
 * as statement text with bound values for the caller to run. Everything is keyed by the record's
 * Cpr_ident, and nothing is written.
 */
#include "payables/data/vinculoscpr.h"

#include "platform/db/query.h"

namespace lavrix::payables {

namespace {
// Decodes as UTF-8 so that accented literals such as "Não informado" keep their characters.
QString svc(const char* t) { return QString::fromUtf8(t); }
} // namespace

// An id of zero or less answers with all flags false and no query.
VinculosRegistroCPR LeVinculosRegistroCPR(db::Database& db, int cprIdent)
{
    VinculosRegistroCPR v;
    if (cprIdent <= 0) return v;
    // The outer SELECT has no FROM, so it yields one row even when every count is 0. The first
    // three counts look at the same table, the second and third narrowing the first. Two rows that
    // both name only a time sheet give fat 2, fichas 2 and debites 0, so faturamento and fichas
    // are true and debites is false.
    db::Query q = db.select(
        svc("SELECT (SELECT COUNT(*) FROM Rirod_Faturamento_Assoc F WHERE F.Cpr_Ident = :cpr) AS fat, "
            "(SELECT COUNT(*) FROM Rirod_Faturamento_Assoc F WHERE F.Cpr_Ident = :cpr AND F.Num_FichaT IS NOT NULL) AS fichas, "
            "(SELECT COUNT(*) FROM Rirod_Faturamento_Assoc F WHERE F.Cpr_Ident = :cpr AND F.Num_Debite IS NOT NULL) AS debites, "
            "(SELECT COUNT(*) FROM Rirod_FatProc_Assoc P WHERE P.Cpr_Ident = :cpr) AS pastas, "
            "(SELECT COUNT(*) FROM Rirod_Debite_Assoc A WHERE A.Cpr_Ident = :cpr) AS pagos"),
        {{svc("cpr"), cprIdent}});
    if (!q.next()) return v;
    v.faturamento = q.value(svc("fat")).toInt() > 0;
    v.fichas = q.value(svc("fichas")).toInt() > 0;
    v.debites = q.value(svc("debites")).toInt() > 0;
    v.pastas = q.value(svc("pastas")).toInt() > 0;
    v.debitesPagos = q.value(svc("pagos")).toInt() > 0;
    return v;
}

// A folder tied to the record by several association rows is listed once, because the IN only
// tests membership.
ConsultaBaixas ConsultaPastasFaturadasCPR(int cprIdent)
{
    return {svc("SELECT P.Codigo_Comp, P.Descricao, P.Cliente, C.Razao AS NomeCliente, P.Setor, S.Descricao AS DescricaoSetor, "
                "P.NumPrc1, P.Comarca, P.IDForm AS IdForm FROM Rirod_Pastas P "
                "LEFT JOIN Rirod_CliFor C ON C.Codigo = P.Cliente LEFT JOIN Rirod_Setor S ON S.Codigo = P.Setor "
                "WHERE P.Codigo_Comp IN (SELECT A.Codigo_Comp FROM Rirod_FatProc_Assoc A WHERE A.Cpr_Ident = :cpr) "
                "ORDER BY P.Codigo_Comp"),
            {{svc("cpr"), cprIdent}}};
}

// Selects by Cpr_Ident alone, so an association that names just a payment isn't included.
ConsultaBaixas ConsultaDebitesPagosCPR(int cprIdent)
{
    return {svc("SELECT D.Numero, D.Advogado, D.Data, D.DataPag, D.Pasta, COALESCE(D.ValorT, 0) AS ValorT, "
                "T.Descricao AS DescTipoDeb, V.Nome AS NomeAdvogado FROM Rirod_Debite D "
                "LEFT JOIN Rirod_TipoDebite T ON T.Codigo = D.TipoDeb LEFT JOIN Rirod_Advogado V ON V.Codigo = D.Advogado "
                "WHERE D.Numero IN (SELECT A.Cod_Debite FROM Rirod_Debite_Assoc A WHERE A.Cpr_Ident = :cpr) "
                "ORDER BY D.Numero"),
            {{svc("cpr"), cprIdent}}};
}

} // namespace lavrix::payables

namespace lavrix::payables {

std::optional<LinhaReciboBaixa> LeContaPagarCPR(db::Database& db, int cprIdent)
{
    // C.Cliente is joined to both the client and the account tables, since its meaning depends on
    // Tipolan; the CASE picks the matching name. The joins are all LEFT, so a missing client, type
    // or sector leaves its field blank instead of losing the record.
    db::Query q = db.select(
        svc("SELECT CASE WHEN C.Tipolan = 'TRANSF' THEN DB.Descricao ELSE CF.Razao END AS fornecedor, "
            "TL.Descricao AS tipo_lancamento, C.Obs, C.Tipodoc, C.Numdoc, C.Dt_Vencim, C.Valor, ST.Descricao AS setor, "
            "C.PRConta FROM Rirod_ContaPR C "
            "LEFT JOIN Rirod_CliFor CF ON CF.Codigo = C.Cliente "
            "LEFT JOIN rirod_banco DB ON DB.Codigo = C.Cliente "
            "LEFT JOIN Rirod_Tipolan TL ON TL.Codigo = C.Tipolan "
            "LEFT JOIN Rirod_Setor ST ON ST.Codigo = C.Centro WHERE C.Cpr_ident = :id"),
        {{svc("id"), cprIdent}});
    if (!q.next()) return std::nullopt;
    LinhaReciboBaixa l;
    l.fornecedor = q.text(svc("fornecedor"));
    l.tipoLancamento = q.text(svc("tipo_lancamento"));
    if (l.tipoLancamento.isEmpty()) l.tipoLancamento = svc("Não informado");
    l.descricao = q.text(svc("Obs"));
    // The space is added even if one part is empty: "NF" and "123" give "NF 123", while "NF" alone
    // gives "NF " with a trailing space.
    l.numero = q.text(svc("Tipodoc")) + QLatin1Char(' ') + q.text(svc("Numdoc"));
    // The voucher carries the date as text, 5 March 2024 as "05/03/2024"; an invalid date becomes
    // an empty string.
    l.data = q.dateTime(svc("Dt_Vencim")).date().toString(svc("dd/MM/yyyy"));
    l.valor = q.money(svc("Valor"));
    l.setor = q.text(svc("setor"));
    l.contaIdentificadora = q.text(svc("PRConta"));
    return l;
}

} // namespace lavrix::payables
