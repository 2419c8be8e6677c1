/*
 * Links two kinds of records in pairs: two check lists offer the left and right sides, and a tree
 * shows the links already stored. Tables, columns, SQL, captions and rules come from a
 * ModoVinculo, so one window serves several kinds of link. The origin has to be set before the
 * first show, because the first show picks the mode, fills the lists and binds the tree just once.
 * Saving inserts the checked pairs and deleting removes the selected tree rows; both write with
 * direct SQL and then reopen the read-only record set behind the tree.
 */
#include "catalogues/screens/tfrm_vinculo_movimentacao_decisao.h"

#include "core/audit/audit.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/grids/codetreemodel.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/regrastela.h"
#include "platform/text/texthelpers.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::catalogues {

namespace {

using ::lavrix::text::s;

// Extra data kept on each list row, numbered above Qt::UserRole to stay clear of Qt's own roles.
// ValorRole is what the save binds into the SQL; the other two only feed the duplicate warning.
enum Papel { ValorRole = Qt::UserRole + 1, CodigoRole, DescricaoRole };

QToolButton* botaoLista(QWidget* parent, const char* nome, const QString& dica, const QString& texto)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    b->setToolTip(dica);
    b->setAutoRaise(false);
    return b;
}

// For failures that are reported without leaving the handler: the save goes on with the next pair,
// and the delete goes on to reopen the list.
void erroInterno(const std::exception& e)
{
    ui::error(s("Erro interno no Sistema!\nErro: ") + QString::fromUtf8(e.what()));
}

} // namespace

// Builds the widgets only. No mode is known yet, so the captions are provisional and the record
// set has no SQL until FormShow runs.
TFrm_Vinculo_Movimentacao_Decisao::TFrm_Vinculo_Movimentacao_Decisao(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("Frm_Vinculo_Movimentacao_Decisao"));
    setWindowTitle(s("Vínculo movimentação e decisão"));
    resize(900, 640);

    Qry_Rirod_Mov_Decisao = new db::RecordSet(core::database(), QString(), this);
    Qry_Rirod_Mov_Decisao->setObjectName(s("Qry_Rirod_Mov_Decisao"));
    Qry_Rirod_Mov_Decisao->setReadOnly(true);

    auto* principal = new QVBoxLayout(this);
    auto* listas = new QHBoxLayout;
    // Builds one side of the window. The label and list pointers come in by reference because the
    // lambda fills the members themselves.
    auto lado = [this](QLabel*& rotulo, QListWidget*& lista, const char* nomeRotulo, const char* nomeLista,
                       const QString& texto, const char* marca, const char* desmarca, const char* inverte) {
        auto* caixa = new QVBoxLayout;
        auto* topo = new QHBoxLayout;
        rotulo = new QLabel(texto, this);
        rotulo->setObjectName(QString::fromLatin1(nomeRotulo));
        topo->addWidget(rotulo);
        topo->addStretch();
        lista = new QListWidget(this);
        lista->setObjectName(QString::fromLatin1(nomeLista));
        // The click handlers run long after this call has ended, so they capture a plain copy of
        // the pointer.
        QListWidget* l = lista;
        QToolButton* bm = botaoLista(this, marca, s("Marcar Todos"), s("Marcar Todos"));
        QToolButton* bd = botaoLista(this, desmarca, s("Desmarcar Todos"), s("Desmarcar Todos"));
        QToolButton* bi = botaoLista(this, inverte, s("Inverter seleção"), s("Inverter seleção"));
        for (QToolButton* b : {bm, bd, bi}) topo->addWidget(b);
        ui::conecta(bm, &QToolButton::clicked, this, [this, l] { marcaTodos(l, 1); });
        ui::conecta(bd, &QToolButton::clicked, this, [this, l] { marcaTodos(l, 0); });
        ui::conecta(bi, &QToolButton::clicked, this, [this, l] { marcaTodos(l, -1); });
        caixa->addLayout(topo);
        caixa->addWidget(lista, 1);
        return caixa;
    };
    listas->addLayout(lado(Lbl_Esquerda, Check_Esquerda, "Lbl_Esquerda", "Check_Esquerda", s("Movimentação :"),
                           "Sb_MarcaTodos_Mov", "Sb_DesmarcaTodos_Mov", "SB_Inverter_Selecao_mov"),
                      1);
    listas->addLayout(lado(Lbl_Direita, Check_Direita, "Lbl_Direita", "Check_Direita", s("Decisão :"),
                           "Sp_MarcaTodos_Decis", "Sp_DesmarcaTodos_Decis", "Sp_InveterSelecao_Decis"),
                      1);

    auto* botoes = new QHBoxLayout;
    QPushButton* Btn_Gravar = ui_common::botao(this, "Btn_Gravar", s("Gravar"));
    QPushButton* Btn_Cancelar = ui_common::botao(this, "Btn_Cancelar", s("Cancelar"));
    QPushButton* Btn_Excluir = ui_common::botao(this, "Btn_Excluir", s("Apagar"));
    QPushButton* Btn_Fechar = ui_common::botao(this, "Btn_Fechar", s("Fechar"));
    botoes->addStretch();
    for (QPushButton* b : {Btn_Gravar, Btn_Cancelar, Btn_Excluir, Btn_Fechar}) {
        // Buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
        // one of them. Here that could save or delete unasked.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    ui::conecta(Btn_Gravar, &QPushButton::clicked, this, [this] { Btn_GravarClick(); });
    ui::conecta(Btn_Cancelar, &QPushButton::clicked, this, [this] { Btn_CancelarClick(); });
    ui::conecta(Btn_Excluir, &QPushButton::clicked, this, [this] { Btn_ExcluirClick(); });
    ui::conecta(Btn_Fechar, &QPushButton::clicked, this, [this] { close(); });

    Cx_Vinculo = new ui_common::Grid(this, ui_common::Grid::Kind::TreeList);
    Cx_Vinculo->setObjectName(s("Cx_Vinculo"));
    // Btn_ExcluirClick deletes the whole selection at once.
    Cx_Vinculo->setMultiSelect(true);

    auto* cima = new QWidget(this);
    auto* cimaLayout = new QVBoxLayout(cima);
    cimaLayout->setContentsMargins(0, 0, 0, 0);
    cimaLayout->addLayout(listas, 1);
    cimaLayout->addLayout(botoes);
    auto* divisor = new QSplitter(Qt::Vertical, this);
    divisor->addWidget(cima);
    divisor->addWidget(Cx_Vinculo);
    divisor->setStretchFactor(0, 1);
    divisor->setStretchFactor(1, 1);
    principal->addWidget(divisor);

    m_apagar = Btn_Excluir;
    ui_common::AplicaRegrasTela(this);
}

