#pragma once
// The lawyer registry's listings: "Listagem de Advogados" of the rows in the
// list, and the two position reports ("Listagem de Salários - Advogados",
// "Listagem de Advogados por Unidade") over the search filters.
#include "platform/db/database.h"
#include "platform/report/bandedreport.h"
#include "registries/rules/advogado_regras.h"

#include <memory>

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::registries {

// The listings' address line (Endereco, then ", " and each filled one of
// Bairro, Cidade, the state column, Cep) and phone line (Fone1, then Fone2
// and Fax) of row i.
QString LinhaEnderecoListagem(const db::RecordSet& rs, int i, const QString& colunaUF);
QString LinhaFonesListagem(const db::RecordSet& rs, int i);

// Per lawyer: code and name, the address line, the phone line, OAB and
// status; "Total:" with the count.
std::unique_ptr<report::BandedReport> ListagemAdvogados(const db::RecordSet& advogados, const report::FirmHeader& firma);

// The search filters as the position reports use them: the unit filter
// always takes lawyers without a unit too, a missing salary is no 0, and
// the leaving dates, the two tick boxes and the chosen order are left out
// (ordered by name).
FiltrosAdvogado FiltrosRelatorioCargos(FiltrosAdvogado f);

// Every lawyer of the filters by name, with its position and salary
// history (latest first).
std::unique_ptr<report::BandedReport> ListagemSalarios(db::Database& db, const FiltrosAdvogado& f,
                                                       const report::FirmHeader& firma);

// Grouped by the unit's description ("Não informada" without a unit), then
// by name: hiring date, current position and salary, the average fixed and
// indirect costs; "Sub-totais:" per unit and "Total geral:".
std::unique_ptr<report::BandedReport> ListagemPorUnidade(db::Database& db, const FiltrosAdvogado& f,
                                                         const report::FirmHeader& firma);

} // namespace lavrix::registries
