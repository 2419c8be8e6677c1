/*
 * Builds the scrolling form that edits one workflow rule in three columns: rule and owner,
 * recipients and conditions, executions. Bound controls exchange their values with the record set
 * qryWorkFlow, while the deadline unit and the owner are unbound: handlers write them when the
 * user chooses, and mostraLinha loads them back. A rule works in one of two ways, firing a
 * deadline (disparar_prazo) or changing the lawyers (AlteraAdvogado), and HabilitaDestinatarios
 * and HabilitaResponsaveis enable the half that applies. UsaRoleta adds security groups as a
 * possible owner or responsible. The owner list starts empty, so mostraLinha or preparaInsercao
 * has to run before an owner can be chosen.
 */
#include "catalogues/screens/painelregraworkflow.h"

#include "catalogues/rules/ajustecatalogos.h"
#include "catalogues/screens/listasworkflow.h"
#include "core/datamodule/tdatam_ger.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordset.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/listarestrita.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace lavrix::catalogues {

using ui_common::botao;

namespace {

using ::lavrix::text::s;

// Position of "Grupo de Segurança" in kDonos, and so the dono_prazo value that stands for a group
// as owner. It must change together with that list.
constexpr int kDonoGrupoRegra = 5;

// Null and 0 both count as unchecked; another number counts as checked.
bool marcadoRegra(const QVariant& v) { return !v.isNull() && v.toInt() != 0; }
QString textoRegra(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// The position in this list is what dono_prazo stores, so reordering it would change the meaning
// of saved rules. The group must stay last, because preencheDono leaves it out by stopping after
// five items.
const char* const kDonos[] = {"Usuário", "Advogado Sócio", "Correspondente", "Resp.da Pasta",
                              "Resp.Pela Inclusão ( da movimentação )", "Grupo de Segurança"};

QComboBox* combo(QWidget* parent, const char* nome)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(nome));
    c->setMinimumWidth(120);
    return c;
}

// Used instead of combo where the offered rows depend on a condition; the constructor gives these
// lists their filters at its end.
ui_common::ListaRestrita* comboFiltrado(QWidget* parent, const char* nome)
{
    auto* c = new ui_common::ListaRestrita(parent);
    c->setObjectName(QString::fromLatin1(nome));
    c->setMinimumWidth(120);
    return c;
}

QCheckBox* caixa(QWidget* parent, const char* nome, const char* texto)
{
    auto* c = new QCheckBox(s(texto), parent);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

// The button does nothing by itself: linha connects it when it is given fields, and the owner,
// polo and responsible rows connect theirs separately.
QPushButton* botaoLimpa(QWidget* parent, const char* nome)
{
    QPushButton* b = botao(parent, nome, s("X"));
    b->setToolTip(s("Limpar"));
    b->setFixedWidth(26);
    return b;
}

QPushButton* botaoAjuda(QWidget* parent, const char* nome)
{
    QPushButton* b = botao(parent, nome, s("?"));
    b->setFixedWidth(26);
    return b;
}

// Stores the number as item data beside the text, so a value need not equal its position: in
// "Tratamento da dependência" the first item, at position 0, carries 1.
void fixos(QComboBox* c, std::initializer_list<std::pair<const char*, int>> itens)
{
    for (const auto& [texto, valor] : itens) c->addItem(s(texto), valor);
}

} // namespace

