// The contract's workflow rows: the save checks in their order, the list's
// texts, the tab driven through its controls over a saved contract (insert,
// save, the roulette and "Altera Advogado" controls, the rule-group guard,
// dependencies) and the deletions with their rule groups and dependencies.
#include "telacontratostest.h"
#include "contracts/data/exclusaocontrato.h"
#include "contracts/data/linhasworkflow.h"
#include "contracts/rules/gravacaoworkflow.h"
#include "core/serviceregistry.h"
#include "core/services/regrasworkflowcontrato.h"
#include "ui_common/listarestrita.h"
#include "ui_common/telasworkflowcontrato.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::contracts;

namespace {

// Groups: 1 takes part in the roulette, 2 does not, 3 takes part but is inactive.
GrupoSegurancaWorkflow grupoDeTeste(int id)
{
    // Groups 1 and 2 differ only in the second flag, roulette participation, and 1 and 3 only in
    // the third, inactive. Each refusal about a group can thus be traced to one property. An
    // unlisted id yields the default-constructed value.
    switch (id) {
    case 1: return {true, true, false};
    case 2: return {true, false, false};
    case 3: return {true, true, true};
    default: return {};
    }
}

// Table-driven: each case changes one aspect of a saveable row and states the refusal it must
// produce. The accepted cases at the end show that the base row passes on its own merits.
TEST(RegrasWorkflowContrato, SaveChecksInTheirOrder)
{
    // A lambda, so that each case starts from a fresh row and no change leaks into the next. The
    // term and the dependency treatment are left at the defaults of WorkflowContrato, which
    // already hold values; two cases below have to reset them to get a refusal.
    const auto base = [] {
        WorkflowContrato w;
        w.contrato = "K-1";
        w.disparo = "M1";
        w.resultante = "M2";
        return w;
    };
    // First line of a longer message, shared by the two cases where a roulette group competes with
    // another recipient.
    const QString roletaLonga = QString::fromUtf8("O grupo de segurança selecionado utiliza a Roleta.\n");
    struct Caso {
        const char* nome;
        std::function<void(WorkflowContrato&)> muda;
        bool contratoSalvo;
        // Three outcomes: nullopt means the row is accepted, an empty string means it is refused
        // without any text, and other text must open the message.
        std::optional<QString> esperado;  // the message's start
    };
    // The first case replaces the whole row, so contract, trigger and result are all empty, yet
    // the missing result is what gets reported. The second keeps a valid row and is refused
    // silently, because the contract is not saved.
    const QList<Caso> casos = {
        {"new row unchanged", [](WorkflowContrato& w) { w = WorkflowContrato{}; }, true,
         QString::fromUtf8("É necessário selecionar um \"Prazo Resultante\"")},
        {"no saved contract", [](WorkflowContrato&) {}, false, QString()},
        {"no term", [](WorkflowContrato& w) { w.prazo.reset(); }, true, QString::fromUtf8("O prazo é obrigatório. Favor verificar.")},
        {"no dependency treatment", [](WorkflowContrato& w) { w.tratamentoDependencia.reset(); }, true,
         QString::fromUtf8("O tratamento da dependência é obrigatório. Favor verificar.")},
        {"roulette group and a user",
         [](WorkflowContrato& w) {
             // Group 1 with the roulette is accepted further down, so the refusal here comes from
             // the lawyer alone.
             w.usaRoleta = true;
             w.grupoUsuario = 1;
             w.advogado = "A";
         },
         true, roletaLonga},
        {"roulette group and the folder's responsible",
         [](WorkflowContrato& w) {
             // The folder's responsible counts as a recipient too and clashes with the roulette
             // group just as a named user does.
             w.usaRoleta = true;
             w.grupoUsuario = 1;
             w.prazoRespPasta = true;
         },
         true, roletaLonga},
        {"recipient group outside the roulette",
         [](WorkflowContrato& w) {
             // Group 2 is active, so the text must speak of participation and not of inactivity.
             w.usaRoleta = true;
             w.grupoUsuario = 2;
         },
         true, QString::fromUtf8("A opção \"Utiliza Roleta de Prazos\" foi marcada, mas o grupo de segurança do Destinatário não participa")},
        {"recipient group inactive",
         [](WorkflowContrato& w) {
             // Group 3 does take part in the roulette, which leaves inactivity as the only ground
             // for refusal.
             w.usaRoleta = true;
             w.grupoUsuario = 3;
         },
         true, QString::fromUtf8("A opção \"Utiliza Roleta de Prazos\" foi marcada, mas o grupo de segurança do Destinatário está inativo")},
        {"no group anywhere", [](WorkflowContrato& w) { w.usaRoleta = true; }, true,
         QString::fromUtf8("A opção \"Utiliza Roleta de Prazos\" foi marcada, mas não foi selecionado grupo de segurança no Destinatário")},
        {"group owner without a group",
         [](WorkflowContrato& w) {
             // The valid recipient group keeps the recipient checks quiet, so the owner check is
             // reached. The value -1 is present in the optional but must still count as no group
             // chosen.
             w.usaRoleta = true;
             w.grupoUsuario = 1;
             w.donoPrazo = DonoGrupo;
             w.grupoDono = -1;
         },
         true, QString::fromUtf8("Não foi selecionado um grupo de segurança no Dono do Prazo. Favor verificar.")},
        {"group owner without the roulette", [](WorkflowContrato& w) { w.donoPrazo = DonoGrupo; }, true,
         QString::fromUtf8("A opção de utilizar roleta de prazos não foi marcada")},
        {"inactive recipient group without the roulette", [](WorkflowContrato& w) { w.grupoUsuario = 3; }, true,
         QString::fromUtf8("O grupo de segurança do Destinatário está inativo. Favor verificar.")},
        {"roulette group alone", [](WorkflowContrato& w) {
             // The counterpart of the two long-message cases: the same group with no competing
             // recipient is accepted.
             w.usaRoleta = true;
             w.grupoUsuario = 1;
         },
         true, std::nullopt},
        {"roulette owner group alone", [](WorkflowContrato& w) {
             // No recipient group is set here, yet the row passes, while the same row without an
             // owner group is refused as having no group anywhere. One group, in either place, is
             // enough.
             w.usaRoleta = true;
             w.donoPrazo = DonoGrupo;
             w.grupoDono = 1;
         },
         true, std::nullopt},
    };
    for (const Caso& c : casos) {
        WorkflowContrato w = base();
        c.muda(w);
        // The group lookup is passed in as a function, so the rules run here without a database.
        const std::optional<QString> r = recusaWorkflow(w, c.contratoSalvo, grupoDeTeste);
        // Must be an ASSERT: past this line both optionals agree, so once r is known to hold a
        // value, c.esperado can be dereferenced as well.
        ASSERT_EQ(r.has_value(), c.esperado.has_value()) << c.nome;
        if (!r) continue;
        // The empty text needs its own check, since startsWith with an empty string is true for
        // any message and would prove nothing.
        if (c.esperado->isEmpty()) EXPECT_TRUE(r->isEmpty()) << c.nome;
        else EXPECT_TRUE(r->startsWith(*c.esperado)) << c.nome << ": " << r->toStdString();
    }
}

TEST(RegrasWorkflowContrato, ListTextsAndLimits)
{
    // The type picks the unit: 1 working days, 2 calendar days, 3 months, 4 years, 5 mixed days.
    // Only a count of 1 takes the singular, so 0 with type 4 gives "0 anos".
    const struct {
        std::optional<int> prazo;
        int tipo;
        const char* texto;
    } prazos[] = {{1, 1, "1 dia útil"}, {1, 3, "1 mês"}, {5, 2, "5 dias corridos"}, {2, 5, "2 dias mistos"}, {0, 4, "0 anos"}};
    for (const auto& p : prazos) EXPECT_EQ(textoPrazoWorkflow(p.prazo, p.tipo), QString::fromUtf8(p.texto));
    // The same texts appear in column 5 of the tab's grid, where the rule-group test reads them.
    EXPECT_EQ(textoRegraWorkflow(RegraPrincipal), QString::fromUtf8("Sim - Principal"));
    EXPECT_EQ(textoRegraWorkflow(MembroDeRegra), QString::fromUtf8("Sim"));
    EXPECT_EQ(textoRegraWorkflow(SemRegra), QString::fromUtf8("Não"));
    // Both ends are allowed: 0 and 250 pass, while -1 and 251, one step outside, do not.
    for (int dias : {0, 250}) EXPECT_TRUE(avisarAntesValido(dias));
    for (int dias : {-1, 251}) EXPECT_FALSE(avisarAntesValido(dias));
    // Normalising drops values that the row's other choices make meaningless. With the folder's
    // responsible as owner, group 4 is removed; the 9 fatal days fall to 0 with the remaining
    // fields at their defaults.
    WorkflowContrato w;
    w.donoPrazo = DonoRespPasta;
    w.grupoDono = 4;
    w.prazoFatalDias = 9;
    normalizaWorkflow(w);
    EXPECT_FALSE(w.grupoDono.has_value());
    EXPECT_EQ(w.prazoFatalDias, 0);
}

// Records the replications the tab asks.
class RegrasFalsas : public core::RegrasWorkflowContrato {
public:
    // Notes the ident and reports success without touching the database. Tests can therefore check
    // that a replication was requested, but not that member rows changed.
    bool ReplicaRegraWorkflowContrato(db::Database&, int ident) override
    {
        replicadas << ident;
        return true;
    }
    // Kept in call order with repeats, so comparing it with a one-element list also proves that
    // there was a single call.
    QList<int> replicadas;
};

// The rule-group dialog as the catalogues offer it: notes the rule and
// contract it was loaded with.
class RegrasAnotadas : public QDialog, public ui_common::TelaRegrasWorkflow {
public:
    // The list is taken by reference because the notes are read after the dialog has closed. It
    // belongs to the fixture and must outlive the dialog.
    RegrasAnotadas(QWidget* parent, QStringList& notas) : QDialog(parent), m_notas(notas) {}
    void carregaDoContrato(int ident, const QString& contrato) override
    {
        // Rule 12 of contract K-1 would be noted as "12;K-1".
        m_notas << QString("%1;%2").arg(ident).arg(contrato);
    }

private:
    QStringList& m_notas;
};

// Adds movements, one roulette group, a recording replication service and a self-closing
// rule-group dialog to the contract screen fixture.
class AbaWorkflowTest : public test::TelaContratosTest {
protected:
    void SetUp() override
    {
        TelaContratosTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that method only, so it has to be
        // checked here before the database is used.
        if (IsSkipped() || HasFatalFailure()) return;
        // M3 is inactive on purpose: later tests still use it as a reference and as a dependency.
        // The description of M1 turns up in the deletion prompt.
        db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao, Status) VALUES ('M1', 'Citação', 'Ativo'), "
                  "('M2', 'Contestação', 'Ativo'), ('M3', 'Audiência', 'Inativo')");
        // The single group at this point; tests fetch its id with an unfiltered SELECT, which has
        // to run before they add further groups.
        db().exec("INSERT INTO Rirod_Sec_Grupos (SecG_descricao, ParticipaRoleta, Inativo) VALUES ('Roleta', 1, 0)");
        regras = std::make_shared<RegrasFalsas>();
        core::installService<core::RegrasWorkflowContrato>(regras);
        // The factory captures this fixture, so the registration must not outlast the test;
        // TearDown removes it.
        ui_common::registerScreen("TFrm_WorkFlow_Contrato_Cad_Regras", [this](QWidget* parent, const ui_common::ScreenRequest&) {
            auto* d = new RegrasAnotadas(parent, entradasRegras);
            // Fires once an event loop runs, so a modal dialog closes itself instead of blocking
            // the test. Having the dialog as context drops the timer if the dialog is destroyed
            // first.
            QTimer::singleShot(0, d, &QDialog::reject);
            return d;
        });
    }
    void TearDown() override
    {
        // GoogleTest calls TearDown even when SetUp returned early, so these two calls may run
        // with nothing installed or registered.
        core::installService<core::RegrasWorkflowContrato>(nullptr);
        ui_common::unregisterScreen("TFrm_WorkFlow_Contrato_Cad_Regras");
        TelaContratosTest::TearDown();
    }
    // Inserts a minimal row that results in M2 and triggers a term, leaves the other columns to
    // the table's defaults, and returns the generated ident.
    int workflow(const QString& contrato, const QString& disparo)
    {
        return db().scalar("INSERT INTO rirod_workflow (contrato, movimentacao_disparo, movimentacao_resultante, disparar_prazo) "
                           "VALUES (:c, :d, 'M2', 1) RETURNING ident",
                           {{"c", contrato}, {"d", disparo}})
            .toInt();
    }
    // principal heads a group with the members.
    int grupo(int principal, const QList<int>& membros)
    {
        // The principal is stored in the group's own record and the members in the linking table,
        // so the principal is not listed among its members. The group comes first because the
        // links need its id.
        const int g = db().scalar("INSERT INTO Rirod_Workflow_Regras (descricao, id_workflow_contrato) VALUES ('G', :p) RETURNING id",
                                  {{"p", principal}})
                          .toInt();
        for (int m : membros)
            db().exec("INSERT INTO Rirod_Workflow_Regras_Contratos (id_workflow_regras, id_workflow_contrato) VALUES (:g, :m)",
                      {{"g", g}, {"m", m}});
        return g;
    }
    // Reads the first value as an integer, which serves for ids as well as for counts.
    int conta(const QString& sql) { return scalar(sql).toInt(); }
    void escolhe(QWidget* w, const char* nome, int indice)
    {
        auto* c = find<QComboBox>(w, nome);
        c->setCurrentIndex(indice);
        // Qt emits activated only when a user picks an entry, not on setCurrentIndex, so it is
        // emitted by hand for handlers connected to that signal.
        emit c->activated(indice);
    }

    std::shared_ptr<RegrasFalsas> regras;
    QStringList entradasRegras;
};

