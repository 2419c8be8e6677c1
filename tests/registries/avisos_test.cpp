// The folder-format registry (proposed code, checks, the delete right) and
// the notice windows: the deadline reminder, the news shown once per update
// and the list of changes.
#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/services/agendaprazos.h"
#include "core/session.h"
#include "registries/screens/tform_news.h"
#include "registries/screens/tform_whatsnew.h"
#include "registries/screens/tfrmcadastrolabels.h"
#include "registries/screens/tfrmmensagem.h"
#include "support/screentest.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

using namespace lavrix;
using namespace lavrix::registries;
using ui::Answer;

namespace {

// Each case runs as user "ana" with the access string P5D7, the level the delete test later
// raises. The session and the installed services are global, so TearDown resets both.
class AvisosTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure in the base SetUp only ends that function, not this override, so
        // it has to be checked before going on.
        if (IsSkipped() || HasFatalFailure()) return;
        core::datamGer().Fecha();
        core::session().userCode = QStringLiteral("ana");
        core::session().access = QStringLiteral("P5D7");
    }
    void TearDown() override
    {
        // GoogleTest runs TearDown even when SetUp returned early or the case failed, so an agenda
        // installed by one case never reaches the next.
        core::installService<core::AgendaPrazos>(nullptr);
        core::session().clear();
        ScreenTest::TearDown();
    }
};

TEST_P(AvisosTest, FormatCodeProposedAndChecked)
{
    auto* w = show(new TfrmCadastroLabels);
    ASSERT_TRUE(click(w, "btnInserir"));
    EXPECT_EQ(w->edtCodigo->text(), "1");
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_EQ(prompts.lastText(), "O campo descrição é obrigatório !");
    // The description is still blank here, yet the code message is expected: the code is checked
    // before the description.
    type(w, "edtCodigo", "");
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_EQ(prompts.lastText(), "O campo código é obrigatório !");
    type(w, "edtCodigo", "5");
    type(w, "edtDescricao", "Trabalhista");
    type(w, "edtLabel1", "Vara de origem");
    type(w, "edtTam1", "40");
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_EQ(scalar("SELECT label_1 FROM Rirod_Labels WHERE codigo_formato = 5").toString(), "Vara de origem");
    EXPECT_EQ(scalar("SELECT tam_1 FROM Rirod_Labels WHERE codigo_formato = 5").toInt(), 40);
    // Written behind the screen's back, below the stored 5. The next proposal must be 6, the
    // highest code plus one, not the gap at 2 nor the row count plus one, which would be 3.
    db().exec("INSERT INTO Rirod_Labels (codigo_formato, descricao_formato) VALUES (1, 'Cível')");
    ASSERT_TRUE(click(w, "btnInserir"));
    EXPECT_EQ(w->edtCodigo->text(), "6");
    // The grid is locked while a record is being inserted, so the user cannot move off it;
    // cancelling unlocks it.
    EXPECT_FALSE(isEnabled(w, "DBGrid1"));
    ASSERT_TRUE(click(w, "btnCancela"));
    EXPECT_TRUE(isEnabled(w, "DBGrid1"));
}

TEST_P(AvisosTest, FormatDeleteNeedsD8)
{
    db().exec("INSERT INTO Rirod_Labels (codigo_formato, descricao_formato) VALUES (1, 'Cível')");
    auto* w = show(new TfrmCadastroLabels);
    ASSERT_TRUE(click(w, "btnApagar"));
    EXPECT_EQ(prompts.lastText(), "O Formato não pôde ser apagado; podem haver lançametos com este código no sistema. "
                                  "Consulte o Administrador");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Labels").toInt(), 1);
    core::session().access = QStringLiteral("P5D8");
    // The answer is queued before the click because the question is asked while the click is
    // handled. With D7 the delete stopped before any such question.
    prompts.answer(Answer::Yes);
    ASSERT_TRUE(click(w, "btnApagar"));
    EXPECT_EQ(prompts.lastText(), "Apagar este registro?");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Labels").toInt(), 0);
}

// Counts the calls to PrazosNaoLidos; the other overrides are empty because the reminder test
// looks at nothing else.
struct AgendaFalsaAvisos : core::AgendaPrazos {
    int naoLidos = 0;
    void IniciaExt(const QString&, const QString&, int, int, const QString&, int, const QString&, const QString&) override {}
    void LimpaFiltros(bool) override {}
    void PrazosNaoLidos() override { ++naoLidos; }
};

