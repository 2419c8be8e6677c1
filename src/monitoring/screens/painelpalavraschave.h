#pragma once
// The tab "Configura Movimentação": the movement keyword rules, edited one
// at a time in the panel under the grid and saved one by one.
#include "monitoring/record/configuracaopluvo.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace lavrix::monitoring {

class PainelPalavrasChave : public QWidget {
    Q_OBJECT
public:
    explicit PainelPalavrasChave(QWidget* parent = nullptr);

    // Opening in the movement mode: the lists, then the rules.
    void abre();
    bool editando() const { return m_editando; }
    // "É uma audiência?" ticked: both options enabled; otherwise, while
    // editing, both cleared and disabled.
    void AjustaOpcoesAudiencia();
    // The decisions linked to the chosen movement code, or every decision.
    void AtualizaListaDecisao();

private:
    void listaRegras(qlonglong selecionar);
    void mostraRegra(const RegraPalavraChave& r);
    RegraPalavraChave regraDigitada() const;
    void defineEdicao(bool editando);
    void Btn_Inserir_MovClick();
    void Btn_Editar_MovClick();
    void Btn_Gravar_MovClick();
    void Btn_Cancelar_MovClick();
    void Btn_Apagar_MovClick();
    void Cb_PalavraReservadasSelect(int indice);
    void LocalizarMovimentacoes();
    const RegraPalavraChave* regraAtual() const;

    QList<RegraPalavraChave> m_regras;
    RegraPalavraChave m_edicao;
    bool m_editando = false;
    QTableWidget* Grid_Mov;
    QWidget* Pnl_Edicao;
    QLineEdit* Le_PalavraChave;
    QLabel* Lbl_QualquerPalavra;
    QComboBox *Cb_PalavraReservadas, *Cb_Movimentacao, *Cb_Decisao, *Cb_Tribunal, *Cb_Instancia, *Cb_Setor;
    QCheckBox *Chk_EAudiencia, *Chk_InserirMovimentacao, *Chk_ChecarExistenciaAudiencia;
    QPushButton *Btn_Inserir_Mov, *Btn_Editar_Mov, *Btn_Gravar_Mov, *Btn_Cancelar_Mov, *Btn_Apagar_Mov;
};

} // namespace lavrix::monitoring
