// The profile-rule registry and the profile selection dialog, driven
// headless through their controls.
#include "support/screentest.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "shell/security/profiles/perfilregras.h"
#include "shell/security/profiles/tfrm_cad_perfil_regra.h"
#include "shell/security/profiles/tfrm_perfil_selecionar.h"
#include "ui_common/acesso.h"
#include "ui_common/grids/grid.h"
#include "ui_common/seletores.h"
#include "platform/text/texthelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>

using namespace lavrix;
using shell::TFrm_Cad_Perfil_Regra;
using shell::TFrm_Perfil_Selecionar;

namespace {

using ::lavrix::text::s;

// The picker: answers each operation from a table and records what was asked.
class SeletorFixoRegra : public ui_common::Seletores {
public:
    // Keyed by operation name. An operation with no entry here gets its current value back, as if
    // nothing had been changed.
    QHash<QString, QString> respostas;
    QList<ui_common::PedidoSeletor> pedidos;
    // Starts true and is set only when the client picker is asked, so a later false shows both
    // that the picker was reached and that no client rule was in force at that moment.
    bool regraClienteAberta = true;
    QString escolhe(const ui_common::PedidoSeletor& p) override
    {
        pedidos << p;
        // The rule has to be read during the call. A look before or after the click could not tell
        // what was in effect while the picker was open.
        if (p.operacao == QLatin1String("IniciaCliAtivos")) regraClienteAberta = core::datamGer().regraClientePerfil.has_value();
        return respostas.value(p.operacao, p.atual);
    }
};

// Each test starts with user 'ana' logged in with access P7 and every access check granted. The
// session, the services and the data module are process-wide, so whatever SetUp or a test puts
// there is undone in TearDown.
class PerfilRegraTelasTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        test::ScreenTest::SetUp();
        // A skip or fatal failure in the base SetUp only ends that function. Without this return
        // the lines below would go on to use a database that may not be there.
        if (IsSkipped() || HasFatalFailure()) return;
        shell::installPerfilRegras();
        // The audit rows go to this test's database, not to a cache an earlier test opened.
        if (db::RecordSet* auditoria = core::datamGer().lookup(s("TAudit"))) auditoria->close();
        ui_common::setAccessCheck([](const QString&, bool) { return true; });
        // The generated id is kept because regra() links each new rule to this user.
        usuario = db().scalar(s("INSERT INTO Rirod_Sistema (Codigo, Nome) VALUES ('ana', 'Ana') RETURNING id_usuario")).toInt();
        core::session().userCode = s("ana");
        core::session().userId = usuario;
        core::session().access = s("P7");
    }
    void TearDown() override
    {
        // TearDown also runs when SetUp returned early, so these resets must work with nothing
        // installed. They come before the base TearDown, while the fixture is still whole.
        core::installService<ui_common::Seletores>(nullptr);
        ui_common::setAccessCheck({});
        core::installService<core::RegrasPerfil>(nullptr);
        core::datamGer().regraClientePerfil.reset();
        core::session().clear();
        test::ScreenTest::TearDown();
    }
    // Inserts an active rule whose code and description are the same text, links it to the test
    // user and returns its id. The excecao value, 0 or 1, is the kind that the selection dialog
    // compares between profiles.
    int regra(const char* descricao, int excecao = 0)
    {
        const int id = db().scalar(s("INSERT INTO Rirod_Perfil_Regra (codigo, descricao, inativo, regra_excecao) "
                                     "VALUES (:d, :d, 0, :e) RETURNING id"),
                                   {{s("d"), s(descricao)}, {s("e"), excecao}})
                           .toInt();
        db().exec(s("INSERT INTO Rirod_Perfil_Regra_Usuario (id_perfil_regra, id_usuario) VALUES (:r, :u)"),
                  {{s("r"), id}, {s("u"), usuario}});
        return id;
    }
    // Opens the rule screen and runs its search at once, so a test must insert its rows before
    // calling this.
    TFrm_Cad_Perfil_Regra* cadastro()
    {
        auto* w = show(new TFrm_Cad_Perfil_Regra);
        click(w, s("btnProcura"));
        return w;
    }
    // Goes from page to index because the tab widget answers by position. A hidden tab keeps its
    // index, so the lookup works in both states.
    static bool abaVisivel(TFrm_Cad_Perfil_Regra* w, QWidget* aba) { return w->pgcPadrao->isTabVisible(w->pgcPadrao->indexOf(aba)); }

    // Sets everything the dialog depends on before showing it. With reselecao false it acts as at
    // login, with true as a change of profile in a running session.
    TFrm_Perfil_Selecionar* selecao(bool reselecao = false)
    {
        // The title is set again on each call, so text added by an earlier dialog in the same test
        // does not carry over.
        principal.setWindowTitle(s("Sistema"));
        auto* d = new TFrm_Perfil_Selecionar;
        d->reselecao = reselecao;
        d->janelaPrincipal = &principal;
        // Ending the program is replaced by a flag, otherwise "Sair" could not be tested inside
        // the test process.
        d->encerra = [this] { encerrou = true; };
        return show(d);
    }
    // Selects the listed profiles (rows in description order), in this order.
    void marca(TFrm_Perfil_Selecionar* d, const QList<int>& linhas)
    {
        // The Select flag adds to the current selection and does not replace it. A test that needs
        // an exact selection has to clear the view first.
        QTreeView* v = d->grdPerfil->view();
        for (int l : linhas)
            v->selectionModel()->select(v->model()->index(l, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    int usuario = 0;
    QWidget principal;
    // Nothing sets this back to false within a test; one that opens a second dialog must do it by
    // hand.
    bool encerrou = false;
};

TEST_P(PerfilRegraTelasTest, InsertingHidesTheLinkTabsUntilSaved)
{
    TFrm_Cad_Perfil_Regra* w = cadastro();
    ASSERT_TRUE(click(w, s("btnInserir")));
    // The link rows refer to the rule's id, which does not exist until the first save.
    for (QWidget* aba : {w->tbsClientes, w->tbsUsuarios, w->tbsFiltros}) EXPECT_FALSE(abaVisivel(w, aba));
    // The table is empty, so the code proposed for the new rule is 1.
    EXPECT_EQ(w->edtCodigo->text(), s("1"));
    type(w, s("edtDescricao"), s("Contencioso SP"));
    ASSERT_TRUE(click(w, s("btnGravar")));
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
    for (QWidget* aba : {w->tbsClientes, w->tbsUsuarios, w->tbsFiltros}) EXPECT_TRUE(abaVisivel(w, aba));
    // One comparison covers all the conditions: if any of them fails, no row is found and the
    // result is not 'ana'.
    EXPECT_EQ(scalar(s("SELECT usuario FROM Rirod_Perfil_Regra WHERE codigo = '1' AND descricao = 'Contencioso SP' "
                       "AND data_criacao IS NOT NULL AND data_alteracao IS NULL AND regra_excecao = 0"))
                  .toString(),
              s("ana"));
}

TEST_P(PerfilRegraTelasTest, DeletionRefusedByASecurityAccessRule)
{
    const int r = regra("Só segurança");
    // regra() has linked the rule to the user. Removing that link leaves the security access as
    // the only one, so the message lists a single entry.
    db().exec(s("DELETE FROM Rirod_Perfil_Regra_Usuario"));
    const int componente = db().scalar(s("INSERT INTO Rirod_secComponente (Sec_Form, Sec_componente) VALUES ('TFrm_X', 'btnY') "
                                         "RETURNING Sec_id"))
                               .toInt();
    // Seca_conteudo holds the rule id as text, hence the conversion from the integer.
    db().exec(s("INSERT INTO Rirod_secAcesso (Seca_Sec_id, Seca_tipo, Seca_conteudo) VALUES (:c, 18, :r)"),
              {{s("c"), componente}, {s("r"), QString::number(r)}});
    TFrm_Cad_Perfil_Regra* w = cadastro();
    ASSERT_TRUE(click(w, s("btnApagar")));
    EXPECT_EQ(prompts.lastText(), s("Atenção! Para o perfil 'Só segurança', existe(m) vínculo(s) com: \n"
                                    "- Regra Perfil Filtro de Acessos de Segurança ;\n\n"
                                    "Não é possível excluir a Regra de Perfil. Verifique."));
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_Perfil_Regra")).toInt(), 1);

    // Without links the base delete runs.
    db().exec(s("DELETE FROM Rirod_secAcesso"));
    // The reply is set before the click because the question is asked while the click is being
    // handled.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, s("btnApagar")));
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_Perfil_Regra")).toInt(), 0);
}

TEST_P(PerfilRegraTelasTest, FilterTabBoxesByKeyAndFlagsOfEveryRow)
{
    const int r = regra("Filtros");
    for (const char* c : {"01.01", "01.02"})
        db().exec(s("INSERT INTO Rirod_Perfil_Regra_Tabela (id_perfil_regra, codigo, tabela) VALUES (:r, :c, 'setor_custo')"),
                  {{s("r"), r}, {s("c"), s(c)}});
    // A row of another table under the same rule, there to show that ticking a box changes only
    // the table chosen in the combo.
    db().exec(s("INSERT INTO Rirod_Perfil_Regra_Tabela (id_perfil_regra, codigo, tabela) VALUES (:r, 'T1', 'tribunal')"),
              {{s("r"), r}});
    TFrm_Cad_Perfil_Regra* w = cadastro();
    w->pgcPadrao->setCurrentWidget(w->tbsFiltros);
    EXPECT_EQ(w->cmbTabela->count(), 19);
    EXPECT_EQ(w->cmbTabela->currentText(), s("Setor de Custo"));
    // Which boxes are shown depends on the table: Setor de Custo has the time-sheet box, while
    // Tribunal below hides it together with the debit box and keeps the folder one.
    EXPECT_TRUE(w->chkRestringeFichaTempo->isVisibleTo(w));

    w->cmbTabela->setCurrentIndex(w->cmbTabela->findText(s("Tribunal")));
    EXPECT_FALSE(w->chkRestringeFichaTempo->isVisibleTo(w));
    EXPECT_FALSE(w->chkRestringeDebite->isVisibleTo(w));
    EXPECT_TRUE(w->chkRestringePastas->isVisibleTo(w));

    w->cmbTabela->setCurrentIndex(0);
    // No save button is pressed after these clicks: each box writes its flag straight to the
    // database, for both setor_custo rows at once.
    ASSERT_TRUE(click(w, s("chkRestringePastas")));
    ASSERT_TRUE(click(w, s("chkRestringeDebite")));
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_Perfil_Regra_Tabela WHERE tabela = 'setor_custo' "
                       "AND RestringePesquisa = 1 AND RestringePesquisaDebite = 1 AND RestringePesquisaFT = 0"))
                  .toInt(),
              2);
    EXPECT_EQ(scalar(s("SELECT RestringePesquisa FROM Rirod_Perfil_Regra_Tabela WHERE tabela = 'tribunal'")).toInt(), 0);
}

