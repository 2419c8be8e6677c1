// The assembly of Word packages against documents written and read back by
// an independent library (python-docx), each XML part checked by xmllint:
// the appended text with its pictures, links, styles, lists and footnotes, the
// variables wherever Word put them, and the packages refused.
#include "platform/docx/docxassembly.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;

namespace {

// Runs the support script with args and returns what it wrote to standard output. With rc given,
// the caller judges the exit code; with rc null, a non-zero exit fails the test with the script's
// error output. That failure does not stop the caller, which still gets whatever was printed.
QByteArray pecaPython(const QStringList& args, int* rc = nullptr)
{
    QProcess p;
    p.start("/usr/bin/python3", QStringList{LAVRIX_TESTS_DIR "/support/peca_docx.py"} + args);
    // Blocks for up to 60 seconds; the exit code and both outputs are read only after this wait.
    p.waitForFinished(60000);
    if (rc) *rc = p.exitCode();
    else EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
}

// Checks the package first, then reads it back as JSON. The check passes rc so that its standard
// output can serve as the failure message. Output that is not JSON gives an empty object, whose
// arrays are empty, so the size checks in the tests fail instead of the parsing.
QJsonObject pecaLida(const QString& path)
{
    int rc = 0;
    const QByteArray falhas = pecaPython({"check", path}, &rc);
    EXPECT_EQ(rc, 0) << falhas.toStdString();
    return QJsonDocument::fromJson(pecaPython({"read", path})).object();
}

// A JSON value that is not a string becomes an empty string here, so numbers such as numId are
// read with toInt() instead.
QStringList pecaTextos(const QJsonArray& a)
{
    QStringList l;
    for (const QJsonValue& v : a) l << v.toString();
    return l;
}

TEST(MontagemDocx, ItemsFollowTheBaseWithTheirPicturesLinksChartsStylesListsAndFootnotes)
{
    QTemporaryDir dir;
    const QString base = dir.filePath("base.docx"), rico = dir.filePath("rico.docx"), b = dir.filePath("b.docx");
    pecaPython({"base", base});
    pecaPython({"rich", rico});
    pecaPython({"item", b, "Texto do item B"});
    docx::Package doc = docx::Package::open(base);
    // The order fixes the indexes checked below: the base fills paragraphs 0 to 4, item B lands at
    // 5, and the two rich copies follow from 6.
    doc.appendBody(docx::Package::open(b));
    doc.appendBody(docx::Package::open(rico));
    // The same fragment twice: its picture and list come again under new names and ids.
    doc.appendBody(docx::Package::open(rico));
    const QString saida = dir.filePath("saida.docx");
    doc.save(saida);

    const QJsonObject o = pecaLida(saida);
    const QStringList corpo = pecaTextos(o["body"].toArray());
    // ASSERT rather than EXPECT, because corpo[5] is read next and must exist.
    ASSERT_GE(corpo.size(), 6);
    EXPECT_EQ(corpo[0], QStringLiteral("PETIÇÃO INICIAL"));
    EXPECT_EQ(corpo[5], QStringLiteral("Texto do item B"));
    // mid(6) takes everything to the end, so this also proves that nothing else was appended: six
    // paragraphs for each rich copy, twelve in all. The empty strings are paragraphs without text
    // of their own.
    EXPECT_EQ(corpo.mid(6), (QStringList{"Com imagem", "", "Ver ", "Primeiro pedido", "Segundo pedido", "", "Com imagem", "", "Ver ",
                                         "Primeiro pedido", "Segundo pedido", ""}));
    // Three packages were appended, yet the document keeps a single section.
    EXPECT_EQ(o["sections"].toInt(), 1);
    const QJsonArray figuras = o["pictures"].toArray();
    ASSERT_EQ(figuras.size(), 2);
    for (const QJsonValue& f : figuras) {
        EXPECT_TRUE(f["exists"].toBool()) << f["part"].toString().toStdString();
        EXPECT_EQ(f["type"].toString(), QStringLiteral("image/png"));
    }
    // The same picture appended twice must end in two parts, not in one part used by both copies.
    EXPECT_NE(figuras[0]["part"].toString(), figuras[1]["part"].toString());
    // Only the targets are compared, so the two links may differ in their relationship ids.
    EXPECT_EQ(pecaTextos(o["links"].toArray()),
              (QStringList{"https://exemplo.com.br/jurisprudencia", "https://exemplo.com.br/jurisprudencia"}));
    const QJsonArray numerados = o["numbered"].toArray();
    // Two items for each copy: 0 and 1 belong to the first, 2 and 3 to the second. The numId
    // comparisons at the end of the test rely on this order.
    ASSERT_EQ(numerados.size(), 4);
    for (const QJsonValue& n : numerados) {
        EXPECT_EQ(n["format"].toString(), QStringLiteral("upperRoman")) << n["text"].toString().toStdString();
        EXPECT_EQ(n["style"].toString(), QStringLiteral("PecaPedido"));
    }
    // A chart comes with the workbook its own part points at.
    const QJsonArray graficos = o["charts"].toArray();
    ASSERT_EQ(graficos.size(), 2);
    for (const QJsonValue& g : graficos) {
        EXPECT_TRUE(g["data_exists"].toBool()) << g["data"].toString().toStdString();
        EXPECT_EQ(g["type"].toString(), QStringLiteral("application/vnd.openxmlformats-officedocument.drawingml.chart+xml"));
    }
    EXPECT_NE(graficos[0]["part"].toString(), graficos[1]["part"].toString());
    // The workbooks are copied once for each chart too; two chart parts pointing at one workbook
    // would fail here.
    EXPECT_NE(graficos[0]["data"].toString(), graficos[1]["data"].toString());
    // Each copy's footnote comes with it, under an id of its own.
    EXPECT_EQ(pecaTextos(o["footnotes"].toArray()), (QStringList{"Nota do pedido", "Nota do pedido"}));
    const QStringList idsNotas = pecaTextos(o["footnote_ids"].toArray());
    ASSERT_EQ(idsNotas.size(), 2);
    EXPECT_NE(idsNotas[0], idsNotas[1]);
    // Each copy is a list of its own.
    EXPECT_EQ(numerados[0]["numId"].toInt(), numerados[1]["numId"].toInt());
    EXPECT_NE(numerados[0]["numId"].toInt(), numerados[2]["numId"].toInt());
}

TEST(MontagemDocx, VariablesOfTheMainTextAreReplacedWhereverWordPutThem)
{
    QTemporaryDir dir;
    const QString base = dir.filePath("base.docx");
    pecaPython({"base", base});
    docx::Package doc = docx::Package::open(base);
    // 308 characters with the tail. The tail holds & and angle brackets, which must be escaped in
    // the XML for the check in pecaLida to pass and for the text to read back unchanged.
    const QString longo = QString(300, QLatin1Char('x')) + QStringLiteral(" & <fim>");
    // Values go in as text, so "1500,5" must come out exactly so, with no number formatting. The
    // date literal is split after \x0b because a hex escape takes every hex digit that follows and
    // would swallow "2024".
    doc.replaceVariables({{"Nome_Cliente", "Silva & Souza"},
                          {"Pasta", "P-1"},
                          {"Valor_Causa", "1500,5"},
                          {"Data_Entrada", QStringLiteral("02/01/\x01\x0b" "2024")},
                          {"Obs_Pasta", longo}});
    const QString saida = dir.filePath("saida.docx");
    doc.save(saida);
    const QJsonObject o = pecaLida(saida);
    const QStringList corpo = pecaTextos(o["body"].toArray());
    // Still the five paragraphs of the base: even the 308-character value adds none. The indexes
    // in casos depend on this count.
    ASSERT_EQ(corpo.size(), 5);
    struct Caso {
        int linha;
        QString texto;
    } casos[] = {
        {1, "Cliente: Silva & Souza"},                          // over three runs
        {2, "Pasta P-1 valor 1500,5 em 02/01/2024"},            // lower case; control characters dropped
        {3, "Obs: " + longo},                                   // longer than Word's 255
        {4, "Mantido: <<Sem_Coluna>>"},                         // no such variable
    };
    for (const Caso& c : casos) EXPECT_EQ(corpo[c.linha], c.texto);
    // The value takes the formatting where the variable starts; the header is kept.
    EXPECT_EQ(o["bold"].toArray().size(), 2);
    // Pasta has a value in the map above, yet the header keeps its <<Pasta>>: the replacement
    // covers the main text only.
    EXPECT_EQ(o["header"].toString(), QStringLiteral("Cabecalho <<Pasta>>"));
}

// Three grounds for refusal: the .doc name whatever the content, the leading eight bytes under a
// .docx name, and content that is no package at all. The first two share the old-format message.
TEST(MontagemDocx, BinaryWordFilesAndOtherFilesAreRefused)
{
    QTemporaryDir dir;
    const QString antigo = dir.filePath("base.doc"), assinado = dir.filePath("disfarcado.docx"), lixo = dir.filePath("lixo.docx");
    for (const auto& [caminho, dados] : {std::pair{antigo, QByteArray("qualquer")},
                                         std::pair{assinado, QByteArray::fromHex("d0cf11e0a1b11ae1") + QByteArray(64, '\0')},
                                         std::pair{lixo, QByteArray("isto não é um pacote")}}) {
        // The file is flushed and closed when f goes out of scope at the end of each pass, so all
        // three are complete on disk before mensagem opens them.
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dados);
    }
    // Gives the refusal text, or an empty string when the package opens, so an accepted file fails
    // the comparisons below. Another exception type is not caught and fails the test. Both returns
    // must have the type QString, since the lambda's return type is deduced.
    auto mensagem = [](const QString& p) {
        try {
            docx::Package::open(p);
        } catch (const docx::TemplateError& e) {
            return e.message();
        }
        return QString();
    };
    // The expected text comes from the same function for the same path, so rewording the message
    // does not break the test.
    EXPECT_EQ(mensagem(antigo), docx::oldFormatMessage(antigo));
    EXPECT_EQ(mensagem(assinado), docx::oldFormatMessage(assinado));
    EXPECT_TRUE(mensagem(lixo).contains(QStringLiteral("não é um documento do Word"))) << mensagem(lixo).toStdString();
}

} // namespace
