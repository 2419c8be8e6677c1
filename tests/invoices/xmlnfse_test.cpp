// The returned NFS-e documents kept with their notes, on both engines: the
// Nova Lima cut and the Abaco clean-up, the one-transaction store with its
// note rules, lot situation and retention correction, the view, the export
// with its PDF (read back with pdftotext) and the e-mail attachments.
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/installation.h"
#include "core/routines/log.h"
#include "core/session.h"
#include "invoices/data/xmlnfse.h"
#include "invoices/nfse/documentoxmlnfse.h"
#include "invoices/rules/xmlnfse.h"
#include "platform/text/texthelpers.h"
#include "support/screentest.h"
#include "ui_common/reports/relatorios.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>

namespace lavrix::test {
namespace {

using namespace lavrix::invoices;
using ::lavrix::text::s;

// Checks the stored-document code at two levels: plain tests call the cut, the clean-up and the
// retention correction as functions without a database, and the fixture's tests run the store, the
// view, the export and the attachments against one. A database test starts from the two notes
// seeded in SetUp, stores a document with GravaXMLNFSe and then reads back columns, recorded
// prompts or files in the temporary folder. The answer below serves both levels: its two numbers,
// ending in 45 and 46, show which CompNfse survived a cut.
const QByteArray kDuasCompNfse =
    "<ConsultarLoteRpsResposta><ListaNfse>"
    "<CompNfse><Nfse><InfNfse><Numero>201500000000045</Numero></InfNfse></Nfse></CompNfse>"
    "<CompNfse><Nfse><InfNfse><Numero>201500000000046</Numero></InfNfse></Nfse></CompNfse>"
    "</ListaNfse></ConsultarLoteRpsResposta>";

TEST(XmlNFSe, TheStoredDocumentIsCutAndCleaned)
{
    // The first CompNfse of the shared answer, byte for byte. The comparison is between byte
    // arrays, so a cut that added an XML declaration or changed the spacing would fail.
    const QByteArray primeira = "<CompNfse><Nfse><InfNfse><Numero>201500000000045</Numero></InfNfse></Nfse></CompNfse>";
    // City and provider are varied to show what selects the treatment. The cut happens for 3144805
    // and for 2 even with an empty provider, so the city is enough; the clean-up goes with the
    // provider Abaco. In that row the brackets and quotes disappear, two spaces stand between a
    // and b, and the br tag leaves one space before c.
    const struct {
        const char* caso;
        QByteArray xml;
        const char* municipio;
        const char* provedor;
        QByteArray esperado;
    } casos[] = {
        {"Nova Lima keeps the first CompNfse", kDuasCompNfse, "3144805", "NovaLima", primeira},
        {"city number 2 is Nova Lima", kDuasCompNfse, "2", "", primeira},
        {"without CompNfse the Nfse", "<R><Nfse><Numero>7</Numero></Nfse><Outro/></R>", "3144805", "", "<Nfse><Numero>7</Numero></Nfse>"},
        {"neither: unchanged", "<R><X/></R>", "3144805", "", "<R><X/></R>"},
        {"not XML: unchanged", "texto <CompNfse>", "3144805", "", "texto <CompNfse>"},
        {"another city keeps everything", kDuasCompNfse, "3106200", "BHISS", kDuasCompNfse},
        {"Abaco clean-up", "<D>[\"a\",\"b\"]<br>c</D>", "3550308", "Abaco", "<D>a  b c</D>"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(AjustaXMLNFSe(c.xml, s(c.municipio), s(c.provedor)), c.esperado) << c.caso;
    // A cut element keeps the namespace it had in the answer.
    EXPECT_EQ(RecorteCompNfse("<R xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><CompNfse><Nfse/></CompNfse></R>"),
              QByteArray("<CompNfse xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><Nfse/></CompNfse>"));
    // With false as second argument there is no fall-back to the Nfse element: a document without
    // CompNfse comes back whole, where the third row of the table above is cut down to its Nfse.
    EXPECT_EQ(RecorteCompNfse("<R><Nfse><Numero>7</Numero></Nfse></R>", false), QByteArray("<R><Nfse><Numero>7</Numero></Nfse></R>"));
}

// CorrecaoRetencoesNFSe returns a value only when the city's figures differ from the note's, so an
// empty optional means that the note stays as it is. Each block changes one thing against the same
// note to show which difference counts.
TEST(XmlNFSe, RetentionsAreCorrectedWhenTheReturnedValuesDiffer)
{
    const RetencoesNotaNFSe nota{Currency(100), Currency(50), 5.0};
    ValoresRetornadosNFSe v;
    // The retentions are compared as one sum, with the withheld ISS included: 10 + 30 + 15 + 10 +
    // 0 + 35 = 100, the note's own figure.
    v.pis = Currency(10);
    v.cofins = Currency(30);
    v.ir = Currency(15);
    v.csll = Currency(10);
    v.inss = Currency(0);
    v.issRetido = Currency(35);
    v.valorIss = Currency(50);
    v.aliquota = 0.05;  // a fraction for BHISS
    EXPECT_FALSE(CorrecaoRetencoesNFSe(s("BHISS"), nota, v).has_value());  // 100, 50, 5 %: the same
    v.aliquota = 5;                                                          // a percentage for IssDSF
    EXPECT_FALSE(CorrecaoRetencoesNFSe(s("IssDSF"), nota, v).has_value());
    // Only the ISS moves, from 50 to 45, yet the result carries all three values, so a caller can
    // write it whole without losing the retentions or the rate.
    v.valorIss = Currency(45);
    const auto novo = CorrecaoRetencoesNFSe(s("ISSDigital"), nota, v);
    ASSERT_TRUE(novo.has_value());
    EXPECT_EQ(*novo, (RetencoesNotaNFSe{Currency(100), Currency(45), 5.0}));
    // An empty set must not be read as zeros, or it would wipe out the note's 100, 50 and 5 %.
    EXPECT_FALSE(CorrecaoRetencoesNFSe(s("BHISS"), nota, ValoresRetornadosNFSe{}).has_value());  // nothing returned
    EXPECT_TRUE(CorrigeRetencoesNFSe(s("TessarSP")));
    EXPECT_FALSE(CorrigeRetencoesNFSe(s("Ulvest")));
}

// Seeds two notes that differ in what the code under test looks at. Note 10 has an RPS number, the
// city 3106200, retentions of 100 and a place in a lot. Note 11 has no RPS number, no retentions
// and no lot, and is a Nova Lima note through its Cidade_NFSe of 2.
class XmlNFSeGuardado : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure inside the base SetUp returns only from that function, so it has
        // to be checked here before the rows are inserted.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(m_dir.isValid());
        // Shared state outside the fixture: TearDown must undo it while m_dir still exists, or
        // later tests would be left pointing at a deleted folder.
        core::log::setTempFolderForTesting(m_dir.filePath(s("tmp")));
        core::session().userCode = s("ANA");
        db().execBatch(s(
            "INSERT INTO Rirod_Municipio_ibge (codigo, nome) VALUES ('3106200', 'Belo Horizonte');"
            "INSERT INTO Rirod_Unidade (Codigo, Razao, CNPJ, codigo_municipio) VALUES ('U1', 'Escritório', '12345678000195', "
            "'3106200');"
            "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao) VALUES ('C1', 'Cliente', 'Cliente SA');"
            "INSERT INTO Rirod_NotaF (Numero, Cliente, Unidade, Valor, Retencoes, Valor_ISS, NFSe_Aliquota_ISS, rps_numero, "
            "codigo_municipio_IBGE, Cidade_NFSe) VALUES ('10', 'C1', 'U1', 1000, 100, 50, 5, '31', '3106200', 1), "
            "('11', 'C1', 'U1', 1000, 0, 0, 0, NULL, '', 2);"
            "INSERT INTO Rirod_NFSe_Lote (numero_lote, codigo_situacao_lote) VALUES ('31', 1);"));
        // The database assigns the lot's key, so the newest one is read back to tie note 10 to the
        // lot.
        const qlonglong lote = db().scalar(s("SELECT MAX(codigo) FROM Rirod_NFSe_Lote")).toLongLong();
        db().exec(s("INSERT INTO Rirod_NFSe_Lote_NF (codigo_nfse_lote, numero_nota) VALUES (:l, '10')"), {{s("l"), lote}});
    }
    void TearDown() override
    {
        core::session().clear();
        core::log::setTempFolderForTesting({});
        ScreenTest::TearDown();
    }
    // Builds a store request with the provider BHISS and a fixed issue date. The returned values
    // are left unset, so a plain request corrects no retentions; tests that need another provider,
    // date or values change the result before storing it.
    GravacaoXMLNFSe gravacao(const char* nota, const char* numero, const QByteArray& xml, const char* codigo)
    {
        GravacaoXMLNFSe g;
        g.nota = s(nota);
        g.numeroNFSe = s(numero);
        g.xml = xml;
        g.codVerificacao = s(codigo);
        g.provedor = s("BHISS");
        g.dataEmissao = s("05/06/2015 10:11:12");
        return g;
    }
    // Reads one column straight from the table, so a check sees what was written and not an object
    // in memory. A column name cannot be a bound parameter, which is why both arguments go into
    // the SQL text; tests pass fixed literals.
    QVariant nota(const char* numero, const char* coluna)
    {
        return scalar(s("SELECT %1 FROM Rirod_NotaF WHERE Numero = '%2'").arg(s(coluna), s(numero)));
    }

    QTemporaryDir m_dir;
};

// The document is replaced by each store, while the note's number, code and dates are kept once it
// has a code. The steps build on one another: each store starts from the row the previous one
// left, so they cannot be reordered.
TEST_P(XmlNFSeGuardado, StoringTwiceKeepsTheNewerDocumentAndTheFirstNumbers)
{
    ASSERT_TRUE(GravaXMLNFSe(db(), gravacao("10", "45", "<CompNfse><V>1</V></CompNfse>", "ABC1")));
    EXPECT_EQ(nota("10", "Numero_NFSE").toString(), s("45"));
    EXPECT_EQ(nota("10", "rps_CodVerificacao").toString(), s("ABC1"));
    EXPECT_EQ(nota("10", "Status").toInt(), 1);
    // The request carries no competence date, and the column then holds the text 0, not a null.
    EXPECT_EQ(nota("10", "rps_DataCompetencia").toString(), s("0"));
    // The seeded lot was in situation 1; storing the document of its note moves it to 2.
    EXPECT_EQ(scalar(s("SELECT codigo_situacao_lote FROM Rirod_NFSe_Lote")).toInt(), 2);
    EXPECT_EQ(scalar(s("SELECT usuario FROM Rirod_NFSe_XML")).toString(), s("ANA"));

    // Document, code and issue date all differ from the first request, so every check below can
    // tell a kept value from a replaced one.
    GravacaoXMLNFSe outra = gravacao("10", "45", "<CompNfse><V>2</V></CompNfse>", "XYZ9");
    outra.dataEmissao = s("06/06/2015 00:00:00");
    ASSERT_TRUE(GravaXMLNFSe(db(), outra));
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_NFSe_XML WHERE codigo_nfse = '10'")).toInt(), 1);
    EXPECT_EQ(scalar(s("SELECT XML FROM Rirod_NFSe_XML")).toString(), s("<CompNfse><V>2</V></CompNfse>"));
    // The note already had its code: number, code and dates stay.
    EXPECT_EQ(nota("10", "rps_CodVerificacao").toString(), s("ABC1"));
    EXPECT_EQ(nota("10", "rps_DataEmissao").toString(), s("05/06/2015 10:11:12"));

    // Prodam: only a note with a code and no issue date is updated.
    db().exec(s("UPDATE Rirod_NotaF SET rps_DataEmissao = NULL WHERE Numero = '10'"));
    // Note 10 now has a code but no issue date, so P1 replaces ABC1. The same store fills in the
    // date again, which is why P2 changes nothing in the next one.
    GravacaoXMLNFSe prodam = gravacao("10", "46", "<X/>", "P1");
    prodam.provedor = s("Prodam");
    ASSERT_TRUE(GravaXMLNFSe(db(), prodam));
    EXPECT_EQ(nota("10", "rps_CodVerificacao").toString(), s("P1"));
    prodam.codVerificacao = s("P2");
    ASSERT_TRUE(GravaXMLNFSe(db(), prodam));
    EXPECT_EQ(nota("10", "rps_CodVerificacao").toString(), s("P1"));
    // Prodam never marks a note without a code.
    prodam.nota = s("11");
    // Leaving the note alone is no failure: the call still returns true, so its result does not
    // tell whether the note was updated.
    ASSERT_TRUE(GravaXMLNFSe(db(), prodam));
    EXPECT_TRUE(nota("11", "rps_CodVerificacao").toString().isEmpty());
}

// Sends one request twice, first with the store made to fail and then with it working, so the
// untouched rows and the corrected ones come from the same input.
TEST_P(XmlNFSeGuardado, TheRetentionCorrectionIsAuditedAndAFailureWritesNothing)
{
    GravacaoXMLNFSe g = gravacao("10", "45", kDuasCompNfse, "ABC1");
    g.perfil = s("Tessar");
    ValoresRetornadosNFSe v;
    v.ir = Currency(15);
    v.pis = Currency(6);
    v.valorIss = Currency(40);
    v.aliquota = 0.04;
    g.valores = v;

    // The audit table gone: the store fails after its delete and writes nothing.
    ASSERT_TRUE(GravaXMLNFSe(db(), gravacao("10", "45", "<Antigo/>", "")));
    // Without its table the audit insert fails in the middle of the store. The next check is an
    // EXPECT, not an ASSERT, so the table gets its name back even if that check fails.
    db().exec(s("ALTER TABLE Rirod_AUDIT RENAME TO Rirod_AUDIT_fora"));
    EXPECT_FALSE(GravaXMLNFSe(db(), g));
    db().exec(s("ALTER TABLE Rirod_AUDIT_fora RENAME TO Rirod_AUDIT"));
    EXPECT_TRUE(prompts.lastText().startsWith(s("Erro ao gravar XML no banco de dados : \n"))) << prompts.lastText().toStdString();
    EXPECT_EQ(scalar(s("SELECT XML FROM Rirod_NFSe_XML")).toString(), s("<Antigo/>"));
    EXPECT_EQ(nota("10", "Valor_ISS").toDouble(), 50.0);

    // The same request now goes through: 15 + 6 = 21 replaces the retentions of 100, the ISS falls
    // from 50 to 40, and the returned 0.04 is kept as 4 %.
    ASSERT_TRUE(GravaXMLNFSe(db(), g));
    EXPECT_EQ(nota("10", "Retencoes").toDouble(), 21.0);
    EXPECT_EQ(nota("10", "Valor_ISS").toDouble(), 40.0);
    EXPECT_DOUBLE_EQ(nota("10", "NFSe_Aliquota_ISS").toDouble(), 4.0);
    // Each corrected value has an audit row of its own, so three changes make three rows.
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'NFSe' AND par1 = '10' AND Operacao IN "
                       "('AlterarRet', 'AlterarISS', 'AlterarAliq')"))
                  .toInt(),
              3);
    // par2 keeps the value from before the correction, as text with a point and two decimals.
    EXPECT_EQ(scalar(s("SELECT par2 FROM Rirod_AUDIT WHERE Operacao = 'AlterarISS'")).toString(), s("50.00"));
}

