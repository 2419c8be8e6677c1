/*
 * Builds the small controls of the agenda's pages and fills and reads their drop-downs. The
 * builders return widgets without a parent, which a layout of the page takes over later. The fill
 * functions store each row's key as item data, and chave reads it back. preencheAdvogados adds two
 * more roles per row, on which advogadoAtivo and advogadoNaAgenda depend.
 */
#include "agenda/screens/controlesagenda.h"

#include "ui_common/listarestrita.h"

#include "platform/dataset/recordset.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::agenda {

ui_common::ListaRestrita* NovaListaAgenda(const QString& nome)
{
    auto* c = new ui_common::ListaRestrita;
    c->setObjectName(nome);
    c->setProperty("lookup", true);
    c->setMinimumWidth(160);
    return c;
}

QPushButton* NovoBotaoAgenda(QBoxLayout* onde, const char* nome, const char* texto, const char* dica)
{
    auto* b = new QPushButton(QString::fromUtf8(texto));
    b->setObjectName(QString::fromUtf8(nome));
    b->setToolTip(QString::fromUtf8(dica));
    // Adding the button to the layout gives it a parent once that layout belongs to a widget, so
    // the returned pointer is for further setup and not for deleting.
    onde->addWidget(b);
    return b;
}

namespace controles {

using ::lavrix::text::s;

QGroupBox* grupoRadios(const QString& nome, const QString& titulo, const QStringList& itens, int marcado, bool horizontal)
{
    auto* g = new QGroupBox(titulo);
    g->setObjectName(nome);
    // The cast gives both branches a common type; a QHBoxLayout pointer and a QVBoxLayout pointer
    // alone would not compile in one conditional.
    QBoxLayout* l = horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(g)) : new QVBoxLayout(g);
    l->setContentsMargins(6, 2, 6, 2);
    l->setSpacing(1);
    for (int i = 0; i < itens.size(); ++i) {
        auto* r = new QRadioButton(itens[i]);
        r->setObjectName(nome + s("_") + QString::number(i));
        // A marcado outside the items, such as -1, leaves the whole group unmarked.
        r->setChecked(i == marcado);
        l->addWidget(r);
    }
    return g;
}

int radioMarcado(QGroupBox* g)
{
    // The index rests on the children being listed in the order they were added. Looking at direct
    // children alone keeps the radios of a nested group out of the count.
    const QList<QRadioButton*> radios = g->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    for (int i = 0; i < radios.size(); ++i)
        if (radios[i]->isChecked()) return i;
    return -1;
}

void marcaRadio(QGroupBox* g, int i)
{
    const QList<QRadioButton*> radios = g->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    // An index outside the group is ignored and the present mark stays. Checking one radio
    // unchecks its siblings, because radio buttons of one parent exclude each other.
    if (i >= 0 && i < radios.size()) radios[i]->setChecked(true);
}

QComboBox* lookup(const QString& nome)
{
    auto* c = new QComboBox;
    c->setObjectName(nome);
    c->setProperty("lookup", true);
    c->setMinimumWidth(160);
    return c;
}

QLineEdit* edit(const QString& nome)
{
    auto* e = new QLineEdit;
    e->setObjectName(nome);
    return e;
}

QCheckBox* caixa(const QString& nome, const QString& texto)
{
    auto* c = new QCheckBox(texto);
    c->setObjectName(nome);
    return c;
}

QDateEdit* campoData(const QString& nome)
{
    auto* d = new QDateEdit(QDate::currentDate());
    d->setObjectName(nome);
    d->setCalendarPopup(true);
    d->setDisplayFormat(s("dd/MM/yyyy"));
    return d;
}

QToolButton* limpador(QWidget* dono, const QString& nome, const std::function<void()>& acao)
{
    auto* b = new QToolButton;
    b->setObjectName(nome);
    b->setText(s("X"));
    b->setToolTip(s("Limpar"));
    // The action is copied into the lambda, so it outlives the caller's own object.
    ui::conecta(b, &QToolButton::clicked, dono, [acao] { acao(); });
    return b;
}

QWidget* linha(std::initializer_list<QWidget*> ws)
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    for (QWidget* x : ws) l->addWidget(x);
    return w;
}

void preencheLookup(QComboBox* c, db::RecordSet* rs, const QString& chave, const QString& texto,
                    const std::function<bool(const db::RecordSet&)>& aceita)
{
    // The key has to be read before clear, which drops the item data. When the record set is null
    // or inactive, the list stays empty and the former choice is gone.
    const QVariant atual = c->currentData();
    c->clear();
    if (!rs || !rs->isActive()) return;
    for (rs->first(); !rs->eof(); rs->next()) {
        if (aceita && !aceita(*rs)) continue;
        // Keys go in as text, so a numeric code 7 is found later as "7".
        c->addItem(rs->value(texto).toString(), rs->value(chave).toString());
    }
    // Qt selects the first item added to an empty drop-down, so the index is set explicitly. A
    // former key that is no longer among the rows gives -1, no choice.
    c->setCurrentIndex(atual.isValid() ? c->findData(atual) : -1);
}

void preencheItens(QComboBox* c, const QList<ItemLista>& itens)
{
    c->clear();
    for (const ItemLista& i : itens) c->addItem(i.texto, i.chave);
    // Without this the first item would appear chosen, by the same Qt behaviour.
    c->setCurrentIndex(-1);
}

ui_common::ListaRestrita* listaRestrita(const QString& nome) { return NovaListaAgenda(nome); }

// Every lawyer of the lookup, with the status and agenda visibility the
// open-list restrictions ask.
void preencheAdvogados(QComboBox* c, db::RecordSet* rs)
{
    const QVariant atual = c->currentData();
    c->clear();
    if (!rs || !rs->isActive()) return;
    for (rs->first(); !rs->eof(); rs->next()) {
        c->addItem(rs->value(QStringLiteral("Nome")).toString(), rs->value(QStringLiteral("Codigo")).toString());
        // The item was appended at the end, so count minus one is its row.
        c->setItemData(c->count() - 1, rs->value(QStringLiteral("Status")).toString(), PapelStatus);
        // The lookup may come without this field. A missing or null value counts as visible, as
        // does 1; a 0 hides the lawyer.
        const QVariant vis = rs->findField(QStringLiteral("VisualizarAdvAgenda")) ? rs->value(QStringLiteral("VisualizarAdvAgenda"))
                                                                                 : QVariant();
        c->setItemData(c->count() - 1, vis.isNull() || vis.toInt() == 1, PapelVisivelAgenda);
    }
    c->setCurrentIndex(atual.isValid() ? c->findData(atual) : -1);
}

bool advogadoAtivo(const QComboBox* c, int i) { return c->itemData(i, PapelStatus).toString() == QLatin1String("Ativo"); }
bool advogadoNaAgenda(const QComboBox* c, int i) { return advogadoAtivo(c, i) && c->itemData(i, PapelVisivelAgenda).toBool(); }


// chaveTexto turns the null of an unmade choice into an empty string, so callers that must tell
// the two apart need this one.
QVariant chave(QComboBox* c) { return c->currentIndex() < 0 ? QVariant() : c->currentData(); }
QString chaveTexto(QComboBox* c) { return chave(c).toString(); }

} // namespace controles

} // namespace lavrix::agenda
