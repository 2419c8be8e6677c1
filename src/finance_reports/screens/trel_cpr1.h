#pragma once
// TRel_CPR1: the payables and receivables listing ("Relação de Contas"),
// report kind 1 of the financial filter screen. "&Preview" shows the
// standard layout (the customer layout for the installations that have
// one, the discount layout when asked) or, with "Exportar o relatório para
// Excel", the advanced exporter or the plain column layout; "&Imprime"
// prints on the chosen printer in the last orientation.
#include "finance_reports/reports/layoutslistagemcpr.h"
#include "finance_reports/reports/relatoriosfinanceiros.h"

#include <QAbstractTableModel>

namespace lavrix::finance_reports {

// The listing's rows for a grid: one column per field, its label as the
// caption and its name as the field.
class ModeloListagemCpr : public QAbstractTableModel {
public:
    explicit ModeloListagemCpr(QList<LinhaCpr> linhas, QObject* parent = nullptr)
        : QAbstractTableModel(parent), m_linhas(std::move(linhas)) {}
    int rowCount(const QModelIndex& = {}) const override { return int(m_linhas.size()); }
    int columnCount(const QModelIndex& = {}) const override { return int(camposTcpr().size()); }
    QVariant data(const QModelIndex& i, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

private:
    QList<LinhaCpr> m_linhas;
};

class TRel_CPR1 : public RelatorioFinanceiro {
public:
    void preview(QWidget* tela, const FiltroFinanceiro& filtro) override;
    void imprime(QWidget* tela, const FiltroFinanceiro& filtro) override;

    // The rows and layout of one run, as "&Preview" would build them.
    ImpressaoListagemCpr prepara(const FiltroFinanceiro& filtro, LayoutListagemCpr layout);
    static LayoutListagemCpr layoutDoPreview(const FiltroFinanceiro& filtro);

    // The fields the advanced exporter shows, in order.
    static QString camposExportador();

private:
    // relatoC's orientation of the last preview (landscape at first).
    bool m_retrato = false;
};

} // namespace lavrix::finance_reports