// The record sets come from the caller and are read again by the handlers and list filters long
// after construction, so they must outlive the panel.
PainelRegraWorkflow::PainelRegraWorkflow(db::RecordSet* workflow, const ListasRegraWorkflow& l, QWidget* parent)
    : QScrollArea(parent), qryWorkFlow(workflow), listas(l.listas), qryGrupoUsuario(l.gruposUsuario),
      qrySecGrupoRoleta(l.gruposRoleta), qryAdvResp(l.advogadosResp), qryAdvSocio(l.advogadosSocio),
      qryAdvCorresp(l.advogadosCorresp), qryConta(l.contas)
{
    auto* area = this;
    area->setObjectName(s("tsDados"));
    area->setWidgetResizable(true);
    auto* corpo = new QWidget;
    corpo->setObjectName(s("pnlRegra"));
    auto* colunas = new QHBoxLayout(corpo);
    db::RecordSet* q = qryWorkFlow;

    // Builds "label, control, clear button" rows; the clear button empties
    // the given fields.
    const auto linha = [this](QGridLayout* g, int r, const QString& rotulo, QWidget* controle, const char* limpa = nullptr,
                              QStringList campos = {}) -> QPushButton* {
        // The label takes the control's parent, so a row built inside a group box stays wholly
        // inside it.
        auto* l = new QLabel(rotulo, controle->parentWidget());
        l->setBuddy(controle);
        g->addWidget(l, r, 0);
        g->addWidget(controle, r, 1);
        // Without a button name the row has only two cells and the result is null; callers that
        // keep the button must pass a name.
        if (!limpa) return nullptr;
        QPushButton* b = botaoLimpa(controle->parentWidget(), limpa);
        g->addWidget(b, r, 2);
        // The field list is captured by copy because the handler runs after this call has
        // returned. With an empty list the button is left unconnected for the caller.
        if (!campos.isEmpty()) ui::conecta(b, &QPushButton::clicked, this, [this, campos] { limpaCampos(campos); });
        return b;
    };
    // Binds a code list whose key is Codigo and whose shown text is Descricao; the three rule
    // codes and the reference code differ only in the field they fill.
    const auto codMov = [this, q](QWidget* pai, const char* nome, const char* campo) {
        ui_common::ListaRestrita* c = comboFiltrado(pai, nome);
        db::bindLookupCombo(c, q, QString::fromLatin1(campo), listas->qryCodMov, s("Codigo"), s("Descricao"));
        return c;
    };
    // Same binding for a plain combo, with the key and shown columns chosen by the caller, since
    // the lists name them differently: Codigo, SecG_id, id_advogado or Status.
    const auto lookup = [q](QWidget* pai, const char* nome, const char* campo, db::RecordSet* lista, const char* chave,
                            const char* exibido) {
        QComboBox* c = combo(pai, nome);
        db::bindLookupCombo(c, q, QString::fromLatin1(campo), lista, QString::fromLatin1(chave), QString::fromLatin1(exibido));
        return c;
    };

    // --- the rule ---
    auto* esquerda = new QVBoxLayout;
    auto* gbRegra = new QGroupBox(s("Regra"), corpo);
    gbRegra->setObjectName(s("gbRegra"));
    auto* gr = new QGridLayout(gbRegra);
    // Next free grid row. It is advanced with each row added and set back to 0 for the next group
    // box, so rows can be inserted without renumbering.
    int r = 0;
    cbDisparo = codMov(gbRegra, "cbDisparo", "movimentacao_disparo");
    linha(gr, r++, s("Movimentação \"Disparo\""), cbDisparo);
    cbResultante = codMov(gbRegra, "cbResultante", "movimentacao_resultante");
    // One button empties both the resulting deadline and the generated movement; the movement's
    // own row, added next, has no clear button.
    linha(gr, r++, s("Prazo \"Resultante\""), cbResultante, "btnLimpaResultante",
          {s("movimentacao_resultante"), s("movimentacao_gerada")});
    ui_common::ListaRestrita* cbGerada = codMov(gbRegra, "cbGerada", "movimentacao_gerada");
    linha(gr, r++, s("Movimentação 'resultante'"), cbGerada);
    cbReferencia = codMov(gbRegra, "cbReferencia", "movimentacao_referencia");
    linha(gr, r++, s("Prazo \"referência\""), cbReferencia, "btnLimpaReferencia", {s("movimentacao_referencia")});
    QComboBox* cbConsiderar = combo(gbRegra, "cbConsiderarReferencia");
    fixos(cbConsiderar, {{"Não Considerar", 0}, {"Considerar gerando Prazo Posterior", 1}, {"Considerar gerando Prazo Anterior", 2}});
    db::bindComboBox(cbConsiderar, q, s("considerar_referencia"));
    linha(gr, r++, s("Tratamento da referência"), cbConsiderar);
    // Several controls share one row by sitting in a holder widget, because linha places a single
    // control in the middle column.
    auto* prazo = new QWidget(gbRegra);
    auto* lp = new QHBoxLayout(prazo);
    lp->setContentsMargins(0, 0, 0, 0);
    auto* edtPrazo = new QLineEdit(prazo);
    edtPrazo->setObjectName(s("edtPrazo"));
    edtPrazo->setMaximumWidth(70);
    db::bindEdit(edtPrazo, q, s("prazo"));
    cbTipoPrazo = combo(prazo, "cbTipoPrazo");
    // The order matters: the activated handler stores position + 1 in prazo_tipo and mostraLinha
    // subtracts it again. "Meses" is at position 2 and is stored as 3.
    cbTipoPrazo->addItems({s("Dias Úteis"), s("Dias Corridos"), s("Meses"), s("Anos"), s("Dias Mistos")});
    lp->addWidget(edtPrazo);
    lp->addWidget(cbTipoPrazo, 1);
    linha(gr, r++, s("Prazo(Qtd)"), prazo);
    QComboBox* cbTratamento = combo(gbRegra, "cbTratamento");
    fixos(cbTratamento, {{"Bloquear Movimentação", 1}, {"Não Disparar/Executar", 2}, {"Ignorar Dependência", 3}});
    db::bindComboBox(cbTratamento, q, s("tratamento_dependencia"));
    linha(gr, r++, s("Tratamento da dependência"), cbTratamento);
    auto* avisar = new QWidget(gbRegra);
    auto* la = new QHBoxLayout(avisar);
    la->setContentsMargins(0, 0, 0, 0);
    edtAvisarAntes = new QLineEdit(avisar);
    edtAvisarAntes->setObjectName(s("edtAvisarAntes"));
    edtAvisarAntes->setMaximumWidth(70);
    db::bindEdit(edtAvisarAntes, q, s("AvisarAntes"));
    QCheckBox* chkFatal = caixa(avisar, "chkPrazoFatal", "Prazo fatal");
    db::bindCheckBox(chkFatal, q, s("prazo_fatal"), 1, 0);
    auto* edtFatalDias = new QLineEdit(avisar);
    edtFatalDias->setObjectName(s("edtPrazoFatalDias"));
    edtFatalDias->setMaximumWidth(60);
    db::bindEdit(edtFatalDias, q, s("prazo_fatal_dias"));
    la->addWidget(edtAvisarAntes);
    la->addSpacing(12);
    la->addWidget(chkFatal);
    la->addWidget(new QLabel(s("Dias ( - )"), avisar));
    la->addWidget(edtFatalDias);
    la->addStretch();
    linha(gr, r++, s("Dias - avisar antes"), avisar);
    auto* calc = new QWidget(gbRegra);
    auto* lc = new QHBoxLayout(calc);
    lc->setContentsMargins(0, 0, 0, 0);
    QCheckBox* chkCalc = caixa(calc, "chkCalcPrazoDataMov", "Calcula prazo pela data de movimentação");
    db::bindCheckBox(chkCalc, q, s("calc_prazo_data_mov"), 1, 0);
    QPushButton* ajudaCalc = botaoAjuda(calc, "btnAjudaCalcPrazo");
    lc->addWidget(chkCalc);
    lc->addWidget(ajudaCalc);
    lc->addStretch();
    // A row without a label, placed from the second column on and spanning the clear button's
    // column as well.
    gr->addWidget(calc, r++, 1, 1, 2);
    auto* opcoes = new QWidget(gbRegra);
    auto* lo = new QHBoxLayout(opcoes);
    lo->setContentsMargins(0, 0, 0, 0);
    chkDispararPrazo = caixa(opcoes, "chkDispararPrazo", "Disparar Prazo");
    db::bindCheckBox(chkDispararPrazo, q, s("disparar_prazo"), 1, 0);
    chkAlteraAdvogado = caixa(opcoes, "chkAlteraAdvogado", "Altera Advogado");
    db::bindCheckBox(chkAlteraAdvogado, q, s("AlteraAdvogado"), 1, 0);
    QPushButton* ajudaAltera = botaoAjuda(opcoes, "btnAjudaAlteraAdvogado");
    lo->addWidget(chkDispararPrazo);
    lo->addSpacing(12);
    lo->addWidget(chkAlteraAdvogado);
    lo->addWidget(ajudaAltera);
    lo->addStretch();
    gr->addWidget(opcoes, r++, 1, 1, 2);
    auto* roleta = new QWidget(gbRegra);
    auto* lr = new QHBoxLayout(roleta);
    lr->setContentsMargins(0, 0, 0, 0);
    chkUsaRoleta = caixa(roleta, "chkUsaRoleta", "Utiliza Roleta de Prazos");
    db::bindCheckBox(chkUsaRoleta, q, s("UsaRoleta"), 1, 0);
    QPushButton* ajudaRoleta = botaoAjuda(roleta, "btnAjudaRoleta");
    lr->addWidget(chkUsaRoleta);
    lr->addWidget(ajudaRoleta);
    lr->addStretch();
    gr->addWidget(roleta, r++, 1, 1, 2);
    QComboBox* cbEstrategico = combo(gbRegra, "cbEstrategico");
    fixos(cbEstrategico, {{"Todos os processos", 0}, {"Apenas os processos Estratégicos", 1}, {"Apenas os processos Não Estratégicos", 2}});
    db::bindComboBox(cbEstrategico, q, s("GerarPrazoParaProcEstrategico"));
    linha(gr, r++, s("Gerar prazo para"), cbEstrategico);
    auto* edtObs = new QPlainTextEdit(gbRegra);
    edtObs->setObjectName(s("edtObservacao"));
    edtObs->setMaximumHeight(70);
    db::bindMemo(edtObs, q, s("observacao"));
    linha(gr, r++, s("Observação"), edtObs);
    esquerda->addWidget(gbRegra);

    // --- the owner ---
    gbDono = new QGroupBox(s("Dono do Prazo"), corpo);
    gbDono->setObjectName(s("gbDono"));
    auto* gd = new QGridLayout(gbDono);
    // Left empty here, since its items depend on the roulette; preencheDono fills it.
    cbDonoPrazo = combo(gbDono, "cbDonoPrazo");
    gd->addWidget(cbDonoPrazo, 0, 0);
    cbDonoUsuario = lookup(gbDono, "cbDonoUsuario", "dono_prazo_usuario", listas->qryAdvogados, "Codigo", "Nome");
    cbDonoGrupo = lookup(gbDono, "cbDonoGrupo", "SecG_Id_Dono", qrySecGrupoRoleta, "SecG_id", "SecG_descricao");
    // The user list and the group list share one cell; ajustaDono shows at most one of them,
    // according to the chosen owner.
    gd->addWidget(cbDonoUsuario, 0, 1);
    gd->addWidget(cbDonoGrupo, 0, 1);
    btnLimpaDono = botaoLimpa(gbDono, "btnLimpaDono");
    gd->addWidget(btnLimpaDono, 0, 2);
    gd->setColumnStretch(1, 1);
    esquerda->addWidget(gbDono);
    esquerda->addStretch();
    colunas->addLayout(esquerda, 1);

    // --- the recipients ---
    auto* meio = new QVBoxLayout;
    gbDestinatarios = new QGroupBox(s("Destinatários"), corpo);
    gbDestinatarios->setObjectName(s("gbDestinatarios"));
    auto* gdest = new QGridLayout(gbDestinatarios);
    r = 0;
    linha(gdest, r++, s("Usuário"), lookup(gbDestinatarios, "cbAdvogado", "advogado", listas->qryAdvogados, "Codigo", "Nome"),
          "btnLimpaAdvogado", {s("advogado")});
    linha(gdest, r++, s("Grupos de Advogados"),
          lookup(gbDestinatarios, "cbGrupoAdv", "grupoadv", listas->qryGrupoAdv, "codigo", "descricao"), "btnLimpaGrupoAdv",
          {s("grupoadv")});
    linha(gdest, r++, s("Setor de Custo"),
          lookup(gbDestinatarios, "cbSetorDisparo", "setor_disparo", listas->qrySetor, "Codigo", "Descricao"),
          "btnLimpaSetorDisparo", {s("setor_disparo")});
    // A filtered list rather than a plain lookup, because inactive groups, and on request those
    // outside the roulette, must be kept out of the choice.
    cbGrupoUsuario = comboFiltrado(gbDestinatarios, "cbGrupoUsuario");
    db::bindLookupCombo(cbGrupoUsuario, q, s("grupo_usuario"), qryGrupoUsuario, s("SecG_id"), s("SecG_descricao"));
    linha(gdest, r++, s("Grupo de Segurança"), cbGrupoUsuario, "btnLimpaGrupoUsuario", {s("grupo_usuario")});
    chkMostrarSoRoleta = caixa(gbDestinatarios, "chkMostrarSoRoleta", "Mostrar só grupos de roleta");
    gdest->addWidget(chkMostrarSoRoleta, r++, 1, 1, 2);
    // Runs parallel to campos below: position i ties a check box to its field, so 0 pairs
    // chkPrazoRespPasta with prazo_resp_pasta. An entry added to one array needs its partner in
    // the other and a higher loop limit.
    const std::pair<const char*, const char*> prazos[] = {{"chkPrazoRespPasta", "Prazo p/ Responsável da pasta"},
                                                          {"chkPrazoCriadorMov", "Prazo p/ Resp. pela inclusão (da movimentação)"},
                                                          {"chkPrazoSocio", "Prazo p/ Advogado Sócio"},
                                                          {"chkPrazoCorresp", "Prazo p/ Correspondente"},
                                                          {"chkDispararEmail", "Disparar e-mail para o destinatário"},
                                                          {"chkEmailResponsavel", "Disparar e-mail para o responsável da pasta"},
                                                          {"chkEmailCliente", "Disparar e-mail para o cliente"}};
    const char* const campos[] = {"prazo_resp_pasta", "prazo_criador_mov", "prazo_advogadosocio_pasta", "prazo_correspondente_pasta",
                                  "disparar_email", "disparar_email_responsavel", "disparar_email_cliente"};
    for (int i = 0; i < 7; ++i) {
        QCheckBox* c = caixa(gbDestinatarios, prazos[i].first, prazos[i].second);
        db::bindCheckBox(c, q, QString::fromLatin1(campos[i]), 1, 0);
        gdest->addWidget(c, r++, 0, 1, 3);
        // Kept so that HabilitaDestinatarios can switch these boxes together.
        m_emailsPrazos << c;
    }
    gdest->setColumnStretch(1, 1);
    meio->addWidget(gbDestinatarios);

    // --- the conditions ---
    auto* gbCond = new QGroupBox(s("Condições"), corpo);
    gbCond->setObjectName(s("gbCondicoes"));
    auto* gc = new QGridLayout(gbCond);
    r = 0;
    cbUnidade = comboFiltrado(gbCond, "cbUnidade");
    db::bindLookupCombo(cbUnidade, q, s("Unidade"), listas->qryUnidade, s("Codigo"), s("Descricao"));
    linha(gc, r++, s("Unidade"), cbUnidade, "btnLimpaUnidade", {s("Unidade")});
    linha(gc, r++, s("Tipo de Projeto"), lookup(gbCond, "cbTipoProjeto", "TipoProjeto", listas->qryTipoP, "Codigo", "Descricao"),
          "btnLimpaTipoProjeto", {s("TipoProjeto")});
    linha(gc, r++, s("Decisão"), lookup(gbCond, "cbDecisao", "Decisao", listas->qryDecisoes, "Codigo", "Descricao"),
          "btnLimpaDecisao", {s("Decisao")});
    linha(gc, r++, s("Local"), lookup(gbCond, "cbLocal", "local_condicao", listas->qryTribunais, "Codigo", "Descricao"),
          "btnLimpaLocal", {s("local_condicao")});
    linha(gc, r++, s("Setor de Custo"), lookup(gbCond, "cbSetorCondicao", "setor_condicao", listas->qrySetor, "Codigo", "Descricao"),
          "btnLimpaSetorCondicao", {s("setor_condicao")});
    linha(gc, r++, s("Fase do Projeto"), lookup(gbCond, "cbFaseCondicao", "fase_condicao", listas->qryFaseP, "Codigo", "Descricao"),
          "btnLimpaFaseCondicao", {s("fase_condicao")});
    cbConta = lookup(gbCond, "cbContaIdentificadora", "ContaIdentificadora", qryConta, "Codigo", "Descricao");
    // The row counter is not advanced in this call, because the next line still needs the same row
    // to find the label linha created. Label, list and button are kept so that mostraModo can hide
    // the whole row.
    btnLimpaConta = linha(gc, r, s("Conta Identificadora"), cbConta, "btnLimpaConta", {s("ContaIdentificadora")});
    lblConta = qobject_cast<QLabel*>(gc->itemAtPosition(r++, 0)->widget());
    gbPolo = new QGroupBox(s(" Polo "), gbCond);
    gbPolo->setObjectName(s("gbPolo"));
    auto* lpolo = new QHBoxLayout(gbPolo);
    cbPolo = combo(gbPolo, "cbPolo");
    lpolo->addWidget(cbPolo, 1);
    QPushButton* limpaPolo = botaoLimpa(gbPolo, "btnLimpaPolo");
    lpolo->addWidget(limpaPolo);
    ui::conecta(limpaPolo, &QPushButton::clicked, this, [this] { limpaCampos({s("Polo")}); });
    // Fills the items before the field is bound. It needs gbPolo and cbPolo to exist already, as
    // it may also change the group's title.
    aplicaPolo();
    db::bindComboBox(cbPolo, q, s("Polo"));
    gc->addWidget(gbPolo, r++, 0, 1, 3);
    gc->setColumnStretch(1, 1);
    meio->addWidget(gbCond);
    meio->addStretch();
    colunas->addLayout(meio, 1);

    // --- the executions ---
    auto* direita = new QVBoxLayout;
    auto* gbExec = new QGroupBox(s("Execuções"), corpo);
    gbExec->setObjectName(s("gbExecucoes"));
    auto* ge = new QGridLayout(gbExec);
    r = 0;
    linha(ge, r++, s("Fase do Projeto"), lookup(gbExec, "cbFaseProjeto", "fase_projeto", listas->qryFaseP, "Codigo", "Descricao"),
          "btnLimpaFaseProjeto", {s("fase_projeto")});
    linha(ge, r++, s("Status Pasta"), lookup(gbExec, "cbStatusPasta", "status_pasta", listas->qryStatusPasta, "Status", "Status"),
          "btnLimpaStatusPasta", {s("status_pasta")});
    QComboBox* cbStatusProcesso = combo(gbExec, "cbStatusProcesso");
    cbStatusProcesso->addItems({s("Não aplicável"), s("Ativo"), s("Suspenso"), s("Encerrado")});
    db::bindComboBox(cbStatusProcesso, q, s("status_processo"));
    linha(ge, r++, s("Status Processo"), cbStatusProcesso, "btnLimpaStatusProcesso", {s("status_processo")});
    // Describes one responsible's controls and fields. The last three members point at the panel's
    // own pointers, which the loop below fills, so the later methods can reach the controls by
    // name.
    struct Responsavel {
        const char* rotulo;
        const char* combo;
        const char* grupo;
        const char* caixa;
        const char* limpa;
        const char* campoAdv;
        const char* campoGrupo;
        const char* usa;
        db::RecordSet* lista;
        QComboBox** cAdv;
        QComboBox** cGrupo;
        QCheckBox** cUsa;
    };
    // The three rows differ only in names, fields and lawyer list; the group choice of each comes
    // from the same roulette groups.
    const Responsavel resp[] = {
        {"Advogado Responsável", "cbAdvResp", "cbGrupoResp", "chkUsaGrupoResp", "btnLimpaResp", "Id_AdvogadoResp", "SecG_IDResp",
         "UsaGrupoResp", qryAdvResp, &cbAdvResp, &cbGrupoResp, &chkUsaGrupoResp},
        {"Advogado Sócio", "cbAdvSocio", "cbGrupoSocio", "chkUsaGrupoSocio", "btnLimpaSocio", "Id_AdvogadoSocio", "SecG_IDSocio",
         "UsaGrupoSocio", qryAdvSocio, &cbAdvSocio, &cbGrupoSocio, &chkUsaGrupoSocio},
        {"Advogado Correspondente", "cbAdvCorresp", "cbGrupoCorresp", "chkUsaGrupoCorresp", "btnLimpaCorresp", "Id_AdvogadoCorresp",
         "SecG_IDCorresp", "UsaGrupoCorresp", qryAdvCorresp, &cbAdvCorresp, &cbGrupoCorresp, &chkUsaGrupoCorresp}};
    // Each responsible takes two grid rows: the choice with its clear button, then the check box
    // that switches between lawyer and group. Lawyer and group lists share one cell, so the group
    // starts hidden, and ajustaGruposExecucao swaps them from then on.
    for (const Responsavel& x : resp) {
        auto* rotulo = new QLabel(s(x.rotulo), gbExec);
        *x.cAdv = lookup(gbExec, x.combo, x.campoAdv, x.lista, "id_advogado", "Nome");
        *x.cGrupo = lookup(gbExec, x.grupo, x.campoGrupo, qrySecGrupoRoleta, "SecG_id", "SecG_descricao");
        (*x.cGrupo)->setVisible(false);
        *x.cUsa = caixa(gbExec, x.caixa, "Grupo de Segurança");
        (*x.cUsa)->setEnabled(false);
        db::bindCheckBox(*x.cUsa, q, QString::fromLatin1(x.usa), 1, 0);
        QPushButton* limpa = botaoLimpa(gbExec, x.limpa);
        ge->addWidget(rotulo, r, 0);
        ge->addWidget(*x.cAdv, r, 1);
        ge->addWidget(*x.cGrupo, r, 1);
        ge->addWidget(limpa, r++, 2);
        ge->addWidget(*x.cUsa, r++, 1);
        // The check box is left out on purpose: its enabling depends on the roulette as well,
        // which ajustaGruposExecucao decides.
        m_responsaveis << rotulo << *x.cAdv << *x.cGrupo << limpa;
        // Copied into strings so that the handler does not refer to x, which lives only as long as
        // this constructor.
        const QString usa = QString::fromLatin1(x.usa), campoAdv = QString::fromLatin1(x.campoAdv),
                      campoGrupo = QString::fromLatin1(x.campoGrupo);
        // The field to clear is picked at the time of the click: with UsaGrupoResp at 1 the button
        // empties SecG_IDResp, with 0 or null it empties Id_AdvogadoResp. The hidden alternative
        // keeps its value.
        ui::conecta(limpa, &QPushButton::clicked, this, [this, usa, campoAdv, campoGrupo] {
            limpaCampos({marcadoRegra(qryWorkFlow->value(usa)) ? campoGrupo : campoAdv});
        });
        ui::conecta(*x.cUsa, &QCheckBox::clicked, this, [this] { ajustaGruposExecucao(); });
    }
    ge->setColumnStretch(1, 1);
    direita->addWidget(gbExec);
    direita->addStretch();
    colunas->addLayout(direita, 1);
    // The body has no parent until this point; setWidget makes the scroll area its owner. The
    // layout is already installed, as Qt requires before this call.
    area->setWidget(corpo);

    // The unit choice and the owner choice write their fields.
    ui::conecta(cbTipoPrazo, &QComboBox::activated, this, [this](int i) {
        // There must be a row to write to: a closed set is refused, and an empty one is accepted
        // only while it is editing.
        if (!qryWorkFlow->isActive() || (qryWorkFlow->isEmpty() && !qryWorkFlow->isEditing())) return;
        if (!qryWorkFlow->isEditing()) qryWorkFlow->edit();
        qryWorkFlow->setValue(s("prazo_tipo"), i + 1);
    });
    ui::conecta(cbDonoPrazo, &QComboBox::activated, this, [this](int i) {
        if (!qryWorkFlow->isActive() || (qryWorkFlow->isEmpty() && !qryWorkFlow->isEditing())) return;
        if (!qryWorkFlow->isEditing()) qryWorkFlow->edit();
        // The position is stored as it is, without the + 1 used for the unit: "Usuário" is 0 and
        // "Grupo de Segurança" is 5.
        qryWorkFlow->setValue(s("dono_prazo"), i);
        ajustaDono();
    });
    ui::conecta(btnLimpaDono, &QPushButton::clicked, this, [this] { limpaDono(); });
    ui::conecta(chkUsaRoleta, &QCheckBox::clicked, this, [this] { UsaRoletaClick(); });
    ui::conecta(chkMostrarSoRoleta, &QCheckBox::clicked, this, [this] { filtraGrupos(); });
    // The clicked signal comes from the user and not from setChecked, so showing another row does
    // not run this and cannot wipe its fields.
    ui::conecta(chkAlteraAdvogado, &QCheckBox::clicked, this, [this](bool marcada) {
        // Keeps the two ways of working opposite: checking this box turns disparar_prazo off, and
        // unchecking it turns it back on.
        if (qryWorkFlow->isEditing()) qryWorkFlow->setValue(s("disparar_prazo"), marcada ? 0 : 1);
        if (marcada && qryWorkFlow->isEditing()) {
            // A rule that changes lawyers fires no deadline, so the deadline's result, recipients
            // and notices are emptied. Unchecking the box later does not bring these values back.
            for (const char* f : {"movimentacao_resultante", "advogado", "grupoadv", "setor_disparo"})
                qryWorkFlow->setValue(QString::fromLatin1(f), QVariant());
            qryWorkFlow->setValue(s("SecG_Id_Dono"), -1);
            qryWorkFlow->setValue(s("grupo_usuario"), -1);
            for (const char* f : {"disparar_email", "disparar_email_responsavel", "disparar_email_cliente", "prazo_resp_pasta",
                                  "prazo_criador_mov", "prazo_advogadosocio_pasta", "prazo_correspondente_pasta"})
                qryWorkFlow->setValue(QString::fromLatin1(f), 0);
            qryWorkFlow->setValue(s("dono_prazo"), 3);
            // Setting the index in code does not raise activated, so field, list and visible owner
            // controls are each brought to "Resp.da Pasta" here.
            cbDonoPrazo->setCurrentIndex(3);
            ajustaDono();
        }
        // The two calls take opposite arguments because each parameter names the condition that
        // disables its controls: checked means recipients off and responsibles on.
        HabilitaDestinatarios(marcada);
        HabilitaResponsaveis(!marcada);
        ajustaGruposExecucao();
    });
    // Mirror of the handler above, with the arguments reversed. It only switches the modes and
    // does not empty the lawyer fields.
    ui::conecta(chkDispararPrazo, &QCheckBox::clicked, this, [this](bool marcada) {
        if (qryWorkFlow->isEditing()) qryWorkFlow->setValue(s("AlteraAdvogado"), marcada ? 0 : 1);
        HabilitaResponsaveis(marcada);
        HabilitaDestinatarios(!marcada);
        ajustaGruposExecucao();
    });
    ui::conecta(edtAvisarAntes, &QLineEdit::editingFinished, this, [this] { avisarAntesSaiu(); });
    ui::conecta(ajudaRoleta, &QPushButton::clicked, this, [] {
        ui::information(s("Essa opção permite informar um grupo de segurança como destinatário do prazo, dono do prazo ou "
                          "responsáveis da pasta.\rA cada acionamento de prazos, um usuário do grupo de segurança será selecionado "
                          "como destinatário ou dono do prazo.\rNo próximo acionamento, outro usuário será selecionado, até que "
                          "todos os usuários do grupo tenham recebido prazos."));
    });
    ui::conecta(ajudaCalc, &QPushButton::clicked, this, [] {
        ui::information(s("Atenção! \rPara prazos automáticos gerados a partir de movimentações, cuja data seja baseada na \rdata "
                          "da movimentação, a data de inserção do prazo será igual à data da movimentação."));
    });
    ui::conecta(ajudaAltera, &QPushButton::clicked, this, [] {
        ui::information(s("Ao utilizar este tipo de regra, não será possível disparar prazo nela. \rPois caso haja disparo de prazos "
                          "para os responsáveis da pasta poderá haver conflito."));
    });

    // Only active codes are offered (stored inactive ones still show).
    const auto ativo = [this](int i) {
        // A null status becomes empty text and matches neither spelling, so a code without a
        // status is not offered.
        const QString st = textoRegra(listas->qryCodMov->valueAt(i, s("Status")));
        return st == QLatin1String("Ativo") || st == QLatin1String("A");
    };
    cbDisparo->setFiltro(ativo);
    // Copies the first filter instead of referring to it, since both are called after the
    // constructor has ended. A null SomentePastas reads as 0 and lets the code through.
    const auto ativoPasta = [this, ativo](int i) {
        return ativo(i) && listas->qryCodMov->valueAt(i, s("SomentePastas")).toInt() == 0;
    };
    cbResultante->setFiltro(ativoPasta);
    cbReferencia->setFiltro(ativoPasta);
    cbUnidade->setFiltro([this](int i) { return listas->qryUnidade->valueAt(i, s("inativo")).toInt() == 0; });
    // The check box is read on each call, so the filter follows its current state. An inactive
    // group is refused first, whether or not it takes part in the roulette.
    cbGrupoUsuario->setFiltro([this](int i) {
        if (qryGrupoUsuario->valueAt(i, s("Inativo")).toInt() != 0) return false;
        return !chkMostrarSoRoleta->isChecked() || qryGrupoUsuario->valueAt(i, s("ParticipaRoleta")).toInt() == 1;
    });
}


