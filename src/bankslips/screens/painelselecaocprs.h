#pragma once
// The selection page of the payment remittance wizard: the payables with
// their check boxes, the check-all, uncheck-all and invert buttons, the
// totals in the status bar, the progress bar and the page's buttons.
#include "bankslips/data/pagfordados.h"

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QToolButton;
class QTreeWidget;

namespace lavrix::bankslips {

class PainelSelecaoCPRs : public QWidget {
    Q_OBJECT
public:
    explicit PainelSelecaoCPRs(QWidget* parent = nullptr);

    // One checked item per payable; tipo is the text of the "Tipo" column.
    void carrega(const QList<CPRCandidata>& cprs, const QStringList& tipos);
    void marcaTodos(bool marcado);
    void inverte();
    QList<int> marcadas() const;
    // The four figures of the status bar; answers the checked count.
    int atualizaTotais();

    QTreeWidget* Lst_SelContas;
    QToolButton* Sb_MarcaTodos;
    QToolButton* Sb_DesmarcaTodos;
    QToolButton* SB_Inverter_Selecao;
    QLabel* lblQuantidade;
    QLabel* lblValor;
    QLabel* lblQuantidadeSelecionado;
    QLabel* lblValorSelecionado;
    QProgressBar* barraProgresso;
    QPushButton* Btn_GerarArquivo;
    QPushButton* Btn_Sair_Selecao;
    QPushButton* Btn_Voltar;

signals:
    // A check changed by the user (space key, click).
    void marcasMudaram();
};

} // namespace lavrix::bankslips
