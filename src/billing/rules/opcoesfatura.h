#pragma once
// The exclusive grouping and billing boxes of the invoicing screen, and the
// rows a folder multi-selection may offer.
#include "platform/db/sqlcondition.h"

#include <QList>
#include <QString>
#include <vector>

namespace lavrix::billing {

enum class CaixaFatura {
    AgrupaConta,   // "Agrupar por Conta/Ident."
    AgrupaPasta,   // "Agrupar por número de pasta"
    AgrupaVarios,  // "Agrupar por Conta/Ident, Pasta e Processo"
    OutroCliente,  // "Faturar para outro cliente"
    PorGrupo,      // "Faturar por grupo"
};

// Checking or unchecking a box unchecks the others it names and shows them
// only while it is unchecked.
struct RegraCaixaFatura {
    CaixaFatura caixa;
    QList<CaixaFatura> exclui;
};

const std::vector<RegraCaixaFatura>& regrasCaixasFatura();
const RegraCaixaFatura& regraCaixaFatura(CaixaFatura caixa);

// The folders the multi-selection offers (alias A over Rirod_Pastas): the
// client's, of the contract, and of the account, sector and unit when given
// (a unit also offers folders without one).
// The display mask of the listed amounts: under several currencies the
// invoice currency's symbol goes before the number (" US$ #,##0.00").
QString mascaraValorFicha(bool multiplasMoedas, const QString& moeda);

db::SqlCondition CondicaoMultiPastas(const QString& cliente, const QString& contrato, const QString& conta,
                                     const QString& setor, const QString& unidade);

} // namespace lavrix::billing
