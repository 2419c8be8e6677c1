#pragma once
// The options both title-import report screens share: "Cliente:" (kept in
// the settings row), "Importação:" with "Todas as importações deste
// cliente", "Ordenação:", "Imprime frente/verso?", "Preview" and
// "Imprimir". Each screen is made once and hidden when closed (its client
// list closed, read again when shown).
#include "case_intake/data/statustitulodados.h"
#include "platform/report/bandedreport.h"

#include <QWidget>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;
class QVBoxLayout;

namespace lavrix::case_intake {

struct FirmaRelTitulos;

class TelaRelTitulos : public QWidget {
    Q_OBJECT
public:
    void btnPreviewClick();
    void btnImprimirClick();
    // The options as chosen.
    FiltroRelTitulo filtro() const;

protected:
    TelaRelTitulos(const char* nomeClasse, const char* titulo, QWidget* parent);
    // Where a screen puts its own options, above the buttons.
    QVBoxLayout* areaOpcoes() const { return m_opcoes; }
    // The report of the options; nullptr after telling the user there is nothing.
    virtual std::unique_ptr<report::BandedReport> montaRelatorio(const FirmaRelTitulos& firma) = 0;

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void abreClientes();
    void fechaClientes();
    void clienteEscolhido();
    void todasAlteradas();
    std::unique_ptr<report::BandedReport> relatorio();

    std::vector<ClienteRelTitulo> m_clientes;
    bool m_carregando = false;
    bool m_listaAberta = false;
    QVBoxLayout* m_opcoes = nullptr;
    QComboBox* cbxCliente = nullptr;
    QSpinBox* edtImportacao = nullptr;
    QCheckBox* chbTodas = nullptr;
    QComboBox* cbxOrdem = nullptr;
    QCheckBox* chkBoxFrenteVerso = nullptr;
    QPushButton* btnPreview = nullptr;
    QPushButton* btnImprimir = nullptr;
};

} // namespace lavrix::case_intake
