#pragma once
// "Relatório de contingências fiscais": a page group per shown name and per
// kind of litigation, one block per folder with its guarantees and latest
// movements, in the judicial or the administrative layout.
#include "case_utilities/data/contingenciadados.h"
#include "case_utilities/rules/contingencia.h"
#include "platform/report/bandedreport.h"

#include <QImage>
#include <memory>

namespace lavrix::case_utilities {

struct DadosContingencia {
    QString empresa;
    QImage logo;
    QDate data;
    bool administrativo = false;
    bool duplex = false;
    QList<ProcessoContingencia> processos;
    QList<MovimentoContingencia> garantias, movimentos;
};

std::unique_ptr<report::BandedReport> RelContingencia(const DadosContingencia& d);

} // namespace lavrix::case_utilities
