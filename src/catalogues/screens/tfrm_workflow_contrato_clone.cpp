/*
 * Lets the user pick rules of a source contract and clones them to ContratoDestino. Choosing a
 * client and contract leads to AbreContrato, which opens the lookup lists and qryWorkflow; the
 * grid and the detail labels show that record set, and moving through it reloads qryDependencia
 * for the current rule. Both record sets are read-only, and the cloning itself goes through
 * U_WorkFlow_Contrato_Regras, one rule at a time. ContratoDestino has to be filled before the user
 * starts cloning.
 */
#include "catalogues/screens/tfrm_workflow_contrato_clone.h"

#include "catalogues/screens/listasworkflow.h"
#include "catalogues/rules/u_workflow_contrato_regras.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/contadores.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/regrastela.h"
#include "ui_common/seletores.h"
#include "platform/text/texthelpers.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lavrix::catalogues {

using ui_common::botao;

namespace {

using ::lavrix::text::s;

// Null counts as "Não", and so does 0; any other number gives "Sim".
QString simNao(const QVariant& v) { return !v.isNull() && v.toInt() != 0 ? s("Sim") : s("Não"); }

} // namespace

// WA_DeleteOnClose makes the dialog delete itself when it is closed or finished by accept or
// reject, so it has to be created with new and not used afterwards.
TFrm_WorkFlow_Contrato_Clone::TFrm_WorkFlow_Contrato_Clone(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("Frm_WorkFlow_Contrato_Clone"));
    setWindowTitle(s("Selecione o contrato para clonar um ou mais itens de WorkFlow"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1000, 680);

    // The lists have to exist before the fields are defined, because the lookups below keep
    // pointers to their record sets.
    listas = new ListasWorkflow(this);
    qryWorkflow = new db::RecordSet(core::database(), s("SELECT * from rirod_workflow where contrato = :contrato ORDER BY ident"), this);
    qryWorkflow->setObjectName(s("qryWorkflow"));
    qryWorkflow->setReadOnly(true);
    defineCamposExibicao(*qryWorkflow, *listas, false);
    // The stored codes start at 1 and the array at 0, so 3 reads unidades[2], "Meses". Null
    // converts to 0 and, like any code outside 1 to 4, gives an empty text instead of reading past
    // the array.
    qryWorkflow->addCalculatedField(s("Tempo"), db::ColumnType::Text, [](const db::RecordView& r) -> QVariant {
        static const char* const unidades[] = {"Dias Úteis", "Dias Corridos", "Meses", "Anos"};
        const int t = r.value(s("prazo_tipo")).toInt();
        return t >= 1 && t <= 4 ? s(unidades[t - 1]) : QString();
    });
    // Codes 1 to 3 are shifted by one in the same way: 2 gives "Não Disparar/Executar", and null
    // gives an empty text.
    qryWorkflow->addCalculatedField(s("Tratamento"), db::ColumnType::Text, [](const db::RecordView& r) -> QVariant {
        static const char* const t[] = {"Bloquear Movimentação", "Não Disparar/Executar", "Ignorar Dependência"};
        const int v = r.value(s("tratamento_dependencia")).toInt();
        return v >= 1 && v <= 3 ? s(t[v - 1]) : QString();
    });
    // These codes start at 0, so they index the array without a shift. A null value therefore
    // reads as 0 and shows "Não Considerar", not an empty text.
    qryWorkflow->addCalculatedField(s("Referencia_Trat"), db::ColumnType::Text, [](const db::RecordView& r) -> QVariant {
        static const char* const t[] = {"Não Considerar", "Considerar gerando Prazo Posterior", "Considerar gerando Prazo Anterior"};
        const int v = r.value(s("considerar_referencia")).toInt();
        return v >= 0 && v <= 2 ? s(t[v]) : QString();
    });
    // f points to a string literal, which lives as long as the program, so the calculation may
    // keep the bare pointer. The fields get the suffix "_txt", and montaDetalhes binds its labels
    // to those names.
    for (const char* f : {"calc_prazo_data_mov", "disparar_prazo"})
        qryWorkflow->addCalculatedField(QString::fromLatin1(f) + s("_txt"), db::ColumnType::Text,
                                        [f](const db::RecordView& r) -> QVariant { return simNao(r.value(QString::fromLatin1(f))); });
    // Adds a text field that shows the description for the code held in field chave. The list and
    // the column name are captured by value, since the lookup runs long after this call. The "_d"
    // names have to match those used in montaDetalhes.
    const auto desc = [this](const char* nome, const char* chave, db::RecordSet* lista, const char* exibido) {
        qryWorkflow->addLookupField(QString::fromLatin1(nome), db::ColumnType::Text, QString::fromLatin1(chave),
                                    [lista, exibido](const QVariant& c) -> QVariant {
                                        return ListasWorkflow::descricao(lista, c, s("Codigo"), QString::fromLatin1(exibido));
                                    });
    };
    desc("Unidade_d", "Unidade", listas->qryUnidade, "Descricao");
    desc("TipoProjeto_d", "TipoProjeto", listas->qryTipoP, "Descricao");
    desc("Decisao_d", "Decisao", listas->qryDecisoes, "Descricao");
    desc("local_condicao_d", "local_condicao", listas->qryTribunais, "Descricao");
    desc("setor_condicao_d", "setor_condicao", listas->qrySetor, "Descricao");
    desc("fase_condicao_d", "fase_condicao", listas->qryFaseP, "Descricao");
    desc("grupoadv_d", "grupoadv", listas->qryGrupoAdv, "descricao");
    desc("setor_disparo_d", "setor_disparo", listas->qrySetor, "Descricao");
    desc("fase_projeto_d", "fase_projeto", listas->qryFaseP, "Descricao");

    // The parameter is filled by the currentChanged handler below, so this set stays closed until
    // a rule is current.
    qryDependencia = new db::RecordSet(core::database(),
                                       s("SELECT * from rirod_workflow_dependencia where workflow = :workflow ORDER BY ident"), this);
    qryDependencia->setObjectName(s("qryDependencia"));
    qryDependencia->setReadOnly(true);
    qryDependencia->addField(s("ident"), db::ColumnType::Integer).setDisplayLabel(s("Ident."));
    qryDependencia->addLookupField(s("MovimentacaoDesc"), db::ColumnType::Text, s("movimentacao"), [this](const QVariant& c) -> QVariant {
        return ListasWorkflow::descricao(listas->qryCodMov, c);
    }).setDisplayLabel(s("Movimentação"));
    qryDependencia->addLookupField(s("DecisaoDesc"), db::ColumnType::Text, s("Decisao"), [this](const QVariant& c) -> QVariant {
        return ListasWorkflow::descricao(listas->qryDecisoes, c);
    }).setDisplayLabel(s("Decisão"));

    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QFormLayout;
    auto* linhaCliente = new QHBoxLayout;
    edtCliente = new QLineEdit(this);
    edtCliente->setObjectName(s("edtCliente"));
    edtCliente->setMaximumWidth(140);
    QPushButton* btnCliente = botao(this, "btnCliente", s("..."));
    btnCliente->setFixedWidth(30);
    p_nome_cliente = new QLabel(this);
    p_nome_cliente->setObjectName(s("p_nome_cliente"));
    p_nome_cliente->setFrameShape(QFrame::StyledPanel);
    linhaCliente->addWidget(edtCliente);
    linhaCliente->addWidget(btnCliente);
    linhaCliente->addWidget(p_nome_cliente, 1);
    topo->addRow(s("Cliente"), linhaCliente);
    auto* linhaContrato = new QHBoxLayout;
    edtContrato = new QLineEdit(this);
    edtContrato->setObjectName(s("edtContrato"));
    edtContrato->setMaximumWidth(140);
    QPushButton* btnContrato = botao(this, "btnContrato", s("..."));
    btnContrato->setFixedWidth(30);
    linhaContrato->addWidget(edtContrato);
    linhaContrato->addWidget(btnContrato);
    linhaContrato->addStretch();
    topo->addRow(s("Contrato"), linhaContrato);
    raiz->addLayout(topo);

    pnlDados = new QWidget(this);
    pnlDados->setObjectName(s("pnlDados"));
    auto* ld = new QVBoxLayout(pnlDados);
    ld->setContentsMargins(0, 0, 0, 0);
    grdWorkflow = new ui_common::Grid(pnlDados);
    grdWorkflow->setObjectName(s("grdWorkflow"));
    ui_common::bindGrid(grdWorkflow, qryWorkflow,
                        {{s("ident"), s("Identificador"), 90},
                         {s("Disparo"), s("Movimentação 'disparo'"), 230},
                         {s("Resultante"), s("Prazo 'resultante'"), 230},
                         {s("NomeAdvogado"), s("Usuário"), 200}});
    // ClonarSelecionados works on all selected rows, so the grid has to accept more than one.
    grdWorkflow->setMultiSelect(true);
    ld->addWidget(grdWorkflow, 1);
    PageControl1 = new QTabWidget(pnlDados);
    PageControl1->setObjectName(s("PageControl1"));
    // montaDetalhes binds labels to qryWorkflow, so the record set and its calculated and lookup
    // fields have to be defined before this call.
    PageControl1->addTab(montaDetalhes(), s("Dados"));
    grdDependencia = new ui_common::Grid;
    grdDependencia->setObjectName(s("grdDependencia"));
    ui_common::bindGrid(grdDependencia, qryDependencia,
                        {{s("ident"), s("Ident."), 80}, {s("MovimentacaoDesc"), s("Movimentação"), 320}, {s("DecisaoDesc"), s("Decisão"), 260}});
    PageControl1->addTab(grdDependencia, s("Dependências"));
    ld->addWidget(PageControl1, 1);
    raiz->addWidget(pnlDados, 1);

    auto* botoes = new QHBoxLayout;
    QPushButton* btnClonar = botao(this, "btnClonar", s("Clonar regras selecionadas na listagem"));
    QPushButton* btnCancela = botao(this, "btnCancela", s("Cancela"));
    botoes->addStretch();
    botoes->addWidget(btnClonar);
    botoes->addWidget(btnCancela);
    raiz->addLayout(botoes);

    ui::conecta(btnCliente, &QPushButton::clicked, this, [this] { escolheClienteWorkflow(edtCliente, p_nome_cliente); });
    ui::conecta(btnContrato, &QPushButton::clicked, this, [this] { BuscaContrato(); });
    // editingFinished comes on Enter and also when the field loses focus. The search runs only
    // while the data panel is hidden, otherwise leaving the field after a contract was opened
    // would start it again.
    ui::conecta(edtContrato, &QLineEdit::editingFinished, this, [this] {
        if (!pnlDados->isVisible() && !edtContrato->text().trimmed().isEmpty()) BuscaContrato();
    });
    // Typing another client or contract hides rules that no longer match the fields. textEdited is
    // sent for user input only, so the setText calls in BuscaContrato and AbreContrato don't hide
    // the panel.
    for (QLineEdit* e : {edtCliente, edtContrato})
        connect(e, &QLineEdit::textEdited, this, [this] { mostraDados(false); });
    // Keeps the dependencies in step with the current rule. With no current record they are
    // closed, so none from an earlier rule stay on screen.
    ui::conecta(qryWorkflow, &db::RecordSet::currentChanged, this, [this] {
        if (qryWorkflow->state() != db::DataSetState::Browse || qryWorkflow->isEmpty()) {
            qryDependencia->close();
            return;
        }
        const QVariant ident = qryWorkflow->value(s("ident"));
        // The signal can come again for the same rule; this avoids repeating the query. Going from
        // rule 7 to rule 9 closes the set, changes the parameter and reopens it, while a second
        // signal for 9 stops here.
        if (qryDependencia->isActive() && qryDependencia->param(s("workflow")) == ident) return;
        qryDependencia->close();
        qryDependencia->setParam(s("workflow"), ident);
        qryDependencia->open();
    });
    ui::conecta(btnClonar, &QPushButton::clicked, this, [this] { ClonarSelecionados(); });
    ui::conecta(btnCancela, &QPushButton::clicked, this, [this] { reject(); });

    mostraDados(false);
    ui_common::AplicaRegrasTela(this);
}

