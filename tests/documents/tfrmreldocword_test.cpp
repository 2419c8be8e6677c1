// The party Word document through its screen: the placeholders of the
// party, the folder and today in a model written by python-docx and read
// back by it (CPF or CNPJ by the code's length, repeated and absent
// placeholders, a value holding its own placeholder, an empty birth date),
// the document written read-only and opened, and the refusals: no model,
// an old-format model (without the success text).
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/datas.h"
#include "documents/rules/reldocword.h"
#include "documents/screens/tfrmreldocword.h"
#include "platform/docx/docxtemplate.h"
#include "support/screentest.h"
#include "ui_common/shellopen.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

using namespace lavrix;
using namespace lavrix::documents;

namespace {

// Runs the helper script and returns its standard output. The first argument picks the job:
// "lines" writes a document from the given texts, "body" prints a document's texts as a JSON
// array. A non-zero exit is reported with the script's error text, but the output is returned all
// the same.
QByteArray wordPythonRelDoc(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), QStringList{LAVRIX_TESTS_DIR "/support/word_docx.py"} + args);
    p.waitForFinished(60000);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
}

// Fixture with one folder, its client and two parties, one with an 11-digit code and one with 14.
// Models are written and results read by an independent library, so an error in the program's own
// docx code cannot cancel itself out.
class RelDocWordTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The folder row below names this client, and through it the document gets the company
        // name and the client's city: "Ana Lima ME" and "Campinas".
        db().exec(QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, Short_code, TipoCF, Cidade) "
                                 "VALUES ('C1', 'Ana Lima', 'Ana Lima ME', 'Ativo', 'C1', 'C', 'Campinas')"));
        db().exec(QStringLiteral("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Obs) VALUES ('P-1', 'P', '1', 'C1', 'Obs da pasta')"));
        // The name holds "<VNOME>" itself. It must come out as it stands: replacing again inside
        // an inserted value would repeat the name or never end.
        db().exec(QStringLiteral("INSERT INTO Rirod_Outra_Parte (Codigo, Descricao, DataNasc, NomeMae, Cidade, UF) VALUES "
                                 "('12345678901', 'João <VNOME> Souza', '1980-03-07', 'Maria', 'Santos', 'SP')"));
        // Birth date, mother's name and state are left out, so the row checks that absent values
        // become empty text.
        db().exec(QStringLiteral("INSERT INTO Rirod_Outra_Parte (Codigo, Descricao, Cidade) VALUES ('12345678000199', 'Empresa X', 'Recife')"));
        ui_common::setAbreArquivoHook([this](const QString& p) {
            abertos << p;
            return true;
        });
    }
    void TearDown() override
    {
        ui_common::setAbreArquivoHook(nullptr);
        ScreenTest::TearDown();
    }
    QString modelo(const char* nome, const QStringList& linhas)
    {
        const QString p = dir.filePath(QString::fromLatin1(nome));
        wordPythonRelDoc(QStringList{QStringLiteral("lines"), p} + linhas);
        return p;
    }
    // Builds the screen for one party on folder P-1 and sends the generated files to a folder
    // inside dir, where the test can check their place.
    TFrmRelDocWord* tela(const QString& parte)
    {
        auto* w = show(new TFrmRelDocWord);
        // The test deletes the screen itself at the end of a round; deletion on close as well
        // could free it twice.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->abreParte(parte);
        w->definePasta(QStringLiteral("P-1"));
        w->definePastaTemporaria(dir.filePath(QStringLiteral("temp")));
        return w;
    }
    // Returns one text for every line given to modelo. If the script prints nothing usable the
    // list is empty, and the comparison with the expected lines fails.
    QStringList corpo(const QString& p)
    {
        QStringList l;
        for (const QJsonValue& v : QJsonDocument::fromJson(wordPythonRelDoc({QStringLiteral("body"), p})).array()) l << v.toString();
        return l;
    }

    QTemporaryDir dir;
    QStringList abertos;
};

