/*
 * Exercises the shared registry form through small derived screens over a scratch table, driving
 * buttons and edits as a user would and then comparing prompts, record state and database rows.
 * The fixture creates the tables and installs an access check that logs the codes asked and
 * answers through a replaceable function, so a test can withdraw a right halfway through. The test
 * screen is a template over its base form, which lets the plain, Cx and DX variants run the same
 * steps. A screen must have its table, access codes, fields and bindings in place before its
 * creation step runs.
 */
#include "support/screentest.h"

#include "platform/dataset/fieldlink.h"
#include "ui_common/acesso.h"
#include "ui_common/cadastro/tfrmcadastropadrao.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>

using namespace lavrix;
using namespace lavrix::ui_common;
using db::ColumnType;

namespace {

// A small registry screen of the kind the registries derive.
template <class Base>
class TfrmCadastroTeste : public Base {
public:
    TfrmCadastroTeste()
    {
        this->Tabela = QStringLiteral("T_Cad");
        this->Titulo = QStringLiteral("Cadastro de Teste");
        // Deleting has a code of its own while the other four rights share one, so a test can
        // refuse P7 and leave the rest working.
        this->AcessoGravar = this->AcessoInserir = this->AcessoEditar = this->AcessoOk = QStringLiteral("P4");
        this->AcessoApagar = QStringLiteral("P7");
        edtPesqNome = new QLineEdit(this->tbsPesquisa);
        // The object names matter: the click, type and isEnabled helpers and findChild locate
        // widgets by them.
        edtPesqNome->setObjectName(QStringLiteral("edtPesqNome"));
        edtCodigo = new QLineEdit(this->tbsDados);
        edtCodigo->setObjectName(QStringLiteral("edtCodigo"));
        edtNome = new QLineEdit(this->tbsDados);
        edtNome->setObjectName(QStringLiteral("edtNome"));
        edtNome->move(0, 30);
        db::RecordSet& q = *this->qryPadrao;
        // The order by codigo decides which record is current after opening; the delete test
        // relies on A1 coming before B2.
        q.setSql(QStringLiteral("SELECT * FROM T_Cad ORDER BY codigo"));
        // The display label, not the column name, is what the required-field warning shows.
        q.addField(QStringLiteral("codigo"), ColumnType::Text, 10).setRequired().setDisplayLabel(QStringLiteral("Código"));
        q.addField(QStringLiteral("nome"), ColumnType::Text, 50).setRequired().setDisplayLabel(QStringLiteral("Nome"));
        db::bindEdit(edtCodigo, &q, QStringLiteral("codigo"));
        db::bindEdit(edtNome, &q, QStringLiteral("nome"));
        // Comes last so that the base form's setup finds everything assigned above.
        this->FormCreate();
    }
    void btnProcuraClick() override
    {
        // The filter has to be added between the base step and abrePesquisa, which runs the query.
        // An empty box adds no filter, so the search returns all rows.
        Base::btnProcuraClick();
        if (!edtPesqNome->text().isEmpty()) this->filtraContendo(QStringLiteral("nome"), edtPesqNome->text());
        this->abrePesquisa();
    }
    QLineEdit* edtPesqNome;
    QLineEdit* edtCodigo;
    QLineEdit* edtNome;
};

class CadastroPadraoTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        test::ScreenTest::SetUp();
        // The dialect replaces the IDENTITY marker with the syntax of the database under test.
        // T_Uso references T_Cad by codigo, which gives the delete test a record that the database
        // refuses to remove.
        db().execBatch(db().dialect().expand(QStringLiteral(
            "CREATE TABLE T_Cad (id {{IDENTITY}}, codigo VARCHAR(10) NOT NULL UNIQUE, nome VARCHAR(50) NOT NULL);"
            "CREATE TABLE T_Uso (id {{IDENTITY}}, cad VARCHAR(10) REFERENCES T_Cad(codigo));")));
        granted = [](const QString&) { return true; };
        // Goes through the granted member on each call, so assigning a new function takes effect
        // on screens already open. The code is logged before the answer, so refused requests
        // appear in asked too.
        setAccessCheck([this](const QString& code, bool showMessage) {
            asked << code;
            const bool ok = granted(code);
            if (!ok && showMessage) ui::warning(QStringLiteral("Nível de segurança insuficiente para acesso a esta função."));
            return ok;
        });
    }
    void TearDown() override
    {
        // The installed check captures this fixture, so it must be removed before the fixture is
        // destroyed.
        setAccessCheck({});
        test::ScreenTest::TearDown();
    }
    void insertRow(const QString& codigo, const QString& nome)
    {
        db().exec(QStringLiteral("INSERT INTO T_Cad (codigo, nome) VALUES (:c, :n)"), {{"c", codigo}, {"n", nome}});
    }
    template <class Base = TfrmCadastroPadrao>
    TfrmCadastroTeste<Base>* open()
    {
        // Keeps the concrete screen type, so tests can reach the form's public members as well as
        // its widgets by name.
        return show(new TfrmCadastroTeste<Base>);
    }
    std::function<bool(const QString&)> granted;
    QStringList asked;
};

