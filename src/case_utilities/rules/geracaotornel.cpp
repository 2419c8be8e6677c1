/*
 * Folds the tracker's selected records, in list order, into one summed time and one observation
 * text in a single pass.
 */
#include "case_utilities/rules/geracaotornel.h"

#include "core/routines/datas.h"

namespace lavrix::case_utilities {

FichaDoTornel MontaFichaTornel(const QList<RegistroTornel>& selecionados, bool migraAplicacao, bool migraDetalhe)
{
    const bool migra = migraAplicacao || migraDetalhe;
    QString total = QStringLiteral("00:00:00");
    QString obs = migra ? QStringLiteral("Tarefas executadas:\r") : QString();
    for (const RegistroTornel& r : selecionados) {
        total = core::SomaHoras(total, r.tempoAtivo);
        if (migraAplicacao) obs += r.aplicacao + QStringLiteral("  ");
        if (migraDetalhe) obs += r.detalhe;
        if (migra) obs += QStringLiteral("\r\n");
    }
    // The last three characters are the seconds, so "10:30:45" becomes "10:30" by cutting, without
    // rounding.
    return {total.left(total.size() - 3), obs};
}

} // namespace lavrix::case_utilities
