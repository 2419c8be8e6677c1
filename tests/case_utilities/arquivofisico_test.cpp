// The physical archive on both engines: the transitions of both profiles as
// a table, the folder's status and place written with each saved row and
// derived again after a delete, the search's filters, and the screen's
// checks, buttons, deletion and report.
#include "support/screentest.h"

#include "case_utilities/data/arquivofisicodados.h"
#include "case_utilities/rules/arquivofisico.h"
#include "case_utilities/screens/tform_controlearquivo.h"
#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/report/bandedreport.h"
#include "ui_common/reports/relatorios.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

namespace lavrix::test {
namespace {

using namespace lavrix::case_utilities;

// Runs on plain values, so it needs neither the fixture nor a database.
TEST(ArquivoTransicoes, EachProfileAllowsOrRefusesByStatusOperationAndRow)
{
    // status, linhas and inclusao describe the folder as it stands: its status text, how many rows
    // its history has and whether one of them is an inclusion. The next fields describe the
    // requested operation: its code, whether its row is new, and whether several withdrawals are
    // allowed.
    struct Caso {
        PerfilArquivo perfil;
        const char* status;
        int linhas;
        bool inclusao;
        const char* operacao;
        bool nova;
        bool multiplas;
        const char* recusa; // "" when allowed
    };
    const auto P = PerfilArquivo::Padrao;
    const auto E = PerfilArquivo::Estrito;
    // The same request can end differently in each profile. With status "Retirada" and a new
    // "Ret", multiplas = true is still refused by the default profile but accepted by the strict
    // one. A new "Inc" on "No Arquivo" is refused by the default profile only if the history
    // already has an inclusion. Changing an existing row to "Ret" is refused in the strict profile
    // with 2 rows on "No Arquivo", yet passes on "Encerrada".
    const Caso casos[] = {
        // Default profile: a folder without rows takes any first operation.
        {P, "", 0, false, "Dev", true, false, ""},
        {P, "", 0, false, "Ret", true, false, ""},
        {P, "No Arquivo", 1, false, "Ret", true, false, ""},
        {P, "No Arquivo", 1, false, "Dev", true, false, "O número da Pasta X1 ainda não foi RETIRADO."},
        {P, "No Arquivo", 1, true, "Inc", true, false, "O número da Pasta X1 ja foi CRIADA no arquivo."},
        {P, "No Arquivo", 1, false, "Inc", true, false, ""},
        {P, "Retirada", 1, false, "Ret", true, true, "O número da Pasta X1 ja foi RETIRADO."},
        {P, "Retirada", 1, false, "Dev", true, false, ""},
        {P, "Retirada", 1, false, "Inc", true, false, "O número da Pasta X1 ja foi CRIADA no arquivo."},
        {P, "Retirada", 1, false, "Enc", false, false, ""},
        {P, "Encerrada", 2, true, "Inc", true, false, ""},
        // The strict profile: the history starts with the inclusion.
        {E, "", 0, false, "Ret", true, false, "O número da Pasta X1 ainda não foi CRIADA no arquivo."},
        {E, "", 0, false, "Inc", true, false, ""},
        {E, "No Arquivo", 1, true, "Inc", false, false,
         "Não é possível inserir a operação de Inserção, pois já existem operações para a pasta."},
        {E, "No Arquivo", 1, true, "Ret", true, false, ""},
        {E, "No Arquivo", 2, true, "Ret", false, false, "Não é póssivel realizar a alteração do Tipo de Operação para Retirada!"},
        {E, "No Arquivo", 1, true, "Dev", true, false, "O número da Pasta X1 ainda não foi RETIRADO."},
        {E, "Retirada", 2, true, "Ret", true, false, "O número da Pasta X1 ja foi RETIRADO."},
        {E, "Retirada", 2, true, "Ret", true, true, ""},
        {E, "Retirada", 2, true, "Dev", false, false, ""},
        {E, "Enviada", 3, true, "Ret", false, false, "Não é póssivel realizar a alteração do Tipo de Operação para Retirada!"},
        {E, "Enviada", 3, true, "Dev", true, false, ""},
        {E, "Devolvida Cli.", 3, true, "Ret", true, false, ""},
        {E, "Encerrada", 3, true, "Ret", false, false, ""},
    };
    for (const Caso& c : casos) {
        SituacaoPastaArquivo s{QString::fromUtf8(c.status), c.linhas, c.inclusao};
        // The folder number X1 is passed in because the refusal texts quote it.
        const auto r = VerificaTransicaoArquivo(c.perfil, s,
                                                {QStringLiteral("X1"), QString::fromLatin1(c.operacao), c.nova, c.multiplas});
        const QString esperado = QString::fromUtf8(c.recusa);
        // An allowed transition returns no value, which is compared as an empty message, so a
        // single check covers both outcomes. The streamed fields tell which row of the table
        // failed.
        EXPECT_EQ(r ? r->mensagem : QString(), esperado)
            << int(c.perfil) << ' ' << c.status << ' ' << c.operacao << ' ' << c.nova << ' ' << c.multiplas;
        // A refused transition is reported as information and not as an error; the screen test
        // below checks the same through the kind of the prompt.
        if (r) EXPECT_FALSE(r->erro);
    }
    // The profile follows the exact installation name: a similar spelling falls back to the
    // default profile.
    EXPECT_EQ(PerfilArquivoInstalacao(QStringLiteral("Nolvek")), E);
    EXPECT_EQ(PerfilArquivoInstalacao(QStringLiteral("Norvik")), P);
}

// The checks stop at the first missing field, so filling one field at a time walks through the
// messages in their fixed order: folder number, operation, addressee, withdrawing lawyer.
TEST(ArquivoCampos, TheReturnsNeedNoLawyersEveryOtherOperationBoth)
{
    OperacaoArquivo o;
    EXPECT_EQ(VerificaCamposArquivo(o)->mensagem, QStringLiteral("O campo Número da pasta deve ser preenchido!"));
    o.numeroPasta = QStringLiteral("P1");
    EXPECT_EQ(VerificaCamposArquivo(o)->mensagem, QStringLiteral("O campo Tipo da operação deve ser preenchido!"));
    for (const char* codigo : {"Dev", "Dec"}) {
        o.operacao = QString::fromLatin1(codigo);
        EXPECT_FALSE(VerificaCamposArquivo(o)) << codigo;
    }
    // The same object that passed as a return now fails, because "Env" requires both lawyers.
    o.operacao = QStringLiteral("Env");
    EXPECT_EQ(VerificaCamposArquivo(o)->mensagem, QStringLiteral("O campo Advogado destinatario deve ser preenchido!"));
    o.advDestinatario = QStringLiteral("L1");
    EXPECT_EQ(VerificaCamposArquivo(o)->mensagem, QStringLiteral("O campo Advogado retirante deve ser preenchido!"));
    o.advRetirante = QStringLiteral("L2");
    EXPECT_FALSE(VerificaCamposArquivo(o));
    // An unknown code gives an empty text instead of an error. The reverse function takes the code
    // from the front of a "code - description" entry.
    EXPECT_EQ(TextoOperacaoArquivo(QStringLiteral("Dec")), QStringLiteral("Devolvida Cli."));
    EXPECT_EQ(TextoOperacaoArquivo(QStringLiteral("Xyz")), QString());
    EXPECT_EQ(CodigoOperacaoArquivo(QStringLiteral("Env - Enviada para")), QStringLiteral("Env"));
}

// Fixture with a logged-in user, two lawyers, two units and three folders. Its helpers build an
// operation, save it and read back what the save left on the folder, so the tests can follow the
// log table and the folder's row together.
class ArquivoFisicoTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Returning from the base SetUp doesn't end this one, so the seeding must be skipped here
        // when there is no usable database.
        if (IsSkipped() || HasFatalFailure()) return;
        // The screen reads its user, unit and access from this shared session, so it is filled
        // before a test creates a window. Tests that need a restricted user change it first.
        core::session().access = QStringLiteral("D9P9A9");
        core::session().userCode = QStringLiteral("ANA");
        core::session().unit = QStringLiteral("SP");
        core::session().allUnits = true;
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Razao, Status) VALUES ('L1', 'Luiz', 'Luiz Prado', 'Ativo'), "
                  "('L2', 'Marta', 'Marta Reis', 'Ativo')");
        db().exec("INSERT INTO Rirod_Unidade (Codigo, Descricao) VALUES ('SP', 'São Paulo'), ('RJ', 'Rio')");
        // The third folder's number holds an apostrophe, which would break any statement that
        // pasted it in unquoted.
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente) VALUES ('P1', 'P1', 'P1', 'C1'), "
                  "('P2', 'P2', 'P2', 'C1'), ('O''B', 'OB', 'OB', 'C1')");
    }
    void TearDown() override
    {
        // The session and the installation name outlive the fixture. Left set, a strict profile
        // chosen by one test would change the rules for the next.
        core::session().clear();
        core::datamGer().setInstalacao(QString());
        ScreenTest::TearDown();
    }
    // Fills both lawyers, so the result passes the field checks for any operation; a test that
    // needs a missing field clears it afterwards.
    OperacaoArquivo op(const char* pasta, const char* codigo, QDate data, const char* obs = "")
    {
        OperacaoArquivo o;
        o.numeroPasta = QString::fromLatin1(pasta);
        o.operacao = QString::fromLatin1(codigo);
        o.data = data;
        o.usuario = QStringLiteral("ANA");
        o.advDestinatario = QStringLiteral("L1");
        o.advRetirante = QStringLiteral("L2");
        o.obs = QString::fromUtf8(obs);
        o.unidade = QStringLiteral("SP");
        return o;
    }
    // Saves an operation that is expected to pass and returns the ident of its row. A refusal
    // fails the test and prints its message. The lawyer's name passed at the end is what becomes
    // the folder's place on a withdrawal.
    int registra(const OperacaoArquivo& o, PerfilArquivo perfil = PerfilArquivo::Padrao)
    {
        const GravacaoArquivo g = RegistraOperacaoArquivo(db(), o, perfil, false, QStringLiteral("Luiz"));
        EXPECT_FALSE(g.recusa) << (g.recusa ? g.recusa->mensagem.toStdString() : std::string());
        return g.ident;
    }
    // Gives "status|place" in one string, so both columns are checked at once. NULL reads as
    // empty, so an unused folder gives "|", while "?" means that the folder doesn't exist.
    QString situacao(const char* pasta)
    {
        db::Query q = db().select("SELECT Status_Arquivo, Local FROM Rirod_Pastas WHERE Codigo_Comp = :p",
                                  {{"p", QString::fromLatin1(pasta)}});
        return q.next() ? q.text("Status_Arquivo") + '|' + q.text("Local") : QStringLiteral("?");
    }
};

