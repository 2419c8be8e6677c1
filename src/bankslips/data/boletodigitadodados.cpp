#include "bankslips/data/boletodigitadodados.h"

#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"

namespace lavrix::bankslips {

namespace boletodigitadodados {
using text::s;

QVariantList identsDigitados(const QList<int>& idents)
{
    QVariantList v;
    for (int i : idents) v.append(i);
    return v;
}
} // namespace boletodigitadodados

using boletodigitadodados::s;

QList<CPRImpressao> LeCPRsImpressao(db::Database& db, const QList<int>& idents)
{
    QList<CPRImpressao> r;
    if (idents.isEmpty()) return r;
    const db::SqlCondition em = db::SqlCondition::in(s("Cpr_Ident"), boletodigitadodados::identsDigitados(idents));
    auto q = db.select(s("SELECT Cpr_Ident, Numdoc, Cliente, Contrato, Dt_Vencim, COALESCE(Valor, 0) - COALESCE(Valor_pg, 0) "
                         "AS Valoratu, nossonumero FROM Rirod_ContaPr WHERE ") +
                           em.text(),
                       em.params());
    QList<CPRImpressao> lidos;
    while (q.next()) {
        CPRImpressao c;
        c.ident = q.toInt(s("Cpr_Ident"));
        c.numdoc = q.text(s("Numdoc")).trimmed();
        c.cliente = q.text(s("Cliente")).trimmed();
        c.contrato = q.text(s("Contrato")).trimmed();
        c.vencimento = q.date(s("Dt_Vencim"));
        c.valorAtual = q.money(s("Valoratu"));
        c.nossoNumero = q.text(s("nossonumero")).trimmed();
        lidos.append(c);
    }
    for (int id : idents)
        for (const CPRImpressao& c : lidos)
            if (c.ident == id) r.append(c);
    return r;
}

QList<ValorFixoContrato> LeValoresFixosContrato(db::Database& db, const QString& contrato)
{
    QList<ValorFixoContrato> r;
    auto q = db.select(s("SELECT t.Descricao, f.Valor, f.Inicio FROM Rirod_Fixo_Contrato f "
                         "LEFT JOIN Rirod_Tipolan t ON t.Codigo = f.Tipolan WHERE f.Contrato = :c ORDER BY f.FC_Id"),
                       {{s("c"), contrato.trimmed()}});
    while (q.next()) {
        ValorFixoContrato v;
        v.descricao = q.text(s("Descricao")).trimmed();
        v.valor = q.money(s("Valor"));
        v.inicio = q.date(s("Inicio"));
        r.append(v);
    }
    return r;
}

} // namespace lavrix::bankslips
