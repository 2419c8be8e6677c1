// The value histories: a folder's prognosis entries (checks in their order,
// the new entry's folder and user, the audit rows, "OK" that only closes,
// the "Prognóstico" button of the lawsuit tab) and an object's provision
// changes (newest first, the export read back by openpyxl, the notice for
// an object without loss possibility); on both engines.
#include "pastatest.h"

#include "contextofalso.h"
#include "folders/histories/tfrm_historicovalorprognostico_pasta.h"
#include "folders/histories/tfrmhistvalorprovisaoobjmov.h"
#include "folders/lawsuits/abaprocesso.h"
#include "ui_common/grids/grid.h"
#include "ui_common/shellopen.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

namespace lavrix::test {
namespace {

// Drives the prognosis dialog, the lawsuit tab's button and the provision dialog by clicks and
// field values, then checks the tables, the recorded prompts and the exported workbook. SetUp
// seeds a user, a currency and two loss possibilities and looks up the folder; the tests reach the
// folder through idPasta and the user through the global session. The inherited prompts object
// records messages and hands out queued answers, so an answer has to be queued before the action
// that asks for it.
class HistoricosTest : public PastaTest {
protected:
    void SetUp() override
    {
        PastaTest::SetUp();
        // A skip or fatal failure in the base only returns from the base's own function, so it has
        // to be tested here before the database is touched.
        if (IsSkipped() || HasFatalFailure()) return;
        if (!db().columnExists("Rirod_P_Sucesso", "PS_Id")) db().exec("ALTER TABLE Rirod_P_Sucesso ADD PS_Id INTEGER");
        db().exec("INSERT INTO Rirod_P_Sucesso (PS_Id, Codigo, Descricao) VALUES (1, 'Provável', 'Perda provável'), "
                  "(2, 'Remota', 'Perda remota')");
        db().exec("INSERT INTO Rirod_Moeda (Codigo, Descricao, Simbolo, tipo_correcao_taxa) VALUES (1, 'Real', 'R$', 0)");
        db().exec("INSERT INTO Rirod_Sistema (Codigo, Nome) VALUES ('ana', 'Ana Souza')");
        // Read back after the insert because the session holds the numeric id, not the code 'ana';
        // the saved entry is later matched against this id.
        core::session().userId = scalar("SELECT id_usuario FROM Rirod_Sistema WHERE Codigo = 'ana'").toInt();
        existente();
        idPasta = scalar("SELECT id_pasta FROM Rirod_Pastas WHERE Codigo_Comp = '00042-000001'").toInt();
    }
    void TearDown() override
    {
        // The hook is global, so it is cleared here lest one test's lambda serve the next.
        ui_common::setAbreArquivoHook({});
        PastaTest::TearDown();
    }
    folders::TFrm_HistoricoValorPrognostico_Pasta* prognostico()
    {
        auto* f = show(new folders::TFrm_HistoricoValorPrognostico_Pasta);
        f->Inicia(idPasta);
        return f;
    }
    // Gives the texts recorded since the last clear(), in order, so one comparison checks both the
    // wording and that no other message came up.
    QStringList mensagens()
    {
        QStringList r;
        for (const auto& p : prompts.records()) r << p.text;
        return r;
    }

