// The case-management report of the Mervot installation: the period check,
// a period without rows, the workbook read back by openpyxl (the column
// names in order, money with the "R$" format, empty values as empty cells,
// other clients' and other dates' folders left out) and the preview of the
// same rows without "NºPROCESSO".
#include "case_utilities/rules/gestaoprocesso.h"
#include "case_utilities/screens/tfrm_rel_excel_gestao_processo.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/report/page.h"
#include "support/screentest.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/shellopen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>

namespace lavrix::test {
namespace {

using namespace lavrix::case_utilities;

// Replaces the opening of files with a recorder, so a test can see which workbooks the screen
// would have opened without starting a spreadsheet program.
class GestaoProcessoTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().userCode = QStringLiteral("ANA");
        // The parameter makes KOR the client of the report. It has to be in the table before
        // AtualizarParametros is called, or the call would not find it.
        db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroStr) VALUES ('GestaoProcessosCliente', 'KOR')");
        core::datamGer().AtualizarParametros();
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao) VALUES ('KOR', 'Korvane', 'Korvane SA'), ('OUT', 'Outro', 'Outro')");
        db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('JUR', 'Jurídico')");
        db().exec("INSERT INTO Rirod_FaseP (Codigo, Descricao) VALUES ('INI', 'Inicial')");
        // The dates sit on the edges of March 2024: K-002 at 23:00 on the last day must be
        // included, and K-003 at midnight on 1 April must not. O-001 lies within the period but
        // belongs to another client.
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Setor, FaseP, NumPrc1, UF, Comarca, "
                  "ValorCausa, Dt_Cad, ADV_OUTRAPARTE, PrcDigital) VALUES "
                  "('K-001', 'K', '001', 'KOR', 'JUR', 'INI', '0001234-55.2024.8.26.0100', 'SP', 'São Paulo', 1234.5, "
                  "'2024-03-01 10:30:00', 'Dr. Lima', 1), "
                  "('K-002', 'K', '002', 'KOR', NULL, NULL, 'PROC-2', 'RJ', NULL, NULL, '2024-03-31 23:00:00', NULL, 0), "
                  "('K-003', 'K', '003', 'KOR', NULL, NULL, 'PROC-3', 'RJ', NULL, 10, '2024-04-01 00:00:00', NULL, 0), "
                  "('O-001', 'O', '001', 'OUT', NULL, NULL, 'PROC-9', 'MG', NULL, 99, '2024-03-10 00:00:00', NULL, 0)");
        // Returning true tells the screen that the file was opened. The lambda holds the fixture's
        // address, so it must not outlive the fixture.
        ui_common::setAbreArquivoHook([this](const QString& f) {
            m_abertos << f;
            return true;
        });
    }
    void TearDown() override
    {
        // Both hooks are set outside the fixture and may refer to it or to a test's local
        // variables, so they are removed here even when a test stops early at a failed ASSERT.
        ui_common::setAbreArquivoHook({});
        ui_common::setExibeRelatorio({});
        core::session().userCode.clear();
        ScreenTest::TearDown();
    }
    // Fills in the period as typed text, so the screen's own handling of dates takes part in the
    // test, and chooses between workbook (true) and preview (false). Nothing is generated until
    // Btn_Visualizar is clicked.
    TFrm_Rel_Excel_Gestao_Processo* periodo(const char* de, const char* ate, bool excel)
    {
        auto* w = show(new TFrm_Rel_Excel_Gestao_Processo);
        type(w, "Msk_DataI", QString::fromLatin1(de));
        type(w, "Msk_DataF", QString::fromLatin1(ate));
        w->Chq_Export_Excel->setChecked(excel);
        return w;
    }
    QStringList m_abertos;
};

TEST_P(GestaoProcessoTest, ABadDateOrAnEmptyPeriodStopsBeforeAnyOutput)
{
    // The year has only three digits, as when a masked field is left unfinished. An empty result
    // means that the period is accepted.
    EXPECT_EQ(RecusaPeriodoGestao(QStringLiteral("01/03/202"), QStringLiteral("31/03/2024")), QString::fromUtf8(" Período inválido !"));
    EXPECT_TRUE(RecusaPeriodoGestao(QStringLiteral("01/03/1901"), QStringLiteral("31/03/2024")).isEmpty());
    auto* w = periodo("01/03/202", "31/03/2024", true);
    ASSERT_TRUE(click(w, "Btn_Visualizar"));
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8(" Período inválido !"));
    // An accepted period without folders is reported in the status bar and not in a prompt, and
    // the button must be usable again afterwards.
    w->Msk_DataI->setText(QStringLiteral("01/01/2020"));
    w->Msk_DataF->setText(QStringLiteral("31/12/2020"));
    ASSERT_TRUE(click(w, "Btn_Visualizar"));
    EXPECT_EQ(w->StatusBar1Panel1->text(), QStringLiteral("Nenhum registro encontrado......."));
    EXPECT_TRUE(w->Btn_Visualizar->isEnabled());
    EXPECT_FALSE(w->gerandoPlanilha());
    // The opening hook was never called, so neither the refused period nor the empty one led to a
    // workbook being opened.
    EXPECT_TRUE(m_abertos.isEmpty());
}

