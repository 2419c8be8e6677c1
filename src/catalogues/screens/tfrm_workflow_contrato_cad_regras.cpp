/*
 * Edits one rule group of contract workflows: a principal workflow and the member workflows that
 * follow it. Carregar reads the group of the opened workflow into the fields and the member list,
 * or prepares a new group; the add and remove buttons then change only the two lists on screen.
 * SalvarRegras turns those lists into stored data within a transaction, first copying the
 * principal to the listed contracts. These steps share IdWorkflowAberto, ContratoAtual and the two
 * ids held in regras, so a workflow has to be loaded before anything is saved or associated.
 */
#include "catalogues/screens/tfrm_workflow_contrato_cad_regras.h"

#include "core/session.h"
#include "platform/db/query.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/regrastela.h"
#include "ui_common/seletores.h"
#include "platform/text/texthelpers.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lavrix::catalogues {

using ui_common::botao;

namespace {

using ::lavrix::text::s;

// A rule with its contract and client; a rule without contract is not found.
const char* kSelectWorkflow = "SELECT W.ident, W.contrato, W.observacao, CF.Nome AS Cliente FROM rirod_workflow W "
                              "JOIN Rirod_Contratos C ON CAST(C.Numero AS VARCHAR(30)) = W.contrato "
                              "JOIN Rirod_CliFor CF ON CF.Codigo = C.Cliente ";

// Column 0 is the key of a row in both lists, the workflow ident in one and the contract number in
// the other. Other methods read it back with text(0), so the column order can't change here alone.
// Extended selection lets RemoveContrato take several rows at once.
QTreeWidget* listaRegras(QWidget* parent, const char* nome, const QStringList& titulos)
{
    auto* l = new QTreeWidget(parent);
    l->setObjectName(QString::fromLatin1(nome));
    l->setRootIsDecorated(false);
    l->setHeaderLabels(titulos);
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    l->setAlternatingRowColors(true);
    l->header()->setStretchLastSection(true);
    l->setColumnWidth(0, 90);
    l->setColumnWidth(1, 90);
    l->setColumnWidth(2, 220);
    return l;
}

QLineEdit* campo(QWidget* parent, const char* nome, bool somenteLeitura)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(somenteLeitura);
    return e;
}

// The font is changed on a copy, so it has to be set back on the field to show.
void negrito(QLineEdit* e, bool on)
{
    QFont f = e->font();
    f.setBold(on);
    e->setFont(f);
}

} // namespace