// Takes a row from refusal to storage: blocked while the contract is being edited, refused while
// untouched, then saved once trigger, result and term are filled in.
TEST_P(AbaWorkflowTest, InsertAndSaveARow)
{
    auto* w = abreAba("K-1", "TabWorkflow");
    ASSERT_TRUE(w);
    // Editing the contract itself refuses a new row.
    type(w, "edtContato", "Maria");
    ASSERT_EQ(w->estado(), TForm_Contratos::Estado::Editando);
    click(w, "btInserirWf");
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Favor salvar o contrato antes de inserir um Workflow !"));
    // Queued for the question that the cancel click raises; the contract has to leave its editing
    // state before a row can be inserted.
    prompts.answer(ui::Answer::Yes);
    click(w, "BtCancela");

    ASSERT_TRUE(click(w, "btInserirWf"));
    // Saving the untouched row gives the same refusal as the first case of the rules test, and the
    // count below shows that nothing was written.
    ASSERT_TRUE(click(w, "btGravarWf"));
    EXPECT_TRUE(prompts.lastText().startsWith(QString::fromUtf8("É necessário selecionar um \"Prazo Resultante\"")));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM rirod_workflow"), 0);
    escolhe(w, "cbDisparoWf", find<QComboBox>(w, "cbDisparoWf")->findData("M1"));
    escolhe(w, "cbResultanteWf", find<QComboBox>(w, "cbResultanteWf")->findData("M2"));
    type(w, "edtPrazoWf", "5");
    // The list index is zero-based while the stored type starts at 1, so index 1 is saved as
    // prazo_tipo 2, calendar days.
    escolhe(w, "CbTempoWorkFlow", 1);
    ASSERT_TRUE(click(w, "btGravarWf"));
    // Owner 3, warning 3, dependency treatment 3, the ticked term and the unticked roulette were
    // not entered here: they are what a new row starts with.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM rirod_workflow WHERE contrato = 'K-1' AND movimentacao_disparo = 'M1' "
                    "AND movimentacao_resultante = 'M2' AND prazo = 5 AND prazo_tipo = 2 AND dono_prazo = 3 AND AvisarAntes = 3 "
                    "AND tratamento_dependencia = 3 AND disparar_prazo = 1 AND UsaRoleta = 0"),
              1);
    auto* grade = find<QTableWidget>(w, "grdWorkflow");
    ASSERT_EQ(grade->rowCount(), 1);
    EXPECT_EQ(grade->item(0, 3)->text(), QString::fromUtf8("5 dias corridos"));
    EXPECT_EQ(grade->item(0, 5)->text(), QString::fromUtf8("Não"));
}