TEST_P(PerfilRegraTelasTest, LinksThroughThePickers)
{
    const int r = regra("Links");
    // Drops the link made by regra(), so that adding 'ana' below starts from an empty user list
    // and ends with one record.
    db().exec(s("DELETE FROM Rirod_Perfil_Regra_Usuario"));
    for (const char* c : {"C1", "C2"}) db().exec(s("INSERT INTO Rirod_CliFor (Codigo, Nome) VALUES (:c, :c)"), {{s("c"), s(c)}});
    // The test keeps its own shared pointer so that it can read the recorded requests after the
    // service is installed.
    auto seletor = std::make_shared<SeletorFixoRegra>();
    // Clients and sectors come back as a quoted, comma-separated list, the user as a bare code. In
    // '0''1' the doubled quote stands for one, so the code to be stored is 0'1, which a plain
    // split or an unescaped insert would break.
    seletor->respostas = {{s("IniciaCliAtivos"), s("'C1','C2'")},
                          {s("IniciaUsuarios"), s("ana")},
                          {s("IniciaTodosSetor"), s("'01.01','0''1'")}};
    core::installService<ui_common::Seletores>(seletor);
    // The picker lists every client, whatever the user's own client rule.
    core::datamGer().regraClientePerfil = core::RegrasPerfil::RegraCliente{{s("C9")}, false};
    TFrm_Cad_Perfil_Regra* w = cadastro();

    w->pgcPadrao->setCurrentWidget(w->tbsClientes);
    ASSERT_TRUE(click(w, s("btnAdicionarCliente")));
    // Both clients go in without a question, unlike the user below, who must be confirmed by name.
    EXPECT_EQ(w->qryClientes->recordCount(), 2);
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_FALSE(seletor->regraClienteAberta);

    w->pgcPadrao->setCurrentWidget(w->tbsUsuarios);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, s("btnAdicionarUsuario")));
    // The picker returned the code 'ana'; the question shows the name looked up for it.
    EXPECT_EQ(prompts.lastText(), s("Deseja adicionar o usuário Ana ? "));
    EXPECT_EQ(w->qryUsuarios->recordCount(), 1);

    w->pgcPadrao->setCurrentWidget(w->tbsFiltros);
    // Ticked while the table has no filter rows yet. The state of the box must then be carried
    // into the rows added next, which the query checks with RestringePesquisa = 1.
    ASSERT_TRUE(click(w, s("chkRestringePastas")));
    ASSERT_TRUE(click(w, s("btnAdicionarFiltro")));
    EXPECT_EQ(w->qryFiltros->recordCount(), 2);
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_Perfil_Regra_Tabela WHERE id_perfil_regra = :r AND tabela = 'setor_custo' "
                       "AND RestringePesquisa = 1 AND codigo IN ('01.01', '0''1')"),
                     {{s("r"), r}})
                  .toInt(),
              2);
    for (const ui_common::PedidoSeletor& p : seletor->pedidos) EXPECT_TRUE(p.multiplo) << p.operacao.toStdString();

    // Deleting every listed client after the question.
    w->pgcPadrao->setCurrentWidget(w->tbsClientes);
    w->grdClientes->view()->selectAll();
    prompts.answer(ui::Answer::Yes);
    // A single Yes covers the whole selection, both C1 and C2.
    ASSERT_TRUE(click(w, s("btnExcluirCliente")));
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_Perfil_Regra_Cliente")).toInt(), 0);
}