// Refills the owner list with six items, or five without the group, and keeps the current position
// where it still exists. Position 3 survives both ways, while 5 becomes -1 when the group is
// dropped.
void PainelRegraWorkflow::preencheDono(bool comGrupo)
{
    // Read before clear(), which would lose it.
    const int atual = cbDonoPrazo->currentIndex();
    // Keeps the clearing and refilling from being announced as changes of choice.
    const QSignalBlocker b(cbDonoPrazo);
    cbDonoPrazo->clear();
    for (int i = 0; i < (comGrupo ? 6 : 5); ++i) cbDonoPrazo->addItem(s(kDonos[i]));
    // Needed even when nothing was chosen: Qt selects the first item added to an empty list, which
    // would show "Usuário" as the owner.
    cbDonoPrazo->setCurrentIndex(atual < cbDonoPrazo->count() ? atual : -1);
}

// Returns the texts now in the list, so the result has five or six entries depending on the last
// fill, and none before the first.
QStringList PainelRegraWorkflow::itensDono() const
{
    QStringList itens;
    for (int i = 0; i < cbDonoPrazo->count(); ++i) itens << cbDonoPrazo->itemText(i);
    return itens;
}

// Decides by the position shown in the list, not by the field, so the list must be set before this
// is called. Positions 1 to 4 and -1 need no further choice and hide both lists and the button.
void PainelRegraWorkflow::ajustaDono()
{
    const int dono = cbDonoPrazo->currentIndex();
    cbDonoUsuario->setVisible(dono == 0);
    cbDonoGrupo->setVisible(dono == kDonoGrupoRegra);
    btnLimpaDono->setVisible(dono == 0 || dono == kDonoGrupoRegra);
}

