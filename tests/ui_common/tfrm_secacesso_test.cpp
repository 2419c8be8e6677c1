/*
 * Drives permission rules for single controls from registration to removal, through the menu
 * handlers and the rule editor. FormPastas supplies a bound edit and a tab page, and
 * PermissoesTest logs in ANA as administrator with permission editing switched on, then counts the
 * rows left in the component and rule tables. Tests that open the editor through its handler queue
 * their step with noEditor first, because the handler blocks in a modal loop. The others create
 * the editor themselves and call prepara, which needs the control to be registered already.
 */
#include "support/screentest.h"

#include "core/programflags.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "ui_common/acesso.h"
#include "ui_common/menupermissoes.h"
#include "ui_common/regrasseguranca.h"
#include "ui_common/regrastela.h"
#include "ui_common/tfrm_secacesso.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace lavrix;
using namespace lavrix::ui_common;

namespace {

// The second copy of the folder screen with one bound edit.
class FormPastas : public QWidget {
public:
    FormPastas()
    {
        // The suffix _1 is what lets a test see that rules are stored under the base name
        // Form_Pastas.
        setObjectName(QStringLiteral("Form_Pastas_1"));
        auto* l = new QVBoxLayout(this);
        pastas = new db::RecordSet(this);
        // This table name and the field bound below are the source of the Sec_Table and Sec_Field
        // values expected when the edit is registered.
        pastas->setUpdateTable(QStringLiteral("Rirod_Pastas"), {QStringLiteral("Pasta")});
        pastas->addField(QStringLiteral("Cliente"), db::ColumnType::Text, 14);
        pastas->open();
        edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("DBEdit5"));
        db::bindEdit(edit, pastas, QStringLiteral("Cliente"));
        l->addWidget(edit);
        paginas = new QTabWidget(this);
        paginas->setObjectName(QStringLiteral("PageControl1"));
        auto* aba = new QWidget;
        // The object name identifies the tab in the component table, while its label, Andamentos,
        // is what the confirmation question shows.
        aba->setObjectName(QStringLiteral("TabSheet1"));
        paginas->addTab(aba, QStringLiteral("Andamentos"));
        l->addWidget(paginas);
    }
    db::RecordSet* pastas;
    QLineEdit* edit;
    QTabWidget* paginas;
};

class PermissoesTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        test::ScreenTest::SetUp();
        core::session().userCode = QStringLiteral("ANA");
        // The check reads administrador when it is called, so a test can change the flag after
        // SetUp. It also captures this fixture, so TearDown has to replace it before the fixture
        // is gone.
        setAccessCheck([this](const QString&, bool) { return administrador; });
        core::ModoEdicaoPermissoes = true;
        db().exec(QStringLiteral("INSERT INTO Rirod_Sistema (Codigo, Nome, Ac_area) VALUES ('ANA', 'Ana', 'D8'), "
                                 "('BIA', 'Bia', 'P4')"));
    }
    void TearDown() override
    {
        core::ModoEdicaoPermissoes = false;
        setAccessCheck({});
        // The component query and the rules are shared by the whole program. They are dropped
        // before the base TearDown so that the next test does not start with rows read in this
        // one.
        core::datamGer().QryComponentes().close();
        descartaRegrasSeguranca();
        core::session().clear();
        test::ScreenTest::TearDown();
    }
    // Counts component registrations, not rules; a control can be registered without having any
    // rule.
    int registros(const char* componente = "DBEdit5")
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_secComponente WHERE Sec_componente = :c"),
                      {{QStringLiteral("c"), QString::fromUtf8(componente)}})
            .toInt();
    }
    int regras() { return scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_secAcesso")).toInt(); }
    // Runs the step inside the editor's modal loop, then closes the editor.
    static void noEditor(std::function<void(TFrm_Secacesso*)> passo)
    {
        QTimer::singleShot(0, [passo] {
            auto* editor = qobject_cast<TFrm_Secacesso*>(QApplication::activeModalWidget());
            // Inside the lambda this leaves only the lambda, not the test. passo is then skipped,
            // so a null pointer is never used.
            ASSERT_NE(editor, nullptr);
            passo(editor);
            editor->close();
        });
    }
    // Inserts a rule for BIA in the open editor.
    void insereRegraBia(TFrm_Secacesso* e)
    {
        EXPECT_TRUE(click(e, QStringLiteral("btnInserir")));
        e->cbValor->setCurrentIndex(e->cbValor->findData(QStringLiteral("BIA")));
        EXPECT_TRUE(click(e, QStringLiteral("btnGravar")));
    }

    bool administrador = true;
};

