/*
 * Runs the registry window for project and process types and, on a second tab, their links to cost
 * sectors. Three record sets form a chain: the current type in qry selects the rows of
 * qryVinculos, and the current link selects the rows of qryIndice. Moving to another type goes
 * through listaVinculos, which drops any open index work and loads the links again. definirIndice
 * swaps the link grid for the index panel, and voltar swaps it back. Changes to types and indexes
 * are recorded through Audita.
 */
#include "registries/screens/tform_tipop.h"
#include "ui_common/vinculomovimentacao.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "registries/rules/tipop_regras.h"
#include "registries/smallcodes/cadastrocodigos.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/screenregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lavrix::registries {

namespace {

// Gathers the settings that the base window needs in its constructor, before any member of this
// class exists; hence a free function and not a method.
ClassicRegistryWindow::Config configTipop()
{
    ClassicRegistryWindow::Config c;
    c.objectName = QStringLiteral("TForm_Tipop");
    c.titulo = QStringLiteral("Tipos de  Projetos/Processos");
    c.tabela = QStringLiteral("Rirod_TipoP");
    c.chave = {QStringLiteral("Codigo")};
    c.resultado = ClassicRegistryWindow::Resultado::ArvoreCodigos;
    c.pesquisa = ClassicRegistryWindow::AreaPesquisa::Grupo;
    c.abaDados = QStringLiteral("Tipo de Processo");
    c.procedimentoTroca = QStringLiteral("SP_Rirod_troca_Codigo_TipoP");
    c.verificaGrupo = true;
    c.altGAvanca = true;
    c.personalizaInstalacao = true;
    return c;
}

// Reads a field as trimmed text, or gives an empty string when there is no row to read. The
// isEditing test covers a first record being typed into an empty set. So " 01 " comes back as
// "01", and a closed set gives "" without touching its fields.
QString texto(const db::RecordSet* rs, const char* campo)
{
    return rs->isActive() && (!rs->isEmpty() || rs->isEditing()) ? rs->value(QString::fromLatin1(campo)).toString().trimmed()
                                                                  : QString();
}

} // namespace

