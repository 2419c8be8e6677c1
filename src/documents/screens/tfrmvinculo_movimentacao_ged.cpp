#include "documents/screens/tfrmvinculo_movimentacao_ged.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/services/segurancaregistro.h"
#include "core/session.h"
#include "documents/data/vinculomovimentacaoged.h"
#include "documents/rules/vinculomovimentacaoged.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridlayout.h"

#include <QBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyle>
#include <algorithm>
#include <exception>

namespace lavrix::documents {

namespace {

const QString kAvisoAcessoVinculoMovGed = QStringLiteral("Nível de segurança insuficiente para acesso a esta função.");
const QString kPerguntaRetiraVinculoMovGed =
    QStringLiteral("Deseja realmente excluir o vínculo do arquivo selecionado da movimentação?");
const QString kTituloRetiraVinculoMovGed = QStringLiteral("*** Excluir vínculo GED/Movimentação ***");

// The tree's fields, in the order of its source model's columns.
enum ColunaArvoreMovGed { cIdent, cCodMov, cDescricao, cNome, cIdLig, cIdOr, cIdDoc, cData, cCodMovDesc, cTotalArvoreMovGed };

struct CampoArvoreMovGed {
    const char* campo;
    const char* titulo;
    ui_common::ValueType tipo;
    int largura;
    bool visivel;
};

const CampoArvoreMovGed kCamposArvoreMovGed[cTotalArvoreMovGed] = {
    {"ident", "Nº Movimentação", ui_common::ValueType::Integer, 115, true},
    {"CodMov", "Cód. Mov.", ui_common::ValueType::Text, 70, true},
    {"Descricao", "Descrição", ui_common::ValueType::Text, 260, true},
    {"Nome", "Nome arquivo", ui_common::ValueType::Text, 200, true},
    {"ID_lig", "Nº Vínculo", ui_common::ValueType::Integer, 60, true},
    {"Id_OR", "Mov. original", ui_common::ValueType::Integer, 70, true},
    {"ID_doc", "Nº Documento", ui_common::ValueType::Integer, 70, true},
    {"DATA", "Data", ui_common::ValueType::DateTime, 110, false},
    {"CodMov_Desc", "Descrição Cód. Mov.", ui_common::ValueType::Text, 160, false},
};

QList<QStandardItem*> itensLinhaMovGed(const LinhaMovimentoGed& l)
{
    QList<QStandardItem*> itens;
    for (int c = 0; c < cTotalArvoreMovGed; ++c) itens << new QStandardItem;
    itens[cIdent]->setData(l.ident, Qt::DisplayRole);
    itens[cCodMov]->setData(l.codMov, Qt::DisplayRole);
    itens[cDescricao]->setData(l.descricao, Qt::DisplayRole);
    itens[cData]->setData(l.data, Qt::DisplayRole);
    itens[cCodMovDesc]->setData(l.codMovDescricao, Qt::DisplayRole);
    if (l.documento()) {
        itens[cNome]->setData(l.nome, Qt::DisplayRole);
        itens[cIdLig]->setData(l.idLig, Qt::DisplayRole);
        itens[cIdOr]->setData(l.idOr, Qt::DisplayRole);
        itens[cIdDoc]->setData(l.idDoc, Qt::DisplayRole);
    }
    return itens;
}

QPushButton* botaoMovGed(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

db::SqlCondition documentosVisiveisMovGed(const QString& pasta)
{
    return core::RetornaSegurancaSQLGEDOrigem(core::session().userCode, pasta, QStringLiteral("G"), 1);
}

} // namespace

TfrmVinculo_Movimentacao_Ged::TfrmVinculo_Movimentacao_Ged(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmVinculo_Movimentacao_Ged"));
    setWindowTitle(QStringLiteral("Vínculo Movimentacao Ged"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* principal = new QHBoxLayout(this);

    // The folder's documents no movement holds.
    auto* esquerda = new QVBoxLayout;
    auto* lblGeds = new QLabel(QStringLiteral("GED's:"), this);
    lblGeds->setObjectName(QStringLiteral("lblGeds"));
    esquerda->addWidget(lblGeds);
    auto* marcas = new QHBoxLayout;
    QPushButton* marcar = botaoMovGed(this, "btnMarcarTodos", QStringLiteral("Marcar Todos"));
    QPushButton* desmarcar = botaoMovGed(this, "btnDesmarcarTodos", QStringLiteral("Desmarcar Todos"));
    QPushButton* inverter = botaoMovGed(this, "btnInverterSelecao", QStringLiteral("Inverter seleção"));
    for (QPushButton* b : {marcar, desmarcar, inverter}) marcas->addWidget(b);
    marcas->addStretch();
    esquerda->addLayout(marcas);
    clbGeds = new QListWidget(this);
    clbGeds->setObjectName(QStringLiteral("clbGeds"));
    esquerda->addWidget(clbGeds, 1);
    principal->addLayout(esquerda, 2);
    ui::conecta(marcar, &QPushButton::clicked, this, [this] { marca(1); });
    ui::conecta(desmarcar, &QPushButton::clicked, this, [this] { marca(0); });
    ui::conecta(inverter, &QPushButton::clicked, this, [this] { marca(2); });

    // The two commands between the lists.
    auto* meio = new QVBoxLayout;
    meio->addStretch();
    btnInsereGED = botaoMovGed(this, "btnInsereGED", QStringLiteral("Inserir GED à movimentação"));
    btnInsereGED->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    btnRetiraGED = botaoMovGed(this, "btnRetiraGED", QString());
    btnRetiraGED->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    meio->addWidget(btnInsereGED);
    meio->addWidget(btnRetiraGED);
    meio->addStretch();
    principal->addLayout(meio);
    ui::conecta(btnInsereGED, &QPushButton::clicked, this, [this] { btnInsereGEDClick(); });
    ui::conecta(btnRetiraGED, &QPushButton::clicked, this, [this] { btnRetiraGEDClick(); });

    // The folder's movements and their documents.
    auto* direita = new QVBoxLayout;
    auto* lblMov = new QLabel(QStringLiteral("Movimentação:"), this);
    lblMov->setObjectName(QStringLiteral("lblMovimentacao"));
    direita->addWidget(lblMov);
    auto* arvore = new QHBoxLayout;
    QPushButton* expandir = botaoMovGed(this, "btnExpandirTudo", QStringLiteral("Expandir tudo"));
    QPushButton* recolher = botaoMovGed(this, "btnRecolherTudo", QStringLiteral("Recolher tudo"));
    arvore->addWidget(expandir);
    arvore->addWidget(recolher);
    arvore->addStretch();
    direita->addLayout(arvore);
    tlMovimentacao = new ui_common::Grid(this, ui_common::Grid::Kind::TreeList);
    tlMovimentacao->setObjectName(QStringLiteral("tlMovimentacao"));
    m_modelo = new QStandardItemModel(0, cTotalArvoreMovGed, this);
    for (int c = 0; c < cTotalArvoreMovGed; ++c) {
        const CampoArvoreMovGed& f = kCamposArvoreMovGed[c];
        m_modelo->setHeaderData(c, Qt::Horizontal, QString::fromLatin1(f.campo), Qt::DisplayRole);
        m_modelo->setHeaderData(c, Qt::Horizontal, QString::fromLatin1(f.campo), Qt::UserRole);
        ui_common::AdicionaColunaTreeList(tlMovimentacao, QString::fromLatin1(f.campo), f.tipo, QString::fromUtf8(f.titulo),
                                          f.largura, QStringLiteral("E"), 0);
        if (!f.visivel) tlMovimentacao->setColumnVisible(tlMovimentacao->columnByField(QString::fromLatin1(f.campo)), false);
    }
    tlMovimentacao->setSourceModel(m_modelo, false);
    tlMovimentacao->setMultiSelect(true);
    direita->addWidget(tlMovimentacao, 1);
    principal->addLayout(direita, 3);
    ui::conecta(expandir, &QPushButton::clicked, this, [this] { tlMovimentacao->view()->expandAll(); });
    ui::conecta(recolher, &QPushButton::clicked, this, [this] { tlMovimentacao->view()->collapseAll(); });
    resize(1100, 600);
}

void TfrmVinculo_Movimentacao_Ged::Inicia(const QString& pasta)
{
    if (pasta.isEmpty()) return;
    m_pasta = pasta;
    CarregaGedsNaoVinculados();
    abreArvore();
    ui_common::ConfiguraTreeList(tlMovimentacao);
    tlMovimentacao->setMultiSelect(true);
    ui_common::RestauraLayoutTreeList(this, tlMovimentacao);
    showMaximized();
}

void TfrmVinculo_Movimentacao_Ged::CarregaGedsNaoVinculados()
{
    const QList<DocumentoPastaSemMovimentoGed> docs =
        GedsNaoVinculadosMovimentoGed(core::database(), m_pasta, documentosVisiveisMovGed(m_pasta));
    clbGeds->clear();
    m_ids.clear();
    m_ids.reserve(docs.size());
    for (const DocumentoPastaSemMovimentoGed& d : docs) {
        auto* item = new QListWidgetItem(QString::number(d.idDoc) + QStringLiteral(" - ") + d.descricao, clbGeds);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        m_ids << d.idDoc;
    }
}

void TfrmVinculo_Movimentacao_Ged::abreArvore()
{
    const QList<LinhaMovimentoGed> linhas = MovimentosGedPasta(core::database(), m_pasta, documentosVisiveisMovGed(m_pasta));
    m_modelo->removeRows(0, m_modelo->rowCount());
    QStandardItem* movimento = nullptr;
    int identAtual = -1;
    for (const LinhaMovimentoGed& l : linhas) {
        // Each document hangs under its movement's own row, which sorts first.
        if (!l.documento() || !movimento || identAtual != l.ident) {
            LinhaMovimentoGed propria = l;
            propria.nome.clear();
            propria.idLig = propria.idOr = propria.idDoc = 0;
            QList<QStandardItem*> itens = itensLinhaMovGed(propria);
            movimento = itens.first();
            identAtual = l.ident;
            m_modelo->appendRow(itens);
            if (!l.documento()) continue;
        }
        movimento->appendRow(itensLinhaMovGed(l));
    }
    tlMovimentacao->gridModel()->rebuild();
    tlMovimentacao->view()->expandAll();
}

void TfrmVinculo_Movimentacao_Ged::marca(int como)
{
    for (int i = 0; i < clbGeds->count(); ++i) {
        QListWidgetItem* item = clbGeds->item(i);
        const bool marcado = como == 2 ? item->checkState() != Qt::Checked : como == 1;
        item->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
    }
}

bool TfrmVinculo_Movimentacao_Ged::podeAlterar()
{
    if (core::acessoPermitido(QString::fromLatin1(core::access::GedGravar), false)) return true;
    ui::warning(kAvisoAcessoVinculoMovGed);
    return false;
}

int TfrmVinculo_Movimentacao_Ged::movimentoAtual() const
{
    const QModelIndex fonte = tlMovimentacao->gridModel()->sourceIndex(tlMovimentacao->currentIndex());
    if (!fonte.isValid()) return 0;
    return m_modelo->data(fonte.siblingAtColumn(cIdent)).toInt();
}

bool TfrmVinculo_Movimentacao_Ged::linhaAtualDocumento() const
{
    const QModelIndex fonte = tlMovimentacao->gridModel()->sourceIndex(tlMovimentacao->currentIndex());
    return fonte.isValid() && m_modelo->data(fonte.siblingAtColumn(cIdLig)).toInt() > 0;
}

QList<RetiradaMovGed> TfrmVinculo_Movimentacao_Ged::linhasSelecionadas() const
{
    QList<RetiradaMovGed> l;
    const QModelIndexList selecao = tlMovimentacao->view()->selectionModel()->selectedRows();
    for (const QModelIndex& i : selecao) {
        const QModelIndex f = tlMovimentacao->gridModel()->sourceIndex(i);
        if (!f.isValid()) continue;
        l.append({m_modelo->data(f.siblingAtColumn(cIdent)).toInt(), m_modelo->data(f.siblingAtColumn(cIdDoc)).toInt(),
                  m_modelo->data(f.siblingAtColumn(cIdLig)).toInt()});
    }
    // In the tree's order: by movement, then link.
    std::sort(l.begin(), l.end(), [](const RetiradaMovGed& a, const RetiradaMovGed& b) {
        return a.ident != b.ident ? a.ident < b.ident : a.idLig < b.idLig;
    });
    return l;
}

void TfrmVinculo_Movimentacao_Ged::btnInsereGEDClick()
{
    QList<int> marcados;
    for (int i = 0; i < clbGeds->count() && i < m_ids.size(); ++i)
        if (clbGeds->item(i)->checkState() == Qt::Checked) marcados << m_ids[i];
    const int ident = movimentoAtual();
    if (marcados.isEmpty() || ident <= 0) return;
    if (!podeAlterar()) return;
    const QString pasta = m_pasta;
    try {
        AnexaGedsMovimentacao(core::database(), pasta, ident, marcados, [pasta](int id) {
            return core::PodeMovimentarGED(QString::number(id), pasta, true) != core::EdicaoNegada;
        });
    } catch (const std::exception& e) {
        ui::reportException(this, e);
    }
    CarregaGedsNaoVinculados();
    abreArvore();
}

void TfrmVinculo_Movimentacao_Ged::btnRetiraGEDClick()
{
    if (!linhaAtualDocumento()) return;
    if (!ui::confirm(kPerguntaRetiraVinculoMovGed, kTituloRetiraVinculoMovGed, ui::PromptKind::Confirmation, ui::Answer::No))
        return;
    if (!podeAlterar()) return;
    const QString pasta = m_pasta;
    try {
        RetiraGedsMovimentacao(core::database(), pasta, linhasSelecionadas(), [pasta](int id) {
            return core::PodeMovimentarGED(QString::number(id), pasta, true) != core::EdicaoNegada;
        });
    } catch (const std::exception& e) {
        ui::reportException(this, e);
    }
    abreArvore();
    CarregaGedsNaoVinculados();
}

} // namespace lavrix::documents
