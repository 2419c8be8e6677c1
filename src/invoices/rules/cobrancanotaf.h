#pragma once
// "Emitir Boleto(s)" of the invoice register: which invoices open the slip
// screen, with which bank account, mode and value. An invoice already
// charged by a live slip is told and left out; among several selected, an
// invoice of net value 0 is left out too.
#include "invoices/data/cobrancanotaf.h"

#include <QList>
#include <optional>

namespace lavrix::invoices {

// The slip screen's modes: one invoice, or one of several selected.
inline constexpr int kModoBoletoNotaF = 4;
inline constexpr int kModoBoletosNotaF = 41;

struct BoletoNotaF {
    NotaCobranca nota;
    QString conta;  // the bank account
    int modo = kModoBoletoNotaF;
    Currency valor;  // the net value rounded to cents
};

// One invoice: its unit's first bank account, else the settings row's.
// nullopt when it is not stored or a live slip charges it (told).
std::optional<BoletoNotaF> BoletoDaNotaF(db::Database& db, const QString& numero);
// Several selected, on the chosen account: each with a net value above 0
// and no live slip (a charged one is told), in the order given.
QList<BoletoNotaF> BoletosDasNotasF(db::Database& db, const QStringList& numeros, const QString& conta);

} // namespace lavrix::invoices
