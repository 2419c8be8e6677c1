/*
 * Turns a current account entry into a payment row that names no record and passes it to
 * InsereBaixa, which stores it, handles its apportionment and gives the key returned here. The
 * entry's type and number each fill two columns, and its one date, taken at midnight, fills both
 * Dt_Baixa and Dt_compet.
 */
#include "payables/data/lancamentocontacorrentedados.h"

#include "payables/data/gravacaocpr.h"

#include <QDateTime>

namespace lavrix::payables {

int GravaLancamentoContaCorrente(db::Database& db, const LancamentoContaCorrente& l)
{
    const QDateTime dia(l.data, QTime(0, 0));
    // An empty document type or number is written as the empty text.
    const auto texto = [](const QString& t) { return t.isNull() ? QStringLiteral("") : t; };
    db::Transaction t(db);
    // Neither Ident_Cpr nor Ident_Rate is given, so the table's defaults decide which branch
    // splits the payment. Without a record, Centro is the code by which the sector's formula is
    // found.
    const int id = InsereBaixa(db, {{QStringLiteral("Tipodoc"), texto(l.tipoDoc)},
                                    {QStringLiteral("TipoDocOR"), texto(l.tipoDoc)},
                                    {QStringLiteral("Numdoc"), texto(l.numero)},
                                    {QStringLiteral("NumDocOr"), texto(l.numero)},
                                    {QStringLiteral("Dt_Baixa"), dia},
                                    {QStringLiteral("Dt_compet"), dia},
                                    {QStringLiteral("NumNF"), QStringLiteral("")},
                                    {QStringLiteral("Tipolan"), l.tipolan.trimmed()},
                                    {QStringLiteral("Centro"), l.centro.trimmed()},
                                    {QStringLiteral("Portador"), l.portador.trimmed()},
                                    {QStringLiteral("Cliente"), l.cliente},
                                    {QStringLiteral("Valor"), l.valor.toVariant()},
                                    {QStringLiteral("Tipo"), l.tipoDoTipolan.trimmed()},
                                    {QStringLiteral("Obs"), ObservacaoLancamentoContaCorrente(l)}});
    t.commit();
    return id;
}

} // namespace lavrix::payables
