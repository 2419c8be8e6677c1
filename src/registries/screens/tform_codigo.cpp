/*
 * Maintains the operation codes in Rirod_Codigo and the links each one has to movement codes. The
 * record set qry feeds the edit fields, the tree and the printed list, while qryMov holds the
 * links of the current code and is reloaded by listaVinculos when qry changes row or is refilled.
 * A save goes through beforePost, which validates the row and has a changed code renamed, and then
 * through afterWrite, which moves the default. A delete passes the questions and checks in apaga
 * before the row is removed.
 */
#include "registries/screens/tform_codigo.h"
#include "ui_common/vinculomovimentacao.h"

#include "core/datamodule/atualizacaoarquivos.h"
#include "core/access/access.h"
#include "core/routines/safesave.h"
#include "core/routines/trocacodigo.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/db/dberror.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "registries/rules/codigo_regras.h"
#include "ui_common/grids/codetreemodel.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace lavrix::registries {

namespace {
// Title of the two confirmations that pass Answer::No, the ones about existing links.
const QString kAtencao = QStringLiteral("** ATENÇÃO **");
}

// The order matters: fields are declared before widgets are bound to them, the signals are
// connected before the first pesquisa(), and AplicaRegrasTela comes last, when all widgets built
// here exist.
TForm_Codigo::TForm_Codigo(QWidget* parent)
    : CodeRegistryScreen(QStringLiteral("Form_Codigo"), QStringLiteral("Rirod_Codigo"), {QStringLiteral("Codigo")}, parent)
{
    setWindowTitle(QStringLiteral("Tabela de operações"));
    pgcPrincipal->setTabText(1, QStringLiteral("Operações"));
    btnProcurar->setText(QStringLiteral("&Pesquisar"));

    qry->addField(QStringLiteral("Codigo"), db::ColumnType::Text, 15).setDisplayLabel(QStringLiteral("Código"));
    qry->addField(QStringLiteral("Descricao"), db::ColumnType::Text, 60).setDisplayLabel(QStringLiteral("Descrição"));
    qry->addField(QStringLiteral("Ativo"), db::ColumnType::Integer);
    qry->addField(QStringLiteral("Bloqueado"), db::ColumnType::Integer);
    qry->addField(QStringLiteral("padrao"), db::ColumnType::Integer).setDisplayLabel(QStringLiteral("Padrão"));
    qry->addField(QStringLiteral("Valor"), db::ColumnType::Numeric).setDisplayFormat(QStringLiteral("###,###,##0.00"));
    qry->addField(QStringLiteral("DescricaoIng"), db::ColumnType::Text, 60).setVisible(false);
    // Gives the flags a definite 0 or 1, matching the values the check boxes are bound to, so a
    // new row starts active, not blocked and not the default.
    qry->onNewRecord = [](db::RecordSet& r) {
        r.setValue(QStringLiteral("Ativo"), 1);
        r.setValue(QStringLiteral("Bloqueado"), 0);
        r.setValue(QStringLiteral("padrao"), 0);
        r.setValue(QStringLiteral("Valor"), 0);
    };
    // Throwing ui::Abort stops the save. Permission and blank checks come first, so TrocaCodigo is
    // only reached with a code and a description that are filled in.
    qry->beforePost = [this](db::RecordSet& r) {
        if (!core::PodeAlterarDadosAdm()) throw ui::Abort();
        const QString codigo = r.value(QStringLiteral("Codigo")).toString();
        if (codigo.trimmed().isEmpty()) {
            ui::warning(QStringLiteral("Código inválido !"));
            throw ui::Abort();
        }
        if (r.value(QStringLiteral("Descricao")).toString().trimmed().isEmpty()) {
            ui::warning(QStringLiteral("Descrição inválida !"));
            throw ui::Abort();
        }
        // Renaming applies only to an existing row whose code was changed: with codigoInicial "10"
        // and "12" typed, TrocaCodigo receives "10" and "12", and a false result cancels the save.
        // A new row, or one saved under the same code, skips the call.
        if (r.state() == db::DataSetState::Edit && codigo != codigoInicial &&
            !core::TrocaCodigo(QStringLiteral("SP_Rirod_troca_Codigo_TFichat"), codigoInicial, codigo, false))
            throw ui::Abort();
        // A flag left null is stored as 0, so a null Ativo is saved as not active.
        for (const char* f : {"Ativo", "Bloqueado", "padrao"})
            if (r.value(QLatin1String(f)).isNull()) r.setValue(QLatin1String(f), 0);
    };
    // The default moves in the row's own transaction: when the row cannot
    // be written, the former default stays.
    qry->afterWrite = [](db::RecordSet& r) {
        // A null flag reads as 0 here. Clearing the flag on a row calls nothing, so no other code
        // becomes the default in its place.
        if (r.value(QStringLiteral("padrao")).toInt() != 0) {
            // The handle must come from the record set: one from core::database() would not be
            // tied to the row's transaction.
            db::Database db = r.database();
            AtualizaServicoPadrao(db, r.value(QStringLiteral("Codigo")).toString());
        }
    };

    edtCodigo = campoTexto(QStringLiteral("edtCodigo"), QStringLiteral("Código"), QStringLiteral("Codigo"), 0);
    edtDescricao = campoTexto(QStringLiteral("edtDescricao"), QStringLiteral("Descrição"), QStringLiteral("Descricao"), 1, 0, 3);
    edtDescricaoIng = campoTexto(QStringLiteral("edtDescricaoIng"), QStringLiteral("Descrição em Inglês"),
                                 QStringLiteral("DescricaoIng"), 2, 0, 3);
    edtValor = campoTexto(QStringLiteral("edtValor"), QStringLiteral("Valor"), QStringLiteral("Valor"), 3);
    chkAtivo = new QCheckBox(QStringLiteral("Ativo"), tsDados);
    chkAtivo->setObjectName(QStringLiteral("chkAtivo"));
    db::bindCheckBox(chkAtivo, qry, QStringLiteral("Ativo"), 1, 0);
    chkBloqueado = new QCheckBox(QStringLiteral("Bloqueado"), tsDados);
    chkBloqueado->setObjectName(QStringLiteral("chkBloqueado"));
    db::bindCheckBox(chkBloqueado, qry, QStringLiteral("Bloqueado"), 1, 0);
    chkPadrao = new QCheckBox(QStringLiteral("Padrão"), tsDados);
    chkPadrao->setObjectName(QStringLiteral("chkPadrao"));
    db::bindCheckBox(chkPadrao, qry, QStringLiteral("padrao"), 1, 0);
    dados->addWidget(chkAtivo, 4, 1);
    dados->addWidget(chkBloqueado, 4, 2);
    dados->addWidget(chkPadrao, 4, 3);
    // The empty row 5 takes the spare height, which keeps the fields and check boxes together at
    // the top.
    dados->setRowStretch(5, 1);
    dados->setColumnStretch(3, 1);

    // Movement links.
    tsMovimentacoes = new QWidget;
    tsMovimentacoes->setObjectName(QStringLiteral("tsMovimentacoes"));
    // The page was created without a parent; addTab hands it to the tab widget, which then owns
    // it.
    pgcPrincipal->addTab(tsMovimentacoes, QStringLiteral("Movimentações"));
    qryMov = new db::RecordSet(this);
    qryMov->setObjectName(QStringLiteral("qryMov"));
    // Links are not edited in this grid: btnVincular adds them through a dialog and excluiVinculos
    // removes them with its own DELETE.
    qryMov->setReadOnly(true);
    // Both joins are inner, so a link whose movement code has no row in Rirod_CodMov is not
    // listed. Codigo is the service type's code and repeats on each row; Descricao tells the
    // movements apart.
    qryMov->setSql(QStringLiteral("SELECT M.MTS_id, M.cod_tiposervico AS Codigo, C.Descricao FROM Rirod_Mov_TipoServico M "
                                  "JOIN Rirod_CodMov C ON C.Codigo = M.cod_mov JOIN Rirod_Codigo T ON T.Codigo = "
                                  "M.cod_tiposervico WHERE M.cod_tiposervico = :codigo ORDER BY C.Descricao"));
    // Hidden from the user, but it must stay in the query because excluiVinculos picks the rows to
    // delete by it.
    qryMov->addField(QStringLiteral("MTS_id"), db::ColumnType::Integer).setVisible(false);
    qryMov->addField(QStringLiteral("Codigo"), db::ColumnType::Text).setDisplayLabel(QStringLiteral("Código"));
    qryMov->addField(QStringLiteral("Descricao"), db::ColumnType::Text).setDisplayLabel(QStringLiteral("Descrição"));
    auto* lm = new QVBoxLayout(tsMovimentacoes);
    auto* bm = new QHBoxLayout;
    btnVincular = criaBotao(tsMovimentacoes, QStringLiteral("btnVincular"), QStringLiteral("Vincular Movimentação"));
    btnExcluirVinculo = criaBotao(tsMovimentacoes, QStringLiteral("btnExcluirVinculo"), QStringLiteral("Excluir Vinculação"));
    bm->addWidget(btnVincular);
    bm->addWidget(btnExcluirVinculo);
    bm->addStretch(1);
    lm->addLayout(bm);
    gridMov = new QTableView(tsMovimentacoes);
    gridMov->setObjectName(QStringLiteral("gridMov"));
    db::bindView(gridMov, qryMov);
    gridMov->setSelectionMode(QAbstractItemView::ExtendedSelection);
    gridMov->horizontalHeader()->setStretchLastSection(true);
    // Sends the grid's focus and key events through eventFilter, which implements the search by
    // typing.
    gridMov->installEventFilter(this);
    lm->addWidget(gridMov, 1);
    tmrBusca = new QTimer(this);
    tmrBusca->setObjectName(QStringLiteral("tmrBusca"));
    // The timer repeats and is started by focus, not by keys. With focus at 0 s, letters typed at
    // 1 s and 2 s are joined, and the text is dropped at 3 s, then again at 6 s.
    tmrBusca->setInterval(3000);
    connect(tmrBusca, &QTimer::timeout, this, [this] { textoBusca.clear(); });

    using ui_common::ValueType;
    ui_common::AdicionaColunaTreeList(arvore, QStringLiteral("Codigo"), ValueType::Text, QStringLiteral("Código"), 110, {}, 0);
    ui_common::AdicionaColunaTreeList(arvore, QStringLiteral("Descricao"), ValueType::Text, QStringLiteral("Descrição"), 260, {}, 0);
    ui_common::AdicionaColunaTreeList(arvore, QStringLiteral("Ativo"), ValueType::Boolean, QStringLiteral("Ativo"), 50, QStringLiteral("C"), 0);
    ui_common::AdicionaColunaTreeList(arvore, QStringLiteral("Bloqueado"), ValueType::Boolean, QStringLiteral("Bloqueado"), 70,
                                      QStringLiteral("C"), 0);
    ui_common::AdicionaColunaTreeList(arvore, QStringLiteral("padrao"), ValueType::Boolean, QStringLiteral("Padrão"), 60,
                                      QStringLiteral("C"), 0);
    ui_common::AdicionaColunaTreeList(arvore, QStringLiteral("Valor"), ValueType::Currency, QStringLiteral("Valor"), 90,
                                      QStringLiteral("D"), 0);
    ui_common::bindCodeTree(arvore, qry, QStringLiteral("Codigo"));

    // Moving to another row and refilling the set both change which code is current, so both must
    // reload the links.
    connect(qry, &db::RecordSet::currentChanged, this, [this] { ui::executa(this, [this] { listaVinculos(); }); });
    connect(qry, &db::RecordSet::rowsReset, this, [this] { ui::executa(this, [this] { listaVinculos(); }); });
    ui::conecta(btnVincular, &QPushButton::clicked, this, [this] {
        // Without a current row there is no code to link to.
        if (!qry->isActive() || qry->isEmpty()) return;
        ui_common::OrigemVinculo origem;
        origem.tipo = QStringLiteral("Movimentacao_TipoServico");
        origem.codigo = qry->value(QStringLiteral("Codigo")).toString();
        // A false result means there is nothing new to show, so the list is left as it is.
        if (!ui_common::AbreVinculoMovimentacao(this, origem)) return;
        listaVinculos();
    });
    ui::conecta(btnExcluirVinculo, &QPushButton::clicked, this, [this] { excluiVinculos(); });
    // Runs after the connections above, so the first load of codes can already fill the links
    // list.
    pesquisa();
    estadoMudou();
    ui_common::AplicaRegrasTela(this);
}