TEST_P(PermissoesTest, RegistraUmaVezPeloNomeBaseEZeraPelaCopia)
{
    auto* f = show(new FormPastas);
    // The rule is needed because closing the editor without any rule deletes the registration. The
    // second opening would then register the control afresh, and a count of 1 would prove nothing.
    noEditor([this](TFrm_Secacesso* e) { insereRegraBia(e); }); // first time: the editor gets a rule
    InseriralterarPermisses1Click(f->edit);
    noEditor([](TFrm_Secacesso*) {});
    InseriralterarPermisses1Click(f->edit);

    EXPECT_EQ(registros(), 1);
    // The form name is saved without _1, and table and field come from the edit's data binding.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Sec_Form || '|' || Sec_Table || '|' || Sec_Field FROM Rirod_secComponente")).toString(),
              QStringLiteral("Form_Pastas|Rirod_Pastas|Cliente"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Seca_conteudo FROM Rirod_secAcesso")).toString(), QStringLiteral("BIA"));

    // Clears the registration and its rules together, even though it is called on the second copy
    // while the row carries the base name.
    ZerarPermisses1Click(f->edit);
    EXPECT_EQ(registros(), 0);
    EXPECT_EQ(regras(), 0);
}

TEST_P(PermissoesTest, SoAdministradorRegistra)
{
    administrador = false;
    auto* f = show(new FormPastas);
    // No noEditor step is queued, since the refusal has to come before the editor opens; an open
    // editor would block the test here.
    InseriralterarPermisses1Click(f->edit);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Somente para administradores"));
    EXPECT_EQ(registros(), 0);
}

TEST_P(PermissoesTest, PaginaDeControlePerguntaQualAba)
{
    auto* f = show(new FormPastas);
    // Tab and page control are registered separately, so the counts below show which of the two an
    // answer removes.
    registraComponente(db(), QStringLiteral("Form_Pastas"), QStringLiteral("TabSheet1"), 0, {}, {});
    registraComponente(db(), QStringLiteral("Form_Pastas"), QStringLiteral("PageControl1"), 0, {}, {});
    // Yes limits the removal to the current tab, and the registration of the page control stays.
    prompts.answer(ui::Answer::Yes);
    ZerarPermisses1Click(f->paginas);
    EXPECT_EQ(prompts.records().first().caption, QStringLiteral("Página de Controle"));
    EXPECT_EQ(prompts.records().first().text,
              QStringLiteral("Você deseja excluir as regras da aba selecionada ( Andamentos ) ?"));
    EXPECT_EQ(registros("TabSheet1"), 0);
    EXPECT_EQ(registros("PageControl1"), 1);
    // No does not cancel: it moves on to the whole page control, announces that and deletes its
    // rules.
    prompts.answer(ui::Answer::No);
    ZerarPermisses1Click(f->paginas);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Todas as regras da página de controle serão excluidas."));
    EXPECT_EQ(registros("PageControl1"), 0);
}

TEST_P(PermissoesTest, ItemDeMenuGuardaSuaAcao)
{
    auto* f = show(new FormPastas);
    auto* menu = new QMenu(f);
    auto* item = menu->addAction(QStringLiteral("Imprimir"));
    item->setObjectName(QStringLiteral("Imprimir1"));
    int executado = 0;
    QObject::connect(item, &QAction::triggered, f, [&executado] { ++executado; });
    // Turns the item into a submenu whose first entry stands for its former action. The second
    // call must find this done already, or the entries would appear twice in the list below.
    Poemenu(item);
    Poemenu(item); // once is enough
    QStringList textos;
    for (QAction* a : item->menu()->actions()) textos << a->text();
    EXPECT_EQ(textos, (QStringList{QStringLiteral("Ação do Menu"), QStringLiteral("Inserir/alterar Permissões deste MENU"),
                                   QStringLiteral("Zerar Permissões deste MENU")}));
    // An item with a submenu no longer runs its action when chosen, so the first entry has to do
    // it, and exactly once.
    item->menu()->actions().first()->trigger();
    EXPECT_EQ(executado, 1);
    EXPECT_EQ(formDoComponente(item), f);
}

TEST_P(PermissoesTest, OcultoEObrigatorioRecusadoFicaEmEdicao)
{
    // Without this row prepara would return false, as the last test shows.
    registraComponente(db(), QStringLiteral("Form_Pastas"), QStringLiteral("DBEdit5"), 0, {}, {});
    auto* e = show(new TFrm_Secacesso);
    ASSERT_TRUE(e->prepara(QStringLiteral("Form_Pastas"), QStringLiteral("DBEdit5"), 0, QStringLiteral("Cliente")));
    EXPECT_EQ(e->pnlTitulo->text(), QStringLiteral("DBEdit5 (Cliente)"));
    ASSERT_TRUE(click(e, QStringLiteral("btnInserir")));
    // No user has been chosen yet, so saving stops with the message and the new rule stays open
    // for the next steps.
    click(e, QStringLiteral("btnGravar"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Favor selecionar um usuário."));
    e->cbValor->setCurrentIndex(e->cbValor->findData(QStringLiteral("BIA")));
    e->chkVisivel->setChecked(false);
    e->chkEditavel->setChecked(false);
    e->chkObrigatorio->setChecked(true);
    // Hidden together with mandatory needs a confirmation. After No nothing is written and the
    // record stays in edit mode, so the choices made so far are kept.
    prompts.answer(ui::Answer::No);
    click(e, QStringLiteral("btnGravar"));
    EXPECT_EQ(prompts.lastText(),
              QStringLiteral("*** ATENÇÃO ***\r Esta opção ficou \"Não Visível\" e \"Obrigatória\", deseja continuar?"));
    EXPECT_TRUE(e->qrySecacesso->isEditing());
    EXPECT_TRUE(e->pnlEdicao->isVisible());
    EXPECT_EQ(regras(), 0);
    // Saving again needs no new input, because the record refused above still holds the user and
    // the three check boxes.
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    click(e, QStringLiteral("btnGravar"));
    EXPECT_EQ(regras(), 1);
    EXPECT_FALSE(e->qrySecacesso->isEditing());
}

TEST_P(PermissoesTest, SemRegrasOFechamentoApagaORegistro)
{
    registraComponente(db(), QStringLiteral("Form_Pastas"), QStringLiteral("DBEdit5"), 0, {}, {});
    // The rule is written directly, taking its Sec_id from the single component row, so the editor
    // opens with something to delete.
    db().exec(QStringLiteral("INSERT INTO Rirod_secAcesso (Seca_Sec_id, Seca_tipo, Seca_conteudo, Seca_Visible, Seca_edit, "
                             "Seca_obrigatorio) SELECT Sec_id, 99, '', 0, 1, 0 FROM Rirod_secComponente"));
    auto* e = show(new TFrm_Secacesso);
    ASSERT_TRUE(e->prepara(QStringLiteral("Form_Pastas"), QStringLiteral("DBEdit5"), 0, {}));
    ASSERT_TRUE(click(e, QStringLiteral("btnApagar")));
    EXPECT_EQ(regras(), 0);
    // Deleting the last rule leaves the registration alone; it goes only when the editor is closed
    // with no rules left.
    EXPECT_EQ(registros(), 1);
    click(e, QStringLiteral("btnFechar"));
    EXPECT_EQ(registros(), 0);
}

TEST_P(PermissoesTest, ControleNaoRegistradoNaoAbreOEditor)
{
    TFrm_Secacesso e;
    // Nothing was registered in this test, so prepara returns false and a caller can tell not to
    // show the editor.
    EXPECT_FALSE(e.prepara(QStringLiteral("Form_Pastas"), QStringLiteral("DBEdit5"), 0, {}));
}

LAVRIX_INSTANTIATE_DB_TEST(PermissoesTest);

} // namespace
