#pragma once
// The contact book's search: other parties, contacts of clients and
// suppliers, clients and suppliers, and lawyers gathered into one list of
// rows, each filter a bound "contains" condition.
#include "platform/db/database.h"

#include <QList>
#include <QString>

namespace lavrix::case_utilities {

// Kind of a contact-book row (TipoC).
enum class TipoAgenda : int {
    OutraParte = 1,
    ContatoCliente = 2,
    Cliente = 3,
    Fornecedor = 4, // supplier, client-and-supplier or contact of a supplier
    Advogado = 5,
};

// The search fields; an empty one does not filter.
struct FiltroAgenda {
    QString nome;
    QString cliente; // group or client
    QString tipo;
    QString uf;
    QString cidade;
    QString telefone; // only its digits count
};

struct LinhaAgenda {
    QString uniqueI; // code of the row's own record
    int tipoC = 0;
    QString tipo;
    QString descricao; // name shown
    QString cliente;   // group or client shown
    QString uniqueM;   // code of the owning client, supplier or lawyer
    QString fone;
    QString fone2;
    QString fone3;
    QString fone4;
    QString fax;
    QString email;
    QString endereco;
    QString numero;
    QString complemento;
    QString bairro;
    QString cidade;
    QString uf;
    QString cep;
    QString formaTratamento;
    QString senhaFone;
};

// The rows of the five registries that pass every filled filter, ordered
// by the name shown.
QList<LinhaAgenda> ProcuraAgenda(db::Database& db, const FiltroAgenda& filtro);

} // namespace lavrix::case_utilities
