// The classification of unhandled errors: each known error provoked for real
// on both engines (or raised by the layer that owns it) gets its rule.
#include "support/screentest.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/programflags.h"
#include "core/recusalavrix.h"
#include "core/routines/log.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/db/query.h"
#include "platform/money/currency.h"
#include "platform/report/render.h"
#include "platform/ui/failure.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "shell/errors/errotratado.h"
#include "shell/login/passwordroutines.h"
#include "shell/main/tmain_form.h"

#include <QCoreApplication>
#include <QFile>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <future>
#include <optional>
#include <thread>

using namespace lavrix;
using namespace lavrix::shell;
using db::DataSetError;
using db::DataSetErrorReason;
using ui::PromptKind;

namespace {

// Provokes real or hand-made errors, passes each to the classifier and checks the rule number it
// answers, the prompts it showed, the log and the program-wide flags. Most of the state involved
// is global, so SetUp clears it and replaces the callbacks of the error environment with counters,
// and TearDown puts them back. With those counters a reconnection or a program end is only
// counted. Tests that need the full reconnection set the dialog callback to null first. A result
// of rule 0 means that no rule took the error.
class ErroTratadoTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure inside the base SetUp only returns from that function, so it has
        // to be asked for here before the program-wide state is touched.
        if (IsSkipped() || HasFatalFailure()) return;
        core::log::setTempFolderForTesting(m_temp.path());
        core::session().clear();
        core::session().userCode = QStringLiteral("ana");
        core::ConexaoRecuperada = false;
        core::ChaveDuplicadaInformada = false;
        // The whole environment is copied before its callbacks are replaced. The new ones capture
        // this fixture, so leaving them in place after the test would leave calls into a destroyed
        // object.
        m_ambiente = ambienteErro();
        ambienteErro().dialogoReconexao = [this] { ++reconexoes; };
        ambienteErro().encerraPrograma = [this] { ++encerramentos; };
        ambienteErro().esperaReconexao = nullptr;
        limpaRegrasErro();
    }
    void TearDown() override
    {
        ambienteErro() = m_ambiente;
        // Rules registered by a test capture its local variables by reference. They must be gone
        // before another test classifies an error, or they would run on variables that no longer
        // exist.
        limpaRegrasErro();
        core::datamGer().Fecha();
        core::session().clear();
        core::ConexaoRecuperada = false;
        core::ChaveDuplicadaInformada = false;
        core::log::setTempFolderForTesting({});
        ScreenTest::TearDown();
    }

    // Runs what provokes the error and classifies what it threw.
    ResultadoErro classifica(const std::function<void()>& provoca, const LocalErro& local = {})
    {
        // Catching by reference keeps the dynamic type of the exception, which the registered
        // rules test with dynamic_cast. The classifier runs inside the handler, while the
        // exception is still alive.
        try {
            provoca();
        } catch (const std::exception& e) {
            return ErroTratado(e, local);
        }
        // A provocation that throws nothing fails the test but does not stop it: the caller gets a
        // default result and goes on to its own expectations.
        ADD_FAILURE() << "nothing was thrown";
        return {};
    }

    QString logText()
    {
        // The name carries the current day, so the file is the one written today. When it cannot
        // be opened the result is an empty string: a check that a text is present then fails,
        // while a check that it is absent passes.
        QFile f(core::PastaBaseLavrix() + QStringLiteral("/Lavrix") +
                QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(".log"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // A record set over a small table of every field type.
    db::RecordSet* tipos()
    {
        db().exec(QStringLiteral("CREATE TABLE t_tipos (id INTEGER PRIMARY KEY, d DATE, h TIME, r DOUBLE PRECISION, "
                                 "m NUMERIC(18,4), n INTEGER, b SMALLINT, t VARCHAR(20))"));
        // Only the key and the text get a value; the other columns stay null, so a conversion
        // error in a test can come only from the text that the test assigns.
        db().exec(QStringLiteral("INSERT INTO t_tipos (id, t) VALUES (1, 'um')"));
        auto* rs = new db::RecordSet(db(), QStringLiteral("SELECT * FROM t_tipos ORDER BY id"), m_dono);
        rs->setObjectName(QStringLiteral("qryTipos"));
        rs->addField(QStringLiteral("id"), db::ColumnType::Integer);
        rs->addField(QStringLiteral("d"), db::ColumnType::Date);
        rs->addField(QStringLiteral("h"), db::ColumnType::Time);
        rs->addField(QStringLiteral("r"), db::ColumnType::Real);
        rs->addField(QStringLiteral("m"), db::ColumnType::Numeric);
        rs->addField(QStringLiteral("n"), db::ColumnType::Integer);
        rs->addField(QStringLiteral("b"), db::ColumnType::Boolean);
        rs->addField(QStringLiteral("t"), db::ColumnType::Text, 20);
        // Edits are posted to this table by its key. The case of the row deleted before the update
        // depends on it: the update for id 1 then finds no row.
        rs->setUpdateTable(QStringLiteral("t_tipos"), {QStringLiteral("id")});
        rs->open();
        return rs;
    }

    // The server process of the program's connection (the program's own on
    // the embedded engine).
    int pidSessao()
    {
        // On PostgreSQL the number changes with every new connection, which lets a test see
        // whether the session row followed a reconnection. On the embedded engine it stays the
        // same for the whole run.
        return engine() == db::Engine::PostgreSQL ? db().scalar(QStringLiteral("SELECT pg_backend_pid()")).toInt()
                                                  : int(QCoreApplication::applicationPid());
    }

    // Raised by the callback that stands in for the reconnection dialog. That callback opens
    // nothing, so after it the connection is still as the error left it.
    int reconexoes = 0;
    int encerramentos = 0;
    QObject* m_dono = new QObject;
    QTemporaryDir m_temp;

private:
    AmbienteErro m_ambiente;

public:
    // The destructor body runs before the members and the base fixture are destroyed, so the
    // record sets owned by m_dono go while those still exist.
    ~ErroTratadoTest() override { delete m_dono; }
};

} // namespace

// Errors of the record sets, of the money type and of the program, each with
// the rule, the message and its kind of box.
TEST_P(ErroTratadoTest, RecordSetMoneyAndProgramErrorsGetTheirRules)
{
    db::RecordSet* rs = tipos();
    // One provoked error with what is expected of it. An empty texto means that no prompt may
    // appear, and tipo is then not compared.
    struct Linha {
        const char* nome;
        std::function<void()> provoca;
        int regra;
        QString texto;
        PromptKind tipo;
    };
    // Puts the current row into edit mode and assigns text to one field. The assignment is what
    // throws, so the record set is left in edit mode and the loop below has to cancel it.
    const auto set = [rs](const char* campo, const char* valor) {
        rs->edit();
        rs->fieldByName(QString::fromLatin1(campo)).setAsString(QString::fromUtf8(valor));
    };
    // The cases share one record set and one table, so their order matters: the row deleted by one
    // case is what leaves the set empty for a later one.
    const QList<Linha> linhas{
        {"invalid logical value", [&] { set("b", "talvez"); }, 4,
         "Atenção! O valor informado é inválido, verifique.", PromptKind::Warning},
        {"invalid date", [&] { set("d", "31/02/2026"); }, 15, "Data \\ Hora inválida !", PromptKind::Error},
        {"invalid time", [&] { set("h", "25:99"); }, 16, "Hora inválida !", PromptKind::Error},
        {"invalid number", [&] { set("r", "doze"); }, 19,
         "Entrada de dados inválido !\nVerifique se o campo digitado está de acordo com o permitido.", PromptKind::Error},
        {"invalid money", [&] { set("m", "R$ 12"); }, 32,
         "O valor do campo está inválido !\nCaso exista um ponto (\".\") em um valor de moeda (Ex : 1.2000,00) , retire "
         "(1200,00).",
         PromptKind::Warning},
        {"invalid integer", [&] { set("n", "12a"); }, 37, "O valor digitado no campo não é um número inteiro.",
         PromptKind::Warning},
        {"post while browsing",
         [&] {
             // Leaves the record set browsing, whatever came before, so that post has no edit to
             // write and refuses.
             rs->cancel();
             rs->post();
         },
         29, "O registro não está em modo de inserção/edição, a operação não será concluida.", PromptKind::Warning},
        {"row gone before the update",
         [&] {
             rs->cancel();
             rs->edit();
             rs->fieldByName(QStringLiteral("t")).setValue(QStringLiteral("dois"));
             // The row disappears between the edit and the post, through another connection. The
             // post still holds the change from 'um' to 'dois' for id 1 and finds nothing to
             // update.
             secondConnection().exec(QStringLiteral("DELETE FROM t_tipos"));
             rs->post();
         },
         6,
         "O registro que está tentando salvar foi alterado por outro usuário.\nNão é possível salvar suas modificações, "
         "favor consultar novamente o registro.",
         PromptKind::Warning},
        {"changed by another user",
         [] { throw DataSetError(QStringLiteral("alterado"), DataSetErrorReason::ChangedByOtherUser); }, 5,
         "Esse registro foi alterado por outro usuário antes de você.\nCancele suas alterações, refaça a pesquisa para "
         "carregar as mudanças feitas pelo outro usuário e depois faça suas alterações novamente.",
         PromptKind::Warning},
        {"delete on an empty set",
         [&] {
             rs->cancel();
             // Reads the table again after the earlier case emptied it, so the delete has no
             // current record to work on.
             rs->refresh();
             rs->deleteRecord();
         },
         22, "Nenhum registro encontrado para executar a rotina.", PromptKind::Warning},
        {"division by zero", [] { (void)(Currency(10) / Currency()); }, 21,
         "Não é possível dividir um valor por zero(0).", PromptKind::Warning},
        {"service refusal", [] { throw core::RecusaLavrix(QStringLiteral("Prazo fatal já vencido")); }, 40,
         "MSG-Lavrix-> Prazo fatal já vencido", PromptKind::Warning},
        {"silent abort", [] { throw ui::Abort(); }, 27, QString(), PromptKind::Warning},
        {"printer index", [] { (void)report::printerName(10000); }, 9, "Impressora fora de alcance.", PromptKind::Error},
        {"printer not valid",
         [] {
             // Thrown by hand because the real failure depends on the printers of the computer;
             // the test after this one provokes it through the report layer where it can.
             throw report::PrinterError(report::PrinterError::Reason::InvalidPrinter, QStringLiteral("x"));
         },
         17, "Impressora selecionada não é válida !", PromptKind::Warning},
        {"no default printer",
         [] {
             throw report::PrinterError(report::PrinterError::Reason::NoDefaultPrinter, QStringLiteral("x"));
         },
         14, "Não há nenhuma impressora padrão selecionada no momento.", PromptKind::Error},
        {"field not found without a lost connection", [&] { rs->fieldByName(QStringLiteral("Inexistente")); }, 0,
         QString(), PromptKind::Warning},
        {"unknown error", [] { throw std::runtime_error("falha desconhecida"); }, 0, QString(), PromptKind::Warning},
    };
    for (const Linha& l : linhas) {
        prompts.clear();
        const ResultadoErro r = classifica(l.provoca);
        EXPECT_EQ(r.regra, l.regra) << l.nome;
        // Every rule closes the error without the default display, the silent abort included: it
        // has rule 27 but no prompt. Only rule 0 leaves the error for the caller to show.
        EXPECT_EQ(r.fecharSemMostrar, l.regra != 0) << l.nome;
        if (l.texto.isEmpty()) {
            EXPECT_TRUE(prompts.records().isEmpty()) << l.nome;
        } else {
            // This has to be an assertion that stops the test, since first() on an empty list is
            // not allowed.
            ASSERT_EQ(prompts.records().size(), 1) << l.nome;
            EXPECT_EQ(prompts.records().first().text, l.texto) << l.nome;
            EXPECT_EQ(prompts.records().first().kind, l.tipo) << l.nome;
        }
        // A failed assignment or post leaves the edit open. Cancelling it here lets the next case
        // start from browsing.
        if (rs->isEditing()) rs->cancel();
    }
    // The missing field case is in the table above, and with no connection lost it must not have
    // started a reconnection.
    EXPECT_EQ(reconexoes, 0);
}

TEST_P(ErroTratadoTest, NoDefaultPrinterComesFromTheReportLayer)
{
    // With a default printer the empty name below would not fail, and the document would really be
    // printed.
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this computer has a default printer";
    report::Document doc;
    // An empty name asks for the default printer and ends in rule 14; a name that matches no
    // printer ends in rule 17.
    EXPECT_EQ(classifica([&] { report::printDocument(doc, QString()); }).regra, 14);
    EXPECT_EQ(classifica([&] { report::printDocument(doc, QStringLiteral("Impressora que não existe")); }).regra, 17);
}

// Constraint violations and refusals raised by the engine itself.
TEST_P(ErroTratadoTest, DatabaseErrorsGetTheirRules)
{
    db().exec(QStringLiteral("CREATE TABLE t_pai (id INTEGER PRIMARY KEY)"));
    // The parent table stays empty, so the value 99 used below cannot match any row and the
    // reference is violated.
    db().exec(QStringLiteral("CREATE TABLE t_filho (id INTEGER PRIMARY KEY, pai INTEGER REFERENCES t_pai (id))"));
    db().exec(QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome) VALUES ('C1', 'Ana')"));
    if (engine() == db::Engine::PostgreSQL) {
        db().exec(QStringLiteral("ALTER TABLE Rirod_CliFor ALTER COLUMN Nome SET NOT NULL"));
    } else {
        // The embedded engine cannot add the constraint: a table of the same
        // name in the session's own schema hides the stored one.
        db().exec(QStringLiteral("CREATE TEMP TABLE Rirod_CliFor (Codigo VARCHAR(20) PRIMARY KEY, Nome VARCHAR(100) NOT NULL)"));
        // The temporary table starts empty and is the one the unqualified name now reaches, so it
        // needs its own 'C1' for the duplicate key case to collide with.
        db().exec(QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome) VALUES ('C1', 'Ana')"));
    }
    struct Linha {
        const char* nome;
        std::function<void()> provoca;
        int regra;
        QString texto;
    };
    const QList<Linha> linhas{
        {"duplicate key", [&] { db().exec(QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome) VALUES ('C1', 'Bia')")); },
         20, "Este registro já existe no banco de dados, não é possível inserir novamente. "},
        {"foreign key", [&] { db().exec(QStringLiteral("INSERT INTO t_filho (id, pai) VALUES (1, 99)")); }, 7,
         "Este registro tem referência com outras informações.\nNão é possível executar sua ação."},
        {"not null",
         [&] {
             // The name goes in as a null of text type, not as an empty string, which a NOT NULL
             // column would accept.
             db().exec(QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome) VALUES (:c, :n)"),
                       {{QStringLiteral("c"), QStringLiteral("C2")}, {QStringLiteral("n"), QVariant(QMetaType::fromType<QString>())}});
         },
         33, "O campo 'Nome' não é permitido em branco no banco de dados ! "},
        {"marker raised by the database",
         [&] {
             if (engine() == db::Engine::PostgreSQL)
                 db().exec(QStringLiteral("DO $$ BEGIN RAISE EXCEPTION 'MSG-Lavrix->Prazo fatal já vencido'; END $$"));
             else {
                 // SQLite allows RAISE only inside a trigger, so a table, a trigger and an insert
                 // are needed to do what a single anonymous block does on PostgreSQL.
                 db().exec(QStringLiteral("CREATE TABLE t_prazo (id INTEGER)"));
                 db().exec(QStringLiteral("CREATE TRIGGER trg_prazo BEFORE INSERT ON t_prazo BEGIN "
                                          "SELECT RAISE(ABORT, 'MSG-Lavrix->Prazo fatal já vencido'); END"));
                 db().exec(QStringLiteral("INSERT INTO t_prazo (id) VALUES (1)"));
             }
         },
         40, "MSG-Lavrix->Prazo fatal já vencido"},
    };
    for (const Linha& l : linhas) {
        prompts.clear();
        const ResultadoErro r = classifica(l.provoca);
        EXPECT_EQ(r.regra, l.regra) << l.nome;
        EXPECT_TRUE(r.fecharSemMostrar) << l.nome;
        ASSERT_EQ(prompts.records().size(), 1) << l.nome;
        EXPECT_EQ(prompts.records().first().text, l.texto) << l.nome;
    }
    // Set by the duplicate key case, the first of the list, and still set after the three later
    // errors. SetUp had cleared it.
    EXPECT_TRUE(core::ChaveDuplicadaInformada);
}

TEST_P(ErroTratadoTest, ALockHeldByAnotherConnectionIsTold)
{
    db().exec(QStringLiteral("CREATE TABLE t_trava (id INTEGER PRIMARY KEY, v INTEGER)"));
    db().exec(QStringLiteral("INSERT INTO t_trava (id, v) VALUES (1, 0)"));
    db().exec(QStringLiteral("INSERT INTO t_trava (id, v) VALUES (2, 0)"));
    // The error is kept and thrown again after the blocks below end, so the classification runs
    // when the transactions that caused it are over.
    std::optional<db::DbError> erro;
    if (engine() == db::Engine::SQLite) {
        // The embedded engine has one writer: the second waits no longer.
        db::Database outra = secondConnection();
        // With no wait allowed, the blocked write fails at once instead of retrying until a
        // timeout.
        outra.exec(QStringLiteral("PRAGMA busy_timeout = 0"));
        db::Transaction t(db());
        db().exec(QStringLiteral("UPDATE t_trava SET v = 1 WHERE id = 1"));
        try {
            // It writes row 2 while the open transaction changed row 1, and is refused all the
            // same, because SQLite locks the whole database for writing and not single rows.
            outra.exec(QStringLiteral("UPDATE t_trava SET v = 2 WHERE id = 2"));
        } catch (const db::DbError& e) {
            erro = e;
        }
    } else {
        // Two connections each wait for the other's row: the server ends one.
        std::promise<void> trancou;
        std::optional<db::DbError> daOutra;
        const test::TestDatabase& banco = testDatabase();
        std::thread outra([&] {
            db::Database b = banco.connect();
            db::Transaction t(b);
            b.exec(QStringLiteral("UPDATE t_trava SET v = 2 WHERE id = 2"));
            trancou.set_value();
            try {
                b.exec(QStringLiteral("UPDATE t_trava SET v = 2 WHERE id = 1"));
            } catch (const db::DbError& e) {
                daOutra = e;
            }
        });
        {
            db::Transaction t(db());
            db().exec(QStringLiteral("UPDATE t_trava SET v = 1 WHERE id = 1"));
            // From here on the two sides cross: this one holds row 1 and asks for row 2, while the
            // other holds row 2 and asks for row 1.
            trancou.get_future().wait();
            try {
                db().exec(QStringLiteral("UPDATE t_trava SET v = 1 WHERE id = 2"));
            } catch (const db::DbError& e) {
                erro = e;
            }
        }
        // The other thread writes daOutra, so it may be read only after the join.
        outra.join();
        // The server chooses which of the two transactions it ends, so the error can come up on
        // either side.
        if (!erro) erro = daOutra;
    }
    ASSERT_TRUE(erro.has_value());
    EXPECT_EQ(classifica([&] { throw *erro; }).regra, 8);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("A consulta está bloqueada com outro usuário.\nTente novamente."));
}