TEST_P(AbaWorkflowTest, RouletteAndLawyerChangeControls)
{
    const int id = workflow("K-1", "M1");
    // Read before the next insert, while the table holds a single group; afterwards this query
    // could return another one.
    const int grupoRoleta = conta("SELECT SecG_id FROM Rirod_Sec_Grupos");
    // Owner 5 is the security group, which goes together with SecG_Id_Dono. The lawyer is set so
    // that there is a recipient for "Altera Advogado" to empty.
    db().exec("UPDATE rirod_workflow SET UsaRoleta = 1, dono_prazo = 5, SecG_Id_Dono = :g, advogado = 'A' WHERE ident = :id",
              {{"g", grupoRoleta}, {"id", id}});
    // Each new group fails a different filter: Antigo takes part but is inactive, Comum is active
    // but does not take part.
    db().exec("INSERT INTO Rirod_Sec_Grupos (SecG_descricao, ParticipaRoleta, Inativo) VALUES ('Antigo', 1, 1), ('Comum', 0, 0)");
    auto* w = abreAba("K-1", "TabWorkflow");
    ASSERT_TRUE(w);
    auto* dono = find<QComboBox>(w, "Cb_DonoPrazo");
    // The sixth entry is the security group; it is offered while the roulette is ticked and goes
    // away with it further down.
    EXPECT_EQ(dono->count(), 6);
    EXPECT_EQ(dono->currentText(), QString::fromUtf8("Grupo de Segurança"));
    // isVisibleTo asks whether the list would show if the screen were shown, so the check does not
    // depend on the window being on display.
    EXPECT_TRUE(find<QComboBox>(w, "cbDonoGrupo")->isVisibleTo(w));
    EXPECT_EQ(find<QComboBox>(w, "cbDonoGrupo")->currentText(), "Roleta");
    // The recipient group offers the active groups, only the roulette's on
    // demand; the owner group the roulette's active groups.
    auto* destino = find<ui_common::ListaRestrita>(w, "cbGrupoSegWf");
    // Comum comes first although Roleta was inserted earlier: the texts are in alphabetical order,
    // not in id order.
    EXPECT_EQ(destino->textosOferecidos(), QStringList({"Comum", "Roleta"}));
    ASSERT_TRUE(click(w, "cbMostraSoRoleta"));
    EXPECT_EQ(destino->textosOferecidos(), QStringList{"Roleta"});
    EXPECT_EQ(find<ui_common::ListaRestrita>(w, "cbDonoGrupo")->textosOferecidos(), QStringList{"Roleta"});

    // Unticking the roulette leaves the folder's responsible as owner.
    ASSERT_TRUE(click(w, "cbUsaRoleta"));
    EXPECT_EQ(dono->count(), 5);
    EXPECT_EQ(dono->currentText(), QString::fromUtf8("Resp.da Pasta"));
    EXPECT_FALSE(find<QComboBox>(w, "cbDonoGrupo")->isVisibleTo(w));

    // "Altera Advogado" unticks "Disparar Prazo" and empties the recipients.
    ASSERT_TRUE(click(w, "chkAlteraAdvogado"));
    EXPECT_FALSE(find<QCheckBox>(w, "chkDispararPrazo")->isChecked());
    EXPECT_EQ(find<QComboBox>(w, "cbUsuarioWf")->currentIndex(), -1);
    EXPECT_FALSE(find<QWidget>(w, "gbDestinatarios")->isEnabled());
    ASSERT_TRUE(click(w, "btGravarWf"));
    // The stored row must follow the controls: owner 3 is the folder's responsible, and the former
    // owner group and lawyer are NULL rather than left behind.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM rirod_workflow WHERE UsaRoleta = 0 AND dono_prazo = 3 AND SecG_Id_Dono IS NULL "
                    "AND AlteraAdvogado = 1 AND disparar_prazo = 0 AND advogado IS NULL"),
              1);
    // Ticking "Disparar Prazo" unticks "Altera Advogado".
    ASSERT_TRUE(click(w, "chkDispararPrazo"));
    EXPECT_FALSE(find<QCheckBox>(w, "chkAlteraAdvogado")->isChecked());

    // "Dias - avisar antes" takes 0 to 250.
    auto* avisar = find<QLineEdit>(w, "edtAvisarAntes");
    // Prompts are cleared for each value so that an earlier message cannot satisfy the check.
    // setText does not emit editingFinished, hence the explicit signal.
    for (const char* valor : {"0", "250", "251", "-1"}) {
        prompts.clear();
        avisar->setText(valor);
        emit avisar->editingFinished();
        const bool valido = QString(valor) == "0" || QString(valor) == "250";
        EXPECT_EQ(prompts.texts().isEmpty(), valido) << valor;
        if (!valido) EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Valor inválido!"));
    }
}

