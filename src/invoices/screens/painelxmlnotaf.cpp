/*
 * Shows the stored XML of the current invoice and runs the actions on it: fetch, view, export,
 * print and e-mail. The row comes from a shared record set, and each action reads its fields when
 * it is clicked. Showing the tab or changing the row while it is visible refreshes the view
 * through mostraXMLAtual, whereas the buttons go through visualizarXMLClick, which warns when
 * there is no NFS-e number. Invoices with a Notazz link take their own route for download and
 * printing.
 */
#include "invoices/screens/painelxmlnotaf.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "invoices/nfse/documentoxmlnfse.h"
#include "invoices/nfse/emailnfse.h"
#include "invoices/nfse/nfseengine.h"
#include "invoices/nfse/recuperacaoxmlnfse.h"
#include "invoices/reports/impressaonfse.h"
#include "invoices/rules/impressaonfsenota.h"
#include "invoices/rules/xmlnfse.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/shellopen.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace lavrix::invoices {

using ::lavrix::text::s;
using ::lavrix::text::texto;

namespace {

// autoDefault is off so that Enter in a surrounding dialog does not press one of these buttons.
QPushButton* botaoXMLNotaF(QWidget* pai, const char* nome, const char* rotulo)
{
    auto* b = new QPushButton(s(rotulo), pai);
    b->setObjectName(s(nome));
    b->setAutoDefault(false);
    return b;
}

} // namespace

PainelXMLNotaF::PainelXMLNotaF(db::RecordSet* notas, QWidget* parent) : QWidget(parent), m_notas(notas)
{
    setObjectName(s("tbsXML"));
    auto* v = new QVBoxLayout(this);
    auto* botoes = new QHBoxLayout;
    btnDownloadXML = botaoXMLNotaF(this, "btnDownloadXML", "Download XML");
    btnVisualizarXML = botaoXMLNotaF(this, "btnVisualizarXML", "Visualizar XML");
    btnExportarXML = botaoXMLNotaF(this, "btnExportarXML", "Exportar XML");
    btnImprimirNFSe = botaoXMLNotaF(this, "btnImprimirNFSe", "Imprimir NFSe");
    btnEnviarEmail = botaoXMLNotaF(this, "btnEnviarEmail", "Enviar por E-mail");
    for (QPushButton* b : {btnDownloadXML, btnVisualizarXML, btnExportarXML, btnImprimirNFSe, btnEnviarEmail}) botoes->addWidget(b);
    botoes->addStretch(1);
    v->addLayout(botoes);
    wbXML = new QPlainTextEdit(this);
    wbXML->setObjectName(s("wbXML"));
    wbXML->setReadOnly(true);
    wbXML->setLineWrapMode(QPlainTextEdit::NoWrap);
    v->addWidget(wbXML, 1);
    ui::conecta(btnDownloadXML, &QPushButton::clicked, this, [this] { downloadXMLClick(); });
    ui::conecta(btnVisualizarXML, &QPushButton::clicked, this, [this] { visualizarXMLClick(); });
    ui::conecta(btnExportarXML, &QPushButton::clicked, this, [this] { exportarXMLClick(); });
    ui::conecta(btnImprimirNFSe, &QPushButton::clicked, this, [this] { imprimirNFSeClick(); });
    ui::conecta(btnEnviarEmail, &QPushButton::clicked, this, [this] { enviarEmailClick(); });
    // Rows passed while the tab is hidden load nothing; showEvent catches up when it is shown
    // again.
    ui::conecta(m_notas, &db::RecordSet::currentChanged, this, [this] {
        if (isVisible()) mostraXMLAtual();
    });
}

// Besides refreshing the view, showing the tab first tries to recover a blank XML, but only with
// an NFS-e number and on installations whose profile asks for it. Moving between rows does not
// start that recovery.
void PainelXMLNotaF::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    ui::executa(this, [this] {
        const QString nfse = numeroNFSeAtual();
        if (!nfse.isEmpty() && RecuperaXMLEmBrancoNoPerfil(core::datamGer().instalacao())) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            // Restores the cursor however the block is left, also when the recovery throws;
            // otherwise the wait cursor would stay on for the whole application.
            auto cursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
            RecuperaXMLEmBranco(core::database(), motorNFSe(), nfse);
        }
        // Comes after the recovery so that the view can show a document it has just brought in.
        mostraXMLAtual();
    });
}

QString PainelXMLNotaF::numeroNFSeAtual() const
{
    // An empty record set and a blank number both give an empty string, so callers need a single
    // test.
    return m_notas->isEmpty() ? QString() : texto(m_notas->value(s("Numero_NFSE"))).trimmed();
}

