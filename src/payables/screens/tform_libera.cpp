/*
 * Runs a release confirmation as a shared modal dialog and turns the button pressed into a boolean
 * and AcaoPrazo. It has two panels, the main question and a justification with four actions; the
 * caller picks one by visibility before calling inicia, which goes back to the main panel after a
 * recognised answer. The restriction text is also kept in a static member, and a second static
 * decides whether the typed text survives to the next opening. Because the same instance is
 * reused, state left by one use has to be reset for the next.
 */
#include "payables/screens/tform_libera.h"

#include "core/session.h"
#include "payables/data/pesquisacprdados.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/regrastela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::payables {

using ::lavrix::text::s;

QString TForm_Libera::TextoLiberacao;
bool TForm_Libera::MantemTexto = false;

namespace {

// Becomes null by itself when the dialog is destroyed, so instancia can create a new one instead
// of returning a dangling pointer.
QPointer<TForm_Libera> g_dialogoLibera;

QPushButton* botaoLibera(QWidget* pai, QBoxLayout* l, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(s(nome));
    b->setAutoDefault(false);
    l->addWidget(b);
    return b;
}

} // namespace

TForm_Libera::TForm_Libera(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("Form_Libera"));
    setWindowTitle(s("Liberação"));
    // The flag is static, so building any instance also makes the next inicia of an existing one
    // clear its text.
    MantemTexto = false;
    auto* v = new QVBoxLayout(this);

    p_principal = new QWidget(this);
    p_principal->setObjectName(s("p_principal"));
    auto* vp = new QVBoxLayout(p_principal);
    Label1 = new QLabel(s("Confirma Liberação do Pedido?"), p_principal);
    Label1->setObjectName(s("Label1"));
    Label1->setWordWrap(true);
    vp->addWidget(Label1);
    Label2 = new QLabel(s("Restrições :"), p_principal);
    Label2->setObjectName(s("Label2"));
    vp->addWidget(Label2);
    Editrestr = new QPlainTextEdit(p_principal);
    Editrestr->setObjectName(s("Editrestr"));
    Editrestr->setFixedHeight(80);
    vp->addWidget(Editrestr);
    auto* hs = new QHBoxLayout;
    Lbl_SubStatus = new QLabel(s("Substatus : "), p_principal);
    Lbl_SubStatus->setObjectName(s("Lbl_SubStatus"));
    DBLook_SubStatus = new QComboBox(p_principal);
    DBLook_SubStatus->setObjectName(s("DBLook_SubStatus"));
    hs->addWidget(Lbl_SubStatus);
    hs->addWidget(DBLook_SubStatus, 1);
    vp->addLayout(hs);
    // Hidden by default. Visibility is more than appearance here: BitBtn1Click demands a substatus
    // only while the combo is shown.
    Lbl_SubStatus->setVisible(false);
    DBLook_SubStatus->setVisible(false);
    auto* hb = new QHBoxLayout;
    cbRestricoes = new QCheckBox(s("Liberado com Restrições"), p_principal);
    cbRestricoes->setObjectName(s("cbRestricoes"));
    DataRestricao = new QDateEdit(QDate::currentDate(), p_principal);
    DataRestricao->setObjectName(s("DataRestricao"));
    DataRestricao->setCalendarPopup(true);
    hb->addWidget(cbRestricoes);
    hb->addWidget(DataRestricao);
    hb->addStretch(1);
    BitBtn1 = botaoLibera(p_principal, hb, "BitBtn1", s("&Sim"));
    BitBtn1->setDefault(true);
    BitBtn2 = botaoLibera(p_principal, hb, "BitBtn2", s("&Não"));
    vp->addLayout(hb);
    v->addWidget(p_principal);

    p_acao_prazo = new QWidget(this);
    p_acao_prazo->setObjectName(s("p_acao_prazo"));
    auto* va = new QVBoxLayout(p_acao_prazo);
    va->addWidget(new QLabel(s("Justificativa \\ Comentário"), p_acao_prazo));
    Mm_Justificativa = new QPlainTextEdit(p_acao_prazo);
    Mm_Justificativa->setObjectName(s("Mm_Justificativa"));
    va->addWidget(Mm_Justificativa);
    auto* ha = new QHBoxLayout;
    Btn_Confirmar_Acao_Agenda = botaoLibera(p_acao_prazo, ha, "Btn_Confirmar_Acao_Agenda", s("Confirmar e Inserir.Mov"));
    Btn_EnviarRevisao = botaoLibera(p_acao_prazo, ha, "Btn_EnviarRevisao", s("Enviar p/ Revisão"));
    Btn_Dispensar_Acao_Agenda = botaoLibera(p_acao_prazo, ha, "Btn_Dispensar_Acao_Agenda", s("Dispensar"));
    Btn_Cancelar_Acao_Agenda = botaoLibera(p_acao_prazo, ha, "Btn_Cancelar_Acao_Agenda", s("Cancelar"));
    va->addLayout(ha);
    v->addWidget(p_acao_prazo);
    p_acao_prazo->setVisible(false);

    // The texts must be stored before done, since done ends exec and the caller may read them as
    // soon as inicia returns. The buttons of the other panel only close with a code and leave
    // Restricao, TextoLiberacao and MantemTexto untouched.
    ui::conecta(BitBtn1, &QPushButton::clicked, this, [this] {
        BitBtn1Click();
        done(ResultadoOk);
    });
    ui::conecta(BitBtn2, &QPushButton::clicked, this, [this] { done(ResultadoCancela); });
    ui::conecta(Btn_Confirmar_Acao_Agenda, &QPushButton::clicked, this, [this] { done(ResultadoOk); });
    ui::conecta(Btn_EnviarRevisao, &QPushButton::clicked, this, [this] { done(ResultadoAbort); });
    ui::conecta(Btn_Dispensar_Acao_Agenda, &QPushButton::clicked, this, [this] { done(ResultadoRetry); });
    ui::conecta(Btn_Cancelar_Acao_Agenda, &QPushButton::clicked, this, [this] { done(ResultadoCancela); });
    resize(518, 245);
    // The first instance built becomes the shared one, even if it was created directly and not
    // through instancia.
    if (!g_dialogoLibera) g_dialogoLibera = this;
}

