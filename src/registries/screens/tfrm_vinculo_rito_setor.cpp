#include "registries/screens/tfrm_vinculo_rito_setor.h"

#include "core/session.h"
#include "platform/db/query.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "registries/rules/locais_regras.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/regrastela.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::registries {

namespace {
void marca(QListWidget* lista, int modo) // 0 untick, 1 tick, 2 invert
{
    for (int i = 0; i < lista->count(); ++i) {
        QListWidgetItem* it = lista->item(i);
        const bool marcado = modo == 2 ? it->checkState() != Qt::Checked : modo == 1;
        it->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
    }
}

QList<qint64> marcados(const QListWidget* lista)
{
    QList<qint64> out;
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->checkState() == Qt::Checked) out << lista->item(i)->data(Qt::UserRole).toLongLong();
    return out;
}

QGroupBox* grupoLista(QWidget* pai, const QString& titulo, const QString& nome, QListWidget*& lista)
{
    auto* g = new QGroupBox(titulo, pai);
    g->setObjectName(QStringLiteral("grp") + nome);
    auto* l = new QVBoxLayout(g);
    lista = new QListWidget(g);
    lista->setObjectName(QStringLiteral("lst") + nome);
    l->addWidget(lista, 1);
    auto* botoes = new QHBoxLayout;
    const QStringList textos{QStringLiteral("Marcar Todos"), QStringLiteral("Desmarcar Todos"), QStringLiteral("Inverter seleção")};
    const QStringList nomes{QStringLiteral("Marcar"), QStringLiteral("Desmarcar"), QStringLiteral("Inverter")};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(textos[i], g);
        b->setObjectName(QStringLiteral("btn") + nomes[i] + nome);
        botoes->addWidget(b);
        QListWidget* alvo = lista;
        const int modo = i == 0 ? 1 : i == 1 ? 0 : 2;
        ui::conecta(b, &QPushButton::clicked, g, [alvo, modo] { marca(alvo, modo); });
    }
    l->addLayout(botoes);
    return g;
}
} // namespace

TFrm_Vinculo_Rito_Setor::TFrm_Vinculo_Rito_Setor(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFrm_Vinculo_Rito_Setor"));
    setWindowTitle(QStringLiteral("Vinculo rito e setor de custo"));
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);

    auto* layout = new QVBoxLayout(this);
    auto* listas = new QHBoxLayout;
    listas->addWidget(grupoLista(this, QStringLiteral("Rito :"), QStringLiteral("Ritos"), lstRitos));
    listas->addWidget(grupoLista(this, QStringLiteral("Setor de Custo : "), QStringLiteral("Setores"), lstSetores));
    layout->addLayout(listas, 1);

    qryVinculos = new db::RecordSet(this);
    qryVinculos->setObjectName(QStringLiteral("qryVinculos"));
    qryVinculos->setReadOnly(true);
    grdVinculos = new ui_common::Grid(this);
    grdVinculos->setObjectName(QStringLiteral("grdVinculos"));
    layout->addWidget(grdVinculos, 1);

    auto* botoes = new QHBoxLayout;
    btnGravar = new QPushButton(QStringLiteral("Gravar"), this);
    btnGravar->setObjectName(QStringLiteral("btnGravar"));
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    botoes->addStretch();
    botoes->addWidget(btnGravar);
    botoes->addWidget(btnCancelar);
    botoes->addWidget(btnFechar);
    layout->addLayout(botoes);
    resize(760, 560);

    ui::conecta(btnGravar, &QPushButton::clicked, this, [this] { grava(); });
    ui::conecta(btnCancelar, &QPushButton::clicked, this, [this] { desmarcaTodos(); });
    ui::conecta(btnFechar, &QPushButton::clicked, this, [this] { close(); });
    ui_common::AplicaRegrasTela(this);
}

void TFrm_Vinculo_Rito_Setor::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_preenchido) ui::executa(this, [this] { preenche(); });
}

void TFrm_Vinculo_Rito_Setor::preenche()
{
    m_preenchido = true;
    db::Database& db = core::database();
    lstRitos->clear();
    lstSetores->clear();
    db::Query r = db.select(QStringLiteral("SELECT R_Id, Codigo FROM Rirod_Rito WHERE COALESCE(Inativo, 0) = 0 "
                                           "AND trim(Codigo) NOT LIKE '%.' ORDER BY Codigo"));
    while (r.next()) {
        auto* it = new QListWidgetItem(r.text(QStringLiteral("Codigo")).trimmed(), lstRitos);
        it->setData(Qt::UserRole, r.value(QStringLiteral("R_Id")));
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(QString::number(r.value(QStringLiteral("R_Id")).toLongLong()) == IdRito.trimmed() ? Qt::Checked
                                                                                                          : Qt::Unchecked);
    }
    db::Query s = db.select(QStringLiteral("SELECT Id, Codigo, Descricao FROM Rirod_Setor WHERE Ativo = 1 "
                                           "AND trim(Codigo) NOT LIKE '%.' ORDER BY Codigo"));
    while (s.next()) {
        auto* it = new QListWidgetItem(s.text(QStringLiteral("Codigo")).trimmed() + QStringLiteral(" - ") +
                                           s.text(QStringLiteral("Descricao")).trimmed(),
                                       lstSetores);
        it->setData(Qt::UserRole, s.value(QStringLiteral("Id")));
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
    }
    leVinculos();
}

void TFrm_Vinculo_Rito_Setor::leVinculos()
{
    const bool primeira = qryVinculos->sql().isEmpty();
    qryVinculos->close();
    qryVinculos->setDatabase(core::database());
    qryVinculos->setSql(QStringLiteral("SELECT RS.RS_id, R.Codigo AS Rito, S.Codigo AS CodSetor, S.Descricao AS Setor "
                                       "FROM Rirod_Rito_Setor RS JOIN Rirod_Rito R ON R.R_Id = RS.RT_id "
                                       "JOIN Rirod_Setor S ON S.Id = RS.ST_id ORDER BY R.Codigo, S.Codigo"));
    qryVinculos->open();
    if (primeira)
        ui_common::bindGrid(grdVinculos, qryVinculos,
                            {{QStringLiteral("Rito"), QStringLiteral("Rito"), 220},
                             {QStringLiteral("CodSetor"), QStringLiteral("Cód.Setor"), 100},
                             {QStringLiteral("Setor"), QStringLiteral("Setor"), 260}});
}

void TFrm_Vinculo_Rito_Setor::grava()
{
    const QList<qint64> ritos = marcados(lstRitos);
    const QList<qint64> setores = marcados(lstSetores);
    const ResultadoVinculoRitoSetor r = VinculaRitosSetores(core::database(), ritos, setores);
    const QString texto = MensagemVinculoRitoSetor(r);
    if (r.inseridos > 0)
        ui::information(texto);
    else
        ui::warning(texto);
    leVinculos();
    desmarcaTodos();
}

void TFrm_Vinculo_Rito_Setor::desmarcaTodos()
{
    marca(lstRitos, 0);
    marca(lstSetores, 0);
}

} // namespace lavrix::registries
