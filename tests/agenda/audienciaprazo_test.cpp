// Hearing links: only web addresses open, copying an empty link says
// nothing, "Alterar dados audiência" writes through the deadline service
// with its audit row and shows only to users without the administrator
// test, and the protocol-task lock.
#include "agendatelafixture.h"
#include "agenda/rules/audienciaprazo.h"
#include "agenda/rules/servicosprazo.h"
#include "agenda/screens/linkaudiencia.h"
#include "agenda/screens/tform_agenda.h"
#include "agenda/screens/tfrmtrocadadosaudiencia.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "platform/db/query.h"
#include "ui_common/acesso.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/shellopen.h"
#include "platform/text/texthelpers.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace lavrix;
using lavrix::agenda::TForm_Agenda;

namespace {

using ::lavrix::text::u;

// Tests the link and lock rules directly, and then the same subjects through the agenda screen.
// The screen tests insert an entry with the deadline service, open the screen on its ident, click
// buttons by object name and read back prompts, widgets and tables. The file opener, the access
// check and the hearing dialog are replaced through process-wide hooks, which have to be removed
// again after use.
TEST(AudienciaRegras, OnlyWebAddressesOpen)
{
    const std::pair<const char*, bool> casos[] = {
        {"https://tribunal.jus.br/sala/123?x=1", true},
        {"http://meet.exemplo.com/abc", true},
        {" HTTPS://Exemplo.com ", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"\\\\servidor\\compartilhado", false},
        {"sala 5 do fórum", false},
        {"https://", false},
    };
    QStringList abertos;
    // Records the address instead of launching it. The lambda holds a reference to the local list,
    // so the hook must be removed before this test returns.
    ui_common::setAbreArquivoHook([&](const QString& a) {
        abertos << a;
        return true;
    });
    for (const auto& [link, abre] : casos) {
        EXPECT_EQ(agenda::EnderecoAudiencia(u(link)).has_value(), abre) << link;
        test::ScriptedPrompts prompts;
        abertos.clear();
        agenda::AbreLinkAudiencia(u(link), 1);
        EXPECT_EQ(abertos.size(), abre ? 1 : 0) << link;
        EXPECT_EQ(prompts.records().size(), abre ? 0 : 1) << link;
    }
    ui_common::setAbreArquivoHook(nullptr);
}

// Either protocol flag is enough to lock, but a service order or an insertion in progress lifts
// the lock: (0, true, false, false) locks, and the same values with inserindo true do not.
TEST(AudienciaRegras, ProtocolLock)
{
    struct Caso {
        int agEos;
        bool eProtocolo, movProtocolo, inserindo, bloqueia;
    };
    const Caso casos[] = {
        {0, true, false, false, true},  {0, false, true, false, true}, {0, false, false, false, false},
        {1, true, true, false, false},  // a service order is never locked
        {0, true, false, true, false},  // a protocol task being inserted
    };
    for (const Caso& c : casos)
        EXPECT_EQ(agenda::BloqueiaProtocolo(c.agEos, c.eProtocolo, c.movProtocolo, c.inserindo), c.bloqueia)
            << c.agEos << c.eProtocolo << c.movProtocolo << c.inserindo;
}

// Adds lawyer A, a movement code with AptoProtocolo set, and an access check answered from the
// acessos list. The list starts empty, so every right is denied until a test appends its code.
class AudienciaTelaTest : public test::AgendaTelaTest {
protected:
    void SetUp() override
    {
        AgendaTelaTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function only; without this
        // check the inserts would still run.
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status) VALUES ('A', 'Ana', 'Ativo')");
        db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao, AptoProtocolo) VALUES ('9.1', 'Protocolo', 1)");
        ui_common::setAccessCheck([this](const QString& codigo, bool) { return acessos.contains(codigo); });
    }
    void TearDown() override
    {
        // Both hooks go before the base teardown. The access check captures this fixture and must
        // not outlive it.
        agenda::setExibeTrocaDadosAudienciaParaTeste({});
        ui_common::setAccessCheck({});
        AgendaTelaTest::TearDown();
    }
    int prazo(const QVariantMap& v) { return agenda::ServicoPrazos(db()).insere(v); }
    // Opens the screen on one entry by its ident. EXPECT is used because ASSERT cannot stand in a
    // function that returns a value.
    TForm_Agenda* agendaEm(int ident)
    {
        auto* w = show(new TForm_Agenda);
        EXPECT_TRUE(w->IniciaExt({}, {}, {}, {}, ident, 0, -1, 0));
        return w;
    }
    // The fixture starts with an empty parameter cache, so the inserted row is followed by a
    // reload. Call it before opening the screen.
    void parametro(const char* sigla)
    {
        db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES (:s, 'V')", {{"s", u(sigla)}});
        core::datamGer().AtualizarParametros();
    }
    QStringList acessos;
};

TEST_P(AudienciaTelaTest, CopyingSaysSomethingOnlyForALink)
{
    // Only the second link is filled. The first button is clicked while no prompt has been
    // recorded yet, which lets the empty record list prove its silence.
    const int ident = prazo({{"Advogado", "A"}, {"Advogado_or", "A"}, {"Data_Prazo", QDateTime::currentDateTime()}, {"Status", 0},
                             {"LinkAudiencia2", "https://sala.exemplo/2"}});
    TForm_Agenda* w = agendaEm(ident);
    click(w, "btnCopiaLinkAudiencia1");
    EXPECT_TRUE(prompts.records().isEmpty());
    click(w, "btnCopiaLinkAudiencia2");
    EXPECT_EQ(prompts.lastText(), u("Link da Audiência II copiado para a memória."));
    EXPECT_EQ(QApplication::clipboard()->text(), "https://sala.exemplo/2");
}