// Opens the window tied to one mode, which FormShow prefers over TipoVinculo. Only the address is
// kept, so modoFixo must outlive the dialog. Deleting is closed twice in this case: the button is
// hidden, and Btn_ExcluirClick returns when a fixed mode is set.
TFrm_Vinculo_Movimentacao_Decisao::TFrm_Vinculo_Movimentacao_Decisao(QWidget* parent, const ModoVinculo& modoFixo)
    : TFrm_Vinculo_Movimentacao_Decisao(parent)
{
    m_modoFixo = &modoFixo;
    m_apagar->setVisible(false);
}

TFrm_Vinculo_Movimentacao_Decisao::~TFrm_Vinculo_Movimentacao_Decisao() { Qry_Rirod_Mov_Decisao->close(); }

// For callers that create the window themselves. Call it before the first show; FormShow reads
// these fields once, so later changes don't refill the lists.
void TFrm_Vinculo_Movimentacao_Decisao::defineOrigem(const ui_common::OrigemVinculo& origem)
{
    TipoVinculo = origem.tipo;
    CodigoOrigem = origem.codigo;
    ChaveOrigem = origem.chave;
    TipoAssuntoOrigem = origem.tipoAssunto;
}

// Runs the window modally and returns once it is closed. The callback may be empty; otherwise it
// runs after each save that reaches its end and once more after closing, even if nothing was
// saved.
void TFrm_Vinculo_Movimentacao_Decisao::Abre(QWidget* parent, const QString& tipoVinculo, const QString& codigoOrigem,
                                             const QString& chaveOrigem, const QString& tipoAssuntoOrigem,
                                             const std::function<void()>& atualizaOrigem)
{
    auto* tela = new TFrm_Vinculo_Movimentacao_Decisao(parent);
    ui_common::DesabilitaMinimizar(tela);
    tela->TipoVinculo = tipoVinculo;
    tela->CodigoOrigem = codigoOrigem;
    tela->ChaveOrigem = chaveOrigem;
    tela->TipoAssuntoOrigem = tipoAssuntoOrigem;
    tela->AtualizaOrigem = atualizaOrigem;
    tela->exec();
    // The parent would keep the closed window alive until its own end, so it is freed here.
    delete tela;
    if (atualizaOrigem) atualizaOrigem();
}

