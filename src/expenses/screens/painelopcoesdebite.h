#pragma once
// The print options beside the expense screen's listing and receipt
// buttons: "Listagem simples", "Com Sub-Totais", "Com nº próprio",
// "Frente/verso?", "Multi-Seleção", "Imprime conta identif." and "Adv. Dif.
// Creditar", preset by the installation's layout.
#include <QWidget>

class QCheckBox;

namespace lavrix::expenses {

struct LayoutTelaDebite;

class PainelOpcoesDebite : public QWidget {
    Q_OBJECT
public:
    explicit PainelOpcoesDebite(QWidget* parent = nullptr);

    void aplicaLayout(const LayoutTelaDebite& l);

    QCheckBox* chkListagemSimples = nullptr;
    QCheckBox* chkComSubTotais = nullptr;
    QCheckBox* chkNumeroProprio = nullptr;
    QCheckBox* chkFrenteVerso = nullptr;
    QCheckBox* chkMultiSelecao = nullptr;
    QCheckBox* chkImprimeConta = nullptr;
    QCheckBox* chkAdvDifCreditar = nullptr;
};

} // namespace lavrix::expenses