TEST_P(ArquivoFisicoTest, EachSavedRowSetsTheFoldersStatusAndPlaceAndADeleteDerivesItAgain)
{
    const QDate d(2026, 3, 2);
    // On an inclusion the remark becomes the folder's place.
    registra(op("P1", "Inc", d, "Estante 4"));
    EXPECT_EQ(situacao("P1"), QStringLiteral("No Arquivo|Estante 4"));
    // On a withdrawal the place is the lawyer's name, and the remark "ignorada" doesn't reach the
    // folder.
    const int ret = registra(op("P1", "Ret", d.addDays(1), "ignorada"));
    EXPECT_EQ(situacao("P1"), QStringLiteral("Retirada|Luiz"));
    // A second withdrawal is refused and leaves both tables as they were.
    const GravacaoArquivo outra = RegistraOperacaoArquivo(db(), op("P1", "Ret", d.addDays(2)), PerfilArquivo::Padrao,
                                                          false, QStringLiteral("Luiz"));
    // Asserted because the next line reads through the optional.
    ASSERT_TRUE(outra.recusa);
    EXPECT_EQ(outra.recusa->mensagem, QStringLiteral("O número da Pasta P1 ja foi RETIRADO."));
    // The inclusion and the first withdrawal are the 2 rows; the refused one added nothing.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Arquivo").toInt(), 2);
    // The return needs no lawyer; an empty remark empties the place.
    OperacaoArquivo dev = op("P1", "Dev", d.addDays(3));
    dev.advDestinatario.clear();
    dev.advRetirante.clear();
    const int idDev = registra(dev);
    EXPECT_EQ(situacao("P1"), QStringLiteral("No Arquivo|"));
    // Changing the row keeps one row and rewrites the folder.
    dev.ident = idDev;
    // With ident set, saving updates that row instead of adding one: the same ident comes back and
    // the count stays at 3.
    dev.operacao = QStringLiteral("Env");
    dev.obs = QStringLiteral("Filial RJ");
    EXPECT_EQ(registra(dev), idDev);
    EXPECT_EQ(situacao("P1"), QStringLiteral("Enviada|Filial RJ"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Arquivo").toInt(), 3);

    // Deleting the latest row brings back the status of the row before it;
    // Local stays.
    EXPECT_EQ(ApagaOperacaoArquivo(db(), idDev, &StatusOperacaoArquivo), QStringLiteral("Retirada"));
    // The log keeps no place that could be restored, as far as the folder is concerned: only the
    // status is derived again, and "Filial RJ" remains from the deleted row.
    EXPECT_EQ(situacao("P1"), QStringLiteral("Retirada|Filial RJ"));
    // Two rows of one date: the later row decides.
    const int enc = registra(op("P1", "Enc", d.addDays(1)));
    // Removing the withdrawal leaves the inclusion of day d and the closing of the day after, so
    // the closing decides. Removing that one leaves the inclusion and "No Arquivo". The function
    // passed in turns the operation code of the remaining row into the status text.
    EXPECT_EQ(ApagaOperacaoArquivo(db(), ret, &StatusOperacaoArquivo), QStringLiteral("Encerrada"));
    EXPECT_EQ(ApagaOperacaoArquivo(db(), enc, &StatusOperacaoArquivo), QStringLiteral("No Arquivo"));
    // No row left: the status is emptied.
    const int inc = scalar("SELECT Ident_Arq FROM Rirod_Arquivo").toInt();
    // This is the last row of the log, which is also why the unfiltered SELECT above finds the
    // right ident.
    EXPECT_EQ(ApagaOperacaoArquivo(db(), inc, &StatusOperacaoArquivo), QString());
    // The column goes back to NULL, not to an empty string, which situacao could not tell apart.
    EXPECT_TRUE(scalar("SELECT Status_Arquivo FROM Rirod_Pastas WHERE Codigo_Comp = 'P1'").isNull());
    // The other folder was never touched by all these writes.
    EXPECT_EQ(situacao("P2"), QStringLiteral("|"));
}

TEST_P(ArquivoFisicoTest, AFailingFolderWriteLeavesTheLogAsItWas)
{
    // A place longer than the folder's column is cut, not refused.
    OperacaoArquivo o = op("P1", "Inc", QDate(2026, 1, 5), "");
    // 200 characters go in and 35 are kept on the folder.
    o.obs = QString(200, QLatin1Char('x'));
    registra(o);
    EXPECT_EQ(scalar("SELECT Local FROM Rirod_Pastas WHERE Codigo_Comp = 'P1'").toString().size(), 35);
    const int inc = registra(op("P2", "Inc", QDate(2026, 1, 5), "Estante 1"));
    // The folder's row refuses every change from here on: the log row,
    // written first, goes back with it.
    if (db().engine() == db::Engine::PostgreSQL) {
        // PostgreSQL needs a separate function for a trigger. RETURN NEW lets updates of the other
        // folders through, and the $$ quoting keeps the semicolons of the body inside it.
        db().execBatch("CREATE FUNCTION recusa_pasta_p2() RETURNS trigger AS $$ BEGIN "
                       "IF NEW.Codigo_Comp = 'P2' THEN RAISE EXCEPTION 'recusada'; END IF; RETURN NEW; END $$ "
                       "LANGUAGE plpgsql;"
                       "CREATE TRIGGER tr_recusa_pasta_p2 BEFORE UPDATE ON Rirod_Pastas FOR EACH ROW "
                       "EXECUTE FUNCTION recusa_pasta_p2()");
    } else {
        // In SQLite, RAISE(ABORT) undoes only the statement that failed and leaves an open
        // transaction open. The log row written before it disappears only if the saving code rolls
        // back its transaction.
        db().execBatch("CREATE TRIGGER tr_recusa_pasta_p2 BEFORE UPDATE ON Rirod_Pastas WHEN NEW.Codigo_Comp = 'P2' "
                       "BEGIN SELECT RAISE(ABORT, 'recusada'); END");
    }
    EXPECT_ANY_THROW(RegistraOperacaoArquivo(db(), op("P2", "Ret", QDate(2026, 1, 6)), PerfilArquivo::Padrao, false,
                                             QStringLiteral("Luiz")));
    // Deleting has the same two steps, so the log row it removed has to come back when the
    // folder's update fails.
    EXPECT_ANY_THROW(ApagaOperacaoArquivo(db(), inc, &StatusOperacaoArquivo));
    // The single row is the inclusion: the failed withdrawal wasn't added and the failed delete
    // didn't remove it.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Arquivo WHERE NumeroPasta = 'P2'").toInt(), 1);
    EXPECT_EQ(situacao("P2"), QStringLiteral("No Arquivo|Estante 1"));
}

TEST_P(ArquivoFisicoTest, TheSearchFiltersByPrefixCodeAndDatesInTheChosenOrder)
{
    // Three rows with different dates, operations, lawyers and units, so each filter below can
    // separate them.
    registra(op("P1", "Inc", QDate(2026, 1, 5)));
    registra(op("P1", "Ret", QDate(2026, 2, 5)));
    OperacaoArquivo ob = op("O'B", "Inc", QDate(2026, 3, 5));
    ob.advDestinatario = QStringLiteral("L2");
    ob.unidade = QStringLiteral("RJ");
    registra(ob);
    // Writes the rows as "folder:operation" in the order found, which checks the filter and the
    // sorting together.
    auto pastas = [this](const FiltroArquivo& f) {
        QStringList l;
        for (const OperacaoArquivo& o : ProcuraArquivo(db(), f)) l << o.numeroPasta + ':' + o.operacao;
        return l.join(',');
    };
    FiltroArquivo f;
    f.ordem = OrdemArquivo::Data;
    EXPECT_EQ(pastas(f), QStringLiteral("P1:Inc,P1:Ret,O'B:Inc"));
    // The folder number is matched from its start, and the apostrophe is handled as plain text.
    f.numeroPasta = QStringLiteral("O'");
    EXPECT_EQ(pastas(f), QStringLiteral("O'B:Inc"));
    f = {};
    // As a wildcard "P%" would find both rows of P1; taken literally it finds none.
    f.numeroPasta = QStringLiteral("P%");
    EXPECT_EQ(pastas(f), QString());
    f = {};
    // By folder number "O'B" comes before "P1", the reverse of the date order for these two
    // inclusions.
    f.ordem = OrdemArquivo::NumeroPasta;
    f.operacao = QStringLiteral("Inc");
    EXPECT_EQ(pastas(f), QStringLiteral("O'B:Inc,P1:Inc"));
    // The operation filter is still set, so both conditions must hold; O'B was saved for L2 and
    // drops out.
    f.advDestinatario = QStringLiteral("L1");
    EXPECT_EQ(pastas(f), QStringLiteral("P1:Inc"));
    f = {};
    // The beginning of the unit code is enough: "R" finds RJ and leaves SP out.
    f.unidade = QStringLiteral("R");
    EXPECT_EQ(pastas(f), QStringLiteral("O'B:Inc"));
    f = {};
    // Both ends are included: the rows dated exactly on the first and last day are found, and the
    // one from January isn't.
    f.usarDatas = true;
    f.inicio = QDate(2026, 2, 5);
    f.fim = QDate(2026, 3, 5);
    f.ordem = OrdemArquivo::Data;
    EXPECT_EQ(pastas(f), QStringLiteral("P1:Ret,O'B:Inc"));
}

TEST_P(ArquivoFisicoTest, TheScreenChecksSavesDeletesAndPrints)
{
    // While browsing, the unit filter starts at the session's unit and saving is disabled.
    // Deleting is enabled even though the grid is empty.
    auto* w = show(new TForm_ControleArquivo);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Controle de Arquivos"));
    EXPECT_EQ(w->DBGrid1->rowCount(), 0);
    EXPECT_EQ(w->DblUnidade->currentData().toString(), QStringLiteral("SP"));
    EXPECT_TRUE(isEnabled(w, "btnApagar"));
    EXPECT_FALSE(isEnabled(w, "btnGravar"));

    // Inserting moves to the entry page and fills in user, date and unit. The grid and the delete
    // button are locked meanwhile, so the row being edited can't be swapped or removed.
    ASSERT_TRUE(click(w, "btnInserir"));
    EXPECT_EQ(w->PageControl1->currentIndex(), 1);
    EXPECT_EQ(w->dbeUsuario->text(), QStringLiteral("ANA"));
    EXPECT_EQ(w->dbeData->text(), QDate::currentDate().toString("dd/MM/yyyy"));
    EXPECT_EQ(w->dbeUnidade->text(), QStringLiteral("SP"));
    EXPECT_FALSE(isEnabled(w, "btnApagar"));
    EXPECT_FALSE(w->DBGrid1->isEnabled());
    click(w, "btnGravar");
    EXPECT_EQ(prompts.lastText(), QStringLiteral("O campo Número da pasta deve ser preenchido!"));
    type(w, "dbeNumeroPasta", "P1");
    w->dbcbOperacao->setCurrentText(QStringLiteral("Retirada"));
    w->DBLookupComboBox1->setCurrentIndex(w->DBLookupComboBox1->findData(QStringLiteral("L1")));
    // The exit handler is called directly because setting the index in code moves no focus. It
    // copies the addressee into the second lawyer's combo.
    w->DBLookupComboBox1Exit();
    EXPECT_EQ(w->DBLookupComboBox2->currentData().toString(), QStringLiteral("L1"));
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_EQ(w->estado(), TForm_ControleArquivo::Estado::Navegando);
    EXPECT_EQ(situacao("P1"), QStringLiteral("Retirada|Luiz"));
    ASSERT_EQ(w->DBGrid1->rowCount(), 1);
    // The grid shows the operation's text and the lawyer's name, where the table holds the codes
    // "Ret" and "L1".
    EXPECT_EQ(w->DBGrid1->item(0, 3)->text(), QStringLiteral("Retirada"));
    EXPECT_EQ(w->DBGrid1->item(0, 4)->text(), QStringLiteral("Luiz"));

    // A second withdrawal is refused on the operation field.
    click(w, "btnInserir");
    type(w, "dbeNumeroPasta", "P1");
    w->dbcbOperacao->setCurrentText(QStringLiteral("Retirada"));
    w->DBLookupComboBox1->setCurrentIndex(1);
    w->DBLookupComboBox2->setCurrentIndex(1);
    // Cleared so that the last prompt can only come from this save.
    prompts.clear();
    click(w, "btnGravar");
    EXPECT_EQ(prompts.lastText(), QStringLiteral("O número da Pasta P1 ja foi RETIRADO."));
    EXPECT_EQ(prompts.records().last().kind, ui::PromptKind::Information);
    click(w, "btnCancela");
    // The refused row was cancelled, so the first withdrawal is still the only one.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Arquivo").toInt(), 1);

    // The report lists the search's rows with the lawyers' names.
    QString titulo;
    QStringList linhas;
    bool duplex = false;
    // Collects the report instead of showing it. The cast to a reference throws if the report
    // isn't banded, so a wrong type can't pass unnoticed. The rows are read from the report's own
    // data, and the flag is true only if the document is duplex and both headings were printed.
    ui_common::setExibeRelatorio([&](report::Report& r, const QString& t) {
        titulo = t;
        auto& b = dynamic_cast<report::BandedReport&>(r);
        for (int i = 0; i < b.data()->rowCount(); ++i)
            linhas << b.data()->value(i, "NumeroPasta").toString() + '|' + b.data()->value(i, "Operacao").toString() +
                          '|' + b.data()->value(i, "AdvDestinatario").toString();
        const report::Document doc = r.prepare();
        duplex = doc.duplex && doc.lines().join('\n').contains(QStringLiteral("Numero Pasta:")) &&
                 doc.lines().join('\n').contains(QStringLiteral("Controle de Arquivo"));
    });
    // Goes back to the search page and asks for printing on both sides, which is what the duplex
    // flag is checked against.
    w->PageControl1->setCurrentIndex(0);
    w->chkFrenteVerso->setChecked(true);
    EXPECT_TRUE(click(w, "btnImprime"));
    ui_common::setExibeRelatorio({});
    EXPECT_EQ(titulo, QStringLiteral("Relatório Controle de Arquivos"));
    EXPECT_EQ(linhas, QStringList{QStringLiteral("P1|Retirada|Luiz")});
    EXPECT_TRUE(duplex);

    // Deleting asks first; No keeps the row.
    prompts.answer(ui::Answer::No);
    click(w, "btnApagar");
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Desejá realmente apagar este registro?"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Arquivo").toInt(), 1);
    prompts.answer(ui::Answer::Yes);
    click(w, "btnApagar");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Arquivo").toInt(), 0);
    EXPECT_EQ(w->DBGrid1->rowCount(), 0);
}

