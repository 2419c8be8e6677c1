// The expenses' documents on the reimbursement invoicing screen, on both
// engines, with the print queue, the file opener and the mail screen
// replaced by recorders: one PDF printed and attached as itself; two PDFs
// and a spreadsheet merged (the unified file printed once, the spreadsheet
// named, both attached); the invoice alone in the message of an empty list
// in three layouts, read back by pdftotext; copies named by id and stored
// extension, the launcher never opened; a merge that fails or outlasts its
// limit; the boxes' enabling and the grid's document buttons.
#include "support/textopdf.h"
#include "telafaturadebfixture.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "expenses/screens/layoutsdespesafaturadeb.h"
#include "expenses/screens/layoutsdespesatela.h"
#include "expenses/screens/painelfiltrosfaturadeb.h"
#include "expenses/screens/tform_faturadeb.h"
#include "expenses/services/unificacaopdf.h"
#include "mail/mailhelpers.h"
#include "platform/print/fileprinter.h"
#include "ui_common/grids/grid.h"
#include "ui_common/reports/documentfetch.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/screenregistry.h"
#include "ui_common/shellopen.h"
#include "ui_common/telagedvisualizaarquivo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>

#include <chrono>
#include <thread>

using namespace lavrix;

namespace {

// Asks the external qpdf for the page count. If it cannot start or prints no number, the
// conversion gives 0, so a comparison with a real count fails instead of passing by accident.
int paginasPDFDocDeb(const QString& caminho)
{
    QProcess p;
    p.start(QStringLiteral("qpdf"), {QStringLiteral("--show-npages"), caminho});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed().toInt();
}

// Returns void because ASSERT_TRUE needs that. A failed open ends only this helper, not the test
// that called it. The content reaches the disk at the latest when the QFile is destroyed on
// return.
void escreveArquivoDocDeb(const QString& caminho, const QByteArray& conteudo)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
}

// The document viewer opened by name: keeps the owner it was started on.
class VisualizadorDocDeb : public QWidget, public ui_common::TelaGedVisualizaArquivo {
public:
    explicit VisualizadorDocDeb(QWidget* parent) : QWidget(parent) {}
    void inicia(const QString& modulo, const QString& chave) override { dono = modulo + "/" + chave; }
    QString dono;
};

// The document store window: keeps the owner it was started on.
class GedDocDeb : public QWidget, public ui_common::TelaGed {
public:
    void defineConsulta(bool) override {}
    void defineCopiaLink(const QString&, const QString&, int) override {}
    // The one override that records: table and code joined by a slash, such as "Debite/2", which
    // is how a test sees which expense the button passed on.
    void IniciaExt(const QString& tabela, const QString& codigo, int, int) override { dono = tabela + "/" + codigo; }
    void btNovodocClick() override {}
    QString dono;
};

