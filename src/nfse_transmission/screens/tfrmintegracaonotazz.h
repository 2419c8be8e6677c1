#pragma once
// "NFS-e integrada com Notazz": the wizard through which the invoices the
// register lists are sent to, consulted at and cancelled at the Notazz
// gateway, and their PDF and XML links reached. The user picks the step and
// the environment (" Opção "), checks the invoices ("Notas") and presses
// "Executar"; the returned lines show on "Mensagens de Retorno", the links
// on "PDF / XML". The pages and lists are here, "Executar" and the links in
// execucaonotazz.cpp; the gateway operations are notazz/integracaonotazz.h.
#include "nfse_transmission/data/notasnotazz.h"
#include "ui_common/telasnfse.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;

namespace lavrix::nfse_transmission {

enum class PassoNotazz { Envio = 0, Consulta = 1, Cancelamento = 2, Links = 3 };

class TfrmIntegracaoNotaZZ : public QDialog, public ui_common::TelaNotasNFSe {
    Q_OBJECT
public:
    explicit TfrmIntegracaoNotaZZ(QWidget* parent = nullptr);

    void defineNotas(const QStringList& notas, std::function<void()> atualizaRegistro) override;
    const QStringList& ListaNotas() const { return m_notas; }

    PassoNotazz passo() const;
    // 0 homologation, 1 production.
    int ambiente() const;
    QString legendaAmbiente() const;

    void btnProximoClick();
    void btnVoltarClick();
    void btnExecutarClick();
    void btnExibirPDFClick();
    void btnExibirXMLClick();

    // Fill Lst_NF with the step's invoices.
    void ListaNotasEnvio();
    void ListaNotasConsulta();
    void ListaNotasCancelamento();
    void ListaNotasLinks();
    // Fills and shows the links grid; false when none of the ids has a link row.
    bool ListaLinksNotazz(const QList<qint64>& ids);
    // The checked invoice numbers, in list order.
    QStringList notasMarcadas() const;

    QTabWidget* PageControl1;
    QWidget* tsOpcao;
    QWidget* tsNotas;
    QWidget* tsMensagens;
    QWidget* tsPDF;
    QRadioButton* rbHomologacao;
    QRadioButton* rbProducao;
    QRadioButton* rbEnvio;
    QRadioButton* rbConsulta;
    QRadioButton* rbCancelamento;
    QRadioButton* rbLinks;
    QCheckBox* chkNFSeCanceladas;
    QCheckBox* chkNFSeAprovadas;
    QCheckBox* chkEnviarEmail;
    QPushButton* btnSairOpcao;
    QPushButton* btnProximo;
    QLabel* pnlAcao;
    QToolButton* btnMarcarTodos;
    QToolButton* btnDesmarcarTodos;
    QToolButton* btnInverterSelecao;
    QTreeWidget* Lst_NF;
    QGroupBox* grpMotivoCancelamento;
    QPlainTextEdit* memoMotivoCancelamento;
    QPushButton* btnEnviarOutlook;
    QPushButton* btnVoltar;
    QPushButton* btnSairNotas;
    QPushButton* btnExecutar;
    QPlainTextEdit* memoRetorno;
    QPushButton* btnSairMensagens;
    QTreeWidget* grdPDF;
    QPushButton* btnExibirPDF;
    QPushButton* btnExibirXML;
    QPushButton* btnSairPDF;

private:
    QWidget* paginaOpcao();
    QWidget* paginaNotas();
    QWidget* paginaMensagens();
    QWidget* paginaPDF();
    void mostraPagina(QWidget* pagina, bool sozinha);
    void mostraLista(ListaNotazz lista);
    void banner(const QString& texto, bool vermelho);
    void marca(int modo);  // 0 check, 1 uncheck, 2 invert
    void botoesExecucao(bool habilitados);
    // The memo: the step's heading with the success lines, then the errors.
    void mostraRetorno(const QString& titulo, const QStringList& sucessos, const QStringList& erros);
    void abreLink(int coluna);

    QStringList m_notas;
    std::function<void()> m_atualizaRegistro;
};

} // namespace lavrix::nfse_transmission