TForm_Tipop::TForm_Tipop(QWidget* parent) : ClassicRegistryWindow(configTipop(), parent)
{
    resize(900, 640);
    // An alias and not a new page: tsTipo and tsDados point to the same widget, so renaming one
    // renames the other.
    tsTipo = tsDados;
    tsTipo->setObjectName(QStringLiteral("tsTipo"));
    campoTexto(QStringLiteral("edtCodigo"), QStringLiteral("Codigo"), QStringLiteral("Codigo"), 0, 0, 1, 25);
    campoTexto(QStringLiteral("edtDescricao"), QStringLiteral("Descricao"), QStringLiteral("Descricao"), 1, 0, 3, 175);
    campoTexto(QStringLiteral("edtDescricaoIngles"), QStringLiteral("DescricaoIngles"), QStringLiteral("DescricaoIngles"),
               2, 0, 3, 175);
    chkRestringePasta = campoMarca(QStringLiteral("chkRestringePasta"), QStringLiteral("Filtro pesquisa Pastas\\Pareceres"),
                                   QStringLiteral("RestringePasta"), 3, 1);

    // Search group.
    pesquisaTexto(QStringLiteral("edtPesqCodigo"), QStringLiteral("Codigo :"), QStringLiteral("Codigo"), Busca::Inicio);
    // The code is searched from its beginning, while both descriptions are searched for the text
    // at any position.
    pesquisaTexto(QStringLiteral("edtPesqDescricao"), QStringLiteral("Descricao que contenha"), QStringLiteral("Descricao"),
                  Busca::Contem);
    pesquisaTexto(QStringLiteral("edtPesqIngles"), QStringLiteral("Descrição em inglês que contenha"),
                  QStringLiteral("DescricaoIngles"), Busca::Contem);
    ordenacao(QStringLiteral("Ordenar por"), {{QStringLiteral("Código"), QStringLiteral("Codigo")},
                                              {QStringLiteral("Descrição"), QStringLiteral("Descricao")},
                                              {QStringLiteral("Descrição inglês"), QStringLiteral("DescricaoIngles")}});

    coluna(QStringLiteral("Codigo"), QStringLiteral("Código"), 140);
    coluna(QStringLiteral("Descricao"), QStringLiteral("Descrição"), 280);
    coluna(QStringLiteral("DescricaoIngles"), QStringLiteral("Descrição Inglês"), 240);

    // Sector links tab.
    tsVinculo = new QWidget;
    tsVinculo->setObjectName(QStringLiteral("tsVinculo"));
    pgcPrincipal->addTab(tsVinculo, QStringLiteral("Vinculo com Setor de Custo"));
    auto* lv = new QVBoxLayout(tsVinculo);
    auto* botoesVinculo = new QHBoxLayout;
    btnVincular = criaBotao(tsVinculo, QStringLiteral("btnVincular"),
                            QStringLiteral("Vincular tipo de processo com Setor de Custo"));
    btnExcluirVinculo = criaBotao(tsVinculo, QStringLiteral("btnExcluirVinculo"), QStringLiteral("Excluir Vinculação"));
    btnDefinirIndice = criaBotao(tsVinculo, QStringLiteral("btnDefinirIndice"), QStringLiteral("Definir índice"));
    botoesVinculo->addWidget(btnVincular);
    botoesVinculo->addWidget(btnExcluirVinculo);
    botoesVinculo->addWidget(btnDefinirIndice);
    botoesVinculo->addStretch(1);
    lv->addLayout(botoesVinculo);

    qryVinculos = new db::RecordSet(this);
    qryVinculos->setObjectName(QStringLiteral("qryVinculos"));
    qryVinculos->setDatabase(core::database());
    // The left join keeps a link in the list even if its sector row no longer exists; Codigo and
    // Descricao are then null while Codigo_Setor still holds the value. The subquery counts the
    // indexes of each link without multiplying the link rows.
    qryVinculos->setSql(QStringLiteral(
        "SELECT a.Id_TipoP_SetorCusto, a.Id_TipoProcesso, a.Codigo_Setor, s.Codigo, s.Descricao, "
        "(SELECT COUNT(*) FROM Rirod_TipoPSetor_Indice i WHERE i.TipoPSetor_Id = a.Id_TipoP_SetorCusto) AS QtdIndice "
        "FROM Rirod_TipoProc_SetorCusto_Assoc a LEFT JOIN Rirod_Setor s ON s.Codigo = a.Codigo_Setor "
        "WHERE a.Id_TipoProcesso = :id ORDER BY a.Codigo_Setor"));
    // Links are not edited in this grid: they are created by the dialog behind btnVincular and
    // removed by excluiVinculos.
    qryVinculos->setReadOnly(true);
    // Derived from the count in the query: QtdIndice 0 gives false, 3 gives true. The value is as
    // old as the last load, which is why voltar loads the links again.
    qryVinculos->addCalculatedField(QStringLiteral("PossuiIndice"), db::ColumnType::Boolean,
                                    [](const db::RecordView& r) {
                                        return QVariant(r.value(QStringLiteral("QtdIndice")).toInt() > 0);
                                    })
        .setDisplayLabel(QStringLiteral("Possui Índice"));
    grdVinculos = new ui_common::Grid(tsVinculo);
    grdVinculos->setObjectName(QStringLiteral("grdVinculos"));
    ui_common::bindGrid(grdVinculos, qryVinculos,
                        {{QStringLiteral("Codigo"), QStringLiteral("Código"), 100},
                         {QStringLiteral("Descricao"), QStringLiteral("Descrição"), 260},
                         {QStringLiteral("PossuiIndice"), QStringLiteral("Possui Índice"), 90}});
    // excluiVinculos can then remove several links at once.
    grdVinculos->setMultiSelect(true);
    lv->addWidget(grdVinculos, 1);

    // Index panel (shown instead of the link grid).
    pnlIndice = new QWidget(tsVinculo);
    pnlIndice->setObjectName(QStringLiteral("pnlIndice"));
    auto* li = new QGridLayout(pnlIndice);
    lblTituloIndice = new QLabel(pnlIndice);
    lblTituloIndice->setObjectName(QStringLiteral("lblTituloIndice"));
    btnVoltar = criaBotao(pnlIndice, QStringLiteral("btnVoltar"), QStringLiteral("Voltar"));
    li->addWidget(lblTituloIndice, 0, 0, 1, 4);
    li->addWidget(btnVoltar, 0, 4);
    qryIndice = new db::RecordSet(this);
    qryIndice->setObjectName(QStringLiteral("qryIndice"));
    qryIndice->setDatabase(core::database());
    // Only the columns of Rirod_TipoPSetor_Indice are stored; campo_display, Simbolo and
    // DescricaoIndice come from the joins and serve the grid.
    qryIndice->setSql(QStringLiteral(
        "SELECT i.TPI_id, i.TipoPSetor_Id, i.Moeda_Id, i.ObjetoValor_Id, d.campo_display, m.Simbolo, "
        "m.Descricao AS DescricaoIndice FROM Rirod_TipoPSetor_Indice i "
        "LEFT JOIN Rirod_Objetos_Valores_Display d ON d.OVD_Id = i.ObjetoValor_Id "
        "LEFT JOIN Rirod_Moeda m ON m.Codigo = i.Moeda_Id WHERE i.TipoPSetor_Id = :id ORDER BY d.campo_display"));
    // Names the table and key for writing, since a query with joins does not say by itself which
    // table a change belongs to.
    qryIndice->setUpdateTable(QStringLiteral("Rirod_TipoPSetor_Indice"), {QStringLiteral("TPI_id")});
    // Runs at each opening, when the fields of the result are there. The joined columns are taken
    // out of the update because the target table does not own them. Each lookup by name is tested
    // for null before use.
    qryIndice->afterOpen = [](db::RecordSet& r) {
        for (const char* f : {"campo_display", "Simbolo", "DescricaoIndice"})
            if (db::Field* c = r.findField(QString::fromLatin1(f))) c->setInUpdate(false);
        if (db::Field* c = r.findField(QStringLiteral("TPI_id"))) c->setAutoIncrement(true);
    };
    // An edit starts only through Inserir or Editar, which keeps the buttons set by estadoIndice
    // in step with what the user is doing.
    qryIndice->setAutoEdit(false);
    grdIndice = new ui_common::Grid(pnlIndice);
    grdIndice->setObjectName(QStringLiteral("grdIndice"));
    ui_common::bindGrid(grdIndice, qryIndice,
                        {{QStringLiteral("TPI_id"), QStringLiteral("ID"), 50},
                         {QStringLiteral("campo_display"), QStringLiteral("Campo"), 180},
                         {QStringLiteral("Simbolo"), QStringLiteral("Símbolo"), 70},
                         {QStringLiteral("DescricaoIndice"), QStringLiteral("Descrição"), 200}});
    li->addWidget(grdIndice, 1, 0, 1, 5);
    qryCampos = new db::RecordSet(this);
    qryCampos->setDatabase(core::database());
    qryCampos->setSql(QStringLiteral("SELECT OVD_Id, campo_display FROM Rirod_Objetos_Valores_Display ORDER BY campo_display"));
    qryMoedas = new db::RecordSet(this);
    qryMoedas->setDatabase(core::database());
    // In SQL, joining text with NULL gives NULL, so without COALESCE an entry lacking a
    // description would have no text at all. With symbol "X" and no description it shows "X - ".
    qryMoedas->setSql(QStringLiteral("SELECT Codigo, Simbolo, Descricao, "
                                     "Simbolo || ' - ' || COALESCE(Descricao, '') AS Exibe FROM Rirod_Moeda ORDER BY Simbolo"));
    auto* lblCampo = new QLabel(QStringLiteral("Campo"), pnlIndice);
    lblCampo->setObjectName(QStringLiteral("lblCampo"));
    cbCampo = new QComboBox(pnlIndice);
    cbCampo->setObjectName(QStringLiteral("cbCampo"));
    lblCampo->setBuddy(cbCampo);
    auto* lblIndice = new QLabel(QStringLiteral("Índice"), pnlIndice);
    lblIndice->setObjectName(QStringLiteral("lblIndice"));
    cbIndice = new QComboBox(pnlIndice);
    cbIndice->setObjectName(QStringLiteral("cbIndice"));
    lblIndice->setBuddy(cbIndice);
    // Both combos show a readable text but store its key in qryIndice. Their lists stay empty
    // until definirIndice opens qryCampos and qryMoedas.
    db::bindLookupCombo(cbCampo, qryIndice, QStringLiteral("ObjetoValor_Id"), qryCampos, QStringLiteral("OVD_Id"),
                        QStringLiteral("campo_display"));
    db::bindLookupCombo(cbIndice, qryIndice, QStringLiteral("Moeda_Id"), qryMoedas, QStringLiteral("Codigo"),
                        QStringLiteral("Exibe"));
    li->addWidget(lblCampo, 2, 0);
    li->addWidget(cbCampo, 2, 1);
    li->addWidget(lblIndice, 2, 2);
    li->addWidget(cbIndice, 2, 3, 1, 2);
    auto* bi = new QHBoxLayout;
    btnIndInserir = criaBotao(pnlIndice, QStringLiteral("btnIndInserir"), QStringLiteral("Inserir"));
    btnIndEditar = criaBotao(pnlIndice, QStringLiteral("btnIndEditar"), QStringLiteral("Editar"));
    btnIndGravar = criaBotao(pnlIndice, QStringLiteral("btnIndGravar"), QStringLiteral("Gravar"));
    btnIndCancelar = criaBotao(pnlIndice, QStringLiteral("btnIndCancelar"), QStringLiteral("Cancelar"));
    btnIndApagar = criaBotao(pnlIndice, QStringLiteral("btnIndApagar"), QStringLiteral("Apagar"));
    for (QPushButton* b : {btnIndInserir, btnIndEditar, btnIndGravar, btnIndCancelar, btnIndApagar}) bi->addWidget(b);
    bi->addStretch(1);
    li->addLayout(bi, 3, 0, 1, 5);
    lv->addWidget(pnlIndice, 1);
    // The tab starts with the link grid. A child hidden explicitly stays hidden when its parent is
    // shown, so btnVoltar needs its own show and hide beside the panel's.
    pnlIndice->hide();
    btnVoltar->hide();

    ui::conecta(btnVincular, &QPushButton::clicked, this, [this] {
        if (!qry->isActive() || qry->isEmpty()) return;
        // The dialog gets the code of the current type; the links are loaded again only if it
        // reports success.
        if (!ui_common::AbreVinculoMovimentacao(this, {QStringLiteral("SetorCusto_TipoProcesso"), texto(qry, "Codigo"), {}, {}}))
            return;
        listaVinculos();
    });
    ui::conecta(btnExcluirVinculo, &QPushButton::clicked, this, [this] { excluiVinculos(); });
    ui::conecta(btnDefinirIndice, &QPushButton::clicked, this, [this] { definirIndice(); });
    // A plain connect has no guard of its own, so the call is wrapped in ui::executa, as with the
    // other signals connected this way below.
    connect(grdVinculos->view(), &QAbstractItemView::doubleClicked, this,
            [this] { ui::executa(this, [this] { definirIndice(); }); });
    ui::conecta(btnVoltar, &QPushButton::clicked, this, [this] { voltar(); });
    ui::conecta(btnIndInserir, &QPushButton::clicked, this, [this] {
        if (!qryIndice->isActive()) return;
        qryIndice->append();
        // Ties the new index to the link the panel was opened for. The user has no control for
        // this field, and it must be set after append, which creates the record that receives it.
        qryIndice->setValue(QStringLiteral("TipoPSetor_Id"), qryVinculos->value(QStringLiteral("Id_TipoP_SetorCusto")));
        cbCampo->setFocus();
    });
    ui::conecta(btnIndEditar, &QPushButton::clicked, this, [this] {
        if (qryIndice->isActive() && !qryIndice->isEmpty() && !qryIndice->isEditing()) qryIndice->edit();
    });
    ui::conecta(btnIndGravar, &QPushButton::clicked, this, [this] { gravaIndice(); });
    ui::conecta(btnIndCancelar, &QPushButton::clicked, this, [this] {
        if (qryIndice->isEditing()) qryIndice->cancel();
    });
    ui::conecta(btnIndApagar, &QPushButton::clicked, this, [this] { apagaIndice(); });
    // Buttons and combos follow each change of state, so the button handlers need not update them.
    connect(qryIndice, &db::RecordSet::stateChanged, this, [this] { ui::executa(this, [this] { estadoIndice(); }); });
    // Refuses a second index for the same link and field. The record's own TPI_id goes along with
    // the pair, and Abort leaves the record open for correction.
    qryIndice->beforePost = [this](db::RecordSet& r) {
        if (IndiceTipoPDuplicado(core::database(), r.value(QStringLiteral("TipoPSetor_Id")),
                                 r.value(QStringLiteral("ObjetoValor_Id")), r.value(QStringLiteral("TPI_id")))) {
            ui::warning(QStringLiteral("Registro já cadastrado!"));
            throw ui::Abort();
        }
    };
    // The state tells a new record from a changed one. The symbol is looked up from Moeda_Id
    // because the joined Simbolo column still holds what the query loaded: after a switch from one
    // currency to another it would name the old one.
    qryIndice->afterWrite = [this](db::RecordSet& r) {
        Audita(core::database(), QStringLiteral("TTipoP_Indice"),
               r.state() == db::DataSetState::Insert ? QStringLiteral("Inserir") : QStringLiteral("Alterar"),
               texto(qry, "Codigo"),
               qryMoedas->lookup(QStringLiteral("Codigo"), {r.value(QStringLiteral("Moeda_Id"))}, QStringLiteral("Simbolo"))
                   .toString()
                   .trimmed());
    };

    // Both signals are needed: a reload can replace the rows without a move from one record to
    // another. They are connected before inicia, so the first load also fills the links tab.
    connect(qry, &db::RecordSet::currentChanged, this, [this] { ui::executa(this, [this] { listaVinculos(); }); });
    connect(qry, &db::RecordSet::rowsReset, this, [this] { ui::executa(this, [this] { listaVinculos(); }); });
    inicia();
    // Sets the index buttons once at the start, when qryIndice is still closed and may not have
    // reported any state.
    estadoIndice();
}

