#pragma once
// "Exportação de Títulos" (TfrmExportaTitulo): the pending collection titles
// of the chosen company and provider reported back to the provider in one
// file or in a title file and an administrative file, with the agreement
// number the provider gave; the marks "Títulos", "Movimentações" and
// "Cobrança administrativa" appear as each stage completes.
#include "case_intake/record/titulocobranca.h"

#include <QWidget>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace lavrix::core {
class Clock;
}

namespace lavrix::case_intake {

class TfrmExportaTitulo : public QWidget {
    Q_OBJECT
public:
    explicit TfrmExportaTitulo(QWidget* parent = nullptr);

    // The date the file header carries.
    void defineRelogio(const core::Clock& relogio) { m_relogio = &relogio; }
    void btnExportaClick();
    void btnArquivoClick();

private:
    void carregaListas();
    void limpaMarcas();

    const core::Clock* m_relogio;
    std::vector<EmpresaTitulo> m_empresas;
    std::vector<PrestadorServico> m_prestadores;
    QComboBox* cbxCliente = nullptr;
    QComboBox* cbxPrestador = nullptr;
    QLineEdit* edtConvenio = nullptr;
    QLineEdit* edtArquivo = nullptr;
    QPushButton* btnArquivo = nullptr;
    QCheckBox* chbUnicoArquivo = nullptr;
    QPushButton* btnExporta = nullptr;
    QProgressBar* pbExporta = nullptr;
    QLabel* lblTitulos = nullptr;
    QLabel* lblMovimentacoes = nullptr;
    QLabel* lblCobrancaAdministrativa = nullptr;
};

} // namespace lavrix::case_intake
