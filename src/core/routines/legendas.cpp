/*
 * Holds one list, built on the first call, which callers read and change through the reference.
 */
#include "core/routines/legendas.h"

namespace lavrix::core {

EntradasLegenda& entradasLegenda()
{
    static EntradasLegenda entradas;
    return entradas;
}

} // namespace lavrix::core
