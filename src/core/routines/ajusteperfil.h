#pragma once
// What an installation changes in a subsystem, kept as one table keyed by the
// installation's profile: the subsystem declares what may change (a struct
// whose default changes nothing) and its rows; screens and rules read the
// profile's row instead of testing the profile's name.
#include <QString>
#include <QStringList>

#include <cstddef>
#include <vector>

namespace lavrix::core {

// Whether a profile pattern covers the installation's profile: "*" every
// profile; "A|B" those whole codes; "Ulmo*" the codes that begin with "Ulmo";
// "!A|B" every profile but those.
inline bool PerfilAbrange(const QString& padrao, const QString& perfil)
{
    if (padrao == QLatin1String("*")) return true;
    const bool exceto = padrao.startsWith(QLatin1Char('!'));
    bool consta = false;
    for (const QString& p : (exceto ? padrao.mid(1) : padrao).split(QLatin1Char('|'))) {
        if (p.endsWith(QLatin1Char('*')) ? perfil.startsWith(p.chopped(1)) : perfil == p) consta = true;
    }
    return consta != exceto;
}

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

// A table of named differences: each row names the profiles it covers (a
// PerfilAbrange pattern), one difference from the common behaviour and, for
// the differences that carry one, a value. A profile without a row for a
// difference behaves as every other one.
template <class Diferenca>
struct LinhaDiferenca {
    const char* perfis;
    Diferenca diferenca;
    int valor = 0;
};

// The first row giving the profile that difference; nullptr when none does.
template <class Diferenca>
const LinhaDiferenca<Diferenca>* DiferencaDoPerfil(const std::vector<LinhaDiferenca<Diferenca>>& tabela,
                                                   const QString& perfil, Diferenca diferenca)
{
    for (const LinhaDiferenca<Diferenca>& linha : tabela)
        if (linha.diferenca == diferenca && PerfilAbrange(QString::fromUtf8(linha.perfis), perfil)) return &linha;
    return nullptr;
}

// A struct of switches by profile: each row names the profiles it covers (a
// PerfilAbrange pattern) and the switch it turns on.
template <class Perfil>
struct ChavePerfil {
    const char* perfis;
    bool Perfil::*chave;
};
template <class Perfil, std::size_t N>
Perfil ChavesDoPerfil(const ChavePerfil<Perfil> (&linhas)[N], const QString& perfil)
{
    Perfil p;
    for (const ChavePerfil<Perfil>& l : linhas)
        if (PerfilAbrange(QString::fromUtf8(l.perfis), perfil)) p.*l.chave = true;
    return p;
}

} // namespace lavrix::core
