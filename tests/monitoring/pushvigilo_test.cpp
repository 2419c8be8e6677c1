// "Push - Vigilo" of the folder's lawsuit tab with a stand-in of the
// product's program that writes as the real one does (a new movement of the
// folder, or the instance's error flag and message) through the database's
// own command-line client, on both engines.
#include "folders/contextofalso.h"
#include "folders/pastatest.h"

#include "core/routines/installation.h"
#include "folders/lawsuits/abaprocesso.h"
#include "folders/lawsuits/servicodistribuicao.h"
#include "monitoring/registermonitoring.h"
#include "platform/text/texthelpers.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

namespace lavrix::test {
namespace {

using ::lavrix::text::s;

QString aspasShell(const QString& t)
{
    QString r = t;
    r.replace(QLatin1Char('\''), s("'\\''"));
    return QLatin1Char('\'') + r + QLatin1Char('\'');
}

class PushVigiloTest : public PastaTest {
protected:
    void SetUp() override
    {
        PastaTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        core::InstallationSettings::setFileName(instalacao.filePath(s("lavrix.ini")));
        core::InstallationSettings::setValue(s("PATH"), instalacao.path());
        monitoring::registerMonitoring();
        db().exec("INSERT INTO Rirod_PluvoConfig (diretorio_Pluvo) VALUES ('/opt/vigilo')");
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Setor, Descricao, Status, StatusPrc, Advogado) "
                  "VALUES ('00042-000001', '00042', '000001', 'CLI', '01', 'Pasta', 'Ativa', 'Ativo', 'ADV')");
        folders::ServicoDistribuicao(db()).insere({{s("Codigo_Comp"), s("00042-000001")},
                                                   {s("D_NumPrc"), s("0001234-13.2020.8.26.0100")},
                                                   {s("D_UF"), s("SP")},
                                                   {s("D_Comarca"), s("São Paulo")},
                                                   {s("D_Tribunal"), s("TJ.SP")},
                                                   {s("D_Atual"), 1}});
        folders::Tpastas& p = registro();
        p.abrePasta(s("00042-000001"));
        ctx = std::make_unique<ContextoFalso>(p);
        aba = std::make_unique<folders::AbaProcesso>(*ctx);
        ctx->carrega("Processo");
    }
    void TearDown() override
    {
        aba.reset();
        ctx.reset();
        core::InstallationSettings::setFileName({});
        PastaTest::TearDown();
    }
    // The stand-in runs the statement through the engine's client and records
    // its arguments.
    void programa(const QString& sql)
    {
        const db::ConnectionTarget& t = db().target();
        const QString cliente =
            engine() == db::Engine::SQLite
                ? s("sqlite3 ") + aspasShell(t.database)
                : s("psql -q -h %1 -p %2 -U %3 -d %4 -c").arg(aspasShell(t.host)).arg(t.port ? t.port : 5432).arg(
                      aspasShell(TestDatabase::user()), aspasShell(t.database));
        QFile f(instalacao.filePath(s("Vigilo.exe")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/argumentos.txt\"\n" + cliente + " " +
                 aspasShell(sql) + " > /dev/null\n")
                    .toUtf8());
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    QString clica()
    {
        prompts.clear();
        find<QPushButton>(ctx->pagina, "btnPluvoRobot")->click();
        return prompts.lastText();
    }

    QTemporaryDir instalacao;
    std::unique_ptr<ContextoFalso> ctx;
    std::unique_ptr<folders::AbaProcesso> aba;
};

TEST_P(PushVigiloTest, TheProgramRunsForTheLawsuitAndItsResultIsTold)
{
    // Missing program.
    EXPECT_EQ(clica(), "Não foi encontrado o Vigilo nesta estação !");
    // A new movement of the folder.
    programa(s("INSERT INTO Rirod_ProcMov (Codigo_Comp, Descricao) VALUES ('00042-000001', 'Sentença')"));
    EXPECT_EQ(clica(), "Existe(m) nova(s) movimentações !");
    QFile args(instalacao.filePath(s("argumentos.txt")));
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(args.readAll()), "-processo:0001234-13.2020.8.26.0100\n");
    // The program's failure, with its message.
    programa(s("UPDATE Rirod_Distribuicao SET PluvoErro = 1, PluvoMsg = 'Tribunal fora do ar'"));
    EXPECT_EQ(clica(), "Ocorreu um erro durante a consulta.\nMensagem : Tribunal fora do ar");
    // A row without its district is refused before anything runs.
    db().exec("UPDATE Rirod_Distribuicao SET D_Comarca = NULL");
    aba->abre(s("00042-000001"));
    EXPECT_EQ(clica(), "Os campos UF, Comarca, Tribunal e Número do processo devem estar devidamente preenchido para "
                       "realizar a consulta no Vigilo !");
}

} // namespace

LAVRIX_INSTANTIATE_DB_TEST(PushVigiloTest);

} // namespace lavrix::test