TEST_P(CadastroPadraoTest, InsertsAndSavesUnderTheButtonRule)
{
    auto* w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Cadastro de Teste"));
    EXPECT_EQ(w->pgcPadrao->currentWidget(), w->tbsPesquisa);
    EXPECT_TRUE(isEnabled(w, "btnInserir"));
    EXPECT_FALSE(isEnabled(w, "btnEditar"));
    EXPECT_FALSE(isEnabled(w, "btnApagar"));
    EXPECT_FALSE(isEnabled(w, "btnGravar"));
    EXPECT_FALSE(isEnabled(w, "edtNome"));
    // With an empty table the report button only warns. It also leaves no entry in asked, as the
    // check at the end of the saving step shows.
    w->btnRelatorioClick();
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Não há registros a serem impressos."));
    prompts.clear();

    ASSERT_TRUE(click(w, "btnInserir"));
    EXPECT_EQ(w->pgcPadrao->currentWidget(), w->tbsDados);
    for (const char* off : {"btnInserir", "btnEditar", "btnApagar"}) EXPECT_FALSE(isEnabled(w, off)) << off;
    for (const char* on : {"btnGravar", "btnCancelar", "edtCodigo", "edtNome"}) EXPECT_TRUE(isEnabled(w, on)) << on;
    type(w, "edtCodigo", "A1");
    type(w, "edtNome", "Conceição");
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_EQ(scalar("SELECT nome FROM T_Cad WHERE codigo = 'A1'").toString(), QStringLiteral("Conceição"));
    EXPECT_EQ(w->qryPadrao->state(), db::DataSetState::Browse);
    // The id is generated by the database, so this proves that the record set picked up the new
    // key after saving.
    EXPECT_EQ(w->qryPadrao->value("id").toInt(), scalar("SELECT id FROM T_Cad WHERE codigo = 'A1'").toInt());
    EXPECT_TRUE(isEnabled(w, "btnEditar"));
    EXPECT_TRUE(isEnabled(w, "btnApagar"));
    EXPECT_FALSE(isEnabled(w, "btnGravar"));
    // One request for inserting and one for saving; opening the screen asks for nothing.
    EXPECT_EQ(asked, (QStringList{"P4", "P4"}));

    // Insert, then Cancela: back to browse, nothing written.
    click(w, "btnInserir");
    type(w, "edtCodigo", "B2");
    ASSERT_TRUE(click(w, "btnCancelar"));
    EXPECT_TRUE(isEnabled(w, "btnInserir"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM T_Cad").toInt(), 1);
    EXPECT_EQ(w->grid->model()->rowCount(), 1);
}

TEST_P(CadastroPadraoTest, RequiredFieldsPerVariant)
{
    struct Case {
        TfrmCadastroPadrao* screen;
        bool blankRefused;
    };
    // The three screens are open at once over the same table. Only the Cx variant treats a name
    // made of spaces as missing.
    const Case cases[] = {{open<TfrmCadastroPadrao>(), false}, {open<TfrmCadastroPadraoCx>(), true},
                          {open<TfrmCadastroPadraoDX>(), false}};
    int n = 0;
    for (const Case& c : cases) {
        QWidget* w = c.screen;
        SCOPED_TRACE(n);
        prompts.clear();
        // QApplication::focusWidget is only meaningful for the active window, so each screen is
        // activated before its focus is checked.
        QApplication::setActiveWindow(w);
        click(w, "btnInserir");
        type(w, "edtNome", "Sem código");
        click(w, "btnGravar");
        ASSERT_EQ(prompts.records().size(), 1);
        EXPECT_EQ(prompts.records()[0].kind, ui::PromptKind::Warning);
        EXPECT_EQ(prompts.lastText(), QStringLiteral("O campo Código é obrigatório. Favor verificar."));
        EXPECT_EQ(QApplication::focusWidget(), w->findChild<QWidget*>("edtCodigo"));
        EXPECT_EQ(c.screen->qryPadrao->state(), db::DataSetState::Insert);

        prompts.clear();
        // The increment gives the codes C1, C2 and C3, so rows saved by earlier variants do not
        // collide with the UNIQUE column. The count below uses the same, already increased n.
        type(w, "edtCodigo", QStringLiteral("C%1").arg(++n));
        type(w, "edtNome", "   ");
        click(w, "btnGravar");
        EXPECT_EQ(prompts.records().size(), c.blankRefused ? 1u : 0u);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM T_Cad WHERE codigo = :c", {{"c", QStringLiteral("C%1").arg(n)}}).toInt(),
                  c.blankRefused ? 0 : 1);
        // Ends the insert that the Cx screen still has pending after its refusal.
        c.screen->btnCancelarClick();
    }
}

TEST_P(CadastroPadraoTest, SearchBindsTheTypedText)
{
    insertRow("A1", "Conceição Souza");
    insertRow("B2", "Ana");
    auto* w = open();
    EXPECT_EQ(w->qryPadrao->recordCount(), 2);
    // CONCEICAO finds "Conceição Souza", so matching ignores case and accents; "a" occurs in both
    // names. The quoted text is searched for literally and finds nothing. The empty text comes
    // last to show that the previous filter does not linger.
    struct Case {
        const char* text;
        int rows;
    } cases[] = {{"CONCEICAO", 1}, {"a", 2}, {"' OR '1'='1", 0}, {"", 2}};
    for (const Case& c : cases) {
        type(w, "edtPesqNome", QString::fromUtf8(c.text));
        ASSERT_TRUE(click(w, "btnProcura"));
        EXPECT_TRUE(prompts.records().isEmpty()) << c.text;
        EXPECT_EQ(w->qryPadrao->recordCount(), c.rows) << c.text;
    }
}

TEST_P(CadastroPadraoTest, DeleteAsksAndChecksItsOwnCode)
{
    insertRow("A1", "Ana");
    insertRow("B2", "Bia");
    db().exec("INSERT INTO T_Uso (cad) VALUES ('B2')");
    auto* w = open();
    // Refuses only the delete code; the click must then end in the access message, without
    // reaching the confirmation question.
    granted = [](const QString& code) { return code != "P7"; };
    ASSERT_TRUE(click(w, "btnApagar"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Nível de segurança insuficiente para acesso a esta função."));
    EXPECT_EQ(asked.last(), QStringLiteral("P7"));

    granted = [](const QString&) { return true; };
    prompts.clear();
    prompts.answer(ui::Answer::No);
    click(w, "btnApagar");
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Tem certeza que deseja apagar este registro?"));
    EXPECT_EQ(prompts.records().last().buttons, ui::Buttons::YesNo);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM T_Cad").toInt(), 2);
    EXPECT_TRUE(isEnabled(w, "btnApagar"));

    prompts.answer(ui::Answer::Yes);
    // Removes A1, the current record, and leaves B2, which T_Uso references.
    click(w, "btnApagar");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM T_Cad").toInt(), 1);
    EXPECT_EQ(w->qryPadrao->recordCount(), 1);

    // A record in use elsewhere stays, with the database's reason.
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    click(w, "btnApagar");
    // The first prompt is the confirmation and the second the error. The assertion stops the test
    // before records()[1] could be read out of range.
    ASSERT_EQ(prompts.records().size(), 2);
    EXPECT_EQ(prompts.records()[1].kind, ui::PromptKind::Error);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM T_Cad").toInt(), 1);
}

TEST_P(CadastroPadraoTest, OkSavesAndClosesOrDiscardsWithoutTheRight)
{
    {
        auto* w = open();
        // QPointer turns null if closing deletes the window, so the later check accepts both a
        // hidden and a destroyed screen.
        QPointer<QWidget> alive(w);
        click(w, "btnInserir");
        click(w, "btnOk"); // missing code: the warning, the window stays in insert
        EXPECT_EQ(prompts.lastText(), QStringLiteral("O campo Código é obrigatório. Favor verificar."));
        ASSERT_TRUE(alive && w->isVisible());
        type(w, "edtCodigo", "K1");
        type(w, "edtNome", "Kátia");
        click(w, "btnOk");
        QCoreApplication::processEvents();
        EXPECT_TRUE(!alive || !alive->isVisible());
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM T_Cad WHERE codigo = 'K1'").toInt(), 1);
    }
    {
        auto* w = open();
        click(w, "btnInserir");
        type(w, "edtCodigo", "K2");
        type(w, "edtNome", "Nada");
        // The right is withdrawn after the insert has begun, so the refusal can only meet the OK
        // button.
        granted = [](const QString&) { return false; };
        prompts.clear();
        click(w, "btnOk");
        EXPECT_TRUE(prompts.records().isEmpty()); // no message for OK
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM T_Cad WHERE codigo = 'K2'").toInt(), 0);
    }
}

TEST_P(CadastroPadraoTest, CxEditMarksTheRecordSoSaveWritesIt)
{
    insertRow("A1", "Ana");
    struct Case {
        bool cx;
        const char* expectedCode; // after another user renamed A1 to X1 meanwhile
    } cases[] = {{false, "X1"}, {true, "A1"}};
    // Nothing is typed between Edit and Save. The plain form therefore writes nothing and the
    // other user's X1 survives, while the Cx form writes back the A1 it had loaded.
    for (const Case& c : cases) {
        db().exec("UPDATE T_Cad SET codigo = 'A1'");
        // The casts give both branches a common type; the two template instances are unrelated
        // pointer types to the conditional operator.
        TfrmCadastroPadrao* w = c.cx ? static_cast<TfrmCadastroPadrao*>(open<TfrmCadastroPadraoCx>())
                                     : static_cast<TfrmCadastroPadrao*>(open<TfrmCadastroPadrao>());
        QApplication::setActiveWindow(w);
        // Must run after the screen has opened, so that the screen still holds A1 while the table
        // already says X1.
        secondConnection().exec("UPDATE T_Cad SET codigo = 'X1'");
        click(w, "btnEditar");
        click(w, "btnGravar");
        EXPECT_EQ(scalar("SELECT codigo FROM T_Cad").toString(), QString::fromLatin1(c.expectedCode)) << c.cx;
    }
}

// GoogleTest runs TEST_P cases only through an instantiation such as this one.
LAVRIX_INSTANTIATE_DB_TEST(CadastroPadraoTest);

} // namespace