TEST_P(XmlNFSeGuardado, TheDocumentIsShownExportedAndAttached)
{
    ASSERT_TRUE(GravaXMLNFSe(db(), gravacao("11", "88", kDuasCompNfse, "NL1")));  // a Nova Lima note
    QPlainTextEdit vista;
    // The old text is there to show that a failed search empties the box and does not leave
    // another document in view.
    vista.setPlainText(s("anterior"));
    EXPECT_FALSE(VisualizaXMLNFSe(db(), s("11"), s("99"), &vista, false));
    EXPECT_EQ(prompts.lastText(), s("Não foi encontrado o XML no banco de dados !"));
    EXPECT_TRUE(vista.toPlainText().isEmpty());
    ASSERT_TRUE(VisualizaXMLNFSe(db(), s("11"), s("88"), &vista, true));
    EXPECT_TRUE(vista.isReadOnly());
    // The stored text has no line breaks, so an Nfse on a line of its own, indented by two spaces,
    // shows that the view lays the document out.
    EXPECT_TRUE(vista.toPlainText().contains(s("\n  <Nfse>"))) << vista.toPlainText().toStdString();
    EXPECT_TRUE(vista.toPlainText().contains(s("201500000000045")));
    EXPECT_FALSE(vista.toPlainText().contains(s("201500000000046")));

    // A folder that does not exist: one is asked for.
    const QString pasta = m_dir.filePath(s("export"));
    // The folder given as the answer must exist, while nao-existe is never created; the file can
    // therefore only arrive through the question.
    QDir().mkpath(pasta);
    prompts.answerFile(pasta);
    ExportaXMLNFSe(db(), s("11"), s("88"), false, false, m_dir.filePath(s("nao-existe")));
    EXPECT_EQ(prompts.lastText(), s("Arquivo exportado com sucesso !\nDiretório : ") + QDir(pasta).filePath(s("88.XML")));
    QFile xml(QDir(pasta).filePath(s("88.XML")));
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    EXPECT_TRUE(xml.readAll().startsWith("<CompNfse><Nfse><InfNfse><Numero>201500000000045"));

    // A number that cannot name a file is refused; nothing leaves the folder.
    ASSERT_TRUE(GravaXMLNFSe(db(), gravacao("10", "../x", "<X/>", "C")));
    ExportaXMLNFSe(db(), s("10"), s("../x"), false, false, pasta);
    EXPECT_TRUE(prompts.lastText().startsWith(s("O número da NFSe \"../x\" não serve")));
    EXPECT_FALSE(QFile::exists(m_dir.filePath(s("x.XML"))));

    // The attachments: the XML and the PDF of the city layout (an issued
    // NFS-e prints though its service code is not in the service list).
    QStringList anexos{s("outro.txt")};
    // The list comes in with one entry and keeps it: the XML and then the PDF are appended, at
    // indexes 1 and 2.
    ASSERT_TRUE(GeraAnexosNFSe(db(), s("11"), s("88"), anexos, false));
    ASSERT_EQ(anexos.size(), 3) << anexos.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(anexos[1], QDir(PastaAnexosNFSe()).filePath(s("88.XML")));
    EXPECT_TRUE(anexos[1].startsWith(core::PastaBaseLavrix()));
    EXPECT_EQ(anexos[2], QDir(PastaAnexosNFSe()).filePath(s("88.PDF")));
    EXPECT_TRUE(QFile::exists(anexos[2]));
}

