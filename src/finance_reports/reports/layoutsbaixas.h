#pragma once
// The three layouts of the payments listing over its rows: the standard
// one (relatoC), the customer layout with the cheque totals (RelHarbelt)
// and the plain columns for spreadsheets (qrCPRExcelBX). Each is a function
// of the rows, the run's state and what the run read once.
#include "finance_reports/record/linhabaixa.h"
#include "finance_reports/rules/listagembaixas.h"
#include "platform/report/bandedreport.h"

#include <memory>

namespace lavrix::finance_reports {

enum class LayoutListagemBaixas { relatoC, RelHarbelt, qrCPRExcelBX };

struct ImpressaoListagemBaixas {
    ContextoListagemBaixas contexto;
    QList<LinhaBaixa> linhas;
    bool usaRateioUCusteio = false;
    bool retrato = false;    // relatoC's orientation
    QString nomeEmpresa;     // RelHarbelt's firm line
    QString nomeBanco;
    QString nomeCentro;      // the name of the sector typed in "Centro de Custo"
};

// The rows as the report layer reads them, by the listing's field names.
class DadosListagemBaixas : public report::DataSource {
public:
    explicit DadosListagemBaixas(QList<LinhaBaixa> linhas) : m_linhas(std::move(linhas)) {}
    int rowCount() const override { return int(m_linhas.size()); }
    QStringList fields() const override { return nomesCamposBaixa(); }
    QVariant value(int row, const QString& field) const override { return m_linhas.at(row).valor(field); }

private:
    QList<LinhaBaixa> m_linhas;
};

// The two heading lines that repeat the filter (relatoC or RelHarbelt).
QStringList cabecalhoBaixas(const ImpressaoListagemBaixas& p, LayoutListagemBaixas layout);
QString tituloRelatoCBaixas(const ContextoListagemBaixas& c);

// A total's text: the prefix and "#,##0.00", in parentheses when negative.
QString totalBaixas(Currency v, const QString& prefixo);

std::unique_ptr<report::BandedReport> montaLayoutBaixas(LayoutListagemBaixas layout, const ImpressaoListagemBaixas& p);

} // namespace lavrix::finance_reports
