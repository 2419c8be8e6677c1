#pragma once
// TRel_Ban1: the bank statement's report over the filter of TRel_ban. Each
// run reads the rows and the opening balance afresh, works out every row's
// balance and builds the layout the buttons chose; nothing carries over
// between runs.
#include "finance_reports/reports/layoutsextrato.h"

#include <QAbstractTableModel>

class QWidget;

namespace lavrix::finance_reports {

// The statement's rows for the advanced exporter: the given fields in
// order, amounts and balances as numbers.
class ModeloExtrato : public QAbstractTableModel {
public:
    ModeloExtrato(QList<LinhaExtrato> linhas, QStringList campos, QObject* parent = nullptr)
        : QAbstractTableModel(parent), m_linhas(std::move(linhas)), m_campos(std::move(campos)) {}
    int rowCount(const QModelIndex& = {}) const override { return int(m_linhas.size()); }
    int columnCount(const QModelIndex& = {}) const override { return int(m_campos.size()); }
    QVariant data(const QModelIndex& i, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

private:
    QList<LinhaExtrato> m_linhas;
    QStringList m_campos;
};

class TRel_Ban1 {
public:
    // The rows with their balances, the opening balance and the header
    // texts of one run.
    static ImpressaoExtrato prepara(const FiltroExtrato& f);
    // The fields the advanced exporter shows, in order.
    static QString camposExportador();

    // "&Preview" and "&Imprime" after the filter is validated.
    static void preview(QWidget* tela, const FiltroExtrato& f);
    static void imprime(QWidget* tela, const FiltroExtrato& f);

    static void ImprimeMerrowAgrupado(const FiltroExtrato& f);
    static void ImprimeMerrowLista(const FiltroExtrato& f);
};

} // namespace lavrix::finance_reports
