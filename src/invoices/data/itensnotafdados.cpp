/*
 * Supplies the invoice item screens with the system's tax rates and the amounts for totals, and
 * keeps receivables and invoices linked through Rirod_ContaPR.NumNf. Linking sets that column, and
 * unlinking clears it and, for a whole invoice, also deletes the items. The items' Cpr_Ident is
 * the other side of the link, used both to release receivables and to find invoices holding items
 * of another client.
 */
#include "invoices/data/itensnotafdados.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::invoices {

using text::s;

std::optional<AliquotasSistemaNotaF> LeAliquotasSistemaNotaF(db::Database& db)
{
    db::Query q = db.select(s("SELECT A_ISS, A_IR, A_CSLL, A_COFINS, A_PIS FROM Rirod_Default_"));
    if (!q.next()) return std::nullopt;
    AliquotasSistemaNotaF a;
    a.iss = q.toDouble(s("A_ISS"));
    a.irrf = q.toDouble(s("A_IR"));
    a.csll = q.toDouble(s("A_CSLL"));
    a.cofins = q.toDouble(s("A_COFINS"));
    a.pis = q.toDouble(s("A_PIS"));
    return a;
}

// retencoes already includes the ISS, which is also kept apart in retencaoIss. With ISS 5.00, INSS
// 11.00 and the rest zero, retencaoIss is 5.00 and retencoes 16.00, so adding the two would count
// the ISS twice.
std::vector<ItemTotalNotaF> LeItensTotalNotaF(db::Database& db, const QString& numero)
{
    db::Query q = db.select(s("SELECT A_ISS, Valor, R_ISS, R_INSS, R_CSLL, R_IRRF, R_PIS, R_COFINS FROM Rirod_NotaFDet "
                              "WHERE Numero = :n ORDER BY codigo"),
                            {{s("n"), numero}});
    std::vector<ItemTotalNotaF> r;
    while (q.next()) {
        ItemTotalNotaF i;
        i.aliquotaIss = q.money(s("A_ISS"));
        i.valor = q.money(s("Valor"));
        i.retencaoIss = q.money(s("R_ISS"));
        i.retencoes = i.retencaoIss + q.money(s("R_INSS")) + q.money(s("R_CSLL")) + q.money(s("R_IRRF")) +
                      q.money(s("R_PIS")) + q.money(s("R_COFINS"));
        r.push_back(i);
    }
    return r;
}

// Links or unlinks inside one transaction, so clearing NumNf and deleting items take effect
// together. Linking ends in its own commit and early return and does not touch the items.
void VinculaCPRNotaFiscal(db::Database& db, const VinculoCPRNota& v)
{
    const bool item = v.tipo == QLatin1String("Item");
    db::Transaction t(db);
    const db::Params base = {{s("n"), v.numero}, {s("c"), v.cliente}, {s("u"), v.unidade}};
    if (!v.apagar) {
        if (v.cprIdent > 0) {
            db.exec(s("UPDATE Rirod_ContaPR SET NumNf = :n WHERE Cpr_ident = :id AND Cliente = :c"),
                    {{s("n"), v.numero}, {s("c"), v.cliente}, {s("id"), v.cprIdent}});
        } else {
            // Without an id the receivable is identified by its document, type, centre, due date
            // and unit together. A NULL Unidade compares as an empty text.
            db::Params p = base;
            p.insert(s("td"), v.tipoDoc);
            p.insert(s("nd"), v.numDoc);
            p.insert(s("tl"), v.tipoLan);
            p.insert(s("centro"), v.centro);
            p.insert(s("venc"), v.vencimento);
            db.exec(s("UPDATE Rirod_ContaPR SET NumNf = :n WHERE Cliente = :c AND TipoDoc = :td AND NumDoc = :nd AND Tipo = 'R' "
                      "AND Tipolan = :tl AND COALESCE(Unidade, '') = :u AND Centro = :centro AND Dt_vencim = :venc"),
                    p);
        }
        t.commit();
        return;
    }
    // This must run before the items are deleted below, because it finds the receivables through
    // the items' Cpr_Ident.
    if (!item && v.cprIdent <= 0)
        db.exec(s("UPDATE Rirod_ContaPR SET NumNf = NULL WHERE Cpr_ident IN "
                  "(SELECT Cpr_Ident FROM Rirod_NotaFDet WHERE Numero = :n AND Cpr_Ident IS NOT NULL)"),
                {{s("n"), v.numero}});
    const bool semReferencia = v.cprIdent <= 0 && (v.tipoDoc.isEmpty() || v.numDoc.isEmpty());
    // Counted after the release above, so it shows whether receivables still point to the invoice.
    const bool ligadas =
        db.scalar(s("SELECT COUNT(*) FROM Rirod_ContaPR WHERE NumNf = :n"), {{s("n"), v.numero}}).toInt() > 0;
    // An item with neither id nor complete document is left out here. Otherwise the update without
    // a document condition would release all of the client's receivables for this invoice and
    // unit, not just one item's.
    if (ligadas && !(item && semReferencia)) {
        if (v.cprIdent > 0) {
            db.exec(s("UPDATE Rirod_ContaPR SET NumNf = NULL WHERE Cpr_ident = :id AND Cliente = :c"),
                    {{s("id"), v.cprIdent}, {s("c"), v.cliente}});
        } else {
            db::Params p = base;
            QString documento;
            // Both parts of the document are needed to narrow the update. Their values are added
            // only together with the text that names them, so parameters and placeholders match.
            if (!v.tipoDoc.isEmpty() && !v.numDoc.isEmpty()) {
                documento = s(" AND TipoDoc = :td AND NumDoc = :nd");
                p.insert(s("td"), v.tipoDoc);
                p.insert(s("nd"), v.numDoc);
            }
            db.exec(s("UPDATE Rirod_ContaPR SET NumNf = NULL WHERE Cliente = :c AND Tipo = 'R' AND NumNf = :n "
                      "AND COALESCE(Unidade, '') = :u") + documento,
                    p);
        }
    }
    if (!item) db.exec(s("DELETE FROM Rirod_NotaFDet WHERE Numero = :n"), {{s("n"), v.numero}});
    t.commit();
}

// DISTINCT lists an invoice once however many of its items belong elsewhere. Items without a
// matching receivable drop out in the join, while a receivable with NULL Cliente counts as another
// client's. The extra condition may use the aliases NF, D and C, but must not have a parameter
// named "cli", which is added to its own.
QStringList NotasComItensDeOutrosClientes(db::Database& db, const QString& cliente, const db::SqlCondition& extra)
{
    db::Params p = extra.params();
    p.insert(s("cli"), cliente.trimmed());
    db::Query q = db.select(s("SELECT DISTINCT NF.Numero FROM Rirod_NotaF NF JOIN Rirod_NotaFDet D ON D.Numero = NF.Numero "
                              "JOIN Rirod_ContaPR C ON C.Cpr_Ident = D.Cpr_Ident WHERE COALESCE(C.Cliente, '') <> :cli") +
                                extra.andClause() + s(" ORDER BY NF.Numero"),
                            p);
    QStringList numeros;
    while (q.next()) numeros << q.text(s("Numero")).trimmed();
    return numeros;
}

} // namespace lavrix::invoices
