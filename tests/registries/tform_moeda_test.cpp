// The currency registry and the values screen driven through their
// controls on both engines: the record panel rules, the symbol-change
// warning, the delete with its values, the saves with their recalculation
// (the base-row collision included), the delete that recomputes, the
// spreadsheet import (fixtures by openpyxl and xlwt) and export (read back
// by openpyxl) and the object recalculation behind its service.
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/services/recalculovalorobjetos.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "registries/registerregistries.h"
#include "registries/rules/valoresmoeda.h"
#include "registries/screens/tform_moeda.h"
#include "registries/screens/tform_moedavalor.h"
#include "support/screentest.h"
#include "support/sheetfixture.h"
#include "ui_common/shellopen.h"

#include "registriestest.h"

#include <QComboBox>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

using namespace lavrix;
using namespace lavrix::registries;
using ui::Answer;

namespace {

// Drives the currency record screen and the currency values screen as a user would: fields are
// filled, buttons clicked, and results checked both in the prompts shown and in the database rows
// left behind. The fixture opens an administrator session and gives the tests helpers that seed
// parameters and currencies, open the values screen and enter a value. Answers are queued on the
// shared prompts object before the click that triggers the questions, and its records pile up
// until cleared, so tests clear it before checking exact or empty lists. Seed rows go in before
// the screen that reads them is opened.
class Moedas : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure inside the base SetUp only returns from that function, so it has
        // to be checked here before touching the session or the database.
        if (IsSkipped() || HasFatalFailure()) return;
        registries::registerRegistries();
        core::session().access = QString::fromLatin1(core::access::Administrador);
        core::session().userCode = QStringLiteral("ADM");
        // Audit rows go straight to this test's database.
        core::datamGer().lookup(QStringLiteral("TAudit"))->close();
    }
    void TearDown() override
    {
        // The installed service and the file-opening hook outlive a single test. The hook's lambda
        // holds a reference to a local of the export test, and the service class is local to its
        // own test, so both are dropped here before the base teardown.
        core::installService<core::RecalculoValorObjetos>(nullptr);
        ui_common::setAbreArquivoHook(nullptr);
        core::session().clear();
        ScreenTest::TearDown();
    }
    // Stores a boolean parameter as 'V' and then replaces the in-memory cache with an empty one,
    // so values cached earlier do not hide the new row. Tests call it before opening the screen.
    void parametro(const char* nome)
    {
        db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES (:n, 'V')", {{"n", QString::fromLatin1(nome)}});
        core::datamGer().parametros() = core::ParameterCache();
    }
    // The symbol doubles as the description. The kind uses the same numbering as the cbTipo
    // positions: 1 is an index, as for IPCX.
    void moeda(int codigo, const char* simbolo, int tipo)
    {
        db().exec("INSERT INTO Rirod_Moeda (Codigo, Simbolo, Descricao, Moeda_Indice) VALUES (:c, :s, :s, :t)",
                  {{"c", codigo}, {"s", simbolo}, {"t", tipo}});
    }
    // The currency must already be in the table: findText gives -1 for an unknown symbol, which
    // would leave the combo with no selection when BtLocaliza is clicked.
    TForm_MoedaValor* abreValores(const char* simbolo)
    {
        auto* w = show(new TForm_MoedaValor);
        w->DBLookupComboBox1->setCurrentIndex(w->DBLookupComboBox1->findText(QString::fromLatin1(simbolo)));
        click(w, "BtLocaliza");
        return w;
    }
    // Dates are typed as bare digits, so 31012021 is stored as 31/01/2021. The result of BTgrava
    // is not checked, because some callers expect the save to be refused; they then have to cancel
    // or save again themselves.
    void insereValor(TForm_MoedaValor* w, const char* data, const char* valor)
    {
        EXPECT_TRUE(click(w, "BTinsere"));
        type(w, "edtData", QString::fromLatin1(data));
        type(w, "edtValor", QString::fromLatin1(valor));
        click(w, "BTgrava");
    }
    // Each entry reads date|accumulated factor|system flag, with the flag at 1 for the base row
    // and 0 for entered values.
    QStringList linhas(const char* simbolo) { return test::linhasValorMoeda(db(), QString::fromLatin1(simbolo)); }
};

