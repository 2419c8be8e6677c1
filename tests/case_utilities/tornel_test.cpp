// The activity tracker's import: the sealed configuration file and the
// connection text it gives, the totals and observation handed to the time
// sheet, and, against a tracker database reached through ODBC, the day's
// list of the user, the marks in one transaction and the window's paths.
#include "support/basetornel.h"
#include "support/screentest.h"

#include "case_utilities/data/registrostornel.h"
#include "case_utilities/rules/configuracaotornel.h"
#include "case_utilities/rules/geracaotornel.h"
#include "case_utilities/screens/tfrm_tornel.h"
#include "core/routines/localfiles.h"
#include "core/routines/localsettings.h"
#include "ui_common/grids/grid.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telafichatornel.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeView>
#include <QWidget>

namespace lavrix::test {
namespace {

using namespace lavrix::case_utilities;

// Builds a record with just the fields that the totals and the observation use; the time is
// written as hh:mm:ss.
RegistroTornel comTempoTornel(const QString& tempo, const QString& aplicacao = {}, const QString& detalhe = {})
{
    RegistroTornel r;
    r.tempoAtivo = tempo;
    r.aplicacao = aplicacao;
    r.detalhe = detalhe;
    return r;
}

// Checks the pure step between the chosen records and the time sheet, with no tracker database.
TEST(FichaDoTornelTest, TotalsDropTheSecondsAndTheObservationFollowsTheBoxes)
{
    struct Caso {
        QStringList tempos;
        QString total;
    };
    // Seconds are added first and dropped only from the sum. Three records of 29:30, 29:30 and
    // 1:00 make exactly 01:00, while cutting each one first would give 59 minutes. The first case
    // is 2:11:10, shown as 02:11. Hours do not wrap at a day or at two digits: 99:30:00 plus
    // 00:45:30 gives 100:15.
    const QList<Caso> casos{{{"01:20:30", "00:50:40"}, "02:11"},
                            {{"00:00:59"}, "00:00"},
                            {{"99:30:00", "00:45:30"}, "100:15"},
                            {{"00:29:30", "00:29:30", "00:01:00"}, "01:00"}};
    for (const Caso& c : casos) {
        QList<RegistroTornel> l;
        for (const QString& t : c.tempos) l << comTempoTornel(t);
        EXPECT_EQ(MontaFichaTornel(l, false, false).tempo, c.total) << c.tempos.join(" + ").toStdString();
    }
    // The first flag adds the application and the second the detail. The heading ends in a lone \r
    // but each record in \r\n, and the two spaces after the application stay even when no detail
    // follows. With both flags off, the heading goes as well and the text is empty.
    const QList<RegistroTornel> dois{comTempoTornel("00:10:00", "Word", "Parecer.docx"), comTempoTornel("00:05:00", "Excel", "Custas.xlsx")};
    EXPECT_EQ(MontaFichaTornel(dois, true, true).observacao,
              "Tarefas executadas:\rWord  Parecer.docx\r\nExcel  Custas.xlsx\r\n");
    EXPECT_EQ(MontaFichaTornel(dois, false, true).observacao, "Tarefas executadas:\rParecer.docx\r\nCustas.xlsx\r\n");
    EXPECT_EQ(MontaFichaTornel(dois, true, false).observacao, "Tarefas executadas:\rWord  \r\nExcel  \r\n");
    EXPECT_EQ(MontaFichaTornel(dois, false, false).observacao, "");
}

// Works on a temporary folder holding both the key file and the configuration file, so the
// machine's own files are not touched.
class ConfiguracaoTornelTest : public ::testing::Test {
protected:
    // The key file has to be set before a file is written or read, because the lines are sealed
    // and opened with the same key. The setting is global, so TearDown clears it while the folder
    // still exists.
    void SetUp() override { crypto::setKeyFile(m_pasta.filePath("lavrix.key")); }
    void TearDown() override { crypto::setKeyFile({}); }
    // The name has to match the one escreveArquivo writes, since that function is given only the
    // folder.
    QString caminho() const { return m_pasta.filePath("tessaradm.cfg"); }
    QTemporaryDir m_pasta;
};

TEST_F(ConfiguracaoTornelTest, TheSealedLinesGiveTheAddressAndTheOptions)
{
    // Nothing has been written yet: a missing file is a state of its own, distinct from one that
    // cannot be read.
    EXPECT_EQ(LeConfiguracaoTornel(caminho()).estado, ConfiguracaoTornel::Estado::NaoEncontrada);

    // The short form, PATH=server:database. The server name may contain a backslash, and the
    // unrelated second line is passed over without making the file unreadable.
    BaseTornel::escreveArquivo(m_pasta.path(), {"PATH=srv01\\TORNEL:TornelDB", "outra linha"});
    ConfiguracaoTornel c = LeConfiguracaoTornel(caminho());
    ASSERT_EQ(c.estado, ConfiguracaoTornel::Estado::Lida);
    // With no PARA= line, the default options stand, and the server and database from PATH are
    // added after them in the connection text.
    EXPECT_EQ(c.opcoes, OpcoesPadraoTornel());
    EXPECT_EQ(TextoConexaoTornel(c), "DRIVER=FreeTDS;UID=sa;SERVER=srv01\\TORNEL;DATABASE=TornelDB");
    EXPECT_EQ(EnderecoTornel(c), "srv01\\TORNEL:TornelDB");

    // The first "PARA=" clears the defaults; a value that could add an option is braced.
    BaseTornel::escreveArquivo(m_pasta.path(), {"PARA=DRIVER=FreeTDS", "PARA=SERVER=10.0.0.5", "PARA=PORT=1433",
                                                "PARA=DATABASE=Tornel", "PARA=UID=leitor", "PARA=PWD=a;b}c",
                                                "PARA=TDS_Version=7.4"});
    c = LeConfiguracaoTornel(caminho());
    ASSERT_EQ(c.estado, ConfiguracaoTornel::Estado::Lida);
    // The options come out in the order of their lines. The value holding a semicolon is wrapped
    // in braces, and the closing brace inside it is doubled; otherwise the driver would take that
    // brace as the end of the value.
    EXPECT_EQ(TextoConexaoTornel(c),
              "DRIVER=FreeTDS;SERVER=10.0.0.5;PORT=1433;DATABASE=Tornel;UID=leitor;PWD={a;b}}c};TDS_Version=7.4");
    // Without a PATH= line, the address is put together from the SERVER and DATABASE options; the
    // port is not part of it.
    EXPECT_EQ(EnderecoTornel(c), "10.0.0.5:Tornel");

    // A line that is not sealed, or an option without a name, cannot be read.
    BaseTornel::escreveArquivo(m_pasta.path(), {"PATH=srv:db"}, false);
    EXPECT_EQ(LeConfiguracaoTornel(caminho()).estado, ConfiguracaoTornel::Estado::Ilegivel);
    // This line is properly sealed, so the failure comes from its content: the text after PARA=
    // starts with a semicolon and has no option name.
    BaseTornel::escreveArquivo(m_pasta.path(), {"PARA=;DRIVER=x"});
    EXPECT_EQ(LeConfiguracaoTornel(caminho()).estado, ConfiguracaoTornel::Estado::Ilegivel);
}

// An empty setting counts as no setting. A name with a domain is returned exactly as typed, with
// the domain kept.
TEST_F(ConfiguracaoTornelTest, TheTrackerUserIsTheSettingElseTheLogin)
{
    core::GravaConfigLocal("Tornel", "Usuario", "");
    const QString login = UsuarioTornel();
    EXPECT_FALSE(login.isEmpty());
    core::GravaConfigLocal("Tornel", "Usuario", "ESCRITORIO\\ana.souza");
    EXPECT_EQ(UsuarioTornel(), "ESCRITORIO\\ana.souza");
    // Blanked again to prove that the login comes back, which also leaves no user name behind for
    // other tests. The checks above are EXPECTs, so this line runs even when one of them fails.
    core::GravaConfigLocal("Tornel", "Usuario", "");
    EXPECT_EQ(UsuarioTornel(), login);
}

// The day the searches ask for. Record times are given as an offset in days from it, so 1 is the
// following day and 2 is already outside the list.
const QDate kDiaTornel(2026, 3, 10);
QDateTime momentoTornel(int dias, int hora, int minuto = 0) { return QDateTime(kDiaTornel.addDays(dias), QTime(hora, minuto)); }

// The tracker's database of the engine-independent ODBC path, next to the
// firm's database of the test's engine.
class TornelTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The skip returns before the tracker database is created, but TearDown still runs. This
        // is why base is a pointer: resetting it while empty does nothing.
        if (!TestDatabase::postgresConfigured()) GTEST_SKIP() << "the tracker's database needs the PostgreSQL test server";
        base = std::make_unique<BaseTornel>();
        // The window looks for its configuration file by itself, so the folder is redirected
        // before any window opens.
        core::LocalFiles::setUserConfigFolder(m_config.path());
        core::GravaConfigLocal("Tornel", "Usuario", "ana");
        // Of ana's five records, two are on the day, one on the next day, one too late, and one on
        // the day but already exported (the last argument, 1). The sixth belongs to rui. Each of
        // the last three must be left out of the default list for a different reason.
        base->registro("ana", "Word", "Parecer.docx", momentoTornel(0, 9, 15), "01:20:30");
        base->registro("ana", "Excel", "Custas 100%.xlsx", momentoTornel(0, 14), "00:50:40");
        base->registro("ana", "Word", "Contrato.docx", momentoTornel(1, 8), "00:10:00");
        base->registro("ana", "Word", "Depois.docx", momentoTornel(2, 8), "00:10:00");
        base->registro("ana", "Word", "Usado.docx", momentoTornel(0, 11), "00:30:00", 1);
        base->registro("rui", "Word", "Alheio.docx", momentoTornel(0, 10), "02:00:00");
        // Written last, from the lines that describe the base just created, so the window and
        // conecta reach that database through the sealed file.
        BaseTornel::escreveArquivo(m_config.path(), base->linhas());
    }
    void TearDown() override
    {
        core::GravaConfigLocal("Tornel", "Usuario", "");
        core::LocalFiles::setUserConfigFolder({});
        base.reset();
        ScreenTest::TearDown();
    }
    // Takes the whole real path: find the file, open its lines, build the connection text,
    // connect. A fault in any of these steps shows up in the database tests too.
    std::unique_ptr<ConexaoTornel> conecta() { return std::make_unique<ConexaoTornel>(TextoConexaoTornel(LeConfiguracaoTornel(CaminhoConfiguracaoTornel()))); }
    static QStringList detalhes(const std::vector<RegistroTornel>& l)
    {
        QStringList r;
        for (const RegistroTornel& t : l) r << t.detalhe;
        return r;
    }
    // Runs the events still waiting after the window is shown, so that a connection made or a
    // window closed by them has happened before the test looks at the result.
    TFrm_Tornel* abre()
    {
        auto* w = show(new TFrm_Tornel);
        QCoreApplication::processEvents();
        return w;
    }
    // Selects by detail text and not by row number, so the tests do not depend on how the grid is
    // sorted.
    void seleciona(TFrm_Tornel* w, const QStringList& quais)
    {
        QTreeView* v = w->cxGrid1->view();
        v->clearSelection();
        for (int i = 0; i < v->model()->rowCount(); ++i) {
            // A row of the view is not necessarily the same row of registros(), because the grid
            // may reorder its lines. The index is mapped back to the source first; without that,
            // the wrong record could be selected.
            const QModelIndex fonte = w->cxGrid1->gridModel()->sourceIndex(v->model()->index(i, 0));
            if (quais.contains(w->registros().at(size_t(fonte.row())).detalhe))
                v->selectionModel()->select(v->model()->index(i, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

    std::unique_ptr<BaseTornel> base;
    QTemporaryDir m_config;
};

TEST_P(TornelTest, TheListHoldsTheUsersDayAndTheFollowingOne)
{
    auto c = conecta();
    FiltroTornel f;
    f.dia = kDiaTornel;
    f.usuario = "ana";
    // The newest comes first: 11 March 08:00, then 14:00 and 09:15 of the 10th. The record of the
    // 12th, the exported one and rui's are absent, so the default filter lists only what has not
    // been exported.
    EXPECT_EQ(detalhes(BuscaRegistrosTornel(c->db(), f)), (QStringList{"Contrato.docx", "Custas 100%.xlsx", "Parecer.docx"}));
    f.exportados = FiltroTornel::Exportados::Todos;
    const auto todos = BuscaRegistrosTornel(c->db(), f);
    // With the exported records included, Usado.docx takes its place by time, 11:00, between 14:00
    // and 09:15.
    EXPECT_EQ(detalhes(todos), (QStringList{"Contrato.docx", "Custas 100%.xlsx", "Usado.docx", "Parecer.docx"}));
    EXPECT_TRUE(todos[2].exportado);
    EXPECT_EQ(todos[1].tempoAtivo, "00:50:40");
    EXPECT_EQ(todos[1].hora, "14:00");
    EXPECT_EQ(todos[1].data, "10/03/2026 14:00");
    // The key text is the date and hour followed by the active time. Two records could share it,
    // so the id is what tells records apart.
    EXPECT_EQ(todos[1].keyCampo, "10/03/2026 14:00 00:50:40");
    EXPECT_NE(todos[0].id, todos[1].id);
    f.exportados = FiltroTornel::Exportados::Gerados;
    EXPECT_EQ(detalhes(BuscaRegistrosTornel(c->db(), f)), QStringList{"Usado.docx"});
    // Typed texts are values: the application equal, the detail contained, "%" literal.
    f.exportados = FiltroTornel::Exportados::Todos;
    f.aplicacao = "Word";
    // "o.d" occurs in Contrato.docx and Usado.docx but not in Parecer.docx, which is a Word record
    // too. The detail therefore narrows the application's result and needs no match at the start.
    f.detalhe = "o.d";
    EXPECT_EQ(detalhes(BuscaRegistrosTornel(c->db(), f)), (QStringList{"Contrato.docx", "Usado.docx"}));
    f.aplicacao.clear();
    f.detalhe = "100%";
    EXPECT_EQ(detalhes(BuscaRegistrosTornel(c->db(), f)), QStringList{"Custas 100%.xlsx"});
    // Quotes in the typed text are compared like other characters, and no detail contains this
    // text, so the list is empty.
    f.detalhe = "' OR '1'='1";
    EXPECT_TRUE(BuscaRegistrosTornel(c->db(), f).empty());
}

TEST_P(TornelTest, MarksRunInOneTransactionAndOnlyOnTheUsersRecords)
{
    auto c = conecta();
    FiltroTornel f;
    f.dia = kDiaTornel;
    f.usuario = "ana";
    const auto l = BuscaRegistrosTornel(c->db(), f);
    // Marks the three listed records; Usado.docx was already marked, which makes four.
    MarcaRegistrosTornel(c->db(), {l.begin(), l.end()}, "ana", true);
    EXPECT_EQ(base->marcados(), (QStringList{"Contrato.docx", "Custas 100%.xlsx", "Parecer.docx", "Usado.docx"}));
    // The same records under another user's name mark nothing of that user.
    base->registro("rui", "Word", "Parecer.docx", momentoTornel(0, 9, 40), "00:10:00");
    MarcaRegistrosTornel(c->db(), {l.begin(), l.end()}, "ana", false);
    EXPECT_EQ(base->marcados(), QStringList{"Usado.docx"});

    // A refusal on the second record leaves the first unmarked too.
    base->registro("ana", "Word", "recusa", momentoTornel(0, 16), "00:10:00");
    // "s" is contained in only two unexported details of ana, and recusa, at 16:00, comes before
    // Custas, at 14:00.
    f.detalhe = "s";
    const auto comRecusa = BuscaRegistrosTornel(c->db(), f);
    ASSERT_EQ(detalhes(comRecusa), (QStringList{"recusa", "Custas 100%.xlsx"}));
    // The pair is passed in reverse, so that the record refused is the second one. The first has
    // been updated by then, and only a rollback can explain its missing mark below.
    EXPECT_THROW(MarcaRegistrosTornel(c->db(), {comRecusa[1], comRecusa[0]}, "ana", true), ErroTornel);
    EXPECT_EQ(base->marcados(), QStringList{"Usado.docx"});
}

// Stands in for the time-sheet screen: what iniciaTornel received.
struct FichaRecebida : QWidget, ui_common::TelaFichaTornel {
    // Static, because the window creates the time sheet through the registry and the test never
    // holds the object. It outlives each run, so the test clears it at the start.
    static inline QStringList recebido;
    void iniciaTornel(const QString& tempo, const QString& data, const QString& descricao) override
    {
        recebido = {tempo, data, descricao};
    }
};

TEST_P(TornelTest, GeneratingMarksTheSelectedHandsThemOverAndCancellingTakesTheMarksBack)
{
    ui_common::registerScreen("TForm_ficha", [](QWidget*, const ui_common::ScreenRequest&) -> QWidget* { return new FichaRecebida; });
    FichaRecebida::recebido.clear();
    TFrm_Tornel* w = abre();
    ASSERT_TRUE(w->conectado()) << prompts.lastText().toStdString();
    EXPECT_EQ(w->usuario(), "ana");
    w->DDini->setText(kDiaTornel.toString("dd/MM/yyyy"));
    ASSERT_TRUE(click(w, "Btdados"));
    // The search returns the day's two records and the one of the following day, all still
    // unmarked.
    ASSERT_EQ(w->registros().size(), 3u);

    // Without a selection, the click only shows a message; the window stays open for the steps
    // that follow.
    ASSERT_TRUE(click(w, "BitBtn1"));
    EXPECT_EQ(prompts.lastText(), "Nenhum registro foi selecionado.");
    seleciona(w, {"Parecer.docx", "Custas 100%.xlsx"});
    ASSERT_TRUE(click(w, "Button1"));
    // Cancelling marks on records that have none changes nothing, and it leaves the unselected
    // Usado.docx marked.
    EXPECT_TRUE(base->marcados() == QStringList{"Usado.docx"});
    // Takes the application out of the observation, which is why "Word" must not appear in the
    // text received.
    find<QCheckBox>(w, "Ckapl")->setChecked(false);
    ASSERT_TRUE(click(w, "BitBtn1"));
    // 01:20:30 plus 00:50:40 is 02:11:10, handed over as 02:11 together with the day that was
    // searched.
    EXPECT_EQ(FichaRecebida::recebido.value(0), "02:11");
    EXPECT_EQ(FichaRecebida::recebido.value(1), "10/03/2026");
    EXPECT_TRUE(FichaRecebida::recebido.value(2).startsWith("Tarefas executadas:\r"));
    EXPECT_TRUE(FichaRecebida::recebido.value(2).contains("Parecer.docx\r\n"));
    EXPECT_FALSE(FichaRecebida::recebido.value(2).contains("Word"));
    // Generating ends the window's work: it closes as accepted and gives up its connection, so a
    // second window is needed for the cancelling half.
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_FALSE(w->conectado());
    // The marks stay, whatever becomes of the time sheet.
    EXPECT_EQ(base->marcados(), (QStringList{"Custas 100%.xlsx", "Parecer.docx", "Usado.docx"}));

    TFrm_Tornel* outra = abre();
    outra->DDini->setText(kDiaTornel.toString("dd/MM/yyyy"));
    // Now only marked records are listed: the two just generated and Usado.docx.
    find<QRadioButton>(outra, "rbGeradas")->setChecked(true);
    ASSERT_TRUE(click(outra, "Btdados"));
    ASSERT_EQ(outra->registros().size(), 3u);
    seleciona(outra, {"Parecer.docx", "Custas 100%.xlsx"});
    ASSERT_TRUE(click(outra, "Button1"));
    EXPECT_EQ(base->marcados(), QStringList{"Usado.docx"});
    EXPECT_EQ(outra->registros().size(), 3u); // the list is not refreshed
    // A change of date closes the list.
    type(outra, "DDini", "11/03/2026");
    // The new date alone empties the list, without a new search, so records of one day cannot be
    // handed over under another date.
    EXPECT_TRUE(outra->registros().empty());
    ui_common::unregisterScreen("TForm_ficha");
}

TEST_P(TornelTest, AMissingOrUnreadableFileOrAFailedConnectionClosesTheWindow)
{
    struct Caso {
        QStringList linhas;
        bool sela;
        QString mensagem;
    };
    // Adding to the first configuration line names a database that does not exist while the server
    // stays reachable. mid(5) cuts the five characters before the value and leaves the address
    // that the messages quote.
    const QString semBanco = base->linhas().at(0) + "_nenhum";
    const QList<Caso> casos{
        {{}, true, "O arquivo tessaradm.cfg não foi encontrado no diretório do Lavrix."},
        {{"PATH=srv:db"}, false, "O arquivo tessaradm.cfg não pôde ser lido."},
        {QStringList{semBanco} + base->linhas().mid(1), true,
         "Não foi possível conectar ao banco de dados. " + semBanco.mid(5)}};
    for (const Caso& c : casos) {
        // Removes the file of SetUp or of the previous case; the first case then writes none and
        // tests the missing file.
        QFile::remove(QDir(m_config.path()).filePath("tessaradm.cfg"));
        if (!c.linhas.isEmpty()) BaseTornel::escreveArquivo(m_config.path(), c.linhas, c.sela);
        // Cleared in each round, so the message checked is the one raised by this window and not
        // by the case before.
        prompts.clear();
        TFrm_Tornel* w = abre();
        EXPECT_EQ(prompts.lastText(), c.mensagem);
        // In all three cases the window shows its message and closes itself as rejected, without
        // waiting for the user.
        EXPECT_EQ(w->result(), QDialog::Rejected);
        EXPECT_FALSE(w->isVisible());
        EXPECT_FALSE(w->conectado());
    }
    // A search without the connection says so.
    TFrm_Tornel* w = abre();
    // The file of the last case is still in place, so this window fails to connect as well. Its
    // opening message is cleared, and the search is called directly because the window is already
    // closed.
    prompts.clear();
    w->BtdadosClick();
    EXPECT_EQ(prompts.lastText(), "database " + semBanco.mid(5) + ". Não conectado");
}

// Runs the window's tests for the firm's database engines; the tracker's own database stays on the
// PostgreSQL server in each of them.
LAVRIX_INSTANTIATE_DB_TEST(TornelTest);

} // namespace
} // namespace lavrix::test
