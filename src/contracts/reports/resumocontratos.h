#pragma once
// "Resumo de Contratos": the contracts of the current list, each with its
// data and its "Faturamento" sections, landscape A4. The billing sections
// come from the units that keep the contract's billing tables, registered
// by name.
#include "contracts/data/contrato.h"
#include "platform/report/bandedreport.h"

#include <QList>
#include <functional>
#include <memory>

namespace lavrix::contracts {

// The lines of one billing section of a contract (its title first is not
// needed: the section's name is printed before its lines).
using SecaoFaturamento = std::function<QStringList(db::Database& db, const Contrato& contrato)>;
void registraSecaoFaturamento(const QString& nome, SecaoFaturamento secao);
void removeSecaoFaturamento(const QString& nome);

struct LinhaResumo {
    Contrato contrato;
    QString clienteExt;
};

std::unique_ptr<report::BandedReport> ResumoContratos(db::Database& db, const QList<LinhaResumo>& contratos,
                                                      bool frenteVerso);

} // namespace lavrix::contracts
