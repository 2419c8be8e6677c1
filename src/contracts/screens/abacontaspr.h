#pragma once
// The tab "Contas a Pagar/receber" of the contract screen: the contract's
// receivables, "Gerar Fat. Fixo" (the fixed fees' instalments) and "Apagar
// Parcelas" (instalments still awaiting release).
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

private:
    void carrega();

    TForm_Contratos& m_tela;
    QString m_contrato;
    QList<ContaContrato> m_contas;
    QTableWidget* m_grade = nullptr;
    QLabel* lblTotalPago = nullptr;
    QCheckBox* chkNumeraParcela = nullptr;
    QPushButton* btGerarFatFixo = nullptr;
    QPushButton* btApagarParcelas = nullptr;
};

} // namespace lavrix::contracts
