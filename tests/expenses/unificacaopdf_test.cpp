// The merge of PDF receipts: the pages of every input in order in one file
// that a PDF checker accepts, an accented path, a failing input reported
// without output, no merge for one input, one merge at a time and the
// caller's time limit. The result is read back with pdfinfo, pdftotext and
// qpdf.
#include "expenses/services/gerarpdfunificado.h"
#include "expenses/services/unificacaopdf.h"
#include "support/textopdf.h"
#include "ui_common/reports/documentfetch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <new>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <utility>

#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lavrix::test {
namespace {

using expenses::UnificacaoPDF;

QString saidaDeb(const QString& programa, const QStringList& args, int* codigo = nullptr)
{
    QProcess p;
    p.start(programa, args);
    p.waitForFinished(60000);
    if (codigo) *codigo = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Gives the pipe its writer. The merge fails on the pipe as soon as it opens
// it and may close it before the byte is written: the write then gets EPIPE
// instead of the signal that would end the test program.
void DaUmEscritor(const QString& cano)
{
    std::signal(SIGPIPE, SIG_IGN);
    const int fd = ::open(QFile::encodeName(cano).constData(), O_WRONLY);
    if (fd < 0) return;
    [[maybe_unused]] const auto escrito = ::write(fd, "x", 1);
    ::close(fd);
}

class UnificaPDF : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        pasta = dir.filePath(QStringLiteral("Recibos de Conceição"));
        ASSERT_TRUE(QDir().mkpath(pasta));
        for (const auto& [nome, paginas] : std::initializer_list<std::pair<QString, QStringList>>{
                 {"um.pdf", {"Alfa um"}}, {"dois.pdf", {"Beta um", "Beta dois"}},
                 {"três.pdf", {"Gama um", "Gama dois", "Gama três"}}}) {
            entradas << QDir(pasta).filePath(nome);
            test::EscrevePdf(entradas.back(), paginas);
        }
    }
    QTemporaryDir dir;
    QString pasta;
    QStringList entradas;
};

TEST_F(UnificaPDF, TresArquivosDaoSeisPaginasEmOrdem)
{
    const QString saida = QDir(pasta).filePath(QStringLiteral("ArquivoÚnico.PDF"));
    UnificacaoPDF u;
    bool ok = false;
    QObject::connect(&u, &UnificacaoPDF::concluida, [&](bool certo, const QString&, const QString&) { ok = certo; });
    ASSERT_TRUE(u.inicia(saida, entradas));
    QString motivo;
    ASSERT_EQ(u.espera(60, &motivo), UnificacaoPDF::Desfecho::Concluida) << motivo.toStdString();
    EXPECT_TRUE(ok);
    EXPECT_TRUE(saidaDeb("pdfinfo", {saida}).contains(QRegularExpression("Pages:\\s+6\\b")));
    const QString texto = saidaDeb("pdftotext", {saida, "-"}).simplified();
    const QStringList ordem{"Alfa um", "Beta um", "Beta dois", "Gama um", "Gama dois", "Gama três"};
    qsizetype antes = -1;
    for (const QString& t : ordem) {
        const qsizetype onde = texto.indexOf(t);
        EXPECT_GT(onde, antes) << t.toStdString();
        antes = onde;
    }
    int codigo = -1;
    saidaDeb("qpdf", {"--check", saida}, &codigo);
    EXPECT_EQ(codigo, 0);
    // Only the output is left in the folder: the temporary folder is gone.
    EXPECT_EQ(QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 4);
}

TEST_F(UnificaPDF, EntradaInvalidaRelataFalhaSemSaida)
{
    const QString ruim = QDir(pasta).filePath(QStringLiteral("ruim.pdf"));
    QFile f(ruim);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("isto não é um PDF");
    f.close();
    const QString saida = QDir(pasta).filePath(QStringLiteral("saida.pdf"));
    UnificacaoPDF u;
    ASSERT_TRUE(u.inicia(saida, {entradas[0], ruim}));
    QString motivo;
    EXPECT_EQ(u.espera(60, &motivo), UnificacaoPDF::Desfecho::Falhou);
    EXPECT_FALSE(motivo.isEmpty());
    EXPECT_FALSE(QFile::exists(saida));
    EXPECT_EQ(QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 4);
}

TEST_F(UnificaPDF, UmArquivoNaoIniciaNada)
{
    UnificacaoPDF u;
    EXPECT_FALSE(u.inicia(QDir(pasta).filePath(QStringLiteral("x.pdf")), {entradas[0]}));
    EXPECT_FALSE(u.emAndamento());
}

