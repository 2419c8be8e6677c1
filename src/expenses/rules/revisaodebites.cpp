/*
 * Runs the revision of the selected expenses from question to final message. The marking is left
 * to MarcaDebitesRevisados, and its count or exception decides both the message shown and the
 * result returned.
 */
#include "expenses/rules/revisaodebites.h"

#include "expenses/data/revisaodebites.h"
#include "expenses/rules/debite.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"

namespace lavrix::expenses {

using ::lavrix::text::s;

ResultadoRevisaoDebites RevisaDebitesSelecionados(db::Database& db, const QList<int>& numeros, const QString& usuario,
                                                  const QDateTime& agora)
{
    if (!ui::confirm(s("Deseja revisar todos debites selecionados ?"), s("Revisar"))) return ResultadoRevisaoDebites::Desistiu;
    // Tested after the question, so an empty selection ends like a "no", with no message and no
    // database call.
    if (numeros.isEmpty()) return ResultadoRevisaoDebites::Desistiu;
    int marcados = 0;
    try {
        // The history line is built once, so the expenses marked in one run carry the same moment
        // and user.
        marcados = MarcaDebitesRevisados(db, numeros, LinhaHistoricoDebite(EventoHistorico::Revisado, agora, usuario));
    } catch (const std::exception& e) {
        ui::error(s("Ocorreu um erro ao revisar os debites !\rErro : ") + QString::fromUtf8(e.what()));
        return ResultadoRevisaoDebites::Falhou;
    }
    if (marcados == 0) {
        ui::information(s("Nenhum debite revisado. "));
        return ResultadoRevisaoDebites::NenhumRevisado;
    }
    ui::information(s("Debites revisados com sucesso ! "));
    return ResultadoRevisaoDebites::Revisados;
}

} // namespace lavrix::expenses
