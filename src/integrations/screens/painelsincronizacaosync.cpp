/*
 * Builds a page of two stacked views, the grid of saved configurations and the field form, and
 * moves between them with alterna(). A record travels from LeConfigSync through carrega() into the
 * widgets, and from the widgets through Lis() into GravaConfigSync. The associated clients or
 * lawyers live in m_associacoes, which Lst_Cliente merely mirrors; changes to them are handed to
 * the database when Lis() writes. The text of Le_codigo tells a new record from an existing one,
 * since an empty text reads as 0. m_lista runs parallel to the rows of m_modelo, and codigoAtual()
 * relies on that.
 */
#include "integrations/screens/painelsincronizacaosync.h"

#include "core/session.h"
#include "platform/db/dberror.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridmodel.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lavrix::integrations {

namespace {

// Decodes as UTF-8 so that accented literals such as "Não" show correctly; read as Latin-1, the
// "ã" would become two characters.
QString txtSyncPainel(const char* t) { return QString::fromUtf8(t); }
QString simNaoSync(bool b) { return b ? txtSyncPainel("Sim") : txtSyncPainel("Não"); }

// texto may carry a mnemonic: "&Novo" also answers to Alt+N. dono becomes the Qt parent and so
// deletes the button.
QPushButton* botaoSync(QWidget* dono, const char* nome, const char* texto)
{
    auto* b = new QPushButton(txtSyncPainel(texto), dono);
    b->setObjectName(txtSyncPainel(nome));
    return b;
}

} // namespace

