#pragma once
// What the expense screens ask of the expense selection dialog
// ("TFrm_Faturamento_Debite_Selecionar", created by name with
// createScreenWith): its status-change mode over the listed expenses, or
// its selection mode, which hands the ticked expenses to the reimbursement
// invoicing screen.
#include <QList>
#include <QString>

namespace lavrix::expenses {

class TForm_FaturaDeb;

// One line of the dialog: the number, the client's name, the date as
// "dd/mm/yyyy", the client value with two decimals and thousands, the
// status caption and its code.
struct LinhaSelecaoDebite {
    QString numero;
    QString cliente;
    QString data;
    QString valor;
    QString status;
    int statusCodigo = 0;
};

class TelaSelecaoDebites {
public:
    virtual ~TelaSelecaoDebites() = default;
    // Status-change mode with these lines; the caller then shows it modally.
    virtual void preparaAlteracaoStatus(const QList<LinhaSelecaoDebite>& linhas) = 0;
    // Selection mode with these lines: "Selecionar" restricts that screen's
    // list to the ticked expenses and previews their invoice.
    virtual void preparaSelecao(const QList<LinhaSelecaoDebite>& linhas, TForm_FaturaDeb* fatura) = 0;
};

} // namespace lavrix::expenses
