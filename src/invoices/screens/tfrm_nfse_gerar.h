#pragma once
// "Gerar NFSe": one service invoice from the receivables chosen in the
// receivables screen or from a bank slip's. The opening refuses a
// selection already invoiced or of more than one client; the screen
// proposes the unit's service codes and taxes, converts foreign-currency
// receivables first ("Câmbio NF"), writes the invoice with one item per
// receivable, and offers to transmit it and to issue its slip. One invoice
// per opening.
#include "invoices/data/nfsenotaf.h"
#include "invoices/rules/geracaonfse.h"
#include "ui_common/telagerarnfse.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace lavrix::invoices {

class PainelCPRNFSeGerar;
class PainelValoresNFSeGerar;

class TFrm_NFSe_Gerar : public QDialog, public ui_common::TelaGerarNFSe {
    Q_OBJECT
public:
    explicit TFrm_NFSe_Gerar(QWidget* parent = nullptr);

    void defineNumeroFatura(const QString& numero) override;
    bool Inicia(const QList<qint64>& cprs, qint64 codigoBoleto) override;
    // The exchange screen's result (mode 1).
    void AplicaCambio(const TCambioNF& cambios);

    void Listar_TipoServicos(const QString& unidade);
    void AplicaAssociacaoTipoLanServico();
    void AliquotasUnidade();
    void gerarNFSeClick();
    void localizarUnidadeClick();
    void municipioClick();
    // The invoice written on this screen; empty until then.
    QString notaGerada() const { return m_notaGerada; }

    QComboBox* cbUnidade = nullptr;
    QToolButton* SB_LocalizarTipoServico = nullptr;
    QComboBox* cbCNAE = nullptr;
    QComboBox* cbTipoServico = nullptr;
    QComboBox* cbCTISS = nullptr;  // editable: the list and the CTISS text
    QDateEdit* dtpEmissao = nullptr;
    QLineEdit* mskEmissao = nullptr;
    QDateEdit* dtpVencimento = nullptr;
    QLineEdit* mskVencimento = nullptr;
    QLineEdit* edtNumeroFatura = nullptr;
    QCheckBox* chkNumeroNF = nullptr;
    QLineEdit *edtCodigo, *edtCliente, *edtEndereco, *edtNumero, *edtComplemento, *edtBairro, *edtCidade, *edtUF, *edtCEP,
        *edtTelefone, *edtIE, *edtEmail, *edtPraca, *edtCondicoes, *edtMunicipioIncidencia;
    QCheckBox* chkISSRetido = nullptr;
    QCheckBox* chkIncidencia = nullptr;
    QToolButton* btnMunicipio = nullptr;
    QToolButton* btnLimpaMunicipio = nullptr;
    QPlainTextEdit* memObservacao = nullptr;
    QCheckBox* chkLiberadoBaixa = nullptr;
    QComboBox* cbAmbiente = nullptr;
    QProgressBar* pbEnvio = nullptr;
    QPushButton* btnGerarNFSe = nullptr;
    QPushButton* btnSair = nullptr;
    PainelCPRNFSeGerar* cprs = nullptr;
    PainelValoresNFSeGerar* valores = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    QWidget* montaCabecalho();
    QWidget* montaTomador();
    void FormShow();
    void unidadeMudou();
    void cnaeMudou();
    void incidenciaMudou(bool marcado);
    void selecionaDado(QComboBox* combo, const QString& codigo);
    QString unidadeSelecionada() const;
    GeracaoNFSe montaGeracao() const;
    void transmite();
    bool podeSair();

    AberturaNFSe m_abertura;
    qint64 m_boleto = 0;
    bool m_semTipoLan = false;
    bool m_mostrada = false;
    bool m_carregando = false;
    bool m_encerrado = false;
    QString m_notaGerada;
    std::optional<UnidadeDadosNFSe> m_dadosUnidade;
    double m_aliquotaIssNota = 0;
};

} // namespace lavrix::invoices
