#pragma once
// The tab "Contas a Pagar/receber" of the contract screen: the contract's
// receivables (its client's own and those its billing spread among other
// clients), "Gerar Fat. Fixo" (the fixed fees' instalments), "Apagar
// Parcelas" (instalments still awaiting release), opening one receivable,
// "Cancelar CPR", "Rateio por Ficha Tempo" and "Apagar Rateio".
#include "contracts/data/parcelasfixas.h"
#include "contracts/screens/abacontrato.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace lavrix::contracts {

class AbaContasPR : public AbaContrato {
    Q_OBJECT
public:
    explicit AbaContasPR(TForm_Contratos& tela);
    QString titulo() const override;
    void abre(const QString& numero) override;
    void fecha() override;

    void GerarFatFixoClick();
    void ApagarParcelasClick();
    void Chq_Apresenta_CPRsClick();
    void AbreCprSelecionada(int linha);
    void CancelaCPRClick();
    void RateioClick();
    void ApagarRateioClick();

private:
    void carrega();
    QList<ContaContrato> selecionadas() const;

    TForm_Contratos& m_tela;
    QString m_contrato;
    QList<ContaContrato> m_contas;
    QTableWidget* m_grade = nullptr;
    QLabel* lblTotalPago = nullptr;
    QCheckBox* chkNumeraParcela = nullptr;
    QCheckBox* Chq_Apresenta_CPRs = nullptr;
    QCheckBox* cbx_CPRs_Rateadas = nullptr;
    QPushButton* btnCancelaCPR = nullptr;
    QPushButton* btnRateio = nullptr;
    QPushButton* btnApagarRateio = nullptr;
    QPushButton* btGerarFatFixo = nullptr;
    QPushButton* btApagarParcelas = nullptr;
};

} // namespace lavrix::contracts