// Prepares the window on the first show only. The flag is set before FormShow, so a later show
// doesn't repeat the work even if it failed halfway.
void TFrm_Vinculo_Movimentacao_Decisao::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_preparado) return;
    m_preparado = true;
    ui::executa(this, [this] { FormShow(); });
}

void TFrm_Vinculo_Movimentacao_Decisao::closeEvent(QCloseEvent* event)
{
    ui_common::GravaLayoutTreeList(this, Cx_Vinculo);
    QDialog::closeEvent(event);
}

// The code that preencheLista looks for when ticking the origin's row. It is trimmed because the
// codes read from the database are trimmed before the comparison. Without a mode it falls back to
// CodigoOrigem.
QString TFrm_Vinculo_Movimentacao_Decisao::chaveOrigem() const
{
    return (m_modo && m_modo->usaChaveOrigem ? ChaveOrigem : CodigoOrigem).trimmed();
}

void TFrm_Vinculo_Movimentacao_Decisao::FormShow()
{
    // An unknown TipoVinculo gives no mode. The window then stays empty, and saving only warns
    // while deleting does nothing.
    m_modo = m_modoFixo ? m_modoFixo : ModoVinculoPorNome(TipoVinculo);
    Check_Esquerda->clear();
    Check_Direita->clear();
    if (!m_modo) return;
    setWindowTitle(m_modo->janela);
    Lbl_Esquerda->setText(m_modo->esquerda.rotulo);
    Lbl_Direita->setText(m_modo->direita.rotulo);

    // The themes read their subject type and the one below it; a theme
    // without a valid one is offered nothing.
    QVariant tipo, tipoAbaixo;
    bool listas = true;
    if (m_modo->usaTipoAssunto) {
        bool ok = false;
        // With "12" the left list is read for type 12 and the right one for TipoAssuntoAbaixo(12).
        // With "" or "abc" the conversion fails and both lists stay empty, but the tree of stored
        // links still opens.
        const int t = TipoAssuntoOrigem.trimmed().toInt(&ok);
        listas = ok;
        tipo = t;
        tipoAbaixo = TipoAssuntoAbaixo(t);
    }
    if (listas) {
        // At most one side gets the origin's row ticked, the one named by the mode's marca.
        preencheLista(Check_Esquerda, m_modo->esquerda, tipo, m_modo->marca == ModoVinculo::Marca::Esquerda);
        preencheLista(Check_Direita, m_modo->direita, tipoAbaixo, m_modo->marca == ModoVinculo::Marca::Direita);
    }

    // The tree is bound once, to the open record set. Later calls to abreLista reopen that same
    // set without binding again.
    abreLista();
    m_arvore = ui_common::bindKeyParentTree(Cx_Vinculo, Qry_Rirod_Mov_Decisao, m_modo->chave, m_modo->pai);
    ui_common::ConfiguraTreeList(Cx_Vinculo);
    // Only the mode's three columns show, with its captions and widths.
    for (int i = 0; i < Cx_Vinculo->columnCount(); ++i) Cx_Vinculo->setColumnVisible(i, false);
    // Advances only for fields the tree really has: if the second of three is missing, the first
    // and third take positions 0 and 1 with no gap.
    int posicao = 0;
    for (const ColunaVinculo& c : m_modo->colunas) {
        const int i = Cx_Vinculo->columnByField(c.campo);
        if (i < 0) continue;
        Cx_Vinculo->updateColumn(i, [&c](ui_common::GridColumn& g) {
            g.caption = c.titulo;
            g.width = c.largura;
            g.visible = true;
        });
        Cx_Vinculo->setColumnVisible(i, true);
        Cx_Vinculo->setColumnWidth(i, c.largura);
        Cx_Vinculo->moveColumn(i, posicao++);
    }
    // The saved layout comes after the loop above, which would otherwise overwrite the user's
    // widths and order with the mode's.
    Cx_Vinculo->rememberDesign();
    ui_common::RestauraLayoutTreeList(this, Cx_Vinculo);
    Cx_Vinculo->expandAll();
}

