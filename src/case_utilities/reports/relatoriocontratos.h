#pragma once
// The printed contracts reports: the listing ("Listagem de Contratos", one
// line per contract, the parties when asked) and the analytic report (per
// contract its data, its folders with their lawsuits, objects, movements and
// deadlines, and the map of its receivables and payments).
#include "case_utilities/data/relcontratodados.h"
#include "core/routines/logorelatorio.h"
#include "platform/report/bandedreport.h"

#include <QImage>
#include <memory>

namespace lavrix::case_utilities {

struct CabecalhoRelContrato {
    QString empresa;  // the firm's name
    QString endereco; // the firm's address line
    QString cnpj;     // empty when the settings row removes it
    QImage logo;
    core::PosicaoLogo posicaoLogo;
    QString periodo;  // analytic: "Período: de … até …" or "Período não informado"
    bool duplex = false;
    bool partes = false; // listing: "Parte 1" and "Parte 2" shown
};

std::unique_ptr<report::BandedReport> RelListagemContratos(const CabecalhoRelContrato& c,
                                                           const QList<LinhaRelContrato>& linhas);
std::unique_ptr<report::BandedReport> RelAnaliticoContratos(const CabecalhoRelContrato& c, const RelAnalitico& dados);

} // namespace lavrix::case_utilities
