#pragma once
// "Configuração Chave Vigilo": the monitoring key of one lawsuit instance,
// its court login for documents, the rule it follows ("Adicionar Vigilo
// (Andamentos)") and taking it off monitoring ("Excluir"). Opened for an
// instance row (D_Codigo); the operations are chavevigilo.h's.
#include "monitoring/rules/chavevigilo.h"
#include "ui_common/teladistribuicaovigilo.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace lavrix::monitoring {

class TFrm_Config_Chave_Vigilo : public QDialog, public ui_common::TelaDistribuicaoVigilo {
    Q_OBJECT
public:
    explicit TFrm_Config_Chave_Vigilo(QWidget* parent = nullptr);
    TFrm_Config_Chave_Vigilo(qlonglong dCodigo, QWidget* parent = nullptr);
    // The instance row's key, login and rule.
    void abreDistribuicao(qlonglong dCodigo) override;

    void Btn_GravarClick();
    void Btn_Add_AndamentosClick();
    void Btn_excluirClick();
    void SB_Mostrar_SenhaClick();

private:
    void monta();
    void CarregarConfigUsuario();
    CamposChaveVigilo campos() const;

    ContextoChaveVigilo m_ctx;
    bool m_senhaVisivel = false;
    QLineEdit *Edt_NumProcesso, *Edt_Instancia, *Edt_Tribunal, *Edt_Chave, *Edt_Sigla, *Edt_UltimoRecebimento,
        *Edt_UsuarioTribunal, *Edt_SenhaTribunal;
    QComboBox* Cb_Regra;
    QToolButton *SB_LimpaRegra, *SB_Mostrar_Senha;
    QPushButton *Btn_Gravar, *Btn_excluir, *Btn_Add_Andamentos, *Btn_GerarChave;
};

} // namespace lavrix::monitoring
