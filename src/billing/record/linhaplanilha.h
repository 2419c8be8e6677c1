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
};

} // namespace lavrix::billing
