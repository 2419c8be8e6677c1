// The task list headless: its lists and flags on screen, the refresh
// minutes kept only when they are a number, a refresh that never overlaps
// the next, and the normal width kept when it closes with the calendar shown.
#include "agendatelafixture.h"
#include "agenda/rules/servicosprazo.h"
#include "agenda/screens/tform_listatarefas.h"
#include "core/routines/localsettings.h"
#include "platform/dataset/recordset.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

using namespace lavrix;
using lavrix::agenda::TForm_listatarefas;

namespace {

class ListaTarefasTest : public test::AgendaTelaTest {
protected:
    void SetUp() override
    {
        AgendaTelaTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status) VALUES ('A', 'Ana', 'Ativo'), ('B', 'Bruno', 'Ativo')");
    }
    int prazo(const QVariantMap& v) { return agenda::ServicoPrazos(db()).insere(v); }
    static QString config(const char* chave) { return core::LeConfigLocal("FORM_LISTATAREFAS", QString::fromLatin1(chave)); }
};

TEST_P(ListaTarefasTest, ListsTheLawyersDeadlinesWithTheirFlags)
{
    const QDateTime agora = QDateTime::currentDateTime();
    const int vencido = prazo({{"Advogado", "A"}, {"Data_Prazo", agora.addDays(-2)}, {"Status", 0}});
    // Awaiting confirmation, addressed to and inserted by the lawyer: in both lists.
    const int aguardando = prazo({{"Advogado", "A"}, {"Advogado_or", "A"}, {"Data_Prazo", agora.addDays(-1)}, {"Status", 2}});
    prazo({{"Advogado", "A"}, {"Data_Prazo", agora.addDays(3)}, {"Status", 0}}); // not due yet
    auto* w = show(new TForm_listatarefas);
    db::RecordSet* p = w->prazos();
    ASSERT_EQ(p->recordCount(), 2);
    QHash<int, QString> flags;
    for (int i = 0; i < p->recordCount(); ++i) flags.insert(p->valueAt(i, "Ident").toInt(), p->valueAt(i, "Flag").toString());
    EXPECT_EQ(flags.value(vencido), "**");
    EXPECT_EQ(flags.value(aguardando), "CONF");
    ASSERT_EQ(w->retornos()->recordCount(), 1);
    EXPECT_EQ(w->retornos()->valueAt(0, "Ident").toInt(), aguardando);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Prazos/Providências/OS"));
}

TEST_P(ListaTarefasTest, RefreshMinutesThatAreNotANumberAreNotKept)
{
    auto* w = show(new TForm_listatarefas);
    auto* minutos = find<QLineEdit>(w, "edtTempoRefresh");
    click(w, "chkRefresh");
    EXPECT_EQ(config("REFRESH"), "S");
    minutos->setText("7");
    w->MinutosExit();
    EXPECT_EQ(config("TMREFRESH"), "7");
    EXPECT_EQ(w->timer()->interval(), 7 * 60000);
    for (const char* texto : {"", "abc"}) {
        minutos->setText(QString::fromLatin1(texto));
        w->MinutosExit();
        EXPECT_EQ(config("TMREFRESH"), "7") << texto;
        EXPECT_EQ(minutos->text(), "7");
        EXPECT_EQ(w->timer()->interval(), 7 * 60000);
    }
    // Shown again, an unreadable setting falls back to 10 minutes.
    core::GravaConfigLocal("FORM_LISTATAREFAS", "TMREFRESH", "x");
    auto* w2 = show(new TForm_listatarefas);
    EXPECT_EQ(find<QLineEdit>(w2, "edtTempoRefresh")->text(), "10");
    EXPECT_TRUE(find<QCheckBox>(w2, "chkRefresh")->isChecked());
}

TEST_P(ListaTarefasTest, SlowRefreshNeverOverlapsTheNext)
{
    auto* w = show(new TForm_listatarefas);
    click(w, "chkRefresh");
    find<QLineEdit>(w, "edtTempoRefresh")->setText("1");
    w->MinutosExit();
    ASSERT_TRUE(w->timer()->isActive());
    int recargas = 0, simultaneas = 0, emCurso = 0;
    w->setAoAbrir([&] {
        ++recargas;
        if (++emCurso > 1) ++simultaneas;
        // A reload slower than the interval: the timer is stopped meanwhile,
        // and a tick during the reload finds nothing to run.
        EXPECT_FALSE(w->timer()->isActive());
        if (recargas == 1) w->TimerTick();
        QCoreApplication::processEvents();
        --emCurso;
    });
    w->TimerTick();
    EXPECT_EQ(simultaneas, 0);
    EXPECT_TRUE(w->timer()->isActive()); // the next one comes an interval after
    // Switched off, the refresh object goes and the timer stays stopped.
    click(w, "chkRefresh");
    EXPECT_FALSE(w->refreshLigado());
    EXPECT_FALSE(w->timer()->isActive());
    EXPECT_EQ(config("REFRESH"), "N");
}

TEST_P(ListaTarefasTest, ClosingWithTheCalendarShownKeepsTheNormalWidth)
{
    core::GravaConfigLocal("FORM_LISTATAREFAS", "WIDTH", "420");
    auto* w = show(new TForm_listatarefas);
    EXPECT_EQ(w->width(), 420);
    w->CarregarCalendarioClick();
    ASSERT_TRUE(w->calendarioVisivel());
    w->resize(1200, w->height()); // widened with the calendar
    w->close();
    EXPECT_EQ(config("WIDTH"), "420");
}

LAVRIX_INSTANTIATE_DB_TEST(ListaTarefasTest);

} // namespace
