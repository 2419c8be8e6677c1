#pragma once
// The printed reports of the client contract instruments: the listing of a
// search, grouped by responsible and lawyer ("Listagem de Contratos de
// Clientes", A4 landscape), and the control report of a period
// ("Controle de Contratos", A4 portrait) with its two sections of counts.
#include "contracts/data/contratocliente.h"
#include "contracts/rules/controlecontratos.h"
#include "platform/report/bandedreport.h"

#include <memory>

namespace lavrix::contracts {

// exibirControle adds each instrument's history under "Controle:";
// hoje decides the "Situação" caption.
std::unique_ptr<report::BandedReport> ListagemContratosClientes(const QList<LinhaListagemInstrumento>& linhas,
                                                                bool exibirControle, bool frenteVerso,
                                                                const QDate& hoje);

std::unique_ptr<report::BandedReport> ControleContratos(const TabelasControle& tabelas);

} // namespace lavrix::contracts
