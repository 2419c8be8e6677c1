// "Banco Cobrança" headless on both engines: the required columns named by
// the column with the focus on their field, the search by "Nome"
// containing, the message lines (five, a sixth refused, a line changed),
// "Outra Moeda" and its literal, and a refused access that leaves all as it
// was.
#include "support/screentest.h"

#include "bankslips/data/conveniocobrancadados.h"
#include "bankslips/screens/tform_bancocob.h"
#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>

namespace lavrix::bankslips::tform_bancocob_test {

namespace {
QString u(const char* t) { return QString::fromUtf8(t); }
} // namespace

class BancoCob : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or a fatal failure in the base set-up returns from that function alone, so this
        // one has to stop by itself before it touches the database.
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().access = QString::fromLatin1(core::access::Administrador);
        core::session().userCode = u("ADM");
        // The rows are chosen for the searches: two names start with the same three letters in
        // different case, one holds "Centro", and numbers and agencies tell the rows apart. BB has
        // no message lines and no currency literal at the start.
        db().execBatch(u("INSERT INTO RIROD_COBRANCA (Codigo, Numero, Nome, Agencia, Conta, DVConta) VALUES "
                         "('ITA1', '341', 'Itaú Centro', '0001', '12345', '6');"
                         "INSERT INTO RIROD_COBRANCA (Codigo, Numero, Nome, Agencia, Conta, DVConta) VALUES "
                         "('ITA2', '341', 'ITAU SUL', '0002', '54321', '1');"
                         "INSERT INTO RIROD_COBRANCA (Codigo, Numero, Nome, Agencia, Conta, DVConta) VALUES "
                         "('BB', '001', 'Brasil', '1234', '999', '0');"));
    }
    void TearDown() override
    {
        // The session is shared by the whole program, so the administrator's access must not reach
        // the next test.
        core::session().clear();
        ScreenTest::TearDown();
    }
    QStringList listados(Tform_bancoCob* w)
    {
        QStringList out;
        for (int i = 0; i < w->qryPadrao->recordCount(); ++i) out << w->qryPadrao->valueAt(i, u("Codigo")).toString();
        // Sorted, so the comparisons do not depend on the order in which the query returns its
        // rows.
        out.sort();
        return out;
    }
};

TEST_P(BancoCob, ANewAgreementNeedsItsBankNumberAndIsSearchedByName)
{
    auto* w = show(new Tform_bancoCob);
    EXPECT_EQ(w->windowTitle(), u("Banco Cobrança"));
    EXPECT_EQ(w->pgcPadrao->currentWidget(), w->tbsPesquisa);
    EXPECT_EQ(listados(w), (QStringList{u("BB"), u("ITA1"), u("ITA2")}));

    ASSERT_TRUE(click(w, u("btnInserir")));
    EXPECT_EQ(w->pgcPadrao->currentWidget(), w->tbsDados);
    type(w, u("edtCodigo"), u("SANT"));
    type(w, u("edtNome"), u("Santander Centro"));
    type(w, u("edtAgencia"), u("3003"));
    type(w, u("edtConta"), u("77"));
    type(w, u("edtDVConta"), u("2"));
    // The number is the one field left out on purpose, so the click is not asserted: the outcome
    // is read from the message, the focus and the dataset's state.
    click(w, u("btnGravar"));
    EXPECT_EQ(prompts.lastText(), u("O campo Numero é obrigatório. Favor verificar."));
    EXPECT_EQ(QApplication::focusWidget(), w->edtNumero);
    EXPECT_TRUE(w->qryPadrao->isEditing());  // the insertion stays open
    // The same insertion is completed and saved again. Had the refusal cancelled it, the fields
    // typed before would be gone and the row could not be stored.
    type(w, u("edtNumero"), u("033"));
    ASSERT_TRUE(click(w, u("btnGravar")));
    EXPECT_FALSE(w->qryPadrao->isEditing());
    EXPECT_EQ(scalar(u("SELECT Numero FROM RIROD_COBRANCA WHERE Codigo = 'SANT'")).toString(), u("033"));
    // Nothing was typed for this column. A null would also read as 0 here, so the check tells that
    // the agreement is not marked, not how that is stored.
    EXPECT_EQ(scalar(u("SELECT Aceite FROM RIROD_COBRANCA WHERE Codigo = 'SANT'")).toInt(), 0);

    struct Pesquisa {
        const char* campo;
        const char* texto;
        QStringList codigos;
    };
    // "ITA" finds both spellings and "centro" finds "Itaú Centro" and the agreement just saved, so
    // the name is matched anywhere in it and without regard to case. The same "ITA" in the code
    // field finds nothing although two codes begin with it, so a code has to be given whole.
    for (const Pesquisa& p : {Pesquisa{"edtPesqNome", "ITA", {u("ITA1"), u("ITA2")}},
                              Pesquisa{"edtPesqNome", "centro", {u("ITA1"), u("SANT")}},
                              Pesquisa{"edtPesqNumero", "001", {u("BB")}},
                              Pesquisa{"edtPesqAgencia", "0002", {u("ITA2")}},
                              Pesquisa{"edtPesqCodigo", "ITA", {}}}) {
        // The four fields are emptied before each case, so that a text left by the case before
        // cannot narrow the list as well.
        for (const char* c : {"edtPesqNome", "edtPesqNumero", "edtPesqAgencia", "edtPesqCodigo"})
            find<QLineEdit>(w, u(c))->clear();
        w->pgcPadrao->setCurrentWidget(w->tbsPesquisa);
        type(w, u(p.campo), u(p.texto));
        click(w, u("btnProcura"));
        EXPECT_EQ(listados(w), p.codigos) << p.campo << " " << p.texto;
    }
}