// Builds the widgets once and ends with no group loaded; the contents come later through
// carregaDoContrato or Carregar. The rule name is the one field the user can type in, the other
// three mirror what was loaded.
TFrm_WorkFlow_Contrato_Cad_Regras::TFrm_WorkFlow_Contrato_Cad_Regras(QWidget* parent)
    : QDialog(parent), regras(core::database())
{
    setObjectName(s("Frm_WorkFlow_Contrato_Cad_Regras"));
    setWindowTitle(s("Workflow Contrato - Regras"));
    resize(820, 560);

    auto* raiz = new QVBoxLayout(this);
    p_titulo = new QLabel(s("INCLUSÃO"), this);
    p_titulo->setObjectName(s("p_titulo"));
    p_titulo->setAlignment(Qt::AlignCenter);
    QFont ft = p_titulo->font();
    ft.setBold(true);
    ft.setPointSize(ft.pointSize() + 4);
    p_titulo->setFont(ft);
    raiz->addWidget(p_titulo);

    auto* nome = new QFormLayout;
    Le_descricao_regra = campo(this, "Le_descricao_regra", false);
    Le_descricao_regra->setMaxLength(50);
    nome->addRow(s("Nome da Regra"), Le_descricao_regra);
    raiz->addLayout(nome);

    auto* caixa = new QGroupBox(s("Workflow de Contrato - Padrão "), this);
    caixa->setObjectName(s("gbWorkflowPadrao"));
    auto* fc = new QFormLayout(caixa);
    Le_contrato_padrao = campo(caixa, "Le_contrato_padrao", true);
    Le_identificacao_workflow = campo(caixa, "Le_identificacao_workflow", true);
    Le_nome_cliente = campo(caixa, "Le_nome_cliente", true);
    fc->addRow(s("Contrato"), Le_contrato_padrao);
    fc->addRow(s("Identificação"), Le_identificacao_workflow);
    fc->addRow(s("Cliente"), Le_nome_cliente);
    raiz->addWidget(caixa);

    btnAssociarRegra = botao(this, "btnAssociarRegra", s("Associar em uma regra"));
    auto* la = new QHBoxLayout;
    la->addWidget(btnAssociarRegra);
    la->addStretch();
    raiz->addLayout(la);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(s("PageControl1"));
    // A tab with its caption line, list and the add and remove buttons.
    const auto aba = [this](const char* nome, const char* titulo, const char* legenda, QTreeWidget*& lista_,
                            const char* nomeLista, const QStringList& colunas, const char* adiciona, const char* textoAdiciona,
                            const char* remove, const char* textoRemove, void (TFrm_WorkFlow_Contrato_Cad_Regras::*aoAdicionar)(),
                            void (TFrm_WorkFlow_Contrato_Cad_Regras::*aoRemover)()) {
        // The page is created without a parent; addTab below hands it to PageControl1, which then
        // owns it together with its list and buttons.
        auto* w = new QWidget;
        w->setObjectName(QString::fromLatin1(nome));
        auto* l = new QVBoxLayout(w);
        l->addWidget(new QLabel(s(legenda), w));
        // lista_ refers to the member pointer itself, so this assignment is what sets
        // Lst_WorkFlowContratos or Lst_Contratos. Neither list may be touched before its aba call.
        lista_ = listaRegras(w, nomeLista, colunas);
        l->addWidget(lista_, 1);
        auto* b = new QHBoxLayout;
        QPushButton* mais = botao(w, adiciona, s(textoAdiciona));
        QPushButton* menos = botao(w, remove, s(textoRemove));
        b->addWidget(mais);
        b->addWidget(menos);
        b->addStretch();
        l->addLayout(b);
        // The method pointers are captured by value because the parameters of aba are gone by the
        // time a button is clicked.
        ui::conecta(mais, &QPushButton::clicked, this, [this, aoAdicionar] { (this->*aoAdicionar)(); });
        ui::conecta(menos, &QPushButton::clicked, this, [this, aoRemover] { (this->*aoRemover)(); });
        PageControl1->addTab(w, s(titulo));
    };
    aba("tsWorkflowContratos", "Workflow de Contratos", "Replicar as regras para os workflow de contratos abaixo",
        Lst_WorkFlowContratos, "Lst_WorkFlowContratos", {s("Identificador"), s("Contrato"), s("Cliente"), s("Descrição")},
        "btnAdicionaWorkflow", "Associar Workflow de Contrato", "btnRemoveWorkflow", "Excluir associação de WorkFlow de Contrato",
        &TFrm_WorkFlow_Contrato_Cad_Regras::AdicionaWorkflow, &TFrm_WorkFlow_Contrato_Cad_Regras::RemoveWorkflow);
    aba("tsContratos", "Contrato", "Replicar as regras para os contratos abaixo", Lst_Contratos, "Lst_Contratos",
        {s("Contrato"), s("Cliente"), s("Descrição")}, "btnAdicionaContrato", "Adicionar Contrato", "btnRemoveContrato",
        "Excluir Contrato", &TFrm_WorkFlow_Contrato_Cad_Regras::AdicionaContrato, &TFrm_WorkFlow_Contrato_Cad_Regras::RemoveContrato);
    raiz->addWidget(PageControl1, 1);

    auto* botoes = new QHBoxLayout;
    btnExcluirRegra = botao(this, "btnExcluirRegra", s("Excluir Regra"));
    btnSalvar = botao(this, "btnSalvar", s("Salvar"));
    btnVoltar = botao(this, "btnVoltar", s("Voltar"));
    botoes->addWidget(btnExcluirRegra);
    botoes->addStretch();
    botoes->addWidget(btnSalvar);
    botoes->addWidget(btnVoltar);
    raiz->addLayout(botoes);

    ui::conecta(btnAssociarRegra, &QPushButton::clicked, this, [this] { AssociarEmRegra(); });
    ui::conecta(btnExcluirRegra, &QPushButton::clicked, this, [this] { ExcluirRegra(); });
    // The dialog closes only after a completed save; on false it stays open with the lists as the
    // user left them.
    ui::conecta(btnSalvar, &QPushButton::clicked, this, [this] {
        if (SalvarRegras()) accept();
    });
    ui::conecta(btnVoltar, &QPushButton::clicked, this, [this] { reject(); });

    regras.IdRegraAtual = 0;
    ContratoAtual.clear();
    ui_common::AplicaRegrasTela(this);
}

