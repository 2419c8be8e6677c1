#pragma once
// The services report by lawyer put together from the entries read: the
// lawyer's clients, each client's folders with their lawsuit data and the
// role labels of the parties, each folder's entries, and the approved hours
// summed per folder, client and lawyer.
#include "timesheets/data/servicosadvogado.h"

#include <vector>

namespace lavrix::timesheets {

// The labels before the client's account and before the other party.
struct RotulosPartes {
    QString cliente = QStringLiteral("Cliente:");
    QString outraParte = QStringLiteral("Outra Parte:");
};
// From the folder's client role: a role found in a pair of opposite roles
// gives that role and its opposite; a later matching pair overrides.
RotulosPartes RotulosDemanda(const QString& demanda);

struct PastaServicos {
    QString codigo;
    QString ident;       // the account's description, else the client's name
    QString outraParte;
    QString processo;    // "Não informado" without a lawsuit
    QString tipoAcao;    // "Não informado" without a type
    QString localizacao; // court "/" division " - " district, each with its default
    RotulosPartes rotulos;
    int minutos = 0;
    std::vector<LinhaServico> entradas;
};

struct ClienteServicos {
    QString codigo, nome;
    int minutos = 0;
    std::vector<PastaServicos> pastas;
};

struct RelatorioServicos {
    std::vector<ClienteServicos> clientes; // by client name
    int minutos = 0;
};

RelatorioServicos MontaRelatorioServicos(const std::vector<LinhaServico>& linhas);

} // namespace lavrix::timesheets