// Puts the tab back to the link grid and loads the links of the current type. It runs on each move
// in qry, so it must work from any state, including an open index panel.
void TForm_Tipop::listaVinculos()
{
    // A pending index record belongs to the previous link and is discarded, not saved, before the
    // set is closed.
    if (qryIndice->isEditing()) qryIndice->cancel();
    qryIndice->close();
    pnlIndice->hide();
    btnVoltar->hide();
    grdVinculos->show();
    for (QPushButton* b : {btnVincular, btnExcluirVinculo, btnDefinirIndice}) b->setEnabled(true);
    qryVinculos->close();
    // A type still being inserted has no stored links to look for. The list then stays closed,
    // which the other methods test with isActive.
    if (!qry->isActive() || qry->isEmpty() || qry->state() == db::DataSetState::Insert) return;
    qryVinculos->setParam(QStringLiteral("id"), qry->value(QStringLiteral("Id_TipoProcesso")));
    qryVinculos->open();
}

// Removes the selected links after one confirmation for the whole selection.
void TForm_Tipop::excluiVinculos()
{
    const QList<int> linhas = ui_common::linhasSelecionadas(grdVinculos);
    if (!qryVinculos->isActive() || qryVinculos->isEmpty() || linhas.isEmpty()) {
        ui::warning(QStringLiteral("Favor selecionar um registro."));
        return;
    }
    if (!ui::confirm(QStringLiteral("Deseja realmente excluir o registro ?"), QStringLiteral("** ATENÇÃO **"),
                     ui::PromptKind::Warning))
        return;
    // Row positions are turned into keys before anything is deleted. With rows 0 and 2 selected,
    // the list holds the two Id_TipoP_SetorCusto values found there, which stay valid when
    // positions shift.
    QList<int> ids;
    for (int l : linhas) ids << qryVinculos->valueAt(l, QStringLiteral("Id_TipoP_SetorCusto")).toInt();
    try {
        ExcluiVinculosSetorTipoP(core::database(), ids);
    } catch (const std::exception& e) {
        ui::error(QStringLiteral("Erro ao excluir o registro ") + ui::exceptionText(e));
        return;
    }
    // Kept before the refresh, which may change the current row; localiza then returns to the same
    // type.
    const QString codigo = texto(qry, "Codigo");
    qry->refresh();
    localiza(codigo);
    // Called directly because the refresh and localiza may end on the same row, and the deleted
    // links must still leave the grid.
    listaVinculos();
}

