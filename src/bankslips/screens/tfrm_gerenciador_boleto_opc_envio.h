#pragma once
// "Envio de Boleto \ NFSe \ Fatura": before the slip manager e-mails the
// chosen slips, the user says what each message carries, whose unit's mail
// configuration applies and whether a read confirmation is asked. The
// caller creates it, sets the number of slips, runs it modally and reads
// resultado() after it closed; closed unconfirmed, Cancelado stays true.
#include "bankslips/rules/opcoesenvioboleto.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace lavrix::bankslips {

class TFrm_Gerenciador_Boleto_Opc_Envio : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_Gerenciador_Boleto_Opc_Envio(QWidget* parent = nullptr);
    ~TFrm_Gerenciador_Boleto_Opc_Envio() override;

    // Creates the dialog for that many slips, shows it modally and answers
    // what it closed with.
    static ResultadoOpcoesEnvio Executa(int qtdBoletos, QWidget* parent = nullptr);

    // "Qtd de Boleto : " with the number of chosen slips.
    void setQtdBoletos(int qtd);
    const ResultadoOpcoesEnvio& resultado() const { return m_resultado; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormShow();
    void CarregarUnidades();
    void SB_Limpar_UnidadeClick();
    void Btn_ConfimarClick();
    QString unidadeEscolhida() const;

    QComboBox* Cb_Unidade = nullptr;
    QToolButton* SB_Limpar_Unidade = nullptr;
    QLabel* Lbl_Qtd_Boleto = nullptr;
    QCheckBox* Chq_ConfimacaoEmail = nullptr;
    QCheckBox* Chq_Boleto = nullptr;
    QCheckBox* Chq_NFSe = nullptr;
    QCheckBox* Chq_Fatura = nullptr;
    QPushButton* Btn_Confimar = nullptr;
    QList<UnidadeEnvio> m_unidades;
    ResultadoOpcoesEnvio m_resultado;
};

} // namespace lavrix::bankslips
