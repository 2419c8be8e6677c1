#pragma once
// The corrected value of a movement: its value corrected by its index
// (moeda_correcao) from the movement's date up to an end date. The
// "Movimentação" list and the highlighted lists share this one routine and
// differ only in whether an index corrected by period 3 stops at the
// folder's closing date (the movement list) or at the index's latest value
// (the highlighted lists).
#include "platform/db/database.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>
#include <optional>

namespace lavrix::folders {

struct FimCorrecaoMov {
    bool correcaoAutomatica = false; // the parameter CorrecaoAutomatica
    QDate hoje;
    // The folder's closing date for an index of period 3 (an invalid date:
    // the folder has none, so today). nullopt: the period is not looked at.
    std::optional<QDate> saidaPasta;
};

// The end date: today without the automatic correction; with it, the
// folder's closing date for an index of period 3 when saidaPasta is given,
// otherwise the index's latest date in Rirod_ValorMoeda (today when it has
// none).
QDate FimCorrecao(db::Database& db, const QString& indice, const FimCorrecaoMov& fim);

// The value corrected by the index up to that end date; the value itself
// when it has no index or no date; null for a null value. `fins` keeps the
// end date of each index for the rows of one load of a list.
QVariant ValorCorrigidoMov(db::Database& db, const QVariant& valor, const QDate& data, const QString& indice,
                           const FimCorrecaoMov& fim, QHash<QString, QDate>* fins = nullptr);

} // namespace lavrix::folders
