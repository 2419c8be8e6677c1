/*
 * Builds the labels, fields, buttons and radio groups of the import panels, and reads back what
 * was typed or chosen in them. The widgets are created under the caller's parent, so Qt deletes
 * them with it. Most builders also set an object name, by which a widget can be found later. Two
 * pairs depend on each other: textoData undoes what the mask of campoMascara adds, and escolhas
 * and escolha rely on the button group that grupoRadio puts inside its box.
 */
#include "publications/screens/panels/controlespublicacoes.h"

#include "core/routines/localsettings.h"
#include "core/routines/texto.h"

#include <QButtonGroup>
#include <QDate>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::publications::controles {

QLineEdit* campoMascara(QWidget* pai, const QString& nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    // The sample text has one digit more than the mask, and 16 pixels are added for the frame and
    // margins.
    e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    return e;
}

// With the mask on, text() of an untouched field still returns the separators, "//", so testing
// the text itself for emptiness would not work. The digits decide instead. A half typed date
// counts as typed: "12//" comes back as it is, so the caller has to check that it is a real date.
QString textoData(const QLineEdit* e)
{
    return core::ApenasNumeros(e->text()).isEmpty() ? QString() : e->text();
}

QLabel* rotulo(QWidget* pai, const QString& texto, QWidget* campo)
{
    auto* l = new QLabel(texto, pai);
    l->setBuddy(campo);
    return l;
}

QToolButton* botaoAjuda(QWidget* pai, const QString& nome)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setText(QStringLiteral("?"));
    b->setToolTip(QStringLiteral("Ajuda"));
    return b;
}

// itens needs at least one entry, because button 0 is checked without a test.
QGroupBox* grupoRadio(QWidget* pai, const QString& nome, const QString& titulo, const QStringList& itens)
{
    auto* g = new QGroupBox(titulo, pai);
    g->setObjectName(nome);
    auto* l = new QVBoxLayout(g);
    auto* bg = new QButtonGroup(g);
    for (int i = 0; i < itens.size(); ++i) {
        auto* r = new QRadioButton(itens[i], g);
        r->setObjectName(nome + QString::number(i));
        // The position becomes the button's id, which is what escolha returns: 0 for the first
        // item, 2 for the third.
        bg->addButton(r, i);
        l->addWidget(r);
    }
    bg->button(0)->setChecked(true);
    return g;
}

// Works because grupoRadio makes the box the parent of its button group. For a box from grupo it
// finds nothing, and escolha would then dereference null.
QButtonGroup* escolhas(QGroupBox* g) { return g->findChild<QButtonGroup*>(); }
int escolha(QGroupBox* g) { return escolhas(g)->checkedId(); }

// Unlike campoMascara this field cannot be empty: it starts at today's date.
QDateEdit* campoData(QWidget* pai, const QString& nome)
{
    auto* d = new QDateEdit(QDate::currentDate(), pai);
    d->setObjectName(nome);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return d;
}

QLineEdit* campo(QWidget* pai, const QString& nome, bool senha)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    if (senha) e->setEchoMode(QLineEdit::Password);
    return e;
}

QPushButton* botao(QWidget* pai, const QString& nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    return b;
}

QGroupBox* grupo(QWidget* pai, const QString& nome, const QString& titulo)
{
    auto* g = new QGroupBox(titulo, pai);
    g->setObjectName(nome);
    return g;
}

QToolButton* botaoFerramenta(QWidget* pai, const QString& nome, const QString& texto, const QString& dica)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setText(texto);
    b->setToolTip(dica);
    return b;
}

// The default stands in only for an empty value. A stored "0", or any text other than the two
// marks, reads as false even when padrao is true.
bool lido(const QString& secao, const QString& chave, bool padrao)
{
    const QString v = core::LeConfigLocal(secao, chave);
    if (v.isEmpty()) return padrao;
    return v == QLatin1String("-1") || v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

} // namespace lavrix::publications::controles
