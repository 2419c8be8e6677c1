#pragma once
// The folder list printout: the folders of the search result, one block
// each under the section caption, with the lawsuit data in a band below
// (left out for the project-billing installation kind), the firm's name
// above and its report footer text below.
#include "platform/report/bandedreport.h"

#include <memory>

namespace lavrix::db {
class RecordSet;
}

class QWidget;

namespace lavrix::folders {

struct OpcoesListagemPastas {
    int tipoInstalacao = 0; // 1: project billing (captions of projects, no lawsuit band)
    QString perfil;         // installation profile; "Ulmo…" prints "Ativo/Passivo:"
    report::FirmHeader firma;
};

// The installation's values for the printout.
OpcoesListagemPastas opcoesListagemDaSessao();

// Every folder of the record, in its order.
std::unique_ptr<report::BandedReport> ListagemPastas(const db::RecordSet& pastas, const OpcoesListagemPastas& opcoes);

// Shows the printout of the search result through the report runner
// (nothing without folders).
void ImprimeListagemPastas(const db::RecordSet& pastas);

} // namespace lavrix::folders
