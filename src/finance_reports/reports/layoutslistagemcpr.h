#pragma once
// The four layouts of the payables and receivables listing over its rows:
// the standard one (relatoC), the one with the calculated values and
// discounts (relComDescontos), the plain columns for spreadsheets
// (qrCPRExcel) and the customer layout (RelHarbelt). Each is a function of
// the rows, the run's state and what the run read once.
#include "finance_reports/record/linhacpr.h"
#include "finance_reports/rules/listagemcpr.h"
#include "platform/report/bandedreport.h"

#include <memory>

namespace lavrix::finance_reports {

enum class LayoutListagemCpr { relatoC, relComDescontos, qrCPRExcel, RelHarbelt };

struct ImpressaoListagemCpr {
    ContextoListagemCpr contexto;
    QList<LinhaCpr> linhas;
    TotaisPorRegistroCpr totais;   // the installations that count each record once
    bool usaRateioUCusteio = false;
    bool retrato = false;          // relatoC's orientation
    QString nomeEmpresa;           // RelHarbelt's firm line
    QString nomeBanco;
};

// The rows as the report layer reads them, by the listing's field names.
class DadosListagemCpr : public report::DataSource {
public:
    explicit DadosListagemCpr(QList<LinhaCpr> linhas) : m_linhas(std::move(linhas)) {}
    int rowCount() const override { return int(m_linhas.size()); }
    QStringList fields() const override { return nomesCamposTcpr(); }
    QVariant value(int row, const QString& field) const override { return m_linhas.at(row).valor(field); }

private:
    QList<LinhaCpr> m_linhas;
};

// The two filter-summary lines of the headers.
QStringList resumoFiltroCpr(const ContextoListagemCpr& c);
// The title of relatoC and relComDescontos, and of RelHarbelt.
QString tituloListagemCpr(const ContextoListagemCpr& c);
QString tituloRelHarbelt(const ContextoListagemCpr& c);

std::unique_ptr<report::BandedReport> montaLayoutCpr(LayoutListagemCpr layout, const ImpressaoListagemCpr& p);

} // namespace lavrix::finance_reports