void TFrm_WorkFlow_Contrato_Cad_Regras::defineContratoPadrao(const QString& texto) { Le_contrato_padrao->setText(texto); }

// Le_contrato_padrao is left alone on purpose of use: for a new group it still has to show the
// line put there by defineContratoPadrao before Carregar ran.
void TFrm_WorkFlow_Contrato_Cad_Regras::limpa()
{
    Lst_WorkFlowContratos->clear();
    Lst_Contratos->clear();
    Le_descricao_regra->clear();
    Le_identificacao_workflow->clear();
    Le_nome_cliente->clear();
}

// ContratoAtual is filled only when no rule exists for the workflow, and AssociarEmRegra does
// nothing while it is empty. IdWorkflowAberto has to be set before Carregar, which takes it as the
// principal of a new group. With ident 12 and contract 300 the field first reads "12 - 300"; if a
// group is found, Carregar replaces that with the group's contract.
void TFrm_WorkFlow_Contrato_Cad_Regras::carregaDoContrato(int ident, const QString& contrato)
{
    bool principal = false;
    if (!regras.ExisteRegraWorkflowContrato(ident, principal)) ContratoAtual = contrato.trimmed();
    IdWorkflowAberto = ident;
    if (ident > 0) defineContratoPadrao(QString::number(ident) + QStringLiteral(" - ") + contrato.trimmed());
    Carregar(ident);
}

