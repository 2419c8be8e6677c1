#pragma once
// What the expense screens ask of the expense selection dialog
// ("TFrm_Faturamento_Debite_Selecionar", created by name with
// createScreenWith): its status-change mode over the listed expenses.
#include <QList>
#include <QString>

namespace lavrix::expenses {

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
};

} // namespace lavrix::expenses
