#include "registries/screens/botoeslistafilha.h"

#include "platform/dataset/recordset.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace lavrix::registries {

BotoesListaFilha::BotoesListaFilha(const QString& sufixo, QWidget* parent) : QWidget(parent)
{
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    auto botao = [this, &sufixo](const char* nome, const QString& texto) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome) + sufixo);
        b->setAutoDefault(false);
        return b;
    };
    inserir = botao("btnInserir", QStringLiteral("Inserir"));
    gravar = botao("btnGravar", QStringLiteral("Gravar"));
    cancelar = botao("btnCancelar", QStringLiteral("Cancelar"));
    apagar = botao("btnApagar", QStringLiteral("Apagar"));
    for (QPushButton* p : {inserir, gravar, cancelar, apagar}) l->addWidget(p);
    l->addStretch();
}

void BotoesListaFilha::segue(const db::RecordSet& rs)
{
    const bool editando = rs.isEditing();
    inserir->setEnabled(!editando && rs.isActive());
    gravar->setEnabled(editando);
    cancelar->setEnabled(editando);
    apagar->setEnabled(!editando && rs.isActive() && !rs.isEmpty());
}

ui_common::Grid* GradeListaFilha(QWidget* pai, const char* nome, db::RecordSet* rs, const QStringList& colunas,
                                 const QStringList& titulos)
{
    auto* g = new ui_common::Grid(pai);
    g->setObjectName(QLatin1String(nome));
    QList<ui_common::ColunaGrid> lista;
    for (int i = 0; i < colunas.size(); ++i) lista.append({colunas[i], titulos.value(i), 120});
    ui_common::bindGrid(g, rs, lista);
    return g;
}

} // namespace lavrix::registries
