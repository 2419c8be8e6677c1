#pragma once
// The four layouts of the bank statement: the standard statement
// (relatoC, with its running balance, daily subtotals and totals), the
// plain columns for spreadsheets (qrBancoExcel), the grouped layout by
// client and launch type and the per-client totals. Each is a function of
// the rows and of what the run read once.
#include "finance_reports/data/extratobancario.h"
#include "finance_reports/record/filtroextrato.h"
#include "finance_reports/record/linhaextrato.h"
#include "platform/report/bandedreport.h"

#include <memory>

namespace lavrix::finance_reports {

struct ImpressaoExtrato {
    FiltroExtrato filtro;
    QList<LinhaExtrato> linhas;          // with their balances
    Currency saldoAnterior;
    bool multiplasMoedas = false;
    QString textoConta;                  // the account's description
    QString textoCliente;                // the client as a taxpayer number and its name
    QString nomeEmpresa, enderecoEmpresa, nomeBanco;
};

// The rows as the report layer reads them, by the statement's field names.
class DadosExtrato : public report::DataSource {
public:
    explicit DadosExtrato(QList<LinhaExtrato> linhas) : m_linhas(std::move(linhas)) {}
    int rowCount() const override { return int(m_linhas.size()); }
    QStringList fields() const override { return camposExtrato(); }
    QVariant value(int row, const QString& field) const override { return m_linhas.at(row).valor(field); }

private:
    QList<LinhaExtrato> m_linhas;
};

bool perfilQuelvoExtrato(const QString& instalacao);
// The grouped layouts' address line: "street, district - city/state - CEP
// postcode - Tel. telephone", and " - Fax " with the fax only when there is one.
QString linhaEnderecoExtrato(const QString& endereco, const QString& bairro, const QString& cidade, const QString& uf,
                             const QString& cep, const QString& telefone, const QString& fax);
// "Data de Pagamento Inicio : 01/02/2026 Fim : 28/02/2026", each part only
// when its field was typed; the separators by layout.
QString textoPeriodoExtrato(const FiltroExtrato& f, const QString& antesInicio, const QString& antesFim);
// "Saldo anterior a 01/02/2026 : 1.234,56"; empty without a start.
QString linhaSaldoAnterior(const ImpressaoExtrato& p);

std::unique_ptr<report::BandedReport> relatoCExtrato(const ImpressaoExtrato& p);
std::unique_ptr<report::BandedReport> qrBancoExcel(const ImpressaoExtrato& p);
std::unique_ptr<report::BandedReport> repMerrowAgrupado(const ImpressaoExtrato& p, const QList<LinhaExtratoAgrupado>& linhas);
std::unique_ptr<report::BandedReport> repMerrowLista(const ImpressaoExtrato& p, const QList<LinhaExtratoCliente>& linhas);

} // namespace lavrix::finance_reports