// The widgets must all exist before limpaCampos() and alterna() run at the end, because both write
// to them without null checks. servidorEmpresa is stored and called anew at each use, so it must
// stay callable for as long as the page lives.
PainelSincronizacaoSync::PainelSincronizacaoSync(std::function<QString()> servidorEmpresa, QWidget* parent)
    : QWidget(parent), m_servidorEmpresa(std::move(servidorEmpresa))
{
    setObjectName(txtSyncPainel("TbConfigClient"));
    auto* v = new QVBoxLayout(this);
    // Page 0 is the grid and page 1 the fields, in the order of the addWidget() calls; alterna()
    // selects them by these numbers.
    m_paginas = new QStackedWidget(this);
    v->addWidget(m_paginas, 1);

    DBGrid1 = new ui_common::Grid(this);
    DBGrid1->setObjectName(txtSyncPainel("DBGrid1"));
    m_modelo = new QStandardItemModel(this);
    ui_common::montaGridModelo(DBGrid1, m_modelo,
                               {{txtSyncPainel("Endereco_Cli"), txtSyncPainel("Endereço Servidor Client"), 300},
                                {txtSyncPainel("Codigo_Resp"), txtSyncPainel("Código Responsável"), 140},
                                {txtSyncPainel("Ultima_Atualizacao"), txtSyncPainel("Atualização"), 140}},
                               {});
    // One row at a time: editing and deleting act on the single current row that codigoAtual()
    // resolves.
    DBGrid1->setMultiSelect(false);
    m_paginas->addWidget(DBGrid1);

    auto* campos = new QWidget(this);
    campos->setObjectName(txtSyncPainel("PnlCamposSync"));
    auto* cv = new QHBoxLayout(campos);
    auto* f = new QFormLayout;
    Le_codigo = new QLineEdit(campos);
    Le_codigo->setObjectName(txtSyncPainel("Le_codigo"));
    // Not editable, because Lis() and the association check read the record's key back from this
    // text.
    Le_codigo->setReadOnly(true);
    f->addRow(txtSyncPainel("Código"), Le_codigo);
    Le_endereco_client = new QLineEdit(campos);
    Le_endereco_client->setObjectName(txtSyncPainel("Le_endereco_client"));
    Le_endereco_client->setMaxLength(200);
    f->addRow(txtSyncPainel("Endereço Servidor Client"), Le_endereco_client);
    Le_codigo_responsavel = new QLineEdit(campos);
    Le_codigo_responsavel->setObjectName(txtSyncPainel("Le_codigo_responsavel"));
    Le_codigo_responsavel->setMaxLength(50);
    f->addRow(txtSyncPainel("Código do Responsável"), Le_codigo_responsavel);
    Cb_Tipo_Servidor = new QComboBox(campos);
    Cb_Tipo_Servidor->setObjectName(txtSyncPainel("Cb_Tipo_Servidor"));
    // The position is the stored value: Lis() writes the index to ConfigSync::tipo and carrega()
    // turns it back into an index. Changing the order would change what saved records mean.
    Cb_Tipo_Servidor->addItems({txtSyncPainel("Tessar"), txtSyncPainel("Google")});
    f->addRow(txtSyncPainel("Tipo do Servidor"), Cb_Tipo_Servidor);
    Chq_Status = new QCheckBox(txtSyncPainel("Servidor ativo"), campos);
    Chq_Status->setObjectName(txtSyncPainel("Chq_Status"));
    Chq_Exportar_Adv = new QCheckBox(txtSyncPainel("Exporta cadastro de advogados"), campos);
    Chq_Exportar_Adv->setObjectName(txtSyncPainel("Chq_Exportar_Adv"));
    Chq_Exclui_Reg_Serv_Dest = new QCheckBox(txtSyncPainel("Excluir registro neste servidor"), campos);
    Chq_Exclui_Reg_Serv_Dest->setObjectName(txtSyncPainel("Chq_Exclui_Reg_Serv_Dest"));
    Chq_Exclui_Reg_Serv_Dest->setVisible(false);
    auto* marcas = new QHBoxLayout;
    marcas->addWidget(Chq_Status);
    marcas->addWidget(Chq_Exportar_Adv);
    marcas->addWidget(Chq_Exclui_Reg_Serv_Dest);
    f->addRow(marcas);
    Rdg_Regra_Sync = new QGroupBox(txtSyncPainel("Regra de Sincronização : "), campos);
    Rdg_Regra_Sync->setObjectName(txtSyncPainel("Rdg_Regra_Sync"));
    auto* rl = new QHBoxLayout(Rdg_Regra_Sync);
    // Both buttons have the group box as parent, which makes Qt treat them as mutually exclusive;
    // limpaCampos() checks the first one, so a rule is chosen from the start.
    Rb_Cliente_Pasta = new QRadioButton(txtSyncPainel("Cliente da Pasta"), Rdg_Regra_Sync);
    Rb_Cliente_Pasta->setObjectName(txtSyncPainel("Rb_Cliente_Pasta"));
    Rb_Responsavel_Pasta = new QRadioButton(txtSyncPainel("Responsável da Pasta"), Rdg_Regra_Sync);
    Rb_Responsavel_Pasta->setObjectName(txtSyncPainel("Rb_Responsavel_Pasta"));
    rl->addWidget(Rb_Cliente_Pasta);
    rl->addWidget(Rb_Responsavel_Pasta);
    f->addRow(Rdg_Regra_Sync);
    cv->addLayout(f, 1);

    auto* lista = new QVBoxLayout;
    Lst_Cliente = new QTreeWidget(campos);
    Lst_Cliente->setObjectName(txtSyncPainel("Lst_Cliente"));
    Lst_Cliente->setRootIsDecorated(false);
    Lst_Cliente->setHeaderLabels(
        {txtSyncPainel("Código"), txtSyncPainel("Nome"), txtSyncPainel("Cad.Automático"), txtSyncPainel("Cad.Confirmado"), txtSyncPainel("Servidor Cadastro")});
    Lst_Cliente->header()->setStretchLastSection(true);
    lista->addWidget(Lst_Cliente, 1);
    auto* lb = new QHBoxLayout;
    SB_Add_Pasta = new QToolButton(campos);
    SB_Add_Pasta->setObjectName(txtSyncPainel("SB_Add_Pasta"));
    SB_Add_Pasta->setText(txtSyncPainel("+"));
    SB_Add_Pasta->setToolTip(txtSyncPainel("Adicionar Cliente"));
    SpeedButton3 = new QToolButton(campos);
    SpeedButton3->setObjectName(txtSyncPainel("SpeedButton3"));
    SpeedButton3->setText(txtSyncPainel("-"));
    SpeedButton3->setToolTip(txtSyncPainel("Excluir Cliente"));
    lb->addWidget(SB_Add_Pasta);
    lb->addWidget(SpeedButton3);
    lb->addStretch(1);
    lista->addLayout(lb);
    cv->addLayout(lista, 1);
    m_paginas->addWidget(campos);

    auto* botoes = new QHBoxLayout;
    BtnNovo = botaoSync(this, "BtnNovo", "&Novo");
    BtnEditar = botaoSync(this, "BtnEditar", "&Editar");
    BtnExcluir = botaoSync(this, "BtnExcluir", "&Excluir");
    BtnCancelar = botaoSync(this, "BtnCancelar", "&Cancelar");
    BtnSalvar = botaoSync(this, "BtnSalvar", "&Salvar");
    for (QPushButton* b : {BtnNovo, BtnEditar, BtnExcluir, BtnCancelar, BtnSalvar}) botoes->addWidget(b);
    botoes->addStretch(1);
    v->addLayout(botoes);

    ui::conecta(BtnNovo, &QPushButton::clicked, this, [this] { BtnNovoClick(); });
    ui::conecta(BtnEditar, &QPushButton::clicked, this, [this] { BtnEditarClick(); });
    // A double click edits like the button. BtnEditarClick() takes the grid's current row, not the
    // index that comes with the signal.
    ui::conecta(DBGrid1->view(), &QAbstractItemView::doubleClicked, this, [this] { BtnEditarClick(); });
    ui::conecta(BtnExcluir, &QPushButton::clicked, this, [this] { BtnExcluirClick(); });
    ui::conecta(BtnCancelar, &QPushButton::clicked, this, [this] { BtnCancelarClick(); });
    ui::conecta(BtnSalvar, &QPushButton::clicked, this, [this] { Lis(); });
    ui::conecta(SB_Add_Pasta, &QToolButton::clicked, this, [this] { SB_Add_PastaClick(); });
    ui::conecta(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });

    limpaCampos();
    m_editando = true; // alterna() below starts browsing
    alterna();
}