void TFrm_WorkFlow_Contrato_Cad_Regras::Carregar(int ident)
{
    db::Database base = core::database();
    const QString colunas =
        s("SELECT W.id, W.descricao, F.contrato, F.ident AS IdentWorkFlowContrato, CL.Nome ");
    const QString juncoes = s("JOIN rirod_workflow F ON W.id_workflow_contrato = F.ident "
                              "JOIN Rirod_Contratos CR ON CAST(CR.Numero AS VARCHAR(30)) = F.contrato "
                              "LEFT JOIN Rirod_CliFor CL ON CL.Codigo = CR.Cliente ");
    // The first query asks whether the workflow heads a group. The client is a left join, so a
    // group whose client is not registered still loads, with an empty name.
    db::Query q = base.select(colunas + s("FROM Rirod_Workflow_Regras W ") + juncoes + s("WHERE W.id_workflow_contrato = :id"),
                             {{s("id"), ident}});
    bool achou = q.next();
    if (!achou) {
        // Not a principal, so look for it among the members. Both queries return the same columns,
        // and IdentWorkFlowContrato is the group's principal in either case, not the member that
        // was asked for.
        q = base.select(colunas + s("FROM Rirod_Workflow_Regras_Contratos C JOIN Rirod_Workflow_Regras W ON C.id_workflow_regras = W.id ") +
                           juncoes + s("WHERE C.id_workflow_contrato = :id"),
                       {{s("id"), ident}});
        achou = q.next();
    }
    // Bold left by an earlier load is cleared first, since the principal branch below only turns
    // it on.
    for (QLineEdit* e : {Le_descricao_regra, Le_contrato_padrao, Le_identificacao_workflow, Le_nome_cliente}) negrito(e, false);
    if (!achou) {
        // Group id 0 stands for a group not stored yet, and the opened workflow becomes its
        // principal. Associating with an existing group is offered only in this state, deleting
        // only for a stored one.
        regras.IdRegraAtual = 0;
        regras.IdWorkflowPadrao = IdWorkflowAberto;
        limpa();
        p_titulo->setText(s("NOVA REGRA"));
        btnAssociarRegra->setVisible(true);
        btnExcluirRegra->setVisible(false);
        PageControl1->setCurrentIndex(0);
        return;
    }
    regras.IdRegraAtual = q.toInt(s("id"));
    regras.IdWorkflowPadrao = q.toInt(s("IdentWorkFlowContrato"));
    Le_descricao_regra->setText(q.text(s("descricao")));
    Le_contrato_padrao->setText(q.text(s("contrato")));
    Le_identificacao_workflow->setText(QString::number(regras.IdRegraAtual));
    Le_nome_cliente->setText(q.text(s("Nome")));
    btnExcluirRegra->setVisible(false);
    Lst_Contratos->clear();
    // Only the principal may delete the group. If 12 heads group 5 with member 15, loading 12
    // finds principal 12, sets the fields bold and shows the button; loading 15 also finds
    // principal 12, which differs, so the button stays hidden.
    if (ident == regras.IdWorkflowPadrao) {
        for (QLineEdit* e : {Le_contrato_padrao, Le_identificacao_workflow, Le_nome_cliente}) negrito(e, true);
        btnExcluirRegra->setVisible(true);
    }
    btnAssociarRegra->setVisible(false);

    Lst_WorkFlowContratos->clear();
    db::Query m = base.select(s(kSelectWorkflow) +
                                 s("JOIN Rirod_Workflow_Regras_Contratos RC ON RC.id_workflow_contrato = W.ident "
                                   "WHERE RC.id_workflow_regras = :ident ORDER BY RC.id"),
                             {{s("ident"), regras.IdRegraAtual}});
    while (m.next())
        Lst_WorkFlowContratos->addTopLevelItem(new QTreeWidgetItem(
            QStringList{QString::number(m.toInt(s("ident"))), m.text(s("contrato")), m.text(s("Cliente")), m.text(s("observacao"))}));
    // Has to run after the rows are added, because it sets the font on existing items.
    marcaAberto();
    p_titulo->setText(s("ALTERAÇÃO"));
}

// The font is written for unmatched rows too, so the marking can be repeated after each change to
// the list. An IdWorkflowAberto of 0 marks nothing, even though text that is not a number also
// converts to 0.
void TFrm_WorkFlow_Contrato_Cad_Regras::marcaAberto()
{
    for (QTreeWidget* l : {Lst_WorkFlowContratos, Lst_Contratos})
        for (int i = 0; i < l->topLevelItemCount(); ++i) {
            QTreeWidgetItem* it = l->topLevelItem(i);
            const bool aberto = IdWorkflowAberto > 0 && it->text(0).toInt() == IdWorkflowAberto;
            for (int c = 0; c < l->columnCount(); ++c) {
                QFont f = it->font(c);
                f.setBold(aberto);
                it->setFont(c, f);
            }
        }
}

// The principal counts as listed although it has no row of its own, which keeps it from being
// added as a member of its own group.
bool TFrm_WorkFlow_Contrato_Cad_Regras::ContratoNaLista(int ident) const
{
    if (ident == regras.IdWorkflowPadrao) return true;
    for (int i = 0; i < Lst_WorkFlowContratos->topLevelItemCount(); ++i)
        if (Lst_WorkFlowContratos->topLevelItem(i)->text(0).toInt() == ident) return true;
    return false;
}

// Returns false and adds nothing when kSelectWorkflow yields no row, for instance when the
// contract or its client can't be joined.
bool TFrm_WorkFlow_Contrato_Cad_Regras::adicionaLinhaWorkflow(int ident)
{
    db::Query q = core::database().select(s(kSelectWorkflow) + s("WHERE W.ident = :ident"), {{s("ident"), ident}});
    if (!q.next()) return false;
    Lst_WorkFlowContratos->addTopLevelItem(new QTreeWidgetItem(
        QStringList{QString::number(q.toInt(s("ident"))), q.text(s("contrato")), q.text(s("Cliente")), q.text(s("observacao"))}));
    marcaAberto();
    return true;
}

