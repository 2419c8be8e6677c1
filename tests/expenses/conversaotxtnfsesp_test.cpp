// The São Paulo NFS-e text export converted into documents: the records of a
// file become documents that both the importer's reader and Python's
// xml.etree.ElementTree read back; hostile and accented texts; the names of
// a run; refused files and missing units and municipalities (both engines).
#include "conversaotxtnfsespfixture.h"
#include "core/files/registrotransferencia.h"
#include "expenses/rules/conversaotxtnfsesp.h"
#include "importacaonfsefixture.h"
#include "invoices/nfse/listanfse.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

using namespace lavrix;
using namespace lavrix::expenses;

namespace lavrix::test {
namespace {

// Python's reading of the documents, one object per file.
QJsonArray leComElementTree(const QStringList& arquivos)
{
    QProcess p;
    // The interpreter has a fixed path and the script is found through the tests directory set at
    // compile time, so the current directory does not matter.
    p.start(QStringLiteral("/usr/bin/python3"),
            QStringList{QStringLiteral(LAVRIX_TESTS_DIR "/support/read_nfse_xml.py")} + arquivos);
    p.waitForFinished(60000);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // Output that is not valid JSON gives an empty array, which is why callers assert the size
    // before they index it.
    return QJsonDocument::fromJson(p.readAllStandardOutput()).array();
}

QString valorET(const QJsonValue& doc, const char* caminho)
{
    // An absent path gives a marker instead of an empty text, so a check for "" proves that the
    // element exists and is empty.
    return doc.toObject().value(QStringLiteral("valores")).toObject().value(QString::fromLatin1(caminho)).toString(
        QStringLiteral("<ausente>"));
}

TEST(ConversaoTXTNFSeSPPura, ValuesDatesAndNumbers)
{
    // The amounts are in cents: 150000 - 975 - 4500 = 144525. A zero or an empty deduction takes
    // nothing off.
    EXPECT_EQ(RetornaValorLiquidoNF("000000000150000", "000000000000975", "000000000004500", "0", ""), "144525");
    // Type V turns cents into a decimal number without trailing zeros, so 150050 becomes 1500.5
    // and 5 becomes 0.05. Type D takes a date of 8 digits or a date and time of 14.
    const struct {
        const char *texto, *tipo, *esperado;
    } casos[] = {
        {"144525", "V", "1445.25"},          {"000000000150000", "V", "1500"},      {"150050", "V", "1500.5"},
        {"5", "V", "0.05"},                  {"-2550", "V", "-25.5"},               {"20261209", "D", "2026/12/09"},
        {"20261210101500", "D", "2026/12/10 10:15:00"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(RetornaConteudoFormatado(QString::fromLatin1(c.texto), QString::fromLatin1(c.tipo)), c.esperado) << c.texto;

    const TTXT_NFSe r = LeRegistroTXT_NFSe(LinhaTXTSP(RegistroTXTSP{}));
    EXPECT_EQ(r.numeroRps, "12345");
    EXPECT_EQ(r.numeroNFSe, "101");
    // Reading keeps the accents; they are lost later, when the document is written.
    EXPECT_EQ(r.discriminacao, QString::fromUtf8("Honorários de dezembro"));
    RegistroTXTSP cpf;
    // Type 1 marks a customer identified by a CPF, whose 11 digits must come back without padding.
    cpf.tipoTomador = QStringLiteral("1");
    cpf.documentoTomador = QStringLiteral("12345678909");
    EXPECT_EQ(LeRegistroTXT_NFSe(LinhaTXTSP(cpf)).documentoTomador(), "12345678909");
    // The line ends long before the position of this field, and the missing part reads as empty.
    EXPECT_EQ(LeRegistroTXT_NFSe(QStringLiteral("2000001")).razaoPrestador, "");
}

TEST(ConversaoTXTNFSeSPPura, TheHeaderAndTheTrailerAreNeverRecords)
{
    // The first line and the last line with text are dropped by position, even when they start
    // with 2 as records do. In the first case 3x also goes, for its type, leaving 2a and 2b; in
    // the third nothing is left between the two ends. Both kinds of line ending are accepted, with
    // or without one at the end of the file.
    const struct {
        const char* texto;
        QStringList registros;
    } casos[] = {
        {"H\r\n2a\r\n3x\r\n2b\r\n2t\r\n", {"2a", "2b"}},
        {"H\n2a\n9t", {"2a"}},
        {"2h\n2t\n\n", {}},
        {"", {}},
    };
    for (const auto& c : casos) EXPECT_EQ(LinhasRegistroTXT_NFSe(QString::fromLatin1(c.texto)), c.registros) << c.texto;
}

// Adds to the import fixture the tax data of unit U1 and the municipality of São Paulo, and offers
// helpers that write export files into the test folder. The conversion looks both up in the
// database, so a test that needs a missing unit or city uses one that is not registered.
class ConversaoTXTNFSeSP : public ImportacaoNFSeTest {
protected:
    void SetUp() override
    {
        ImportacaoNFSeTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function alone, so it has
        // to be checked here before the database is used.
        if (IsSkipped() || HasFatalFailure()) return;
        // These values come back in the documents: 1 as NaturezaOperacao, 6 as
        // RegimeEspecialTributacao and 171400 as the municipal tax code.
        db().exec("UPDATE Rirod_Unidade SET nfse_natureza_operacao = 1, nfse_regime_tributacao = 6, nfse_optante_simples = 2, "
                  "nfse_incentivo_cultural = 2, nfse_tributacao = '171400' WHERE Codigo = 'U1'");
        // The export gives the customer's city by name, and this row turns it into the code
        // 3550308.
        db().exec("INSERT INTO Rirod_Municipio_ibge (codigo, nome, uf, nfse_integrada) VALUES ('3550308', :n, 'SP', 0)",
                  {{"n", QString::fromUtf8("São Paulo")}});
    }

    QString escreve(const QString& nome, const QByteArray& conteudo)
    {
        const QString caminho = pasta.filePath(nome);
        // The file is closed when f goes out of scope on return, so the content is on disk before
        // a caller uses the path.
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly)) ADD_FAILURE() << "cannot write " << caminho.toStdString();
        f.write(conteudo);
        return caminho;
    }
    QString escreveTXT(const QString& nome, const QList<RegistroTXTSP>& registros)
    {
        QStringList linhas;
        for (const RegistroTXTSP& r : registros) linhas << LinhaTXTSP(r);
        // Windows-1252 is the code page the conversion assumes when none is passed, so accented
        // test data must be written in it.
        return escreve(nome, core::ParaWindows1252(ArquivoTXTSP(linhas)));
    }
    QStringList caminhos(const QStringList& nomes) const
    {
        // The conversion reports bare file names; the readers need them with the folder in front.
        QStringList l;
        for (const QString& n : nomes) l << pasta.filePath(n);
        return l;
    }

    // A fixed moment makes the generated file names predictable.
    const QDateTime momento{QDate(2026, 12, 19), QTime(17, 30, 5)};
};

TEST_P(ConversaoTXTNFSeSP, ThreeRecordsBecomeDocumentsBothReadersRead)
{
    // The second record covers a customer with a CPF, an accented city name and an amount with
    // cents.
    RegistroTXTSP cpf;
    cpf.numero = QStringLiteral("00000102");
    cpf.tipoTomador = QStringLiteral("1");
    cpf.documentoTomador = QStringLiteral("12345678909");
    cpf.cidadeTomador = QString::fromUtf8("São Paulo");
    cpf.valor = QStringLiteral("000000000150050");
    RegistroTXTSP outraUnidade;  // U2 keeps its CNPJ with punctuation
    outraUnidade.numero = QStringLiteral("00000103");
    outraUnidade.cnpj = QStringLiteral("11222333000181");
    // A city that is not in the municipality table, which must give the code 0000000 and not stop
    // the conversion.
    outraUnidade.cidadeTomador = QStringLiteral("Atlantida");
    // The extension in capitals is deliberate: it must be accepted like the small one.
    const QString txt = escreveTXT(QStringLiteral("notas.TXT"), {RegistroTXTSP{}, cpf, outraUnidade});

    NomesXmlNFSeSP nomes(momento);
    ResultadoConversaoTXT r;
    TransformarTXT_XML(db(), txt, pasta.path(), nomes, r);
    EXPECT_TRUE(r.erros.isEmpty()) << r.erros.join('\n').toStdString();
    // A name is the moment down to the second, 20261219173005, followed by a counter of three
    // digits, and the documents come in the order of the records.
    ASSERT_EQ(r.arquivos, (QStringList{"XML_20261219173005001.XML", "XML_20261219173005002.XML", "XML_20261219173005003.XML"}));

    // The importer's reader.
    QList<invoices::DocumentoNFSe> docs;
    for (const QString& c : caminhos(r.arquivos)) docs += invoices::CarregaListaNFSe(c);
    ASSERT_EQ(docs.size(), 3);
    EXPECT_EQ(docs[0].numero, "101");
    EXPECT_EQ(docs[0].dataEmissao, QDateTime(QDate(2026, 12, 10), QTime(10, 15, 0)));
    EXPECT_EQ(docs[0].rpsNumero, "12345");
    EXPECT_EQ(docs[0].valorServicos, Currency(1500));
    EXPECT_EQ(docs[0].valorCofins, Currency(45));
    EXPECT_EQ(docs[0].prestadorCnpj, "12345678000190");
    EXPECT_EQ(docs[0].naturezaOperacao, "1");
    EXPECT_EQ(docs[0].itemListaServico, "1714");
    EXPECT_EQ(docs[0].codigoTributacaoMunicipio, "171400");
    EXPECT_EQ(docs[0].tomadorCpfCnpj, "98765432000155");
    EXPECT_EQ(docs[0].tomadorCodigoMunicipio, "3550308");
    EXPECT_EQ(docs[1].tomadorCpfCnpj, "12345678909");
    EXPECT_EQ(docs[1].tomadorCodigoMunicipio, "3550308");
    // The amount 000000000150050 is in cents, written as 1500.5 and read back as 1500.50.
    EXPECT_EQ(docs[1].valorServicos, *Currency::parse(u"1500.50"));
    EXPECT_EQ(docs[2].tomadorCodigoMunicipio, "0000000");

    // Python's reading: the shape, the order and the values as written.
    const QJsonArray et = leComElementTree(caminhos(r.arquivos));
    ASSERT_EQ(et.size(), 3);
    const QJsonObject d0 = et[0].toObject();
    // ElementTree puts the namespace in braces before the tag, so this checks both at once.
    EXPECT_EQ(d0["raiz"].toString(), "{http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd}Nfse");
    EXPECT_EQ(d0["versao"].toString(), "1.00");
    EXPECT_EQ(d0["id"].toString(), "nfse");
    // The XML declaration is not part of the parsed tree, so it is checked on the beginning of the
    // document's text.
    EXPECT_TRUE(d0["inicio"].toString().startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?> <Nfse"));
    const QStringList ordem{"Numero",     "CodigoVerificacao",     "DataEmissao",        "IdentificacaoRps",
                            "DataEmissaoRps", "NaturezaOperacao",  "RegimeEspecialTributacao", "OptanteSimplesNacional",
                            "IncentivadorCultural", "Competencia", "Servico",            "PrestadorServico",
                            "TomadorServico", "OrgaoGerador"};
    // Comparing the whole list catches a child that is missing, added or out of order.
    EXPECT_EQ(d0["ordem"].toVariant().toStringList(), ordem);
    EXPECT_EQ(valorET(d0, "DataEmissao"), "2026/12/10 10:15:00");
    EXPECT_EQ(valorET(d0, "DataEmissaoRps"), "2026/12/09");
    // Competencia keeps the 14 digits of the export as they are, while DataEmissao above shows the
    // same moment formatted.
    EXPECT_EQ(valorET(d0, "Competencia"), "20261210101500");
    EXPECT_EQ(valorET(d0, "RegimeEspecialTributacao"), "6");
    EXPECT_EQ(valorET(d0, "Servico/Valores/ValorPis"), "9.75");
    EXPECT_EQ(valorET(d0, "Servico/Valores/BaseCalculo"), "1500");
    // The net value is worked out from the other amounts: 1500 - 9.75 - 45 = 1445.25.
    EXPECT_EQ(valorET(d0, "Servico/Valores/ValorLiquidoNfse"), "1445.25");
    EXPECT_EQ(valorET(d0, "Servico/Discriminacao"), "Honorarios de dezembro");
    EXPECT_EQ(valorET(d0, "Servico/CodigoMunicipio"), "3106200");
    EXPECT_EQ(valorET(d0, "PrestadorServico/Endereco/Endereco"), "R das Acacias");
    EXPECT_EQ(valorET(d0, "PrestadorServico/Endereco/CodigoMunicipio"), "3106200");
    EXPECT_EQ(valorET(d0, "TomadorServico/Endereco/Endereco"), "AV Paulista");
    EXPECT_EQ(valorET(d0, "TomadorServico/Contato"), "");
    // The CPF is written in the Cnpj element too, and the importer's reader still returns it as
    // the customer's document.
    EXPECT_EQ(valorET(et[1], "TomadorServico/IdentificacaoTomador/CpfCnpj/Cnpj"), "12345678909");
    EXPECT_EQ(valorET(et[1], "Servico/Valores/ValorServicos"), "1500.5");
    EXPECT_EQ(valorET(et[2], "PrestadorServico/Endereco/CodigoMunicipio"), "3106200");
    EXPECT_EQ(valorET(et[2], "Servico/CodigoMunicipio"), "3106200");
}

TEST_P(ConversaoTXTNFSeSP, HostileAndAccentedTextsReadBackWholeInEitherCodePage)
{
    RegistroTXTSP r;
    // The text closes its own element and opens a second amount. Written without escaping, it
    // would add a real ValorServicos to the document.
    r.descricao = QString::fromUtf8("A & B < C </Discriminacao><ValorServicos>9</ValorServicos> Honorários ação");
    r.razao = QString::fromUtf8("José Álvares & Cia");
    // One and the same text is encoded in both ways below, so a difference in the result can come
    // only from the decoding.
    const QString linha = ArquivoTXTSP({LinhaTXTSP(r)});
    const struct {
        const char* codificacao;
        QByteArray bytes;
    } casos[] = {{"", core::ParaWindows1252(linha)}, {"UTF-8", linha.toUtf8()}};
    for (const auto& c : casos) {
        const QString txt = escreve(QStringLiteral("hostil.txt"), c.bytes);
        NomesXmlNFSeSP nomes(momento);
        ResultadoConversaoTXT res;
        // The last argument names the code page of the file; the empty one stands for the default,
        // Windows-1252.
        TransformarTXT_XML(db(), txt, pasta.path(), nomes, res, QString::fromLatin1(c.codificacao));
        ASSERT_EQ(res.arquivos.size(), 1) << c.codificacao;
        const QJsonArray et = leComElementTree(caminhos(res.arquivos));
        ASSERT_EQ(et.size(), 1);
        // The markup comes back as plain text and the accents are gone, alike for both code pages.
        EXPECT_EQ(valorET(et[0], "Servico/Discriminacao"),
                  "A & B < C </Discriminacao><ValorServicos>9</ValorServicos> Honorarios acao")
            << c.codificacao;
        // The document must still hold a single ValorServicos element; a second one would mean
        // that the description was read as markup.
        EXPECT_EQ(et[0].toObject()["valorServicos"].toInt(), 1);
        EXPECT_EQ(valorET(et[0], "PrestadorServico/RazaoSocial"), "Jose Alvares & Cia");
        // value(0) gives a default document when the list is empty, so a failed reading shows as a
        // wrong amount and not as an index out of range.
        EXPECT_EQ(invoices::CarregaListaNFSe(caminhos(res.arquivos)[0]).value(0).valorServicos, Currency(1500));
        // Without the removal the next turn would find the name taken and move on to the counter
        // 002.
        QFile::remove(caminhos(res.arquivos)[0]);
    }
}

// Control characters of the export and noncharacters (UTF-8 only) are not
// XML: the documents leave them out (a blank for a control character), so
// that the importer and xmllint read them.
TEST_P(ConversaoTXTNFSeSP, CharactersXmlForbidsNeverReachTheDocument)
{
    RegistroTXTSP r;
    // The literals are split because a hex escape takes in all the hex digits that follow it: in
    // one piece, \x0B and the "de" after it would be read as a single number.
    r.descricao = QString::fromUtf8("Honor\x01" "ários\x0B" "de\x1F" "março");
    r.razao = QString::fromUtf8("José\x02 & Cia");
    const QString linha = ArquivoTXTSP({LinhaTXTSP(r)});
    // Noncharacters cannot be written in Windows-1252, so they go into a separate copy that is
    // used for the UTF-8 case alone.
    QString comNaoCaracteres = linha;
    // The same length, so that the fields keep their positions.
    comNaoCaracteres.replace(QStringLiteral("& Cia"), QStringLiteral("&") + QChar(0xFFFF) + QStringLiteral("C") + QChar(0xFFFE) +
                                                          QStringLiteral("a"));
    const struct {
        const char* codificacao;
        QByteArray bytes;
        const char* razao;
    } casos[] = {{"", core::ParaWindows1252(linha), "Jose  & Cia"}, {"UTF-8", comNaoCaracteres.toUtf8(), "Jose  &Ca"}};
    // The blank left by the control character joins the one already there, hence two blanks after
    // Jose. The noncharacters leave nothing behind, so the five characters after them shrink to
    // &Ca.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codificacao);
        const QString txt = escreve(QStringLiteral("controles.txt"), c.bytes);
        NomesXmlNFSeSP nomes(momento);
        ResultadoConversaoTXT res;
        TransformarTXT_XML(db(), txt, pasta.path(), nomes, res, QString::fromLatin1(c.codificacao));
        ASSERT_EQ(res.arquivos.size(), 1);
        const QString arquivo = caminhos(res.arquivos)[0];
        QProcess lint;
        // With --noout xmllint prints no document, and its exit code tells whether the file is
        // well formed.
        lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), arquivo});
        lint.waitForFinished(60000);
        EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString();
        const QList<invoices::DocumentoNFSe> docs = invoices::CarregaListaNFSe(arquivo);
        ASSERT_EQ(docs.size(), 1);
        EXPECT_EQ(docs[0].valorServicos, Currency(1500));
        const QJsonArray et = leComElementTree({arquivo});
        ASSERT_EQ(et.size(), 1);
        // Each control character became one blank, so the words on its two sides stay apart.
        EXPECT_EQ(valorET(et[0], "Servico/Discriminacao"), "Honor arios de marco");
        EXPECT_EQ(valorET(et[0], "PrestadorServico/RazaoSocial"), c.razao);
        QFile::remove(arquivo);
    }
}

