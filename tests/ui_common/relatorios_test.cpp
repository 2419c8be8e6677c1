// Report export and the report runner.
#include "core/routines/log.h"
#include "core/session.h"
#include "platform/money/currency.h"
#include "platform/report/previewdialog.h"
#include "support/scriptedprompts.h"
#include "ui_common/reports/tfrm_executarelatorio.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/shellopen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::ui_common;

namespace {

struct Relatorios : ::testing::Test {
    void SetUp() override
    {
        core::log::setTempFolderForTesting(temp.path());
        core::session().userCode = "ANA";
        core::session().unit = "SP";
        setAbreArquivoHook([this](const QString& p) {
            opened << p;
            return true;
        });
        auto data = std::make_shared<report::TableData>(QStringList{"Numdoc", "Valor"});
        for (int i = 0; i < rows; ++i) data->addRow({QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')), QVariant::fromValue(Currency(i))});
        report.setTitle("Relação");
        report.detail().height = 5;
        report.detail().field(QRectF(0, 0, 30, 5), "Numdoc");
        report.detail().field(QRectF(40, 0, 30, 5), "Valor", "#,##0.00");
        report.setData(data);
    }
    void TearDown() override
    {
        setAbreArquivoHook(nullptr);
        setEnviaEmail(nullptr);
        setDocumentStore(nullptr);
        core::session().clear();
        core::log::setTempFolderForTesting({});
    }
    int rows = 3;
    QTemporaryDir temp;
    QStringList opened;
    report::BandedReport report;
};

} // namespace

TEST_F(Relatorios, OutputPathRules)
{
    const QString rel = pastaRelPDF();
    QTemporaryDir other;
    struct Case {
        QString given, expected;
    } cases[] = {
        {other.filePath("report.doc"), other.filePath("report.PDF")},
        {other.filePath("report.pdf"), other.filePath("report.pdf")},
        {other.filePath("report.docx"), other.filePath("report.PDF")},
        {other.filePath("relatorio"), other.filePath("relatorio.PDF")},
        {"relatorio", QDir(rel).filePath("relatorio.PDF")},
    };
    for (const Case& c : cases) EXPECT_EQ(CaminhoRelatorio(c.given, ".pdf"), c.expected) << c.given.toStdString();
    const QString def = CaminhoRelatorio("", ".pdf");
    EXPECT_EQ(QFileInfo(def).path(), rel);
    EXPECT_TRUE(QFileInfo(def).fileName().startsWith("RelArqANA"));
    EXPECT_TRUE(def.endsWith(".PDF"));
    EXPECT_EQ(NomeSemExtensao("a.b.doc"), "a.b");
    EXPECT_EQ(NomeSemExtensao("pasta.x/arquivo"), "pasta.x/arquivo");
}

TEST_F(Relatorios, ExportKeepsTheEarlierPdfAndRemovesOnlyStaleOnes)
{
    const QString stale = QDir(pastaRelPDF()).filePath("Antigo.PDF");
    {
        QFile f(stale);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.flush();
        f.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime);
    }
    const QString first = ExportaPDF(report);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_FALSE(QFile::exists(stale));
    const QString second = ExportaPDF(report);
    ASSERT_FALSE(second.isEmpty());
    EXPECT_NE(first, second);
    EXPECT_TRUE(QFile::exists(first)); // may still be open in the viewer or attached to a mail
    EXPECT_TRUE(QFile::exists(second));
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(Relatorios, ReportWithoutDataGivesNoPdf)
{
    report.setData(std::make_shared<report::TableData>(QStringList{"Numdoc", "Valor"}));
    test::ScriptedPrompts prompts;
    EXPECT_TRUE(ExportaPDF(report, "", true).isEmpty());
    EXPECT_EQ(prompts.lastText(), "A pesquisa não retornou dados para geração do PDF.");
    EXPECT_TRUE(QDir(pastaRelPDF()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(opened.isEmpty());

    // The runner's e-mail then opens no mail.
    int mails = 0;
    setEnviaEmail([&](const EmailRelatorio&) { ++mails; });
    TFrm_ExecutaRelatorio runner(report, "RELATÓRIO DE CONTAS");
    runner.findChild<QPushButton*>("btn_enviar_email")->click();
    EXPECT_EQ(mails, 0);
}

TEST_F(Relatorios, RunnerSavesOpensAndMails)
{
    test::ScriptedPrompts prompts;
    TFrm_ExecutaRelatorio runner(report, "RELATÓRIO DE CONTAS A PAGAR E RECEBER");
    EXPECT_EQ(runner.findChild<QLabel*>("lbl_nome_relatorio")->text(), "RELATÓRIO DE CONTAS A PAGAR E RECEBER");
    EXPECT_EQ(runner.size(), QSize(589, 122));

    const QString chosen = temp.filePath("relatorio");
    prompts.answerFile(chosen);
    runner.findChild<QPushButton*>("btn_salvar_pdf")->click();
    EXPECT_TRUE(QFile::exists(chosen + ".PDF"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], chosen + ".PDF");

    runner.findChild<QPushButton*>("btn_visualizar")->click();
    auto* preview = runner.findChild<report::PreviewDialog*>();
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->findChild<QLabel*>("lblPagina")->text(), "Página 1 de 1");
    preview->close();

    runner.findChild<QPushButton*>("btn_visualizar_pdf")->click();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(QFileInfo(opened[1]).path(), pastaRelPDF());

    std::vector<EmailRelatorio> mails;
    setEnviaEmail([&](const EmailRelatorio& m) { mails.push_back(m); });
    runner.findChild<QPushButton*>("btn_enviar_email")->click();
    ASSERT_EQ(mails.size(), 1u);
    const EmailRelatorio& m = mails[0];
    EXPECT_TRUE(m.para.isEmpty());
    EXPECT_TRUE(m.assunto.isEmpty());
    EXPECT_EQ(m.corpo, "RELATÓRIO DE CONTAS A PAGAR E RECEBER");
    ASSERT_EQ(m.anexos.size(), 1);
    EXPECT_TRUE(QFile::exists(m.anexos[0]));
    EXPECT_TRUE(QFileInfo(m.anexos[0]).fileName().startsWith("Relatorio"));
    EXPECT_EQ(m.origem, "EnvioRelatorioEmail");
    EXPECT_EQ(m.chave, "0");
    EXPECT_EQ(m.unidade, "SP");
    EXPECT_FALSE(m.automatico);
    EXPECT_FALSE(m.confirmacaoLeitura);
    EXPECT_EQ(opened.size(), 2u); // the attachment is not opened
}

TEST_F(Relatorios, DocumentStoreAndTemporaryCopies)
{
    struct Store : DocumentStore {
        QString store(const QString& path, const QString& name, const QString& table, const QString& key,
                      const QString& description, int idOr) override
        {
            EXPECT_EQ(idOr, 0);
            stored << QStringList{path, name, table, key, description};
            EXPECT_TRUE(QFile::exists(path));
            return {};
        }
        QList<QStringList> stored;
    } store;
    test::ScriptedPrompts prompts;
    EXPECT_FALSE(GravaPDFGED(nullptr, report, "NF_123", "Rirod_NotaF", "123", "Nota fiscal"));
    EXPECT_TRUE(prompts.lastText().startsWith("Erro ao exportar para PDF e gravar no GED.\n"));
    setDocumentStore(&store);
    ASSERT_TRUE(GravaPDFGED(nullptr, report, "../NF_123", "Rirod_NotaF", "123", "Nota fiscal"));
    ASSERT_EQ(store.stored.size(), 1);
    EXPECT_EQ(store.stored[0][1], ".._NF_123.PDF");
    EXPECT_EQ(QFileInfo(store.stored[0][0]).path(), pastaRelPDF());
    EXPECT_EQ(store.stored[0].mid(2), (QStringList{"Rirod_NotaF", "123", "Nota fiscal"}));

    EXPECT_TRUE(CopiaArquivoTemp(temp.filePath("nao-existe.pdf"), "x.pdf").isEmpty());
    EXPECT_TRUE(CopiaArquivoTemp(store.stored[0][0], "").isEmpty());
    const QString copy = CopiaArquivoTemp(store.stored[0][0], "copia.pdf");
    EXPECT_EQ(copy, QDir(pastaGED()).filePath("copia.pdf"));
    EXPECT_TRUE(QFile::exists(copy));
}

TEST_F(Relatorios, WorksheetExportOfAReport)
{
    const QString path = ExportaWordExcel(report, true, temp.filePath("contas.xls"), true);
    EXPECT_EQ(path, temp.filePath("contas.XLSX"));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(opened.value(0), path);
}
