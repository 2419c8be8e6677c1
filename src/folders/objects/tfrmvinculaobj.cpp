#include "folders/objects/tfrmvinculaobj.h"

#include "core/session.h"
#include "folders/objects/calculovalorobjeto.h"
#include "folders/objects/vinculosobjeto.h"
#include "platform/ui/handlerguard.h"
#include "platform/text/texthelpers.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;

QTableWidget* grade(const char* nome, const QStringList& colunas, QWidget* pai)
{
    auto* g = new QTableWidget(0, int(colunas.size()), pai);
    g->setObjectName(s(nome));
    g->setHorizontalHeaderLabels(colunas);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    return g;
}

QTableWidgetItem* celula(const QString& texto, qlonglong chave = 0)
{
    auto* item = new QTableWidgetItem(texto);
    if (chave) item->setData(Qt::UserRole, chave);
    return item;
}

QTableWidgetItem* valor(Currency v)
{
    auto* item = celula(v.toBr(2));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// The key of the focused row; 0 when the list is empty.
qlonglong chaveFocada(const QTableWidget* g)
{
    if (g->rowCount() == 0) return 0;
    const int linha = g->currentRow() >= 0 ? g->currentRow() : 0;
    return g->item(linha, 0)->data(Qt::UserRole).toLongLong();
}

QLabel* rotulo(const char* nome, QWidget* pai)
{
    auto* l = new QLabel(pai);
    l->setObjectName(s(nome));
    return l;
}

} // namespace

TfrmVinculaObj::TfrmVinculaObj(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("TfrmVinculaObj"));
    setWindowTitle(s("Vínculo de Objetos"));
    // The user leaves with OK only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(760, 520);
    auto* v = new QVBoxLayout(this);
    m_lblObjeto = rotulo("lblObjeto", this);
    m_lblPercentual = rotulo("lblPercentual", this);
    auto* cabecalho = new QHBoxLayout;
    cabecalho->addWidget(m_lblObjeto, 1);
    cabecalho->addWidget(m_lblPercentual);
    v->addLayout(cabecalho);

    v->addWidget(new QLabel(s("Objetos a serem selecionados para compor o valor do objeto destino"), this));
    m_objetos = grade("grdObjetos", {s("Descrição"), s("Valor"), s("Valor corrigido")}, this);
    v->addWidget(m_objetos, 1);
    m_totalObjetos = rotulo("lblTotalObjetos", this);
    m_totalObjetos->setAlignment(Qt::AlignRight);
    v->addWidget(m_totalObjetos);

    auto* botoes = new QHBoxLayout;
    auto* inclui = new QPushButton(s("Incluir"), this);
    inclui->setObjectName(s("btnInclui"));
    inclui->setToolTip(s("Vincula o objeto selecionado"));
    auto* exclui = new QPushButton(s("Excluir"), this);
    exclui->setObjectName(s("btnExclui"));
    exclui->setToolTip(s("Desvincula o objeto selecionado"));
    botoes->addStretch(1);
    botoes->addWidget(inclui);
    botoes->addWidget(exclui);
    botoes->addStretch(1);
    v->addLayout(botoes);

    m_vinculados = grade("grdVinculados",
                         {s("Objeto"), s("Valor do objeto"), s("Valor corrigido"), s("Percentual do valor"),
                          s("Percentual do valor corrigido")},
                         this);
    v->addWidget(m_vinculados, 1);
    m_totalVinculados = rotulo("lblTotalVinculados", this);
    m_totalVinculados->setAlignment(Qt::AlignRight);
    v->addWidget(m_totalVinculados);

    auto* ok = new QPushButton(s("&OK"), this);
    ok->setObjectName(s("BtOk"));
    auto* rodape = new QHBoxLayout;
    rodape->addStretch(1);
    rodape->addWidget(ok);
    v->addLayout(rodape);

    ui::conecta(inclui, &QPushButton::clicked, this, [this] { btnIncluiClick(); });
    ui::conecta(exclui, &QPushButton::clicked, this, [this] { btnExcluiClick(); });
    ui::conecta(ok, &QPushButton::clicked, this, [this] { BtOkClick(); });
}

void TfrmVinculaObj::inicia(qlonglong idObjetoMov, const QString& pasta, double percentual)
{
    m_destino = idObjetoMov;
    m_pasta = pasta;
    m_percentual = percentual;
    db::Database db = core::database();
    m_lblObjeto->setText(s("Objeto: ") + DescricaoObjetoMov(db, m_destino));
    m_lblPercentual->setText(s("Percentual: ") + QLocale(QLocale::Portuguese, QLocale::Brazil).toString(percentual) +
                             QLatin1Char('%'));
    carrega();
}

void TfrmVinculaObj::carrega()
{
    db::Database db = core::database();
    FonteIndicesBanco indices(db);
    const QDate hoje = QDate::currentDate();

    m_objetos->setRowCount(0);
    Currency valores, corrigidos;
    for (const CandidatoVinculo& c : CandidatosVinculo(db, m_destino, m_pasta, indices, hoje)) {
        const int r = m_objetos->rowCount();
        m_objetos->insertRow(r);
        m_objetos->setItem(r, 0, celula(c.descricao, c.id));
        m_objetos->setItem(r, 1, valor(c.valor));
        m_objetos->setItem(r, 2, valor(c.corrigido));
        valores += c.valor;
        corrigidos += c.corrigido;
    }
    if (m_objetos->rowCount() > 0) m_objetos->selectRow(0);
    m_totalObjetos->setText(s("Total: ") + valores.toBr(2) + s("    Corrigido: ") + corrigidos.toBr(2));

    m_vinculados->setRowCount(0);
    Currency origem, corrigido, destino, corrigidoDestino;
    for (const VinculoObjeto& l : VinculosDoObjeto(db, m_destino, m_percentual, indices, hoje)) {
        const int r = m_vinculados->rowCount();
        m_vinculados->insertRow(r);
        m_vinculados->setItem(r, 0, celula(l.objeto, l.cod));
        m_vinculados->setItem(r, 1, valor(l.valorOrigem));
        m_vinculados->setItem(r, 2, valor(l.corrigido));
        m_vinculados->setItem(r, 3, valor(l.valorDestino));
        m_vinculados->setItem(r, 4, valor(l.corrigidoDestino));
        origem += l.valorOrigem;
        corrigido += l.corrigido;
        destino += l.valorDestino;
        corrigidoDestino += l.corrigidoDestino;
    }
    if (m_vinculados->rowCount() > 0) m_vinculados->selectRow(0);
    m_totalVinculados->setText(s("Total: ") + origem.toBr(2) + s("    Corrigido: ") + corrigido.toBr(2) +
                               s("    Percentual: ") + destino.toBr(2) + s("    Percentual corrigido: ") +
                               corrigidoDestino.toBr(2));
}

void TfrmVinculaObj::btnIncluiClick()
{
    const qlonglong origem = chaveFocada(m_objetos);
    if (!origem) return;
    db::Database db = core::database();
    VinculaObjeto(db, m_destino, origem, m_percentual);
    carrega();
}

void TfrmVinculaObj::btnExcluiClick()
{
    const qlonglong cod = chaveFocada(m_vinculados);
    if (!cod) return;
    db::Database db = core::database();
    DesvinculaObjeto(db, m_destino, cod);
    carrega();
}

void TfrmVinculaObj::BtOkClick()
{
    db::Database db = core::database();
    GravaValorVinculos(db, m_destino);
    m_objetos->setRowCount(0);
    m_vinculados->setRowCount(0);
    accept();
}

} // namespace lavrix::folders