TEST_P(BancoCob, FiveMessageLinesAtMostAndTheCurrencyLiteral)
{
    auto* w = show(new Tform_bancoCob);
    // Brings BB alone into the list, which makes it the agreement that the message lines are added
    // to.
    find<QLineEdit>(w, u("edtPesqCodigo"))->setText(u("BB"));
    click(w, u("btnProcura"));
    w->pgcPadrao->setCurrentWidget(w->tbsMensagem);
    for (int i = 1; i <= 5; ++i) {
        type(w, u("edtMensagem"), u("Linha %1").arg(i));
        ASSERT_TRUE(click(w, u("btnNovaMensagem")));
    }
    EXPECT_EQ(w->qryMensagem->recordCount(), 5);
    // The five lines are in place, so this one has to be turned away with a notice instead of
    // being stored.
    type(w, u("edtMensagem"), u("Linha 6"));
    click(w, u("btnNovaMensagem"));
    EXPECT_EQ(prompts.lastText(), u("Só é possivel inserir 5 Linhas na Mensagem com 69 Caracteres Cada!"));
    EXPECT_EQ(prompts.records().last().caption, u("Aviso"));
    // A line can still be changed; the screen keeps 68 characters.
    w->qryMensagem->setRow(1);
    // Row 1 counts from zero and is therefore the second line. Of the 80 characters typed, 68
    // reach the table.
    type(w, u("edtMensagem"), QString(80, QLatin1Char('x')));
    click(w, u("btnGravaMensagem"));
    // Still five rows: the change went into the existing line and did not add one.
    EXPECT_EQ(scalar(u("SELECT COUNT(*) FROM RIROD_COBRANCA_ISNTRUCOES WHERE BANCO = 'BB'")).toInt(), 5);
    db::Database d = db();
    // Reads the lines back through the data function and not the grid, which also proves their
    // order: the changed line keeps its place between 1 and 3.
    EXPECT_EQ(MensagensConvenio(d, u("BB")), (QStringList{u("Linha 1"), QString(68, QLatin1Char('x')), u("Linha 3"),
                                                      u("Linha 4"), u("Linha 5")}));

    // "Outra Moeda": the literal only while it is ticked.
    ASSERT_TRUE(click(w, u("btnEditar")));
    EXPECT_FALSE(w->edtLiteralMoeda->isEnabled());
    w->chkOutraMoeda->click();
    EXPECT_TRUE(w->edtLiteralMoeda->isEnabled());
    type(w, u("edtLiteralMoeda"), u("US$"));
    ASSERT_TRUE(click(w, u("btnGravar")));
    EXPECT_EQ(scalar(u("SELECT LiteralMoeda FROM RIROD_COBRANCA WHERE Codigo = 'BB'")).toString(), u("US$"));
    ASSERT_TRUE(click(w, u("btnEditar")));
    // The second click unticks the box, which must empty the literal at once and not just disable
    // the field. Saving then has to clear the stored "US$" as well.
    w->chkOutraMoeda->click();
    EXPECT_TRUE(w->edtLiteralMoeda->text().isEmpty());
    ASSERT_TRUE(click(w, u("btnGravar")));
    EXPECT_TRUE(scalar(u("SELECT LiteralMoeda FROM RIROD_COBRANCA WHERE Codigo = 'BB'")).toString().isEmpty());
}

TEST_P(BancoCob, ARefusedAccessChangesNothing)
{
    QStringList pedidos;
    // Notes the codes asked for and grants access just when the code is empty, so the actions that
    // ask for a named permission are refused.
    core::setAccessCheck([&pedidos](const QString& codigo, bool) {
        pedidos << codigo;
        return codigo.isEmpty();
    });
    auto* w = show(new Tform_bancoCob);
    click(w, u("btnInserir"));
    EXPECT_FALSE(w->qryPadrao->isEditing());
    // The Yes is ready in case a question is asked, so the three rows can survive only because of
    // the refusal and not because of a No.
    prompts.answer(ui::Answer::Yes);
    click(w, u("btnApagar"));
    EXPECT_EQ(scalar(u("SELECT COUNT(*) FROM RIROD_COBRANCA")).toInt(), 3);
    // The check holds a reference to a local list and is kept outside the test, so it has to be
    // taken away before the list goes out of scope.
    core::setAccessCheck({});
    // One request from inserting and one from deleting. The filter leaves aside codes asked for by
    // other steps, such as opening the screen.
    EXPECT_EQ(pedidos.filter(u("P4")).size(), 2);
}

// The tests take the database engine as their parameter, and without this line they would have no
// engine to run on.
LAVRIX_INSTANTIATE_DB_TEST(BancoCob);

} // namespace lavrix::bankslips::tform_bancocob_test