TEST_P(ErroTratadoTest, ASelectWithoutGrantIsTold)
{
    if (engine() != db::Engine::PostgreSQL) GTEST_SKIP() << "the embedded engine has no grants";
    // Roles belong to the whole PostgreSQL server and not to one database, so the process number
    // keeps test programs that run at the same time from creating the same role.
    const QString role = QStringLiteral("lavrix_semgrant_%1").arg(QCoreApplication::applicationPid());
    db().exec(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD 'Chave#1'").arg(role));
    std::optional<ResultadoErro> r;
    {
        db::Database semGrant =
            db::Database::open(testDatabase().target(), role, QStringLiteral("Chave#1"));
        // The new role may log in but was granted nothing on the table, so its first SELECT is
        // refused. The result lives outside this block because the role is dropped before it is
        // checked.
        r = classifica([&] { semGrant.scalar(QStringLiteral("SELECT count(*) FROM Rirod_CliFor")); });
        semGrant.close();
    }
    db().exec(QStringLiteral("DROP ROLE %1").arg(role));
    EXPECT_EQ(r->regra, 44);
    EXPECT_EQ(prompts.lastText(),
              QStringLiteral("Ocorreu alguma falha ao executar o comando no BD.\nO seu usuário está sem permissão para "
                             "realizar uma consulta na tabela.\nVerifique se o banco de dados está sendo atualizado, ou "
                             "solicite ao suporte a execução do GRANT pelo Spmend."));
}

TEST_P(ErroTratadoTest, AnEndedBackendStartsTheReconnection)
{
    if (engine() != db::Engine::PostgreSQL) GTEST_SKIP() << "only a server ends a session";
    const int pid = db().scalar(QStringLiteral("SELECT pg_backend_pid()")).toInt();
    // The session is ended from another connection. The program's own connection learns of it only
    // at its next command, which is the SELECT 1 below.
    secondConnection().exec(QStringLiteral("SELECT pg_terminate_backend(:p)"), {{QStringLiteral("p"), pid}});
    const ResultadoErro r = classifica([&] { db().scalar(QStringLiteral("SELECT 1")); });
    EXPECT_EQ(r.regra, 26);
    EXPECT_TRUE(r.fecharSemMostrar);
    // The dialog callback takes the reconnection over, so the classifier itself shows no prompt.
    EXPECT_EQ(reconexoes, 1);
    EXPECT_TRUE(prompts.records().isEmpty());
}

TEST_P(ErroTratadoTest, WithoutAReconnectionDialogTheFullReconnectionRuns)
{
    // With no dialog to hand over to, the classifier runs the full reconnection itself.
    ambienteErro().dialogoReconexao = nullptr;
    // The connection is really closed, so finding the server reachable at the end shows that it
    // was opened again; the error thrown below is only built by hand.
    db().close();
    const ResultadoErro r = classifica([] {
        throw db::DbError(db::ErrorKind::ConnectionFailed, QStringLiteral("08006"), QStringLiteral("perdida"));
    });
    EXPECT_EQ(r.regra, 26);
    EXPECT_TRUE(db().serverReachable());
    // This test never opens the data module, so it is open here only because the reconnection
    // opened it.
    EXPECT_TRUE(core::datamGer().isOpen());
    EXPECT_TRUE(core::ConexaoRecuperada);
    EXPECT_EQ(prompts.lastText(), mensagemConexaoRecuperada());
    EXPECT_TRUE(logText().contains(QStringLiteral("O Lavrix se recuperou de um erro com a conexão com banco de dados")));
}

// A closed record set on a connection the server lost: the quick
// reconnection cannot open it, the full one waits and tries again. When the
// server is back by then, the data modules, the long-lived modules, the
// failing form's reading record sets and the session row are rebuilt; when
// it is not, the user is told the routine could not run.
TEST_P(ErroTratadoTest, AClosedRecordSetOnALostConnectionRunsTheFullReconnection)
{
    db().exec(QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome) VALUES ('C1', 'Ana')"));
    const QString banco = testDatabase().target().database;
    // The server refuses to close the doors of a database from inside it.
    db::Database admin;
    if (engine() == db::Engine::PostgreSQL) {
        db::ConnectionTarget servidor = testDatabase().target();
        servidor.database = QStringLiteral("postgres");
        // This session is on another database, so neither the refusal of connections nor the ended
        // session below touches it. On the embedded engine it stays unopened and is not used.
        admin = db::Database::open(servidor, test::TestDatabase::user(), test::TestDatabase::password());
    }
    // Refuses or accepts new connections without ending those already open. On the embedded engine
    // the database file is renamed with ".fora" added, so that its path leads nowhere, and renamed
    // back to accept again.
    const auto aceitaConexoes = [&](bool aceita) {
        if (engine() == db::Engine::PostgreSQL)
            admin.exec(QStringLiteral("ALTER DATABASE \"%1\" ALLOW_CONNECTIONS %2").arg(banco, aceita ? "true" : "false"));
        else if (aceita)
            QFile::rename(banco + QStringLiteral(".fora"), banco);
        else
            QFile::rename(banco, banco + QStringLiteral(".fora"));
    };
    const auto perdeConexao = [&] {
        // New connections are refused before the session is ended, so no reconnection can slip in
        // between. The session still answers at this point, which pidSessao needs in order to ask
        // for its process number.
        aceitaConexoes(false);
        if (engine() == db::Engine::PostgreSQL)
            admin.exec(QStringLiteral("SELECT pg_terminate_backend(:p)"), {{QStringLiteral("p"), pidSessao()}});
    };

    TMain_Form principal;
    const QString nomeModulo = QStringLiteral("TDmImportacaoWendal");
    TMain_Form::registraModulo(nomeModulo, [](TMain_Form*) {
        auto* modulo = new QObject;
        new db::RecordSet(core::database(), QStringLiteral("SELECT Codigo FROM Rirod_CliFor"), modulo);
        return modulo;
    });
    principal.criaModulos();
    // The registration belongs to the class and not to this main window. It is taken back as soon
    // as the module exists, so main windows of later tests do not build it.
    TMain_Form::registraModulo(nomeModulo, nullptr);
    ASSERT_NE(principal.modulo(nomeModulo), nullptr);
    auto* importacao = principal.modulo(nomeModulo)->findChild<db::RecordSet*>();

    QWidget pastas;
    pastas.setObjectName(QStringLiteral("Form_Pastas"));
    auto* leitura = new db::RecordSet(db(), QStringLiteral("SELECT Codigo FROM Rirod_CliFor ORDER BY Codigo"), &pastas);
    // A command kept in a record set is never run by the reopening.
    auto* comando = new db::RecordSet(db(), QStringLiteral("DELETE FROM Rirod_CliFor"), &pastas);
    // Never opened, so calling edit on it is the error that this test classifies.
    auto* fechado = new db::RecordSet(db(), QStringLiteral("SELECT Codigo FROM Rirod_CliFor"), &pastas);
    fechado->setObjectName(QStringLiteral("qryPasta"));
    auto* atualiza = new QPushButton(&pastas);
    atualiza->setObjectName(QStringLiteral("btnAtualiza"));
    int atualizacoes = 0;
    QObject::connect(atualiza, &QPushButton::clicked, [&] { ++atualizacoes; });
    LocalErro local;
    local.formulario = &pastas;
    // Names the failing record set by its object name, and the form above is where the reading
    // record sets to rebuild are found.
    local.nomeComponente = QStringLiteral("qryPasta");

    struct Caso {
        bool servidorVolta;
        QString mensagem;
    };
    core::session().sessionRow = -1;
    // The failed recovery has to come first: the log file grows over both passes, and the check
    // that it has no recovery text would fail after a successful one.
    for (const Caso& caso : {Caso{false, mensagemConexaoNaoRecuperada()}, Caso{true, mensagemConexaoRecuperada()}}) {
        SCOPED_TRACE(caso.servidorVolta);
        prompts.clear();
        core::datamGer().Abre();
        core::session().sessionRow = RegistraSessaoUsuario(db(), core::session().sessionRow);
        leitura->open();
        // Each pass starts with this set closed and the reading one open. Finding it active at the
        // end then shows that the long-lived modules were reopened.
        importacao->close();
        perdeConexao();
        int esperas = 0;
        // Runs where the full reconnection waits. In the second pass it brings the server back
        // during that wait, so the next try succeeds; in the first it leaves the server away and
        // that try fails too.
        ambienteErro().esperaReconexao = [&] {
            ++esperas;
            if (!caso.servidorVolta) return;
            aceitaConexoes(true);
            // The extra row goes in before the record sets are read again. The reading set held
            // one row, 'C1', so finding two at the end proves a fresh read and not kept data.
            testDatabase().connect().exec(QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome) VALUES ('C2', 'Bia')"));
        };
        const ResultadoErro r = classifica([&] { fechado->edit(); }, local);
        // The rule number is the same whether or not the server came back; the message and the
        // flags checked below tell the two outcomes apart.
        EXPECT_EQ(r.regra, 24);
        EXPECT_TRUE(r.fecharSemMostrar);
        EXPECT_EQ(esperas, 1);
        EXPECT_EQ(prompts.texts(), QStringList{caso.mensagem});
        EXPECT_EQ(ui::janelaMensagem(), nullptr);
        EXPECT_EQ(core::ConexaoRecuperada, caso.servidorVolta);
        EXPECT_EQ(atualizacoes, caso.servidorVolta ? 1 : 0);
        EXPECT_EQ(db().serverReachable(), caso.servidorVolta);
        if (!caso.servidorVolta) {
            EXPECT_FALSE(logText().contains(QStringLiteral("O Lavrix se recuperou")));
            // The next pass needs a working connection for the data module and the session row, so
            // the server is let back and the connection opened by hand.
            aceitaConexoes(true);
            db().reopen();
        }
    }
    EXPECT_TRUE(logText().contains(QStringLiteral("O Lavrix se recuperou de um erro com a conexão com banco de dados, o "
                                                  "sistema irá fechar todas janelas.")));
    EXPECT_TRUE(core::datamGer().isOpen());
    EXPECT_EQ(leitura->recordCount(), 2); // read again after the server came back
    EXPECT_TRUE(importacao->isActive());
    EXPECT_FALSE(comando->isActive());
    // Had the kept DELETE been run by the reopening, this count would be 0 instead of 2.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_CliFor")).toInt(), 2);
    // The session row names the new server process, and only it.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM user_pid WHERE usuario = 'ana'")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT pid FROM user_pid WHERE usuario = 'ana'")).toInt(), pidSessao());
    EXPECT_EQ(core::session().sessionRow, pidSessao());
}

// Every reconnection of the error path gives the session row to the new
// server process (the quick one on a live connection, the full one).
TEST_P(ErroTratadoTest, TheSessionRowFollowsEveryReconnection)
{
    // Without a dialog the second case goes through the real full reconnection; the counter from
    // SetUp would leave the session row untouched.
    ambienteErro().dialogoReconexao = nullptr;
    core::session().sessionRow = RegistraSessaoUsuario(db());
    db::RecordSet fechado(db(), QStringLiteral("SELECT 1 AS um"));
    struct Caso {
        const char* nome;
        std::function<void()> provoca;
        int regra;
    };
    const QList<Caso> casos{
        {"quick", [&] { fechado.edit(); }, 43},
        {"full",
         [] { throw db::DbError(db::ErrorKind::ConnectionFailed, QStringLiteral("08006"), QStringLiteral("perdida")); }, 26},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(classifica(caso.provoca).regra, caso.regra) << caso.nome;
        // One row means that the old one was replaced: a row added at each reconnection would give
        // 2 after the first case.
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM user_pid WHERE usuario = 'ana'")).toInt(), 1) << caso.nome;
        EXPECT_EQ(scalar(QStringLiteral("SELECT pid FROM user_pid WHERE usuario = 'ana'")).toInt(), pidSessao()) << caso.nome;
    }
}

// While the connection is lost, a missing field is its consequence: the
// reconnection starts; the wait window stays open.
TEST_P(ErroTratadoTest, AMissingFieldAfterALossReconnects)
{
    db::RecordSet* rs = tipos();
    TMain_Form principal;
    // These two flags make the difference from the same missing field in the first test, which
    // gets rule 0. The main window is not passed to the classifier, which reads them from the
    // existing one.
    principal.TratarCampoAusente = true;
    principal.ConexaoPerdida = true;
    ui::MostraMensagem(QStringLiteral("Trabalhando"));
    LocalErro local;
    local.componenteErro = QStringLiteral("RecordSet -> qryTipos");
    const ResultadoErro r = classifica([&] { rs->fieldByName(QStringLiteral("Inexistente")); }, local);
    EXPECT_EQ(r.regra, 1);
    EXPECT_EQ(reconexoes, 1);
    // The rule leaves the connection closed, and the callback that only counts does not open it
    // again.
    EXPECT_FALSE(db().isOpen());
    EXPECT_TRUE(logText().contains(QStringLiteral("DataBaseLostConnectError->Componente:RecordSet -> qryTipos. DataBase "
                                                  "Field:Campo 'Inexistente' não encontrado")));
    EXPECT_EQ(ui::janelaMensagem(), nullptr); // the rule closes it itself
}

TEST_P(ErroTratadoTest, AnOpenWaitWindowClosesFirstUnlessTheConnectionIsLost)
{
    TMain_Form principal;
    // The same unknown error runs twice and only the flag differs: the first pass must close the
    // wait window, the second must leave it open.
    for (const bool perdida : {false, true}) {
        principal.ConexaoPerdida = perdida;
        ui::MostraMensagem(QStringLiteral("Trabalhando"));
        classifica([] { throw std::runtime_error("falha"); });
        EXPECT_EQ(ui::janelaMensagem() != nullptr, perdida) << perdida;
    }
    // The second pass leaves its window open on purpose, so it is closed here and does not stay
    // for the next test.
    ui::FechaMensagem();
}

// After a recovery the closed record set's next error passes silently,
// once; the one after that is told.
TEST_P(ErroTratadoTest, ClosedRecordSetAfterARecovery)
{
    db::RecordSet rs(db(), QStringLiteral("SELECT 1 AS um"));
    rs.open();
    rs.close();
    // Set by hand in place of a real recovery. Rule 23 uses it up, so the same edit gets rule 43
    // and its message the second time.
    core::ConexaoRecuperada = true;
    ResultadoErro r = classifica([&] { rs.edit(); });
    EXPECT_EQ(r.regra, 23);
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_FALSE(core::ConexaoRecuperada);
    // Now the quick reconnection finds the connection open and the error is told.
    r = classifica([&] { rs.edit(); });
    EXPECT_EQ(r.regra, 43);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("O registro não está habilitado para ser modificado."));
    EXPECT_TRUE(core::datamGer().isOpen());
}