void PainelXMLNotaF::mostraXMLAtual()
{
    const QString nfse = numeroNFSeAtual();
    if (nfse.isEmpty()) {
        wbXML->clear();
        return;
    }
    // The final true asks for the silent form; the "Visualizar XML" button passes false.
    VisualizaXMLNFSe(core::database(), texto(m_notas->value(s("Numero"))), nfse, wbXML, true);
}

// Checks and confirms first, then fetches. An invoice with a Notazz link is downloaded from that
// link and needs no number or RPS; any other needs both, and its question mentions the digital
// certificate. Declining either question leaves everything as it was.
void PainelXMLNotaF::downloadXMLClick()
{
    if (m_notas->isEmpty()) return;
    const QString nota = texto(m_notas->value(s("Numero")));
    if (!texto(m_notas->value(s("LinkXMLNotazz"))).trimmed().isEmpty()) {
        if (!ui::confirm(s("Deseja realmente recuperar o XML dessa nota fiscal?"), s("** ATENÇÃO **"))) return;
    } else {
        if (numeroNFSeAtual().isEmpty() || texto(m_notas->value(s("rps_NumRPS"))).trimmed().isEmpty()) {
            ui::warning(s("Não foi possível localizar o número e o RPS da NFSe !"));
            return;
        }
        if (!ui::confirm(s("Deseja realmente recuperar o XML, lembrando que este processo necessita do certificado digital ?")))
            return;
    }
    const QString link = texto(m_notas->value(s("LinkXMLNotazz"))).trimmed();
    // With a link the engine is not used at all, and the view is refreshed as soon as the download
    // call returns.
    if (!link.isEmpty()) {
        BaixaXMLNotazz(core::database(), texto(m_notas->value(s("id_nf"))), link);
        visualizarXMLClick();
        return;
    }
    // Here the view is refreshed only if the recovery reports success.
    if (RecuperaXMLNFSe(core::database(), motorNFSe(), nota, false)) visualizarXMLClick();
}

void PainelXMLNotaF::visualizarXMLClick()
{
    const QString nfse = numeroNFSeAtual();
    if (nfse.isEmpty()) {
        ui::warning(s("Não foi possível encontrar o XML !"));
        return;
    }
    VisualizaXMLNFSe(core::database(), texto(m_notas->value(s("Numero"))), nfse, wbXML, false);
}

void PainelXMLNotaF::exportarXMLClick()
{
    const QString nfse = numeroNFSeAtual();
    if (nfse.isEmpty()) {
        ui::warning(s("Não foi possível encontrar o XML!"));
        return;
    }
    // Stays empty unless ClienteCloud is set, and is passed on like that.
    QString pasta;
    if (core::datamGer().LeParametroLogico(s("ClienteCloud"))) {
        const QString escolhido = ui::prompts().saveFile(s("Exportar XML"), s("Selecione um local para salvar o arquivo"), {});
        if (escolhido.isEmpty()) return;
        // Only the folder of the chosen file is kept: picking "/notas/a.xml" exports to "/notas",
        // and the typed name is dropped. Cancelling the dialog ends the export.
        pasta = QFileInfo(escolhido).absolutePath();
    }
    ExportaXMLNFSe(core::database(), texto(m_notas->value(s("Numero"))), nfse, true, false, pasta);
}

void PainelXMLNotaF::imprimirNFSeClick()
{
    if (m_notas->isEmpty()) return;
    const QString link = texto(m_notas->value(s("LinkPDFNotazz"))).trimmed();
    // The link and the verification code decide between opening the link, warning that the invoice
    // was not sent, and printing. Each case returns by itself, so a new ImpressaoNFSeNota value
    // needs its own case here.
    switch (DecideImpressaoNFSeNota(link, texto(m_notas->value(s("rps_CodVerificacao"))))) {
    case ImpressaoNFSeNota::AbreLinkNotazz: ui_common::AbreComShell(link, this); return;
    case ImpressaoNFSeNota::NaoEnviada: ui::warning(s("NFSe não enviada para a Prefeitura !")); return;
    case ImpressaoNFSeNota::Imprime: ImprimeNFSe(core::database(), {texto(m_notas->value(s("Numero")))}, false, {}); return;
    }
}

void PainelXMLNotaF::enviarEmailClick()
{
    const QString nfse = numeroNFSeAtual();
    if (nfse.isEmpty()) return;
    const QString nota = texto(m_notas->value(s("Numero"))).trimmed();
    // Answering no does not cancel: it goes on to send this one invoice to the client address in
    // its row.
    if (ui::confirm(s("Deseja enviar a NFSe pelo Outlook ?"), s("Enviar NFSe"))) {
        EnviaEmailNFSeOutlook(core::database(), {nota});
        return;
    }
    EnviaEmailNFSeNota(core::database(), nota, nfse, texto(m_notas->value(s("email_cliente"))).trimmed(),
                       texto(m_notas->value(s("Unidade"))).trimmed());
}

} // namespace lavrix::invoices