TEST_P(ConversaoTXTNFSeSP, NamesOfTheSameSecondNeverRepeat)
{
    const QString a = escreveTXT(QStringLiteral("a.txt"), {RegistroTXTSP{}});
    const QString b = escreveTXT(QStringLiteral("b.txt"), {RegistroTXTSP{}});
    // Both files share this object, so its counter goes on from 001 to 002 instead of starting
    // again.
    NomesXmlNFSeSP nomes(momento);
    ResultadoConversaoTXT r;
    TransformarTXT_XML(db(), a, pasta.path(), nomes, r);
    TransformarTXT_XML(db(), b, pasta.path(), nomes, r);
    // A later run of the same second passes over the files already there.
    NomesXmlNFSeSP outra(momento);
    // The new object has the same moment and would begin at 001; it finds 001 and 002 in the
    // folder and takes 003.
    TransformarTXT_XML(db(), a, pasta.path(), outra, r);
    EXPECT_EQ(r.arquivos, (QStringList{"XML_20261219173005001.XML", "XML_20261219173005002.XML", "XML_20261219173005003.XML"}));
    // Three files on disk prove that no document was written over another, which the list of names
    // alone would not show.
    EXPECT_EQ(QDir(pasta.path()).entryList({"*.XML"}, QDir::Files).size(), 3);
}