void TFrm_WorkFlow_Contrato_Cad_Regras::AdicionaWorkflow()
{
    const std::optional<QString> escolhido = ui_common::escolheWorkflowContrato();
    if (!escolhido || escolhido->trimmed().isEmpty()) return;
    // Text that is not a number converts to 0 and is dropped by the next check, as is a workflow
    // already in the group.
    const int ident = escolhido->trimmed().toInt();
    if (ident <= 0 || ContratoNaLista(ident)) return;
    adicionaLinhaWorkflow(ident);
}

void TFrm_WorkFlow_Contrato_Cad_Regras::RemoveWorkflow()
{
    QTreeWidgetItem* it = Lst_WorkFlowContratos->currentItem();
    // The current item can remain set after its selection is removed, so both are checked. Only
    // the current row is taken out, even when several are selected.
    if (!it || !it->isSelected()) {
        ui::warning(s("Favor selecionar o registro !"));
        return;
    }
    if (!ui::confirm(s("Deseja realmente excluir a regra selecionada ?"), s("Excluir"))) return;
    // Deleting the item also detaches it from the tree. The stored group is unchanged until
    // SalvarRegras writes the remaining rows.
    delete it;
    ui::warning(s("Esta alteração só terá efeito após clicar no botão salvar deste formulário !"));
}

void TFrm_WorkFlow_Contrato_Cad_Regras::AdicionaContrato()
{
    const std::optional<QString> escolhido = ui_common::escolheContrato(QString(), QString(), true);
    if (!escolhido || escolhido->trimmed().isEmpty()) return;
    const QString contrato = escolhido->trimmed();
    const int agrupados = regras.RegrasAgrupadasDoContrato(contrato);
    // Contracts that already have grouped workflows are allowed, but only after the user confirms
    // that another one is to be created.
    if (agrupados > 0 &&
        !ui::confirm(s("Este contrato já possui ") + QString::number(agrupados) +
                         s(" WorkFlow(s) de Contrato associados em uma regra.") + QLatin1Char('\r') +
                         s("Deseja realmente cadastrar um novo WorkFlow para o contrato selecionado ?"),
                     s("Contrato"), ui::PromptKind::Warning))
        return;
    db::Query q = core::database().select(s("SELECT C.Numero, C.Descricao, CL.Nome FROM Rirod_Contratos C "
                                           "LEFT JOIN Rirod_CliFor CL ON CL.Codigo = C.Cliente "
                                           "WHERE CAST(C.Numero AS VARCHAR(30)) = :contrato"),
                                         {{s("contrato"), contrato}});
    if (!q.next()) return;
    // Only the list changes here; the copy of the principal for this contract is made in
    // SalvarRegras.
    Lst_Contratos->addTopLevelItem(
        new QTreeWidgetItem(QStringList{q.text(s("Numero")), q.text(s("Nome")), q.text(s("Descricao"))}));
}

void TFrm_WorkFlow_Contrato_Cad_Regras::RemoveContrato()
{
    const QList<QTreeWidgetItem*> selecionados = Lst_Contratos->selectedItems();
    if (selecionados.isEmpty()) {
        ui::warning(s("Selecione um Registro."));
        return;
    }
    // selectedItems returned a separate list, so deleting the items does not disturb the
    // iteration.
    qDeleteAll(selecionados);
}

bool TFrm_WorkFlow_Contrato_Cad_Regras::SalvarRegras()
{
    // The copies for the listed contracts and the group are written together.
    db::Database base = core::database();
    db::Transaction t(base);
    QStringList membros;
    for (int i = 0; i < Lst_WorkFlowContratos->topLevelItemCount(); ++i)
        membros << Lst_WorkFlowContratos->topLevelItem(i)->text(0);
    for (int i = 0; i < Lst_Contratos->topLevelItemCount(); ++i) {
        const QString numero = Lst_Contratos->topLevelItem(i)->text(0).trimmed();
        if (numero.isEmpty()) continue;
        // The copies are made before the group is written because their new idents belong in the
        // member list. With rows 15 and 18 and one contract whose copy gets ident 27, membros
        // becomes 15, 18, 27. A result of 0 or less adds no member.
        const int copia = regras.CopiarWorkflowParaContrato(regras.IdWorkflowPadrao, numero);
        if (copia > 0) membros << QString::number(copia);
    }
    const int grupoAntes = regras.IdRegraAtual;
    if (!regras.SalvarRegraWorkflowContrato(regras.IdWorkflowPadrao, Le_descricao_regra->text(), membros)) return false;
    try {
        t.commit();
    } catch (...) {
        // After a failed commit the id in memory goes back to its earlier value, so a later save
        // does not refer to a group that was not stored. The exception still goes on to the
        // caller.
        regras.IdRegraAtual = grupoAntes;
        throw;
    }
    return true;
}