TEST_P(XmlNFSeGuardado, ExportWithThePdfOfTheGenericLayout)
{
    db().exec(s("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('UsaNFSePorUnidade', 'V')"));
    // Parameters are cached, so the cache is replaced to make the row just inserted count.
    core::datamGer().parametros() = core::ParameterCache();
    db().exec(s("UPDATE Rirod_NotaF SET codigo_municipio_IBGE = '3106200' WHERE Numero = '11'"));
    ASSERT_TRUE(GravaXMLNFSe(db(), gravacao("11", "201500000000088", "<CompNfse/>", "NL1")));
    ExportaXMLNFSe(db(), s("11"), s("201500000000088"), true, true, m_dir.path());
    const QString pdf = m_dir.filePath(s("201500000000088.PDF"));
    ASSERT_TRUE(QFile::exists(pdf)) << prompts.texts().join(QLatin1Char('|')).toStdString();
    QProcess p;
    // The dash sends the text to standard output. If pdftotext cannot be started, waitForFinished
    // returns false and the test stops here.
    p.start(s("pdftotext"), {pdf, s("-")});
    ASSERT_TRUE(p.waitForFinished(60000));
    // The first four digits are printed as the year and the other eleven without their leading
    // zeros: 201500000000088 becomes 2015/88.
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput()).contains(s("2015/88")));
    // The export in the previous test ended with a success message; this one, with both flags
    // true, has to run without any prompt.
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.texts().join(QLatin1Char('|')).toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(XmlNFSeGuardado);

} // namespace
} // namespace lavrix::test