// Builds the "Dados" page as three columns of captions and bound labels, which follow the current
// record of qryWorkflow without further code. The scroll area is returned without a parent; addTab
// takes it over.
QWidget* TFrm_WorkFlow_Contrato_Clone::montaDetalhes()
{
    auto* area = new QScrollArea;
    area->setObjectName(s("tsDados"));
    area->setWidgetResizable(true);
    auto* corpo = new QWidget;
    auto* colunas = new QHBoxLayout(corpo);
    struct Linha {
        const char* rotulo;
        const char* campo;
    };
    int largura = 3;
    // largura is captured by reference so that each call can change it for the next: the first
    // column gets stretch 3 and the other two get 2. The reference is valid because coluna is used
    // only inside this method.
    const auto coluna = [this, colunas, corpo, &largura](std::initializer_list<Linha> linhas) {
        auto* f = new QFormLayout;
        for (const Linha& l : linhas) {
            auto* rotulo = new QLabel(corpo);
            rotulo->setObjectName(s("lbl_") + QString::fromLatin1(l.campo));
            // Only the free text of observacao wraps onto more lines.
            rotulo->setWordWrap(QLatin1String(l.campo) == QLatin1String("observacao"));
            rotulo->setMinimumWidth(120);
            rotulo->setTextInteractionFlags(Qt::TextSelectableByMouse);
            db::bindLabel(rotulo, qryWorkflow, QString::fromLatin1(l.campo));
            f->addRow(s(l.rotulo), rotulo);
        f->setLabelAlignment(Qt::AlignLeft);
        }
        colunas->addLayout(f, largura);
        largura = 2;
    };
    coluna({{"Ident.", "ident"},
            {"Movimentação \"Disparo\"", "Disparo"},
            {"Prazo \"Resultante\"", "Resultante"},
            {"Movimentação 'resultante'", "Gerada"},
            {"Prazo \"referência\"", "Referencia"},
            {"Tratamento da referência", "Referencia_Trat"},
            {"Prazo(Qtd)", "prazo"},
            {"Tempo", "Tempo"},
            {"Tratamento da dependência", "Tratamento"},
            {"Calcula prazo pela data de movimentação", "calc_prazo_data_mov_txt"},
            {"Disparar Prazo", "disparar_prazo_txt"},
            {"Observação", "observacao"}});
    coluna({{"Unidade", "Unidade_d"},
            {"Tipo de Projeto", "TipoProjeto_d"},
            {"Decisão", "Decisao_d"},
            {"Local", "local_condicao_d"},
            {"Setor de Custo", "setor_condicao_d"},
            {"Fase do Projeto", "fase_condicao_d"}});
    coluna({{"Usuário", "NomeAdvogado"},
            {"Grupos de Advogados", "grupoadv_d"},
            {"Setor de Custo", "setor_disparo_d"},
            {"Fase do Projeto (execução)", "fase_projeto_d"},
            {"Status Pasta", "status_pasta"},
            {"Status Processo", "status_processo"}});
    area->setWidget(corpo);
    return area;
}