TEST_P(Moedas, RegistrySavesIntegerCodesFollowsTheKindAndDeletesWithValues)
{
    auto* w = show(new TForm_Moeda);
    EXPECT_FALSE(isEnabled(w, "BTgrava"));
    ASSERT_TRUE(click(w, "BTinsere"));
    // The code can be typed only while the record is new; after the save below the same field is
    // read-only.
    EXPECT_FALSE(w->edtCodigo->isReadOnly());
    type(w, "edtCodigo", "12");
    type(w, "edtSimbolo", "IPX");
    type(w, "edtDescricao", "Índice X");
    w->cbTipo->setCurrentIndex(1);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so the signal is
    // raised by hand to make the screen react to the new kind.
    emit w->cbTipo->activated(1);
    EXPECT_EQ(w->cbJuros->count(), 3); // "Composto" only for an index
    click(w, "BTgrava");
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_EQ(scalar("SELECT Codigo FROM Rirod_Moeda WHERE Simbolo = 'IPX'").toInt(), 12);
    EXPECT_EQ(scalar("SELECT calc_automatico FROM Rirod_Moeda WHERE Codigo = 12").toInt(), 0);
    EXPECT_EQ(scalar("SELECT tipo_correcao_taxa FROM Rirod_Moeda WHERE Codigo = 12").toInt(), 0);
    EXPECT_TRUE(w->edtCodigo->isReadOnly());

    // A factor: two interest choices and the period with "Pró-rata ".
    w->cbTipo->setCurrentIndex(2);
    emit w->cbTipo->activated(2);
    EXPECT_EQ(w->cbJuros->count(), 2);
    EXPECT_TRUE(w->cbPeriodoFator->isVisibleTo(w));
    EXPECT_FALSE(w->cbPeriodo->isVisibleTo(w));
    // Cancelling drops the switch to factor, so the symbol edit that follows starts from the saved
    // index record.
    click(w, "BTcancel");

    // A symbol change warns; No keeps the old one.
    type(w, "edtSimbolo", "IPY");
    prompts.answer(Answer::No);
    click(w, "BTgrava");
    EXPECT_TRUE(prompts.lastText().startsWith("Atenção!\rO símbolo IPX está sendo alterado para IPY."));
    click(w, "BTcancel");
    EXPECT_EQ(scalar("SELECT Simbolo FROM Rirod_Moeda WHERE Codigo = 12").toString(), "IPX");

    // Delete: the question, then the one about its values.
    db().exec("INSERT INTO Rirod_ValorMoeda (Data, Codigo, CodigoM, ValorIndice, Sistema) VALUES (:d, 12, 'IPX', 1, 0)",
              {{"d", QDateTime(QDate(2021, 1, 1), QTime(0, 0))}});
    // The list of texts is compared whole below, so the earlier symbol warning must be gone first.
    // The two answers are used in order: one for the record, one for its values.
    prompts.clear();
    prompts.answer(Answer::Yes).answer(Answer::Yes);
    click(w, "Btapaga");
    EXPECT_EQ(prompts.texts(), QStringList({"Apagar este registro?", "Deseja apagar todos os valores de cotações já cadastrados para IPX?"}));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Moeda").toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ValorMoeda").toInt(), 0);
}

TEST_P(Moedas, DeleteNeedsItsAccess)
{
    moeda(1, "USX", 0);
    // Replaces the administrator access from SetUp before the screen is created, so the screen
    // works under the restricted access from the start.
    core::session().access = QStringLiteral("D5");
    auto* w = show(new TForm_Moeda);
    click(w, "Btapaga");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Moeda").toInt(), 1);
    // Some message must appear, but not the confirmation: the refusal comes before the user is
    // asked anything, and the row stays.
    ASSERT_FALSE(prompts.records().isEmpty());
    EXPECT_FALSE(prompts.texts().contains("Apagar este registro?"));
}

