/*
 * Checks whether a sheet can leave its fixed-fee apportionment, then removes it and records the
 * change. The caller runs verificaRemocaoRateio first, as removeRateioFicha does not repeat its
 * checks.
 */
#include "timesheets/rules/remocaorateio.h"

#include "core/audit/audit.h"
#include "platform/text/texthelpers.h"
#include "timesheets/data/rateiofixoficha.h"

namespace lavrix::timesheets {

using ::lavrix::text::s;

RecusaRemocaoRateio verificaRemocaoRateio(db::Database& db, int numero, int cprIdentFixa, int novoStatus)
{
    if (novoStatus < 0) return RecusaRemocaoRateio::SemStatus;
    // No invoice at all passes like a cancelled one; any other status refuses.
    const std::optional<QString> fatura = statusUltimaFaturaFicha(db, numero);
    if (fatura && *fatura != s("Cancelada")) return RecusaRemocaoRateio::Faturada;
    if (cprIdentFixa <= 0) return RecusaRemocaoRateio::SemRateio;
    return RecusaRemocaoRateio::Nenhuma;
}

QString linhaRemocaoRateio(const QString& numDoc, const QDateTime& agora, const QString& usuario)
{
    return s("Fatura (") + numDoc + s(") removida em (") + agora.toString(s("dd/MM/yyyy hh:mm:ss")) + s(") pelo usuário ")
           + usuario;
}

bool removeRateioFicha(db::Database& db, int numero, int cprIdentFixa, int novoStatus, const QString& usuario,
                       const QDateTime& agora)
{
    db::Transaction t(db);
    RemocaoRateioFicha r{numero, cprIdentFixa, novoStatus,
                         linhaRemocaoRateio(numeroContaFixa(db, cprIdentFixa), agora, usuario), usuario};
    // Zero changed rows skips the audit but still commits. The value for the audit is read after
    // the update, within the same transaction.
    const bool alterou = removeRateioFichaDados(db, r) > 0;
    if (alterou)
        core::GravaSegNaConexao(db, usuario, s("TFicha"), s("RemoveRateio"), QString::number(numero), s("Cpr_Ident_Fixa"),
                                QString::number(cprIdentFixa), valorTFicha(db, numero));
    t.commit();
    return alterou;
}

} // namespace lavrix::timesheets