// Fills each clearable column first, so that a NULL after saving can only come from its button.
TEST_P(AbaWorkflowTest, ClearButtonsEditTheRowAndEmptyTheirColumns)
{
    db().exec("INSERT INTO Rirod_Unidade (Codigo, Descricao) VALUES ('U1', 'Matriz')");
    db().exec("INSERT INTO Rirod_Decisoes (Codigo, Descricao) VALUES ('D1', 'Procedente')");
    const int id = workflow("K-1", "M1");
    const int ana = conta("SELECT id_advogado FROM Rirod_Advogado WHERE Codigo = 'A'");
    const int grupoRoleta = conta("SELECT SecG_id FROM Rirod_Sec_Grupos");
    // Both a partner lawyer and a partner group are stored, with the group switch on. That lets
    // the test see which of the two the partner's clear button empties.
    db().exec("UPDATE rirod_workflow SET Unidade = 'U1', Decisao = 'D1', status_pasta = 'Ativo', movimentacao_referencia = 'M3', "
              "Id_AdvogadoResp = :a, Id_AdvogadoSocio = :a, UsaGrupoSocio = 1, SecG_IDSocio = :g, disparar_prazo = 0, "
              "AlteraAdvogado = 1 WHERE ident = :id",
              {{"a", ana}, {"g", grupoRoleta}, {"id", id}});
    auto* w = abreAba("K-1", "TabWorkflow");
    ASSERT_TRUE(w);
    EXPECT_EQ(find<QComboBox>(w, "cbUnidadeWf")->currentText(), "Matriz");
    // UsaGrupoSocio decides which of the two partner lists is shown; the lawyer list stays hidden
    // although its column has a value.
    EXPECT_TRUE(find<QComboBox>(w, "cbGrupoSocio")->isVisibleTo(w));
    EXPECT_FALSE(find<QComboBox>(w, "cbAdvSocio")->isVisibleTo(w));
    // The responsible's clear empties the lawyer; the partner's, with its
    // group switch on, the group and not the lawyer.
    for (const char* botao : {"SB_LimparUnidade", "SB_LimparDecisao", "SB_Limpa_StatusP", "btnApagaReferencia", "SpeedButton27",
                              "SpeedButton28"})
        EXPECT_TRUE(click(w, botao)) << botao;
    // Save being available shows that the clear buttons put the row into editing.
    EXPECT_TRUE(isEnabled(w, "btGravarWf"));
    ASSERT_TRUE(click(w, "btGravarWf"));
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
    // The partner's lawyer must survive with its id: the clear button acts on the visible group
    // list, not on the hidden lawyer.
    EXPECT_EQ(conta(QString("SELECT COUNT(*) FROM rirod_workflow WHERE Unidade IS NULL AND Decisao IS NULL AND status_pasta IS NULL "
                            "AND movimentacao_referencia IS NULL AND Id_AdvogadoResp IS NULL AND SecG_IDSocio IS NULL "
                            "AND Id_AdvogadoSocio = %1")
                        .arg(ana)),
              1);
}

