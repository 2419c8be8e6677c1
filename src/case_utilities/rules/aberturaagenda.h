#pragma once
// What a double click on a contact-book row opens: the access checks per
// kind, the client-or-supplier question, and the audit row's kind text.
#include "case_utilities/data/agendafonedados.h"

#include <QString>
#include <functional>

namespace lavrix::case_utilities {

enum class RegistroAgenda { Nenhum, OutraParte, ContatoCliente, Cliente, Fornecedor, Advogado };

struct AberturaAgenda {
    RegistroAgenda registro = RegistroAgenda::Nenhum;
    bool gravaSeg = false; // whether the audit row "TAgendaFone"/"Busca" is written
    QString par1;          // the kind opened; empty when the kind's access was refused
};

// permite: the access check (it tells the user of a refusal);
// visualizaComoCliente: asked for a client-and-supplier row ("Visualizar
// na tela de cliente?").
AberturaAgenda DecideAberturaAgenda(const LinhaAgenda& linha, const std::function<bool(const QString&)>& permite,
                                    const std::function<bool()>& visualizaComoCliente);

} // namespace lavrix::case_utilities
