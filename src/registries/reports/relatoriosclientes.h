#pragma once
// "Listagem de Clientes": the clients in the registry's list.
#include "platform/report/bandedreport.h"

#include <memory>

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::registries {

// Per client: code, corporate name ("Razao Social"), name ("Nome
// Fantasia"), the address line with the phone line under it and the
// contact; "Total:" with the count.
std::unique_ptr<report::BandedReport> ListagemClientes(const db::RecordSet& clientes, const report::FirmHeader& firma);

} // namespace lavrix::registries
