// The new-document dialog through its controls: the models offered for an
// owner kind (stored ones read from the store root while checked out), an
// empty Word file made or reused after its question, a model copied (over
// an existing file only after the question, a web-service download removed
// after the copy), the generator offered for folders and deadlines only,
// and the generator's road opening the generated document or nothing.
#include "core/access/access.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "documents/data/gravacaoged.h"
#include "documents/data/modelosged.h"
#include "documents/rules/novodocumentoged.h"
#include "documents/screens/tform_novodoc.h"
#include "support/screentest.h"
#include "ui_common/gerenciadorpecas.h"
#include "ui_common/screenregistry.h"
#include "ui_common/shellopen.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace lavrix;
using namespace lavrix::documents;

namespace {

// The template screen as the generator: it records inicia and, when told,
// "generates" (a row of the owner named as asked) before it closes.
class GeradorFalsoNovoDoc : public QWidget, public ui_common::TelaGerenciadorPecas {
public:
    explicit GeradorFalsoNovoDoc(QWidget* pai) : QWidget(pai) { setObjectName(QStringLiteral("TForm_GedPecas")); }
    // The four arguments are joined into one string, so a single comparison checks them all:
    // inicia("P-1", "Pastas", "Inicial", false) leaves "P-1|Pastas|Inicial|0".
    void inicia(const QString& codigo, const QString& tabela, const QString& nome, bool gerenciador) override
    {
        pedido = codigo + QLatin1Char('|') + tabela + QLatin1Char('|') + nome + QLatin1Char('|') + (gerenciador ? "1" : "0");
    }
    QString pedido;
};

// Shared state of the dialog's tests. The hooks and callbacks set here write into abertos,
// mostrados and maximizada, and a test reads those lists instead of watching real programs or a
// real owner screen. Nothing clears them within one test, so a test that opens several dialogs
// either expects the running totals or clears them itself.
class NovoDocTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function only, so it is
        // checked here before the database is touched.
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().userCode = QStringLiteral("ana");
        core::session().unit = QStringLiteral("SP");
        // Every access code is granted, so a refusal in these tests never comes from missing
        // rights.
        core::setAccessCheck([](const QString&, bool) { return true; });
        trabalho = dir.filePath("trabalho");
        // QTemporaryDir creates its root alone; the work folder below it has to be made before a
        // test writes a file there directly.
        QDir().mkpath(trabalho);
        db().exec("UPDATE Rirod_Default_ SET GED_usar = 2, GED_PathWorkPlace = :p", {{"p", trabalho}});
        // Comes after the UPDATE so that the data module reads the new GED_usar and work folder
        // rather than the values it held before.
        core::datamGer().RefreshSistema();
        // Takes the place of the real opening of a file: the path is recorded and true reported,
        // so no program starts. The lambda holds this, which is why TearDown must remove it before
        // the fixture goes away.
        ui_common::setAbreArquivoHook([this](const QString& p) {
            abertos << p;
            return true;
        });
        // The flag lives outside the fixture, so a value left by an earlier test is cleared before
        // the dialog can read it.
        ui_common::DefinePecaGerada(false);
    }
    void TearDown() override
    {
        ui_common::setAbreArquivoHook(nullptr);
        // The factory registered by the generator test captures a local variable of that test by
        // reference, so it must not stay registered after the test body ends. The tests that
        // register nothing run this line as well.
        ui_common::unregisterScreen(QStringLiteral("TForm_GedPecas"));
        ui_common::DefinePecaGerada(false);
        // The access check and the session are shared by the whole process; both are put back
        // before the base class tears down.
        core::setAccessCheck({});
        core::session().clear();
        ScreenTest::TearDown();
    }
    // Writes a file under the temporary root and returns its full path. The QFile closes when the
    // function returns, so the bytes are on disk by the time the caller uses the path.
    QString arquivo(const QString& nome, const QByteArray& conteudo)
    {
        const QString c = dir.filePath(nome);
        QFile f(c);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        return c;
    }
    // An unreadable or missing file gives "<ausente>" and not an empty array, so a comparison
    // tells a file that is not there from one of zero bytes.
    static QByteArray le(const QString& c)
    {
        QFile f(c);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
    }
    // Adds one row to the list of models. The meaning of caminho depends on tipo: a file path for
    // "Arquivo", the text of a document's ID for kTipoModeloGed. A null area makes the model
    // available to every owner kind tested here.
    void modelo(const QString& descricao, const QString& caminho, const QVariant& area, const QString& tipo = QStringLiteral("Arquivo"))
    {
        db().exec("INSERT INTO Rirod_Ged_modelos (GM_Descricao, GM_path, GM_Area_ged, GM_Tipo) VALUES (:d, :p, :a, :t)",
                  {{"d", descricao}, {"p", caminho}, {"a", area}, {"t", tipo}});
    }
    // Inserts a stored document for models to point at and returns its ID. Its owner is P-9, not
    // the P-1 of the dialogs, so a model may come from another folder's document. Status and link
    // vary by call; the store name and version 2 stay the same.
    int guardado(const QString& status, const QString& link)
    {
        DocumentoGed d;
        d.tabelaOr = QStringLiteral("Pastas");
        d.codigoOr = QStringLiteral("P-9");
        d.descricao = QStringLiteral("Procuração padrão");
        d.nome = QStringLiteral("procuracao.docx");
        d.arqNick = QStringLiteral("GED000000007_V2.docx");
        d.arqVersao = 2;
        d.arqStatus = status;
        d.link = link;
        return InsereDocumentoGed(db(), d, {});
    }
    // Builds and shows a fresh dialog wired as an owner screen would do it: the callbacks go in
    // through defineTela first, then prepara receives the owner kind and code. Calling it again
    // gives a new dialog, so typed names and chosen models do not carry over between runs.
    TForm_NovoDoc* dialogo(const QString& area = QStringLiteral("Pastas"), const QString& codigo = QStringLiteral("P-1"))
    {
        auto* w = show(new TForm_NovoDoc);
        TelaDonoNovoDoc t;
        t.dono = DonoGed{area, codigo, 0, 0};
        t.raizArmazem = QStringLiteral("/cofre");
        // The ID of the document the dialog asks to show is kept in order, so a test can compare
        // the whole list and notice a second or missing call.
        t.mostraDocumento = [this](int id) { mostrados << id; };
        // A fixed word stands for this road in abertos, which tells it apart from the paths that
        // the file-opening hook adds to the same list.
        t.abreSelecionados = [this] { abertos << QStringLiteral("selecionados"); };
        t.maximiza = [this] { ++maximizada; };
        w->defineTela(t);
        w->prepara(area, codigo);
        return w;
    }
    int conta(const QString& sql, const db::Params& p = {}) { return scalar(sql, p).toInt(); }

    QTemporaryDir dir;
    QString trabalho;
    QStringList abertos;
    QList<int> mostrados;
    int maximizada = 0;
};