// Takes its decisions from the record's fields, so it can be called after any change of mode, flag
// or row. Without a usable row the check boxes are disabled and the lawyer lists are shown.
void PainelRegraWorkflow::ajustaGruposExecucao()
{
    const bool ativa = qryWorkFlow->isActive() && (!qryWorkFlow->isEmpty() || qryWorkFlow->isEditing());
    const bool roleta = ativa && marcadoRegra(qryWorkFlow->value(s("UsaRoleta")));
    const bool altera = ativa && marcadoRegra(qryWorkFlow->value(s("AlteraAdvogado")));
    const struct {
        QCheckBox* usa;
        QComboBox* adv;
        QComboBox* grupo;
    } trios[] = {{chkUsaGrupoResp, cbAdvResp, cbGrupoResp},
                 {chkUsaGrupoSocio, cbAdvSocio, cbGrupoSocio},
                 {chkUsaGrupoCorresp, cbAdvCorresp, cbGrupoCorresp}};
    const char* const flags[] = {"UsaGrupoResp", "UsaGrupoSocio", "UsaGrupoCorresp"};
    for (int i = 0; i < 3; ++i) {
        // A group may be chosen only when the rule both uses the roulette and changes the lawyers;
        // with either one off the box is disabled.
        trios[i].usa->setEnabled(roleta && altera);
        // Visibility follows the stored flag alone, so a row saved with a group still shows it
        // while its check box is disabled.
        const bool grupo = ativa && marcadoRegra(qryWorkFlow->value(QString::fromLatin1(flags[i])));
        trios[i].adv->setVisible(!grupo);
        trios[i].grupo->setVisible(grupo);
    }
}

