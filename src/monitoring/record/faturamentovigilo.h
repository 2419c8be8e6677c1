#pragma once
// The monitoring server's billing figures of one month
// (gerarGraficoFaturamento's answer).
#include <QDateTime>
#include <QList>
#include <QString>

namespace lavrix::monitoring {

struct DiaFaturamentoVigilo {
    QDateTime data;
    double faturamento = 0; // billed up to that day
    double monitorado = 0;  // under monitoring that day
    double novo = 0;        // instances added that day
    double excluido = 0;    // instances removed that day
};

// One monitored lawsuit instance of the month (kept, never shown).
struct ProcessoAtivoVigilo {
    QString processo, instancia, tribunal, datacadastro, dataexclusao, tipo, situacao, tiposituacao;
};

struct FaturamentoVigilo {
    double anterior = 0; // under monitoring at the start of the month
    QList<DiaFaturamentoVigilo> dias;
    QList<ProcessoAtivoVigilo> dados;
};

// What the dashboard draws of a month.
struct DesenhoFaturamento {
    QStringList dias;                   // "dd" of each day, the points' labels
    QList<double> inicioMes, faturado;  // one value per day
    QList<double> monitorado;           // the days not after today only
    QString inicioDoMes;                // "" when there are no days
    qint64 novos = 0, totalAFaturar = 0, retirados = 0;
    double eixoMaximo = 0;              // 0: the axis is left as it was
};

} // namespace lavrix::monitoring
