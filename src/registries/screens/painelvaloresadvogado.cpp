#include "registries/screens/painelvaloresadvogado.h"

#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordset.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "registries/screens/botoeslistafilha.h"
#include "registries/screens/formularioadvogado.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridmodel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QComboBox>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QMimeData>
#include <QMouseEvent>
#include <QTreeView>
#include <QVBoxLayout>

namespace lavrix::registries {

using ::lavrix::text::s;
using namespace formulario;

PainelValoresAdvogado::PainelValoresAdvogado(db::RecordSet* clientes, db::RecordSet* horas, QWidget* parent)
    : QWidget(parent), m_clientes(clientes)
{
    setObjectName(QStringLiteral("tsValores"));
    auto* l = new QVBoxLayout(this);
    clientes->open();
    gridClientes = GradeListaFilha(this, "gridClientes", clientes,
                                   {QStringLiteral("Codigo"), QStringLiteral("Nome"), QStringLiteral("Razao")},
                                   {s("Código"), QStringLiteral("Nome"), s("Razão Social")});
    gridClientes->view()->viewport()->installEventFilter(this);
    l->addWidget(gridClientes, 1);
    auto* linha = new QHBoxLayout;
    auto* tipo = new QComboBox(this);
    tipo->setObjectName(QStringLiteral("cbTipoRem"));
    tipo->addItems({QString(), QStringLiteral("Sem Remun."), QStringLiteral("Sobre Hora"), QStringLiteral("Do Cliente")});
    db::bindComboBox(tipo, horas, QStringLiteral("TipoRem"));
    auto* perc = edit(this, "edtPercentual", 545);
    db::bindEdit(perc, horas, QStringLiteral("Percentual"));
    auto* hora = edit(this, "edtHoraTrab", 545);
    db::bindEdit(hora, horas, QStringLiteral("HoraTrab"));
    linha->addWidget(new QLabel(s("Remuneração"), this));
    linha->addWidget(tipo);
    linha->addWidget(new QLabel(QStringLiteral("Percentual"), this));
    linha->addWidget(perc);
    linha->addWidget(new QLabel(QStringLiteral("Valor da Hora"), this));
    linha->addWidget(hora);
    l->addLayout(linha);
    botoes = new BotoesListaFilha(QStringLiteral("Valores"), this);
    botoes->gravar->setText(QStringLiteral("G&ravar"));
    botoes->apagar->setText(QStringLiteral("A&pagar"));
    botoes->cancelar->setText(QStringLiteral("Cance&lar"));
    botoes->inserir->hide();
    l->addWidget(botoes);
    gridHoras = GradeListaFilha(this, "gridHoras", horas,
                                {QStringLiteral("Cliente"), QStringLiteral("RazaoCliente"), QStringLiteral("TipoRem"),
                                 QStringLiteral("Percentual"), QStringLiteral("HoraTrab")},
                                {QStringLiteral("Cliente"), s("Razão Social"), s("Remuneração"), QStringLiteral("Percentual"),
                                 QStringLiteral("Valor da Hora")});
    gridHoras->view()->viewport()->setAcceptDrops(true);
    gridHoras->view()->viewport()->installEventFilter(this);
    l->addWidget(gridHoras, 1);
}

bool PainelValoresAdvogado::eventFilter(QObject* watched, QEvent* event)
{
    if (gridClientes && watched == gridClientes->view()->viewport() && event->type() == QEvent::MouseButtonPress) {
        const QModelIndex i = gridClientes->view()->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        const QModelIndex fonte = gridClientes->gridModel()->sourceIndex(i);
        if (fonte.isValid()) {
            const QString cliente = m_clientes->valueAt(fonte.row(), QStringLiteral("Codigo")).toString();
            gridClientes->setCurrent(i);
            auto* dados = new QMimeData;
            dados->setData(mimeCliente, cliente.toUtf8());
            auto* drag = new QDrag(gridClientes);
            drag->setMimeData(dados);
            drag->exec(Qt::CopyAction);
            return true;
        }
    }
    if (gridHoras && watched == gridHoras->view()->viewport()) {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            auto* e = static_cast<QDragMoveEvent*>(event);
            if (e->mimeData()->hasFormat(mimeCliente)) {
                e->acceptProposedAction();
                return true;
            }
        } else if (event->type() == QEvent::Drop) {
            auto* e = static_cast<QDropEvent*>(event);
            const QString cliente = QString::fromUtf8(e->mimeData()->data(mimeCliente));
            e->acceptProposedAction();
            ui::executa(this, [this, cliente] { emit clienteSolto(cliente); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace lavrix::registries
