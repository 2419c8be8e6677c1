#pragma once
// PreparaFiltro: the period and the document types of the financial filter.
// A typed start counts from 00:00:00 and a typed end up to 23:59:59; a text
// that is no date opens that end (01/01/1900 or 31/12/2300 at 00:00), except
// where the installation refuses a bad date.
#include "finance_reports/record/filtrofinanceiro.h"

#include <QString>

namespace lavrix::finance_reports {

struct ResultadoPreparaFiltro {
    bool ok = true;
    QString mensagem; // the warning when not ok
};

// Fills FiltroDataIni, FiltroDataFim from DataI and DataF (and the document
// types, already in the state). recusaDataInvalida: "Data inicial inválida."
// or "Data final inválida." instead of the open end, and the state is left
// as it was.
ResultadoPreparaFiltro PreparaFiltro(FiltroFinanceiro& f, bool recusaDataInvalida);

// A masked date as typed ("dd/MM/yyyy") with the given time; invalid when it
// is no date.
QDateTime dataDoFiltro(const QString& texto, const QString& hora);

} // namespace lavrix::finance_reports
