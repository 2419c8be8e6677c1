#pragma once
// What a screen opened by the billing central for one of its rows receives
// ("Próximo passo" and the cancel and reprint tab). The central creates the
// screen by name with the entry "inicia(central)", which leaves the screen
// un-entered, and hands it the row through TelaPassoCentral: the screen
// fills its fields and runs its own entry in central mode (its own access
// check, with its message); the central then shows it.
#include "platform/money/currency.h"

#include <QDate>
#include <QLineEdit>
#include <QString>
#include <functional>

namespace lavrix::ui_common {

// The entry text that creates a screen for the central.
inline QString entradaCentral() { return QStringLiteral("inicia(central)"); }

struct DadosPassoCentral {
    // The central context.
    QDate dataCentral;
    QString contratoCentral;
    QString clienteCentral;
    QString unidadeCentral;
    // The filled search fields ("dd/mm/yyyy" texts).
    QString cliente;
    QString contrato;
    QString periodoInicial;
    QString periodoFinal;
    QString vencimento;
    QString competencia;
    // Reimbursements by balance.
    bool faturaPorSaldo = false;
    Currency saldoDisponivel;
    Currency valorFaturasAbertas;
    QString contaSaldo;
    QString moeda;
    QString avisoFaturasAbertas; // the open-invoices note; empty: none
    // Grouping: one reserved invoice number for the row's invoices.
    bool agrupa = false;
    qint64 numeroAgrupado = 0;
    // The cancel and reprint page for this invoice number; empty: the
    // invoicing page.
    QString faturaCancelamento;
    // Called when the screen is left with "Próximo passo".
    std::function<void()> atualizaCentral;
};

// Fills an invoicing screen's search fields from the central's row.
inline void preencheBuscaCentral(const DadosPassoCentral& d, QLineEdit* cliente, QLineEdit* contrato,
                                 QLineEdit* periodoInicial, QLineEdit* periodoFinal, QLineEdit* vencimento,
                                 QLineEdit* competencia)
{
    cliente->setText(d.cliente);
    contrato->setText(d.contrato);
    periodoInicial->setText(d.periodoInicial);
    periodoFinal->setText(d.periodoFinal);
    vencimento->setText(d.vencimento);
    competencia->setText(d.competencia);
}

class TelaPassoCentral {
public:
    virtual ~TelaPassoCentral() = default;
    // Fills and enters the screen (central mode); false when its entry
    // refused (the user was told why): the caller frees it.
    virtual bool iniciaCentral(const DadosPassoCentral& dados) = 0;
};

// The bank statement's filter form ("TRel_ban") before a reimbursement or
// a balance-mode billing: filled with the central's account, period,
// client and unit, or the billed row's contract (empty: none), then shown
// modally by the central.
class TelaExtratoCentral {
public:
    virtual ~TelaExtratoCentral() = default;
    virtual void iniciaExtratoCentral(const QString& conta, const QDate& de, const QDate& ate, const QString& cliente,
                                      const QString& unidade, const QString& contrato) = 0;
};

} // namespace lavrix::ui_common
