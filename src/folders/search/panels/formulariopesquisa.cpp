/*
 * Creates and lays out the controls of the search panels and manages how a picker's selection
 * replaces a single-choice list. The factory functions name a control, tag it where asked and hand
 * it to its Qt parent, which owns it. Pickers report a cancelled dialog separately from an empty
 * choice, and their callers grey or free the list accordingly. Value sets are optional lists
 * throughout: nullopt means no restriction, while an empty list permits nothing.
 */
#include "folders/search/panels/formulariopesquisa.h"

#include "core/services/regrasperfil.h"
#include "folders/search/montapesquisapastas.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/seletores.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>

namespace lavrix::folders::fp {

void marca(QWidget* w, int tag) { w->setProperty("tag", tag); }

FiltroTeclas::FiltroTeclas(QObject* parent, std::function<bool(QChar)> aceita, QString aviso)
    : QObject(parent), m_aceita(std::move(aceita)), m_aviso(std::move(aviso))
{
}

// Returning false lets the key reach the box; true swallows it. The filter acts only once the
// caller has installed it on a widget, and m_aceita must hold a callable, since an empty
// std::function throws.
bool FiltroTeclas::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::KeyPress) return QObject::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    // Editing and navigation keys pass untested. The empty-text check must come before at(0)
    // below, which needs at least one character.
    if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter ||
        k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab || k->text().isEmpty())
        return false;
    if (m_aceita(k->text().at(0))) return false;
    if (!m_aviso.isEmpty()) ui::executa(o, [&] { ui::warning(m_aviso); });
    return true;
}

// Giving the grid the page as parent installs it there and makes the page its owner, so a
// Formulario can be a short-lived local. The page must not have a layout yet.
Formulario::Formulario(QWidget* pagina) : m_pagina(pagina), m_grade(new QGridLayout(pagina)) {}

QLabel* Formulario::linha(const QString& legenda, QWidget* w, QList<QWidget*> extras)
{
    auto* rotulo = new QLabel(legenda, m_pagina);
    rotulo->setBuddy(w);
    m_grade->addWidget(rotulo, m_linha, 0);
    if (extras.isEmpty()) {
        m_grade->addWidget(w, m_linha, 1);
    } else {
        auto* h = new QHBoxLayout;
        h->setSpacing(2);
        h->addWidget(w, 1);
        for (QWidget* x : extras) h->addWidget(x);
        m_grade->addLayout(h, m_linha, 1);
    }
    ++m_linha;
    return rotulo;
}

void Formulario::sozinho(QWidget* w) { m_grade->addWidget(w, m_linha++, 0, 1, 2); }

// Call it after the last row: with rows 0 to 2 filled, the empty row 3 takes the spare height and
// the others stay together at the top.
void Formulario::fim() { m_grade->setRowStretch(m_linha, 1); }

// The scroll area takes ownership of conteudo but has no parent itself, so the caller must place
// it somewhere.
QWidget* rolavel(QWidget* conteudo)
{
    auto* area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(conteudo);
    return area;
}

QLineEdit* caixa(QWidget* pai, const char* nome, int tag)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    marca(e, tag);
    return e;
}
QLineEdit* caixaData(QWidget* pai, const char* nome)
{
    QLineEdit* e = caixa(pai, nome, kTagData);
    // "0" allows a digit without requiring it, so unfinished dates are possible. An untouched box
    // returns "//" from text(), not an empty string.
    e->setInputMask(QStringLiteral("00/00/0000;_"));
    e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    return e;
}
QCheckBox* caixaMarca(QWidget* pai, const QString& legenda, const char* nome, int tag)
{
    auto* c = new QCheckBox(legenda, pai);
    c->setObjectName(QString::fromLatin1(nome));
    if (tag) marca(c, tag);
    return c;
}
QPlainTextEdit* memo(QWidget* pai, const char* nome)
{
    auto* m = new QPlainTextEdit(pai);
    m->setObjectName(QString::fromLatin1(nome));
    m->setMaximumHeight(m->fontMetrics().height() * 3 + 12);
    marca(m, kTagCriterio);
    return m;
}
QToolButton* botao(QWidget* pai, const char* nome, const QString& texto, const QString& dica)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    if (!dica.isEmpty()) b->setToolTip(dica);
    return b;
}
ListaPesquisa* lista(QWidget* pai, const char* nome, const QString& sql, const char* regra)
{
    auto* l = new ListaPesquisa(pai);
    l->setObjectName(QString::fromLatin1(nome));
    marca(l, kTagCriterio);
    l->carrega(sql);
    if (regra) {
        const QString chave = QString::fromLatin1(regra);
        // Captures the name as a QString of its own, so the rule does not depend on the caller's
        // pointer. It runs whenever the list asks, not here.
        l->regra = [chave] { return core::ValoresPerfilRegra(chave, false); };
    }
    return l;
}
// Fills the grid row by row: with 3 columns, option 4 lands in row 1, column 1. A button's group
// id is its index in opcoes. colunas must not be 0 and opcoes must not be empty, because button 0
// is checked at the end.
QGroupBox* grupoRadio(QWidget* pai, const QString& titulo, const char* nome, const QStringList& opcoes, int colunas,
                      QButtonGroup** grupo, int tag)
{
    auto* g = new QGroupBox(titulo, pai);
    g->setObjectName(QString::fromLatin1(nome));
    if (tag) marca(g, tag);
    g->setProperty("radioGroup", true);
    auto* grade = new QGridLayout(g);
    *grupo = new QButtonGroup(g);
    for (int i = 0; i < opcoes.size(); ++i) {
        auto* r = new QRadioButton(opcoes.at(i), g);
        r->setObjectName(QString::fromLatin1(nome) + QString::number(i));
        grade->addWidget(r, i / colunas, i % colunas);
        (*grupo)->addButton(r, i);
    }
    (*grupo)->button(0)->setChecked(true);
    return g;
}
QWidget* intervalo(QWidget* pai, QLineEdit* a, QLineEdit* b, QToolButton* limpa)
{
    auto* w = new QWidget(pai);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(a);
    h->addWidget(new QLabel(QStringLiteral("a"), w));
    h->addWidget(b);
    if (limpa) h->addWidget(limpa);
    h->addStretch(1);
    return w;
}

