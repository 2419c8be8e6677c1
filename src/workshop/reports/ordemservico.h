#pragma once
// The print of a budget: "ORDEM DE SERVIÇO" for an ordered or invoiced
// budget, "ORÇAMENTO" otherwise, with the client, the vehicle, the services
// to perform, the discount, the total and the workshop's fixed texts.
#include "platform/db/database.h"
#include "platform/report/bandedreport.h"
#include "workshop/data/oficinadados.h"
#include "workshop/rules/totaisorcamento.h"

#include <QDate>
#include <memory>

namespace lavrix::workshop {

struct OrdemServicoImpressa {
    OrcamentoLido orcamento;
    VeiculoOrcamento veiculo;
    TotaisOrcamento totais;
    QDate hoje;
};

OrdemServicoImpressa LeOrdemServico(db::Database& db, int numero, const QDate& hoje);
// "ORDEM DE SERVIÇO" or "ORÇAMENTO".
QString TituloOrdemServico(const QString& status);
// "sábado, 19 de dezembro de 2026".
QString DataPorExtensoOrdemServico(const QDate& d);
std::unique_ptr<report::BandedReport> OrdemServico(const OrdemServicoImpressa& os);

} // namespace lavrix::workshop