    int idPasta = 0;
};

TEST_P(HistoricosTest, PrognosisEntryChecksInOrderThenSavesWithAudit)
{
    auto* f = prognostico();
    const QString moeda = "Atenção, é obrigatório informar a \"Moeda\".";
    const QString possibilidade = "Atenção, é obrigatório informar a \"Possibilidade de Perda\".";
    const QString valor = "Atenção, o valor prognóstico deve ser maior que R$ 0,00.";
    // QVariant lets a case leave a field null as well as set it to 0; the possibility check has to
    // refuse both.
    struct Caso {
        QVariant moeda, possibilidade, valor;
        QString mensagem;
    } casos[] = {
        {{}, {}, 0, moeda}, // the currency is looked at first
        {1, {}, 0, possibilidade},
        {1, 0, 100, possibilidade},
        {1, 2, 0, valor},
        {1, 2, -5, valor},
    };
    // One insert serves all the cases: a refused save keeps the record in editing, so each case
    // just overwrites the three fields.
    ASSERT_TRUE(click(f, "btnInserir"));
    for (const Caso& c : casos) {
        prompts.clear();
        f->qryPadrao->setValue("HVP_ID_M_ID", c.moeda);
        f->qryPadrao->setValue("HVP_ID_PS_ID", c.possibilidade);
        f->qryPadrao->setValue("VlPrognostico", c.valor);
        click(f, "btnGravar");
        // Exactly one message is expected. The first case breaks all three rules, so a longer list
        // would mean the checks went on after the first refusal.
        EXPECT_EQ(mensagens(), QStringList{c.mensagem});
        EXPECT_TRUE(f->qryPadrao->isEditing());
    }
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Hist_ValorPrognostico"), 0);
    // A valid entry: the folder and the user come from the dialog.
    prompts.clear();
    // Currency 1 and possibility 2 are still in the record from the last refused case, so only the
    // value and the date are needed to complete it.
    f->qryPadrao->setValue("VlPrognostico", 1500.5);
    f->qryPadrao->setValue("DataHistorico", QDateTime(QDate(2026, 3, 1), QTime()));
    ASSERT_TRUE(click(f, "btnGravar"));
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Hist_ValorPrognostico WHERE HVP_ID_P_ID = :p AND HVP_ID_S_ID = :u "
                    "AND HVP_ID_PS_ID = 2 AND HVP_ID_M_ID = 1",
                    {{"p", idPasta}, {"u", core::session().userId}}),
              1);
    EXPECT_EQ(f->qryPadrao->value("Usuario_Ext").toString(), "Ana Souza");
    db::Query q = db().select("SELECT par1, par2 FROM Rirod_AUDIT WHERE Arquivo = 'Hist_ValorPrognostico'");
    ASSERT_TRUE(q.next());
    // The audit keeps readable text, not raw data: 1500.5 becomes "1.500,50" and possibility 2
    // becomes its description.
    EXPECT_EQ(q.text("par1"), "1.500,50");
    EXPECT_EQ(q.text("par2"), "Remota");
    // Edit and delete leave their rows too.
    ASSERT_TRUE(click(f, "btnEditar"));
    f->qryPadrao->setValue("VlPrognostico", 1800);
    ASSERT_TRUE(click(f, "btnGravar"));
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(f, "btnApagar"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Hist_ValorPrognostico"), 0);
    // Exactly three rows: the refused saves above left no audit behind.
    EXPECT_EQ(auditoria("Hist_ValorPrognostico"), (QStringList{"Inserir", "Editar", "Apagar"}));
}

TEST_P(HistoricosTest, PrognosisInsertNeedsUserAndFolderAndOkOnlyCloses)
{
    auto* f = prognostico();
    // The user is removed after Inicia and the insert is still refused, so the check looks at the
    // session at the moment of the click.
    core::session().userId = 0;
    click(f, "btnInserir");
    EXPECT_FALSE(f->qryPadrao->isEditing());
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_TRUE(prompts.records().at(0).text.contains("código interno do usuário logado"));
    // With a user back in the session, the next refusal can only come from the folder, which
    // Inicia(0) leaves unset.
    core::session().userId = 1;
    prompts.clear();
    auto* semPasta = show(new folders::TFrm_HistoricoValorPrognostico_Pasta);
    semPasta->Inicia(0);
    click(semPasta, "btnInserir");
    EXPECT_FALSE(semPasta->qryPadrao->isEditing());
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_TRUE(prompts.records().at(0).text.contains("código interno da Pasta vínculada"));
    // "OK" with a pending valid entry: closed, nothing stored.
    prompts.clear();
    ASSERT_TRUE(click(f, "btnInserir"));
    f->qryPadrao->setValue("HVP_ID_M_ID", 1);
    f->qryPadrao->setValue("HVP_ID_PS_ID", 1);
    f->qryPadrao->setValue("VlPrognostico", 10);
    // QPointer turns null if the dialog is deleted on closing, so the check below holds whether it
    // is destroyed or only hidden.
    QPointer<QWidget> janela = f;
    ASSERT_TRUE(click(f, "btnOk"));
    EXPECT_TRUE(janela.isNull() || !janela->isVisible());
    // The fields that "btnGravar" checks are all valid here, so the empty table cannot be put down
    // to a refused save.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Hist_ValorPrognostico"), 0);
}

TEST_P(HistoricosTest, PrognosisButtonOfTheLawsuitTabOpensTheFolderHistory)
{
    // The third row belongs to the next folder id; a history that ignored the folder would count
    // three records, with 999 among them.
    db().exec("INSERT INTO Rirod_Hist_ValorPrognostico (HVP_ID_P_ID, VlPrognostico, DataHistorico) VALUES "
              "(:p, 100, '2025-01-10'), (:p, 300, '2026-02-10'), (:p + 1, 999, '2026-02-10')",
              {{"p", idPasta}});
    ContextoFalso ctx(*pastas);
    folders::AbaProcesso aba(ctx);
    ctx.carrega("Processo");
    ASSERT_TRUE(click(ctx.pagina, "BitBtnValorPrognostico_ValorPrognostico"));
    folders::TFrm_HistoricoValorPrognostico_Pasta* f = nullptr;
    // The click does not hand the dialog back, so it is looked up among the top-level windows.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<folders::TFrm_HistoricoValorPrognostico_Pasta*>(w)) f = d;
    ASSERT_NE(f, nullptr);
    show(f);
    EXPECT_EQ(f->windowTitle(), "Histórico de Valor Prognóstico");
    EXPECT_EQ(f->idPasta(), idPasta);
    ASSERT_EQ(f->qryPadrao->recordCount(), 2);
    EXPECT_EQ(f->qryPadrao->valueAt(0, "VlPrognostico").toDouble(), 300); // newest date first
}

TEST_P(HistoricosTest, ProvisionHistoryNewestFirstAndExportedToExcel)
{
    db().exec("INSERT INTO Rirod_ObjetosMov (Codigo_Comp, Objeto, Psucesso_O) VALUES ('00042-000001', 'O1', NULL)");
    const int objeto = scalar("SELECT MAX(Id_ObjetoMov) FROM Rirod_ObjetosMov").toInt();
    db().exec("INSERT INTO Rirod_Historico_VlProvisao_ObjetosMov (HPO_ID_OM_ID, HPO_ID_S_ID, HPO_ID_PS_ID, "
              "VlProvisaoOld, VlProvisao) VALUES (:o, :u, 1, 0, 1000), (:o, :u, 2, 1000, 1200), (:o + 1, :u, 1, 0, 7)",
              {{"o", objeto}, {"u", core::session().userId}});
    db::RecordSet objetos(db(), "SELECT * FROM Rirod_ObjetosMov");
    objetos.open();
    // Without loss possibility the user is told first; the dialog still opens.
    QTimer::singleShot(0, [] {
        // Runs from the event loop of the dialog opened by the call below, which is why the timer
        // is set before that call; closing the dialog lets the call return.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<folders::TFrmHistValorProvisaoObjMov*>(w)) d->close();
    });
    folders::AbreHistoricoProvisaoObjeto(nullptr, objetos);
    EXPECT_EQ(mensagens(), QStringList{"O histórico de provisão só será gerado se o campo possibilidade de perda "
                                       "estiver preenchido!"});

    auto* d = new folders::TFrmHistValorProvisaoObjMov;
    // No load call follows, so the object id has to be in place before the dialog is shown.
    d->IdObjetoMov = objeto;
    show(d);
    EXPECT_EQ(d->windowTitle(), "Histórico dos valores de provisão");
    ASSERT_EQ(d->qryHistorico().recordCount(), 2);
    d->qryHistorico().first();
    EXPECT_EQ(d->qryHistorico().fieldByName("VlProvisao").asDouble(), 1200);

    QTemporaryDir pasta;
    ui_common::setAbreArquivoHook([](const QString&) { return true; });
    prompts.answerFile(pasta.filePath("provisao.xlsx"));
    const QString arquivo = d->SB_Exportar_ExcelClick();
    ASSERT_EQ(arquivo, pasta.filePath("provisao.xlsx"));
    QProcess p;
    p.start("/usr/bin/python3", {"-c",
                                 "import json, sys, openpyxl\n"
                                 "ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
                                 "print(json.dumps([[c.value if isinstance(c.value, (int, float)) or c.value is None "
                                 "else str(c.value) for c in r] for r in ws.iter_rows()]))",
                                 arquivo});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QJsonArray linhas = QJsonDocument::fromJson(p.readAllStandardOutput()).array();
    // The title row plus this object's two changes; the row of object + 1 must not be exported.
    ASSERT_EQ(linhas.size(), 3);
    const QJsonArray titulos = linhas.at(0).toArray();
    EXPECT_EQ(titulos.at(1).toString(), "Usuário");
    EXPECT_EQ(titulos.at(2).toString(), "Valor Anterior");
    const QJsonArray primeira = linhas.at(1).toArray();
    EXPECT_EQ(primeira.at(1).toString(), "Ana Souza");
    EXPECT_EQ(primeira.at(2).toDouble(), 1000);
    EXPECT_EQ(primeira.at(3).toDouble(), 1200);
    EXPECT_EQ(primeira.at(4).toString(), "Remota");
}

LAVRIX_INSTANTIATE_DB_TEST(HistoricosTest);

} // namespace
} // namespace lavrix::test