QStringList naoVaziosDe(const QStringList& l)
{
    QStringList out;
    for (const QString& s : l)
        if (!s.trimmed().isEmpty()) out << s.trimmed();
    return out;
}

// A default palette drops the grey and an invalid variant removes the property. The row chosen
// before bloqueia() is not restored.
void reabilita(QWidget* w)
{
    w->setEnabled(true);
    w->setPalette(QPalette());
    w->setProperty("cinza3D", QVariant());
}

void bloqueia(QWidget* w, const QColor& cor)
{
    if (auto* l = qobject_cast<ListaPesquisa*>(w)) l->limpa();
    // A ListaPesquisa was already set to its empty row 0; it is excluded here because it is a
    // QComboBox too and would end on -1, the cleared state of a plain combo box.
    if (auto* c = qobject_cast<QComboBox*>(w); c && !qobject_cast<ListaPesquisa*>(w)) c->setCurrentIndex(-1);
    w->setEnabled(false);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, cor);
    pal.setColor(QPalette::Button, cor);
    w->setPalette(pal);
    if (cor == kCinza3D) w->setProperty("cinza3D", true);
}

void multiSelecao(QWidget* pai, const QString& tabela, const QString& chave, const QString& exibido, QStringList& lista,
                  const db::SqlCondition& condicao, QComboBox* unica)
{
    if (!ui_common::abreMultiSelecao(pai, tabela, chave, exibido, condicao, lista)) return;
    if (unica && !naoVaziosDe(lista).isEmpty()) bloqueia(unica, kCinza3D);
}

// An empty list means the query ran and found no rows. A failure midway discards the rows already
// read and gives nullopt.
std::optional<QStringList> valoresDe(const QString& sql, const db::Params& params)
{
    try {
        QStringList out;
        db::Query q = core::database().select(sql, params);
        while (q.next()) out << q.value(0).toString();
        return out;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<QStringList> valoresDe(const dados::ConsultaLista& consulta)
{
    return valoresDe(consulta.sql, consulta.params);
}

// nullopt on one side yields the other side. Otherwise {1,2,3} and {2,3,4} give {2,3}, in the
// order of a; disjoint sets give an empty list, not nullopt.
std::optional<QStringList> ambos(const std::optional<QStringList>& a, const std::optional<QStringList>& b)
{
    if (!a) return b;
    if (!b) return a;
    QStringList out;
    for (const QString& v : *a)
        if (b->contains(v)) out << v;
    return out;
}

std::optional<QStringList> regraPerfil(const char* chave)
{
    return core::ValoresPerfilRegra(QString::fromLatin1(chave), false);
}

// An empty answer is still a value, so a caller that writes it clears its box; nullopt leaves the
// box alone. An answer "'12','15'" comes back as "12,15".
std::optional<QString> escolhe(const QString& operacao, const QString& atual, std::optional<QStringList> permitidos,
                               const QString& argumento, bool pareceres)
{
    ui_common::PedidoSeletor pedido;
    pedido.operacao = operacao;
    pedido.atual = atual;
    pedido.multiplo = true;
    pedido.permitidos = std::move(permitidos);
    pedido.argumento = argumento;
    pedido.pareceres = pareceres;
    const std::optional<QString> r = ui_common::escolheCodigos(pedido);
    if (!r) return std::nullopt;
    QString codigos = *r;
    codigos.remove(QLatin1Char('\''));
    return codigos;
}

void listaAntiga(QWidget* pai, const QString& tabela, const QString& chave, const QString& exibido, QStringList& lista,
                 ListaPesquisa* unica)
{
    if (!ui_common::abreMultiSelecao(pai, tabela, chave, exibido, {}, lista)) return;
    // Enabled first, so that accepting the dialog with nothing chosen frees a list locked by an
    // earlier choice.
    unica->setEnabled(true);
    if (!naoVaziosDe(lista).isEmpty()) {
        unica->limpa();
        unica->setEnabled(false);
    }
}

void marcaSelecao(QWidget* w, const QString& codigos)
{
    if (!codigosDaLista(codigos).isEmpty())
        bloqueia(w, kPrata);
    else
        reabilita(w);
}

} // namespace lavrix::folders::fp
