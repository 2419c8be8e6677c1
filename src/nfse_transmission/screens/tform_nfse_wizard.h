#pragma once
// "Nota Fiscal de Serviços Eletrônica": the city NFS-e wizard the invoice
// register opens when NFS-e are issued per city (Belo Horizonte 1, Nova
// Lima 2). Four steps, one tab at a time: the operation, the invoices of the
// register, the files, environment and protocols, and the processing, which
// ProcessamentoWizardNFSe runs through the city's NFS-e object. A timer's
// first tick runs Belo Horizonte's integrity analysis once.
#include "nfse_transmission/rules/processamentowizardnfse.h"
#include "nfse_transmission/rules/regraswizardnfse.h"
#include "nfse_transmission/screens/painelnotaswizardnfse.h"
#include "ui_common/telasnfse.h"

#include <QDialog>
#include <QMap>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;

namespace lavrix::nfse_transmission {

// What step 2's "Confirma" hands to the city's print.
struct ImpressaoWizardNFSe {
    int cidade = 0;
    QStringList notas;
    int ordem = 0;
    bool enderecoCobranca = false, enviaEmail = false;
};

// The print of Belo Horizonte (TForm_NFSe) or Nova Lima (TForm_ImpNFSeNL).
void ImprimeNotasWizardNFSe(const ImpressaoWizardNFSe& impressao);

class TForm_NFSe_Wizard : public QDialog, public ui_common::TelaWizardNFSe {
    Q_OBJECT
public:
    explicit TForm_NFSe_Wizard(QWidget* parent = nullptr);

    void inicia(const QString& cidadeNFSe, const QString& acao) override;
    void defineRegistro(ui_common::RegistroNotasNFSe* registro) override;

    int CidadeNFSe = 0;
    QString ModoAbertura;
    QString SerialCertificado;
    QString PastaXML;
    int OrdemImpressao = 0;
    bool IntegridadeVerificada = false;

    // The processing's ports (tests replace the city objects).
    ProcessamentoWizardNFSe processamento;
    // Step 2's "Confirma": the city's print (tests record it instead).
    std::function<void(const ImpressaoWizardNFSe&)> imprimeNotas;

    void FormShow();
    void btnProximoPasso1Click();
    void btnProximoPasso2Click();
    void btnProximoPasso3Click();
    void btnConfirmaClick();
    void btnVoltaPasso1Click();
    void gridNotasCellClick();
    void rgHomologOficialClick();
    void Timer1Timer();
    // The readiness rule of step 3.
    void atualizaPronto();
    OperacaoWizardNFSe operacao() const;

    QTabWidget* paginas;
    QWidget* tabPasso1;
    PainelNotasWizardNFSe* tabPasso2;
    QWidget* tabPasso3;
    QWidget* tabPasso4;
    QMap<OperacaoWizardNFSe, QRadioButton*> radios;
    QPushButton* btnProximoPasso1;
    QLabel* lblInstrucao;
    QLabel* lblMotivoOperacoes = nullptr;  // why some operations are greyed
    ui_common::Grid* gridNotas;
    QCheckBox* chkImpEnderecoCob;
    QCheckBox* chkEnviaEmail;
    QPushButton* btnProximoPasso2;
    QRadioButton* rbHomologacao;
    QRadioButton* rbOficial;
    QLabel* lblURL;
    QLineEdit* edtURL;
    QLabel* lblNomeXML;
    QLineEdit* edtNomeXML;
    QPushButton* btnSalvaOrigem;
    QLabel* lblNomeXMLRecebido;
    QLineEdit* edtNomeXMLRecebido;
    QPushButton* btnSalvaDestino;
    QLabel* lblRps;
    QLineEdit* edtRps;
    QLabel* lblProtocolo;
    QLineEdit* edtProtocolo;
    QLabel* lblCodigoCancelamento;
    QComboBox* edtCodigoCancelamento;
    QPlainTextEdit* memNotas;
    QLabel* lblQuantidade;
    QPushButton* btnProximoPasso3;
    QLabel* lblConfirma;
    QCheckBox* cbConferir;
    QLabel* lblAguarde;
    QProgressBar* progresso;
    QPlainTextEdit* memResposta;
    QPushButton* btnConfirma;
    QPushButton* btnAnteriorPasso4;
    QPushButton* btnVoltaPasso1;
    QPushButton* btnCancelaPasso4;
    QPushButton* btnFechar;
    QTimer* Timer1;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QWidget* passo1();
    QWidget* passo2();
    QWidget* passo3();
    QWidget* passo4();
    void mostraPasso(QWidget* aba);
    void tabPasso2Show();
    void tabPasso3Show();
    void imprime();
    void fimProcessamento();
    void ocultaBotoesPasso4();
    void atualizaRegistro();
    QString enderecoOficial() const;
    QString enderecoHomologacao() const;

    ui_common::RegistroNotasNFSe* m_registro = nullptr;
    bool m_mostrado = false;
};

} // namespace lavrix::nfse_transmission
