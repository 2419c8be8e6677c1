/*
 * Finds a client's receivables for transfer to an invoice and writes the chosen ones as invoice
 * items. A search builds one condition from the filter and returns grouped rows; such a row is
 * later handed back to the insert, which copies its retentions, document and id into the new item.
 * The smaller functions read the observations and the unit that go with the transfer, or store the
 * invoice's observation. Nothing here opens a transaction, so writes that belong together depend
 * on the caller's.
 */
#include "invoices/data/insercaocprdados.h"

#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"

namespace lavrix::invoices {

using text::s;

std::vector<LinhaInsCPR> PesquisaInsCPR(db::Database& db, const FiltroInsCPR& f)
{
    // These three conditions hold for each search, and the filter fields can only narrow them.
    // COALESCE lets a receivable with NULL Status through as if it were 0.
    db::SqlCondition c = db::SqlCondition::equals(s("C.Cliente"), f.cliente) && db::SqlCondition::equals(s("C.Tipo"), s("R")) &&
                         db::SqlCondition(s("COALESCE(C.Status, 0) < 4"));
    if (!f.tipoDoc.isEmpty()) c &= db::SqlCondition::startsWith(s("C.TipoDoc"), f.tipoDoc);
    if (!f.numDoc.isEmpty()) c &= db::SqlCondition::startsWith(s("C.Numdoc"), f.numDoc);
    if (!f.tipoLan.isEmpty()) c &= db::SqlCondition::startsWith(s("C.Tipolan"), f.tipoLan);
    if (!f.unidade.isEmpty()) c &= db::SqlCondition::equals(s("C.Unidade"), f.unidade);
    // The values 4 and -1 add no condition, so both list whatever the base condition allows.
    if (f.status >= 0 && f.status <= 3) c &= db::SqlCondition::equals(s("C.Status"), f.status);
    if (f.usarDatas) {
        static const char* const kColunas[] = {"C.Dt_aceite", "C.Dt_Vencim", "C.Dt_Progr", "C.Dt_baixa", "C.Dt_Digit"};
        // The column name comes from a fixed table, since it cannot be bound as a value. An index
        // outside 0 to 4 falls back to 1: 7 reads as Dt_Vencim.
        const QString coluna = s(kColunas[f.colunaData >= 0 && f.colunaData <= 4 ? f.colunaData : 1]);
        // The upper bound is the start of the day after fim, so times during the last day still
        // count. A range of 1 to 31 March runs from 1 March 00:00 up to, but not including, 1
        // April 00:00.
        c &= db::SqlCondition::halfOpen(coluna, f.inicio.startOfDay(), f.fim.addDays(1).startOfDay());
        if (f.colunaData == 3) c &= db::SqlCondition(s("C.Status IN (3, 4)"));
    }
    // Valor and the retentions are summed, but Desconto is a grouping key: records differing just
    // in discount stay separate rows, and equal discounts are not added up. The LEFT JOIN keeps
    // receivables whose Tipolan has no description.
    db::Query q = db.select(
        s("SELECT C.TipoDoc, C.Numdoc, C.NumNF, C.Cpr_Ident, SUM(C.Valor) AS Valor, SUM(C.CSLL) AS CSLL, SUM(C.INSS) AS INSS, "
          "SUM(C.ISS) AS ISS, SUM(C.COFINS) AS COFINS, SUM(C.PIS) AS PIS, SUM(C.Irrf) AS IRRF, C.Desconto, T.Descricao, "
          "C.Dt_vencim, C.Tipolan, C.Unidade, C.Contrato, C.Centro, C.Moeda "
          "FROM Rirod_ContaPR C LEFT JOIN Rirod_Tipolan T ON T.codigo = C.Tipolan WHERE ") +
            c.text() +
            s(" GROUP BY C.TipoDoc, C.Numdoc, C.NumNF, C.Cpr_Ident, C.Desconto, T.Descricao, C.Dt_vencim, C.Tipolan, "
              "C.Unidade, C.Contrato, C.Centro, C.Moeda ORDER BY C.TipoDoc, C.Numdoc"),
        c.params());
    std::vector<LinhaInsCPR> r;
    while (q.next()) {
        LinhaInsCPR l;
        const auto t = [&q](const char* col) { return q.text(QString::fromLatin1(col)).trimmed(); };
        l.cprIdent = q.toLongLong(s("Cpr_Ident"));
        l.tipoDoc = t("TipoDoc");
        l.numDoc = t("Numdoc");
        l.numNf = t("NumNF");
        l.descricao = t("Descricao");
        l.tipoLan = t("Tipolan");
        l.unidade = t("Unidade");
        l.contrato = t("Contrato");
        l.centro = t("Centro");
        l.moeda = t("Moeda");
        l.vencimento = q.dateTime(s("Dt_vencim"));
        l.valor = q.money(s("Valor"));
        l.desconto = q.money(s("Desconto"));
        l.csll = q.money(s("CSLL"));
        l.inss = q.money(s("INSS"));
        l.iss = q.money(s("ISS"));
        l.cofins = q.money(s("COFINS"));
        l.pis = q.money(s("PIS"));
        l.irrf = q.money(s("IRRF"));
        r.push_back(l);
    }
    return r;
}

QString ObsCPRInsCPR(db::Database& db, qint64 cprIdent)
{
    return text::texto(db.scalar(s("SELECT Obs FROM Rirod_ContaPR WHERE Cpr_ident = :c"), {{s("c"), cprIdent}}));
}

std::optional<QString> ObsPastaInsCPR(db::Database& db, const QString& campo, const QString& cliente, const QString& contrato)
{
    // The field name is joined to the SQL as a column, so this fixed list must stay ahead of the
    // query. Another name gives the same nullopt as a missing folder.
    if (campo != QLatin1String("Config1") && campo != QLatin1String("Config2") && campo != QLatin1String("Config3"))
        return std::nullopt;
    db::Query q = db.select(s("SELECT ") + campo + s(" AS campo FROM Rirod_Pastas WHERE Cliente = :c AND Contrato = :k ORDER BY id_pasta"),
                            {{s("c"), cliente}, {s("k"), contrato}});
    if (!q.next()) return std::nullopt;
    return q.isNull(s("campo")) ? s("Não informado") : q.text(s("campo"));
}

QString UnidadeNotaInsCPR(db::Database& db, const QString& numero)
{
    return text::texto(db.scalar(s("SELECT Unidade FROM Rirod_NotaF WHERE Numero = :n"), {{s("n"), numero}})).trimmed();
}

// Quantity is 1, so :u fills both Valor_Unit and Valor: a unitario of 150.00 stores 150.00 in
// each. The retentions are those of the list row, already summed over its group. Cpr_Ident is what
// later ties the item to its receivable when the invoice is unlinked.
void InsereItemInsCPR(db::Database& db, const QString& numero, const LinhaInsCPR& l, const QString& descricao,
                      Currency unitario, double aliquotaIss, const QString& unidade, const QString& usuario)
{
    db.exec(s("INSERT INTO Rirod_NotaFDet (Numero, Quantidade, Descricao, Valor_Unit, Valor, R_ISS, R_INSS, R_COFINS, R_PIS, "
              "R_CSLL, R_IRRF, A_ISS, Unidade, NumDocCPR, TipoDocCPR, Cpr_Ident, usuario) VALUES (:n, 1, :d, :u, :u, :iss, "
              ":inss, :cofins, :pis, :csll, :irrf, :a, :un, :nd, :td, :cpr, :us)"),
            {{s("n"), numero},
             {s("d"), descricao},
             {s("u"), unitario.toVariant()},
             {s("iss"), l.iss.toVariant()},
             {s("inss"), l.inss.toVariant()},
             {s("cofins"), l.cofins.toVariant()},
             {s("pis"), l.pis.toVariant()},
             {s("csll"), l.csll.toVariant()},
             {s("irrf"), l.irrf.toVariant()},
             {s("a"), aliquotaIss},
             {s("un"), unidade},
             {s("nd"), l.numDoc},
             {s("td"), l.tipoDoc},
             {s("cpr"), l.cprIdent},
             {s("us"), usuario}});
}

// The old text is overwritten, so whatever should remain of it must already be part of obs.
void GravaObsNotaInsCPR(db::Database& db, const QString& numero, const QString& obs)
{
    db.exec(s("UPDATE Rirod_NotaF SET OBS = :o WHERE Numero = :n"), {{s("o"), obs}, {s("n"), numero}});
}

} // namespace lavrix::invoices