// Opens the index panel for the current link. Does nothing without a link, so a double click on an
// empty list has no effect.
void TForm_Tipop::definirIndice()
{
    if (!qryVinculos->isActive() || qryVinculos->isEmpty()) return;
    // The two lookup lists do not depend on the link, so they are opened on first use and kept
    // open for later links.
    if (!qryCampos->isActive()) qryCampos->open();
    if (!qryMoedas->isActive()) qryMoedas->open();
    // Closed first so that the new id takes effect when the query is opened again.
    qryIndice->close();
    qryIndice->setParam(QStringLiteral("id"), qryVinculos->value(QStringLiteral("Id_TipoP_SetorCusto")));
    qryIndice->open();
    lblTituloIndice->setText(qryVinculos->value(QStringLiteral("Descricao")).toString().trimmed());
    grdVinculos->hide();
    // The link buttons stay off while the panel is open, because btnIndInserir reads the current
    // row of qryVinculos and that row must not change underneath it. listaVinculos turns them on
    // again.
    for (QPushButton* b : {btnVincular, btnExcluirVinculo, btnDefinirIndice}) b->setEnabled(false);
    pnlIndice->show();
    btnVoltar->show();
    estadoIndice();
}

// Leaves the index panel, but not with a pending record: listaVinculos would cancel it and the
// typed data would be lost.
void TForm_Tipop::voltar()
{
    if (qryIndice->isEditing()) {
        ui::warning(QStringLiteral("O registro do índice está em modo de inserção ou edição!\nFavor finalizar os dados "
                                   "antes de sair."));
        cbCampo->setFocus();
        return;
    }
    // Loading the links again loses the position, so the row number is restored if it still
    // exists. Row 2 of 3 is selected again; if only 2 rows remain, 2 < 2 fails and the position
    // after loading stands.
    const int atual = qryVinculos->isActive() ? qryVinculos->row() : -1;
    listaVinculos();
    if (atual >= 0 && atual < qryVinculos->recordCount()) qryVinculos->setRow(atual);
}