TForm_Libera::~TForm_Libera() = default;

TForm_Libera* TForm_Libera::instancia()
{
    if (!g_dialogoLibera) g_dialogoLibera = new TForm_Libera;
    return g_dialogoLibera.data();
}

// An empty combo selects its first item as soon as one is added. The index is put back to -1 so
// that no substatus counts as chosen until the user picks one.
void TForm_Libera::carregaSubStatus()
{
    DBLook_SubStatus->clear();
    db::Database db = core::database();
    for (const auto& [id, descricao] : SubStatusCPR(db)) DBLook_SubStatus->addItem(descricao, id);
    DBLook_SubStatus->setCurrentIndex(-1);
}

// Zero stands for "nothing chosen", the value BitBtn1Click tests for.
int TForm_Libera::subStatus() const
{
    return DBLook_SubStatus->currentIndex() < 0 ? 0 : DBLook_SubStatus->currentData().toInt();
}

QString TForm_Libera::textoSubStatus() const
{
    return DBLook_SubStatus->currentIndex() < 0 ? QString() : DBLook_SubStatus->currentText();
}

// Keeps the typed text for the next opening when the substatus combo is in use but nothing was
// picked, so the user need not type it again. With a substatus of 3 chosen, or the combo hidden,
// the flag is false and the next inicia clears the text. The dialog closes with ResultadoOk either
// way. isVisibleTo asks about the combo relative to this dialog, so the answer does not depend on
// the dialog itself being on screen.
void TForm_Libera::BitBtn1Click()
{
    MantemTexto = DBLook_SubStatus->isVisibleTo(this) && subStatus() == 0;
    Restricao = Editrestr->toPlainText();
    TextoLiberacao = Restricao;
}

// Blocks until the dialog closes. Ok, Retry and Abort all return true and differ only in AcaoPrazo
// (0, 1 and 2), so a caller that offers the justification panel has to read it as well.
bool TForm_Libera::inicia()
{
    if (!MantemTexto) Editrestr->clear();
    const int r = exec();
    bool confirmado = false;
    switch (r) {
    case ResultadoOk:
        AcaoPrazo = 0;
        confirmado = true;
        break;
    case ResultadoRetry:
        AcaoPrazo = 1;
        confirmado = true;
        break;
    case ResultadoAbort:
        AcaoPrazo = 2;
        confirmado = true;
        break;
    case ResultadoCancela:
    // Esc and the window's close button end with Qt's own Rejected code, and count as the cancel
    // button does.
    case QDialog::Rejected:
        AcaoPrazo = -1;
        break;
    default:
        return false;
    }
    // A caller that wants the justification panel must show it again before each call.
    p_principal->setVisible(true);
    p_acao_prazo->setVisible(false);
    return confirmado;
}

// Applied at each showing, not in the constructor, because one instance serves many openings.
void TForm_Libera::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    ui_common::AplicaRegrasTela(this);
}

// Every way of closing passes here, Esc included, since QDialog::reject calls done. It restores
// the size and the review button, so a caller that resized the dialog or disabled the button for
// one use does not affect the next.
void TForm_Libera::done(int r)
{
    QDialog::done(r);
    resize(518, 245);
    Btn_EnviarRevisao->setEnabled(true);
}

} // namespace lavrix::payables
