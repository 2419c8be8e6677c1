#pragma once
// TfrmRelGeral "Modelo de Relatório": the window, shown modally over the
// data sets a general print opened, in which the user shapes the report
// layout (the sections and their fields, the page) and previews, prints or
// exports the report, or opens and saves layouts as files. Without an
// opened file it starts from the standard layout.
#include "reports/data/dadosimpressaogerador.h"
#include "reports/record/modelorelatorio.h"
#include "reports/rules/relatoriomodelo.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace lavrix::reports {

class PainelSecaoModelo;

class TfrmRelGeral : public QDialog {
    Q_OBJECT
public:
    TfrmRelGeral(std::shared_ptr<const DadosRelatorioGerador> dados, const CatalogosRelatorio& catalogos, CabecalhoModelo cabecalho,
                 const QString& titulo, QWidget* parent = nullptr);

    // The layout as the window holds it.
    ModeloRelatorio modelo() const;
    void defineModelo(const ModeloRelatorio& modelo);
    const QString& arquivo() const { return m_arquivo; }
    // The report of the current layout over the data.
    std::unique_ptr<RelatorioModelo> relatorio() const;

    QListWidget* lstSecoes;
    PainelSecaoModelo* pnlSecao;
    QLineEdit* edtTituloModelo;
    QComboBox* cbxPapel;
    QComboBox* cbxOrientacao;
    QDoubleSpinBox* spnMargem;
    QComboBox* cbxFormaPastas;
    QCheckBox* chbNovaPagina;
    QCheckBox* chbResumo;
    QLabel* lblArquivo;
    QPushButton* btnAbrir;
    QPushButton* btnSalvar;
    QPushButton* btnSalvarComo;
    QPushButton* btnVisualizar;
    QPushButton* btnImprimir;
    QPushButton* btnPDF;
    QPushButton* btnExcel;
    QPushButton* btnFechar;

    void btnAbrirClick();
    void btnSalvarClick();
    void btnSalvarComoClick();
    void btnVisualizarClick();
    void btnImprimirClick();
    void btnPDFClick();
    void btnExcelClick();

private:
    QWidget* montaPagina();
    QWidget* montaBotoes();
    void mostraSecao(int linha);
    void salvaEm(const QString& caminho);

    std::shared_ptr<const DadosRelatorioGerador> m_dados;
    const CatalogosRelatorio& m_catalogos;
    CabecalhoModelo m_cabecalho;
    mutable ModeloRelatorio m_modelo;
    QString m_arquivo;
};

} // namespace lavrix::reports