TEST_P(NovoDocTest, TheModelsOfTheAreaAreOfferedByName)
{
    // Two documents with the same store name but different status: the checked-out one links into
    // a work folder, the stored one into the store. The difference shows later in how the model's
    // path is worked out.
    const int retirado = guardado(QStringLiteral("Retirado"), QStringLiteral("/trabalho/procuracao.docx"));
    const int guardadoId = guardado(QStringLiteral("Guardado"), QStringLiteral("/cofre/Pastas/GED000000007_V2.docx"));
    modelo(QStringLiteral("Contrato"), QStringLiteral("/modelos/contrato.docx"), QVariant());
    modelo(QStringLiteral("Aviso de prazo"), QStringLiteral("/modelos/aviso.dotx"), QStringLiteral("Agenda"));
    modelo(QStringLiteral("Petição"), QStringLiteral("/modelos/peticao.docx"), QStringLiteral("Pastas"));
    modelo(QStringLiteral("Procuração retirada"), QString::number(retirado), QString(), kTipoModeloGed);
    modelo(QStringLiteral("Procuração guardada"), QString::number(guardadoId), QStringLiteral("Pastas"), kTipoModeloGed);
    // No document has the ID 99999 in this test, and the model is missing from all three expected
    // lists below.
    modelo(QStringLiteral("Sem documento"), QStringLiteral("99999"), QVariant(), kTipoModeloGed);

    struct Caso {
        const char* area;
        QStringList descricoes;
    };
    // The expected names are in alphabetical order, not in the order of insertion. "Debite" has no
    // model of its own, so it gets just the two without an area, while "Agenda" adds "Aviso de
    // prazo" to those two.
    const Caso casos[] = {
        {"Pastas", {"Contrato", "Petição", "Procuração guardada", "Procuração retirada"}},
        {"Agenda", {"Aviso de prazo", "Contrato", "Procuração retirada"}},
        {"Debite", {"Contrato", "Procuração retirada"}},
    };
    for (const Caso& c : casos) {
        QStringList l;
        // QStringList compares position by position, so this checks the sorting as well as the
        // selection.
        for (const ModeloGed& m : ModelosGed(db(), QString::fromLatin1(c.area), QStringLiteral("/cofre"))) l << m.descricao;
        EXPECT_EQ(l, c.descricoes) << c.area;
    }
    auto* w = dialogo();
    auto* cb = find<QComboBox>(w, "cbModelo");
    ASSERT_EQ(cb->count(), 4);
    // No model is preselected. Leaving the box alone is a choice in itself: it leads to the empty
    // Word file.
    EXPECT_EQ(cb->currentIndex(), -1);
    EXPECT_EQ(cb->maxVisibleItems(), 25);
    const QList<ModeloGed>& m = w->modelos();
    // Checked out: from the store root; stored: its link.
    EXPECT_EQ(m.at(3).caminho, QStringLiteral("/cofre/Pastas/GED000000007_V2.docx"));
    // Positions follow the sorted names: 0 Contrato, 1 Petição, 2 Procuração guardada, 3
    // Procuração retirada. Document ID, version and name come from the document's row, since the
    // model row holds just the ID as text.
    EXPECT_EQ(m.at(3).idDoc, retirado);
    EXPECT_EQ(m.at(3).versao, 2);
    EXPECT_EQ(m.at(3).nome, QStringLiteral("procuracao.docx"));
    EXPECT_EQ(m.at(2).caminho, QStringLiteral("/cofre/Pastas/GED000000007_V2.docx"));
    // The item shows the model's ID, its description and the file name without its folder:
    // "/modelos/contrato.docx" becomes "contrato.docx".
    EXPECT_EQ(cb->itemText(0), QString::number(m.at(0).id) + QStringLiteral(" | Contrato | contrato.docx"));
}