// Returns true if nothing is pending and false if the save fails, in which case the steps below
// are skipped.
bool TForm_Tipop::gravaIndice()
{
    if (!qryIndice->isEditing()) return true;
    // The key has to be dealt with before the save, because the lines below use TPI_id to find the
    // record again.
    core::DefineChaveGravacao(*qryIndice, QStringLiteral("TPI_id"));
    if (!core::SalvaDataSet(*qryIndice, QStringLiteral("Rirod_TipoPSetor_Indice"))) return false;
    const QVariant id = qryIndice->value(QStringLiteral("TPI_id"));
    // Runs the joins again so that the grid shows the field name and symbol of the keys just
    // stored. The id is read beforehand because the refresh can move to another row.
    qryIndice->refresh();
    qryIndice->locate(QStringLiteral("TPI_id"), id);
    return true;
}

void TForm_Tipop::apagaIndice()
{
    if (!qryIndice->isActive() || qryIndice->isEmpty() || qryIndice->isEditing()) return;
    if (!ui::confirm(QStringLiteral("Deseja realmente excluir o registro?"), QStringLiteral("Excluir"),
                     ui::PromptKind::Warning))
        return;
    // Read while the row still exists; after the deletion the current row would be another one or
    // none.
    const QString simbolo = qryIndice->value(QStringLiteral("Simbolo")).toString().trimmed();
    // Deletion and audit entry share one transaction, and commit is reached only after both calls,
    // so a failed deletion returns without committing.
    db::Transaction t(core::database());
    if (!core::ApagaDataSet(*qryIndice)) return;
    Audita(core::database(), QStringLiteral("TTipoP_Indice"), QStringLiteral("Apagar"), texto(qry, "Codigo"), simbolo);
    t.commit();
}

