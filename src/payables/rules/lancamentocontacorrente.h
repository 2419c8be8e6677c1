#pragma once
// The current-account entry of a transfer between installations: the
// credit of an export ("R") or the debit of an import ("P"), booked as one
// payment of no record.
#include "platform/money/currency.h"

#include <QDate>
#include <QString>

namespace lavrix::payables {

struct LancamentoContaCorrente {
    QString operacao;   // "R" credit of an export, "P" debit of an import
    QString referencia; // what was moved, as the caller wrote it
    QString cliente;
    Currency valor;
    QString tipoDoc;
    QString numero;
    QString tipolan;
    QString centro;
    QString portador;
    QDate data;
    QString tipoDoTipolan; // "P" or "R" of the entry type accepted
};

// The first refusal of the account, entry type and sector, in the order
// the dialog checks them; empty when they may be booked.
QString RecusaLancamentoContaCorrente(const LancamentoContaCorrente& l);
// The entry type's debit/credit kind must be the operation's.
bool TipoCompativelComOperacao(const QString& tipoDoTipolan, const QString& operacao);
inline const QString& MensagemTipoIncompativel()
{
    static const QString m =
        QStringLiteral("O tipo de Lançamento escolhido não é compativel com a operação (Deb ou cerd)");
    return m;
}
// The payment's observation: the credit or debit wording and the reference.
QString ObservacaoLancamentoContaCorrente(const LancamentoContaCorrente& l);

} // namespace lavrix::payables
