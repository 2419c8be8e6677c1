#pragma once
// The listing of the expense payment screen (abreDeb): the statement over
// Rirod_Debite with every filter value bound, and the names the grid shows.
#include "expenses/rules/pagamentodebites.h"
#include "platform/db/database.h"

namespace lavrix::expenses {

struct ConsultaDebites {
    QString sql;
    db::Params params;
};

// The statement and its values. Typed number, client and sector keep their
// LIKE meaning (a typed "%" or "_" is a wildcard); the lawyer and expense
// types chosen from lists are literal prefixes. An unpaid listing leaves out
// expenses without a paid mark, as a paid one does; cancelled expenses
// (status 3) never appear; the unit filter also lists expenses without unit.
ConsultaDebites MontaListagemDebites(const FiltroPagamentoDebites& f);

// A code and its caption for the screen's lookups.
struct ItemListaDebites {
    QString codigo;
    QString nome;
};
// The active lawyers by name.
QList<ItemListaDebites> AdvogadosAtivosDebites(db::Database& db);
// The expense types by code.
QList<ItemListaDebites> TiposDebitePagamento(db::Database& db);
// The business units by code.
QList<ItemListaDebites> UnidadesDebitePagamento(db::Database& db);
// The currency symbols.
QList<ItemListaDebites> MoedasDebitePagamento(db::Database& db);

// The unit's clear button of the tab "Dados": the expense's unit becomes
// null.
void LimpaUnidadeDebite(db::Database& db, int numero);

} // namespace lavrix::expenses
