#pragma once
// What an installation changes in a subsystem, kept as one table keyed by the
// installation's profile: the subsystem declares what may change (a struct
// whose default changes nothing) and its rows; screens and rules read the
// profile's row instead of testing the profile's name.
#include <QString>

#include <vector>

namespace lavrix::core {

template <class Ajuste>
struct LinhaAjustePerfil {
    const char* perfil;  // the installation's profile, whole
    Ajuste ajuste;
};

// The profile's row; the default (nothing changed) for a profile without one.
template <class Ajuste>
Ajuste AjusteDoPerfil(const std::vector<LinhaAjustePerfil<Ajuste>>& tabela, const QString& perfil)
{
    for (const LinhaAjustePerfil<Ajuste>& linha : tabela)
        if (perfil == QLatin1String(linha.perfil)) return linha.ajuste;
    return {};
}

} // namespace lavrix::core