TEST_P(Moedas, ValuesAreSavedWithTheirAccumulationAndTheBasicCurrencyIsRefused)
{
    moeda(1, "R$", 0);
    moeda(10, "IPCX", 1);
    auto* w = abreValores("R$");
    EXPECT_EQ(prompts.lastText(), "Não é possivel atribuir valores para a moeda básica.");
    // A refused currency leaves the screen with no current code, and so with inserting disabled.
    EXPECT_EQ(w->codigo(), 0);
    EXPECT_FALSE(isEnabled(w, "BTinsere"));
    prompts.clear();

    w->DBLookupComboBox1->setCurrentIndex(w->DBLookupComboBox1->findText("IPCX"));
    click(w, "BtLocaliza");
    EXPECT_EQ(w->windowTitle(), "Valores de  IPCX");
    insereValor(w, "31012021", "1");
    insereValor(w, "28022021", "2");
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
    // The first value creates a base row one day earlier at 1000. Each percentage then compounds
    // on the row before: 1000 × 1.01 = 1010, and 1010 × 1.02 = 1030.2.
    EXPECT_EQ(linhas("IPCX"), QStringList({"30/01/2021|1000.0000|1", "31/01/2021|1010.0000|0", "28/02/2021|1030.2000|0"}));
    EXPECT_EQ(w->Tvalor->recordCount(), 2); // the base row is never listed
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TMoeda' AND Operacao = 'Inclusao' "
                     "AND Cliente = 'IPCX' AND par5 = '28/02/2021'").toInt(), 1);

    // 0 cancels; a missing date and a missing value stop the save.
    insereValor(w, "31032021", "0");
    EXPECT_TRUE(prompts.records().isEmpty());
    // A zero value ends the insert quietly: no message, and the dataset is back in browse state
    // rather than waiting for a correction.
    EXPECT_EQ(w->Tvalor->state(), db::DataSetState::Browse);
    insereValor(w, "", "3");
    EXPECT_EQ(prompts.lastText(), "Data inválida !");
    click(w, "BTcancel");
    insereValor(w, "31032021", "");
    EXPECT_EQ(prompts.lastText(), "Valor inválido !");
    click(w, "BTcancel");
    // Still the base row and two values, so none of the three attempts above stored anything.
    EXPECT_EQ(linhas("IPCX").size(), 3);

    // A value on the base row's day: the first save makes way and asks again,
    // the second stores it and the base row moves one day back.
    prompts.clear();
    insereValor(w, "30012021", "1");
    EXPECT_EQ(prompts.lastText().toStdString(), "ATENÇÃO!!!! Ocorreu um erro ao gravar esse índice. Clique no botão \"Gravar\" novamente.");
    // The record stays in edit with what was typed, so the second attempt is just another click on
    // BTgrava, not a new insert.
    EXPECT_TRUE(w->Tvalor->isEditing());
    prompts.clear();
    click(w, "BTgrava");
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
    // The new 1% on 30/01 shifts the whole chain: 1000 → 1010 on 30/01, 1010 × 1.01 = 1020.1 on
    // 31/01, and 1020.1 × 1.02 = 1040.502 on 28/02.
    EXPECT_EQ(linhas("IPCX"), QStringList({"29/01/2021|1000.0000|1", "30/01/2021|1010.0000|0", "31/01/2021|1020.1000|0",
                                           "28/02/2021|1040.5020|0"}));

    // Deleting a middle value recomputes every later factor at once.
    ASSERT_TRUE(w->Tvalor->locate("Data", QDateTime(QDate(2021, 1, 31), QTime(0, 0))));
    prompts.answer(Answer::Yes);
    click(w, "Btapaga");
    // With 31/01 gone, February compounds directly on 30/01: 1010 × 1.02 = 1030.2. The base row
    // stays on 29/01.
    EXPECT_EQ(linhas("IPCX"), QStringList({"29/01/2021|1000.0000|1", "30/01/2021|1010.0000|0", "28/02/2021|1030.2000|0"}));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TMoeda' AND Operacao = 'Exclusao' "
                     "AND par5 = '31/01/2021'").toInt(), 1);
}