TEST_P(ConversaoTXTNFSeSP, RefusedFilesAndMissingUnitsAndMunicipalities)
{
    RegistroTXTSP r;
    // No unit has this CNPJ and no municipality has the city below, so both lookups fail for the
    // same record.
    r.cnpj = QStringLiteral("55555555000155");
    r.cidadeTomador = QStringLiteral("Nenhures");
    // The shortened line ends before the description, which must then come out empty.
    r.curta = true;
    const QString csv = escreveTXT(QStringLiteral("notas.csv"), {RegistroTXTSP{}});
    const QString txt = escreveTXT(QStringLiteral("curta.txt"), {r});
    NomesXmlNFSeSP nomes(momento);
    ResultadoConversaoTXT res;
    // The two refused files come first, to show that a refusal is noted in the shared result and
    // does not stop the files after it.
    for (const QString& arquivo : {csv, pasta.filePath(QStringLiteral("falta.txt")), txt})
        TransformarTXT_XML(db(), arquivo, pasta.path(), nomes, res);
    // A missing file gets the same message as one with the wrong extension.
    EXPECT_EQ(res.erros, (QStringList{QString::fromUtf8("O arquivo \"notas.csv\" não é do tipo TXT."),
                                      QString::fromUtf8("O arquivo \"falta.txt\" não é do tipo TXT.")}));
    ASSERT_EQ(res.arquivos.size(), 1);
    const QJsonArray et = leComElementTree(caminhos(res.arquivos));
    ASSERT_EQ(et.size(), 1);
    EXPECT_EQ(valorET(et[0], "Servico/Discriminacao"), "");
    // The fields taken from the unit are written empty when there is no unit; the elements
    // themselves remain.
    EXPECT_EQ(valorET(et[0], "NaturezaOperacao"), "");
    EXPECT_EQ(valorET(et[0], "Servico/ItemListaServico"), "");
    // The two address codes below fall back to seven zeros, while the one of the service is left
    // empty.
    EXPECT_EQ(valorET(et[0], "Servico/CodigoMunicipio"), "");
    EXPECT_EQ(valorET(et[0], "PrestadorServico/Endereco/CodigoMunicipio"), "0000000");
    EXPECT_EQ(valorET(et[0], "TomadorServico/Endereco/CodigoMunicipio"), "0000000");
}

// Gives the TEST_P cases their database parameters. The ConversaoTXTNFSeSPPura tests are plain
// ones that need no database, so they run once without it.
LAVRIX_INSTANTIATE_DB_TEST(ConversaoTXTNFSeSP);

} // namespace
} // namespace lavrix::test