bool PainelSincronizacaoSync::editando() const { return m_editando; }

// ClienteDaPasta is also the answer when neither button is checked.
RegraSync PainelSincronizacaoSync::regra() const
{
    return Rb_Responsavel_Pasta->isChecked() ? RegraSync::ResponsavelDaPasta : RegraSync::ClienteDaPasta;
}

// Reads the configurations again and looks for the one that was current before by its code, since
// its row may have changed. With an empty list no row is made current.
void PainelSincronizacaoSync::abreLista()
{
    // Must come before m_lista is replaced, because codigoAtual() looks the row up in the old
    // list.
    const qint64 atual = codigoAtual();
    m_lista = LeConfiguracoesSync(core::database());
    m_modelo->removeRows(0, m_modelo->rowCount());
    int linhaAtual = 0;
    for (const LinhaConfigSync& l : m_lista) {
        auto* endereco = new QStandardItem(l.endereco);
        QList<QStandardItem*> itens{endereco, new QStandardItem(l.codigoResp),
                                    new QStandardItem(l.atualizacao.toString(txtSyncPainel("dd/MM/yyyy hh:mm:ss")))};
        for (QStandardItem* i : itens) i->setEditable(false);
        // Taken before appendRow(), so the row count is the index this row is about to get: with
        // codes 3, 7 and 9 and 7 current, linhaAtual becomes 1.
        if (l.codigo == atual) linhaAtual = m_modelo->rowCount();
        m_modelo->appendRow(itens);
    }
    if (m_modelo->rowCount() > 0) DBGrid1->setCurrent(DBGrid1->view()->model()->index(linhaAtual, 0));
}

