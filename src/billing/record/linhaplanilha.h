#pragma once
// One line of a contract billing worksheet: what a client owes under one
// fee rule of one contract (and, one line per folder, for one folder).
#include "platform/money/currency.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace lavrix::billing {

struct LinhaPlanilha {
    QString cliente;
    QString setor;
    QString descricao1;
    QString descricao2;
    QString descricao3;
    std::optional<Currency> valor; // none: a percentage band without its amount
    QString contrato;
    int tipo = 0;    // rule group
    int tipoFat = 0; // billing kind, 1 to 13
    QString prConta; // account description when grouping by account
    QString processo;
    QString movimentacao;
    QDateTime datamov;
    std::optional<int> identProcMov;
    QString codigoPasta; // one line per folder
    QString numPrc1;
    QString vara;
    QString comarca;
    QString uf;
    QString nomeCli; // the client's corporate name (final selection)
    QString setorExt; // the sector's description
    // Guaranteed-minimum lines: the folder, its rule, whether the line bills
    // the remaining balance, and the value before the rule's discount.
    std::optional<int> idPasta;
    std::optional<int> idFatMinimo;
    bool fatSaldo = false;
    std::optional<Currency> valorOr;
    // The folders the line bills as text, computed once when the worksheet
    // is shown (empty when the screen does not describe them).
    QString extProcesso;
};

} // namespace lavrix::billing

// Texts, a date-time and plain values only: a firm's month holds hundreds of
// thousands of lines, and their lists grow by moving memory, not line by line.
Q_DECLARE_TYPEINFO(lavrix::billing::LinhaPlanilha, Q_RELOCATABLE_TYPE);
