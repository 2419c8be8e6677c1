// Versions in web-service mode against the test service on 127.0.0.1, on
// both engines: the first check-in uploads version 1, a check-out downloads
// it to the document's own working folder, the next check-in uploads
// version 2, a give-back looks for no local file, and the screen opens a
// frozen document and another user's check-out from the service.
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/installation.h"
#include "core/routines/log.h"
#include "core/session.h"
#include "documents/armazemged.h"
#include "documents/data/configuracaoged.h"
#include "documents/data/gravacaoged.h"
#include "documents/rules/versoesged.h"
#include "documents/screens/tfrm_gedmain.h"
#include "platform/crypto/secretbox.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "support/gedserver.h"
#include "support/screentest.h"
#include "ui_common/grids/grid.h"
#include "ui_common/shellopen.h"

#include <QAbstractItemView>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace lavrix;
using namespace lavrix::documents;

namespace {

// The fixture owns the service, and the document code finds it through the database parameters,
// the ini file and the session rather than through arguments. SetUp therefore fills those in first
// and builds amb last, once the address and the sealed credentials are in place. Content is then
// checked from two sides: stored() for what the service holds, leVersoesWS for what lies on disk.
class VersoesGedWSTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so without
        // this test the lines below would go on to use a database that may not be there.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(dir.isValid());
        // Set before the first seal() below, so that sealing and the later opening of the
        // credentials use the same key file, which lives in this test's own folder.
        crypto::setKeyFile(dir.filePath("lavrix.key"));
        core::log::setTempFolderForTesting(dir.filePath("tmp"));
        core::InstallationSettings::setFileName(dir.filePath("Lavrix.ini"));
        core::InstallationSettings::setValue("GED/CaFile", test::GedTestServer::caFile());
        core::session().userCode = "ana";
        servidor = std::make_unique<test::GedTestServer>("conta-versoes", "senha-versoes-7731", "mkv");
        ASSERT_TRUE(servidor->isRunning()) << servidor->error().toStdString();
        parametroVersoesWS("GEDWebService", servidor->address());
        parametroVersoesWS(kUsuarioServicoGed, crypto::seal("conta-versoes"));
        parametroVersoesWS(kSenhaServicoGed, crypto::seal("senha-versoes-7731"));
        parametroVersoesWS(kMarcadorServicoGed, crypto::seal("mkv"));
        db().exec("UPDATE Rirod_Default_ SET GED_usar = 2, GED_prefixo = 'GED', GED_PathVault = '\\\\servidor\\ged', GED_PathWorkPlace = :t",
                  {{"t", dir.filePath("trabalho")}});
        core::datamGer().RefreshSistema();
        core::datamGer().lookup("TAudit")->close();
        // Instead of opening a viewer the hook records the path and reports success. It captures
        // this, so TearDown must clear it before the fixture goes away.
        ui_common::setAbreArquivoHook([this](const QString& p) {
            abertos << p;
            return true;
        });
        amb = AmbienteVersaoGedComServico("\\\\servidor\\ged");
        amb.pastaTemporaria = dir.filePath("tmp");
        ASSERT_TRUE(amb.webService);
    }
    // Key file, ini name, temporary folder, session, parameter cache and opening hook outlive the
    // fixture, so they are put back here; otherwise the next test would start with paths into a
    // deleted folder.
    void TearDown() override
    {
        ui_common::setAbreArquivoHook(nullptr);
        ui::FechaMensagem();
        core::datamGer().lookup("TAudit")->close();
        servidor.reset();
        core::datamGer().parametros() = core::ParameterCache();
        core::session().clear();
        crypto::setKeyFile({});
        core::log::setTempFolderForTesting({});
        core::InstallationSettings::setFileName({});
        ScreenTest::TearDown();
    }
    // Deleting first leaves one row per name however often a test sets it. The cache is replaced
    // after the write, because a value read earlier would otherwise go on being served from it.
    void parametroVersoesWS(const QString& sigla, const QString& texto)
    {
        db().exec("DELETE FROM Rirod_Parametros WHERE SiglaParametro = :n", {{"n", sigla}});
        db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool, ParametroStr) VALUES (:n, 'V', :t)",
                  {{"n", sigla}, {"t", texto}});
        core::datamGer().parametros() = core::ParameterCache();
    }
    // Writes the content to minuta.pdf and registers a document linked to it, returning the new
    // id. A second call in one test would overwrite the same local file.
    int novoVersoesWS(const QByteArray& conteudo)
    {
        const QString c = dir.filePath("minuta.pdf");
        QFile f(c);
        // A fatal assertion needs a function that returns void, so this one can only record the
        // failure and carry on.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        f.close();
        DocumentoGed d;
        d.tabelaOr = "Pastas";
        d.codigoOr = "P-1";
        d.descricao = "Minuta";
        d.link = c;
        d.nome = "minuta.pdf";
        d.responsavel = "ana";
        d.arqUsuario = "ana";
        d.data = QDateTime::currentDateTime();
        return InsereDocumentoGed(db(), d, {});
    }
    // A file that cannot be opened gives a marker text, which keeps a missing file apart from an
    // empty one in the comparisons.
    static QByteArray leVersoesWS(const QString& c)
    {
        QFile f(c);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
    }

    QTemporaryDir dir;
    std::unique_ptr<test::GedTestServer> servidor;
    AmbienteVersaoGed amb;
    QStringList abertos;
};

