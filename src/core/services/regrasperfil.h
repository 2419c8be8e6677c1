#pragma once
// The logged user's profile rules, as the profile-rule screens install them:
// which codes of a registry (cost sectors, lawyers, courts ...) the user may
// use. Callers ask through PermitePerfilRegra; while no rules are installed
// every value is allowed.
#include "platform/db/sqlcondition.h"

#include <QString>
#include <QStringList>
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
};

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
// The rule of that key as a condition on a query's column: campo IN (the
// user's values, bound); empty while no rule of that key applies, never
// true for a rule that lists nothing.
db::SqlCondition WherePerfilRegra(const QString& campo, const QString& chave);

} // namespace lavrix::core
