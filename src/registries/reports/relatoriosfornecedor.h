#pragma once
// "Listagem de Fornecedores": the suppliers in the registry's list.
#include "platform/report/bandedreport.h"

#include <memory>

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::registries {

// Per supplier: code, corporate name ("Razao Social"), name ("Nome
// Fantasia"), the address line, the phone line and the contact; "Total:"
// with the count.
std::unique_ptr<report::BandedReport> ListagemFornecedores(const db::RecordSet& fornecedores, const report::FirmHeader& firma);

} // namespace lavrix::registries
