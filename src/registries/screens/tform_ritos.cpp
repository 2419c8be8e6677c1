/*
 * Maintains the rites in Rirod_Rito and, on a second tab, the Rirod_Rito_Setor rows that link a
 * rite to cost sectors. The base window takes care of the rite itself; this class adds a read-only
 * query of the links, which leSetores reloads whenever the current rite or the loaded rows change.
 * Links are added in a separate editor and removed by a direct DELETE, neither of which touches
 * that query, so both paths end with leSetores. Links refer to R_Id, so a rite has to be stored
 * before it can have one.
 */
#include "registries/screens/tform_ritos.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/db/dberror.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "registries/rules/ajusteregistros.h"
#include "registries/screens/tfrm_vinculo_rito_setor.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/gridlayout.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lavrix::registries {

namespace {
ClassicRegistryWindow::Config configuracaoRitos()
{
    ClassicRegistryWindow::Config c;
    c.objectName = QStringLiteral("TForm_Ritos");
    // The same table is titled differently where the installation works with tax objects.
    c.titulo = AjusteDosRegistros(core::datamGer().instalacao()).objetosTributarios ? QStringLiteral("Situação do Processo")
                                                                       : QStringLiteral("Ritos");
    c.tabela = QStringLiteral("Rirod_Rito");
    c.chave = {QStringLiteral("R_Id")};
    c.selecao = QStringLiteral("SELECT R_Id, Codigo, Inativo FROM Rirod_Rito");
    c.resultado = ClassicRegistryWindow::Resultado::GradeTabela;
    c.pesquisa = ClassicRegistryWindow::AreaPesquisa::Aba;
    c.abaDados = QStringLiteral("Dados");
    c.personalizaInstalacao = true;
    return c;
}
} // namespace

TForm_Ritos::TForm_Ritos(QWidget* parent) : ClassicRegistryWindow(configuracaoRitos(), parent)
{
    edtPesqCodigo = pesquisaTexto(QStringLiteral("edtPesqCodigo"), QStringLiteral("Código"), QStringLiteral("Codigo"), Busca::Contem);
    campoTexto(QStringLiteral("edtCodigo"), QStringLiteral("Código"), QStringLiteral("Codigo"), 0, 0, 1, 80);
    campoMarca(QStringLiteral("chkInativo"), QStringLiteral("Inativo"), QStringLiteral("Inativo"), 1, 1);
    coluna(QStringLiteral("Codigo"), QStringLiteral("Código"), 300);
    coluna(QStringLiteral("Inativo"), QStringLiteral("Inativo"), 60);

    // Created without a parent, because addTab() places the page in the tab widget, which then
    // owns it.
    tsSetor = new QWidget;
    tsSetor->setObjectName(QStringLiteral("tsSetor"));
    pgcPrincipal->addTab(tsSetor, QStringLiteral("Setor"));
    auto* layout = new QVBoxLayout(tsSetor);
    auto* botoes = new QHBoxLayout;
    btnVincular = criaBotao(tsSetor, QStringLiteral("btnVincular"), QStringLiteral("Vincular Setor de Custo"));
    btnExcluirVinculo = criaBotao(tsSetor, QStringLiteral("btnExcluirVinculo"), QStringLiteral("Excluir Vinculação"));
    botoes->addWidget(btnVincular);
    botoes->addWidget(btnExcluirVinculo);
    botoes->addStretch();
    layout->addLayout(botoes);
    grdSetores = new ui_common::Grid(tsSetor);
    grdSetores->setObjectName(QStringLiteral("grdSetores"));
    // Several links can be marked and removed in one go; excluiVinculacao works on the whole
    // selection.
    grdSetores->view()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(grdSetores, 1);
    qrySetores = new db::RecordSet(this);
    qrySetores->setObjectName(QStringLiteral("qrySetores"));
    qrySetores->setReadOnly(true);

    ui::conecta(btnVincular, &QPushButton::clicked, this, [this] { vinculaSetor(); });
    ui::conecta(btnExcluirVinculo, &QPushButton::clicked, this, [this] { excluiVinculacao(); });
    // The links must follow both a move to another rite and a reload of the rows, hence the two
    // connections. With only one of them the tab could go on showing the sectors of the previous
    // rite.
    connect(qry, &db::RecordSet::currentChanged, this, [this] { ui::executa(this, [this] { leSetores(); }); });
    connect(qry, &db::RecordSet::rowsReset, this, [this] { ui::executa(this, [this] { leSetores(); }); });
    // Runs on each open and marks R_Id as generated by the database. It is assigned before
    // inicia(), so an open made from there is covered too.
    qry->afterOpen = [](db::RecordSet& r) {
        if (db::Field* f = r.findField(QStringLiteral("R_Id"))) f->setAutoIncrement();
    };
    inicia();
}