void TFrm_WorkFlow_Contrato_Cad_Regras::AssociarEmRegra()
{
    const std::optional<QString> escolhido = ui_common::escolheRegraWorkflowContrato();
    if (!escolhido) return;
    const int grupo = escolhido->trimmed().toInt();
    // Needs a chosen group and a ContratoAtual, which carregaDoContrato sets only for a workflow
    // without a rule.
    if (grupo <= 0 || ContratoAtual.isEmpty()) return;
    if (!ui::confirm(s("Deseja realmente associar este Workflow para a regra padrão selecionada ?"), s("Salvar"))) return;

    db::Database base = core::database();
    db::Transaction t(base);
    bool principal = false;
    // A workflow without a rule is not linked itself: the chosen group's principal is copied to
    // the contract, and that copy becomes the one to associate.
    if (!regras.ExisteRegraWorkflowContrato(regras.IdWorkflowPadrao, principal)) {
        const int copia = regras.CopiaBasica(regras.WorkflowPadraoDaRegra(grupo), ContratoAtual);
        if (copia <= 0) return;
        regras.IdWorkflowPadrao = copia;
    }
    const db::Params p{{s("id_workflow_regras"), grupo}, {s("id_workflow_contrato"), regras.IdWorkflowPadrao}};
    // Removing the pair before inserting it keeps one row per group and workflow when the
    // association already exists.
    base.exec(s("DELETE FROM Rirod_Workflow_Regras_Contratos WHERE id_workflow_regras = :id_workflow_regras "
                "AND id_workflow_contrato = :id_workflow_contrato"),
              p);
    if (base.exec(s("INSERT INTO Rirod_Workflow_Regras_Contratos (id_workflow_regras, id_workflow_contrato) "
                    "VALUES (:id_workflow_regras, :id_workflow_contrato)"),
                  p) <= 0)
        return;
    // The reload has to follow the insert, since its member query finds the group through the new
    // row. It also moves IdWorkflowPadrao from the member to the group's principal, which
    // SalvarRegras then uses. The commit here comes last, after the one inside SalvarRegras.
    Carregar(regras.IdWorkflowPadrao);
    if (!SalvarRegras()) return;
    t.commit();
    ui::information(s("Regra associada com sucesso !"));
}

void TFrm_WorkFlow_Contrato_Cad_Regras::ExcluirRegra()
{
    if (!ui::confirm(s("Deseja realmente excluir esta regra ?") + QLatin1Char('\r') +
                         s("Todas as regras associadas também serão excluidas !"),
                     s("Excluir"), ui::PromptKind::Warning))
        return;
    // On false the dialog stays open and no success message appears.
    if (!regras.ExcluirRegraWorkflowContrato(IdWorkflowAberto)) return;
    ui::information(s("Regra excluída com sucesso !"));
    accept();
}

// The dialog is shown again with its old widgets, so it would otherwise open on the tab last used.
void TFrm_WorkFlow_Contrato_Cad_Regras::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    PageControl1->setCurrentIndex(0);
}

// accept and reject both end here, so either way of closing drops the group id, the contract and
// the contracts not yet saved. Without this, the next opening could associate with the contract of
// the previous one.
void TFrm_WorkFlow_Contrato_Cad_Regras::done(int r)
{
    regras.IdRegraAtual = 0;
    ContratoAtual.clear();
    Lst_Contratos->clear();
    QDialog::done(r);
}

} // namespace lavrix::catalogues
