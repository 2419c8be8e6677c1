#pragma once
// Importing a transfer file of time sheets or expenses another installation
// wrote: every whole record becomes a new entry of this installation under
// one batch mark, with the values the file carries (no valuation, no
// checks) — except that a record dated in a closed month or before the
// block date, with a date or number out of range, with a text longer than
// its column, or whose value would take the run's total out of range, is
// refused, reported and skipped. A short last record stops
// the run with its position; the entries read before it are stored. The
// accepted records are stored together in one transaction, after every
// record is read and checked: a Cancel or a failure stores none.
#include "core/routines/andamento.h"
#include "timesheets/data/importacoesficha.h"
#include "timesheets/rules/gravacaoficha.h"

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <functional>

namespace lavrix::timesheets {

enum class TipoTransferencia { Fichas, Debites };

struct ContextoTransferencia {
    UsuarioFicha usuario;
    QDateTime agora;
    // The closed-month and block-date rule with its exemptions: false when
    // the date is refused (the rule has told the user).
    std::function<bool(const QDate&)> dataLiberada;
    core::Andamento andamento; // the records read, then stored; a Cancel stores nothing
};

struct ResultadoTransferencia {
    QString marca;         // "IMP" + DDMMYYHHNNSS
    QList<int> numeros;    // the entries stored, in file order
    Currency total;        // their ValorT
    QString ultimoCliente;
    QStringList recusas;   // one line per record not stored
    QString erroLeitura;   // the file could not be read to its end
    // " das Fichas Tempo numero(s) 12,13," / " dos debites numero(s) 7,"
    QString listaNumeros;
    bool cancelada = false; // the user cancelled: nothing was stored
};

// "IMP" + the moment as DDMMYYHHNNSS.
QString MarcaImportacao(const QDateTime& agora);
// Opens and reads the whole file; a file that cannot be opened answers
// erroLeitura and stores nothing.
ResultadoTransferencia ImportaTransferencia(db::Database& db, TipoTransferencia tipo, const QString& caminho,
                                            const ContextoTransferencia& c);

} // namespace lavrix::timesheets
