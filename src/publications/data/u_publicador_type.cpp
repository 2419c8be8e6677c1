#include "publications/data/u_publicador_type.h"

#include <array>

namespace lavrix::publications {

QString TextoTipoPublicador(int tipo)
{
    static const std::array<const char*, 11> textos = {
        "N/I", "Kurier", "AASP", "PubOnline", "RodOdu", "RodOdu-03",
        "RodOdu-04", "Destaque", "Advise", "Snap", "InfoCons",
    };
    if (tipo < 0 || tipo >= static_cast<int>(textos.size())) return {};
    return QString::fromLatin1(textos[static_cast<std::size_t>(tipo)]);
}

QString TextoTipoPublicador(TPublicadoresType tipo)
{
    return TextoTipoPublicador(static_cast<int>(tipo));
}

} // namespace lavrix::publications
