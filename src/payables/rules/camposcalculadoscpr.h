#pragma once
// TcprCalcFields: the values the listing of the payables/receivables screen
// shows beside its stored columns, as calculated fields of its record set,
// and the converted columns of "Exibir valores convertidos para Real".
#include "payables/data/conversaocpr.h"
#include "platform/dataset/recordset.h"

#include <QDate>
#include <functional>

namespace lavrix::payables {

// The derived and converted columns that the grid customisation leaves out
// of its field list without MostraDesconto (marker 55).
inline constexpr int MarcadorSemDesconto = 55;
QStringList CamposDescontoCPR();

// Adds the calculated fields to the record set (once, before it is opened).
// hoje gives the day "Grade" compares with; reais the converted values by
// record key (nullptr or a missing key: 0.00).
void AdicionaCamposCalculadosCPR(db::RecordSet& rs, std::function<QDate()> hoje,
                                 const QHash<int, ValoresReaisCPR>* reais);

// Marks the discount fields with MarcadorSemDesconto (or clears it).
void MarcaCamposDescontoCPR(db::RecordSet& rs, bool semDesconto);

} // namespace lavrix::payables
