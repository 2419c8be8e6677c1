#pragma once
// The tab "Fatura" of the budget screen: due and competence dates, the
// retention choices and "Gerar Fatura", which turns the ordered budget
// under the cursor into its invoice receivable.
#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lavrix::workshop {

class TfrmCadastroOrcamento;

class PainelFaturaOrcamento : public QWidget {
    Q_OBJECT
public:
    explicit PainelFaturaOrcamento(TfrmCadastroOrcamento& tela);

    void btnCPRClick();

    QLineEdit* edtVencimento = nullptr;
    QLineEdit* edtCompetencia = nullptr;
    QComboBox* rgRetencao = nullptr;       // " Retenção Impostos "
    QRadioButton* rbLiquido = nullptr;
    QRadioButton* rbBruto = nullptr;
    QPushButton* btnCPR = nullptr;

private:
    TfrmCadastroOrcamento& m_tela;
};

} // namespace lavrix::workshop