TEST_P(ArquivoFisicoTest, InTheStrictProfileTheOperationIsChosenOnlyOnANewRow)
{
    // The installation name selects the strict profile, so it is set before the screen is created.
    core::datamGer().setInstalacao(QStringLiteral("Nolvek"));
    auto* w = show(new TForm_ControleArquivo);
    // Outside an insertion the operation is locked, and it is locked again after the save at the
    // end.
    EXPECT_FALSE(w->dbcbOperacao->isEnabled());
    click(w, "btnInserir");
    EXPECT_TRUE(w->dbcbOperacao->isEnabled());
    type(w, "dbeNumeroPasta", "P2");
    w->dbcbOperacao->setCurrentText(QStringLiteral("Retirada"));
    w->DBLookupComboBox1->setCurrentIndex(1);
    w->DBLookupComboBox2->setCurrentIndex(1);
    click(w, "btnGravar");
    // The refusal leaves the insertion open: the operation can be changed and saved again with the
    // folder and lawyers already entered.
    EXPECT_EQ(prompts.lastText(), QStringLiteral("O número da Pasta P2 ainda não foi CRIADA no arquivo."));
    w->dbcbOperacao->setCurrentText(QStringLiteral("Inclusao"));
    click(w, "btnGravar");
    // No remark was typed, so the inclusion writes an empty place.
    EXPECT_EQ(situacao("P2"), QStringLiteral("No Arquivo|"));
    EXPECT_FALSE(w->dbcbOperacao->isEnabled());
}