// The argument is the reason to disable, not to enable: true switches the resulting deadline, the
// recipients and the owner off.
void PainelRegraWorkflow::HabilitaDestinatarios(bool alteraAdvogado)
{
    const bool on = !alteraAdvogado;
    cbResultante->setEnabled(on);
    gbDestinatarios->setEnabled(on);
    chkMostrarSoRoleta->setEnabled(on);
    for (QWidget* w : m_emailsPrazos) w->setEnabled(on);
    gbDono->setEnabled(on);
}

// Here too true disables. The closing call settles the group check boxes, which are not in
// m_responsaveis.
void PainelRegraWorkflow::HabilitaResponsaveis(bool dispararPrazo)
{
    for (QWidget* w : m_responsaveis) w->setEnabled(!dispararPrazo);
    ajustaGruposExecucao();
}

// Adapts owner and responsibles when the roulette is switched. Outside editing nothing is written
// and only the visibility and enabling of the execution groups are refreshed.
void PainelRegraWorkflow::UsaRoletaClick()
{
    if (!qryWorkFlow->isActive()) return;
    if (qryWorkFlow->isEditing()) {
        const bool roleta = chkUsaRoleta->isChecked();
        chkMostrarSoRoleta->setChecked(false);
        chkMostrarSoRoleta->setVisible(roleta);
        filtraGrupos();
        // Remembered before the refill, because preencheDono(false) turns position 5 into -1 and
        // the test below could no longer tell that a group was the owner.
        const int anterior = cbDonoPrazo->currentIndex();
        preencheDono(roleta);
        if (!roleta && anterior == kDonoGrupoRegra) {
            // A group cannot stay owner without the roulette, so the owner falls back to "Resp.da
            // Pasta". The field is written explicitly, as a change of index in code does not reach
            // the activated handler.
            cbDonoPrazo->setCurrentIndex(3);
            qryWorkFlow->setValue(s("dono_prazo"), 3);
        } else {
            cbDonoPrazo->setCurrentIndex(anterior);
        }
        // Clears the group owner and the three flags, so that the responsibles return to their
        // lawyer lists in the call at the end.
        if (!roleta) {
            qryWorkFlow->setValue(s("SecG_Id_Dono"), QVariant());
            for (const char* f : {"UsaGrupoResp", "UsaGrupoSocio", "UsaGrupoCorresp"}) qryWorkFlow->setValue(QString::fromLatin1(f), 0);
        }
        ajustaDono();
    }
    ajustaGruposExecucao();
}