TEST_F(UnificaPDF, UmaDeCadaVezEOLimiteDeTempo)
{
    // A pipe nobody writes to holds the first merge on its input.
    const QString cano = dir.filePath(QStringLiteral("cano.pdf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(cano).constData(), 0600), 0);
    UnificacaoPDF primeira;
    UnificacaoPDF segunda;
    // Whatever happens below, the pipe gets a writer: the merge never hangs
    // the test.
    bool liberado = false;
    const auto libera = [&] {
        if (!std::exchange(liberado, true)) DaUmEscritor(cano);
    };
    const auto guarda = qScopeGuard(libera);
    ASSERT_TRUE(primeira.inicia(dir.filePath(QStringLiteral("a.pdf")), {cano, entradas[0]}));
    EXPECT_EQ(primeira.espera(1), UnificacaoPDF::Desfecho::TempoEsgotado);
    const QString saida = dir.filePath(QStringLiteral("b.pdf"));
    ASSERT_TRUE(segunda.inicia(saida, entradas));
    EXPECT_EQ(segunda.espera(1), UnificacaoPDF::Desfecho::TempoEsgotado);
    EXPECT_FALSE(QFile::exists(saida));
    // The pipe yields no PDF: the first fails, then the second runs.
    libera();
    EXPECT_EQ(primeira.espera(60), UnificacaoPDF::Desfecho::Falhou);
    EXPECT_EQ(segunda.espera(60), UnificacaoPDF::Desfecho::Concluida);
    EXPECT_TRUE(QFile::exists(saida));
}

// What the worker throws (here, memory that ran out) is the merge's failure,
// reported like any other; the next merge runs.
TEST_F(UnificaPDF, OQueOTrabalhoLancaERelatadoComoFalha)
{
    expenses::definePausaUnificacaoPDF([](const std::atomic<bool>&) { throw std::bad_alloc(); });
    const auto semPausa = qScopeGuard([] { expenses::definePausaUnificacaoPDF(nullptr); });
    const QString saida = QDir(pasta).filePath(QStringLiteral("lancada.pdf"));
    UnificacaoPDF u;
    QString relatado;
    bool ok = true;
    QObject::connect(&u, &UnificacaoPDF::concluida, [&](bool certo, const QString&, const QString& motivo) {
        ok = certo;
        relatado = motivo;
    });
    ASSERT_TRUE(u.inicia(saida, entradas));
    QString motivo;
    EXPECT_EQ(u.espera(60, &motivo), UnificacaoPDF::Desfecho::Falhou);
    EXPECT_TRUE(motivo.startsWith(QStringLiteral("Falha ao unificar os arquivos PDF"))) << motivo.toStdString();
    EXPECT_FALSE(ok);
    EXPECT_EQ(relatado, motivo);
    EXPECT_FALSE(QFile::exists(saida));

    expenses::definePausaUnificacaoPDF(nullptr);
    ASSERT_TRUE(u.inicia(saida, entradas));
    EXPECT_EQ(u.espera(60, &motivo), UnificacaoPDF::Desfecho::Concluida) << motivo.toStdString();
    EXPECT_TRUE(QFile::exists(saida));
}

TEST_F(UnificaPDF, CanceladaNaoGravaNada)
{
    const std::atomic<bool> cancelada{true};
    const QString saida = dir.filePath(QStringLiteral("c.pdf"));
    EXPECT_FALSE(expenses::UnificaPDFs(entradas, saida, &cancelada).isEmpty());
    EXPECT_FALSE(QFile::exists(saida));
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral(".unificacao-*")}, QDir::Hidden | QDir::Dirs).isEmpty());
}

