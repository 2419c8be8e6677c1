// "Exportar Fichas": the transfer records read back by an independent struct
// reader, "&Abrir" keeping or emptying an existing file, a folder that does
// not exist, and "&Transferir" through the screen, declined and confirmed.
#include "faturafixture.h"

#include "billing/rules/exportacaofichas.h"
#include "billing/screens/registrofaturaficha.h"
#include "billing/screens/tform_fatura.h"
#include "platform/report/bandedreport.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/screenregistry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>

namespace lavrix::test {
namespace {

using namespace lavrix::billing;

// The file is read by a separate Python process and not by the writer's own code, so an error in
// the record layout cannot cancel itself out. Records come back as a JSON array in file order. A
// nonzero exit is reported with the script's error text but does not stop the helper, and output
// that is not a JSON array gives an empty one.
QJsonArray leTransferencia(const QString& caminho)
{
    QProcess p;
    p.start("/usr/bin/python3", {LAVRIX_TESTS_DIR "/support/registro_transferencia.py", caminho});
    p.waitForFinished(60000);
    const QByteArray saida = p.readAllStandardOutput();
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(saida).array();
}

// Two fields are longer than the transfer keeps: the 40 letter folder is read back as 35 and the
// 300 letter history as 255. The remark is left to the caller because its length decides how many
// pieces it fills.
FichaFaturamento fichaExportada(int numero, const QString& obs)
{
    FichaFaturamento f;
    f.numero = numero;
    f.advogado = "ANA";
    f.cliente = "Ação & Cia";
    f.tipo = "CONS";
    f.setor = "S1";
    f.tempo = "01:30";
    f.pasta = QString(40, 'P'); // cut at 35
    f.unidade = "U1";
    f.prConta = "K1";
    f.tempoSimplificado = "01:00";
    f.obs = obs;
    f.hist = QString(300, 'h');
    f.data = QDateTime(QDate(2026, 3, 10), QTime(18, 0));
    f.valor = Currency(200);
    f.valorT = Currency(300);
    f.quant = Currency(1);
    f.mov = 7;
    f.tipoF = 1;
    return f;
}

class ExportacaoFichas : public FaturaFixture {
protected:
    void SetUp() override
    {
        FaturaFixture::SetUp();
        // A skip or fatal failure in the base class returns from that function only, so it is
        // checked here before the data module is touched.
        if (IsSkipped() || HasFatalFailure()) return;
        // The audit rows go through the data module's record sets: opened on this test's database.
        core::datamGer().Fecha();
    }
    void TearDown() override
    {
        // Closed first, so that no record set stays open while the base class tears down.
        core::datamGer().Fecha();
        FaturaFixture::TearDown();
    }
    QTemporaryDir pasta;
};

TEST_P(ExportacaoFichas, RecordsAsTheImportReadsThem)
{
    const QString caminho = pasta.filePath("fichas.txt");
    ArquivoTransferenciaFichas arquivo;
    ASSERT_TRUE(arquivo.abre(caminho));
    // grava closes the file itself after the last record, so it can be read back straight away.
    arquivo.grava({fichaExportada(5, QString(600, 'o')), fichaExportada(6, QString(1600, 'x'))}, "BETO", "EXP100326180000");
    EXPECT_FALSE(arquivo.aberto());
    const QJsonArray r = leTransferencia(caminho);
    ASSERT_EQ(r.size(), 2);
    const QJsonObject a = r[0].toObject();
    EXPECT_EQ(a["numero"].toString(), "5");
    EXPECT_EQ(a["cliente"].toString(), "Ação & Cia");
    EXPECT_EQ(a["usuario"].toString(), "BETO");
    EXPECT_EQ(a["lote"].toString(), "EXP100326180000");
    EXPECT_EQ(a["pasta"].toString(), QString(35, 'P'));
    EXPECT_EQ(a["livre"].toString(), "");
    EXPECT_EQ(a["hist"].toString().size(), 255);
    QList<int> partes;
    for (const char* k : {"obs1", "obs2", "obs3", "obs4", "obs5", "obs6"}) partes << a[k].toString().size();
    // 600 letters fill two pieces of 255 and leave 90 for the third.
    EXPECT_EQ(partes, (QList<int>{255, 255, 90, 0, 0, 0}));
    // The date is a day count from 30/12/1899: 10 March 2026 is day 46091, and 18 of 24 hours add
    // 0.75.
    EXPECT_DOUBLE_EQ(a["data"].toDouble(), 46091.75); // 10/03/2026 18:00
    EXPECT_DOUBLE_EQ(a["valort"].toDouble(), 300);
    EXPECT_EQ(a["mov"].toInt(), 7);
    EXPECT_EQ(a["tipof"].toInt(), 1);
    EXPECT_EQ(a["status"].toInt(), 0);
    EXPECT_DOUBLE_EQ(a["real5"].toDouble(), 0);
    EXPECT_TRUE(a["zeros"].toBool());
    const QJsonObject b = r[1].toObject();
    // Six pieces of 255 hold 1530 letters, so the last 70 of the 1600 are dropped.
    EXPECT_EQ(b["obs6"].toString().size(), 255); // cut at 1530
    EXPECT_TRUE(b["zeros"].toBool());
}

TEST_P(ExportacaoFichas, AnExistingFileIsKeptOrEmptiedAndAMissingFolderIsTold)
{
    const QString caminho = pasta.filePath("fichas.txt");
    ArquivoTransferenciaFichas arquivo;
    ASSERT_TRUE(arquivo.abre(caminho));
    arquivo.grava({fichaExportada(1, {})}, "ANA", "EXP1");
    // Answers are queued before the call that asks. No keeps the old record, and the next grava
    // appends after it.
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(arquivo.abre(caminho));
    EXPECT_EQ(prompts.lastText(), "O arquivo já existe e contém dados. Deseja apagar os dados?");
    arquivo.grava({fichaExportada(2, {}), fichaExportada(3, {})}, "ANA", "EXP2");
    // Records have a fixed length of 2328 bytes: one kept and two appended make three.
    EXPECT_EQ(QFileInfo(caminho).size(), 3 * 2328);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(arquivo.abre(caminho));
    arquivo.grava({fichaExportada(4, {})}, "ANA", "EXP3");
    // After Yes the first record is number 4; had the file been kept, it would still be number 1.
    EXPECT_EQ(leTransferencia(caminho)[0].toObject()["numero"].toString(), "4");

    const QString semPasta = pasta.filePath("nao/existe.txt");
    EXPECT_FALSE(arquivo.abre(semPasta));
    EXPECT_EQ(prompts.lastText(), "Arquivo " + semPasta + " não pode ser aberto.");
}

TEST_P(ExportacaoFichas, TransferThroughTheScreen)
{
    registraFaturaFicha();
    QStringList vistos;
    // The hook receives the report in place of a viewer and adds two entries for it, the title and
    // then the page text.
    ui_common::setExibeRelatorio([&](report::Report& r, const QString& titulo) {
        vistos << titulo << r.prepare().lines().join('\n');
    });
    // The hook refers to the local list, so it must be removed even when an ASSERT leaves the test
    // early.
    const auto limpa = qScopeGuard([] { ui_common::setExibeRelatorio(nullptr); });
    ficha("C1");
    ficha("C1");
    auto* w = show(dynamic_cast<TForm_Fatura*>(ui_common::createScreen("TForm_Fatura", nullptr, "inicia(1)")));
    ASSERT_TRUE(w);
    type(w, "Editraz", "C1");
    type(w, "MaskEdit1", "01032026");
    type(w, "MaskEdit2", "31032026");
    type(w, "MaskEdit3", "10042026");
    type(w, "MaskEdit4", "10042026");
    ASSERT_TRUE(click(w, "SpeedButton3"));
    ASSERT_EQ(w->fichas().size(), 2u);
    find<QTabWidget>(w, "PageControl1")->setCurrentIndex(2);
    const QString caminho = pasta.filePath("saida.txt");
    type(w, "Edit9", caminho);
    // The transfer button stays disabled until Button2 has opened the file.
    EXPECT_FALSE(isEnabled(w, "Button1"));
    ASSERT_TRUE(click(w, "Button2"));

    // Declined: the records are in the file, the time sheets stay open, the audit row is written.
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "Button1"));
    EXPECT_EQ(leTransferencia(caminho).size(), 2);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_FichaT WHERE Status = 0").toInt(), 2);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'Exportar' AND Operacao = 'Final'").toInt(), 1)
        << prompts.texts().join("|").toStdString();
    EXPECT_FALSE(isEnabled(w, "Button1"));

    // Confirmed with the voucher, no credit entry: the time sheets are charged under the batch.
    prompts.answer(ui::Answer::No); // keep the old records
    ASSERT_TRUE(click(w, "Button2"));
    // The answers are used in order: charge the time sheets, print the voucher, no credit entry.
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes).answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "Button1"));
    const QJsonArray r = leTransferencia(caminho);
    // Two records kept from the declined run and two new ones. The last therefore carries the
    // second run's batch.
    ASSERT_EQ(r.size(), 4);
    const QString lote = r[3].toObject()["lote"].toString();
    // "EXP" and twelve digits make 15 characters, as in EXP100326180000.
    EXPECT_TRUE(lote.startsWith("EXP") && lote.size() == 15) << lote.toStdString();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_FichaT WHERE Status = 1 AND Fatura = :l AND Hist LIKE '%Ficha exportada em%'",
                     {{"l", lote}})
                  .toInt(),
              2);
    // One title and one text: the declined run printed no voucher.
    ASSERT_EQ(vistos.size(), 2);
    EXPECT_EQ(vistos[0], "COMPROVANTE");
    EXPECT_TRUE(vistos[1].contains("Comprovante de exportação número " + lote + " de Fichas Tempo")) << vistos[1].toStdString();
    EXPECT_EQ(w->fichas().size(), 0u); // charged time sheets leave the list
}

LAVRIX_INSTANTIATE_DB_TEST(ExportacaoFichas);

} // namespace
} // namespace lavrix::test