TEST_P(AvisosTest, ReminderReusedUntilClosed)
{
    QWidget principal;
    principal.setGeometry(100, 50, 1000, 700);
    TfrmMensagem* m = TfrmMensagem::mostra(&principal, 2);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->size(), QSize(300, 100));
    // The reminder sits in the lower right corner of the main window, 12 pixels from both edges: x
    // = 1100 - 300 - 12 = 788 and y = 750 - 100 - 12 = 638.
    EXPECT_EQ(m->pos(), QPoint(100 + 1000 - 312, 50 + 700 - 112));
    // While one reminder is open, a second call returns the same window and just replaces the
    // count in its text.
    EXPECT_EQ(TfrmMensagem::mostra(&principal, 5), m);
    EXPECT_EQ(m->lblMensagem->text(), "Existem 5 prazo(s) novo(s), que ainda não foram lidos em seu nome, clique aqui "
                                      "para vê-lo(s).");
    ASSERT_TRUE(click(m, "btnFechar"));
    // Closing leaves the window to a deferred delete. No event loop runs here, so the pending
    // delete is delivered by hand before instancia() can be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(TfrmMensagem::instancia(), nullptr);

    auto agenda = std::make_shared<AgendaFalsaAvisos>();
    core::installService<core::AgendaPrazos>(agenda);
    TfrmMensagem* nova = TfrmMensagem::mostra(&principal, 1);
    ASSERT_NE(nova, nullptr);
    // A click on the text asks the agenda for the unread deadlines exactly once and closes the
    // reminder too, as the last check shows.
    nova->lblMensagemClick();
    EXPECT_EQ(agenda->naoLidos, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(TfrmMensagem::instancia(), nullptr);
}

TEST_P(AvisosTest, NewsShownOncePerUpdate)
{
    db().exec("INSERT INTO Rirod_Sistema (Codigo, Aviso_NV) VALUES ('ana', 1)");
    // The second user is the control: an update without a filter on the session's user would clear
    // this flag as well.
    db().exec("INSERT INTO Rirod_Sistema (Codigo, Aviso_NV) VALUES ('bia', 1)");
    {
        // Closed at once: the news still count as seen.
        TForm_News news;
        EXPECT_EQ(news.lblVersao->text(), QStringLiteral(LAVRIX_VERSION));
        EXPECT_EQ(news.Memo1->toPlainText(), notasVersao());
    }
    EXPECT_EQ(scalar("SELECT Aviso_NV FROM Rirod_Sistema WHERE Codigo = 'ana'").toInt(), 0);
    EXPECT_EQ(scalar("SELECT Aviso_NV FROM Rirod_Sistema WHERE Codigo = 'bia'").toInt(), 1);
}

TEST(NotasVersao, NewestVersionFirstAndOneChangePerLine)
{
    const QStringList linhas = notasVersao().split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(linhas.isEmpty());
    EXPECT_EQ(linhas.first(), QStringLiteral("Alterações desta Versão ") + QStringLiteral(LAVRIX_VERSION));
    const QRegularExpression cabecalho(QStringLiteral("^Alterações desta Versão (\\d+)\\.(\\d+)\\.(\\d+)$"));
    QList<int> versoes;
    for (const QString& l : linhas) {
        const auto m = cabecalho.match(l);
        // The three parts are packed into one number so that they compare as numbers: 2.10.3 gives
        // 2010003 and 2.9.12 gives 2009012, while a text comparison would order them the other
        // way. This holds while the last two parts stay below 1000.
        if (m.hasMatch()) versoes << m.captured(1).toInt() * 1000000 + m.captured(2).toInt() * 1000 + m.captured(3).toInt();
        else EXPECT_TRUE(l.startsWith("- ")) << l.toStdString();
    }
    // The comparison is strict, so a version heading that appears twice fails as well as one out
    // of order.
    for (int i = 1; i < versoes.size(); ++i) EXPECT_GT(versoes.at(i - 1), versoes.at(i));
}

// GoogleTest runs the TEST_P cases only through an instantiation. The release-notes test is a
// plain TEST and needs no database.
LAVRIX_INSTANTIATE_DB_TEST(AvisosTest);

} // namespace
