// The record-security editor "Segurança", driven headless through its controls.
#include "support/screentest.h"

#include "core/session.h"
#include "shell/security/record/tfrm_seguranca.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/screenregistry.h"
#include "platform/text/texthelpers.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QTableView>

using namespace lavrix;
using shell::TFrm_Seguranca;

namespace {

using ::lavrix::text::s;

// Seeds two system users, two portal users, one sector and the folder P1. The tests count list
// entries, so another user added here changes the expected numbers, such as the 4 in the portal
// test.
class TFrmSegurancaTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        test::ScreenTest::SetUp();
        db().exec(s("INSERT INTO Rirod_Sistema (Codigo, Nome) VALUES ('ana', 'Ana Souza'), ('bob', 'Roberto Lima')"));
        db().exec(s("INSERT INTO Lavweb_usuario (usuarioLogin, usuarioNome) VALUES ('portal1', 'Portal Um'), "
                    "('portal2', 'Portal Dois')"));
        db().exec(s("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('01', 'Contencioso')"));
        db().exec(s("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero) VALUES ('P1', 'P', '1')"));
    }

    // Opens the editor on one record, by default folder P1. IniciaSeguranca comes before show()
    // because it tells the window which record's rules to load, so rules inserted by SQL must
    // already be there.
    TFrm_Seguranca* abre(const QString& tabela = s("Rirod_Pastas"), const QString& campo = s("Codigo_Comp"),
                         const QString& valor = s("P1"))
    {
        auto* w = new TFrm_Seguranca;
        w->IniciaSeguranca(tabela, campo, valor, QString(), QString());
        return show(w);
    }
    // Counts the rules of all records, which is enough while a test works on a single one.
    int regras() { return scalar(s("SELECT COUNT(*) FROM Rirod_Seguranca")).toInt(); }
    // Picks the listed subject whose text begins with the code.
    void escolhe(QWidget* w, const QString& codigo)
    {
        auto* lista = find<QListWidget>(w, s("lstRegistros"));
        // The separator is part of the match, so that 'portal1' would not also pick a code such as
        // 'portal10'.
        for (int i = 0; i < lista->count(); ++i)
            if (lista->item(i)->text().startsWith(codigo + s(" - "))) {
                lista->setCurrentRow(i);
                return;
            }
        // Records a failure without stopping the test; the list then keeps the selection it had.
        ADD_FAILURE() << "no subject " << codigo.toStdString();
    }
    // Adds a rule through the controls. The position is the number in the radio button's name: 0
    // for a user, 2 for a sector and 5 for everybody, which takes no subject and so an empty code.
    // If the save is refused, the editor stays in edit mode.
    void novaRegra(QWidget* w, int posicaoTipo, const QString& codigo, bool visualizar)
    {
        ASSERT_TRUE(click(w, s("btnAdicionar")));
        ASSERT_TRUE(click(w, s("rbTipoAcesso%1").arg(posicaoTipo)));
        if (!codigo.isEmpty()) escolhe(w, codigo);
        if (visualizar) ASSERT_TRUE(click(w, s("chkVisualizar")));
        ASSERT_TRUE(click(w, s("btnSalvar")));
    }
    // Reads the displayed text. Column 0 is the kind of rule, 1 the subject's name, 2 whether it
    // may see the record and 4 the module.
    QString celula(QWidget* w, int linha, int coluna)
    {
        auto* grade = find<QTableView>(w, s("grdSeguranca"));
        return grade->model()->index(linha, coluna).data().toString();
    }
};

