#pragma once
// TfrmGeradorFinanceiro: the financial report generator, report kind 6 of
// the financial filter screen. One page per dataset ("CPR", "Baixas",
// "Baixas2"), each a grid titled by the fields' labels where the user
// shows, hides, orders, filters, groups and sums the columns; "Baixas"
// follows the current "CPR" row. Each user's layout of each page is kept;
// a page is exported (xlsx, CSV, HTML, XML) or printed as shown (preview,
// printer, PDF).
#include "finance_reports/data/dadosgerador.h"
#include "finance_reports/reports/relatoriosfinanceiros.h"
#include "platform/report/bandedreport.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <memory>

class QPushButton;
class QTabWidget;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::finance_reports {

// A dataset for a grid: one column per field, its label as the caption and
// its name as the field; with a master filter, only the rows whose key
// field equals the master's value.
class ModeloGeradorFinanceiro : public QAbstractTableModel {
public:
    explicit ModeloGeradorFinanceiro(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
    void defineTabela(TabelaGerador t);
    const TabelaGerador& tabela() const { return m_tabela; }
    // Keeps the rows whose campo equals valor (an invalid value: none).
    void filtraPorMestre(const QString& campo, const QVariant& valor);
    int rowCount(const QModelIndex& = {}) const override { return int(m_linhas.size()); }
    int columnCount(const QModelIndex& = {}) const override;
    QVariant data(const QModelIndex& i, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    // AtualizaRotulos: the captions become the fields' labels.
    void atualizaRotulos();

private:
    TabelaGerador m_tabela;
    QList<int> m_linhas;
    QString m_campoMestre;
    bool m_filtrado = false;
    bool m_rotulos = false;
};

class TfrmGeradorFinanceiro : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGeradorFinanceiro(QWidget* parent = nullptr);
    ~TfrmGeradorFinanceiro() override;

    // The conversion currency's symbol; empty: none.
    QString MoedaConversao;

    // Reads the three datasets of the filter state and fills their values.
    void AbreDados(const FiltroFinanceiro& f);
    // The same over given datasets (already read and calculated).
    void carregaDados(TabelaGerador cpr, TabelaGerador baixas, TabelaGerador baixas2);
    // The grids' titles become the fields' labels; the users' layouts are restored.
    void AtualizaRotulos();

    ui_common::Grid* grade(DatasetGerador d) const;
    ModeloGeradorFinanceiro* modelo(DatasetGerador d) const;
    DatasetGerador paginaAtual() const;
    void mostraPagina(DatasetGerador d);
    // The print of the current page as its grid shows it.
    std::unique_ptr<report::BandedReport> relatorio() const;

    void btnExportarClick();
    void btnPersonalizarClick();
    void btnGravarLayoutClick();
    void btnLayoutPadraoClick();
    void btnVisualizarClick();
    void btnImprimirClick();
    void btnPDFClick();

    QTabWidget* pcDatasets = nullptr;
    QPushButton *btnExportar = nullptr, *btnPersonalizar = nullptr, *btnGravarLayout = nullptr, *btnLayoutPadrao = nullptr,
                *btnVisualizar = nullptr, *btnImprimir = nullptr, *btnPDF = nullptr, *btnFechar = nullptr;

protected:
    void done(int r) override;

private:
    void configuraGrade(DatasetGerador d);
    void acompanhaCpr();
    ui_common::Grid* m_grades[3] = {};
    ModeloGeradorFinanceiro* m_modelos[3] = {};
    bool m_layoutsRestaurados = false;
    QMetaObject::Connection m_acompanha;
};

// Kind 6 of the filter screen: the generator over the run's state.
class RelatorioGeradorFinanceiro : public RelatorioFinanceiro {
public:
    void preview(QWidget* tela, const FiltroFinanceiro& filtro) override;
};

} // namespace lavrix::finance_reports
