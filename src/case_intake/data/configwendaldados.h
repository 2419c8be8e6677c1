#pragma once
// Every statement of the tuition-collection configuration screen: the list,
// one row, save, delete, clone, the old parameters' migration and the
// combos' lookups. Every value is bound.
#include "case_intake/record/configwendal.h"
#include "platform/db/database.h"

#include <optional>
#include <vector>

namespace lavrix::case_intake {

std::vector<LinhaListaConfigWendal> LeListaConfigWendal(db::Database& db);
std::optional<ConfigWendal> LeConfigWendal(db::Database& db, qint64 codigo);
qint64 ContaConfigWendal(db::Database& db);

// A statement with its values (the log line shows both).
struct ComandoConfigWendal {
    QString sql;
    db::Params parametros;
};
// Insert (codigo 0) or update of every column; the time is the server's.
ComandoConfigWendal ComandoGravaConfigWendal(db::Database& db, const ConfigWendal& c, const QString& usuario);
// The copy of the row for another client: contract empty, client and
// CPF/CNPJ the client, the source's last-change time, the user.
ComandoConfigWendal ComandoClonaConfigWendal(qint64 origem, const QString& cliente, const QString& usuario);
int ApagaConfigWendal(db::Database& db, qint64 codigo);

// The old parameter's text (Rirod_Parametros, read directly).
QString LeParametroWendal(db::Database& db, const QString& nome);

// The combos' entries in the query's order.
enum class ListaConfigWendal {
    Responsavel, Socio, StatusCliente, Unidade, TipoProjeto, Fase, Rito, Esfera, Comarca, Tribunal, Instancia, Objeto,
    Possibilidade, Movimentacao, Fornecedor
};
std::vector<OpcaoConfigWendal> LeOpcoesConfigWendal(db::Database& db, ListaConfigWendal lista);

// The client's name (empty when none) and the account's agency and number.
QString NomeClienteConfigWendal(db::Database& db, const QString& cliente);
struct ContaConfigWendalBanco {
    QString agencia;
    QString conta;
};
ContaConfigWendalBanco LeContaBancariaConfigWendal(db::Database& db, const QString& codigo);

} // namespace lavrix::case_intake
