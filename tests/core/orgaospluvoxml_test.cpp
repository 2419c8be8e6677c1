// The robot's organ file: which elements become organs, the combo lines
// aligned with the list, reloading, and the missing file.
#include "core/files/orgaospluvoxml.h"
#include "support/scriptedprompts.h"

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;

namespace {

// Writes the text as the organ file and returns its path. The file object closes when the function
// returns, which flushes the content before the caller loads it. The name is fixed, so a second
// call in the same directory replaces the first file.
QString grava(const QTemporaryDir& dir, const char* texto)
{
    const QString arquivo = dir.filePath(QStringLiteral("orgaos.xml"));
    QFile f(arquivo);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(texto);
    return arquivo;
}

// Reads the shared list that CarregaOrgaosXML fills, in its order. The list outlives a single
// load, so the result reflects the latest one.
QStringList reduzidos()
{
    QStringList r;
    for (int i = 0; i < core::OrgaosPluvoXML().count(); ++i) r << core::OrgaosPluvoXML().GetItem(i).NomeReduzido;
    return r;
}

TEST(OrgaosPluvoXML, ReadsTheOrgansOfTheFile)
{
    struct Caso {
        const char* nome;
        const char* xml;
        QStringList siglas;
    };
    // In the wrapped case the organs are taken from the group where the first one is found: AA and
    // BB are read past the other element between them, and FORA, further out, is not. A file that
    // breaks off still counts as loaded, with the organs read up to that point.
    const Caso casos[] = {
        {"flat list, an empty tipo and a missing nome left out",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<orgaos>"
         "<orgao id=\"1\" nome=\"Tribunal de Justiça de SP\" nomeReduzido=\"TJSP\" tipo=\"E\" obs=\"\"/>"
         "<orgao id=\"2\" nome=\"Sem tipo\" nomeReduzido=\"ST\" tipo=\"\" obs=\"\"/>"
         "<orgao id=\"3\" nomeReduzido=\"SN\" tipo=\"F\"/>"
         "<orgao id=\"4\" nome=\"TRT 2ª Região\" nomeReduzido=\"TRT2\" tipo=\"T\" obs=\"x\"/></orgaos>",
         {QStringLiteral("TJSP"), QStringLiteral("TRT2")}},
        {"organs wrapped in an outer element",
         "<raiz><lista><grupo><orgao id=\"1\" nome=\"A\" nomeReduzido=\"AA\" tipo=\"E\"/>"
         "<outro/><orgao id=\"2\" nome=\"B\" nomeReduzido=\"BB\" tipo=\"E\"/></grupo></lista>"
         "<orgao id=\"9\" nome=\"Fora\" nomeReduzido=\"FORA\" tipo=\"E\"/></raiz>",
         {QStringLiteral("AA"), QStringLiteral("BB")}},
        {"not well formed: the organs before the fault",
         "<orgaos><orgao id=\"1\" nome=\"A\" nomeReduzido=\"AA\" tipo=\"E\"/><orgao id=\"2\" nome=",
         {QStringLiteral("AA")}},
        {"no organ at all", "<orgaos/>", {}},
    };
    test::ScriptedPrompts prompts;
    QTemporaryDir dir;
    for (const Caso& c : casos) {
        const QString arquivo = grava(dir, c.xml);
        QComboBox combo;
        // A line left from earlier use, which loading must clear. Otherwise the combo would have
        // one line more than the list.
        combo.addItem(QStringLiteral("antiga"));
        // Twice: the second load replaces the first.
        EXPECT_TRUE(core::CarregaOrgaosXML(arquivo, &combo)) << c.nome;
        EXPECT_TRUE(core::CarregaOrgaosXML(arquivo, &combo)) << c.nome;
        EXPECT_EQ(reduzidos(), c.siglas) << c.nome;
        // Stops here on a mismatch, because the loop below uses the combo's index to read the
        // list.
        ASSERT_EQ(combo.count(), c.siglas.size()) << c.nome;
        // Line i must describe organ i, for example "TJSP - Tribunal de Justiça de SP", so that a
        // selected line can be used as an index into the list.
        for (int i = 0; i < combo.count(); ++i)
            EXPECT_EQ(combo.itemText(i), core::OrgaosPluvoXML().GetItem(i).NomeReduzido + QStringLiteral(" - ") +
                                             core::OrgaosPluvoXML().GetItem(i).Nome)
                << c.nome;
    }
    // Neither the broken file nor the one without organs may show a message.
    EXPECT_TRUE(prompts.records().isEmpty());
}

TEST(OrgaosPluvoXML, KeepsTheFiveAttributes)
{
    test::ScriptedPrompts prompts;
    QTemporaryDir dir;
    const QString arquivo =
        grava(dir, "<orgaos><orgao id=\"7\" nome=\"Superior Tribunal\" nomeReduzido=\"STJ\" tipo=\"S\" obs=\"Brasília\"/></orgaos>");
    // The combo is optional: with a null pointer just the list is filled.
    ASSERT_TRUE(core::CarregaOrgaosXML(arquivo, nullptr));
    ASSERT_EQ(core::OrgaosPluvoXML().count(), 1);
    const core::TOrgaosPluvoXMLItems& o = core::OrgaosPluvoXML().GetItem(0);
    // Comparing the five fields in one list also catches two attributes that have changed places.
    EXPECT_EQ(QStringList({o.ID, o.Nome, o.NomeReduzido, o.Tipo, o.Obs}),
              QStringList({QStringLiteral("7"), QStringLiteral("Superior Tribunal"), QStringLiteral("STJ"),
                           QStringLiteral("S"), QString::fromUtf8("Brasília")}));
    // The file has no attribute for this field, so loading leaves it empty.
    EXPECT_TRUE(o.SiglaConsulta.isEmpty());
}

TEST(OrgaosPluvoXML, AMissingFileIsReported)
{
    test::ScriptedPrompts prompts;
    QTemporaryDir dir;
    // The directory exists but the file was not written, so the failure comes from the file alone.
    const QString arquivo = dir.filePath(QStringLiteral("orgaos.xml"));
    QComboBox combo;
    // A missing file gives false, exactly one warning with the full path, and no lines in the
    // combo.
    EXPECT_FALSE(core::CarregaOrgaosXML(arquivo, &combo));
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records()[0].kind, ui::PromptKind::Warning);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Arquivo ") + arquivo + QString::fromUtf8(" não encontrado no diretório."));
    EXPECT_EQ(combo.count(), 0);
}

} // namespace