// Answers 0 when no row is current or the row lies beyond m_lista; the callers take 0 as "nothing
// selected". The view's index is first turned into a source index, because m_lista follows the
// model's order and not the one on display.
qint64 PainelSincronizacaoSync::codigoAtual() const
{
    const QModelIndex fonte = DBGrid1->gridModel()->sourceIndex(DBGrid1->currentIndex());
    if (!fonte.isValid() || fonte.row() >= int(m_lista.size())) return 0;
    return m_lista[size_t(fonte.row())].codigo;
}

// Puts the form into the state of a new record: no code, rule "Cliente da Pasta", no marker, no
// associations. m_excluiCarregado is reset together with its checkbox, so that Lis() finds no
// difference between the two.
void PainelSincronizacaoSync::limpaCampos()
{
    Le_endereco_client->clear();
    Le_codigo_responsavel->clear();
    Le_codigo->clear();
    Cb_Tipo_Servidor->setCurrentIndex(0);
    Chq_Status->setChecked(false);
    Chq_Exportar_Adv->setChecked(false);
    Chq_Exclui_Reg_Serv_Dest->setChecked(false);
    m_excluiCarregado = false;
    Rb_Cliente_Pasta->setChecked(true);
    Rdg_Regra_Sync->setEnabled(true);
    m_marcador.clear();
    m_associacoes.limpa();
    mostraAssociacoes();
}

// Flips the state rather than setting it, so each call must stand for a real change between
// browsing and editing; a second call undoes the first. Buttons and visible page are derived from
// m_editando here and nowhere else.
void PainelSincronizacaoSync::alterna()
{
    m_editando = !m_editando;
    BtnNovo->setEnabled(!m_editando);
    BtnEditar->setEnabled(!m_editando);
    BtnExcluir->setEnabled(!m_editando);
    BtnCancelar->setEnabled(m_editando);
    BtnSalvar->setEnabled(m_editando);
    m_paginas->setCurrentIndex(m_editando ? 1 : 0);
}

// Rebuilds the tree in the order of entradas(). SpeedButton3Click() passes a row number on as the
// position in that list, so the tree must not be sorted.
void PainelSincronizacaoSync::mostraAssociacoes()
{
    Lst_Cliente->clear();
    for (const AssociacaoSync& a : m_associacoes.entradas())
        new QTreeWidgetItem(Lst_Cliente, {a.codigo, a.nome, simNaoSync(a.cadAuto), simNaoSync(a.cadConfirmado), a.servidorCad});
    if (Lst_Cliente->topLevelItemCount() > 0) Lst_Cliente->setCurrentItem(Lst_Cliente->topLevelItem(0));
    // The codes listed are clients or lawyers according to the rule, so the rule can be changed
    // only while the list is empty.
    Rdg_Regra_Sync->setEnabled(m_associacoes.entradas().empty());
}

void PainelSincronizacaoSync::BtnNovoClick()
{
    limpaCampos();
    alterna();
    // Set after limpaCampos(), which clears it. Lis() hands it over as ConfigSync::sessao; for a
    // record opened with BtnEditarClick() it stays empty.
    m_marcador = MarcadorInclusaoSync(QDateTime::currentDateTime(), core::session().userCode);
    Le_endereco_client->setFocus();
}

void PainelSincronizacaoSync::BtnEditarClick()
{
    // Without this check a second call while editing would clear the fields and make alterna()
    // leave the form.
    if (m_editando) return;
    limpaCampos();
    const qint64 codigo = codigoAtual();
    if (codigo == 0) return;
    carrega(codigo);
    alterna();
    abreLista();
}

