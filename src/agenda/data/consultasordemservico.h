#pragma once
// The reads of the service-order dialog ("Providências/Ordens de Serviço"):
// its service types, its lawyer lists and the folder an order is asked for.
#include "agenda/data/consultasagenda.h"

#include <optional>

namespace lavrix::agenda {

// A movement code offered as a service type (leaf codes, by description).
struct TipoServicoOS {
    QString codigo, descricao, status;
    bool aptoProtocolo = false;
};
// With somenteUsarOS only the codes marked for service orders.
QList<TipoServicoOS> TiposServicoOS(db::Database& db, bool somenteUsarOS);

// The active lawyers by name; with backOffice only those receiving
// back-office orders.
QList<ItemLista> AdvogadosAtivosOS(db::Database& db, bool backOffice);

// An active lawyer with his city (the correspondent list without a service type).
struct AdvogadoCidade {
    QString codigo, nome, cidade;
};
QList<AdvogadoCidade> AdvogadosAtivosComCidade(db::Database& db);

// The folder an order is asked for: by the movement (when > 0) or by its key.
struct PastaOrdemServico {
    QString status, comarca, uf, statusProcesso, pasta;
};
std::optional<PastaOrdemServico> PastaDaOrdemServico(db::Database& db, int movimento, const QString& pasta);

} // namespace lavrix::agenda
