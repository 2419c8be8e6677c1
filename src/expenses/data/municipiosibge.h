#pragma once
// The IBGE's table of Brazilian municipalities (code, name, state), bundled
// with the program (core's municipiosibge.tsv, from the IBGE's published territorial
// division table): the lookup the NFS-e importer registers a taker's
// municipality from, without any network.
#include <QString>

#include <optional>

namespace lavrix::expenses {

struct MunicipioIBGE {
    QString codigo;   // seven digits
    QString nome;
    QString uf;
};

// The municipality of a seven-digit code; nothing for an unknown code.
std::optional<MunicipioIBGE> BuscaMunicipioIBGE(const QString& codigo);
// How many municipalities the bundled table holds.
int TotalMunicipiosIBGE();

} // namespace lavrix::expenses
