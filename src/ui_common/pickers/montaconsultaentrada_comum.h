#pragma once
// What the lists of the universal picker share as they are built: the small
// condition builders, the parts of a statement (Montagem) and the builders of
// each family of lists, one file per family (cadastros: clients, folders,
// accounts, contracts, people, parties; tabelas: movement codes, code
// tables, places). Only the montaconsultaentrada files include it.
#include "ui_common/pickers/filtrosentrada.h"
#include "ui_common/pickers/montaconsultaentrada.h"

namespace lavrix::ui_common::consultaentrada {

using db::SqlCondition;
using namespace entrada;

QString S(const char* s);

SqlCondition igual(const QString& coluna, const QVariant& valor);

SqlCondition texto(const char* sql);

// SQLite: the rows of a trigram table (of folded values, kept by triggers)
// holding the text, so that a "contains" or "begins with" on those columns
// reads the index instead of every row; the LIKE still decides. Empty on
// PostgreSQL (trigram indexes serve the LIKE itself), for a text under three
// characters (no trigram) and for a text with the user's wildcards.
//
// A list read in pages passes its database (amplo): a text so common that
// its matches are a good part of the table (kTrigramasAmplo or more) then
// builds no pre-filter, so that the page walks the list's order index and
// stops at its last row instead of reading and sorting every match first.
inline constexpr int kTrigramasAmplo = 5000;

SqlCondition trigramas(db::Engine motor, const QString& chave, const char* tabela, const char* colunas,
                       const QString& texto, db::Database* amplo = nullptr);

// A client's name or corporate name (of the client read under the alias)
// contains, or begins with, the text.
SqlCondition nomeCliente(db::Engine motor, const QString& alias, const QStringList& colunas, const QString& texto,
                         bool inicio, db::Database* amplo = nullptr);

// A numeric code argument as an integer where the column is numeric; text
// that is no number matches nothing.
SqlCondition igualNumero(const QString& coluna, const QString& valor);

// Rows whose code is not a group (a group's code ends with "."; fixed-width
// codes are trimmed first).
SqlCondition semGrupos(const QString& coluna);

// The list-by column of client and supplier lists (one of its three items).
QString colunaListaPor(const CaixasEntrada& c);

QString statusVisivel(const CaixasEntrada& c);

// The name condition: box 1 always builds one, boxes 2 and 3 add theirs when
// not empty; the whole is used only when box 1 holds text. porCaixa builds
// one box's condition.
template<typename F>
SqlCondition condicaoNome(const CaixasEntrada& c, F porCaixa)
{
    if (c.Edit2.isEmpty()) return {};
    QList<SqlCondition> l{porCaixa(c.Edit2)};
    for (const QString* t : {&c.Edit3, &c.Edit4})
        if (!t->isEmpty()) l << porCaixa(*t);
    return SqlCondition::allOf(l);
}

// Each name box that holds text adds its own condition.
template<typename F>
SqlCondition cadaCaixaNome(const CaixasEntrada& c, F porCaixa)
{
    QList<SqlCondition> l;
    for (const QString* t : {&c.Edit2, &c.Edit3, &c.Edit4})
        if (!t->isEmpty()) l << porCaixa(*t);
    return SqlCondition::allOf(l);
}

// One begins-with test per code of the comma list and column, ORed.
SqlCondition filtroLike(const QStringList& colunas, const QString& lista);

struct Montagem {
    QString select;          // SELECT ... FROM ...
    SqlCondition onde;
    QString ordem;           // ORDER BY list, empty: none
    int limite = 0;
    QStringList colunas;
    QString comentario;      // a first comment line
    // Read in pages in this order (PaginacaoEntrada); empty: read whole.
    QStringList ordemPagina, camposPagina;
};

// The statement of the parts, its values bound under the prefix.
QString sqlDe(const Montagem& m, const QString& prefixo, db::Params& params);

// Clients and suppliers (modes 1, 2, 42).
Montagem clientes(db::Database& db, const PedidoEntrada& p, const CaixasEntrada& c, const EstadoEntrada& e,
                  const ContextoEntrada& ctx);
// Case folders (modes 3, 12, 18, 54).
Montagem pastas(db::Engine motor, const PedidoEntrada& p, const CaixasEntrada& c, const EstadoEntrada& e,
                const ContextoEntrada& ctx);
// Client accounts (modes 7, 19, 64) and the accounts of several clients (63).
Montagem contas(const PedidoEntrada& p, const CaixasEntrada& c, const EstadoEntrada& e, const ContextoEntrada& ctx);
Montagem contasDeClientes(const PedidoEntrada& p, const CaixasEntrada& c);
// Contracts (modes 8, 20).
Montagem contratos(const PedidoEntrada& p, const CaixasEntrada& c, const ContextoEntrada& ctx);
// Lawyers, requesters, contacts and users (modes 9, 10, 17, 38, 45, 65).
Montagem pessoas(const PedidoEntrada& p, const CaixasEntrada& c, const EstadoEntrada& e);
// Other parties (modes 11, 46).
Montagem outrasPartes(const PedidoEntrada& p, const CaixasEntrada& c, const ContextoEntrada& ctx);

// Movement codes (modes 14, 41) and expense types (6).
Montagem codigosMovimento(db::Database& db, const PedidoEntrada& p, const CaixasEntrada& c, const EstadoEntrada& e,
                          const ContextoEntrada& ctx);
Montagem tiposDespesa(const CaixasEntrada& c);
// The code tables: one row of a table per mode; null for a mode of no table.
struct TabelaCodigo;
const TabelaCodigo* tabelaCodigo(int modo);
Montagem tabelaDeCodigos(const TabelaCodigo& t, const CaixasEntrada& c, const EstadoEntrada& e);
// Lists without search boxes (modes 36, 39, 40, 43, 44, 55).
Montagem semFiltro(int modo, const PedidoEntrada& p, const CaixasEntrada& c);
// Places, plates and products (modes 15, 16, 21, 22, 23, 53, 66).
Montagem lugares(const PedidoEntrada& p, const CaixasEntrada& c, const EstadoEntrada& e);

} // namespace lavrix::ui_common::consultaentrada