// Splits the controls into two groups: while editing, only Gravar, Cancelar and the two combos
// work; otherwise Inserir, Editar and Apagar do, provided the set is open. With the set closed all
// of them are off.
void TForm_Tipop::estadoIndice()
{
    const bool editando = qryIndice->isEditing();
    const bool aberto = qryIndice->isActive();
    btnIndInserir->setEnabled(aberto && !editando);
    btnIndEditar->setEnabled(aberto && !editando);
    btnIndApagar->setEnabled(aberto && !editando);
    btnIndGravar->setEnabled(editando);
    btnIndCancelar->setEnabled(editando);
    cbCampo->setEnabled(editando);
    cbIndice->setEnabled(editando);
}

// Refuses a record whose code or description is blank after trimming, showing the reason;
// returning true lets the save go on.
bool TForm_Tipop::validaGravacao(db::RecordSet& rs)
{
    if (rs.value(QStringLiteral("Codigo")).toString().trimmed().isEmpty()) {
        ui::warning(QStringLiteral("Favor preencher o código do registro."));
        return false;
    }
    if (rs.value(QStringLiteral("Descricao")).toString().trimmed().isEmpty()) {
        ui::warning(QStringLiteral("Favor preencher a descrição do registro."));
        return false;
    }
    // Remembered for depoisDeEscrever, which writes the audit entry with this code. It is set only
    // once both checks have passed.
    m_codigoEmEdicao = rs.value(QStringLiteral("Codigo")).toString().trimmed();
    return true;
}

