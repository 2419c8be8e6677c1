#include "documents/screens/tform_pecas_variaveis.h"

#include "core/session.h"
#include "documents/data/pecasdados.h"
#include "documents/rules/regrasgedpecas.h"
#include "platform/ui/handlerguard.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace lavrix::documents {

TForm_pecas_variaveis::TForm_pecas_variaveis(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form_pecas_variaveis"));
    setWindowTitle(QStringLiteral("Variáveis do Word"));
    resize(460, 520);
    auto* principal = new QVBoxLayout(this);
    m_modelo = new QStandardItemModel(0, 2, this);
    m_modelo->setHorizontalHeaderLabels({QStringLiteral("Campo"), QStringLiteral("Variável")});
    for (const VariavelPeca& v : VariaveisPecas(core::database()))
        m_modelo->appendRow({new QStandardItem(v.coluna), new QStandardItem(v.variavel)});
    grdVariaveis = new QTableView(this);
    grdVariaveis->setObjectName(QStringLiteral("grdVariaveis"));
    grdVariaveis->setModel(m_modelo);
    grdVariaveis->setSortingEnabled(true);
    grdVariaveis->sortByColumn(0, Qt::AscendingOrder);
    grdVariaveis->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdVariaveis->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grdVariaveis->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdVariaveis->horizontalHeader()->setStretchLastSection(true);
    grdVariaveis->verticalHeader()->hide();
    grdVariaveis->setColumnWidth(0, 200);
    grdVariaveis->installEventFilter(this);
    principal->addWidget(grdVariaveis, 1);
    auto* botoes = new QHBoxLayout;
    auto* copia = new QPushButton(QStringLiteral("Copia selecionados p/ área Transferência"), this);
    copia->setObjectName(QStringLiteral("btnCopia"));
    auto* fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    fechar->setObjectName(QStringLiteral("btnFechar"));
    botoes->addWidget(copia);
    botoes->addStretch();
    botoes->addWidget(fechar);
    principal->addLayout(botoes);
    // The order rows were selected in, for the copy.
    ui::conecta(grdVariaveis->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this](const QItemSelection& novos, const QItemSelection& saidos) {
                    for (const QModelIndex& i : saidos.indexes())
                        if (i.column() == 0) m_ordemSelecao.removeAll(QPersistentModelIndex(i));
                    for (const QModelIndex& i : novos.indexes())
                        if (i.column() == 0 && !m_ordemSelecao.contains(QPersistentModelIndex(i))) m_ordemSelecao << i;
                });
    ui::conecta(copia, &QPushButton::clicked, this, [this] { copiaSelecionados(); });
    ui::conecta(fechar, &QPushButton::clicked, this, [this] { close(); });
}

QString TForm_pecas_variaveis::copiaSelecionados()
{
    QStringList escolhidas;
    for (const QPersistentModelIndex& i : m_ordemSelecao)
        if (i.isValid() && grdVariaveis->selectionModel()->isRowSelected(i.row(), {}))
            escolhidas << m_modelo->index(i.row(), 1).data().toString();
    const QString texto = TextoVariaveisCopiadas(escolhidas);
    QApplication::clipboard()->setText(texto);
    return texto;
}

bool TForm_pecas_variaveis::eventFilter(QObject* o, QEvent* e)
{
    if (o == grdVariaveis && e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->key() == Qt::Key_C) {
        ui::executa(this, [this] { copiaSelecionados(); });
        return true;
    }
    return QWidget::eventFilter(o, e);
}

} // namespace lavrix::documents
