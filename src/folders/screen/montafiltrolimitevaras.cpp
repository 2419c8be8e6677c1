#include "folders/screen/montafiltrolimitevaras.h"

namespace lavrix::folders {

FiltroLimiteVaras MontaFiltroLimiteVaras(const QString& limite)
{
    FiltroLimiteVaras f;
    for (qsizetype i = 0; i < limite.size(); i += 6) {
        const QString entrada = limite.mid(i, 6);
        FiltroLimiteVaras::Entrada e;
        e.tipo = entrada.mid(1, 2).trimmed();
        bool ok = false;
        const int numero = entrada.mid(3, 3).trimmed().toInt(&ok);
        if (ok) e.numero = numero;
        if (e.tipo.isEmpty() && !e.numero) continue;
        f.entradas << e;
    }
    return f;
}

bool FiltroLimiteVaras::passa(const QString& tipo, const QVariant& vara) const
{
    if (entradas.isEmpty()) return true;
    bool temNumero = false;
    const int numero = vara.isNull() ? 0 : vara.toString().trimmed().toInt(&temNumero);
    for (const Entrada& e : entradas) {
        if (!e.tipo.isEmpty() && e.tipo != tipo.trimmed()) continue;
        if (e.numero && (!temNumero || numero > *e.numero)) continue;
        return true;
    }
    return false;
}

} // namespace lavrix::folders
