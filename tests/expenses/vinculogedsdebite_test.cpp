// VincularGEDsDebiteNaCPR on both engines, with a test document store: two
// PDF receipts and a spreadsheet merged (the merged file stored for the
// receivable and read back, the spreadsheet linked), the same without
// merging (all linked), and a merge that fails (told, every document linked).
#include "expensesfixture.h"

#include "expenses/services/gerarpdfunificado.h"
#include "expenses/services/unificacaopdf.h"
#include "ui_common/reports/relatorios.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace lavrix::test {
namespace {

using namespace lavrix::expenses;

// Keeps what is stored, with the page count read back by pdfinfo.
struct CofreVinculoGEDs final : ui_common::DocumentStore {
    QString store(const QString& path, const QString& fileName, const QString& table, const QString& key,
                  const QString& description, int) override
    {
        QProcess p;
        p.start("pdfinfo", {path});
        p.waitForFinished(60000);
        const auto m = QRegularExpression("Pages:\\s+(\\d+)").match(QString::fromUtf8(p.readAllStandardOutput()));
        guardados << QStringList{fileName, table, key, description, m.captured(1)};
        return path;
    }
    QList<QStringList> guardados;
};

class VinculoGEDsDebiteTest : public ExpensesTest {
protected:
    void SetUp() override
    {
        ExpensesTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(dir.isValid());
        ui_common::setDocumentStore(&cofre);
        for (const auto& [nome, paginas] : std::initializer_list<std::pair<QString, int>>{{"a.pdf", 1}, {"b.pdf", 2}}) {
            QPdfWriter pdf(dir.filePath(nome));
            QPainter p(&pdf);
            for (int i = 0; i < paginas; ++i) {
                if (i > 0) pdf.newPage();
                p.drawText(QRect(0, 0, 4000, 1000), nome);
            }
        }
        QFile planilha(dir.filePath("c.xlsx"));
        ASSERT_TRUE(planilha.open(QIODevice::WriteOnly));
        planilha.write("planilha");
    }
    void TearDown() override
    {
        ui_common::setDocumentStore(nullptr);
        ExpensesTest::TearDown();
    }
    VinculoGEDsDebite vinculo(bool unifica)
    {
        VinculoGEDsDebite v;
        v.documentos = {{11, dir.filePath("a.pdf"), 1, {}, {}, "1", "PDF"},
                        {12, dir.filePath("b.pdf"), 1, {}, {}, "2", "PDF"},
                        {13, dir.filePath("c.xlsx"), 1, {}, {}, "2", "XLSX"}};
        v.unifica = unifica;
        v.pastaTrabalho = dir.filePath("trabalho");
        v.cprIdent = 77;
        return v;
    }
    QStringList ligados()
    {
        QStringList l;
        db::Query q = db().select("SELECT Id_id_doc FROM Rirod_GEDlig WHERE Id_tabela_or = 'CPR' AND Id_codigo_or = '77' "
                                  "AND Id_id_or = 0 ORDER BY Id_id_doc");
        while (q.next()) l << q.text("Id_id_doc");
        return l;
    }
    QTemporaryDir dir;
    CofreVinculoGEDs cofre;
};

TEST_P(VinculoGEDsDebiteTest, UnificadosGuardadosEPlanilhaVinculada)
{
    UnificacaoPDF u;
    EXPECT_EQ(VincularGEDsDebiteNaCPR(db(), vinculo(true), u), 1);
    EXPECT_EQ(cofre.guardados, (QList<QStringList>{{"ArquivoUnico.PDF", "CPR", "77", "ArquivoUnico.PDF", "3"}}));
    EXPECT_EQ(ligados(), (QStringList{"13"}));
}

TEST_P(VinculoGEDsDebiteTest, SemUnificarTodosVinculados)
{
    UnificacaoPDF u;
    EXPECT_EQ(VincularGEDsDebiteNaCPR(db(), vinculo(false), u), 3);
    EXPECT_TRUE(cofre.guardados.isEmpty());
    EXPECT_EQ(ligados(), (QStringList{"11", "12", "13"}));
}

TEST_P(VinculoGEDsDebiteTest, FalhaDaUnificacaoRelatadaEDocumentosVinculados)
{
    QFile corrompido(dir.filePath("b.pdf"));
    ASSERT_TRUE(corrompido.open(QIODevice::WriteOnly | QIODevice::Truncate));
    corrompido.write("%PDF-1.4 isto não é um PDF");
    corrompido.close();
    UnificacaoPDF u;
    EXPECT_EQ(VincularGEDsDebiteNaCPR(db(), vinculo(true), u), 3);
    EXPECT_TRUE(cofre.guardados.isEmpty());
    EXPECT_TRUE(prompts.texts().value(0).startsWith("Não foi possível unificar os arquivos PDF.")) << prompts.texts().join("|").toStdString();
    EXPECT_EQ(ligados(), (QStringList{"11", "12", "13"}));
    EXPECT_FALSE(QFile::exists(dir.filePath("trabalho/Faturas/ArquivoUnico.PDF")));
}

TEST_P(VinculoGEDsDebiteTest, SemDocumentosNadaAcontece)
{
    UnificacaoPDF u;
    VinculoGEDsDebite v = vinculo(true);
    v.documentos.clear();
    EXPECT_EQ(VincularGEDsDebiteNaCPR(db(), v, u), 0);
    EXPECT_TRUE(ligados().isEmpty());
}

LAVRIX_INSTANTIATE_DB_TEST(VinculoGEDsDebiteTest);

} // namespace
} // namespace lavrix::test