// Gives each test a temporary work folder, two expenses of one client, and recorders in place of
// the printer, the file opener and the mail screen. The recorders fill the member lists, which
// pile up until a test clears them, so a test that repeats an action must clear them before
// counting again.
class DocumentosFaturaDebTest : public test::TelaFaturaDebFixture {
protected:
    void SetUp() override
    {
        TelaFaturaDebFixture::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it must be
        // checked here before the database is touched.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(dir.isValid());
        trabalho = dir.filePath("trabalho");
        faturas = trabalho + "/Faturas";
        // The work folder is read from the system row, so the row is changed first and then
        // reloaded; the screen then writes its files below the temporary folder, in Faturas.
        db().exec("UPDATE Rirod_Default_ SET GED_PathWorkPlace = :p", {{"p", trabalho}});
        core::datamGer().RefreshSistema();
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao) VALUES ('C1', 'Um', 'Um SA')");
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Razao) VALUES ('ANA', 'Ana', 'Ana Souza')");
        // The values add up to 1.000,00 (400 + 600), the total looked for in the invoice texts.
        // Both are dated 10 March, inside the month that abre searches.
        db().exec("INSERT INTO Rirod_Debite (Numero, Cliente, Advogado, Data, Status, Setor, ValorT, DebPago) VALUES "
                  "(1, 'C1', 'ANA', :d, 0, 'S1', 400, 'N'), (2, 'C1', 'ANA', :d, 0, 'S1', 600, 'N')",
                  {{"d", QDate(2026, 3, 10).startOfDay()}});
        // The text is extracted during the call, so later checks do not depend on the printed file
        // still existing or being unchanged. With recusaImpressao filled, the job is still
        // recorded but the call returns false with that text as the reason.
        print::setFilePrinter([this](const QString& caminho, QString* erro) {
            impressos << caminho;
            textosImpressos << test::TextoPdf(caminho);
            if (!recusaImpressao.isEmpty() && erro) *erro = recusaImpressao;
            return recusaImpressao.isEmpty();
        });
        ui_common::setAbreArquivoHook([this](const QString& caminho) {
            abertos << caminho;
            return true;
        });
        mail::setTelaEnvioEmail([this](const mail::PedidoEmail& p) { mensagens << p; });
    }
    // The recorders capture this fixture, so they are removed before it is destroyed; a later call
    // would otherwise reach a dead object. The merge pause is cleared here too, even when a test
    // that set it stopped early.
    void TearDown() override
    {
        print::setFilePrinter(nullptr);
        ui_common::setAbreArquivoHook(nullptr);
        mail::setTelaEnvioEmail(nullptr);
        expenses::definePausaUnificacaoPDF(nullptr);
        TelaFaturaDebFixture::TearDown();
    }
    // The parameter's one row, replaced.
    void parametro(const char* sigla, bool ligado, int inteiro = 0)
    {
        // Deleting before inserting keeps a single row per name, so a test can switch the same
        // parameter on and later off. The reload at the end is what makes the new value visible to
        // code that reads the parameters held by datamGer.
        const QString s = QString::fromLatin1(sigla);
        db().exec("DELETE FROM Rirod_Parametros WHERE SiglaParametro = :s", {{"s", s}});
        db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool, ParametroInt) VALUES (:s, :v, :i)",
                  {{"s", s}, {"v", ligado ? "V" : "F"}, {"i", inteiro}});
        core::datamGer().AtualizarParametros();
    }
    // A document of the expense, stored at `link`.
    int documento(int debite, const QString& link, const QString& descricao)
    {
        // Returns the new document's id, which the tests need because copies are named after it,
        // for instance "12.pdf" for id 12.
        return db().scalar("INSERT INTO Rirod_Ged_Main (Tabela_OR, Codigo_OR, Link, Descricao, Arq_Versao, Arq_Status) "
                           "VALUES ('Debite', :c, :l, :d, 1, 'Guardado') RETURNING ID_doc",
                           {{"c", QString::number(debite)}, {"l", link}, {"d", descricao}})
            .toInt();
    }
    // Writes one PDF page per text in the list and returns its full path, ready to serve as a
    // document's link.
    QString pdf(const QString& nome, const QStringList& paginas)
    {
        const QString caminho = dir.filePath(nome);
        test::EscrevePdf(caminho, paginas);
        return caminho;
    }
    // The screen searched for client C1 in March, with "Usar debites do
    // GED" and, when asked, "Unificar GEDs de PDF ".
    expenses::TForm_FaturaDeb* abre(bool unifica)
    {
        // CkUsaged has to be clicked first, since the unify box stays disabled until it is
        // checked. The clicks use EXPECT because ASSERT cannot be used in a function that returns
        // a value.
        return procura([&](expenses::TForm_FaturaDeb* w) {
            EXPECT_TRUE(click(w, "CkUsaged"));
            if (unifica) EXPECT_TRUE(click(w, "chkUnificaPDFs"));
        });
    }
    // The answer is set before the click because the confirmation comes up while the click is
    // being handled. The result tells only that the button could be clicked; what was printed is
    // read from impressos.
    bool imprime(expenses::TForm_FaturaDeb* w)
    {
        prompts.answer(ui::Answer::Yes);
        return click(w, "BTimpged");
    }
    // Works like imprime, with the outcome in mensagens.
    bool enviaEmail(expenses::TForm_FaturaDeb* w)
    {
        prompts.answer(ui::Answer::Yes);
        return click(w, "Btemailged");
    }
    // The unified file has one fixed name, so its presence on disk is how the tests tell whether a
    // merge finished or was undone.
    QString unificado() const { return faturas + "/ArquivoUnico.PDF"; }

    QTemporaryDir dir;
    QString trabalho;
    QString faturas;
    QStringList impressos;
    QStringList textosImpressos;
    QString recusaImpressao;
    QStringList abertos;
    QList<mail::PedidoEmail> mensagens;
};

