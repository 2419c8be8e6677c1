#pragma once
// What an installation changes in a subsystem, kept as one table keyed by the
// installation's profile: the subsystem declares what may change (a struct
// whose default changes nothing) and its rows; screens and rules read the
// profile's row instead of testing the profile's name.
#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>
#include <QStringList>

#include <cstddef>
#include <vector>

namespace lavrix::core {

// Whether a profile pattern covers the installation's profile: "*" every
// profile; "A|B" those whole codes; "Ulmo*" the codes that begin with "Ulmo";
// "!A|B" every profile but those.
namespace detail {
// The pattern read in place, whatever view holds it (checks run per record).
template <class Vista>
bool perfilAbrange(Vista padrao, QStringView perfil)
{
    if (padrao == QLatin1StringView("*")) return true;
    const bool exceto = padrao.startsWith(QLatin1Char('!'));
    bool consta = false;
    for (const auto p : (exceto ? padrao.mid(1) : padrao).tokenize(QLatin1Char('|')))
        if (p.endsWith(QLatin1Char('*')) ? perfil.startsWith(p.chopped(1)) : perfil == p) consta = true;
    return consta != exceto;
}
} // namespace detail

inline bool PerfilAbrange(const QString& padrao, const QString& perfil)
{
    return detail::perfilAbrange(QStringView(padrao), QStringView(perfil));
}

// The same for a pattern written in the program's tables (UTF-8).
inline bool PerfilAbrange(const char* padrao, const QString& perfil)
{
    const QByteArrayView bytes(padrao);
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return PerfilAbrange(QString::fromUtf8(bytes), perfil);
    return detail::perfilAbrange(QLatin1StringView(bytes), QStringView(perfil));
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
        if (linha.diferenca == diferenca && PerfilAbrange(linha.perfis, perfil)) return &linha;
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
        if (PerfilAbrange(l.perfis, perfil)) p.*l.chave = true;
    return p;
}

} // namespace lavrix::core
