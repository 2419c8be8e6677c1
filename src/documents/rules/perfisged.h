#pragma once
// What each installation profile changes on the document screen, as one
// table of profile → behaviour (the screen reads it; no screen tests a
// profile itself).
#include <QString>

namespace lavrix::documents {

struct ComportamentoGed {
    // Orvane: the folder filter of the owner data shows only for client
    // contracts, and a client contract without code offers no insert.
    bool filtroPastaSoContratoCliente = false;
    bool semInsercaoContratoClienteVazio = false;
    // Mervot: the search's unit filter starts empty.
    bool unidadeFiltroVazia = false;
    // The support installation stores a file at check-in without asking.
    bool checkinSemPergunta = false;
};

// The behaviour of an installation profile (letter case ignored).
const ComportamentoGed& ComportamentoGedDaInstalacao(const QString& instalacao);

} // namespace lavrix::documents
