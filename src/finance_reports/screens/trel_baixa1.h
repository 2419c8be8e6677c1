#pragma once
// TRel_Baixa1: the payments listing ("Relação de Baixas"), report kind 3
// of the financial filter screen. "&Preview" shows the standard layout (the
// customer layout for the Quelvo profiles) or, with "Exportar o relatório
// para Excel", the advanced exporter or the plain column layout; "&Imprime"
// prints the standard layout on the chosen printer, or says the period has
// nothing to print.
#include "finance_reports/reports/layoutsbaixas.h"
#include "finance_reports/reports/relatoriosfinanceiros.h"

#include <QAbstractTableModel>

namespace lavrix::finance_reports {

// The listing's rows for a grid: one column per field, its label as the
// caption and its name as the field.
class ModeloListagemBaixas : public QAbstractTableModel {
public:
    explicit ModeloListagemBaixas(QList<LinhaBaixa> linhas, QObject* parent = nullptr)
        : QAbstractTableModel(parent), m_linhas(std::move(linhas)) {}
    int rowCount(const QModelIndex& = {}) const override { return int(m_linhas.size()); }
    int columnCount(const QModelIndex& = {}) const override { return int(camposBaixa().size()); }
    QVariant data(const QModelIndex& i, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

private:
    QList<LinhaBaixa> m_linhas;
};

class TRel_Baixa1 : public RelatorioFinanceiro {
public:
    void preview(QWidget* tela, const FiltroFinanceiro& filtro) override;
    void imprime(QWidget* tela, const FiltroFinanceiro& filtro) override;

    // The rows of one run for a layout, as the buttons build them.
    ImpressaoListagemBaixas prepara(const FiltroFinanceiro& filtro, LayoutListagemBaixas layout);
    static LayoutListagemBaixas layoutDoPreview(const FiltroFinanceiro& filtro);
    // The fields the advanced exporter shows, in order.
    static QString camposExportador();

    // The message a direct print shows when nothing is found ("&Preview"
    // empties it).
    QString MensagemSemDados;

private:
    bool m_retrato = false;
};

} // namespace lavrix::finance_reports
