#pragma once
// The provider types of a publication record and the provider names the
// store keeps in Rirod_Publicacoes.publicador.
#include <QString>
#include <cstdint>

namespace lavrix::publications {

// Stored in one byte; the numeric values are fixed (the record carries them).
enum class TPublicadoresType : std::uint8_t {
    pubNaoIdentificado = 0,
    pubKurier = 1,
    pubAASP = 2,
    pubPubOnline = 3,
    pubRodOdu = 4,
    pubRodOdu3 = 5,
    pubRodOdu4 = 6,
    pubDestaque = 7,
    pubAdvise = 8,
    pubSnap = 9,
    pubInfoCons = 10,
};

// The provider's name ("N/I" for an unidentified one); empty outside 0..10.
QString TextoTipoPublicador(TPublicadoresType tipo);
QString TextoTipoPublicador(int tipo);

} // namespace lavrix::publications