TEST_P(GestaoProcessoTest, TheWorkbookAndThePreviewHoldTheSameRowsThePreviewWithoutTheProcessNumber)
{
    // With the last argument 1 the period applies to Dt_Cad, the date given to all the seeded
    // folders; the last test passes 2 to search by Dt_Saida.
    const BuscaGestao b = BuscaGestaoProcessos(db(), FiltroGestaoInstalacao(QDate(2024, 3, 1), QDate(2024, 3, 31), 1));
    ASSERT_TRUE(b.ok) << b.falha.toStdString();
    // Fixes the number of columns and both ends of their order; the size is asserted first because
    // first() and last() need a list that is not empty.
    ASSERT_EQ(b.resultado->colunas.size(), 109);
    EXPECT_EQ(b.resultado->colunas.first().nome, QStringLiteral("CASO"));
    EXPECT_EQ(b.resultado->colunas.last().nome, QStringLiteral("SOMAOBJ"));

    auto* w = periodo("01/03/2024", "31/03/2024", true);
    ASSERT_TRUE(click(w, "Btn_Visualizar"));
    // The workbook is written by a worker after the click returns. Without this wait the checks on
    // the button, the gauge and the opened file would race against it.
    w->aguardaPlanilha();
    EXPECT_TRUE(w->Btn_Visualizar->isEnabled());
    EXPECT_FALSE(w->Gauge->isVisible());
    ASSERT_EQ(m_abertos.size(), 1);
    EXPECT_EQ(m_abertos.first(), w->ultimaPlanilha());
    // Prints the sheet's size, the first eight headings and one line per folder. The cells are
    // found by their heading, so the folder lines do not depend on the column order.
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"),
             {QStringLiteral("-c"),
              QStringLiteral("import openpyxl,sys\nws=openpyxl.load_workbook(sys.argv[1]).active\n"
                             "print(ws.max_column, ws.max_row, ws.row_dimensions[2].height)\n"
                             "h=[c.value for c in ws[1]]\nprint('|'.join(h[:8]))\n"
                             "for r in range(2, ws.max_row+1):\n"
                             "  d={h[i]:c for i,c in enumerate(ws[r])}\n"
                             "  v=d['VALOR DA CAUSA']\n"
                             "  print(d['CASO'].value, d['NºPROCESSO'].value, d['DPTO CLIENTE'].value, d['FASE'].value, v.value, "
                             "v.number_format if v.value is not None else '-', type(d['DATA DE CADASTRO'].value).__name__, "
                             "d['ADVOGADO PARTE CONTRARIA'].value, d['PROCESSO DIGITAL'].value, d['CAUSA RAIZ'].value, sep=';')"),
              w->ultimaPlanilha()});
    ASSERT_TRUE(py.waitForFinished(60000));
    const QStringList linhas = QString::fromUtf8(py.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Four lines are expected: the size, the headings and the two folders K-001 and K-002.
    // Python's error output is shown if the script fails.
    ASSERT_EQ(linhas.size(), 4) << py.readAllStandardError().toStdString();
    // 109 columns and 3 rows, that is one heading row plus two folders; the last number is the
    // height of the first data row.
    EXPECT_EQ(linhas[0], QStringLiteral("109 3 16.0"));
    EXPECT_EQ(linhas[1], QString::fromUtf8("CASO|IDENTIFICADOR DO CLIENTE - VOC|DATA DE CADASTRO|DATA DA DISTRIBUIÇÃO|DATA DE ENTRADA|"
                                           "DATA DA CITAÇÃO|DATA DE ENCERRAMENTO|NºPROCESSO"));
    // The amount is read as the number 1234.5, with "R$" only in the cell's format, and the date
    // as a real datetime. Sector and phase appear by description, not by code, and PrcDigital 1
    // becomes SIM.
    EXPECT_EQ(linhas[2], QString::fromUtf8("K-001;0001234-55.2024.8.26.0100;Jurídico;Inicial;1234.5;\"R$\" #,##0.00_);(\"R$\" #,##0.00);"
                                           "datetime;Dr. Lima;SIM;None"));
    // Empty database values come back as None and not as empty text or zero. The "-" is printed by
    // the script because there is no amount whose format could be shown.
    EXPECT_EQ(linhas[3], QString::fromUtf8("K-002;PROC-2;None;None;None;-;datetime;None;NÃO;None"));

    // The preview of the same period: the same folders, without the process number.
    QStringList impressos;
    QStringList campos;
    ui_common::setExibeRelatorio([&](report::Report& r, const QString& t) {
        EXPECT_EQ(t, QString::fromUtf8("Gestão de Processos"));
        // The cast on a reference throws when the report is of another type, so the test fails
        // there instead of going on with a null pointer.
        auto& banded = dynamic_cast<report::BandedReport&>(r);
        campos = banded.data()->fields();
        impressos = r.prepare().lines();
    });
    w->Chq_Export_Excel->setChecked(false);
    ASSERT_TRUE(click(w, "Btn_Visualizar"));
    // The lines can be read right after the click because the preview is shown, and the hook
    // called, before the click returns; no wait is needed as with the workbook.
    const QString texto = impressos.join(QLatin1Char('\n'));
    EXPECT_TRUE(texto.contains(QLatin1String("K-001")) && texto.contains(QLatin1String("K-002"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QLatin1String("K-003")) || texto.contains(QLatin1String("O-001")));
    // The value and the heading are checked separately: removing only the heading would still
    // print PROC-2.
    EXPECT_FALSE(texto.contains(QLatin1String("PROC-2")));
    EXPECT_FALSE(texto.contains(QString::fromUtf8("NºPROCESSO")));
    // Still the one workbook from before, so the preview did not open a second.
    EXPECT_EQ(m_abertos.size(), 1);
    EXPECT_TRUE(w->StatusBar1Panel1->text().isEmpty());

    // Closed while the worker writes: the window waits for it, and the workbook is whole.
    w->Chq_Export_Excel->setChecked(true);
    ASSERT_TRUE(click(w, "Btn_Visualizar"));
    w->close();
    // The path is already recorded when close() returns. Reading the file again then gives 3 rows,
    // so the closing did not cut the writing short.
    ASSERT_EQ(m_abertos.size(), 2);
    QProcess py2;
    py2.start(QStringLiteral("/usr/bin/python3"),
              {QStringLiteral("-c"), QStringLiteral("import openpyxl,sys\nprint(openpyxl.load_workbook(sys.argv[1]).active.max_row)"),
               m_abertos.last()});
    ASSERT_TRUE(py2.waitForFinished(60000));
    EXPECT_EQ(QString::fromUtf8(py2.readAllStandardOutput()).trimmed(), QStringLiteral("3"));
}

TEST_P(GestaoProcessoTest, TheKindOfDateChoosesTheFoldersAndAFailureKeepsItsOpening)
{
    db().exec("UPDATE Rirod_Pastas SET Dt_Saida = '2024-05-02 00:00:00' WHERE Codigo_Comp = 'K-003'");
    // Start and end are the same day, so the period includes both. K-003 was registered in April
    // and can only be found through the Dt_Saida set above.
    const BuscaGestao b = BuscaGestaoProcessos(db(), FiltroGestaoInstalacao(QDate(2024, 5, 2), QDate(2024, 5, 2), 2));
    ASSERT_TRUE(b.ok);
    ASSERT_EQ(b.resultado->linhas.size(), 1);
    EXPECT_EQ(b.resultado->linhas.first().first().toString(), QStringLiteral("K-003"));
    // A database without the folders' tables: the failure's text keeps its opening.
    TestDatabase vazia(GetParam(), false);
    // The connection is declared after the database it belongs to and is therefore destroyed
    // before it.
    db::Database semTabelas = vazia.connect();
    const BuscaGestao falha = BuscaGestaoProcessos(semTabelas, FiltroGestaoInstalacao(QDate(2024, 5, 2), QDate(2024, 5, 2), 2));
    EXPECT_FALSE(falha.ok);
    // The failure comes back in the result instead of as an exception. Only the opening of the
    // text is compared, up to its carriage return, which leaves the rest free to differ between
    // engines.
    EXPECT_TRUE(falha.falha.startsWith(QStringLiteral("Erro ao executar a procedure \"SP_RIROD_PLANILHA_GESTAO_PROCESSOS_Korvane\".\r")));
}

// Runs the three tests above for each instantiated database parameter; GetParam() in the last one
// passes the same parameter to the second database.
LAVRIX_INSTANTIATE_DB_TEST(GestaoProcessoTest);
} // namespace
} // namespace lavrix::test