// The group spans two contracts, but the tab lists the rows of K-1 alone: the principal in row 0
// and its member in row 1.
TEST_P(AbaWorkflowTest, RuleGroupGuardAndDependencies)
{
    const int principal = workflow("K-1", "M1");
    const int membro = workflow("K-1", "M2");
    const int outro = workflow("K-2", "M1");
    grupo(principal, {membro, outro});
    auto* w = abreAba("K-1", "TabWorkflow");
    ASSERT_TRUE(w);
    auto* grade = find<QTableWidget>(w, "grdWorkflow");
    ASSERT_EQ(grade->rowCount(), 2);
    EXPECT_EQ(grade->item(0, 5)->text(), QString::fromUtf8("Sim - Principal"));
    EXPECT_EQ(grade->item(1, 5)->text(), QString::fromUtf8("Sim"));

    // A member row is refused and the rule-group screen opens on it.
    grade->setCurrentCell(1, 0);
    type(w, "edtPrazoWf", "7");
    ASSERT_TRUE(click(w, "btGravarWf"));
    // Looks through all the prompts, so the check does not depend on this message being the last
    // one.
    EXPECT_TRUE(prompts.texts().contains(QString::fromUtf8(
        "Este Workflow está associado a uma regra, favor alterar a regra PADRÃO ou exclui-lo da regra antes de continuar !")));
    // Exactly one opening, loaded with the member's ident and not the principal's.
    EXPECT_EQ(entradasRegras, QStringList{QString("%1;K-1").arg(membro)});
    EXPECT_EQ(conta("SELECT COUNT(*) FROM rirod_workflow WHERE prazo = 7"), 0);
    // Drops the refused edit before another row is made current.
    click(w, "btCancelarWf");

    // A dependency saved on the principal reaches its members after consent.
    grade->setCurrentCell(0, 0);
    auto* paginas = find<QTabWidget>(w, "PageControlWorkflow");
    paginas->setCurrentIndex(1);
    ASSERT_TRUE(click(w, "btNovaDependencia"));
    find<QComboBox>(w, "cbDepMovimentacao")->setCurrentIndex(find<QComboBox>(w, "cbDepMovimentacao")->findData("M3"));
    // The consent is queued before the save click, since the question comes up during that click.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btGravarDependencia"));
    EXPECT_EQ(conta(QString("SELECT COUNT(*) FROM rirod_workflow_dependencia WHERE workflow = %1 AND movimentacao = 'M3'").arg(principal)), 1);
    // The service is called with the principal's ident, once; finding the members is left to the
    // service.
    EXPECT_EQ(regras->replicadas, QList<int>{principal});
    // Declined, a principal's change is not saved.
    paginas->setCurrentIndex(0);
    type(w, "edtPrazoWf", "9");
    prompts.answer(ui::Answer::No);
    // The click itself succeeds; declining shows in the unchanged table and in the replication
    // count, which stays at 1.
    ASSERT_TRUE(click(w, "btGravarWf"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM rirod_workflow WHERE prazo = 9"), 0);
    EXPECT_EQ(regras->replicadas.size(), 1);
}

// Deletes a principal and an ordinary row together, so that one pass covers both kinds and their
// dependencies.
TEST_P(AbaWorkflowTest, DeletingRowsTakesTheirGroupsAndDependencies)
{
    const int principal = workflow("K-1", "M1");
    const int comum = workflow("K-1", "M2");
    const int outro = workflow("K-2", "M1");
    grupo(principal, {outro});
    for (int id : {principal, comum})
        db().exec("INSERT INTO rirod_workflow_dependencia (workflow, movimentacao) VALUES (:w, 'M3')", {{"w", id}});
    auto* w = abreAba("K-1", "TabWorkflow");
    ASSERT_TRUE(w);
    auto* grade = find<QTableWidget>(w, "grdWorkflow");
    // Removes any selection left from opening the tab, to reach the refusal for an empty one.
    grade->clearSelection();
    ASSERT_TRUE(click(w, "btApagarWf"));
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Nenhum registro foi selecionado para exclusão."));

    grade->selectAll();
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btApagarWf"));
    // Only the principal is listed, as its ident and the description of its trigger, for example
    // "1 - Citação"; the ordinary row deleted with it is not named.
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Alguns registros selecionados são regra principal.\n%1 - Citação\n\n"
                                                    "Todos os workflows associados a eles serão desassociados !\nDeseja continuar?")
                                      .arg(principal));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM rirod_workflow WHERE contrato = 'K-1'"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM rirod_workflow_dependencia"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Workflow_Regras"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Workflow_Regras_Contratos"), 0);
    // The member in K-2 loses its group but is not deleted itself.
    EXPECT_EQ(conta(QString("SELECT COUNT(*) FROM rirod_workflow WHERE ident = %1").arg(outro)), 1);
    EXPECT_EQ(grade->rowCount(), 0);
}

