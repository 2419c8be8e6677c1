#pragma once
// The configuration page of the payment remittance wizard: the account
// group " (1) Selecione o Banco" and, in the same place, the PagFor group
// (modality, document type, launch and folder) or the CNAB group's folder.
// Widgets only; the wizard decides.
#include "bankslips/data/pagfordados.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace lavrix::bankslips {

class PainelCnabPagamento;

class PainelContaRemessa : public QWidget {
    Q_OBJECT
public:
    explicit PainelContaRemessa(QWidget* parent = nullptr);

    // The account's labels ("Selecione o Banco..." and "..." without one).
    void mostraConta(const ContaPagamento* conta);
    void preencheModalidades(const QList<ModalidadePagFor>& lista);
    void preencheOpcoes(QComboBox* combo, const QList<OpcaoPagFor>& lista);
    // The PagFor group for a Bradesco account without the multi-payment
    // option, the CNAB group otherwise.
    void mostraGrupoPagFor(bool pagFor);

    QGroupBox* grpBanco;
    QComboBox* Cb_Banco;
    QToolButton* Sb_SelBanco;
    QLabel* lblDescricao;
    QLabel* lblBanco;
    QLabel* lblAgencia;
    QLabel* lblConta;
    QGroupBox* grpPagFor;
    QComboBox* Cb_ModalidadePag;
    QComboBox* Cb_TipoDoc;
    QComboBox* Cb_Lancamento;
    QLineEdit* Edt_PastaPagFor;
    QToolButton* btnArquivo;
    PainelCnabPagamento* grpCnab;
    QLineEdit* Edt_PastaCnab;
    QToolButton* SB_Seleciona_Arquivo;
    QPushButton* Btn_Sair_Geracao;
    QPushButton* Btn_Proximo;
};

} // namespace lavrix::bankslips