TEST_P(VersoesGedWSTest, CheckInOutAndInAgainThroughTheService)
{
    const int id = novoVersoesWS("versao um");
    // The id is padded with zeros to nine digits: id 10 gives GED000000010_V1.pdf.
    const QString v1 = QStringLiteral("GED%1_V1.pdf").arg(id, 9, 10, QLatin1Char('0'));
    DesfechoVersaoGed r = CheckinGed(db(), id, {}, amb);
    ASSERT_TRUE(r.ok) << r.avisos.join('|').toStdString();
    EXPECT_TRUE(r.guardado.isEmpty());
    EXPECT_EQ(servidor->stored(v1), "versao um");
    DocumentoGed d = LeDocumentoGed(db(), id).value();
    EXPECT_EQ(d.arqStatus, status_ged::Guardado);
    // The vault path is configured with backslashes, while the link is expected with forward
    // slashes and the owner table as a folder under the vault.
    EXPECT_EQ(d.link, "//servidor/ged/Pastas/" + v1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Ged_Hist WHERE Id_doc = :d AND Hist_versao = 1", {{"d", id}}).toInt(), 1);
    ui::FechaMensagem();

    r = CheckoutGed(db(), id, amb);
    ASSERT_TRUE(r.ok) << r.avisos.join('|').toStdString();
    // The working copy goes into a folder named after the id and keeps the document's own name,
    // not the stored GED name, so two documents called minuta.pdf do not collide.
    EXPECT_EQ(r.retirada, dir.filePath(QStringLiteral("trabalho/%1/minuta.pdf").arg(id)));
    EXPECT_EQ(leVersoesWS(r.retirada), "versao um");
    {
        // The inner scope closes the file, which flushes the new text before the check-in reads
        // it.
        QFile f(r.retirada);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("versao dois");
    }
    r = CheckinGed(db(), id, {}, amb);
    ASSERT_TRUE(r.ok) << r.avisos.join('|').toStdString();
    EXPECT_EQ(servidor->stored(QStringLiteral("GED%1_V2.pdf").arg(id, 9, 10, QLatin1Char('0'))), "versao dois");
    EXPECT_EQ(LeDocumentoGed(db(), id)->arqVersao, 2);
    ui::FechaMensagem();

    // Given back: saved without a local stored file.
    ASSERT_TRUE(CheckoutGed(db(), id, amb).ok);
    // With these three flags false the state returns to Guardado but the version stays at 2,
    // whereas the default options above moved it from 1 to 2.
    r = CheckinGed(db(), id, {false, false, false}, amb);
    ASSERT_TRUE(r.ok) << r.avisos.join('|').toStdString();
    EXPECT_EQ(LeDocumentoGed(db(), id)->arqStatus, status_ged::Guardado);
    EXPECT_EQ(LeDocumentoGed(db(), id)->arqVersao, 2);

    // The program's fetch downloads the version.
    const QString copia = dir.filePath("copia.pdf");
    // Version 1 is asked for although the document is now at 2, so an earlier version must still
    // be retrievable by its own stored name.
    EXPECT_TRUE(buscaDocumentoGed().fetch(id, 1, v1, copia));
    EXPECT_EQ(leVersoesWS(copia), "versao um");
}

TEST_P(VersoesGedWSTest, TheScreenOpensFrozenAndOthersDocumentsFromTheService)
{
    const int id = novoVersoesWS("congelado");
    ASSERT_TRUE(CheckinGed(db(), id, {}, amb).ok);
    ui::FechaMensagem();
    ASSERT_TRUE(CongelaGed(db(), id).ok);
    // With PrefixoNomeGED an opening writes a file named after its time stamp.
    parametroVersoesWS("PrefixoNomeGED", QString());
    auto* w = show(new TFrm_gedmain);
    w->IniciaExt("Pastas", "P-1", 0, 0);
    ASSERT_TRUE(w->UsaWebService);
    ASSERT_TRUE(w->qryPadrao->locate("ID_doc", id));
    QAbstractItemView* v = w->findChild<ui_common::Grid*>("cxGridGed")->view();
    // The signal carries the view's current index, so the locate before it decides which document
    // is opened.
    emit v->doubleClicked(v->currentIndex());
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_TRUE(abertos[0].startsWith(dir.filePath("trabalho"))) << abertos[0].toStdString();
    // The expected name is TMP, twelve digits of time stamp, then the stored name, for example
    // GED000000010_V1.pdf after the stamp.
    EXPECT_TRUE(QRegularExpression("^TMP\\d{12}GED\\d{9}_V1\\.pdf$").match(QFileInfo(abertos[0]).fileName()).hasMatch())
        << abertos[0].toStdString();
    EXPECT_EQ(leVersoesWS(abertos[0]), "congelado");
    // Another user's check-out: the latest stored version, after asking.
    db().exec("UPDATE Rirod_Ged_Main SET Arq_Status = 'Retirado', Arq_usuario = 'bia', Link = '/nao/existe/minuta.pdf' WHERE ID_doc = :d",
              {{"d", id}});
    // The row was changed directly in the database, so the list is searched again before the
    // document is located.
    w->btnProcuraClick();
    ASSERT_TRUE(w->qryPadrao->locate("ID_doc", id));
    abertos.clear();
    prompts.clear();
    // The answer is queued beforehand because the question is asked while the double-click signal
    // is still being handled.
    prompts.answer(ui::Answer::Yes);
    emit v->doubleClicked(v->currentIndex());
    ASSERT_EQ(abertos.size(), 1) << prompts.texts().join('|').toStdString();
    EXPECT_EQ(leVersoesWS(abertos[0]), "congelado");
}

LAVRIX_INSTANTIATE_DB_TEST(VersoesGedWSTest);

} // namespace