// The quick reconnection leaves a caller's transaction on a live connection alone.
TEST_P(ErroTratadoTest, ClosedRecordSetInsideATransactionKeepsIt)
{
    db::RecordSet rs(db(), QStringLiteral("SELECT 1 AS um"));
    {
        db::Transaction t(db());
        db().exec(QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome) VALUES ('C9', 'Caio')"));
        EXPECT_EQ(classifica([&] { rs.edit(); }).regra, 43);
        // A reconnection here would have dropped the transaction and the uncommitted 'C9' with it.
        // The depth still at 1, and the row found after the commit, show that neither happened.
        EXPECT_EQ(db().transactionDepth(), 1);
        t.commit();
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT Nome FROM Rirod_CliFor WHERE Codigo = 'C9'")).toString(), QStringLiteral("Caio"));
}

TEST_P(ErroTratadoTest, TheMarkerCancelsTheOpenFolderEdit)
{
    QWidget pastas;
    // No form is passed with the error, so the classifier has to find this one, and its cancel
    // button, by their object names.
    pastas.setObjectName(QStringLiteral("Form_Pastas"));
    auto* cancelar = new QPushButton(&pastas);
    cancelar->setObjectName(QStringLiteral("bbtCancelar"));
    int cliques = 0;
    QObject::connect(cancelar, &QPushButton::clicked, [&] { ++cliques; });
    classifica([] { throw core::RecusaLavrix(QStringLiteral("Prazo fatal já vencido")); });
    EXPECT_EQ(cliques, 1);
    // Qt ignores a click on a disabled button, so with no edit to cancel the count stays at 1.
    cancelar->setEnabled(false);
    classifica([] { throw core::RecusaLavrix(QStringLiteral("Prazo fatal já vencido")); });
    EXPECT_EQ(cliques, 1);
}

TEST_P(ErroTratadoTest, WithoutAnIdentifiedUserTheProgramEnds)
{
    core::session().userCode.clear();
    // On an engine with a login the user is still known without a user code, so the error gets
    // rule 0. A connection without a login then takes the place of the program's own, and both
    // engines go on alike.
    if (!db().userName().isEmpty()) {
        // A server login identifies the user by itself.
        EXPECT_EQ(classifica([] { throw std::runtime_error("falha"); }).regra, 0);
        db::Database semLogin = db::Database::open(db::ConnectionTarget::sqlite(m_temp.filePath("sem.db")), {}, {}, true);
        core::setDatabase(semLogin);
    }
    const ResultadoErro r = classifica([] { throw std::runtime_error("falha"); });
    EXPECT_EQ(r.regra, 3);
    EXPECT_TRUE(r.fecharSemMostrar);
    // The callback only counts, which is why the test can go on after the program was told to end.
    EXPECT_EQ(encerramentos, 1);
    EXPECT_EQ(prompts.lastText(), mensagemUsuarioNaoIdentificado());
    EXPECT_TRUE(logText().contains(QStringLiteral("[falha - Falha tratada pelo sistema ]")));
    // The classification goes on after it.
    prompts.clear();
    // Both prompts appear, first the missing user and then the division, and the result carries
    // the number of the rule that matched the error, 21 and not 3.
    EXPECT_EQ(classifica([] { (void)(Currency(1) / Currency()); }).regra, 21);
    EXPECT_EQ(prompts.texts(), QStringList({mensagemUsuarioNaoIdentificado(),
                                            QStringLiteral("Não é possível dividir um valor por zero(0).")}));
}

TEST_P(ErroTratadoTest, LaterSubsystemsAddRulesInTheirPlace)
{
    // A rule registered as 30 runs before the fixed rule 33 and after 29.
    int chamadas = 0;
    // The counter shows when the rule is asked. The first error reaches it and is taken, giving 1.
    // The abort stops at rule 27, before it, so the count stays at 1. The last error is asked
    // about and refused, giving 2 and rule 0.
    registraRegraErro(30, [&](const std::exception& e, const LocalErro&) {
        ++chamadas;
        if (!dynamic_cast<const std::invalid_argument*>(&e)) return false;
        ui::warning(QStringLiteral("Arquivo de retorno bancário layout 240 não implementado para o banco selecionado."));
        return true;
    });
    EXPECT_EQ(classifica([] { throw std::invalid_argument("240"); }).regra, 30);
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(classifica([] { throw ui::Abort(); }).regra, 27);
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(classifica([] { throw std::runtime_error("outra"); }).regra, 0);
    EXPECT_EQ(chamadas, 2);
}

// A rule registered under a fixed rule's number narrows it: one table's
// foreign key gets its own message, the others keep the general one.
TEST_P(ErroTratadoTest, ARegisteredRuleComesBeforeTheFixedRuleItNarrows)
{
    db().exec(QStringLiteral("CREATE TABLE t_sistema (id INTEGER PRIMARY KEY)"));
    db().exec(QStringLiteral("CREATE TABLE t_peca (id INTEGER PRIMARY KEY, sistema INTEGER REFERENCES t_sistema (id))"));
    db().exec(QStringLiteral("CREATE TABLE t_outra (id INTEGER PRIMARY KEY, sistema INTEGER REFERENCES t_sistema (id))"));
    const QString propria = QStringLiteral("Para você utilizar esta opção do sistema é necessário que o usuário logado "
                                           "esteja cadastrado como usuário de sistema.");
    registraRegraErro(7, [&](const std::exception& e, const LocalErro&) {
        const auto* banco = dynamic_cast<const db::DbError*>(&e);
        // The table is recognised by its name in the text of the failed command. Any other error
        // gets false, which passes it on to the fixed rule with the same number.
        if (!banco || banco->kind() != db::ErrorKind::ForeignKeyViolation || !banco->sql().contains(QLatin1String("t_peca")))
            return false;
        ui::warning(propria);
        return true;
    });
    for (const auto& [tabela, texto] :
         {std::pair{QStringLiteral("t_peca"), propria},
          std::pair{QStringLiteral("t_outra"),
                    QStringLiteral("Este registro tem referência com outras informações.\nNão é possível executar sua ação.")}}) {
        prompts.clear();
        // The referenced table is empty, so the value 9 violates the key in both tables. Both
        // answers are rule 7, and only the text tells which of the two rules spoke.
        EXPECT_EQ(classifica([&] { db().exec(QStringLiteral("INSERT INTO %1 (id, sistema) VALUES (1, 9)").arg(tabela)); }).regra, 7);
        EXPECT_EQ(prompts.texts(), QStringList{texto}) << tabela.toStdString();
    }
}

LAVRIX_INSTANTIATE_DB_TEST(ErroTratadoTest);