TEST_P(ArquivoFisicoTest, EachButtonAsksItsAccessAndTheUnitsFollowTheUser)
{
    QStringList pedidos;
    QStringList negados{QString::fromLatin1(core::access::ArquivoFisicoGravar)};
    // The check reads negados by reference, so changing the list during the test takes effect on
    // the next click. pedidos collects the codes that were asked for.
    core::setAccessCheck([&](const QString& codigo, bool) {
        pedidos << codigo;
        return !negados.contains(codigo);
    });
    // Set before the screen is created; without access to all units, the unit combo and its button
    // stay disabled.
    core::session().allUnits = false;
    auto* w = show(new TForm_ControleArquivo);
    EXPECT_FALSE(w->DblUnidade->isEnabled());
    EXPECT_FALSE(w->btnUnidade->isEnabled());
    click(w, "btnInserir");
    type(w, "dbeNumeroPasta", "P1");
    // A return needs no lawyers and the default profile accepts it on a folder without rows, so
    // only the denied access code can stop this save.
    w->dbcbOperacao->setCurrentText(QStringLiteral("Devolucao"));
    click(w, "btnGravar");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Arquivo").toInt(), 0);
    // A denied save keeps the insertion open, and the same entry goes through once the code is
    // granted.
    EXPECT_EQ(w->estado(), TForm_ControleArquivo::Estado::Inserindo);
    negados.clear();
    click(w, "btnGravar");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Arquivo").toInt(), 1);
    // Changing the row asks its own code; refused, the field goes back.
    negados << QString::fromLatin1(core::access::ArquivoFisicoAlterar) << QString::fromLatin1(core::access::ArquivoFisicoApagar);
    type(w, "dbeObs", "Outra");
    // Typing in a saved row would start an edit. With that code denied the screen stays in
    // browsing, and the field shows its stored empty text again.
    EXPECT_EQ(w->estado(), TForm_ControleArquivo::Estado::Navegando);
    EXPECT_EQ(w->dbeObs->text(), QString());
    // The answer is Yes, so it can't be the confirmation that keeps the row.
    prompts.answer(ui::Answer::Yes);
    click(w, "btnApagar");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Arquivo").toInt(), 1);
    // The check refers to local lists, and TearDown doesn't remove it, so it is dropped here.
    core::setAccessCheck({});
    EXPECT_TRUE(pedidos.contains(QString::fromLatin1(core::access::ArquivoFisicoIncluir)));
}

// Only the fixture's tests are instantiated for the engines; the two plain tests above run once.
LAVRIX_INSTANTIATE_DB_TEST(ArquivoFisicoTest);

} // namespace
} // namespace lavrix::test