TEST_P(PerfilRegraTelasTest, SelectionRefusals)
{
    regra("Alfa", 0);
    // Alfa has kind 0 and Beta kind 1, so the two cannot be entered together.
    regra("Beta", 1);
    TFrm_Perfil_Selecionar* d = selecao();
    // Makes sure no row is selected, whichever one the dialog may have selected on opening.
    d->grdPerfil->view()->clearSelection();
    ASSERT_TRUE(click(d, s("Btn_Selecionar")));
    EXPECT_EQ(prompts.lastText(), s("Favor selecionar um perfil antes de entrar no sistema !"));
    marca(d, {1, 0});
    ASSERT_TRUE(click(d, s("Btn_Selecionar")));
    EXPECT_EQ(prompts.lastText(), s("Não é possível selecionar dois perfis com regras distintas ! "));
    // Exactly one message for each refused click, and neither attempt has put a profile into the
    // session.
    EXPECT_EQ(prompts.records().size(), 2);
    EXPECT_TRUE(core::session().profileIds.isEmpty());

    // The window's close button does nothing.
    d->close();
    EXPECT_TRUE(d->isVisible());
}

TEST_P(PerfilRegraTelasTest, TwoProfilesEnter)
{
    const int a = regra("A");
    const int b = regra("B");
    TFrm_Perfil_Selecionar* d = selecao();
    // The rows are in description order, so 0 is A and 1 is B. The ids, the names and the window
    // title must all follow that order.
    marca(d, {0, 1});
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(d, s("Btn_Selecionar")));
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().first().text, s("Deseja acessar os sistema com os perfils A,B?"));
    EXPECT_EQ(prompts.records().first().caption, s("Perfil"));
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(principal.windowTitle().endsWith(s(" - Perfil(s) A,B")));
    EXPECT_EQ(core::session().profileIds, QString::number(a) + s(",") + QString::number(b));
    EXPECT_EQ(core::session().profileNames, s("A,B"));
    // Both rules were created with excecao 0, and that shared kind becomes the kind of the
    // session.
    EXPECT_EQ(core::session().profileRuleKind, 0);
    EXPECT_EQ(core::datamGer().perfis(), (QStringList{QString::number(a), QString::number(b)}));
    // The audit row holds the same comma-separated ids as the session. It lands in this database
    // because SetUp closed the cached TAudit set.
    EXPECT_EQ(scalar(s("SELECT par2 FROM Rirod_AUDIT WHERE Arquivo = 'Log' AND Operacao = 'Logon' "
                       "AND par1 = 'Perfil Selecionado'"))
                  .toString(),
              core::session().profileIds);
}