// Does nothing during an edit or insert, since reloading the rows would put the unsaved values at
// risk.
void TForm_Codigo::pesquisa()
{
    if (qry->isEditing()) return;
    CodeRegistryScreen::pesquisa();
}

void TForm_Codigo::insere()
{
    CodeRegistryScreen::insere();
    edtCodigo->setFocus();
}

// Asks first and checks afterwards: a code linked to contracts takes two confirmations, then come
// the permission and the time sheet check, and only then the delete. Each refusal leaves the row
// untouched.
void TForm_Codigo::apaga()
{
    if (!qry->isActive() || qry->isEmpty()) return;
    db::Database db = core::database();
    const QString codigo = qry->value(QStringLiteral("Codigo")).toString();
    // The extra question appears only when VerificaVinculo reports a link; contracts lead to a
    // warning, not to a refusal.
    if (VerificaVinculo(db, codigo) &&
        !ui::confirm(QStringLiteral("Este registro possui vínculo com contratos cadastrados.\rDeseja realmente apagar este "
                                    "registro ? "),
                     kAtencao, ui::PromptKind::Warning, ui::Answer::No))
        return;
    if (!ui::confirm(QStringLiteral("Apagar este registro?"))) return;
    if (!core::PodeAlterarDadosAdm()) return;
    // Unlike the contract link, use in a time sheet blocks the delete whatever the user has
    // answered.
    if (ServicoEmFichas(db, codigo)) {
        ui::warning(QStringLiteral("Este código está relacionado a uma ou mais fichas tempo e não pode ser apagado"));
        return;
    }
    // The change to the table is announced only when the delete went through.
    if (core::ApagaDataSet(*qry)) core::AtualizaCadastro(QStringLiteral("Rirod_Codigo"));
}