TEST_P(NovoDocTest, WithoutAModelAnEmptyWordFileIsMadeOrReusedAfterTheQuestion)
{
    auto* w = dialogo();
    auto* criar = find<QPushButton>(w, "btnCriar");
    // The button waits for a name; the setText below is enough to enable it.
    EXPECT_FALSE(criar->isEnabled());
    find<QLineEdit>(w, "edtNome")->setText(QStringLiteral("Notificação"));
    ASSERT_TRUE(criar->isEnabled());
    // The path without its extension. Both questions of this road quote this form, while the file
    // on disk is the same path plus ".doc".
    const QString base = QDir::toNativeSeparators(trabalho + QStringLiteral("/Notificação"));
    const QString doc = base + QStringLiteral(".doc");
    // No: nothing made.
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "btnCriar"));
    EXPECT_EQ(prompts.lastText(), PerguntaSemModeloGed(base));
    EXPECT_FALSE(QFileInfo::exists(doc));
    // A refused question leaves no row behind either, so the table is still empty when the next
    // dialog runs.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Ged_Main"), 0);

    w = dialogo();
    find<QLineEdit>(w, "edtNome")->setText(QStringLiteral("Notificação"));
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnCriar"));
    ASSERT_TRUE(QFileInfo(doc).isFile());
    EXPECT_EQ(QFileInfo(doc).size(), 0);
    // The table was empty before this click, so the highest ID belongs to the row just made.
    const int id = conta("SELECT MAX(ID_doc) FROM Rirod_Ged_Main");
    // The whole list is compared: the new document was shown once, and the refused run before it
    // showed nothing.
    EXPECT_EQ(mostrados, QList<int>{id});
    EXPECT_EQ(scalar("SELECT Descricao FROM Rirod_Ged_Main WHERE ID_doc = :i", {{"i", id}}).toString(), "Notificação");
    EXPECT_EQ(scalar("SELECT Link FROM Rirod_Ged_Main WHERE ID_doc = :i", {{"i", id}}).toString(), doc);
    EXPECT_EQ(scalar("SELECT Arq_Status FROM Rirod_Ged_Main WHERE ID_doc = :i", {{"i", id}}).toString(), "N_Processado");
    EXPECT_EQ(scalar("SELECT Tabela_OR FROM Rirod_Ged_Main WHERE ID_doc = :i", {{"i", id}}).toString(), "Pastas");
    EXPECT_EQ(scalar("SELECT Responsavel FROM Rirod_Ged_Main WHERE ID_doc = :i", {{"i", id}}).toString(), "ana");
    // The file is opened after its creation, again once and through the hook.
    EXPECT_EQ(abertos, QStringList{doc});

    // The file exists: reused after its question, its content kept.
    QFile f(doc);
    // WriteOnly truncates the file, which then holds "texto". Were the file created anew, its
    // content would be lost and the check on its bytes would fail.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("texto");
    f.close();
    w = dialogo();
    find<QLineEdit>(w, "edtNome")->setText(QStringLiteral("Notificação"));
    // Two questions come in turn: the first about going on without a model, the second about the
    // file already there. lastText therefore holds the second one.
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnCriar"));
    EXPECT_EQ(prompts.lastText(), PerguntaUsaExistenteGed(base));
    EXPECT_EQ(le(doc), QByteArray("texto"));
    // Reusing the file still inserts a document row, so the same path is now linked by two rows.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Ged_Main"), 2);
}

