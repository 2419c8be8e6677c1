#pragma once
// Which printout each print action of the service-order billing gives, and
// whether it asks for the footer unit first.
#include <QString>

namespace lavrix::expenses {

enum class AcaoImpressaoOS {
    Fatura,            // "F" on tab "Fatura", or Yes to "Deseja Imprimir a Fatura?"
    ReciboAposGeracao, // Yes to "Imprimir Recibo?" after a generation
    FaturaReimpressao, // "Fatura" on tab "Cancela/Reimprime Fatura"
    ReciboReimpressao, // "Recibo" on tab "Cancela/Reimprime Fatura"
};

enum class LayoutFaturaOS { Simples, Detalhada, Recibo };

struct ImpressaoOS {
    bool perguntaUnidade = true; // false: keeps the footer unit of the last invoice print
    LayoutFaturaOS layout = LayoutFaturaOS::Simples;
    QString tituloExecucao;      // the report runner's title
    QString tituloLinha;         // the simple invoice's title line; empty: the run's
};

ImpressaoOS ImpressaoDaAcaoOS(AcaoImpressaoOS acao, bool agrupadaPorPasta);

} // namespace lavrix::expenses