// Appends one checkable row per record. The side's SQL has to return Codigo, Descricao and Valor.
void TFrm_Vinculo_Movimentacao_Decisao::preencheLista(QListWidget* lista, const LadoVinculo& lado, const QVariant& tipo,
                                                      bool marca)
{
    const QString chave = chaveOrigem();
    db::Params p;
    // Bound only when the SQL names it, so sides with and without a type share this routine.
    if (lado.sql.contains(QLatin1String(":tipo"))) p.insert(s("tipo"), tipo);
    db::Query q = core::database().select(lado.sql, p);
    while (q.next()) {
        const QString codigo = q.value(s("Codigo")).toString().trimmed();
        // A code ending in a dot is a group: with pulaGrupos on, "1.2." is left out and "1.2.3"
        // stays.
        if (lado.pulaGrupos && codigo.endsWith(QLatin1Char('.'))) continue;
        const QString descricao = q.value(s("Descricao")).toString().trimmed();
        auto* linha = new QListWidgetItem(lado.soCodigo ? codigo : codigo + s(" - ") + descricao, lista);
        linha->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        linha->setData(ValorRole, q.value(s("Valor")));
        linha->setData(CodigoRole, codigo);
        linha->setData(DescricaoRole, descricao);
        // The whole code must match, so key "1.2" doesn't tick "1.2.3". An empty key ticks
        // nothing; without that test it would tick rows whose code is blank.
        linha->setCheckState(marca && !chave.isEmpty() && codigo == chave ? Qt::Checked : Qt::Unchecked);
    }
}

// Closing and opening again makes the tree reread the table after a save or a delete.
void TFrm_Vinculo_Movimentacao_Decisao::abreLista()
{
    if (!m_modo) return;
    Qry_Rirod_Mov_Decisao->close();
    Qry_Rirod_Mov_Decisao->setSql(m_modo->sqlLista);
    Qry_Rirod_Mov_Decisao->open();
}

// A negative como inverts each row, zero clears it and a positive value ticks it.
void TFrm_Vinculo_Movimentacao_Decisao::marcaTodos(QListWidget* lista, int como)
{
    for (int i = 0; i < lista->count(); ++i) {
        QListWidgetItem* l = lista->item(i);
        const bool marcada = como < 0 ? l->checkState() != Qt::Checked : como > 0;
        l->setCheckState(marcada ? Qt::Checked : Qt::Unchecked);
    }
}

void TFrm_Vinculo_Movimentacao_Decisao::desmarcaTudo()
{
    marcaTodos(Check_Esquerda, 0);
    marcaTodos(Check_Direita, 0);
}

void TFrm_Vinculo_Movimentacao_Decisao::Btn_CancelarClick() { desmarcaTudo(); }

