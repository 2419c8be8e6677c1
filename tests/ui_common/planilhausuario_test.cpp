// Workbooks handed to the user: a name of their own in the worksheet report
// folder, opened with the workstation's program.
#include "core/routines/log.h"
#include "core/session.h"
#include "platform/spreadsheet/spreadsheetreader.h"
#include "platform/spreadsheet/xlsxwriter.h"
#include "ui_common/reports/planilhausuario.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/shellopen.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::ui_common;

namespace {

// Keeps the tests off the real workstation: files go to a temporary folder and the opening of a
// workbook ends in a hook. The hook notes each path in abertos and answers with aceita, so a test
// can play a workstation with or without a program for the file.
struct PlanilhaUsuario : ::testing::Test {
    void SetUp() override
    {
        core::log::setTempFolderForTesting(temp.path());
        core::session().userCode = "ANA";
        // The lambda holds a pointer to the fixture, so TearDown has to remove the hook before the
        // fixture is destroyed.
        setAbreArquivoHook([this](const QString& p) {
            abertos << p;
            return aceita;
        });
    }
    void TearDown() override
    {
        setAbreArquivoHook(nullptr);
        core::session().clear();
        core::log::setTempFolderForTesting({});
    }
    QTemporaryDir temp;
    QStringList abertos;
    bool aceita = true;
};

} // namespace

TEST_F(PlanilhaUsuario, NomesNuncaRepetidosNaPastaDePlanilhas)
{
    QSet<QString> nomes;
    for (int i = 0; i < 5; ++i) {
        const QString p = novaPlanilhaUsuario(QStringLiteral("GestaoProcesso"));
        ASSERT_FALSE(p.isEmpty());
        // The file already exists when the name is returned, before anything is written to it.
        EXPECT_TRUE(QFileInfo::exists(p)) << p.toStdString();
        EXPECT_EQ(QFileInfo(p).absolutePath(), QFileInfo(pastaRelXLS()).absoluteFilePath());
        EXPECT_TRUE(QFileInfo(p).fileName().startsWith(QStringLiteral("GestaoProcessoANA"))) << p.toStdString();
        EXPECT_TRUE(p.endsWith(QStringLiteral(".xlsx")));
        nomes.insert(p);
    }
    // A set drops duplicates, so five entries prove five different names for the same prefix and
    // user.
    EXPECT_EQ(nomes.size(), 5);
    EXPECT_TRUE(QFileInfo(novaPlanilhaUsuario()).fileName().startsWith(QStringLiteral("RelArqANA")));
}

TEST_F(PlanilhaUsuario, EscritaEAbertaParaOUsuario)
{
    const QString path = novaPlanilhaUsuario();
    {
        // The inner block ends the writer's life before the file is handed over and read back.
        spreadsheet::XlsxWriter livro(path);
        livro.addSheet(QStringLiteral("Gestão")).writeText(0, 0, QStringLiteral("CASO"));
        livro.close();
    }
    EXPECT_EQ(entregaPlanilhaUsuario(path), ResultadoAbertura::Aberto);
    EXPECT_EQ(abertos, QStringList{QFileInfo(path).absoluteFilePath()});
    EXPECT_EQ(spreadsheet::readFirstSheet(path).cell(0, 0).text, QStringLiteral("CASO"));

    aceita = false;
    EXPECT_EQ(entregaPlanilhaUsuario(path), ResultadoAbertura::SemPrograma);
    // The hook is still refusing here, yet the answer is the missing file: existence takes
    // precedence over the lack of a program.
    EXPECT_EQ(entregaPlanilhaUsuario(path + QStringLiteral(".falta")), ResultadoAbertura::ArquivoNaoEncontrado);
}

// A workbook abandoned on an error leaves no file behind, its name included.
TEST_F(PlanilhaUsuario, FalhaNaoDeixaArquivo)
{
    const QString path = novaPlanilhaUsuario();
    try {
        spreadsheet::XlsxWriter livro(path);
        // An empty list of allowed values raises XlsxError, so ADD_FAILURE runs only if nothing
        // was thrown. The name was reserved as a file on disk beforehand, so its absence
        // afterwards shows that unwinding the writer removed it.
        livro.addSheet().validateColumn(0, spreadsheet::Validation::list({}, QStringLiteral("vazia")));
        livro.close();
        ADD_FAILURE();
    } catch (const spreadsheet::XlsxError&) {
    }
    EXPECT_FALSE(QFileInfo::exists(path));
}
