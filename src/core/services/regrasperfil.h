#pragma once
// The logged user's profile rules, as the profile-rule screens install them:
// which codes of a registry (cost sectors, lawyers, courts ...) the user may
// use. Callers ask through PermitePerfilRegra; while no rules are installed
// every value is allowed.
#include <QString>

namespace lavrix::core {

class RegrasPerfil {
public:
    virtual ~RegrasPerfil() = default;
    // True when the user has no rule of that key or the value is one of its values.
    virtual bool PermitePerfilRegra(const QString& chave, const QString& valor) = 0;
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

} // namespace lavrix::core
