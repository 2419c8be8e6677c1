/*
 * Lays filter controls out in a two-column grid, with the caption in column 0 and the control in a
 * horizontal row in column 1. The builder methods share m_linha, the next free row: they place
 * their widgets there and then advance it. botao instead goes back to the row just finished, so it
 * has to follow the control it belongs to, and fim comes after the last line. The free functions
 * below mark, read and clear the same kinds of controls once the page is built.
 */
#include "reports/screens/montadorfiltros.h"

#include "platform/ui/handlerguard.h"
#include "reports/rules/ordenacaorelatorio.h"
#include "ui_common/decoracao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::reports {

MontadorFiltros::MontadorFiltros(QWidget* pagina) : m_pagina(pagina), m_grade(new QGridLayout(pagina))
{
    m_grade->setColumnStretch(1, 1);
}

// Leaves m_linha where it is, so a caller must place its control on the same row and advance
// afterwards; two calls in a row would stack both captions in one cell.
QLabel* MontadorFiltros::rotulo(const QString& texto, const QString& nome)
{
    auto* l = new QLabel(texto, m_pagina);
    if (!nome.isEmpty()) l->setObjectName(nome);
    m_grade->addWidget(l, m_linha, 0);
    return l;
}

namespace {

QHBoxLayout* celulaMontador(QGridLayout* g, int linha)
{
    // An existing row layout is reused, which is how a later button lands beside its control
    // instead of on top of it.
    if (QLayoutItem* i = g->itemAtPosition(linha, 1))
        if (auto* h = qobject_cast<QHBoxLayout*>(i->layout())) return h;
    auto* h = new QHBoxLayout;
    g->addLayout(h, linha, 1);
    return h;
}

} // namespace

QLineEdit* MontadorFiltros::edit(const QString& nome, const QString& legenda, const QString& nomeRotulo)
{
    QLabel* l = rotulo(legenda, nomeRotulo);
    auto* e = new QLineEdit(m_pagina);
    e->setObjectName(nome);
    l->setBuddy(e);
    celulaMontador(m_grade, m_linha)->addWidget(e);
    ++m_linha;
    return e;
}

QLineEdit* MontadorFiltros::data(const QString& nome, const QString& legenda, const QString& nomeRotulo)
{
    QLabel* l = rotulo(legenda, nomeRotulo);
    auto* e = new QLineEdit(m_pagina);
    e->setObjectName(nome);
    // With this mask an untouched edit still returns "//" from text(), which is why textoData
    // exists.
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    e->setProperty("tag", ui_common::TagData);
    e->setMaximumWidth(100);
    l->setBuddy(e);
    auto* h = celulaMontador(m_grade, m_linha);
    h->addWidget(e);
    // The stretch keeps the narrow edit at the left; a button added later with botao comes after
    // it, at the right end of the row.
    h->addStretch();
    ++m_linha;
    return e;
}

QComboBox* MontadorFiltros::lookup(const QString& nome, const QString& legenda, const ItensLookup& itens,
                                   const QString& nomeRotulo, const QString& nomeBotao)
{
    QLabel* l = rotulo(legenda, nomeRotulo);
    auto* c = new QComboBox(m_pagina);
    c->setObjectName(nome);
    c->setProperty("tipoFiltro", QStringLiteral("TDBLookupComboBox"));
    for (const auto& [texto, chave] : itens) c->addItem(texto, chave);
    // QComboBox selects the first item added to an empty box, so without this a filter would start
    // on a value the user did not choose.
    c->setCurrentIndex(-1);
    l->setBuddy(c);
    auto* h = celulaMontador(m_grade, m_linha);
    h->addWidget(c, 1);
    auto* b = new QToolButton(m_pagina);
    // For example, "dblCliente" gives "btnCliente", while a name without the prefix is kept whole:
    // "Cliente" also gives "btnCliente".
    b->setObjectName(nomeBotao.isEmpty() ? QStringLiteral("btn") + (nome.startsWith(QLatin1String("dbl")) ? nome.mid(3) : nome)
                                         : nomeBotao);
    b->setText(QStringLiteral("X"));
    b->setToolTip(QStringLiteral("Limpar"));
    // The combo is the connection's context object, so the lambda cannot run with a destroyed
    // combo.
    QObject::connect(b, &QToolButton::clicked, c, [c] { limpaLookup(c); });
    h->addWidget(b);
    ++m_linha;
    return c;
}

QComboBox* MontadorFiltros::combo(const QString& nome, const QString& legenda, const QStringList& itens, int indice)
{
    QLabel* l = rotulo(legenda);
    auto* c = new QComboBox(m_pagina);
    c->setObjectName(nome);
    c->addItems(itens);
    c->setCurrentIndex(indice);
    l->setBuddy(c);
    celulaMontador(m_grade, m_linha)->addWidget(c, 1);
    ++m_linha;
    return c;
}

QCheckBox* MontadorFiltros::check(const QString& nome, const QString& legenda, bool marcado)
{
    auto* c = new QCheckBox(legenda, m_pagina);
    c->setObjectName(nome);
    c->setChecked(marcado);
    m_grade->addWidget(c, m_linha++, 0, 1, 2);
    return c;
}