TEST_P(RelDocWordTest, ThePlaceholdersTakeThePartyTheFolderAndToday)
{
    const QDate hoje = QDate::currentDate();
    // The date line the model's "<Vdia> <Vmes> <Vano>" must give: two-digit day, month name from
    // the program's own routine, four-digit year.
    const QString data = hoje.toString(QStringLiteral("dd")) + QLatin1Char(' ') + core::MesPortugues(hoje.month()) + QLatin1Char(' ') +
                         hoje.toString(QStringLiteral("yyyy"));
    // The mixed case of the names is part of the check, as is "<Vcidade>" three times in one line.
    // The last line has no placeholder and must pass unchanged.
    const QStringList linhas{QStringLiteral("CPF <VCPF> CNPJ <VCNPJ> doc <VCPFCNPJ>"),
                             QStringLiteral("<VNOME>, filho de <VnomeMae>, nascido em <VdataNasc>"),
                             QStringLiteral("<Vcidade>/<Vuf> - <Vcidade> - <Vcidade>"),
                             QStringLiteral("<Vobs> | <Vempresa> | <VCIDADECLI>"),
                             QStringLiteral("<Vdia> <Vmes> <Vano>"),
                             QStringLiteral("Sem marcas")};
    struct Caso {
        const char* parte;
        const char* nome;
        QStringList esperado;
    };
    // The code's length decides which number is filled. 11 digits fill <VCPF> and <VCPFCNPJ> and
    // leave <VCNPJ> in the text; 14 digits fill <VCNPJ> and <VCPFCNPJ> and leave <VCPF>. The
    // second party's absent values give "filho de , nascido em " and "Recife/".
    const Caso casos[] = {
        {"12345678901", "cpf.docx",
         {"CPF 12345678901 CNPJ <VCNPJ> doc 12345678901", "João <VNOME> Souza, filho de Maria, nascido em 07/03/1980",
          "Santos/SP - Santos - Santos", "Obs da pasta | Ana Lima ME | Campinas", data, "Sem marcas"}},
        {"12345678000199", "cnpj.dotx",
         {"CPF <VCPF> CNPJ 12345678000199 doc 12345678000199", "Empresa X, filho de , nascido em ", "Recife/ - Recife - Recife",
          "Obs da pasta | Ana Lima ME | Campinas", data, "Sem marcas"}},
    };
    for (const Caso& c : casos) {
        // Emptied for every party, so the count of 1 below is this round's document alone.
        abertos.clear();
        const QString m = modelo(c.nome, linhas);
        auto* w = tela(QString::fromLatin1(c.parte));
        find<QLineEdit>(w, "edtArquivo")->setText(m);
        ASSERT_TRUE(click(w, "SpbPreview"));
        EXPECT_EQ(prompts.lastText(), kAvisoGeradoRelDocWord);
        ASSERT_EQ(abertos.size(), 1) << c.parte;
        EXPECT_EQ(corpo(abertos.first()), c.esperado) << c.parte;
        EXPECT_FALSE(QFileInfo(abertos.first()).permissions() & QFileDevice::WriteOwner);
        EXPECT_TRUE(abertos.first().startsWith(dir.filePath(QStringLiteral("temp"))));
        delete w;
    }
}

TEST_P(RelDocWordTest, NoModelAndAnOldFormatModelAreRefused)
{
    // No model has been chosen yet, so the first click meets an empty path.
    auto* w = tela(QStringLiteral("12345678901"));
    ASSERT_TRUE(click(w, "SpbPreview"));
    EXPECT_EQ(prompts.lastText(), kAvisoModeloRelDocWord);
    const QString antigo = dir.filePath(QStringLiteral("antigo.doc"));
    QFile f(antigo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file holds these eight bytes and nothing after them, so the refusal cannot depend on any
    // document content.
    f.write(QByteArray::fromHex("d0cf11e0a1b11ae1"));
    f.close();
    find<QLineEdit>(w, "edtArquivo")->setText(antigo);
    ASSERT_TRUE(click(w, "SpbPreview"));
    EXPECT_EQ(prompts.lastText(), docx::oldFormatMessage(antigo));
    // Looks through the whole list of messages, since a success text shown before the refusal
    // would escape a check of the last one.
    EXPECT_FALSE(prompts.texts().contains(kAvisoGeradoRelDocWord));
    EXPECT_TRUE(abertos.isEmpty());
    // The browse button puts the chosen model into the path.
    prompts.answerFile(dir.filePath(QStringLiteral("x.docx")));
    ASSERT_TRUE(click(w, "SpeedButton8"));
    EXPECT_EQ(find<QLineEdit>(w, "edtArquivo")->text(), QDir::toNativeSeparators(dir.filePath(QStringLiteral("x.docx"))));
}

} // namespace

LAVRIX_INSTANTIATE_DB_TEST(RelDocWordTest);