void TForm_Codigo::listaVinculos()
{
    // Closing comes before the early return, so an empty search or a new row shows no links
    // instead of those of the previous code.
    qryMov->close();
    if (!qry->isActive() || qry->isEmpty() || qry->state() == db::DataSetState::Insert) return;
    qryMov->setDatabase(core::database());
    qryMov->setParam(QStringLiteral("codigo"), qry->value(QStringLiteral("Codigo")));
    qryMov->open();
}

void TForm_Codigo::excluiVinculos()
{
    // A view without a model has no selection model; that case is treated as nothing selected.
    const QModelIndexList linhas = gridMov->selectionModel() ? gridMov->selectionModel()->selectedRows() : QModelIndexList();
    if (!qryMov->isActive() || linhas.isEmpty()) {
        ui::warning(QStringLiteral("Favor selecionar um registro."));
        return;
    }
    if (!ui::confirm(QStringLiteral("Deseja realmente excluir o registro ?"), kAtencao, ui::PromptKind::Warning,
                     ui::Answer::No))
        return;
    QVariantList ids;
    // Row numbers of the view are used directly as record numbers of qryMov, so a sorting or
    // filtering model placed between them would make this pick the wrong ids.
    for (const QModelIndex& i : linhas) ids << qryMov->valueAt(i.row(), QStringLiteral("MTS_id"));
    // The ids travel as parameters beside the condition text: two selected rows with ids 7 and 9
    // are removed by one DELETE.
    const db::SqlCondition c = db::SqlCondition::in(QStringLiteral("MTS_id"), ids);
    try {
        core::database().exec(QStringLiteral("DELETE FROM Rirod_Mov_TipoServico WHERE ") + c.text(), c.params());
    } catch (const db::DbError& e) {
        // After a database error the code goes on to listaVinculos, so the grid shows what the
        // table really holds.
        ui::error(QStringLiteral("Erro interno no Sistema!\rErro: ") + e.text());
    }
    listaVinculos();
}