TEST_P(TFrmSegurancaTest, EverybodyWithoutSeeingNeedsAnotherRuleThatSees)
{
    TFrm_Seguranca* w = abre();
    EXPECT_EQ(find<QLabel>(w, s("lblInformacoes"))->text(), s("Tabela : Pastas -> P1"));
    // The first rule would hide the record from everybody with nobody left to see it, so it is
    // refused and nothing is written.
    novaRegra(w, 5, QString(), false);
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().last().text,
              s("Não é possível criar uma regra onde todos os registros esteja com visualizar falso, sem que tenha outra "
                "regra com a visualização ativa !"));
    EXPECT_EQ(regras(), 0);
    EXPECT_TRUE(w->emEdicao());

    // A user rule without a subject is refused too.
    ASSERT_TRUE(click(w, s("rbTipoAcesso0")));
    ASSERT_TRUE(click(w, s("btnSalvar")));
    EXPECT_EQ(prompts.records().last().text, s("Favor selecionar o registro !"));
    EXPECT_TRUE(w->emEdicao());
    // Leaves edit mode, since novaRegra() starts by pressing the add button.
    ASSERT_TRUE(click(w, s("btnCancelar")));

    novaRegra(w, 0, s("ana"), true);
    novaRegra(w, 5, QString(), false);
    EXPECT_EQ(prompts.records().size(), 2);
    // The stored type is not the button position: position 5 is saved as 99, and position 0 as 1.
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_Seguranca WHERE nome_tabela = 'Rirod_Pastas' AND campo_tabela = "
                       "'Codigo_Comp' AND valor_campo = 'P1' AND tipo_acesso = 99 AND visualiza = 0 AND edita = 0 "
                       "AND reg_tipo_acesso = '' AND modulo = 0"))
                  .toInt(),
              1);
    EXPECT_EQ(celula(w, 0, 0), s("Usuário"));
    EXPECT_EQ(celula(w, 0, 1), s("Ana Souza"));
    EXPECT_EQ(celula(w, 0, 2), s("Sim"));
    EXPECT_EQ(celula(w, 0, 4), s("Lavrix"));
    EXPECT_EQ(celula(w, 1, 0), s("Todos"));
    EXPECT_EQ(celula(w, 1, 2), s("Não"));
}

TEST_P(TFrmSegurancaTest, DeletingTheOnlyRuleThatSeesIsRefused)
{
    TFrm_Seguranca* w = abre();
    novaRegra(w, 0, s("ana"), true);
    novaRegra(w, 5, QString(), false);
    ASSERT_EQ(regras(), 2);
    auto* grade = find<QTableView>(w, s("grdSeguranca"));
    grade->setCurrentIndex(grade->model()->index(0, 0));
    // Yes is ready beforehand, so the rules are kept because of the check and not because a
    // question was declined.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, s("btnExcluir")));
    EXPECT_EQ(prompts.records().last().text,
              s("Não é permitido deixar somente a regra para \"Todos\" e \"Visualizar\" igual falso !"));
    EXPECT_EQ(regras(), 2);
    // Answering No ends there.
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, s("btnExcluir")));
    EXPECT_EQ(regras(), 2);
    // The "Todos" rule itself may go.
    grade->setCurrentIndex(grade->model()->index(1, 0));
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, s("btnExcluir")));
    EXPECT_EQ(prompts.records().last().caption, s("Excluir"));
    // Type 1 is the user rule, so the row that is left is Ana's and the record can still be seen.
    EXPECT_EQ(scalar(s("SELECT tipo_acesso FROM Rirod_Seguranca")).toInt(), 1);
}

