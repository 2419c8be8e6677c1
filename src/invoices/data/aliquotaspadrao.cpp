/*
 * Reads the six default tax rates of a unit from Rirod_Unidade. The public functions differ only
 * in which column set they ask for and whether they add a condition; one shared reader builds the
 * query and fills the record.
 */
#include "invoices/data/aliquotaspadrao.h"

#include "core/routines/clienteexterior.h"

#include "platform/db/query.h"

#include <QStringList>

namespace lavrix::invoices {

namespace {
// The two column sets, in the order ISS, IRRF, CSLL, COFINS, PIS, INSS.
constexpr const char* kColunasBrasil[] = {"aliquota_iss_padrao",    "aliquota_irrf_padrao", "aliquota_csll_padrao",
                                          "aliquota_cofins_padrao", "aliquota_pis_padrao",  "aliquota_inss_padrao"};
constexpr const char* kColunasExterior[] = {"CliExtrAliqtISSPadrao",    "CliExtrAliqtIRRFPadrao", "CliExtrAliqtCSLLPadrao",
                                            "CliExtrAliqtCOFINSPadrao", "CliExtrAliqtPISPadrao",  "CliExtrAliqtINSSPadrao"};
} // namespace

namespace {
// The column names and condicao are joined into the SQL text, so condicao must be fixed text from
// this file; only the unit is bound.
AliquotasPadrao leAliquotasUnidade(db::Database& db, const QString& unidade, bool exterior, const QString& condicao)
{
    QStringList lista;
    for (int i = 0; i < 6; ++i) lista << QLatin1String(exterior ? kColunasExterior[i] : kColunasBrasil[i]);
    db::Query q = db.select(QStringLiteral("SELECT ") + lista.join(QStringLiteral(", ")) +
                                QStringLiteral(" FROM Rirod_Unidade WHERE Codigo = :u") + condicao,
                            {{QStringLiteral("u"), unidade}});
    AliquotasPadrao r;
    // No row leaves the defaults: encontrada false and each rate 0 and marked NULL.
    if (!q.next()) return r;
    r.encontrada = true;
    // Same order as both column arrays, since the index ties them: i = 1 selects
    // aliquota_irrf_padrao or CliExtrAliqtIRRFPadrao and fills r.irrf.
    Aliquota* destino[] = {&r.iss, &r.irrf, &r.csll, &r.cofins, &r.pis, &r.inss};
    for (int i = 0; i < 6; ++i) {
        const QVariant v = q.value(i);
        destino[i]->nula = v.isNull();
        destino[i]->valor = v.isNull() ? 0 : v.toDouble();
    }
    return r;
}
} // namespace

AliquotasPadrao LeAliquotasPadrao(db::Database& db, const QString& unidade, bool exterior)
{
    return leAliquotasUnidade(db, unidade, exterior, {});
}

AliquotasPadrao LeAliquotasProprias(db::Database& db, const QString& unidade, bool exterior)
{
    // The condition sits in the WHERE, so a unit without the flag gives the same result as a
    // missing one.
    return leAliquotasUnidade(db, unidade, exterior, QStringLiteral(" AND usar_aliquota_unidade = 1"));
}

AliquotasPadrao LeAliquotasPadraoCliente(db::Database& db, const QString& unidade, const QString& cliente)
{
    return LeAliquotasPadrao(db, unidade, core::ClienteExterior(db, cliente));
}

} // namespace lavrix::invoices