// The visibility also serves as state: the editingFinished handler takes a hidden panel to mean
// that no contract is open.
void TFrm_WorkFlow_Contrato_Clone::mostraDados(bool on) { pnlDados->setVisible(on); }

// A client is required first, because the contract choice is made with it. An empty result of the
// choice leaves the fields and the panel as they were.
void TFrm_WorkFlow_Contrato_Clone::BuscaContrato()
{
    if (edtCliente->text().trimmed().isEmpty()) {
        ui::warning(s("Favor selecionar o cliente !"));
        return;
    }
    const std::optional<QString> c = escolheContratoWorkflow(edtCliente->text().trimmed(), edtContrato->text());
    if (!c) return;
    edtContrato->setText(*c);
    AbreContrato(*c);
}

// A blank contract only hides the panel; the record set keeps what it had. Otherwise the number is
// trimmed both for the field and for the query parameter.
void TFrm_WorkFlow_Contrato_Clone::AbreContrato(const QString& contrato)
{
    if (contrato.trimmed().isEmpty()) {
        mostraDados(false);
        return;
    }
    edtContrato->setText(contrato.trimmed());
    // The lists are opened before the rules so that the lookup fields find their descriptions as
    // soon as the records are shown.
    listas->abre();
    qryWorkflow->close();
    qryWorkflow->setParam(s("contrato"), contrato.trimmed());
    qryWorkflow->open();
    mostraDados(true);
    ui::information(s("Selecione na listagem abaixo as regras que deseja clonar! Para selecionar mais de uma regra, aperte a "
                      "tecla Ctrl ou Shift."));
}