TEST_F(UnificaPDF, AEsgotadaECanceladaAntesDaProxima)
{
    const QString cano = dir.filePath(QStringLiteral("cano.pdf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(cano).constData(), 0600), 0);
    const QString saida = dir.filePath(QStringLiteral("ArquivoUnico.PDF"));
    UnificacaoPDF u;
    ASSERT_TRUE(u.inicia(saida, {cano, entradas[0]}));
    EXPECT_EQ(u.espera(1), UnificacaoPDF::Desfecho::TempoEsgotado);
    // The pipe gets its writer while the cancel waits for the worker.
    std::thread escritor([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        DaUmEscritor(cano);
    });
    u.cancela();
    escritor.join();
    EXPECT_FALSE(u.emAndamento());
    QString motivo;
    EXPECT_EQ(u.espera(0, &motivo), UnificacaoPDF::Desfecho::Falhou);
    EXPECT_FALSE(motivo.isEmpty());
    EXPECT_FALSE(QFile::exists(saida));
    // The next merge over the same output runs alone and is the one reported.
    ASSERT_TRUE(u.inicia(saida, entradas));
    EXPECT_EQ(u.espera(60, &motivo), UnificacaoPDF::Desfecho::Concluida) << motivo.toStdString();
    EXPECT_TRUE(saidaDeb("pdfinfo", {saida}).contains(QRegularExpression("Pages:\\s+6\\b")));
}

TEST_F(UnificaPDF, GerarPDFUnificadoUsaOsPDFsExistentesDosLinks)
{
    const QString trabalho = dir.filePath(QStringLiteral("trabalho"));
    std::vector<expenses::DocumentoDebite> docs{
        {1, entradas[0], 1, {}, {}, "10", "PDF"}, {2, QDir(pasta).filePath("falta.pdf"), 1, {}, {}, "10", "PDF"},
        {3, QDir(pasta).filePath("nota.doc"), 1, {}, {}, "10", "DOC"}, {4, entradas[1], 1, {}, {}, "11", "PDF"}};
    ASSERT_TRUE(QDir().mkpath(trabalho + QStringLiteral("/Faturas")));
    QFile velho(trabalho + QStringLiteral("/Faturas/ArquivoUnico.PDF"));
    ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
    velho.close();
    UnificacaoPDF u;
    const auto r = expenses::GerarPDFUnificado(docs, trabalho, false, u);
    EXPECT_EQ(r.qtdPDFs, 2);
    EXPECT_EQ(r.arquivos, (QStringList{entradas[0], entradas[1]}));
    ASSERT_TRUE(r.iniciada);
    EXPECT_EQ(u.espera(60), UnificacaoPDF::Desfecho::Concluida);
    EXPECT_TRUE(saidaDeb("pdfinfo", {r.saida}).contains(QRegularExpression("Pages:\\s+3\\b")));

    UnificacaoPDF sozinha;
    const auto um = expenses::GerarPDFUnificado({docs[0]}, trabalho, false, sozinha);
    EXPECT_EQ(um.qtdPDFs, 1);
    EXPECT_FALSE(um.iniciada);
}

// The document store's fetch: the stored versions are the test's files.
class BuscaDocumentosTeste final : public ui_common::DocumentFetch {
public:
    QHash<int, QString> arquivos;
    QStringList destinos;
    bool fetch(int idDoc, int, const QString&, const QString& localPath) override
    {
        destinos << localPath;
        return QFile::copy(arquivos.value(idDoc), localPath);
    }
};

TEST_F(UnificaPDF, CopiasBuscadasVaoParaUmaPastaDaExecucao)
{
    BuscaDocumentosTeste busca;
    busca.arquivos = {{1, entradas[0]}, {2, entradas[2]}, {3, entradas[1]}};
    ui_common::setDocumentFetch(&busca);
    const auto guarda = qScopeGuard([] { ui_common::setDocumentFetch(nullptr); });
    const QString trabalho = dir.filePath(QStringLiteral("trabalho"));
    std::vector<expenses::DocumentoDebite> docs{{1, "C:\\GED\\um.pdf", 1, {}, {}, "10", "PDF"},
                                                {2, "/srv/ged/..", 1, {}, {}, "10", "PDF"},
                                                {3, "../../dois.pdf", 1, {}, {}, "11", "PDF"}};
    UnificacaoPDF u;
    const auto r = expenses::GerarPDFUnificado(docs, trabalho, true, u);
    ASSERT_EQ(busca.destinos.size(), 2);
    EXPECT_TRUE(busca.destinos[0].endsWith("/1.pdf"));
    EXPECT_TRUE(busca.destinos[1].endsWith("/3.pdf"));
    EXPECT_EQ(QFileInfo(busca.destinos[0]).absolutePath(), QFileInfo(busca.destinos[1]).absolutePath());
    EXPECT_TRUE(QFileInfo(busca.destinos[0]).absolutePath().startsWith(QDir(trabalho).filePath("Faturas")));
    ASSERT_TRUE(r.iniciada);
    EXPECT_EQ(u.espera(60), UnificacaoPDF::Desfecho::Concluida);
    EXPECT_TRUE(saidaDeb("pdfinfo", {r.saida}).contains(QRegularExpression("Pages:\\s+3\\b")));
}

TEST(NomeCopiaDocumento, OIdEAExtensaoGuardada)
{
    struct Caso {
        const char* link;
        const char* nome;
    };
    for (const Caso& c : std::initializer_list<Caso>{{"C:\\GED\\rec.pdf", "7.pdf"},
                                                      {"/srv/ged/../rec.PDF", "7.PDF"},
                                                      {"/srv/ged/atalho.desktop", "7.desktop"},
                                                      {"/srv/ged/x.s h;", "7.sh"},
                                                      {"/srv/ged/semextensao", "7"},
                                                      {"/srv/ged/..", ""},
                                                      {"", ""},
                                                      {"a/", ""}})
        EXPECT_EQ(expenses::NomeCopiaDocumento(7, QString::fromUtf8(c.link)), QString::fromUtf8(c.nome)) << c.link;
}

} // namespace
} // namespace lavrix::test
