#pragma once
// The logged user's profile rules, as the profile-rule screens install them:
// which codes of a registry (cost sectors, lawyers, courts ...) the user may
// use. Callers ask through PermitePerfilRegra; while no rules are installed
// every value is allowed.
#include "platform/db/sqlcondition.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace lavrix::core {

class RegrasPerfil {
public:
    virtual ~RegrasPerfil() = default;
    // True when the user has no rule of that key or the value is one of its values.
    virtual bool PermitePerfilRegra(const QString& chave, const QString& valor) = 0;
    // The values of the user's rule of that key; with somentePesquisa only
    // the rules marked to restrict the folder search count. nullopt when no
    // such rule applies (no restriction); an empty list permits nothing.
    virtual std::optional<QStringList> ValoresPerfilRegra(const QString& chave, bool somentePesquisa)
    {
        (void)chave;
        (void)somentePesquisa;
        return std::nullopt;
    }
    // The user's client-profile rule: the client codes it lists and whether
    // it lists the permitted (IN) or the refused (NOT IN) ones; nullopt when
    // the user has none.
    struct RegraCliente {
        QStringList codigos;
        bool negada = false;
    };
    virtual std::optional<RegraCliente> RegraPerfilCliente() { return std::nullopt; }
    // The rule of a key as a condition on a column: the column among the
    // collected codes (bound as text with aspas, else as whole numbers);
    // empty when no code is collected (no restriction). The default builds
    // it from ValoresPerfilRegra; the session cache keeps what it built.
    virtual db::SqlCondition CondicaoPerfilRegra(const QString& campo, const QString& chave, bool aspas,
                                                 bool somentePesquisa);
    // Adds a client (id_cliente) to a rule unless it is there, or removes it;
    // both rebuild the cache. False when it failed or no rule service that
    // keeps the links is installed (the user has been told).
    virtual bool InsereClientePerfilRegra(int regra, int idCliente);
    virtual bool ExcluiClientePerfilRegra(int regra, int idCliente);
};

// A profile rule as an in-memory filter for models and record sets: a value
// passes when it is LIKE one of the codes ("%" and "_" as in SQL, compared
// case-sensitively) or, for numeric codes, equal to one of them. An empty
// filter lets everything through.
struct FiltroPerfil {
    QString campo;
    QStringList codigos;
    bool like = true;

    bool vazio() const { return codigos.isEmpty(); }
    bool aceita(const QVariant& valor) const;
};

// Whether a text matches a SQL LIKE pattern as a whole ("%" any text, "_"
// one character), case-sensitively.
bool CorrespondeLike(const QString& texto, const QString& padrao);

// The key of a rule number: 0 "setor_custo", 1 "advogado", 2 "unidade",
// 3 "unidade_planta", 4 "tipo_demanda", 5 "fase_projeto", 6 "prioridade",
// 7 "possibilidade_perda", 8 "tribunal", 9 "instancia", 10 "objeto",
// 11 "causa_pedir", 12 "causa_real", 13 "cod_mov", 14 "tipo_projeto",
// 15 "rito", 16 "esfera", 18 "classificacao_pasta", 19 "hierarquia";
// empty for any other number.
QString TipoRegraPerfil(int tipo);

// The installed rules' answer; true while none are installed.
bool PermitePerfilRegra(const QString& chave, const QString& valor);
// The installed rules' values (nullopt while none are installed).
std::optional<QStringList> ValoresPerfilRegra(const QString& chave, bool somentePesquisa);
std::optional<RegrasPerfil::RegraCliente> RegraPerfilCliente();
// The client's links to rules through the installed service; false (after
// the not-available message) while none is installed.
bool InsereClientePerfilRegra(int regra, int idCliente);
bool ExcluiClientePerfilRegra(int regra, int idCliente);
// The rule of that key as a condition on a query's column: campo IN (the
// user's values, bound); empty while no rule of that key applies, never
// true for a rule that lists nothing.
db::SqlCondition WherePerfilRegra(const QString& campo, const QString& chave);

// The condition of one key on one column, as the installed rules build and
// cache it (see RegrasPerfil::CondicaoPerfilRegra); with somentePesquisa only
// the codes marked to restrict the folder search count. A blank key shows
// "Tabela não configurada em rotinas!" and gives no condition.
db::SqlCondition WherePerfilRegra(const QString& campo, const QString& chave, bool aspas, bool somentePesquisa);
// The same rule as an in-memory filter on the field campo.
FiltroPerfil FiltroPerfilRegra(const QString& campo, const QString& chave, bool aspas, bool somentePesquisa);
// Every profile condition of a folder under the alias (the folder search's
// codes only): fourteen folder columns, the four object columns through
// Rirod_ObjetosMov and the movement code through Rirod_ProcMov.
db::SqlCondition WherePerfilPastas(const QString& alias);
// Whether a condition restricts nothing.
bool WhereVazio(const db::SqlCondition& condicao);

// The client condition of the chosen profiles on a client-code column
// (IN, or NOT IN for an exception rule); empty when none applies.
db::SqlCondition CondicaoPerfilCliente(const QString& coluna);
// A search's chosen clients (comma list) against the client condition:
// empty (no restriction) without a client rule; the client condition on the
// column when nothing is chosen; no restriction when every chosen client is
// permitted; otherwise, after the warning "O cliente definido na pesquisa não
// está na sua regra de perfil !" when avisa, a condition that matches nothing.
db::SqlCondition FiltroPerfilCliente(const QString& campo, const QString& escolhidos, bool avisa);

} // namespace lavrix::core
