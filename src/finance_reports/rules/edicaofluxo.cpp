/*
 * Changes a cash flow day in memory and writes it in one transaction, as an update, a merge or an
 * insert. An Id of 0 marks a row not yet stored, and AjustaDiaFluxo alone saves nothing.
 */
#include "finance_reports/rules/edicaofluxo.h"

#include "finance_reports/data/dadosfluxo.h"

namespace lavrix::finance_reports {

// Column and manual column move by the same amount, so their difference, which PainelDetalhe
// relies on, stays unchanged.
void AjustaDiaFluxo(DiaFluxo& d, LadoFluxo lado, Currency valor, bool subtrai)
{
    const Currency v = subtrai ? -valor : valor;
    if (lado == LadoFluxo::Pagar) {
        d.Pagar += v;
        d.ModPag += v;
    } else {
        d.Receber += v;
        d.ModRec += v;
    }
}

bool somaMesmaDataFluxo(const QString& instalacao)
{
    return instalacao.compare(QLatin1String("Dravik"), Qt::CaseInsensitive) == 0 ||
           instalacao.compare(QLatin1String("Dorsal"), Qt::CaseInsensitive) == 0;
}

GravacaoDiaFluxo GravaDiaFluxo(db::Database& db, DiaFluxo& d, bool somaMesmaData)
{
    GravacaoDiaFluxo g;
    db::Transaction t(db);
    if (d.Id != 0) {
        AtualizaDiaFluxo(db, d);
        g.id = d.Id;
        t.commit();
        return g;
    }
    if (somaMesmaData) {
        std::vector<DiaFluxo> existentes = DiasFluxoNaData(db, d.Data);
        if (!existentes.empty()) {
            DiaFluxo e = existentes.front();
            e.Pagar += d.Pagar;
            e.Receber += d.Receber;
            e.OBS += d.OBS;
            AtualizaDiaFluxo(db, e);
            g.somado = true;
            g.id = e.Id;
            g.mensagem = QStringLiteral("Já existe um cadastro nessa mesma data. Os dados serão somados ao registro já existente.");
            // The caller's row becomes the stored one, Id included, so saving it again takes the
            // update path instead of adding the amounts twice.
            d = e;
            t.commit();
            return g;
        }
    }
    InsereDiaFluxo(db, d);
    g.id = d.Id;
    t.commit();
    return g;
}

} // namespace lavrix::finance_reports
