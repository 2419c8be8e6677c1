#pragma once
// The contract control report's counting: each instrument of the period
// falls in one of seven classes by its status and its forecast and return
// days; the counts are kept per (coordinator, lawyer) and per (coordinator,
// instrument kind), rows in the order they first appear class by class.
#include "contracts/data/contratocliente.h"

#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace lavrix::contracts {

enum ClasseControle {
    ArquivadosNoPrazo,
    ArquivadosAtrasados,
    ArquivadosAdiantados,
    ExecucaoRevisao,
    ExecucaoFazer,
    ExecucaoAtrasado,
    Cancelados,
    NumClassesControle
};

// The class of an instrument on the day `hoje`; none for a status outside
// the classes (or returned with a return date but no forecast).
std::optional<ClasseControle> classeControle(const InstrumentoControle& i, const QDate& hoje);

struct LinhaControle {
    QString codCoordenador, codItem;  // item: the lawyer or the instrument kind
    QString coordenador, item;        // names
    std::array<int, NumClassesControle> contadores{};
};

struct TabelasControle {
    QList<LinhaControle> advogados;
    QList<LinhaControle> instrumentos;
};

// Both tables of the instruments given (those of the period).
TabelasControle contaControle(const QList<InstrumentoControle>& instrumentos, const QDate& hoje);

// A percentage of the report: "0.##" + " %", "0 %" when the total is 0.
QString percentualControle(int parte, int total);

// The two dates of the tab, checked in order: the warning to show, or empty.
QString verificaPeriodoControle(const QDate& de, const QDate& a);

} // namespace lavrix::contracts