void TForm_Ritos::pesquisa()
{
    // The base searches first, while the typed code is still in the field; clearing it earlier
    // would lose the criterion.
    ClassicRegistryWindow::pesquisa();
    edtPesqCodigo->clear();
}

// Gives a new rite a definite false instead of a null in Inativo.
void TForm_Ritos::novoRegistro(db::RecordSet& rs) { rs.setValue(QStringLiteral("Inativo"), false); }

void TForm_Ritos::leSetores()
{
    // A rite being inserted has no stored R_Id yet, so it is treated like a closed or empty query:
    // no rite.
    const QVariant rito = qry->isActive() && !qry->isEmpty() && qry->state() != db::DataSetState::Insert
                              ? qry->value(QStringLiteral("R_Id"))
                              : QVariant();
    // Has to be read before setSql() below, since an empty SQL text is what marks the first run.
    const bool primeira = qrySetores->sql().isEmpty();
    qrySetores->close();
    qrySetores->setDatabase(core::database());
    qrySetores->setSql(QStringLiteral("SELECT RS.RS_id, S.Codigo, S.Descricao FROM Rirod_Rito_Setor RS "
                                      "JOIN Rirod_Setor S ON S.Id = RS.ST_id WHERE RS.RT_id = :rito ORDER BY S.Codigo"));
    // Without a rite the query looks for id -1, which relies on no rite having that id. It still
    // opens, so the grid gets its columns and shows no rows.
    qrySetores->setParam(QStringLiteral("rito"), rito.isNull() ? QVariant(qlonglong(-1)) : QVariant(rito.toLongLong()));
    qrySetores->open();
    // Bound once, after the first open; later runs refill the same record set.
    if (primeira)
        ui_common::bindGrid(grdSetores, qrySetores,
                            {{QStringLiteral("Codigo"), QStringLiteral("Código"), 120},
                             {QStringLiteral("Descricao"), QStringLiteral("Descrição"), 300}});
}

void TForm_Ritos::vinculaSetor()
{
    // Does nothing without a current rite or while it is being edited.
    if (!qry->isActive() || qry->isEmpty() || qry->isEditing()) return;
    TFrm_Vinculo_Rito_Setor editor(this);
    editor.IdRito = QString::number(qry->value(QStringLiteral("R_Id")).toLongLong());
    editor.exec();
    // Reloads however the editor was closed, since the result of exec() is not looked at.
    leSetores();
}

void TForm_Ritos::excluiVinculacao()
{
    const QList<int> linhas = ui_common::linhasSelecionadas(grdSetores);
    if (!qrySetores->isActive() || qrySetores->isEmpty() || linhas.isEmpty()) {
        ui::warning(QStringLiteral("Favor selecionar um registro."));
        return;
    }
    if (!ui::confirm(QStringLiteral("Deseja realmente excluir o registro ?"), QStringLiteral("** ATENÇÃO **"),
                     ui::PromptKind::Warning))
        return;
    // Turns the marked rows into link keys: rows 0 and 2 holding RS_id 7 and 9 delete links 7 and
    // 9. The sectors themselves stay.
    QVariantList ids;
    for (int linha : linhas) ids << qrySetores->valueAt(linha, QStringLiteral("RS_id"));
    try {
        // The check above ensures at least one id here. The constant 1 = 1 gives the appended AND
        // clause a condition to follow.
        const db::SqlCondition c = db::SqlCondition::in(QStringLiteral("RS_id"), ids);
        core::database().exec(QStringLiteral("DELETE FROM Rirod_Rito_Setor WHERE 1 = 1") + c.andClause(), c.params());
    } catch (const db::DbError& e) {
        ui::error(QStringLiteral("Erro interno no Sistema!\nErro: ") + e.text());
    }
    // Runs after a failed delete as well, so the grid shows what is really stored.
    leSetores();
}

void TForm_Ritos::imprime()
{
    listagem(QStringLiteral("Listagem de Ritos"), QStringLiteral("Relatório Ritos"),
             {{QStringLiteral("Código"), QStringLiteral("Codigo"), 0, 180}});
}

} // namespace lavrix::registries