void PainelSincronizacaoSync::carrega(qint64 codigo)
{
    db::Database& db = core::database();
    const std::optional<ConfigSync> c = LeConfigSync(db, codigo);
    if (!c) return;
    Le_codigo->setText(QString::number(c->codigo));
    Le_endereco_client->setText(c->endereco);
    Le_codigo_responsavel->setText(c->codigoResp);
    // Value 1 selects the second entry; any other value, 2 for example, falls back to the first.
    Cb_Tipo_Servidor->setCurrentIndex(c->tipo == 1 ? 1 : 0);
    Chq_Status->setChecked(c->ativo);
    Chq_Exportar_Adv->setChecked(c->exportaAdv);
    Chq_Exclui_Reg_Serv_Dest->setChecked(c->excluiRegServDest);
    m_excluiCarregado = c->excluiRegServDest;
    (c->regra == RegraSync::ResponsavelDaPasta ? Rb_Responsavel_Pasta : Rb_Cliente_Pasta)->setChecked(true);
    // The rule stored in the record decides which kind of association is read, so it must be the
    // one just set on the radio buttons.
    m_associacoes.carrega(LeAssociacoesSync(db, codigo, c->regra));
    mostraAssociacoes();
}

// Drops the edits without asking. Additions and removals were held in m_associacoes alone, so the
// database needs no undoing.
void PainelSincronizacaoSync::BtnCancelarClick()
{
    limpaCampos();
    alterna();
}

// A DbError shows the database's text and leaves the list as it was; the reload and the signal
// follow a successful deletion only.
void PainelSincronizacaoSync::BtnExcluirClick()
{
    if (m_lista.empty() || codigoAtual() == 0) return;
    if (!ui::confirm(txtSyncPainel("Deseja excluir o servidor selecionado ?"), txtSyncPainel("** ATENÇÃO **"), ui::PromptKind::Warning,
                     ui::Answer::No))
        return;
    try {
        ApagaConfigSync(core::database(), codigoAtual());
    } catch (const db::DbError& e) {
        ui::error(txtSyncPainel("Erro ao gravar registro !") + QLatin1Char('\n') + e.text());
        return;
    }
    ui::information(txtSyncPainel("Registro excluido com sucesso !"));
    // The deleted code is still in m_lista at this point, so abreLista() looks for it in vain
    // among the new rows and linhaAtual stays 0.
    abreLista();
    emit destinosAlterados();
}

// The rule picks the selector, clients or lawyers, and the chosen code joins m_associacoes. Each
// early return leaves the list unchanged.
void PainelSincronizacaoSync::SB_Add_PastaClick()
{
    const RegraSync r = regra();
    std::optional<QString> escolhido;
    if (r == RegraSync::ClienteDaPasta) {
        escolhido = ui_common::escolheCliente(QString(), true);
    } else {
        ui_common::PedidoSeletor pedido;
        pedido.operacao = txtSyncPainel("IniciaAdv");
        escolhido = ui_common::escolheCodigos(pedido);
    }
    if (!escolhido) return;
    bool automatico = false;
    if (r == RegraSync::ClienteDaPasta) {
        const ui::Answer a = ui::yesNoCancel(txtSyncPainel("Deseja realizar o cadastro automático no servidor de destino ?"),
                                             txtSyncPainel("** ATENÇÃO **"), ui::PromptKind::Warning);
        // Cancel gives up the whole addition, while No goes on and adds the client with automatico
        // false.
        if (a == ui::Answer::Cancel) return;
        automatico = a == ui::Answer::Yes;
    }
    const QString codigo = escolhido->trimmed();
    if (codigo.isEmpty()) return;
    db::Database& db = core::database();
    // The record's own code goes along with the query, to tell it apart from other configurations.
    // For a new record it is 0, which toLongLong() gives for an empty text.
    if (CodigoAssociadoOutraConfigSync(db, codigo, r, Le_codigo->text().toLongLong())) {
        ui::warning(txtSyncPainel("Cliente já associado em outro Client, não é possível associar um cliente/advogado em mais de "
                       "um Client !"));
        return;
    }
    AssociacaoSync a{codigo, NomeCodigoSync(db, codigo, r), automatico, false, m_servidorEmpresa()};
    if (m_associacoes.adiciona(a) == ListaAssociacoesSync::Inclusao::JaNaLista) return;
    mostraAssociacoes();
    // mostraAssociacoes() has just selected the first row; this moves the selection to the last
    // one.
    Lst_Cliente->setCurrentItem(Lst_Cliente->topLevelItem(Lst_Cliente->topLevelItemCount() - 1));
}

