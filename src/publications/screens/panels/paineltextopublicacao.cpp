/*
 * Shows a publication's text with its length, and lets the reader change the font size, save the
 * text and mark a searched term in it. The owner fills the editor directly, and the length label
 * follows through textChanged. The search button only emits pesquisaPedida: the owner runs the
 * search with textoPesquisado, and SetTextoPesquisa marks the first match in the text shown when
 * it is called.
 */
#include "publications/screens/panels/paineltextopublicacao.h"

#include "core/routines/texto.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "publications/screens/panels/controlespublicacoes.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextStream>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::publications {

namespace {

using ::lavrix::text::s;

} // namespace

PainelTextoPublicacao::PainelTextoPublicacao(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("Pnl_Texto_Pub"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    auto* barra = new QHBoxLayout;
    m_tamanho = new QLabel(this);
    m_tamanho->setObjectName(s("Lbl_Tamanho_Texto"));
    QToolButton* aumenta = controles::botaoFerramenta(this, s("SB_ZoomIn_Font"), s("A+"), s("Aumentar fonte"));
    QToolButton* diminui = controles::botaoFerramenta(this, s("SB_ZoomOut_Font"), s("A-"), s("Diminuir fonte"));
    QToolButton* salva = controles::botaoFerramenta(this, s("SB_Salvar_Texto_Pub"), s("Salvar"), s("Salvar texto publicação"));
    m_pesquisa = new QLineEdit(this);
    m_pesquisa->setObjectName(s("Edt_Pesquisa_Texto"));
    QToolButton* pesquisa = controles::botaoFerramenta(this, s("SB_Pesquisa_Texto"), s("Pesquisar"), s("Pesquisar no texto da publicação"));
    barra->addWidget(m_tamanho);
    barra->addWidget(aumenta);
    barra->addWidget(diminui);
    barra->addWidget(salva);
    barra->addStretch();
    barra->addWidget(new QLabel(s("Pesquisar no texto da publicação"), this));
    barra->addWidget(m_pesquisa);
    barra->addWidget(pesquisa);
    l->addLayout(barra);
    m_texto = new QPlainTextEdit(this);
    m_texto->setObjectName(s("DBMemo_Pub"));
    m_texto->setReadOnly(true);
    l->addWidget(m_texto, 1);
    ui::conecta(m_texto, &QPlainTextEdit::textChanged, this, [this] { m_tamanho->setText(QString::number(m_texto->toPlainText().size())); });
    ui::conecta(aumenta, &QToolButton::clicked, this, [this] { SB_ZoomIn_FontClick(); });
    ui::conecta(diminui, &QToolButton::clicked, this, [this] { SB_ZoomOut_FontClick(); });
    ui::conecta(salva, &QToolButton::clicked, this, [this] { SB_Salvar_Texto_PubClick(); });
    ui::conecta(pesquisa, &QToolButton::clicked, this, [this] { emit pesquisaPedida(); });
}

QString PainelTextoPublicacao::textoPesquisado() const { return m_pesquisa->text(); }

// Steps up while the size is 20 or less, so 21 is the largest size reached: 20 goes to 21 and 21
// stays.
void PainelTextoPublicacao::SB_ZoomIn_FontClick()
{
    QFont f = m_texto->font();
    if (f.pointSize() <= 20) f.setPointSize(f.pointSize() + 1);
    m_texto->setFont(f);
}

// Stops at 5: 6 goes to 5 and 5 stays.
void PainelTextoPublicacao::SB_ZoomOut_FontClick()
{
    QFont f = m_texto->font();
    if (f.pointSize() > 5) f.setPointSize(f.pointSize() - 1);
    m_texto->setFont(f);
}

void PainelTextoPublicacao::SB_Salvar_Texto_PubClick(const QString& caminho)
{
    QString destino = caminho;
    if (destino.isEmpty()) destino = ui::prompts().saveFile(s("Salvar texto publicação"), {}, s("*.txt"));
    // Still empty at this point means no file was chosen in the dialog.
    if (destino.isEmpty()) return;
    if (QFileInfo(destino).suffix().isEmpty()) destino += s(".txt");
    QFile f(destino);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        ui::error(s("Não foi possível gravar o arquivo ") + destino);
        return;
    }
    // The temporary stream flushes into the file when it is destroyed at the end of this
    // statement, while f is still open.
    QTextStream(&f) << m_texto->toPlainText();
}

// Both sides are compared without accents and in lower case, so "acao" finds "ação". The position
// found in the folded copy is used unchanged in the editor, which relies on folding one character
// into one character: in "A ação" the match is at 2 and the selection runs from 2 to 6. An empty
// term or no match leaves the cursor alone.
void PainelTextoPublicacao::SetTextoPesquisa()
{
    const QString procurado = core::RemoveAcentos(m_pesquisa->text()).toLower();
    if (procurado.isEmpty()) return;
    const int pos = core::RemoveAcentos(m_texto->toPlainText()).toLower().indexOf(procurado);
    if (pos < 0) return;
    if (m_texto->isVisible() && m_texto->isEnabled()) m_texto->setFocus();
    QTextCursor c = m_texto->textCursor();
    c.setPosition(pos);
    c.setPosition(pos + int(procurado.size()), QTextCursor::KeepAnchor);
    m_texto->setTextCursor(c);
}

} // namespace lavrix::publications