TEST_P(AudienciaTelaTest, ChangedHearingDataAreWrittenAndAudited)
{
    parametro("PermiteAlterarAudiencia");
    const int ident = prazo({{"Pasta", "P9"}, {"Advogado", "A"}, {"Advogado_or", "A"}, {"Data_Prazo", QDateTime::currentDateTime()},
                             {"Status", 0}, {"LinkAudiencia1", "https://antigo"}});
    TForm_Agenda* w = agendaEm(ident);
    ASSERT_TRUE(find<QPushButton>(w, "btnAlterarDadosAudiencia")->isVisible());
    // Stands in for showing the dialog: it checks that the stored link was loaded, types both
    // links and confirms.
    agenda::setExibeTrocaDadosAudienciaParaTeste([](agenda::TfrmTrocaDadosAudiencia& d) {
        EXPECT_EQ(d.findChild<QLineEdit*>("DBEditLinkAudiencia1")->text(), "https://antigo");
        d.findChild<QLineEdit*>("DBEditLinkAudiencia1")->setText("https://novo/sala");
        d.findChild<QLineEdit*>("DBEditLinkAudiencia2")->setText(u("https://segunda/ação"));
        d.ConfirmarClick();
    });
    // The answer is queued before the click because the question comes up while the click is being
    // handled.
    prompts.answer(ui::Answer::Yes);
    click(w, "btnAlterarDadosAudiencia");
    EXPECT_EQ(prompts.lastText(), u("Confirma alterar dados da audiência?"));
    db::Query q = db().select("SELECT LinkAudiencia1, LinkAudiencia2 FROM Rirod_Agenda_table WHERE Ident = :i", {{"i", ident}});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "https://novo/sala");
    EXPECT_EQ(q.value(1).toString(), u("https://segunda/ação"));
    // In the audit row par1 holds the entry's ident, par2 its folder, and the Cliente column
    // carries a fixed label instead of a client.
    db::Query a = db().select("SELECT Arquivo, Operacao, par1, par2, Cliente FROM Rirod_AUDIT WHERE Operacao = 'Alterar Link'");
    ASSERT_TRUE(a.next());
    EXPECT_EQ(a.value(0).toString(), "TAgenda");
    EXPECT_EQ(a.value(2).toString(), QString::number(ident));
    EXPECT_EQ(a.value(3).toString(), "P9");
    EXPECT_EQ(a.value(4).toString(), u("Link Audiência"));
    // The entry shows the new link after the search again.
    EXPECT_EQ(find<QLineEdit>(w, "DBEditLinkAudiencia1")->text(), "https://novo/sala");

    // Users who may change other users' deadlines do not see the button.
    acessos << QString::fromLatin1(core::access::AgendaAdministrador);
    // The parameter is still on, so the right just added is what hides the button on this second
    // screen.
    TForm_Agenda* w2 = agendaEm(ident);
    EXPECT_FALSE(find<QPushButton>(w2, "btnAlterarDadosAudiencia")->isVisible());
}

TEST_P(AudienciaTelaTest, ProtocolTaskIsShownReadOnly)
{
    // Code 9.1 has AptoProtocolo 1 from SetUp and Ag_EOS is 0, which together make this entry a
    // protocol task and not a service order.
    const int tarefa = prazo({{"Advogado", "A"}, {"Advogado_or", "A"}, {"Data_Prazo", QDateTime::currentDateTime()}, {"Status", 0},
                              {"CodMov", "9.1"}, {"Ag_EOS", 0}});
    TForm_Agenda* w = agendaEm(tarefa);
    EXPECT_TRUE(find<QLabel>(w, "lblPrazoProtocolo")->isVisible());
    EXPECT_FALSE(find<QWidget>(w, "PanelDadosPrazo")->isEnabled());
    EXPECT_FALSE(find<QPushButton>(w, "BitBtn1")->isVisible());
    // A new entry is not locked.
    click(w, "BtInsere");
    EXPECT_FALSE(find<QLabel>(w, "lblPrazoProtocolo")->isVisible());
    EXPECT_TRUE(find<QWidget>(w, "PanelDadosPrazo")->isEnabled());
}

TEST_P(AudienciaTelaTest, SavedLayoutOfAWholeGridSurvivesTheRepair)
{
    auto* w = show(new TForm_Agenda);
    w->inicia();
    const int c = w->grid()->columnByField("Pasta");
    // A negative index means that the grid has no such column; stop before using it.
    ASSERT_GE(c, 0);
    w->grid()->setColumnVisible(c, false);
    ASSERT_TRUE(ui_common::GravaLayoutGrid(w, w->grid()));
    w->close();
    // Opened again before any search: the user's layout is applied, not discarded.
    auto* w2 = show(new TForm_Agenda);
    w2->inicia();
    // The column is looked up again by field, since an index taken from the first screen's grid
    // need not fit this one.
    EXPECT_FALSE(w2->grid()->column(w2->grid()->columnByField("Pasta")).visible);
}

LAVRIX_INSTANTIATE_DB_TEST(AudienciaTelaTest);

} // namespace