void PainelSincronizacaoSync::SpeedButton3Click()
{
    QTreeWidgetItem* item = Lst_Cliente->currentItem();
    if (!item) return;
    // The question names the kind by the button's caption, as in "Deseja excluir o Cliente da
    // Pasta da lista ?".
    const QString legenda = regra() == RegraSync::ClienteDaPasta ? Rb_Cliente_Pasta->text() : Rb_Responsavel_Pasta->text();
    if (!ui::confirm(txtSyncPainel("Deseja excluir o ") + legenda + txtSyncPainel(" da lista ?"), txtSyncPainel("Excluir"), ui::PromptKind::Warning,
                     ui::Answer::No))
        return;
    // The tree row is the position in entradas(). What has to be cancelled is collected by
    // m_associacoes and written later, when Lis() passes cancelamentos().
    m_associacoes.remove(Lst_Cliente->indexOfTopLevelItem(item), m_servidorEmpresa());
    mostraAssociacoes();
}

// When access is blocked no prompt appears. Otherwise both prompts must be answered and the pair
// accepted; a dismissed prompt and a refused pair end in the same warning.
bool PainelSincronizacaoSync::confereSuporte()
{
    if (!AcessoSuporteSync::bloqueado()) {
        const std::optional<QString> usuario = ui::prompts().input(txtSyncPainel("Dígite o usuário :"), txtSyncPainel("Usuário"), QString());
        if (usuario) {
            const std::optional<QString> senha =
                ui::prompts().input(txtSyncPainel("Entre com a senha"), txtSyncPainel("Senha"), QString(), true);
            if (senha && AcessoSuporteSync::confere(*usuario, *senha)) return true;
        }
    }
    ui::warning(txtSyncPainel("Acesso não autorizado !"));
    return false;
}

// Validates, writes and goes back to the list. Every failure returns before limpa() and alterna(),
// so the form and the pending associations remain for another try.
void PainelSincronizacaoSync::Lis()
{
    if (Chq_Exclui_Reg_Serv_Dest->isChecked() != m_excluiCarregado && !confereSuporte()) return;
    const FalhaConfigSync falha =
        ValidaConfigSync(m_servidorEmpresa(), Le_endereco_client->text(), Cb_Tipo_Servidor->currentIndex());
    if (!falha.mensagem.isEmpty()) {
        // Emitted before the message box, so that a directly connected slot has already run when
        // the warning opens.
        if (falha.noServidor) emit servidorInvalido();
        ui::warning(falha.mensagem);
        return;
    }
    ConfigSync c;
    c.codigo = Le_codigo->text().toLongLong();
    c.endereco = Le_endereco_client->text();
    c.codigoResp = Le_codigo_responsavel->text();
    c.tipo = Cb_Tipo_Servidor->currentIndex();
    c.ativo = Chq_Status->isChecked();
    c.exportaAdv = Chq_Exportar_Adv->isChecked();
    c.regra = regra();
    c.sessao = m_marcador;
    // Code 0 means the form was opened by BtnNovoClick(), which leaves Le_codigo empty; it chooses
    // the closing message.
    const bool nova = c.codigo == 0;
    try {
        GravaConfigSync(core::database(), c, m_associacoes.entradas(), m_associacoes.cancelamentos(), m_servidorEmpresa());
    } catch (const db::DbError& e) {
        ui::error(txtSyncPainel("Erro ao gravar registro !") + QLatin1Char('\n') + e.text());
        return;
    }
    m_associacoes.limpa();
    ui::information(nova ? txtSyncPainel("Registro salvo com sucesso !") : txtSyncPainel("Registro editado com sucesso !"));
    alterna();
    abreLista();
    emit destinosAlterados();
}

} // namespace lavrix::integrations
