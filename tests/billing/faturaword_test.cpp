// Invoices from Word templates: the template filler against documents
// written and read back by an independent library, and the values of one
// invoice row.
#include "billing/rules/valoreswordfatura.h"
#include "billing/screens/faturaword.h"
#include "platform/docx/docxtemplate.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::billing;

namespace {

// Runs the support script and hands back its standard output, both for writing the template and
// for reading the filled copy as JSON. A run longer than 60 seconds is not waited for.
QByteArray wordPython(const QStringList& args)
{
    QProcess p;
    p.start("/usr/bin/python3", QStringList{LAVRIX_TESTS_DIR "/support/word_docx.py"} + args);
    p.waitForFinished(60000);
    // A non-fatal check, because the fatal ones cannot be used in a function that returns a value.
    // The script's error output goes into the failure text.
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
}

// The parse result is dereferenced without a check, so only literals that parse may be passed,
// with a point for the decimals, as in 1234.5.
Currency dinheiroWord(const char* texto) { return *Currency::parse(QString::fromLatin1(texto)); }

QByteArray somaArquivo(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

TEST(ModeloWord, PlaceholdersAreFilledWhereverWordPutThem)
{
    QTemporaryDir dir;
    const QString modelo = dir.filePath("modelo.dotx");
    wordPython({"write", modelo});
    // Taken before filling, so that the last check can show the template itself was not written
    // to.
    const QByteArray antes = somaArquivo(modelo);
    const QString saida = dir.filePath("fatura.docx");
    // The values are chosen to be awkward: the client has characters that XML reserves, and the
    // note has a line break and the name of another placeholder.
    docx::fillTemplate(modelo, saida,
                       {{"<VCLIENTE>", "Silva & Souza <Advogados>"},
                        {"<VNUMFATURA>", "F-12"},
                        {"<VOBS>", "linha 1\r\nlinha 2 traz <VCLIENTE>"},
                        {"<VTOTAL>", "1.234,56"}});

    const QJsonObject o = QJsonDocument::fromJson(wordPython({"read", saida})).object();
    const QJsonArray body = o["body"].toArray();
    ASSERT_EQ(body.size(), 4);
    EXPECT_EQ(body[0].toString(), "Cliente: Silva & Souza <Advogados>");
    // One paragraph with the same placeholder twice: both places are filled.
    EXPECT_EQ(body[1].toString(), "Fatura F-12 / F-12");
    // Inserted text is not searched again, and a line break is Word's.
    EXPECT_EQ(body[2].toString(), "Obs: linha 1\nlinha 2 traz <VCLIENTE>");
    // A name that is not in the list stays in the text as it was.
    EXPECT_EQ(body[3].toString(), "Mantido: <VDESCONHECIDO>");
    EXPECT_EQ(o["cell"].toString(), "Total 1.234,56");
    // Header and footer are separate XML parts of a .docx, so filling the document body alone
    // would fail here.
    EXPECT_EQ(o["header"].toString(), "Cabecalho F-12");
    EXPECT_EQ(o["footer"].toString(), "Rodape 1.234,56");
    // The value keeps the formatting of the run where the placeholder began.
    EXPECT_EQ(o["bold"].toArray(), (QJsonArray{false, true}));

    QProcess xml;
    xml.setStandardOutputFile(QProcess::nullDevice());
    // The path arrives as $0, outside the script text, so quoting it there is enough for odd
    // characters. The exit code of the pipeline is that of xmllint, which fails on XML that is not
    // well formed, such as an unescaped ampersand.
    xml.start("/bin/sh", {"-c", "unzip -p \"$0\" word/document.xml | xmllint --noout -", saida});
    xml.waitForFinished(60000);
    EXPECT_EQ(xml.exitCode(), 0) << xml.readAllStandardError().toStdString();
    QProcess tipos;
    // unzip reads square brackets as a pattern, so the opening one is escaped. No shell runs here,
    // and the backslash reaches unzip as written.
    tipos.start("unzip", {"-p", saida, "\\[Content_Types].xml"});
    tipos.waitForFinished(60000);
    const QByteArray ct = tipos.readAllStandardOutput();
    // A .dotx declares its main part as a template. The output is a .docx and has to declare a
    // document instead.
    EXPECT_TRUE(ct.contains("wordprocessingml.document.main+xml")) << ct.toStdString();
    EXPECT_FALSE(ct.contains("template.main+xml"));
    EXPECT_EQ(somaArquivo(modelo), antes);
}

TEST(ModeloWord, TemplatesThatCannotBeFilledAreToldWhy)
{
    QTemporaryDir dir;
    QFile binario(dir.filePath("antigo.dot"));
    binario.open(QIODevice::WriteOnly);
    binario.write(QByteArray::fromHex("d0cf11e0a1b11ae1") + QByteArray(512, '\0'));
    // Closing writes out what is still buffered, so that the filler finds the whole content when
    // it opens the path.
    binario.close();
    QFile texto(dir.filePath("texto.docx"));
    texto.open(QIODevice::WriteOnly);
    texto.write("não é um zip");
    texto.close();
    struct Caso {
        QString modelo;
        QString inicio;
    } const casos[] = {{binario.fileName(), "O modelo"}, {texto.fileName(), QString::fromUtf8("Não foi possível ler")},
                       {dir.filePath("falta.docx"), QString::fromUtf8("Não foi possível ler")}};
    for (const Caso& c : casos) {
        try {
            docx::fillTemplate(c.modelo, dir.filePath("saida.docx"), {});
            // Reached only if filling returned without an exception.
            ADD_FAILURE() << c.modelo.toStdString();
        } catch (const docx::TemplateError& e) {
            EXPECT_TRUE(e.message().startsWith(c.inicio)) << e.message().toStdString();
        }
        // The three cases share one output name, so a file left by one of them would also make the
        // following ones fail.
        EXPECT_FALSE(QFile::exists(dir.filePath("saida.docx")));
    }
    EXPECT_EQ(docx::oldFormatMessage("/x/a.doc").contains(".docx"), true);
}

TEST(ModeloWord, CopyTargetsNamingTheTemplateAreTheSameFile)
{
    QTemporaryDir dir;
    const QString modelo = dir.filePath("m.docx");
    // Creates the empty file; the temporary object closes it at the end of the statement.
    QFile(modelo).open(QIODevice::WriteOnly);
    const QString relativo = QDir::current().relativeFilePath(modelo);
    EXPECT_TRUE(MesmoArquivo(relativo, modelo));
    // The folder sub is never created, so the match cannot depend on every step of the path
    // existing on disk.
    EXPECT_TRUE(MesmoArquivo(dir.filePath("sub/../m.docx"), modelo));
    EXPECT_FALSE(MesmoArquivo(dir.filePath("m2.docx"), modelo));
}

TEST(ValoresWord, OneRowsValues)
{
    ImpressaoFatura f;
    f.empresa.cidade = "Campinas";
    f.linha.numdoc = "F-7";
    f.linha.cliente = "11222333000181";
    // Due date, acceptance date and today fall in different months, so a value taken from the
    // wrong date shows up. VMESCOMP follows the acceptance date and VDATA follows today.
    f.linha.dtVencim = QDateTime(QDate(2024, 3, 5), QTime(0, 0));
    f.linha.dtAceite = QDateTime(QDate(2024, 1, 20), QTime(0, 0));
    f.linha.endereco = "Rua A";
    f.linha.cobEndereco = "Rua Cobrança";
    f.campos.valorFat = dinheiroWord("1234.5");
    f.campos.valorLiq = dinheiroWord("1234.5");
    ContextoWordFatura c;
    c.hoje = QDate(2026, 12, 18);
    struct Caso {
        const char* nome;
        std::function<void(ImpressaoFatura&)> muda;
        QList<std::pair<const char*, const char*>> esperado;
    } const casos[] = {
        {"no amount: the rates are zero",
         [](ImpressaoFatura&) {},
         {{"<VPERCIRRF>", "0,00%"}, {"<VPERCTOTAL>", "0,00%"}, {"<VVALORBRU>", "1.234,50"}, {"<VVALORLIQ>", "1.234,50"}}},
        {"rates of the gross amount",
         [](ImpressaoFatura& x) {
             // The rate is taken on 985 + 15 = 1000, giving 1,50%; on 985 alone it would be 1,52%.
             // The gross value shown is 1234.50 + 15 = 1249.50.
             x.linha.valor = dinheiroWord("985");
             x.linha.irrf = dinheiroWord("15");
             x.campos.valorRet = dinheiroWord("15");
         },
         {{"<VPERCIRRF>", "1,50%"}, {"<VPERCPIS>", "0,00%"}, {"<VPERCTOTAL>", "1,50%"}, {"<VVALORBRU>", "1.249,50"}}},
        {"billing address", [](ImpressaoFatura& x) { x.empresa.enderecoCobranca = true; },
         {{"<VENDERECOCLIENTE>", "Rua Cobrança"}, {"<VENDCLIENTECOBRAN>", "Rua Cobrança"}}},
        {"dates and months",
         [](ImpressaoFatura&) {},
         {{"<VDATA>", "Campinas, 18 de Dezembro de 2026"},
          {"<VDTEMISSAOMMDDAAAA>", "12/18/2026"},
          {"<VVENCFATURAMMDDAAAA>", "03/05/2024"},
          {"<VMESANOVENCIMESPANHOL>", "Marzo/2024"},
          {"<VMESANOCOMPETINGLES>", "January/2024"},
          {"<VMESCOMP>", "Janeiro/2024"},
          {"<VCNPJCLIENTE>", "11.222.333/0001-81"}}},
        {"generic list by field name", [](ImpressaoFatura& x) { x.linha.pessoaFisica = true; },
         {{"<VCOBENDERECO>", "Rua Cobrança"}, {"<VPESSOAFISICA>", "Sim"}, {"<VING>", "Não"},
          {"<VDTVENCIM>", "05/03/2024"}, {"<VVALORFAT>", "1.234,50"}}},
    };
    for (const Caso& caso : casos) {
        // Each case changes its own copy, so no change reaches the next case.
        ImpressaoFatura x = f;
        caso.muda(x);
        QHash<QString, QString> v;
        for (const docx::Placeholder& p : ValoresWordFatura(x, c)) v.insert(p.name, p.value);
        // A placeholder missing from the list reads as an empty string here, and so fails against
        // the expected text.
        for (const auto& [nome, valor] : caso.esperado)
            EXPECT_EQ(v.value(nome), QString::fromUtf8(valor)) << caso.nome << " " << nome;
    }
    QHash<QString, QString> v;
    for (const docx::Placeholder& p : ValoresWordFatura(f, c)) v.insert(p.name, p.value);
    EXPECT_EQ(v.value("<VVALORLIQEXTMIN>"), v.value("<VVALORLIQEXTENSO>").toLower());
    // Two missing values would be equal in the comparison above; this check makes sure there is
    // text to compare.
    EXPECT_TRUE(v.value("<VVALORLIQEXTENSO>").contains("REAIS")) << v.value("<VVALORLIQEXTENSO>").toStdString();
}

} // namespace