void PainelRegraWorkflow::filtraGrupos()
{
    // The recipient group's list offers the active groups, and only those of
    // the roulette while "Mostrar só grupos de roleta" is checked; the
    // predicate is read when the list drops down.
    cbGrupoUsuario->update();
}

// Sets the given fields to null, first putting a browsed record in edit; one already being edited
// or inserted is left in its state. The groups are refreshed afterwards because a cleared field
// may affect what is shown.
void PainelRegraWorkflow::limpaCampos(const QStringList& campos)
{
    if (!qryWorkFlow->isActive() || (qryWorkFlow->isEmpty() && !qryWorkFlow->isEditing())) return;
    if (qryWorkFlow->state() == db::DataSetState::Browse) qryWorkFlow->edit();
    for (const QString& c : campos) qryWorkFlow->setValue(c, QVariant());
    ajustaGruposExecucao();
}

// Clears the list on view and leaves the owner type in dono_prazo as it is. As ajustaDono shows at
// most one of the two lists, at most one field is emptied.
void PainelRegraWorkflow::limpaDono()
{
    QStringList campos;
    if (cbDonoUsuario->isVisible()) campos << s("dono_prazo_usuario");
    if (cbDonoGrupo->isVisible()) campos << s("SecG_Id_Dono");
    if (!campos.isEmpty()) limpaCampos(campos);
}