// Saves every checked left row with every checked right row: 2 on the left and 3 on the right make
// 6 pairs, each checked and inserted on its own.
void TFrm_Vinculo_Movimentacao_Decisao::Btn_GravarClick()
{
    QList<QListWidgetItem*> esquerda, direita;
    for (int i = 0; i < Check_Esquerda->count(); ++i)
        if (Check_Esquerda->item(i)->checkState() == Qt::Checked) esquerda << Check_Esquerda->item(i);
    for (int i = 0; i < Check_Direita->count(); ++i)
        if (Check_Direita->item(i)->checkState() == Qt::Checked) direita << Check_Direita->item(i);
    if (!m_modo || esquerda.isEmpty() || direita.isEmpty()) {
        ui::warning(MensagemNadaMarcado());
        return;
    }
    const ModoVinculo& m = *m_modo;
    db::Database& base = core::database();
    // Table and column names can't be bound as parameters, so they are put into the text from the
    // mode; the row values are always bound.
    const QString duplicado = s("SELECT COUNT(*) FROM %1 WHERE %2 = :esq AND %3 = :dir").arg(m.tabela, m.colunaEsquerda, m.colunaDireita);
    const QString insercao = s("INSERT INTO %1 (%2, %3) VALUES (:esq, :dir)").arg(m.tabela, m.colunaEsquerda, m.colunaDireita);
    int inseridos = 0, existentes = 0, recusados = 0;
    for (QListWidgetItem* e : esquerda) {
        for (QListWidgetItem* d : direita) {
            const db::Params par{{s("esq"), e->data(ValorRole)}, {s("dir"), d->data(ValorRole)}};
            const bool existe = base.scalar(duplicado, par).toInt() > 0;
            // The mode decides what an existing pair means: counted and passed over here, or a
            // warning that ends the save below.
            if (existe && m.pulaExistentes) {
                ++existentes;
                continue;
            }
            if (existe) {
                // The save stops here: the pairs before stay, the marks too.
                ui::warning(s("*** ATENÇÃO ***\n") + AvisoDuplicado(m, e->data(CodigoRole).toString(),
                                                                       e->data(DescricaoRole).toString(),
                                                                       d->data(CodigoRole).toString(),
                                                                       d->data(DescricaoRole).toString()));
                // Shows the pairs inserted before the stop.
                abreLista();
                return;
            }
            try {
                base.exec(insercao, par);
            } catch (const std::exception& erro) {
                // A refused insert doesn't end the save; it is counted for the closing message and
                // the next pair is tried.
                ++recusados;
                erroInterno(erro);
                continue;
            }
            ++inseridos;
            // Reached only after a successful insert, so skipped and refused pairs leave no audit
            // entry. A mode with an empty auditoria isn't audited.
            if (!m.auditoria.isEmpty())
                core::GravaSeg(m.auditoria, s("Inserir"), m.tabela, e->data(ValorRole).toString(),
                               d->data(ValorRole).toString());
        }
    }
    // The success message needs every pair to be new and accepted. Of 6 pairs with 1 existing and
    // 1 refused, the warning reports 4, 1 and 1 instead.
    if (recusados == 0 && existentes == 0)
        ui::prompts().ask(ui::PromptKind::Confirmation, {}, m.mensagemSucesso, ui::Buttons::Ok, ui::Answer::Ok);
    else ui::warning(MensagemContagemVinculos(inseridos, existentes, recusados));
    abreLista();
    if (AtualizaOrigem) AtualizaOrigem();
    desmarcaTudo();
}

// Deletes the links selected in the tree, by the id field the mode names, after a single
// confirmation for the whole selection.
void TFrm_Vinculo_Movimentacao_Decisao::Btn_ExcluirClick()
{
    if (!m_modo || m_modoFixo || !Qry_Rirod_Mov_Decisao->isActive() || Qry_Rirod_Mov_Decisao->isEmpty()) return;
    const ModoVinculo& m = *m_modo;
    ui_common::GridModel* gm = Cx_Vinculo->gridModel();
    QStringList ids;
    for (const QModelIndex& i : Cx_Vinculo->view()->selectionModel()->selectedRows()) {
        // A row in the view isn't a row of the record set: the index goes through the grid model
        // and then the tree to find its record. Rows that have none give a negative number and are
        // skipped.
        const int linha = m_arvore ? m_arvore->recordRow(gm->sourceIndex(i)) : -1;
        if (linha < 0) continue;
        const QVariant id = Qry_Rirod_Mov_Decisao->valueAt(linha, m.campoId);
        if (!id.isNull()) ids << id.toString();
    }
    if (ids.isEmpty()) {
        ui::warning(s("Favor selecionar um registro."));
        return;
    }
    if (!ui::confirm(s("Tem certeza que deseja excluir este registro?"))) return;
    if (!m.auditoria.isEmpty()) core::GravaSeg(m.auditoria, s("Excluir"), m.tabela, m.colunaId, ids.join(QLatin1Char(',')));
    db::Params par;
    QStringList marcas;
    for (const QString& id : ids) {
        // The name uses the count before the append, so numbering starts at 0: ids 4 and 7 become
        // id0 and id1, and the statement ends in IN (:id0, :id1).
        const QString nome = s("id%1").arg(marcas.size());
        par.insert(nome, id.toLongLong());
        marcas << QLatin1Char(':') + nome;
    }
    try {
        core::database().exec(s("DELETE FROM %1 WHERE %2 IN (%3)").arg(m.tabela, m.colunaId, marcas.join(s(", "))), par);
    } catch (const std::exception& erro) {
        erroInterno(erro);
    }
    // Runs after a failed delete too, so the tree shows what the table really holds.
    abreLista();
    // With nothing selected, another click on delete asks for a record instead of acting on
    // whatever rows took the old places.
    Cx_Vinculo->view()->clearSelection();
}

} // namespace lavrix::catalogues