// Unifying is asked for, but with a single PDF there is nothing to join: no unified file appears,
// and the document is printed and attached under its own id.
TEST_P(DocumentosFaturaDebTest, UmPDFNaoUnificaEVaiComoEle)
{
    const int id = documento(1, pdf("recibo.pdf", {"Recibo alfa"}), "Recibo de custas");
    auto* w = abre(true);
    EXPECT_EQ(w->QtdPDFs, 1);
    EXPECT_FALSE(QFile::exists(unificado()));

    ASSERT_TRUE(imprime(w));
    // The exact list also proves that no second notice followed the confirmation.
    EXPECT_EQ(prompts.texts(), QStringList{"Deseja imprimir todos os arquivos do GED anexados aos debites para a impressora padrão?"});
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_EQ(QFileInfo(impressos[0]).fileName(), QString("%1.pdf").arg(id));
    EXPECT_TRUE(textosImpressos[0].contains("Recibo alfa"));

    ASSERT_TRUE(enviaEmail(w));
    ASSERT_EQ(mensagens.size(), 1);
    const mail::PedidoEmail& m = mensagens[0];
    // Subject and recipient are left empty and the message is not automatic.
    EXPECT_TRUE(m.assunto.isEmpty());
    EXPECT_TRUE(m.destinatario.isEmpty());
    EXPECT_FALSE(m.automatico);
    ASSERT_EQ(m.anexos.size(), 1);
    EXPECT_EQ(QFileInfo(m.anexos[0]).fileName(), QString("%1.pdf").arg(id));
    EXPECT_TRUE(test::TextoPdf(m.anexos[0]).contains("Recibo alfa"));
}