// Does nothing while no contract was opened or no row is selected. The idents are read from the
// rows before the question is asked, so the cloning no longer depends on the grid's selection.
void TFrm_WorkFlow_Contrato_Clone::ClonarSelecionados()
{
    if (!qryWorkflow->isActive()) return;
    const QList<int> linhas = ui_common::linhasSelecionadas(grdWorkflow);
    if (linhas.isEmpty()) return;
    QList<int> origens;
    for (int l : linhas) origens << qryWorkflow->valueAt(l, s("ident")).toInt();
    const QString pergunta =
        origens.size() == 1
            ? s("Deseja realmente clonar regra de Contrato origem ") + edtContrato->text().trimmed() + s(" e Identificador ") +
                  QString::number(origens.first()) + s(" para contrato ") + ContratoDestino + s(" ?")
            : s("Deseja realmente clonar a regra de contrato ?");
    if (!ui::confirm(pergunta, s("Clona Regra"), ui::PromptKind::Warning)) return;
    bool algum = false;
    // Stops at the first failure. With 4, 7 and 9 selected and 7 failing, 4 has been cloned and 9
    // is not tried; since one succeeded, the dialog is still accepted. If the first one fails it
    // stays open.
    for (int origem : origens) {
        if (!ClonarWorkflow(origem)) break;
        algum = true;
    }
    if (algum) accept();
}

// Turns an exception from the cloning into a message and false, which ends the loop in
// ClonarSelecionados. A new rules object is built for each call, so no group ids carry over from
// one clone to the next.
bool TFrm_WorkFlow_Contrato_Clone::ClonarWorkflow(int origem)
{
    try {
        U_WorkFlow_Contrato_Regras(core::database()).ClonarRegra(origem, ContratoDestino);
        return true;
    } catch (const std::exception& e) {
        ui::information(s("Erro ao tentar clonar regra para o contrato: ") + QString::fromUtf8(e.what()));
        return false;
    }
}

} // namespace lavrix::catalogues
