#include "workflow/screens/formularioworkflow.h"

#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordset.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

namespace lavrix::workflow::formulario {

using db::RecordSet;

QPushButton* botao(QWidget* pai, const char* nome, const QString& texto) { return ui_common::botao(pai, nome, texto); }

QLineEdit* edita(QWidget* pai, const char* nome, RecordSet* rs, const QString& campo)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    if (rs) db::bindEdit(e, rs, campo);
    return e;
}

QComboBox* caixa(QWidget* pai, const char* nome)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

QComboBox* consulta(QWidget* pai, const char* nome, RecordSet* rs, const QString& campo, RecordSet* fonte, const QString& chave,
                    const QString& lista)
{
    QComboBox* c = caixa(pai, nome);
    db::bindLookupCombo(c, rs, campo, fonte, chave, lista);
    return c;
}

ui_common::ListaRestrita* restrita(QWidget* pai, const char* nome, RecordSet* rs, const QString& campo, RecordSet* fonte,
                                   const QString& chave, const QString& lista, ui_common::ListaRestrita::Filtro filtro)
{
    auto* c = new ui_common::ListaRestrita(pai);
    c->setObjectName(QString::fromLatin1(nome));
    db::bindLookupCombo(c, rs, campo, fonte, chave, lista);
    c->setFiltro(std::move(filtro));
    return c;
}

bool textoValor(const RecordSet* rs, int linha, const char* campo, const QStringList& aceitos)
{
    return aceitos.contains(rs->valueAt(linha, QLatin1String(campo)).toString().trimmed(), Qt::CaseInsensitive);
}

QComboBox* fixa(QWidget* pai, const char* nome, RecordSet* rs, const QString& campo, const QStringList& itens)
{
    QComboBox* c = caixa(pai, nome);
    c->addItems(itens);
    db::bindComboBox(c, rs, campo);
    return c;
}

QCheckBox* marca(QWidget* pai, const char* nome, const QString& texto, RecordSet* rs, const QString& campo)
{
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(QString::fromLatin1(nome));
    if (rs) db::bindCheckBox(c, rs, campo, 1, 0);
    return c;
}

QWidget* linha(QWidget* pai, std::initializer_list<QWidget*> itens)
{
    auto* w = new QWidget(pai);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    for (QWidget* i : itens) l->addWidget(i, qobject_cast<QPushButton*>(i) ? 0 : 1);
    return w;
}

bool editavel(const RecordSet* rs) { return rs->isActive() && rs->isEditing(); }

ui_common::Grid* grade(QWidget* pai, const char* nome, RecordSet* rs, const QList<ui_common::ColunaGrid>& colunas)
{
    auto* g = new ui_common::Grid(pai);
    g->setObjectName(QString::fromLatin1(nome));
    ui_common::bindGrid(g, rs, colunas);
    return g;
}

QScrollArea* rolavel(QWidget* campos)
{
    auto* area = new QScrollArea(campos->parentWidget());
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(campos);
    return area;
}

void ligaBotoes(QObject* contexto, RecordSet* rs, const QList<QWidget*>& navegando, const QList<QWidget*>& editando,
                const std::function<void()>& depois)
{
    const auto estado = [rs, navegando, editando, depois] {
        const bool ed = rs->isEditing();
        for (QWidget* b : navegando) b->setEnabled(rs->isActive() && !ed);
        for (QWidget* b : editando) b->setEnabled(ed);
        if (depois) depois();
    };
    QObject::connect(rs, &RecordSet::stateChanged, contexto, estado);
    estado();
}

} // namespace lavrix::workflow::formulario