// Two PDFs of one and two pages must give a unified file of three. The spreadsheet stays out of
// it: it is not counted in QtdPDFs, is named in a notice when printing, and is attached separately
// under its id.
TEST_P(DocumentosFaturaDebTest, DoisPDFsUnificadosEAPlanilhaAParte)
{
    documento(1, pdf("a.pdf", {"Alfa um"}), "Guia A");
    documento(2, pdf("b.pdf", {"Beta um", "Beta dois"}), "Guia B");
    const QString planilha = dir.filePath("c.xlsx");
    escreveArquivoDocDeb(planilha, "planilha");
    const int idPlanilha = documento(2, planilha, "Planilha de custas");
    auto* w = abre(true);
    EXPECT_EQ(w->QtdPDFs, 2);
    ASSERT_TRUE(QFile::exists(unificado())) << prompts.texts().join("|").toStdString();
    EXPECT_EQ(paginasPDFDocDeb(unificado()), 3);
    // Clears whatever the search asked, so the count of two below is exactly the confirmation and
    // the notice about the spreadsheet.
    prompts.clear();

    ASSERT_TRUE(imprime(w));
    EXPECT_EQ(impressos, QStringList{unificado()});
    EXPECT_TRUE(textosImpressos[0].contains("Alfa um") && textosImpressos[0].contains("Beta dois"));
    ASSERT_EQ(prompts.texts().size(), 2);
    EXPECT_EQ(prompts.lastText(), "Somente arquivos PDF, imagens e textos são enviados à impressora. Não foram impressos:\r"
                                  "Planilha de custas");

    // A stale report of the folder goes; the unified file stays to be attached.
    const QString relatorio = faturas + "/Log/RelPDF/RelArqvelho.PDF";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(relatorio).path()));
    {
        QFile velho(relatorio);
        ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
        velho.write("x");
        // Flushed before the time is set: a buffered write reaching the disk on close would bring
        // the modification time back to now, and the report would no longer be two days old.
        velho.flush();
        ASSERT_TRUE(velho.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(enviaEmail(w));
    ASSERT_EQ(mensagens.size(), 1);
    ASSERT_EQ(mensagens[0].anexos.size(), 2);
    // The order matters here: the unified file comes first and the remaining documents follow.
    EXPECT_EQ(mensagens[0].anexos[0], unificado());
    EXPECT_EQ(QFileInfo(mensagens[0].anexos[1]).fileName(), QString("%1.xlsx").arg(idPlanilha));
    EXPECT_TRUE(QFile::exists(unificado()));
    EXPECT_FALSE(QFile::exists(relatorio));

    // Unchecked: the unified file goes and every document is printed again.
    ASSERT_TRUE(click(w, "chkUnificaPDFs"));
    EXPECT_FALSE(QFile::exists(unificado()));
    impressos.clear();
    ASSERT_TRUE(imprime(w));
    // Two and not three: both PDFs go separately now, while the spreadsheet still does not reach
    // the printer.
    EXPECT_EQ(impressos.size(), 2);
}

// An empty document list: nothing printed, and the message still carries the
// invoice of the chosen layout (an older invoice file deleted first).
TEST_P(DocumentosFaturaDebTest, ListaVaziaLevaSoAFatura)
{
    core::installService<expenses::LayoutsDespesaFaturaDeb>(expenses::CriaLayoutsDespesaFaturaDeb());
    // The guard takes the layouts out again even when an ASSERT leaves the test early, so the
    // service does not stay installed for later tests.
    const auto guarda = qScopeGuard([] { core::installService<expenses::LayoutsDespesaFaturaDeb>(nullptr); });
    parametro("IncluirFaturaDebiteEmail", true);
    struct Caso {
        const char* layout;
        bool relacionada;
        QStringList esperados;
    };
    // Each case looks for text proper to its choice: the title for Simples, the lawyer's full name
    // for Despesa 1, the main folder line for the related-folder variant. The total of 1.000,00 is
    // expected in all three.
    for (const Caso& c : {Caso{"Simples", false, {"Fatura de Reembolso de Despesas", "Um SA", "1.000,00"}},
                          Caso{"Despesa 1", false, {"Ana Souza", "R$ 1.000,00"}},
                          Caso{"Simples", true, {"Pasta principal: Não informada", "Valor total:", "1.000,00"}}}) {
        SCOPED_TRACE((c.layout + QString(c.relacionada ? " relacionada" : "")).toStdString());
        ASSERT_TRUE(QDir().mkpath(faturas));
        // The name has the same form as a generated invoice, the prefix and fourteen digits, so it
        // counts as an older one and must be gone after the message is made.
        const QString velha = faturas + "/FaturaDebite20260101000000.PDF";
        escreveArquivoDocDeb(velha, "velha");
        auto* w = abre(false);
        if (c.relacionada) ASSERT_TRUE(click(w, "cbPastaRelacionada"));
        ASSERT_TRUE(click(w, "SpeedButton3"));
        w->CBTipoFatura->setCurrentText(c.layout);
        impressos.clear();
        mensagens.clear();
        prompts.clear();
        ASSERT_TRUE(imprime(w));
        EXPECT_TRUE(impressos.isEmpty());
        // Just the confirmation: with no documents there is nothing to report as not printed.
        EXPECT_EQ(prompts.texts().size(), 1);
        ASSERT_TRUE(enviaEmail(w));
        ASSERT_EQ(mensagens.size(), 1) << prompts.texts().join("|").toStdString();
        ASSERT_EQ(mensagens[0].anexos.size(), 1) << prompts.texts().join("|").toStdString();
        const QString fatura = mensagens[0].anexos[0];
        EXPECT_EQ(QFileInfo(fatura).path(), faturas);
        EXPECT_TRUE(QRegularExpression("^FaturaDebite\\d{14}\\.PDF$").match(QFileInfo(fatura).fileName()).hasMatch()) << fatura.toStdString();
        EXPECT_FALSE(QFile::exists(velha));
        const QString texto = test::TextoPdf(fatura);
        for (const QString& e : c.esperados) EXPECT_TRUE(texto.contains(e)) << e.toStdString() << "\n" << texto.toStdString();
        // Closed at the end of each round, because the next case opens a screen of its own.
        w->close();
    }
}

// A description that reads as a path or a script names nothing; a launcher
// stored as a document is copied under its id and never opened.
TEST_P(DocumentosFaturaDebTest, CopiasPeloIdEOLancadorNuncaAberto)
{
    const int recibo = documento(1, pdf("recibo.pdf", {"Recibo"}), "..\\..\\x.sh");
    const QString desktop = dir.filePath("atalho.desktop");
    escreveArquivoDocDeb(desktop, "[Desktop Entry]\nType=Application\nExec=/bin/sh -c 'touch /tmp/lavrix-invadido'\n");
    const int atalho = documento(2, desktop, "recibo.desktop");

    // With ClienteCloud on, the same button opens the copies instead of printing them, so abertos
    // is filled and impressos stays empty.
    parametro("ClienteCloud", true);
    auto* w = abre(false);
    ASSERT_TRUE(imprime(w));
    ASSERT_EQ(abertos.size(), 1);
    const QFileInfo copia(abertos[0]);
    EXPECT_EQ(copia.fileName(), QString("%1.pdf").arg(recibo));
    EXPECT_TRUE(copia.absolutePath().startsWith(faturas + "/.copias-")) << abertos[0].toStdString();
    // The launcher lies in the same run folder as the PDF, under its id, so it was copied; the
    // single entry in abertos shows that it was not opened.
    EXPECT_TRUE(QFile::exists(copia.absolutePath() + QString("/%1.desktop").arg(atalho)));
    EXPECT_TRUE(impressos.isEmpty());
    // Places where the document could have landed had its description, "..\..\x.sh", been used as
    // a file name.
    for (const QString& fora : {trabalho + "/x.sh", dir.filePath("x.sh"), faturas + "/x.sh"}) EXPECT_FALSE(QFile::exists(fora));
    w->close();

    // Printed: only the PDF reaches the queue; the launcher is named.
    parametro("ClienteCloud", false);
    abertos.clear();
    prompts.clear();
    w = abre(false);
    ASSERT_TRUE(imprime(w));
    EXPECT_TRUE(abertos.isEmpty());
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_EQ(QFileInfo(impressos[0]).fileName(), QString("%1.pdf").arg(recibo));
    EXPECT_TRUE(prompts.lastText().endsWith("\rrecibo.desktop")) << prompts.lastText().toStdString();
}

// The queue's refusal is told with the document and the reason.
TEST_P(DocumentosFaturaDebTest, RecusaDaFilaInformada)
{
    documento(1, pdf("recibo.pdf", {"Recibo"}), "Recibo de custas");
    // Any text here makes the recorder refuse the job; the message must pair the document's
    // description with this reason.
    recusaImpressao = "lp: Error - no default destination available.";
    auto* w = abre(false);
    ASSERT_TRUE(imprime(w));
    EXPECT_EQ(prompts.lastText(), "A impressora recusou:\rRecibo de custas: lp: Error - no default destination available.");
}

// Goes through two ways a merge can end badly on one screen, first a damaged input and then a
// delay. In both the screen must come back with a message and leave no unified file behind.
TEST_P(DocumentosFaturaDebTest, UnificacaoQueFalhaOuEsgotaOTempoNaoPrende)
{
    documento(1, pdf("a.pdf", {"Alfa"}), "Guia A");
    const QString corrompido = dir.filePath("b.pdf");
    // Only the first bytes look like a PDF, so the file is taken as one by its extension but
    // cannot be merged.
    escreveArquivoDocDeb(corrompido, "%PDF-1.4 isto não é um PDF");
    documento(2, corrompido, "Guia B");
    auto* w = abre(false);
    ASSERT_TRUE(click(w, "chkUnificaPDFs"));
    EXPECT_TRUE(prompts.lastText().startsWith("Não foi possível unificar os arquivos PDF.")) << prompts.lastText().toStdString();
    EXPECT_FALSE(QFile::exists(unificado()));
    // Printed as they are, the unified file missing.
    ASSERT_TRUE(imprime(w));
    // Both documents are sent one by one, the damaged one included, since the failed merge left no
    // unified file to take their place.
    EXPECT_EQ(impressos.size(), 2);

    // A merge held past the limit: the wait ends with its message.
    test::EscrevePdf(corrompido, {"Beta"});
    parametro("TempoLimiteUnificacaoPDF", false, 1);
    expenses::definePausaUnificacaoPDF([](const std::atomic<bool>& cancelada) {
        // Holds the merge for up to 30 seconds (600 waits of 50 ms), longer than the 20 seconds
        // allowed below. Returning in time therefore proves that the limit ended the wait, not the
        // end of the pause. Looking at the flag on each turn lets a cancelled merge stop early.
        for (int i = 0; i < 600 && !cancelada.load(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    });
    // The box is still checked from the failed attempt, so this click unchecks it and the next one
    // starts a new merge. The clock is started between the two to measure only that merge.
    ASSERT_TRUE(click(w, "chkUnificaPDFs"));
    const auto inicio = std::chrono::steady_clock::now();
    prompts.clear();
    ASSERT_TRUE(click(w, "chkUnificaPDFs"));
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(20));
    EXPECT_EQ(prompts.lastText(), "A unificação dos arquivos PDF não terminou no tempo esperado.");
    EXPECT_FALSE(QFile::exists(unificado()));
    // Unchecked: the held merge is cancelled and writes nothing.
    ASSERT_TRUE(click(w, "chkUnificaPDFs"));
    // Checked right after the click, so unchecking must not return while the merge is still
    // running.
    EXPECT_FALSE(w->unificacao().emAndamento());
    EXPECT_FALSE(QFile::exists(unificado()));
}

// Follows the boxes and buttons through their states: before a search, after one with documents,
// after CkUsaged is unchecked, and after a search without documents.
TEST_P(DocumentosFaturaDebTest, UsarDebitesDoGEDHabilitaUnificarEOsBotoes)
{
    documento(1, pdf("a.pdf", {"Alfa"}), "Guia A");
    documento(1, pdf("b.pdf", {"Beta"}), "Guia B");
    auto* w = show(new expenses::TForm_FaturaDeb(nullptr));
    ASSERT_TRUE(w->inicia(1));
    EXPECT_FALSE(isEnabled(w, "chkUnificaPDFs"));
    w = abre(true);
    EXPECT_TRUE(isEnabled(w, "chkUnificaPDFs"));
    EXPECT_TRUE(isEnabled(w, "BTimpged") && isEnabled(w, "Btemailged"));
    ASSERT_TRUE(QFile::exists(unificado()));
    EXPECT_EQ(w->BTimpged->toolTip(), "Imprime para a impressora padrao os arquivos anexados aos debites no GED.");
    EXPECT_EQ(w->Btemailged->toolTip(), "Cria e anexa a um email os arquivos anexados aos debites no GED.");

    // Unchecked: the list closed, the unify box unchecked and disabled.
    ASSERT_TRUE(click(w, "CkUsaged"));
    EXPECT_FALSE(w->listaAberta());
    EXPECT_FALSE(w->filtros->chkUnificaPDFs->isChecked());
    EXPECT_FALSE(isEnabled(w, "chkUnificaPDFs"));
    EXPECT_FALSE(QFile::exists(unificado()));
    // Searched without documents: the GED buttons stay disabled.
    ASSERT_TRUE(click(w, "SpeedButton3"));
    EXPECT_TRUE(w->listaAberta());
    EXPECT_FALSE(isEnabled(w, "BTimpged") || isEnabled(w, "Btemailged"));
}

// Both documents belong to expense 1, so moving to the row of expense 2 must change the button's
// text and the owner handed to the windows.
TEST_P(DocumentosFaturaDebTest, BotoesDaGradeNoDebiteAtual)
{
    const int a = documento(1, pdf("a.pdf", {"Alfa"}), "Guia A");
    const int b = documento(1, pdf("b.pdf", {"Beta"}), "Guia B");
    // The link rows are added by hand because documento() writes only to Rirod_Ged_Main.
    db().exec("INSERT INTO Rirod_GEDlig (Id_id_doc, Id_tabela_or, Id_codigo_or, Id_id_or) VALUES (:a, 'Debite', '1', 0), "
              "(:b, 'Debite', '1', 0)",
              {{"a", a}, {"b", b}});
    // The factory stores the window it creates in this local through a captured reference, so the
    // registration must not outlive the test. The guard below is declared later and runs first,
    // removing both registrations while the pointers still exist.
    VisualizadorDocDeb* visualizador = nullptr;
    ui_common::registerScreen("TFrm_GED_Visualiza_Arquivo", [&](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return visualizador = new VisualizadorDocDeb(pai);
    });
    GedDocDeb* ged = nullptr;
    ui_common::registerScreen("TFrm_gedmain", [&](QWidget*, const ui_common::ScreenRequest&) -> QWidget* {
        // Created without a parent, so no other widget deletes it; the guard does, through
        // janelaGed().
        return ged = new GedDocDeb;
    });
    const auto guarda = qScopeGuard([] {
        delete ui_common::janelaGed();
        ui_common::unregisterScreen("TFrm_GED_Visualiza_Arquivo");
        ui_common::unregisterScreen("TFrm_gedmain");
    });
    auto* w = abre(false);
    // The first row is current after the search, and the count shows its two documents. For a row
    // with none, the text falls back to "GED " with its trailing space.
    EXPECT_EQ(w->BtGed->text(), "GED ( 2 )");
    QAbstractItemView* v = w->DBGrid1->view();
    v->selectionModel()->setCurrentIndex(v->model()->index(1, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    EXPECT_EQ(w->BtGed->text(), "GED ");
    ASSERT_TRUE(click(w, "BtGed"));
    ASSERT_TRUE(ged);
    EXPECT_EQ(ged->dono, "Debite/2");
    ASSERT_TRUE(click(w, "SB_Visualizacao_GED"));
    ASSERT_TRUE(visualizador);
    EXPECT_EQ(visualizador->dono, "Debite/2");
    EXPECT_TRUE(visualizador->isModal() || visualizador->windowModality() == Qt::ApplicationModal);
    visualizador->close();

    // Without a list the viewer is not opened.
    visualizador = nullptr;
    ASSERT_TRUE(click(w, "CkUsaged"));
    ASSERT_TRUE(click(w, "SB_Visualizacao_GED"));
    EXPECT_EQ(visualizador, nullptr);
    EXPECT_EQ(w->BtGed->text(), "GED ");
}

// The document subsystem's fetch: the stored versions are the test's files.
class BuscaDocDeb final : public ui_common::DocumentFetch {
public:
    QHash<int, QString> arquivos;
    bool fetch(int idDoc, int, const QString&, const QString& localPath) override
    {
        // Fails for an id not in the map, which is how a test plays a document the service cannot
        // give. QFile::copy does not overwrite, so an existing target also returns false.
        return arquivos.contains(idDoc) && QFile::copy(arquivos.value(idDoc), localPath);
    }
};

// Under GEDWebService each document is fetched into the run folder under its
// id, whatever its stored link; one the service cannot give is skipped.
TEST_P(DocumentosFaturaDebTest, ComOServicoOsDocumentosSaoBuscados)
{
    parametro("GEDWebService", true);
    // Both links are server paths that the test does not create, so a printed copy can only have
    // come from the fetch.
    const int buscado = documento(1, "\\\\servidor\\ged\\recibo.pdf", "Recibo");
    const int ausente = documento(2, "\\\\servidor\\ged\\guia.pdf", "Guia");
    BuscaDocDeb busca;
    // Only the first id is given a file; the second is left out, so its fetch returns false.
    busca.arquivos = {{buscado, pdf("servico.pdf", {"Vindo do servidor"})}};
    ui_common::setDocumentFetch(&busca);
    // Declared after busca and therefore run before it is destroyed, so the registered pointer
    // never refers to a dead object.
    const auto guarda = qScopeGuard([] { ui_common::setDocumentFetch(nullptr); });
    auto* w = abre(false);
    ASSERT_TRUE(imprime(w));
    ASSERT_EQ(impressos.size(), 1) << ausente;
    EXPECT_EQ(QFileInfo(impressos[0]).fileName(), QString("%1.pdf").arg(buscado));
    EXPECT_TRUE(QFileInfo(impressos[0]).absolutePath().startsWith(faturas + "/.copias-"));
    EXPECT_TRUE(textosImpressos[0].contains("Vindo do servidor"));
    // The confirmation alone: in this run the document that could not be fetched is skipped
    // without a notice.
    EXPECT_EQ(prompts.texts().size(), 1);
}

LAVRIX_INSTANTIATE_DB_TEST(DocumentosFaturaDebTest);

} // namespace