// Audits the written type; the state of the record set decides between an insert and a change.
void TForm_Tipop::depoisDeEscrever(db::RecordSet& rs)
{
    Audita(core::database(), QStringLiteral("TTipoP"),
           rs.state() == db::DataSetState::Insert ? QStringLiteral("Inserir") : QStringLiteral("Alterar"), m_codigoEmEdicao, {});
}

// Runs the search again, so the list reflects the saved values and the chosen order.
void TForm_Tipop::depoisDeGravar()
{
    pesquisa();
}

// Permission is tested before the links, so a user without access gets no answer about them. An
// empty warning means nothing prevents the deletion; otherwise its text is shown and the deletion
// refused.
bool TForm_Tipop::podeApagar()
{
    if (!core::VerificaAcesso(QString::fromLatin1(core::access::VocabularioApagar))) return false;
    const QString aviso =
        VinculosImpedemExclusaoTipoP(core::database(), texto(qry, "Codigo"), qry->value(QStringLiteral("Id_TipoProcesso")));
    if (!aviso.isEmpty()) {
        ui::warning(aviso);
        return false;
    }
    return true;
}

// Takes code and description from the values handed over, because the deleted row can no longer be
// read from qry.
void TForm_Tipop::depoisDeExcluir(const QVariantMap& linha)
{
    Audita(core::database(), QStringLiteral("TTipoP"), QStringLiteral("Excluir"),
           linha.value(QStringLiteral("Codigo")).toString().trimmed(), linha.value(QStringLiteral("Descricao")).toString().trimmed());
}

// Prints code and description only; the English description appears in the list on screen but not
// in this report.
void TForm_Tipop::imprime()
{
    listagem(QStringLiteral("Listagem de Tipos de Projetos/Processos"),
             QStringLiteral("RELATÓRIO CADASTRO TIPO DE PROJETOS/PROCESSOS"),
             {{QStringLiteral("Código"), QStringLiteral("Codigo"), 0, 45, false, {}},
              {QStringLiteral("Descrição"), QStringLiteral("Descricao"), 47, 140, false, {}}});
}

} // namespace lavrix::registries
