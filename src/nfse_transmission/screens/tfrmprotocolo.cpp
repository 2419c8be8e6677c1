/*
 * Asks for the protocol number the city hall returns for a generated batch file and links it to
 * the invoices. One reusable window is handed out by instancia(); ListaNotas and NumeroLote are
 * only read here, so they must be set before "Ok" is pressed. The flag m_vinculado controls
 * leaving: while it is false, closing asks for confirmation, and it becomes true after a
 * successful link or a confirmed "Cancelar". showEvent resets it for the next use.
 */
#include "nfse_transmission/screens/tfrmprotocolo.h"

#include "core/session.h"
#include "nfse_transmission/data/loterps.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/shellopen.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace lavrix::nfse_transmission {

TfrmProtocolo::TfrmProtocolo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmProtocolo"));
    setWindowTitle(QStringLiteral("Protocolo"));
    auto* l = new QVBoxLayout(this);
    auto* l1 = new QLabel(QStringLiteral("O arquivo foi gerado."), this);
    l1->setObjectName(QStringLiteral("Label1"));
    l->addWidget(l1);
    auto* linha = new QHBoxLayout;
    auto* l2 = new QLabel(QStringLiteral("Envie-o à prefeitura clicando"), this);
    l2->setObjectName(QStringLiteral("Label2"));
    // The link target is a mere placeholder. QLabel does not open links by itself by default but
    // emits linkActivated, and Label3Click looks up the real address.
    Label3 = new QLabel(QStringLiteral("<a href=\"#\" style=\"color:blue\">aqui</a>"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setCursor(Qt::PointingHandCursor);
    Label3->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    linha->addWidget(l2);
    linha->addWidget(Label3);
    linha->addStretch(1);
    l->addLayout(linha);
    auto* l4 = new QLabel(QStringLiteral("e informe abaixo o protocolo retornado."), this);
    l4->setObjectName(QStringLiteral("Label4"));
    l->addWidget(l4);
    auto* l5 = new QLabel(QStringLiteral("Protocolo"), this);
    l5->setObjectName(QStringLiteral("Label5"));
    l->addWidget(l5);
    edtProtocolo = new QLineEdit(this);
    edtProtocolo->setObjectName(QStringLiteral("edtProtocolo"));
    l5->setBuddy(edtProtocolo);
    l->addWidget(edtProtocolo);
    auto* botoes = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Cancelar"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    botoes->addStretch(1);
    botoes->addWidget(Button1);
    botoes->addWidget(Button2);
    l->addLayout(botoes);
    // Enter in the protocol field acts as "Ok".
    Button1->setDefault(true);
    ui_common::DesabilitaMinimizar(this);

    ui::conecta(Label3, &QLabel::linkActivated, this, [this] { Label3Click(); });
    ui::conecta(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    ui::conecta(Button2, &QPushButton::clicked, this, [this] {
        if (confirmaSaida()) {
            m_vinculado = true; // answered: the close asks nothing more
            reject();
        }
    });
}

// Creates the window on first use and returns the same one afterwards. QPointer turns null if the
// window is destroyed, so the next call builds a new one instead of returning a dangling
// reference.
TfrmProtocolo& TfrmProtocolo::instancia()
{
    static QPointer<TfrmProtocolo> unica;
    if (!unica) unica = new TfrmProtocolo;
    return *unica;
}

// Since the window is reused, the last protocol and the last answer must be wiped on showing. If
// m_vinculado stayed true, the next batch could be closed without the question.
void TfrmProtocolo::showEvent(QShowEvent* e)
{
    edtProtocolo->clear();
    m_vinculado = false;
    QDialog::showEvent(e);
}

void TfrmProtocolo::closeEvent(QCloseEvent* e)
{
    // Closing by the title bar asks as "Cancelar" does.
    if (!m_vinculado && !confirmaSaida()) {
        // Ignoring the event keeps the window open with the typed protocol still in the field.
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

// True means leave without linking. "Cancelar" and the close event share this question, so both
// give the same warning.
bool TfrmProtocolo::confirmaSaida()
{
    return ui::confirm(QStringLiteral("O protocolo deve ser vinculado às notas fiscais. Somente é possível faze-lo nesta tela.\r"
                                      "Tem certeza que deseja sair sem vincular o protocolo às notas?"),
                       {}, ui::PromptKind::Confirmation, ui::Answer::No);
}

// Reads the address from the database at each click, so a changed setting takes effect without
// reopening the window.
void TfrmProtocolo::Label3Click()
{
    db::Database db = core::database();
    const QString endereco = EnderecoEnvioLote(db);
    const QUrl url(endereco);
    const QString esquema = url.scheme().toLower();
    // Accepts web addresses with a host. Text without a scheme, an ftp address, or https with
    // nothing after it is refused and shown to the user instead of being passed to the system.
    if (!url.isValid() || (esquema != QStringLiteral("https") && esquema != QStringLiteral("http")) || url.host().isEmpty()) {
        ui::warning(QStringLiteral("O endereço da prefeitura para envio do lote não é um endereço web: ") + endereco);
        return;
    }
    ui_common::abreEndereco(url);
}

// Links the typed protocol to the invoices and closes just when that succeeded. An empty field
// puts the focus back on it and keeps the window open.
void TfrmProtocolo::Button1Click()
{
    const QString protocolo = edtProtocolo->text();
    if (protocolo.isEmpty()) {
        ui::information(QStringLiteral("Informe o protocolo."));
        edtProtocolo->setFocus();
        return;
    }
    // Opening the database is inside the try as well, so a failed connection gives the same
    // message as a failed update. The return leaves m_vinculado false and the text in place, and
    // the user can press "Ok" again.
    try {
        db::Database db = core::database();
        VinculaProtocolo(db, ListaNotas, NumeroLote, protocolo);
    } catch (const std::exception&) {
        ui::information(QStringLiteral("Erro ao vincular o protocolo às notas fiscais."));
        return;
    }
    ui::information(QStringLiteral("Protocolo vinculado às notas fiscais com sucesso."));
    // Set before accept() so that a close event raised on the way out does not ask about an
    // unlinked protocol.
    m_vinculado = true;
    accept();
}

} // namespace lavrix::nfse_transmission
