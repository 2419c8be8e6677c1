#pragma once
// The statements of the expense of a billed service order: what the order's
// folder, type, lawsuit and history give its description, and the link of
// the expense to the payable of the run.
#include "platform/db/database.h"

#include <QString>
#include <optional>

namespace lavrix::expenses {

// The folder of the order (Rirod_Pastas by Codigo_Comp).
struct PastaDebiteOS {
    QString cliente;
    QString outraParte;
    QString prConta;
};
// nullopt when the folder does not exist.
std::optional<PastaDebiteOS> LePastaDebiteOS(db::Database& db, const QString& pasta);

// The description of the order's type (Rirod_CodMov); empty when unknown.
QString LeTipoDebiteOS(db::Database& db, const QString& codMov);

// The folder's current lawsuit (D_Atual 1, else the lowest D_Codigo):
// number, city, the court's and the court division's descriptions; all
// empty when the folder has none.
struct ProcessoDebiteOS {
    QString numero;
    QString comarca;
    QString tribunal;
    QString vara;
};
ProcessoDebiteOS LeDadosProcesso(db::Database& db, const QString& pasta);

// The observation of the order's oldest history row that has one; empty
// when none.
QString DescricaoInicialOS(db::Database& db, int identOrdem);

// Links the expense to the payable (Rirod_Debite_Assoc).
void InsereVinculoDebiteCpr(db::Database& db, int debite, int cpr);

} // namespace lavrix::expenses
