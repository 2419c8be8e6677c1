#pragma once
// The CNAB group of the payment remittance wizard: the folder, "Homologação",
// "Informar configurações de envio manual" and the five lists of the manual
// way (operation, service type, form of payment, movement type and movement
// instruction), with their entries by bank. Widgets only; the wizard decides.
#include "bankslips/rules/remessacnab240.h"

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QToolButton;

namespace lavrix::bankslips {

class PainelCnabPagamento : public QGroupBox {
    Q_OBJECT
public:
    explicit PainelCnabPagamento(QWidget* parent = nullptr);

    // An account chosen: instruction 00, movement type 0 when none, the
    // bank's service types (none chosen); Safra keeps the lists as they are.
    void preparaConta(const QString& banco, bool multiPag);
    // The forms of payment of the bank and the chosen service type.
    void Cb_Tipo_ServicoChange(const QString& banco);
    // The manual box: enables and paints the lists, or clears them.
    void Chq_Config_Envio_ManualClick();

    // The warning of the first manual choice missing, empty when complete.
    QString faltaEscolhaManual() const;
    // The code of an entry: up to the first blank (operation and movement
    // type one character, the others two).
    OpcoesRemessaCnab opcoes() const;
    bool manual() const;

    QLineEdit* Edt_PastaCnab;
    QToolButton* SB_Seleciona_Arquivo;
    QCheckBox* Chq_Homologacao;
    QCheckBox* Chq_Config_Envio_Manual;
    QComboBox* Cb_Operacao;
    QComboBox* Cb_Tipo_Servico;
    QComboBox* Cb_Tipo_Lancamento;
    QComboBox* Cb_Tipo_Movimento;
    QComboBox* Cb_Instrucao_Movimento;
};

} // namespace lavrix::bankslips
