/*
 * Builds and fills the widgets that the invoicing screens have in common. The Cria functions
 * return widgets owned by the parent they receive, while the caller supplies the models and keeps
 * them. MostraFaturaveis refills the model behind the list, and NumerosMarcados reads the marked
 * rows back, relying on the first column holding the number.
 */
#include "billing/screens/panels/pecastelafatura.h"

#include "platform/text/texthelpers.h"
#include "ui_common/camposfiltro.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridlayout.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace lavrix::billing {

using ::lavrix::text::s;

ui_common::Grid* CriaGradeFaturaveis(QWidget* pai, QStandardItemModel* modelo, const QList<ui_common::ColunaGrid>& colunas)
{
    auto* grade = new ui_common::Grid(pai);
    grade->setObjectName(s("DBGrid1"));
    ui_common::montaGridModelo(grade, modelo, colunas, s("ValorT"));
    return grade;
}

void MostraFaturaveis(ui_common::Grid* grade, QStandardItemModel* modelo, const QList<QVariantList>& linhas)
{
    // Removing the rows drops what was selected, so the selection model is kept silent until the
    // function returns and its listeners do not react to a half-filled list.
    const QSignalBlocker b(grade->view()->selectionModel());
    modelo->removeRows(0, modelo->rowCount());
    // The rows are created up front because setData needs a valid index; it does not add rows by
    // itself.
    modelo->setRowCount(int(linhas.size()));
    int r = 0;
    for (const QVariantList& valores : linhas) {
        for (int c = 0; c < valores.size(); ++c) modelo->setData(modelo->index(r, c), valores[c], Qt::EditRole);
        ++r;
    }
    grade->refreshFooter();
}

QList<int> NumerosMarcados(const ui_common::Grid* grade)
{
    QList<int> numeros;
    const QAbstractItemModel* linhas = grade->view()->model();
    // The selected indexes belong to the model the view shows, so the row is looked up in that
    // same model and stays right if the view sorts or filters.
    for (const QModelIndex& i : grade->view()->selectionModel()->selectedRows())
        numeros << linhas->index(i.row(), 0).data(Qt::EditRole).toInt();
    std::sort(numeros.begin(), numeros.end());
    return numeros;
}

ui_common::Grid* CriaGradeGrupos(QWidget* pai, QStandardItemModel* grupos)
{
    auto* grade = new ui_common::Grid(pai);
    grade->setObjectName(s("DBGrid2"));
    grupos->setHorizontalHeaderLabels({s("Cliente"), s("Setor"), s("Total")});
    const QStringList campos{s("CLiente_EXT"), s("Setor"), s("Total")};
    // The visible titles are already in place; the field name goes into the header's user role,
    // beside the title and not over it.
    for (int c = 0; c < 3; ++c) grupos->setHeaderData(c, Qt::Horizontal, campos[c], Qt::UserRole);
    grade->setSourceModel(grupos);
    ui_common::ConfiguraGrid(grade);
    grade->setMaximumHeight(130);
    return grade;
}

RodapeFatura CriaRodapeFatura(QWidget* tela, QTabWidget* paginas, bool comProgresso)
{
    RodapeFatura r;
    r.ok = ui_common::botaoAcaoFiltro(tela, s("&OK"), "BtOk");
    r.painel1 = new QLabel(tela);
    r.painel1->setObjectName(s("StatusBar1Panel1"));
    r.painel2 = new QLabel(tela);
    r.painel2->setObjectName(s("StatusBar1Panel2"));
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(r.painel1);
    rodape->addWidget(r.painel2);
    if (comProgresso) {
        r.progresso = new QProgressBar(tela);
        r.progresso->setObjectName(s("Gauge1"));
        r.progresso->hide();
        rodape->addWidget(r.progresso);
    }
    rodape->addStretch();
    rodape->addWidget(r.ok);
    // Installs the layout on the window itself, which must not have one yet; adding the pages also
    // makes them children of the window.
    auto* raiz = new QVBoxLayout(tela);
    raiz->addWidget(paginas);
    raiz->addLayout(rodape);
    return r;
}

} // namespace lavrix::billing
