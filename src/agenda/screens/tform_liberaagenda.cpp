/*
 * Runs two small modal dialogs from one class, each built on its own page of a stacked widget: a
 * question answered with free text, and a choice of actions with a justification. The static
 * functions escolhe and perguntaTexto create the dialog, fill the page they need, run it and turn
 * the outcome into a plain result. The buttons close through fechaCom, which stores the chosen
 * code before ending the dialog, so acao() can be read as soon as exec returns.
 */
#include "agenda/screens/tform_liberaagenda.h"

#include "platform/ui/handlerguard.h"
#include "ui_common/regrastela.h"
#include "platform/text/texthelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace lavrix::agenda {

namespace {
using ::lavrix::text::s;
} // namespace

TForm_LiberaAgenda::TForm_LiberaAgenda(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("TForm_LiberaAgenda"));
    setFixedSize(592, 160);
    auto* l = new QVBoxLayout(this);
    m_paineis = new QStackedWidget;
    l->addWidget(m_paineis);

    // Main panel: a question with a free text.
    auto* principal = new QWidget;
    principal->setObjectName(s("PanelPrincipal"));
    auto* lp = new QVBoxLayout(principal);
    lp->setContentsMargins(0, 0, 0, 0);
    lblPergunta = new QLabel;
    lblPergunta->setObjectName(s("lblPergunta"));
    lblPergunta->setWordWrap(true);
    mmTexto = new QPlainTextEdit;
    mmTexto->setObjectName(s("mmTexto"));
    auto* sim = new QPushButton(s("&Sim"));
    sim->setObjectName(s("btnSim"));
    auto* nao = new QPushButton(s("&Não"));
    nao->setObjectName(s("btnNao"));
    auto* bp = new QHBoxLayout;
    bp->addStretch();
    bp->addWidget(sim);
    bp->addWidget(nao);
    lp->addWidget(lblPergunta);
    lp->addWidget(mmTexto, 1);
    lp->addLayout(bp);
    m_paineis->addWidget(principal);

    // Action panel: the compliance or confirmation choice.
    auto* acoes = new QWidget;
    acoes->setObjectName(s("PanelAcao"));
    auto* la = new QVBoxLayout(acoes);
    la->setContentsMargins(0, 0, 0, 0);
    auto* rotulo = new QLabel(s("Justificativa \\ Comentário"));
    mmJustificativa = new QPlainTextEdit;
    mmJustificativa->setObjectName(s("mmJustificativa"));
    rotulo->setBuddy(mmJustificativa);
    btnConfirmar = new QPushButton;
    btnConfirmar->setObjectName(s("btnConfirmar"));
    btnRevisao = new QPushButton;
    btnRevisao->setObjectName(s("btnRevisao"));
    btnDispensar = new QPushButton;
    btnDispensar->setObjectName(s("btnDispensar"));
    btnCancelar = new QPushButton(s("Cancelar"));
    btnCancelar->setObjectName(s("btnCancelar"));
    auto* ba = new QHBoxLayout;
    for (QPushButton* b : {btnConfirmar, btnRevisao, btnDispensar, btnCancelar}) ba->addWidget(b);
    la->addWidget(rotulo);
    la->addWidget(mmJustificativa, 1);
    la->addLayout(ba);
    m_paineis->addWidget(acoes);

    // The two pages share the codes: 0 on either page is the positive answer and -1 the refusal,
    // while 1 and 2 come from the action page alone.
    ui::conecta(sim, &QPushButton::clicked, this, [this] { fechaCom(0); });
    ui::conecta(nao, &QPushButton::clicked, this, [this] { fechaCom(-1); });
    ui::conecta(btnConfirmar, &QPushButton::clicked, this, [this] { fechaCom(0); });
    ui::conecta(btnDispensar, &QPushButton::clicked, this, [this] { fechaCom(1); });
    ui::conecta(btnRevisao, &QPushButton::clicked, this, [this] { fechaCom(2); });
    ui::conecta(btnCancelar, &QPushButton::clicked, this, [this] { fechaCom(-1); });
    ui_common::AplicaRegrasTela(this);
}

void TForm_LiberaAgenda::preparaAcoes(const DialogoCumprimento& d)
{
    setWindowTitle(d.titulo);
    // Page numbers follow the order of the addWidget calls in the constructor: 0 is the question,
    // 1 the actions. Swapping those calls would show the wrong page.
    m_paineis->setCurrentIndex(1);
    btnConfirmar->setText(d.confirmar);
    btnConfirmar->setEnabled(d.confirmarHabilitado);
    btnRevisao->setText(d.revisao);
    btnRevisao->setEnabled(d.revisaoHabilitado);
    btnDispensar->setText(d.dispensar);
    mmJustificativa->clear();
    btnConfirmar->setFocus();
}

void TForm_LiberaAgenda::preparaPergunta(const QString& titulo, const QString& pergunta)
{
    setWindowTitle(titulo);
    m_paineis->setCurrentIndex(0);
    lblPergunta->setText(pergunta);
    mmTexto->clear();
    mmTexto->setFocus();
}

QString TForm_LiberaAgenda::justificativa() const { return mmJustificativa->toPlainText(); }
QString TForm_LiberaAgenda::texto() const { return mmTexto->toPlainText(); }

void TForm_LiberaAgenda::fechaCom(int acao)
{
    // Stored before accept or reject, because callers read it after exec. Closing by Esc or the
    // title bar bypasses this method and leaves the initial -1.
    m_acao = acao;
    if (acao >= 0)
        accept();
    else
        reject();
}

EscolhaCumprimento TForm_LiberaAgenda::escolhe(QWidget* parent, const DialogoCumprimento& d)
{
    TForm_LiberaAgenda dlg(parent);
    dlg.preparaAcoes(d);
    EscolhaCumprimento e;
    e.acao = dlg.exec() == QDialog::Accepted ? dlg.acao() : -1;
    // Read whatever the result, so text typed before cancelling is returned too; callers must look
    // at acao first.
    e.justificativa = dlg.justificativa();
    return e;
}

std::optional<QString> TForm_LiberaAgenda::perguntaTexto(QWidget* parent, const QString& titulo, const QString& pergunta)
{
    TForm_LiberaAgenda dlg(parent);
    dlg.preparaPergunta(titulo, pergunta);
    // No value means the question was refused. "&Sim" with an empty memo still returns a value, an
    // empty string, so callers must test the optional and not the text.
    if (dlg.exec() != QDialog::Accepted || dlg.acao() != 0) return std::nullopt;
    return dlg.texto();
}

} // namespace lavrix::agenda