// Accepts empty text and whole numbers from 0 to 250. Both "251" and "abc" bring the warning and
// return the focus to the field.
void PainelRegraWorkflow::avisarAntesSaiu()
{
    // The warning takes the focus from the field, which can raise editingFinished again; the flag
    // stops a second warning from opening over the first.
    if (m_validandoAvisar) return;
    const QString t = edtAvisarAntes->text().trimmed();
    if (t.isEmpty()) return;
    bool ok = false;
    const int v = t.toInt(&ok);
    if (ok && v >= 0 && v <= 250) return;
    m_validandoAvisar = true;
    ui::warning(s("Valor inválido!"));
    edtAvisarAntes->setFocus();
    m_validandoAvisar = false;
}

// Chooses the names of the sides according to the installation, while the stored numbers keep
// their places: 0 is "Ativo" or "Autor", 1 is "Passivo" or "Réu".
void PainelRegraWorkflow::aplicaPolo()
{
    const AjusteCatalogos ajuste = AjusteCatalogosDe(core::datamGer().instalacao());
    // Emptying first lets the list be filled again without repeating items.
    cbPolo->clear();
    if (ajuste.poloAtivoPassivo) {
        fixos(cbPolo, {{"Ativo", 0}, {"Passivo", 1}, {"Parte Interessada", 2}});
        if (!ajuste.tituloPolo.isEmpty()) gbPolo->setTitle(ajuste.tituloPolo);
        // In this naming the value 3 is offered only when the installation supplies a text for it;
        // the other naming always has it as "Autor/Réu".
        if (!ajuste.quartoPolo.isEmpty()) cbPolo->addItem(ajuste.quartoPolo, 3);
    } else {
        fixos(cbPolo, {{"Autor", 0}, {"Réu", 1}, {"Parte Interessada", 2}, {"Autor/Réu", 3}});
    }
}