QGroupBox* MontadorFiltros::radios(const QString& nome, const QString& titulo, const QStringList& itens, int padrao)
{
    auto* g = new QGroupBox(titulo, m_pagina);
    g->setObjectName(nome);
    g->setProperty("tipoFiltro", QStringLiteral("TRadioGroup"));
    auto* l = new QHBoxLayout(g);
    for (const QString& i : itens) l->addWidget(new QRadioButton(i, g));
    l->addStretch();
    // Must come after the loop, because marcaRadio looks for buttons already parented to the
    // group. A padrao outside the list leaves none checked.
    marcaRadio(g, padrao);
    m_grade->addWidget(g, m_linha++, 0, 1, 2);
    return g;
}

QToolButton* MontadorFiltros::botao(const QString& nome, const QString& texto, const std::function<void()>& acao)
{
    auto* b = new QToolButton(m_pagina);
    b->setObjectName(nome);
    b->setText(texto);
    ui::conecta(b, &QToolButton::clicked, m_pagina, acao);
    // The control's builder has already advanced m_linha, so its row is one less: after an edit on
    // row 3, m_linha is 4 and the button goes to row 3. At least one line must exist before this
    // call.
    celulaMontador(m_grade, m_linha - 1)->addWidget(b);
    return b;
}

QHBoxLayout* MontadorFiltros::celula(const QString& legenda, const QString& nomeRotulo)
{
    rotulo(legenda, nomeRotulo);
    QHBoxLayout* h = celulaMontador(m_grade, m_linha);
    // The row is closed before it is filled, so the caller can add widgets to the returned layout
    // at any time, even after building further lines.
    ++m_linha;
    return h;
}

void MontadorFiltros::linha(QWidget* w) { m_grade->addWidget(w, m_linha++, 0, 1, 2); }

// Gives the spare height to the empty row after the last line, which keeps the controls together
// at the top. A line added afterwards would take that stretching row.
void MontadorFiltros::fim() { m_grade->setRowStretch(m_linha, 1); }

void marcaRadio(QGroupBox* grupo, int indice)
{
    // Children come back in creation order, so the index here matches the item order given to
    // radios.
    const QList<QRadioButton*> b = grupo->findChildren<QRadioButton*>();
    if (indice >= 0 && indice < b.size()) b[indice]->setChecked(true);
}

int radioMarcado(const QGroupBox* grupo)
{
    const QList<QRadioButton*> b = grupo->findChildren<QRadioButton*>();
    for (int i = 0; i < b.size(); ++i)
        if (b[i]->isChecked()) return i;
    // No button checked; callers have to allow for -1.
    return -1;
}

void limpaLookup(QComboBox* combo) { combo->setCurrentIndex(-1); }

// Drops the slashes just to test for content: "//" gives an empty string, while a partly typed
// "12//" is returned as it stands, so a non-empty result is not necessarily a complete date.
QString textoData(const QLineEdit* edit)
{
    const QString t = edit->text().trimmed();
    return QString(t).remove(QLatin1Char('/')).trimmed().isEmpty() ? QString() : t;
}

// The scroll area takes ownership of conteudo but has no parent itself, so the caller must place
// it in a layout or a tab.
QWidget* rolagemFiltros(QWidget* conteudo)
{
    auto* s = new QScrollArea;
    s->setWidgetResizable(true);
    s->setFrameShape(QFrame::NoFrame);
    s->setWidget(conteudo);
    return s;
}

void faixaValoresFiltro(MontadorFiltros& m, const QString& legenda, const QString& nomeRotulo, const QString& ini,
                        const QString& fim)
{
    QHBoxLayout* h = m.celula(legenda, nomeRotulo);
    for (const QString& n : {ini, fim}) {
        auto* e = new QLineEdit(QStringLiteral("0"), m.pagina());
        e->setObjectName(n);
        e->setMaximumWidth(120);
        h->addWidget(e);
        if (n == ini) h->addWidget(new QLabel(QStringLiteral("e"), m.pagina()));
    }
    h->addStretch();
}

void aplicaPesqFormato(QWidget* tela, const QList<FormatoPasta>& formatos, const QString& chave)
{
    const FormatoPasta* formato = nullptr;
    // The key is compared as decimal text, so code 7 matches "7" but not "07". An empty or unknown
    // key leaves the pointer null, and that null is what the rule receives.
    for (const FormatoPasta& f : formatos)
        if (!chave.isEmpty() && QString::number(f.codigo) == chave) formato = &f;
    const std::array<CampoFormato, 15> campos = reports::AjustaPesqFormato(formato);
    for (int n = 0; n < 15; ++n) {
        // Object names count from 1 and the array from 0: campos[0] drives lblPesqFormato1. A
        // screen without one of the pair skips that position.
        auto* l = tela->findChild<QLabel*>(QStringLiteral("lblPesqFormato%1").arg(n + 1));
        auto* e = tela->findChild<QLineEdit*>(QStringLiteral("edtPesqFormato%1").arg(n + 1));
        if (!l || !e) continue;
        const CampoFormato& c = campos[std::size_t(n)];
        // Cleared before it may be hidden, so text typed for the previous format does not linger
        // in a field the user can no longer see.
        e->clear();
        l->setVisible(c.visivel);
        e->setVisible(c.visivel);
        if (c.visivel) {
            l->setText(c.rotulo);
            // A format that gives no positive length falls back to 100 characters.
            e->setMaxLength(c.tamanhoMaximo > 0 ? c.tamanhoMaximo : 100);
        }
    }
}

} // namespace lavrix::reports
