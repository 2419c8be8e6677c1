#include "payables/rules/impressaofaturacpr.h"

namespace lavrix::payables {

ImpressaoFaturaCpr DecideImpressaoFaturaCpr(const QString& tipo, int status, Currency valor, Currency valorPago,
                                            const QString& perfil)
{
    if (tipo.trimmed() != QLatin1String("R")) return ImpressaoFaturaCpr::SoReceber;
    if (core::DiferencaDoPerfil(TabelaAjusteFaturaCpr(), perfil, DiferencaFaturaCpr::FaturaQualquerStatus))
        return ImpressaoFaturaCpr::Imprime;
    return status < 4 && valor - valorPago > Currency() ? ImpressaoFaturaCpr::Imprime : ImpressaoFaturaCpr::Nada;
}

QString ModeloCartaFatura(const QString& tipolan, bool venda, const ModelosCartaFatura& m)
{
    const QString t = tipolan.trimmed();
    const bool imposto = !m.lanIpi.trimmed().isEmpty() && t == m.lanIpi.trimmed();
    if (imposto && !m.cartaDebite.trimmed().isEmpty()) return m.cartaDebite.trimmed();
    if (venda && !m.cartaFT.trimmed().isEmpty()) return m.cartaFT.trimmed();
    return {};
}

} // namespace lavrix::payables