TEST_P(Moedas, ImportKeepsOrReplacesAndExportReadsBackUnchanged)
{
    parametro("CorrecaoAutomatica");
    moeda(10, "IPCX", 1);
    QTemporaryDir dir;
    const QString xlsx = dir.filePath("valores.xlsx");
    const QString xls = dir.filePath("valores.xls");
    // Covers a heading row, a true date cell next to a date written as text, and a number written
    // as text with a decimal comma.
    test::escrevePlanilha(xlsx, R"([["Data", "Valor"], [{"date": "2021-01-31"}, 1], ["28/02/2021", "2,5"]])");
    // Has no heading. Its first date repeats one from the other sheet with a different value,
    // which tells keep from replace, and its second value carries six decimals.
    test::escrevePlanilha(xls, R"([[{"date": "2021-01-31"}, 9], [{"date": "2021-03-31"}, 1.123456]])");
    auto* w = abreValores("IPCX");
    ASSERT_TRUE(w->gbImportar->isVisibleTo(w));

    prompts.answerFile(xlsx);
    click(w, "BtSelecionaPlanilha");
    ASSERT_TRUE(isEnabled(w, "BtImportar")) << prompts.lastText().toStdString();
    // The first answer picks the mode, No to keep existing values and Yes to replace them; the
    // second confirms the import.
    prompts.answer(Answer::No).answer(Answer::Yes); // keep mode, confirm
    click(w, "BtImportar");
    // The heading row is reported as a bad line, but the import carries on with the rows below it.
    EXPECT_TRUE(prompts.texts().contains("Erro ao processar a linha 1 Data Data Valor Valor"));
    EXPECT_EQ(prompts.lastText(), "Importação finalizada!");
    // The text "2,5" was read as 2.5%: 1010 × 1.025 = 1035.25.
    EXPECT_EQ(linhas("IPCX"), QStringList({"30/01/2021|1000.0000|1", "31/01/2021|1010.0000|0", "28/02/2021|1035.2500|0"}));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Importacao' AND Cliente = 'IPCX'").toInt(), 1);

    // Keep mode skips a listed date; replace mode overwrites it.
    prompts.clear();
    prompts.answerFile(xls);
    click(w, "BtSelecionaPlanilha");
    prompts.answer(Answer::No).answer(Answer::Yes);
    click(w, "BtImportar");
    // The sheet offers 9 for 31/01, but the stored 1 stays, while the unlisted 31/03 is added.
    EXPECT_EQ(scalar("SELECT ValorIndice FROM Rirod_ValorMoeda WHERE CodigoM = 'IPCX' AND Data = :d",
                     {{"d", QDateTime(QDate(2021, 1, 31), QTime(0, 0))}}).toDouble(), 1.0);
    // Compared as whole millionths, 1.123456 becoming 1123456, so all six decimals are checked
    // without floating-point noise.
    EXPECT_EQ(MilionesimosDe(scalar("SELECT ValorIndice FROM Rirod_ValorMoeda WHERE CodigoM = 'IPCX' AND Data = :d",
                                    {{"d", QDateTime(QDate(2021, 3, 31), QTime(0, 0))}})), 1123456);
    prompts.answerFile(xls);
    click(w, "BtSelecionaPlanilha");
    prompts.answer(Answer::Yes).answer(Answer::Yes);
    click(w, "BtImportar");
    EXPECT_EQ(scalar("SELECT ValorIndice FROM Rirod_ValorMoeda WHERE CodigoM = 'IPCX' AND Data = :d",
                     {{"d", QDateTime(QDate(2021, 1, 31), QTime(0, 0))}}).toDouble(), 9.0);
    // Snapshot taken after the replace, to be compared with the table once the exported file has
    // been imported again.
    const QStringList antes = linhas("IPCX");

    // Export: the file goes to the default program; read back with openpyxl.
    const QString exportada = dir.filePath("exportada.xlsx");
    QString aberto;
    // Records the path instead of launching a program, and returns true to report that the file
    // was opened.
    ui_common::setAbreArquivoHook([&](const QString& p) {
        aberto = p;
        return true;
    });
    prompts.answerFile(exportada);
    click(w, "BtExportar");
    EXPECT_EQ(aberto, exportada);
    QProcess p;
    // Date cells are turned into dd/mm/yyyy text because JSON has no date type, and only the first
    // two columns are kept.
    p.start("/usr/bin/python3", {"-c", R"(
import json, sys, openpyxl, datetime
ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
print(json.dumps([[c.value.strftime("%d/%m/%Y") if isinstance(c.value, datetime.datetime) else c.value
                   for c in row[:2]] for row in ws.iter_rows()]))
)", exportada});
    p.waitForFinished(60000);
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QJsonArray rows = QJsonDocument::fromJson(p.readAllStandardOutput()).array();
    // Three rows for the three entered values, so the export carries neither a heading nor the
    // base row. It must hold before the rows are indexed.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].toArray()[0].toString(), "31/01/2021");
    EXPECT_EQ(rows[0].toArray()[1].toDouble(), 9.0);
    EXPECT_EQ(rows[2].toArray()[1].toDouble(), 1.123456);

    // Re-imported in replace mode, nothing changes.
    prompts.answerFile(exportada);
    click(w, "BtSelecionaPlanilha");
    prompts.answer(Answer::Yes).answer(Answer::Yes);
    click(w, "BtImportar");
    EXPECT_EQ(linhas("IPCX"), antes);
}

TEST_P(Moedas, ObjectRecalculationRunsTheInstalledServicePerObject)
{
    parametro("UsaValoresObjetoDet");
    moeda(10, "IPCX", 1);
    db().exec("INSERT INTO Rirod_ValorMoeda (Data, Codigo, CodigoM, ValorIndice, Sistema) VALUES (:d, 10, 'IPCX', 1, 0)",
              {{"d", QDateTime(QDate(2021, 1, 31), QTime(0, 0))}});
    auto* w = abreValores("IPCX");
    click(w, "BtAtualizaObjetos");
    // No service has been installed yet, so the button ends in the standard "not available"
    // message.
    EXPECT_EQ(prompts.lastText(), core::notAvailableMessage());

    struct Recalculo : core::RecalculoValorObjetos {
        QList<int> ids;
        void AjustaValorObjetoComFuncoes(int id, const QString& pasta) override
        {
            EXPECT_TRUE(pasta.isEmpty());
            ids << id;
        }
    };
    auto servico = std::make_shared<Recalculo>();
    // Registered under the interface type, the one SetUp's counterpart clears. The test keeps its
    // own shared pointer so it can read the ids afterwards.
    core::installService<core::RecalculoValorObjetos>(servico);
    prompts.clear();
    prompts.answer(Answer::Yes);
    click(w, "BtAtualizaObjetos");
    // The service is present, but no object uses IPCX yet, so the run ends with this notice.
    EXPECT_EQ(prompts.lastText(), "Não foram encontrados registros a serem processados!");

    const QVariant a = db().scalar("INSERT INTO Rirod_ObjetosMov (Codigo_Comp, moeda_correcao) VALUES ('P1', 'IPCX') RETURNING Id_ObjetoMov");
    const QVariant b = db().scalar("INSERT INTO Rirod_ObjetosMov (Codigo_Comp, moeda_correcao) VALUES ('P1', 'IPCX') RETURNING Id_ObjetoMov");
    // An object corrected by another currency, which must not reach the service.
    db().exec("INSERT INTO Rirod_ObjetosMov (Codigo_Comp, moeda_correcao) VALUES ('P1', 'OUTRO')");
    prompts.clear();
    prompts.answer(Answer::Yes);
    click(w, "BtAtualizaObjetos");
    // One call for each IPCX object, in insertion order, with the OUTRO object left out.
    EXPECT_EQ(servico->ids, QList<int>({a.toInt(), b.toInt()}));
    EXPECT_EQ(prompts.lastText(), "Finalizada a atualização de valores dos objetos!");
    // The run is logged once for the currency, not once for each of the two objects.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Recálculo Vr. Objeto' AND par1 = 'IPCX'").toInt(), 1);

    // A save asks whether to recalculate; No leaves the objects alone.
    servico->ids.clear();
    prompts.clear();
    prompts.answer(Answer::No);
    insereValor(w, "28022021", "2");
    EXPECT_EQ(prompts.lastText(), "Foi feita alteração/inclusão no cadastro de Cotação de Moedas.\rDeseja fazer o recálculo "
                                  "de valores dos objetos?");
    EXPECT_TRUE(servico->ids.isEmpty());
}

// TEST_P bodies run only when the suite is instantiated with parameters, so a new test in this
// fixture needs no registration of its own.
LAVRIX_INSTANTIATE_DB_TEST(Moedas);

} // namespace