// Search by typing in the links grid: "c" then "o" makes "co" and moves to the first row whose
// description starts with it, ignoring case. If none does, the current row stays. Handled keys
// return true so that the grid does not process them as well.
bool TForm_Codigo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == gridMov) {
        if (event->type() == QEvent::FocusIn) {
            // Each visit to the grid starts with an empty search text and a full interval.
            textoBusca.clear();
            tmrBusca->start();
        } else if (event->type() == QEvent::FocusOut) {
            tmrBusca->stop();
        } else if (event->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(event);
            if (k->key() == Qt::Key_Backspace) {
                // Chopping an empty text is harmless; once the text is empty the search below is
                // skipped and the row stays.
                textoBusca.chop(1);
            } else if (!k->text().isEmpty() && k->text().at(0).unicode() > 31) {
                textoBusca += k->text();
            } else {
                // Arrow keys carry no text, and Enter (13) or Escape (27) fall below the limit of
                // 32, so these keep their usual effect.
                return CodeRegistryScreen::eventFilter(watched, event);
            }
            if (qryMov->isActive() && !textoBusca.isEmpty())
                for (int r = 0; r < qryMov->recordCount(); ++r)
                    if (qryMov->valueAt(r, QStringLiteral("Descricao")).toString().startsWith(textoBusca, Qt::CaseInsensitive)) {
                        qryMov->setRow(r);
                        break;
                    }
            return true;
        }
    }
    return CodeRegistryScreen::eventFilter(watched, event);
}

void TForm_Codigo::imprime()
{
    // Each start follows from the column before: 0 + 30 = 30, 30 + 70 = 100, and 100 + 25 = 125
    // leaves a gap of 3 before 128. DescricaoIng is printed although its field is marked not
    // visible.
    listagem(QStringLiteral("Listagem de Operações"), QStringLiteral("Relatório de Operações"),
             {{QStringLiteral("Código"), QStringLiteral("Codigo"), 0, 30},
              {QStringLiteral("Descrição"), QStringLiteral("Descricao"), 30, 70},
              {QStringLiteral("Valor"), QStringLiteral("Valor"), 100, 25, true, QStringLiteral("#,##0.00")},
              {QStringLiteral("Descrição (Inglês)"), QStringLiteral("DescricaoIng"), 128, 65}},
             true);
}

} // namespace lavrix::registries