// First forces a failure and checks that the contract and its row are still there, then repeats
// the same call with the table restored.
TEST_P(AbaWorkflowTest, ContractDeleteTakesItsWorkflowOrNothing)
{
    const int principal = workflow("K-1", "M1");
    // One row of K-2 is tied to the group and another, added below, is independent; both have to
    // outlive the deletion of K-1.
    grupo(principal, {workflow("K-2", "M1")});
    db().exec("INSERT INTO rirod_workflow_dependencia (workflow, movimentacao) VALUES (:w, 'M3')", {{"w", principal}});
    workflow("K-2", "M2");
    QString erro, aviso;
    // A failing workflow participant cancels the whole delete with its text.
    db().exec("ALTER TABLE rirod_workflow_dependencia RENAME TO rirod_workflow_dependencia_fora");
    EXPECT_EQ(apagaContrato(db(), "K-1", "C1", "U1", &erro, &aviso), ResultadoExclusao::Falhou);
    // Only the fixed start is compared, because what follows "Erro: " is the text of the failure
    // itself.
    EXPECT_TRUE(aviso.startsWith(QString::fromUtf8(
        "Erro interno no Sistema! As regras de workflow associadas ao contrato não foram deletadas.\nErro: ")))
        << aviso.toStdString();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Contratos WHERE Numero = 'K-1'"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM rirod_workflow WHERE contrato = 'K-1'"), 1);
    db().exec("ALTER TABLE rirod_workflow_dependencia_fora RENAME TO rirod_workflow_dependencia");

    EXPECT_EQ(apagaContrato(db(), "K-1", "C1", "U1", &erro, &aviso), ResultadoExclusao::Apagado) << erro.toStdString();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM rirod_workflow WHERE contrato = 'K-1'"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM rirod_workflow_dependencia"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Workflow_Regras"), 0);
    // Both rows of K-2 remain, the former group member included.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM rirod_workflow WHERE contrato = 'K-2'"), 2);
}

// TEST_P bodies run only for an instantiated suite, so the database tests above depend on this
// line; the two plain TEST cases do not.
LAVRIX_INSTANTIATE_DB_TEST(AbaWorkflowTest);

} // namespace