TEST_P(TFrmSegurancaTest, APortalUsersRuleShowsLavwebAndEditsAmongPortalUsers)
{
    // Written straight to the table with module 1, the value that makes the editor treat the
    // subject as a portal user.
    db().exec(s("INSERT INTO Rirod_Seguranca (nome_tabela, campo_tabela, valor_campo, tabela_or, tipo_acesso, "
                "reg_tipo_acesso, visualiza, edita, modulo) VALUES ('Rirod_Pastas', 'Codigo_Comp', 'P1', '', 1, "
                "'portal2', 1, 1, 1)"));
    TFrm_Seguranca* w = abre();
    EXPECT_EQ(celula(w, 0, 1), s("Portal Dois"));
    EXPECT_EQ(celula(w, 0, 4), s("Lavweb"));
    ASSERT_TRUE(click(w, s("btnEditar")));
    EXPECT_TRUE(find<QCheckBox>(w, s("chkLavweb"))->isChecked());
    auto* lista = find<QListWidget>(w, s("lstRegistros"));
    // Only portal1 and portal2 are listed; ana and bob are left out while "Lavweb" is ticked.
    ASSERT_EQ(lista->count(), 2);
    for (int i = 0; i < lista->count(); ++i) EXPECT_TRUE(lista->item(i)->text().endsWith(s(" - Lavweb")));
    EXPECT_EQ(lista->currentItem()->text(), s("portal2 - Portal Dois - Lavweb"));
    EXPECT_TRUE(find<QCheckBox>(w, s("chkEditar"))->isChecked());
    // Unticking "Visualizar" unticks and disables "Editar"; the change is saved on the same rule.
    ASSERT_TRUE(click(w, s("chkVisualizar")));
    EXPECT_FALSE(isEnabled(w, s("chkEditar")));
    escolhe(w, s("portal1"));
    ASSERT_TRUE(click(w, s("btnSalvar")));
    EXPECT_EQ(regras(), 1);
    // The rule began as portal2 with see and edit at 1. Unticking "Visualizar" has brought both to
    // 0, and the module stays 1.
    EXPECT_EQ(scalar(s("SELECT reg_tipo_acesso || '/' || visualiza || '/' || edita || '/' || modulo FROM Rirod_Seguranca"))
                  .toString(),
              s("portal1/0/0/1"));
    // Unticking "Lavweb" lists every user again.
    ASSERT_TRUE(click(w, s("btnEditar")));
    ASSERT_TRUE(click(w, s("chkLavweb")));
    // Two system users plus two portal users.
    EXPECT_EQ(lista->count(), 4);
}

TEST_P(TFrmSegurancaTest, DocumentsShowTheirOwnerTypeAndAnEmptyTableDoesNotOpen)
{
    // Built by hand because abre() passes no owner type, which is the fourth argument here.
    auto* w = new TFrm_Seguranca;
    w->IniciaSeguranca(s("Rirod_Ged_main"), s("Codigo_Or"), s("C1"), s("Clientes"), QString());
    show(w);
    EXPECT_EQ(find<QLabel>(w, s("lblInformacoes"))->text(), s("Tabela : GED -> Clientes -> C1"));
    novaRegra(w, 2, s("01"), true);
    // The owner type is stored with the rule, next to the sector code.
    EXPECT_EQ(scalar(s("SELECT tabela_or || '/' || reg_tipo_acesso FROM Rirod_Seguranca")).toString(), s("Clientes/01"));

    auto* vazio = new TFrm_Seguranca;
    vazio->IniciaSeguranca(QString(), QString(), QString(), QString(), QString());
    EXPECT_EQ(prompts.records().last().text, s("Não foi encontrado regras para a tela !"));
    EXPECT_EQ(prompts.records().last().kind, ui::PromptKind::Error);
    // exec() must return at once; a dialog that really opened would wait for input that a headless
    // run never gives.
    EXPECT_EQ(vazio->exec(), int(QDialog::Rejected));
    delete vazio;

    // The shared entry point opens the registered editor.
    ui_common::registerScreen(s("TFrm_Seguranca"), [](QWidget* parent, const ui_common::ScreenRequest&) -> QWidget* {
        return new TFrm_Seguranca(parent);
    });
    // An empty table name lets the registered editor be reached without a dialog staying open.
    ui_common::AbreSeguranca(QString(), QString(), QString(), QString(), QString());
    EXPECT_EQ(prompts.records().last().text, s("Não foi encontrado regras para a tela !"));
    // The registry outlives the test, so the factory is taken out again for the tests that follow.
    ui_common::unregisterScreen(s("TFrm_Seguranca"));
}

} // namespace

LAVRIX_INSTANTIATE_DB_TEST(TFrmSegurancaTest);
