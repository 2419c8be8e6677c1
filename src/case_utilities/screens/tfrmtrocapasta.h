#pragma once
// "Troca processos de pastas": renumbers a folder throughout the database,
// moves chosen kinds of its details to another folder, or copies chosen
// movements into another folder.
#include "case_utilities/rules/trocapasta.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableWidget;

namespace lavrix::case_utilities {

class TFrmTrocaPasta : public QDialog {
    Q_OBJECT
public:
    explicit TFrmTrocaPasta(QWidget* parent = nullptr);

    ModoTrocaPasta modo() const;
    void rgOpcoesClick();
    void edtPastasDeExit();
    void edtPastaDestinoExit();
    void edtNumeroParaExit();
    void cbMovimentacaoClick();
    void btnMarcaMovClick();
    void Button2Click();   // "<-Numerar"
    void btnTrocarClick();
    // The selected movements' Ident, in the order they were selected.
    QList<int> movimentacoesSelecionadas() const;

    QGroupBox* rgOpcoes;
    QRadioButton* rgOpcoes0;
    QRadioButton* rgOpcoes1;
    QRadioButton* rgOpcoes2;
    QGroupBox* GroupBox1;
    QLineEdit* edtPastasDe;
    QLineEdit* edtClienteDe;
    QLabel* LbRazaoDe;
    QLineEdit* edtCodigoDe;
    QLineEdit* edtNumeroDe;
    QLineEdit* edtCodigoCompDe;
    QStackedWidget* PageControl1;
    QGroupBox* tbsTodas;
    QLineEdit* edtCodClientePara;
    QLabel* lbRazaoPara;
    QLineEdit* edtCodigoPara;
    QLineEdit* edtNumeroPara;
    QLineEdit* edtCodigoCompPara;
    QPushButton* Button2;
    QGroupBox* tbsDetalhe;
    QLineEdit* edtPastaDestino;
    QLineEdit* edtClienteDestino;
    QLabel* LbRazaoDestino;
    QLineEdit* edtCodClienteDestino;
    QLineEdit* edtNumeroDestino;
    QLineEdit* edtCodigoCompDestino;
    QWidget* pnlDetalhes;
    QCheckBox* chbDistribuicao;
    QCheckBox* cbMovimentacao;
    QCheckBox* cbObjetos;
    QCheckBox* cbFichaTempo;
    QCheckBox* cbDebite;
    QGroupBox* grpMovimentacao;
    QTableWidget* tdbMov;
    QPushButton* btnMarcaMov;
    QPushButton* btnTrocar;
    QPushButton* btnSair;

private:
    void montaOrigem(QWidget* pai);
    void montaPaginas(QWidget* pai);
    void montaMovimentacoes(QWidget* pai);
    void escolhePasta(QLineEdit* campo);
    void limpaOrigem();
    void limpaDestino();
    void recarregaMovimentacoes();
    void ajustaLimites();
    void limpaNovaPasta();
    void renumera();
    void transfere();
    void copia();

    std::optional<PastaTroca> m_origem;
    QList<int> m_ordemSelecao; // rows of tdbMov in the order selected
};

} // namespace lavrix::case_utilities
