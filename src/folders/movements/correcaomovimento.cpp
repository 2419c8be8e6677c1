/*
 * Corrects a movement's value by its index from the movement's date to an end date that depends on
 * the automatic-correction parameter, the folder's closing date and the stored index values. The
 * end date costs up to two queries, so a list passes a hash that remembers it per index while its
 * rows load.
 */
#include "folders/movements/correcaomovimento.h"

#include "core/money/valormoeda.h"
#include "platform/money/currency.h"

namespace lavrix::folders {

QDate FimCorrecao(db::Database& db, const QString& indice, const FimCorrecaoMov& fim)
{
    if (!fim.correcaoAutomatica) return fim.hoje;
    if (fim.saidaPasta) {
        const int periodo = db.scalar(QStringLiteral("SELECT Periodo_correcao FROM Rirod_Moeda WHERE fold(Simbolo) = fold(:m)"),
                                      {{QStringLiteral("m"), indice}})
                                .toInt();
        // Any other period, or an index with no row (read as 0), falls through to the latest
        // stored date.
        if (periodo == 3) return fim.saidaPasta->isValid() ? *fim.saidaPasta : fim.hoje;
    }
    const QDate ultima = db.scalar(QStringLiteral("SELECT MAX(Data) FROM Rirod_ValorMoeda WHERE fold(CodigoM) = fold(:m)"),
                                   {{QStringLiteral("m"), indice}})
                             .toDate();
    return ultima.isValid() ? ultima : fim.hoje;
}

QVariant ValorCorrigidoMov(db::Database& db, const QVariant& valor, const QDate& data, const QString& indice,
                           const FimCorrecaoMov& fim, QHash<QString, QDate>* fins)
{
    const QString i = indice.trimmed();
    if (valor.isNull() || !valor.isValid() || i.isEmpty() || !data.isValid()) return valor;
    QDate ate;
    // The key is the index alone, so one hash must serve a single fim; with another folder's
    // closing date it would return the wrong end date.
    if (fins && fins->contains(i)) {
        ate = fins->value(i);
    } else {
        ate = FimCorrecao(db, i, fim);
        if (fins) fins->insert(i, ate);
    }
    return core::Fun_CorrigeValorMoeda(i, data, ate, Currency::fromVariant(valor)).toVariant();
}

} // namespace lavrix::folders
