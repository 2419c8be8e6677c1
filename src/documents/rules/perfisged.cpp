/*
 * Maps an installation name to its behaviour flags through a table built once, on the first call.
 */
#include "documents/rules/perfisged.h"

#include <QHash>

namespace lavrix::documents {

const ComportamentoGed& ComportamentoGedDaInstalacao(const QString& instalacao)
{
    static const QHash<QString, ComportamentoGed> tabela = [] {
        QHash<QString, ComportamentoGed> t;
        ComportamentoGed orvane;
        orvane.filtroPastaSoContratoCliente = true;
        orvane.semInsercaoContratoClienteVazio = true;
        t.insert(QStringLiteral("orvane"), orvane);
        ComportamentoGed mervot;
        mervot.unidadeFiltroVazia = true;
        t.insert(QStringLiteral("mervot"), mervot);
        ComportamentoGed suporte;
        suporte.checkinSemPergunta = true;
        t.insert(QStringLiteral("suportetessardyses"), suporte);
        return t;
    }();
    static const ComportamentoGed padrao;
    // The name is lowered before the lookup, so keys in the table must be written in lower case.
    // An unknown name gets padrao, with all flags false; both results are static, so the reference
    // stays valid.
    const auto it = tabela.constFind(instalacao.toLower());
    return it == tabela.constEnd() ? padrao : *it;
}

} // namespace lavrix::documents
