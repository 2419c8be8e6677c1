// The firm's own data as a new installation sets them: the keys the first
// run leaves in the user's Instalacao.ini, filled, reach the time-sheet
// invoice's PDF (read back by pdftotext) and its footer line.
#include "faturafixture.h"

#include "billing/reports/empresafatura.h"
#include "billing/reports/layoutfaturaficha.h"
#include "core/files/embeddeddatabase.h"
#include "core/files/profilefile.h"
#include "core/routines/localfiles.h"
#include "platform/report/render.h"
#include "shell/main/instalacao.h"

#include <QProcess>
#include <QTemporaryDir>

namespace lavrix::test {
namespace {

using namespace lavrix::billing;
using namespace lavrix::billing::timesheet;

// Sends the user's configuration to a temporary folder, so that the test writes its own
// Instalacao.ini and leaves the one of whoever runs it alone.
class EmpresaFaturaPrimeiroUso : public FaturaFixture {
protected:
    void SetUp() override
    {
        FaturaFixture::SetUp();
        // Needed because a skip in the base SetUp does not stop this one.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(pasta.isValid());
        core::LocalFiles::setUserConfigFolder(pasta.path());
    }
    void TearDown() override
    {
        // The folder setting is global and the directory disappears with the fixture, so later
        // tests must not be left pointing at it.
        core::LocalFiles::setUserConfigFolder({});
        FaturaFixture::TearDown();
    }
    QTemporaryDir pasta;
};

TEST_P(EmpresaFaturaPrimeiroUso, TheFirmsKeysReachTheInvoicePdf)
{
    // Comes first, so that the file opened below already has the first-run template and the test
    // fills it in as a user would.
    core::EmbeddedDatabase::writeFirmTemplate();
    const QString arquivo = core::LocalFiles::writePath(QStringLiteral("Instalacao.ini"));
    core::ProfileFile ini(arquivo);
    const QList<QPair<const char*, const char*>> chaves{{"RazaoSocial", "Escritório Exemplo Advogados"},
                                                       {"CNPJ", "11222333000181"},
                                                       {"Endereco", "Rua Exemplo, 100"},
                                                       {"Cidade", "Belo Horizonte"},
                                                       {"UF", "MG"},
                                                       {"CEP", "30110-000"},
                                                       {"Telefone", "31 3333-0000"}};
    // The values go through UTF-8 because of accents such as the one in "Escritório".
    for (const auto& [chave, valor] : chaves)
        ini.setValue(QStringLiteral("Instalacao"), QString::fromLatin1(chave), QString::fromUtf8(valor));
    // The profile is read again from the file, so unsaved values would not reach it.
    ASSERT_TRUE(ini.save());

    const shell::PerfilInstalacao perfil = shell::perfilAtual();
    EXPECT_EQ(perfil.CNPJ, QStringLiteral("11222333000181"));
    // The country and the 55 before the telephone are not among the keys: enderecoEmpresa adds
    // them. The call to simplified evens out its spacing.
    EXPECT_EQ(shell::enderecoEmpresa(perfil).simplified(),
              QStringLiteral("Rua Exemplo, 100 - 30110-000 - Belo Horizonte - MG - Brasil - Tel 55 31 3333-0000"));

    FaturaFichaImpressa f;
    FichaFaturamento ficha;
    ficha.numero = 1;
    ficha.tempo = QStringLiteral("01:00");
    ficha.valor = ficha.valorConv = Currency(300);
    ficha.valorT = ficha.valorConvT = Currency(300);
    ficha.cliente = QStringLiteral("C1");
    ficha.cliExt = QStringLiteral("Cliente Um SA");
    ficha.data = QDate(2026, 3, 10).startOfDay();
    f.fichas = {ficha};
    // The one part of the invoice taken from the keys; the rest is typed here, with a fixed date
    // for today so that the clock plays no part.
    f.empresa = LeEmpresaFatura(QString());
    f.cliente = QStringLiteral("C1");
    f.razaoCliente = QStringLiteral("Cliente Um SA");
    f.inicio = QDate(2026, 3, 1);
    f.fim = QDate(2026, 3, 31);
    f.hoje = QDate(2026, 4, 10);
    f.opcoes.numero = QStringLiteral("1");
    const QString pdf = pasta.filePath(QStringLiteral("fatura.pdf"));
    report::writePdf(QuickRep2(f)->prepare(), pdf);
    QProcess p;
    // Looked up in the PATH and told to write to standard output. If the program is missing,
    // waitForFinished returns false and the test fails there.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString texto = QString::fromUtf8(p.readAllStandardOutput()).simplified();
    // The key holds bare digits, so the punctuation shows that the number was formatted on its way
    // to the page.
    EXPECT_TRUE(texto.contains(QStringLiteral("CNPJ: 11.222.333/0001-81"))) << texto.toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(EmpresaFaturaPrimeiroUso);

} // namespace
} // namespace lavrix::test