TEST_P(PerfilRegraTelasTest, LeavingAndAdministrator)
{
    regra("A");
    // At login "Sair" ends the program after the question.
    TFrm_Perfil_Selecionar* d = selecao();
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(d, s("Btn_Finalizar")));
    EXPECT_EQ(prompts.lastText(), s("Deseja realmente sair do sistema ?"));
    EXPECT_TRUE(encerrou);

    // During a re-selection it keeps the earlier choice without asking.
    core::session().profileIds = s("7");
    core::session().profileRuleKind = 1;
    // Removes the records of the first dialog, so the empty list below speaks for the re-selection
    // alone.
    prompts.clear();
    encerrou = false;
    TFrm_Perfil_Selecionar* r = selecao(true);
    ASSERT_TRUE(click(r, s("Btn_Finalizar")));
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_FALSE(r->isVisible());
    EXPECT_FALSE(encerrou);
    EXPECT_EQ(core::session().profileIds, s("7"));

    // "Administrador" only with P7D7; it forgets the choice.
    core::session().access = s("P6");
    // The access value is set before the dialog is created, since the button's visibility is
    // checked as soon as it is shown.
    TFrm_Perfil_Selecionar* sem = selecao();
    EXPECT_FALSE(sem->Btn_Admin->isVisibleTo(sem));
    core::session().access = s("D7");
    TFrm_Perfil_Selecionar* adm = selecao();
    ASSERT_TRUE(adm->Btn_Admin->isVisibleTo(adm));
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(adm, s("Btn_Admin")));
    EXPECT_EQ(prompts.lastText(), s("Deseja acessar o sistema sem nenhum perfil selecionado ?"));
    EXPECT_FALSE(adm->isVisible());
    EXPECT_TRUE(core::session().profileIds.isEmpty());
    // A chosen profile gives kind 0 or 1, so -1 marks a session with no profile.
    EXPECT_EQ(core::session().profileRuleKind, -1);
    EXPECT_TRUE(principal.windowTitle().startsWith(s("Sistema de Controle - ")));
}

// TEST_P only defines the test bodies; they run once they are instantiated with parameters here.
LAVRIX_INSTANTIATE_DB_TEST(PerfilRegraTelasTest);

} // namespace