// In the general mode the identifying account row is hidden as a whole and the trigger code is
// shown but cannot be changed.
void PainelRegraWorkflow::mostraModo(bool geral)
{
    for (QWidget* w : std::initializer_list<QWidget*>{lblConta, cbConta, btnLimpaConta}) w->setVisible(!geral);
    cbDisparo->setEnabled(!geral);
}

// Brings the unbound controls in line with the current row. Without a row no field is read, and
// the unit and owner positions are not reloaded.
void PainelRegraWorkflow::mostraLinha(bool comLinha)
{
    const bool roleta = comLinha && marcadoRegra(qryWorkFlow->value(s("UsaRoleta")));
    if (!roleta) chkMostrarSoRoleta->setChecked(false);
    chkMostrarSoRoleta->setVisible(roleta && gbDestinatarios->isVisible());
    // While the record is being edited the owner list is left as UsaRoletaClick or preparaInsercao
    // built it. The refill has to come before the owner's index is set further down, since
    // position 5 exists only in the longer list.
    if (!qryWorkFlow->isEditing()) preencheDono(roleta);
    if (comLinha) {
        const int tipo = qryWorkFlow->value(s("prazo_tipo")).toInt();
        // Stored 1 to 5 become positions 0 to 4. Null reads as 0 and, like 6, falls outside the
        // range and shows no choice.
        cbTipoPrazo->setCurrentIndex(tipo >= 1 && tipo <= 5 ? tipo - 1 : -1);
        const QVariant dono = qryWorkFlow->value(s("dono_prazo"));
        // Null is tested apart because toInt would turn it into 0 and show "Usuário" for a rule
        // without an owner.
        cbDonoPrazo->setCurrentIndex(dono.isNull() ? -1 : dono.toInt());
        const bool altera = marcadoRegra(qryWorkFlow->value(s("AlteraAdvogado")));
        HabilitaDestinatarios(altera);
        HabilitaResponsaveis(marcadoRegra(qryWorkFlow->value(s("disparar_prazo"))));
    }
    // Comes last, as it works from the owner position set above.
    ajustaDono();
}

// Sets the controls for a new rule: working days, "Resp.da Pasta" as owner, no roulette group,
// recipients enabled and responsibles disabled. It moves only the controls and does not write
// prazo_tipo or dono_prazo itself.
void PainelRegraWorkflow::preparaInsercao()
{
    preencheDono(false);
    cbTipoPrazo->setCurrentIndex(0);
    cbDonoPrazo->setCurrentIndex(3);
    ajustaDono();
    HabilitaDestinatarios(false);
    HabilitaResponsaveis(true);
}

// The general mode starts at the resulting deadline because mostraModo has disabled the trigger
// code, and a disabled control cannot take the focus.
void PainelRegraWorkflow::focaPrimeiro(bool geral)
{
    if (geral) cbResultante->setFocus();
    else cbDisparo->setFocus();
}

// Gives the list position, not the stored value: "Dias Úteis" returns 0 while prazo_tipo holds 1,
// and -1 means that nothing is chosen.
int PainelRegraWorkflow::tipoPrazo() const { return cbTipoPrazo->currentIndex(); }

} // namespace lavrix::catalogues
