#pragma once
// The " Opção " tab of the per-unit NFS-e wizard: the welcome texts, the
// environment, the four groups of operations that act as one choice (the
// chosen item in bold), the print check boxes and the batch size.
#include "nfse_transmission/rules/regrasnfseenvio.h"

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lavrix::nfse_transmission {

class PainelOpcaoNFSe : public QWidget {
    Q_OBJECT
public:
    explicit PainelOpcaoNFSe(QWidget* parent = nullptr);

    OperacaoNFSe operacao() const;
    QString operacaoTexto() const;  // the chosen item's caption
    bool homologacao() const;
    QString ambienteTexto() const;

    QCheckBox* Chq_NFSe_Canceladas;
    QCheckBox* Chq_NFSe_Aprovadas;
    QCheckBox* Chq_NFSe_Email;
    QLineEdit* Edt_Qtd_NFSe_Lote;
    QPushButton* Btn_Cancelar;
    QPushButton* Btn_Proximo;

private:
    void operacaoEscolhida();
    void RadioSelecionado();
    QButtonGroup* m_operacoes;
    QButtonGroup* m_ambiente;
    QList<QRadioButton*> m_itens;
    QRadioButton* m_homologacao;
    QRadioButton* m_producao;
};

} // namespace lavrix::nfse_transmission