TEST_P(NovoDocTest, AModelIsCopiedOverAnExistingFileOnlyAfterTheQuestion)
{
    // Source and target hold different words, "modelo" and "anterior", so the bytes of the target
    // show whether the copy took place.
    modelo(QStringLiteral("Contrato"), arquivo("contrato.docx", "modelo"), QVariant());
    const QString alvo = QDir::toNativeSeparators(trabalho + QStringLiteral("/Contrato de Ana.docx"));
    QFile f(alvo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("anterior");
    f.close();
    // No has to run first: after a Yes the target holds "modelo" and a kept file could no longer
    // be told from a replaced one.
    for (const ui::Answer resposta : {ui::Answer::No, ui::Answer::Yes}) {
        auto* w = dialogo();
        find<QLineEdit>(w, "edtNome")->setText(QStringLiteral("Contrato de Ana"));
        // One model was inserted, so index 0 is the contract.
        find<QComboBox>(w, "cbModelo")->setCurrentIndex(0);
        prompts.answer(resposta);
        ASSERT_TRUE(click(w, "btnCriar"));
        EXPECT_EQ(prompts.lastText(), PerguntaSubstituiGed(alvo));
        EXPECT_EQ(le(alvo), resposta == ui::Answer::Yes ? QByteArray("modelo") : QByteArray("anterior"));
    }
    // The copy must be writable by its owner, or the new document could be opened but not edited.
    EXPECT_TRUE(QFileInfo(alvo).permissions() & QFileDevice::WriteOwner);
    // Two rows for two runs: after No the existing file is kept and still becomes a document of
    // the folder, linked and opened like the copied one.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Ged_Main WHERE Link = :l", {{"l", alvo}}), 2);
    EXPECT_EQ(abertos, QStringList({alvo, alvo}));
}

TEST_P(NovoDocTest, TheModelCopyFollowsTheWebServiceMode)
{
    const QString alvo = trabalho + QStringLiteral("/novo.docx");
    ModeloGed guardadoWs;
    guardadoWs.tipo = kTipoModeloGed;
    // Nothing exists at this path during the test; the bytes have to come from the download.
    guardadoWs.caminho = QStringLiteral("/cofre/Pastas/GED000000007_V2.docx");
    guardadoWs.idDoc = 7;
    guardadoWs.versao = 2;
    guardadoWs.nome = QStringLiteral("procuracao.docx");
    ModeloGed arquivoWs;
    arquivoWs.tipo = QStringLiteral("Arquivo");
    arquivoWs.caminho = arquivo("contrato.docx", "do disco");
    QStringList baixados;
    AmbienteCopiaModeloGed amb;
    amb.webService = true;
    amb.pastaTrabalho = trabalho;
    // Stands for the web service: it leaves the file in the work folder under the model's own
    // name, which is where the copy looks for it. It captures local variables by reference and is
    // used inside this test alone.
    amb.baixa = [&](const ModeloGed& m) {
        baixados << QStringLiteral("%1/%2/%3").arg(m.idDoc).arg(m.versao).arg(m.nome);
        QFile f(trabalho + QLatin1Char('/') + m.nome);
        // The download counts as done when the file opened and at least one byte was written.
        return f.open(QIODevice::WriteOnly) && f.write("baixado") > 0;
    };
    // A stored model: downloaded, copied and its download removed.
    EXPECT_EQ(CopiaModeloGed(guardadoWs, alvo, amb), DesfechoCopiaGed::Copiado);
    // Document 7, version 2 and its name reached the download unchanged.
    EXPECT_EQ(baixados, QStringList{"7/2/procuracao.docx"});
    EXPECT_EQ(le(alvo), QByteArray("baixado"));
    // The intermediate file would otherwise stay in the work folder beside the new document.
    EXPECT_FALSE(QFileInfo::exists(trabalho + QStringLiteral("/procuracao.docx")));
    // A file model in web-service mode: copied from its path.
    QFile::remove(alvo);
    EXPECT_EQ(CopiaModeloGed(arquivoWs, alvo, amb), DesfechoCopiaGed::Copiado);
    EXPECT_EQ(le(alvo), QByteArray("do disco"));
    // Still one entry, the one from the stored model: a plain file model asks for no download.
    EXPECT_EQ(baixados.size(), 1);
    // A failed download copies nothing.
    amb.baixa = [](const ModeloGed&) { return false; };
    // The target from the previous copy is removed first; otherwise its presence would say nothing
    // about the failed one.
    QFile::remove(alvo);
    EXPECT_EQ(CopiaModeloGed(guardadoWs, alvo, amb), DesfechoCopiaGed::Falhou);
    EXPECT_FALSE(QFileInfo::exists(alvo));
}

TEST_P(NovoDocTest, TheGeneratorIsOfferedForFoldersAndDeadlinesOnly)
{
    // Two kinds that have the generator and two that do not, all with the same code, so the owner
    // kind is the one thing that differs.
    for (const char* area : {"Pastas", "Agenda", "Debite", "Contas"}) {
        auto* w = dialogo(QString::fromLatin1(area), QStringLiteral("1"));
        auto* gerador = find<QPushButton>(w, "btnGerador");
        // Without a name the generator is disabled for all four kinds; the name set next leaves
        // the kind to decide.
        EXPECT_FALSE(gerador->isEnabled()) << area;
        find<QLineEdit>(w, "edtNome")->setText(QStringLiteral("Peça"));
        EXPECT_EQ(gerador->isEnabled(), QLatin1String(area) == QLatin1String("Pastas") || QLatin1String(area) == QLatin1String("Agenda"))
            << area;
        // The dialog is removed at once so that it does not stay open beside the next one in the
        // loop.
        delete w;
    }
}

TEST_P(NovoDocTest, TheGeneratorRoadOpensTheGeneratedDocumentOrNothing)
{
    // A QPointer turns null when its widget is destroyed, which lets the test see that the closed
    // generator is really gone. It must outlive the dialogs, because the factory below writes to
    // it by reference.
    QPointer<GeradorFalsoNovoDoc> falso;
    ui_common::registerScreen(QStringLiteral("TForm_GedPecas"), [&falso](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        falso = new GeradorFalsoNovoDoc(pai);
        return falso.data();
    });
    for (const bool gera : {false, true}) {
        // The two lists start empty in each pass; maximizada is not reset and goes on counting.
        abertos.clear();
        mostrados.clear();
        auto* w = dialogo();
        find<QLineEdit>(w, "edtNome")->setText(QStringLiteral("Inicial"));
        ASSERT_TRUE(click(w, "btnGerador"));
        ASSERT_TRUE(falso);
        // The final 0 is the gerenciador argument: the dialog asks for the generator as a plain
        // request with the owner's code, table and typed name.
        EXPECT_EQ(falso->pedido, QStringLiteral("P-1|Pastas|Inicial|0"));
        EXPECT_TRUE(falso->isVisible());
        EXPECT_EQ(falso->windowModality(), Qt::ApplicationModal);
        // The flag must be down while the generator is open, because its value at closing decides
        // whether a document is looked for.
        EXPECT_FALSE(ui_common::PecaGerada());
        int id = 0;
        // Plays the generator's part: it inserts a document of the same owner whose description is
        // the typed name, then raises the flag. In the first pass neither happens, as when the
        // user closes the generator without producing anything.
        if (gera) {
            DocumentoGed d;
            d.tabelaOr = QStringLiteral("Pastas");
            d.codigoOr = QStringLiteral("P-1");
            d.descricao = QStringLiteral("Inicial");
            d.link = trabalho + QStringLiteral("/Inicial.docx");
            id = InsereDocumentoGed(db(), d, {});
            ui_common::DefinePecaGerada(true);
        }
        falso->close();
        // A widget released through deleteLater dies when its deferred event is handled. The test
        // does not return to the event loop here, so those events are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(falso);
        // The owner screen is maximized after both ways of closing: 1 after the empty pass, 2
        // after the generating one.
        EXPECT_EQ(maximizada, gera ? 2 : 1);
        EXPECT_EQ(mostrados, gera ? QList<int>{id} : QList<int>{});
        // The generated document goes through the owner's abreSelecionados, not through the
        // file-opening hook; a path in this list would mean the wrong road.
        EXPECT_EQ(abertos, gera ? QStringList{"selecionados"} : QStringList{});
        // The dialog lowers the flag when it has dealt with it, so the next generator does not
        // start with an old result.
        EXPECT_FALSE(ui_common::PecaGerada());
    }
    // An existing ".doc" of the name: No to the question opens no generator.
    QFile f(trabalho + QStringLiteral("/Inicial.doc"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    auto* w = dialogo();
    find<QLineEdit>(w, "edtNome")->setText(QStringLiteral("Inicial"));
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "btnGerador"));
    EXPECT_EQ(prompts.lastText(), PerguntaGeradorExistenteGed(QDir::toNativeSeparators(trabalho + QStringLiteral("/Inicial.doc"))));
    EXPECT_EQ(prompts.records().last().caption, QStringLiteral("Prosseguir"));
    // The pointer was null after the loop and stays so: the factory was not called again.
    EXPECT_FALSE(falso);
    // A No ends the dialog as well, not just the generator's road.
    EXPECT_FALSE(w->isVisible());
}

TEST_P(NovoDocTest, AnEmptyNameIsRefused)
{
    auto* w = dialogo();
    // The slot is called directly because the button is disabled while the name is empty and a
    // click would not get through. This checks the rule inside the slot, apart from the state of
    // the button.
    w->btnCriarClick();
    EXPECT_EQ(prompts.lastText(), kAvisoNomeNovoDocumentoGed);
    w->btnGeradorClick();
    EXPECT_EQ(prompts.lastText(), kAvisoNomeNovoDocumentoGed);
    // The refusal comes before any insertion.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Ged_Main"), 0);
}

} // namespace

// Parameterized tests need an instantiation to run; without it the cases above would compile and
// not be executed.
LAVRIX_INSTANTIATE_DB_TEST(NovoDocTest);
