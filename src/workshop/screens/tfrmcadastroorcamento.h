#pragma once
// "Cadastro de Orçamentos": the workshop's budgets for a vehicle, their
// items (tab "Itens"), the invoice of an ordered budget (tab "Fatura") and
// the print of the budget or service order.
#include "ui_common/cadastro/tfrmcadastropadrao.h"

#include <memory>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace lavrix::registries {
class Numerador;
}

namespace lavrix::workshop {

class PainelItensOrcamento;
class PainelFaturaOrcamento;

class TfrmCadastroOrcamento : public ui_common::TfrmCadastroPadrao {
    Q_OBJECT
public:
    explicit TfrmCadastroOrcamento(QWidget* parent = nullptr);
    ~TfrmCadastroOrcamento() override;

    // The open budget screen, or nullptr.
    static TfrmCadastroOrcamento* aberta();
    // A budget is being inserted or edited and has no plate yet.
    bool esperaPlaca() const;
    // Writes the plate into the budget being written.
    void usaPlaca(const QString& placa);

    void btnProcuraClick() override;
    void btnInserirClick() override;
    void btnGravarClick() override;
    void btnOkClick() override;
    void dsPadraoStateChange() override;
    void btnPesquisaPlacaClick();
    void btnDadosPlacaClick();
    void btnClienteClick();
    void btnInsereVeiculoClick();
    void btnImprimirClick();
    // The looked-up values of the vehicle and client of the current budget.
    void ExibeVeiculo();

    // Search tab.
    QLineEdit* edtPesqNumero = nullptr;
    QLineEdit* edtPesqPlaca = nullptr;
    QPushButton* btnPesquisaPlaca = nullptr;
    QLineEdit* edtPesqValidade = nullptr;
    QComboBox* cbPesqStatus = nullptr;
    QLineEdit* edtPesqObservacao = nullptr;
    QLineEdit* edtPesqCliente = nullptr;
    QPushButton* btnCliente = nullptr;
    // Data tab.
    QLineEdit* edtNumero = nullptr;
    QLineEdit* edtPlaca = nullptr;
    QPushButton* btnDadosPlaca = nullptr;
    QPushButton* btnInsereVeiculo = nullptr;
    QComboBox* cbStatus = nullptr;
    QPlainTextEdit* mmObservacao = nullptr;
    QDateEdit* dtValidade = nullptr;
    QDateEdit* dtPrevista = nullptr;
    QLineEdit* edtDesconto = nullptr;
    QComboBox* cbTipoDesconto = nullptr;
    QLabel* lblCliente = nullptr;
    QLabel* lblEndereco = nullptr;
    QLabel* lblFones = nullptr;
    QLabel* lblVeiculo = nullptr;
    QPushButton* btnImprimir = nullptr;
    std::unique_ptr<registries::Numerador> numerador;
    PainelItensOrcamento* itens = nullptr;
    PainelFaturaOrcamento* fatura = nullptr;

private:
    void montaPesquisa();
    void montaDados();
};

// The five statuses of a budget.
QStringList StatusOrcamento();

} // namespace lavrix::workshop
