// The movement-code registry: the parent group and the mandatory fields of a
// save, a row changed meanwhile not overwritten, the audits of a save, the
// links that refuse a delete, the code change limits, the workflow button and
// the listing, the export, the bulk sector dialog, and the satellite tabs:
// labour fields, standard texts and the two block tabs.
#include "catalogues/screens/tform_codmov.h"
#include "catalogues/registercatalogues.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/services/modulotrabalhista.h"
#include "core/session.h"
#include "catalogues/screens/tfrm_vinculo_movimentacao_setor.h"
#include "ui_common/shellopen.h"
#include "support/screentest.h"
#include "ui_common/acesso.h"
#include "ui_common/grids/grid.h"
#include "ui_common/listarestrita.h"
#include "ui_common/reports/relatorios.h"
#include "platform/text/texthelpers.h"

#include <QLineEdit>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QItemSelectionModel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QProcess>
#include <QTabWidget>
#include <QTreeView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;
using catalogues::TForm_CodMov;

namespace {

using ::lavrix::text::u;

// What the labour module lets a code demand (the folder subsystem's own
// list is not linked here).
class CamposExigiveisDeTeste : public core::ModuloTrabalhista {
public:
    // Only the list of fields in CamposExigiveis matters to these tests. The other answers are
    // empty, so this module reports nothing as missing.
    QStringList RequisitosFaltando(db::Database&, const QString&, const QString&, int) override { return {}; }
    QString MensagemFaltando(const QStringList&) override { return {}; }
    void ApagaRegistro(db::Database&, int) override {}
    QList<QPair<QString, QString>> CamposExigiveis() const override
    {
        // The order counts: the labour tab test takes _cad_funcao as item 0 of the list and nexo
        // as item 1.
        return {{"_cad_funcao", u("Cadastro de Funções")}, {"nexo", "Nexo"}};
    }
};

// Each test opens the screen over the same four codes, works it by its buttons and record sets,
// and checks the tables with plain SQL. Parameters and services have to be in place before abre(),
// because the screen takes them up when it opens.
class CodMovTelaTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // Closed here and opened again after the catalogues are registered, so that the module
        // starts from this test's database and tables.
        core::datamGer().Fecha();
        core::session().userCode = QStringLiteral("adm");
        core::session().access = QStringLiteral("P5D7C5");
        core::setAuditLogSink([](const QString&) {});
        catalogues::registerCatalogues();
        core::datamGer().Abre();
        // One code of each kind: a group ("1."), an active leaf ("1.1"), an inactive leaf ("1.2")
        // and a code outside any group ("2").
        db().execBatch("INSERT INTO Rirod_CodMov (Codigo, Descricao, Status, TIPOMOV) VALUES "
                       "  ('1.', 'Audiências', 'Ativo', NULL), ('1.1', 'Audiência inicial', 'Ativo', 'Decisao'), "
                       "  ('1.2', 'Audiência de instrução', 'Inativo', NULL), ('2', 'Publicação', 'Ativo', 'Publicação');");
    }
    void TearDown() override
    {
        // Removes the module a labour test may have installed, which would otherwise stay for the
        // tests that follow.
        core::installService<core::ModuloTrabalhista>(nullptr);
        // The hook set by the export test refers to a list local to that test, so it must not
        // outlive it.
        ui_common::setAbreArquivoHook(nullptr);
        ui_common::setAccessCheck({});
        core::setAuditLogSink({});
        core::session().clear();
        ScreenTest::TearDown();
    }
    TForm_CodMov* abre()
    {
        auto* w = show(new TForm_CodMov);
        return w;
    }
    void liga(const char* parametro)
    {
        // 'V' switches the parameter on. Closing and opening the data module makes it read the
        // parameters again; without that it would go on with the values read before the insert.
        db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES (:p, 'V')", {{"p", parametro}});
        core::datamGer().Fecha();
        core::datamGer().Abre();
    }
    static int aba(TForm_CodMov* w, const char* nome)
    {
        auto* abas = w->findChild<QTabWidget*>("Pg_Principal");
        // The index is looked up by the page's object name, so the tests do not depend on the
        // order of the tabs. A page that is not there gives -1.
        return abas->indexOf(w->findChild<QWidget*>(nome));
    }
    static bool abaVisivel(TForm_CodMov* w, const char* nome)
    {
        // An unknown page counts as not visible, so a check for a hidden tab proves something only
        // if the name is spelled as in the screen.
        return w->findChild<QTabWidget*>("Pg_Principal")->isTabVisible(aba(w, nome));
    }
    static void mostraAba(TForm_CodMov* w, const char* nome)
    {
        w->findChild<QTabWidget*>("Pg_Principal")->setCurrentIndex(aba(w, nome));
    }
    int auditorias(const char* arquivo, const char* operacao)
    {
        // Counts the audit rows of one operation on one Arquivo, so a test can tell one entry from
        // none or from two.
        return scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = :a AND Operacao = :o", {{"a", arquivo}, {"o", operacao}})
            .toInt();
    }
};

TEST_P(CodMovTelaTest, ANewCodeNeedsItsFieldsAndItsParentGroup)
{
    auto* w = abre();
    struct Caso {
        const char* codigo;
        const char* descricao;
        const char* mensagem; // empty: saved
    };
    // "1.5.3" is refused although the group "1." exists, since the group directly above it is
    // missing. "12" has no dot and needs no group, and "1.3" finds "1.".
    const Caso casos[] = {
        {"", "Sem código", "Código da movimentação inválido !"},
        {"3.1", "", "Descrição inválida !"},
        {"1.5.3", "Só o avô existe", "Grupo ou Subgrupo não cadastrado"},
        {"12", "Sem grupo", ""},
        {"1.3", "Sob o grupo", ""},
    };
    for (const Caso& c : casos) {
        prompts.clear();
        ASSERT_TRUE(click(w, "BtInsere"));
        w->qryCodMov->setValue("Codigo", u(c.codigo));
        w->qryCodMov->setValue("Descricao", u(c.descricao));
        click(w, "BTgrava");
        const int gravados = scalar("SELECT COUNT(*) FROM Rirod_CodMov WHERE Codigo = :c", {{"c", u(c.codigo)}}).toInt();
        if (*c.mensagem) {
            EXPECT_EQ(prompts.lastText(), u(c.mensagem)) << c.codigo;
            EXPECT_TRUE(w->qryCodMov->isEditing()) << c.codigo;
            EXPECT_EQ(gravados, 0) << c.codigo;
            // A refused save leaves the record in edit; it is dropped here so that BtInsere can
            // start the next case.
            w->qryCodMov->cancel();
        } else {
            EXPECT_EQ(gravados, 1) << c.codigo;
            // The test never sets the warning days, so the 3 is the value a new code starts with.
            EXPECT_EQ(scalar("SELECT aviso_dias_antes FROM Rirod_CodMov WHERE Codigo = :c", {{"c", u(c.codigo)}}).toInt(), 3);
        }
    }
    // Only the two codes that were saved, 12 and 1.3, leave an audit. The three refused saves
    // leave none.
    EXPECT_EQ(auditorias("TCodMov", "Inserir"), 2);
}

TEST_P(CodMovTelaTest, EditingKeepsTheCodeAndNeverOverwritesAnotherUsersChange)
{
    auto* w = abre();
    ASSERT_TRUE(w->qryCodMov->locate("Codigo", "2"));
    w->qryCodMov->edit();
    // The code cannot be typed over in a normal edit; it changes only through Btn_Trocar_Codigo,
    // which has its own test.
    EXPECT_TRUE(w->findChild<QLineEdit*>("edtCodigo")->isReadOnly());
    // Another user renames it meanwhile.
    db().exec("UPDATE Rirod_CodMov SET Descricao = 'Publicação oficial' WHERE Codigo = '2'");
    w->qryCodMov->setValue("Descricao", u("Minha mudança"));
    click(w, "BTgrava");
    // The row no longer holds what the screen had read, so the save is refused and the other
    // user's text stays. The screen remains in edit, so what was typed is not lost.
    EXPECT_EQ(scalar("SELECT Descricao FROM Rirod_CodMov WHERE Codigo = '2'").toString(), u("Publicação oficial"));
    EXPECT_TRUE(w->qryCodMov->isEditing());
    w->qryCodMov->cancel();
    // After a new search the change goes through.
    click(w, "SpeedButton3");
    ASSERT_TRUE(w->qryCodMov->locate("Codigo", "2"));
    w->qryCodMov->edit();
    w->qryCodMov->setValue("Descricao", u("Minha mudança"));
    click(w, "BTgrava");
    EXPECT_EQ(scalar("SELECT Descricao FROM Rirod_CodMov WHERE Codigo = '2'").toString(), u("Minha mudança"));
}

TEST_P(CodMovTelaTest, ChangingOneRestrictionWritesTheRecordAndTheFieldAudit)
{
    auto* w = abre();
    ASSERT_TRUE(w->qryCodMov->locate("Codigo", "1.1"));
    w->qryCodMov->edit();
    w->qryCodMov->setValue("RestricaoCumprimento", 1);
    click(w, "BTgrava");
    EXPECT_EQ(scalar("SELECT RestricaoCumprimento FROM Rirod_CodMov WHERE Codigo = '1.1'").toInt(), 1);
    // A save writes one audit for the record and one more for the changed field. With a single
    // field changed, each count is 1.
    EXPECT_EQ(auditorias("TCodMov", "Gravar"), 1);
    EXPECT_EQ(auditorias("FieldsCodMov", "Editar"), 1);
    // The new value is kept in par2 together with its quotes, so the stored text has three
    // characters.
    EXPECT_EQ(scalar("SELECT par2 FROM Rirod_AUDIT WHERE Arquivo = 'FieldsCodMov'").toString(), u("'1'"));
    // Clearing the date restriction empties its access level.
    ASSERT_TRUE(w->qryCodMov->locate("Codigo", "1.1"));
    w->qryCodMov->edit();
    w->qryCodMov->setValue("RestricaoDataPrazo", 1);
    w->qryCodMov->setValue("NivelAcessoDataPrazo", u("P5"));
    click(w, "BTgrava");
    ASSERT_TRUE(w->qryCodMov->locate("Codigo", "1.1"));
    w->qryCodMov->edit();
    // The restriction is switched off by its check box, as a user would do it, and the test does
    // not touch the access level itself.
    w->findChild<QCheckBox*>("chkRestricaoData")->setChecked(false);
    click(w, "BTgrava");
    // Read as text, NULL and an empty string both pass; the test does not care which one is
    // stored.
    EXPECT_TRUE(scalar("SELECT NivelAcessoDataPrazo FROM Rirod_CodMov WHERE Codigo = '1.1'").toString().isEmpty());
}

TEST_P(CodMovTelaTest, ANewCorrectionIndexReachesThePostedMovementsWhenAsked)
{
    // One posted movement for the code that is edited and one for code 2, which must come out
    // untouched.
    db().execBatch("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('CorrecaoAutomatica', 'V');"
                   "INSERT INTO Rirod_ProcMov (Codigo_Comp, CodMov) VALUES ('P1', '1.1'), ('P2', '2');");
    core::datamGer().Fecha();
    core::datamGer().Abre();
    auto* w = abre();
    // In the first round the user says No and the movement stays without an index; in the second
    // Yes writes IGPM to it. The index differs in each round because the question comes only when
    // it has changed.
    const std::pair<ui::Answer, const char*> casos[] = {{ui::Answer::No, ""}, {ui::Answer::Yes, "IGPM"}};
    const char* indices[] = {"INPC", "IGPM"};
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(w->qryCodMov->locate("Codigo", "1.1"));
        w->qryCodMov->edit();
        w->qryCodMov->setValue("Indice_Correcao", u(indices[i]));
        prompts.clear();
        prompts.answer(casos[i].first);
        click(w, "BTgrava");
        EXPECT_TRUE(prompts.lastText().startsWith(u("O índice de correção desse tipo de movimentação foi alterado.")));
        // COALESCE turns a missing index into an empty text, so the round answered No can be
        // compared with "".
        EXPECT_EQ(scalar("SELECT COALESCE(Moeda_Correcao, '') FROM Rirod_ProcMov WHERE Codigo_Comp = 'P1'").toString(),
                  u(casos[i].second));
    }
    EXPECT_TRUE(scalar("SELECT Moeda_Correcao FROM Rirod_ProcMov WHERE Codigo_Comp = 'P2'").isNull());
}

TEST_P(CodMovTelaTest, ALinkedCodeIsNotDeleted)
{
    struct Caso {
        const char* vinculo;
        const char* linha;
    };
    // Three kinds of link to code 2, each with its own message. The last one lies in the same
    // table: code 1.1 names 2 as its automatic deadline.
    const Caso casos[] = {
        {"INSERT INTO Rirod_Mov_Decisao (cod_movimentacao, cod_decisao) VALUES ('2', 'D1')",
         "Este registro está vinculado com uma ou mais Decisões."},
        {"INSERT INTO Rirod_Mov_Setor (cod_movimentacao, cod_setor) VALUES ('2', 'S1')",
         "Este registro está vinculado com um ou mais Setores de Custo."},
        {"UPDATE Rirod_CodMov SET MovPrazo = '2' WHERE Codigo = '1.1'", "Este registro está vinculado em um ou mais prazos automáticos."},
    };
    auto* w = abre();
    for (const Caso& c : casos) {
        // The links of the case before are cleared first, so that each message can only come from
        // the link this case adds.
        db().exec("DELETE FROM Rirod_Mov_Decisao");
        db().exec("DELETE FROM Rirod_Mov_Setor");
        db().exec("UPDATE Rirod_CodMov SET MovPrazo = NULL");
        db().exec(c.vinculo);
        // The search reads the rows again, since they were just changed behind the screen's back.
        click(w, "SpeedButton3");
        ASSERT_TRUE(w->qryCodMov->locate("Codigo", "2"));
        prompts.clear();
        click(w, "Btapaga");
        // The refusal comes in place of the question, so no answer is prepared for it.
        EXPECT_EQ(prompts.lastText(), u(c.linha) + u("\n\nFavor apagar os vínculos antes de fazer a exclusão do registro."));
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_CodMov WHERE Codigo = '2'").toInt(), 1);
    }
    // The link of the last case is still there and has to go before the delete can get as far as
    // its question.
    db().exec("UPDATE Rirod_CodMov SET MovPrazo = NULL");
    click(w, "SpeedButton3");
    ASSERT_TRUE(w->qryCodMov->locate("Codigo", "2"));
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    click(w, "Btapaga");
    EXPECT_EQ(prompts.lastText(), u("Apagar este registro?"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_CodMov WHERE Codigo = '2'").toInt(), 0);
    EXPECT_EQ(auditorias("TCodMov", "Apagar"), 1);
}

TEST_P(CodMovTelaTest, TheCodeChangeRefusesLongAndTakenCodes)
{
    auto* w = abre();
    struct Caso {
        const char* novo;
        const char* aviso;
    };
    // The first code has 16 characters, one more than allowed. The second belongs to another row.
    const Caso casos[] = {{"1234567890123456", "O tamanho máximo do código é de 15 caracteres!"},
                          {"1.2", "Código já cadastrado!"}};
    for (const Caso& c : casos) {
        ASSERT_TRUE(w->qryCodMov->locate("Codigo", "2"));
        prompts.clear();
        // The answer is laid ready before the click, because the prompt asks for it while the
        // click is still running.
        prompts.answerInput(u(c.novo));
        click(w, "Btn_Trocar_Codigo");
        EXPECT_EQ(prompts.lastText(), u(c.aviso));
    }
    ASSERT_TRUE(w->qryCodMov->locate("Codigo", "2"));
    // Taken before the change and compared at the end: the row keeps its CM_Id under the new code,
    // so whatever points to it by that number still does.
    const int id = w->qryCodMov->value("CM_Id").toInt();
    prompts.clear();
    prompts.answerInput(u("3")).answer(ui::Answer::Yes);
    click(w, "Btn_Trocar_Codigo");
    EXPECT_EQ(prompts.lastText(), u("Código alterado com sucesso!"));
    // The screen has to stand on the renamed code without a new search.
    EXPECT_EQ(w->qryCodMov->value("Codigo").toString(), u("3"));
    EXPECT_EQ(scalar("SELECT CM_Id FROM Rirod_CodMov WHERE Codigo = '3'").toInt(), id);
}

TEST_P(CodMovTelaTest, WorkflowOnlyForAnActiveLeaf)
{
    auto* w = abre();
    auto* botao = w->findChild<QPushButton*>("btnWorkflow");
    // "1." is a group and "1.2" is inactive, so both keep the button off. Only "1.1" is a leaf and
    // active.
    const std::pair<const char*, bool> casos[] = {{"1.", false}, {"1.2", false}, {"1.1", true}};
    for (const auto& [codigo, ligado] : casos) {
        ASSERT_TRUE(w->qryCodMov->locate("Codigo", codigo));
        EXPECT_EQ(botao->isEnabled(), ligado) << codigo;
    }
    w->qryCodMov->edit();
    // Even on 1.1, which had the button on a moment ago, an open edit switches it off.
    EXPECT_FALSE(botao->isEnabled());
    w->qryCodMov->cancel();
}

TEST_P(CodMovTelaTest, SearchFiltersAreBoundAndTheSectorFollowsTheParameter)
{
    // Sector S1 is tied to code 1.1 by its own column and to code 2 by the link table. Each way
    // leads to a different code, so the result tells which one the search used.
    db().execBatch("UPDATE Rirod_CodMov SET CM_Setor = 'S1' WHERE Codigo = '1.1';"
                   "INSERT INTO Rirod_Mov_Setor (cod_movimentacao, cod_setor) VALUES ('2', 'S1');");
    for (const bool vinculo : {false, true}) {
        // The old row is deleted first so that the parameter stands in the table only once, with
        // the value of this round.
        db().exec("DELETE FROM Rirod_Parametros WHERE SiglaParametro = 'VinculoMovimentacaoSetor'");
        db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('VinculoMovimentacaoSetor', :v)",
                  {{"v", vinculo ? "V" : "F"}});
        core::datamGer().Fecha();
        core::datamGer().Abre();
        auto* w = abre();
        w->findChild<QLineEdit*>("edtPesqSetor")->setText("S1");
        click(w, "SpeedButton3");
        ASSERT_EQ(w->qryCodMov->recordCount(), 1);
        EXPECT_EQ(w->qryCodMov->value("Codigo").toString(), vinculo ? u("2") : u("1.1"));
        // As a bound value this is simply a sector name that no row has, so nothing is found. Put
        // into the SQL as text, the quotes would close the literal and the OR would bring back
        // every code.
        w->findChild<QLineEdit*>("edtPesqSetor")->setText(u("S1' OR '1'='1"));
        click(w, "SpeedButton3");
        EXPECT_EQ(w->qryCodMov->recordCount(), 0);
        w->close();
        // Each round needs a new screen, as the parameter changes between them; the old one is
        // removed before the next opens.
        delete w;
    }
}

TEST_P(CodMovTelaTest, TheDecisionTabFollowsTheCodeAndDeletesTheSelectedLinks)
{
    // D1 is linked to code 2 as well, so a delete that looked only at the decision and not at the
    // code would show in the last check.
    db().execBatch("INSERT INTO Rirod_Decisoes (Codigo, Descricao) VALUES ('D1', 'Procedente'), ('D2', 'Improcedente'), "
                   "  ('D3', 'Parcial');"
                   "INSERT INTO Rirod_Mov_Decisao (cod_movimentacao, cod_decisao) VALUES ('1.1', 'D1'), ('1.1', 'D2'), "
                   "  ('1.1', 'D3'), ('2', 'D1');");
    auto* w = abre();
    // Parameters off: no sector tab, no labour tab.
    EXPECT_FALSE(abaVisivel(w, "Tbs_Setor"));
    EXPECT_FALSE(abaVisivel(w, "Tbs_Trabalhista"));
    // The group has no links, and its tab must come out empty instead of keeping those of the code
    // before.
    const std::pair<const char*, int> casos[] = {{"1.1", 3}, {"2", 1}, {"1.", 0}};
    for (const auto& [codigo, n] : casos) {
        ASSERT_TRUE(w->qryCodMov->locate("Codigo", codigo));
        EXPECT_EQ(w->qryDecisao->recordCount(), n) << codigo;
    }
    ASSERT_TRUE(w->qryCodMov->locate("Codigo", "1.1"));
    mostraAba(w, "Tbs_Decisao");
    auto* g = w->findChild<ui_common::Grid*>("cxGridDecisao");
    QItemSelectionModel* sel = g->view()->selectionModel();
    sel->clearSelection();
    // Rows 0 and 2 leave a gap between them. D2 remaining shows that just the selected rows go,
    // not the whole range.
    for (int r : {0, 2}) sel->select(g->gridModel()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    click(w, "Btn_Excluir_Decisao");
    // One question covers both rows, and a single Yes was prepared for it.
    EXPECT_EQ(prompts.lastText(), u("Deseja realmente excluir o registro ?"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Mov_Decisao WHERE cod_movimentacao = '1.1'").toInt(), 1);
    EXPECT_EQ(scalar("SELECT cod_decisao FROM Rirod_Mov_Decisao WHERE cod_movimentacao = '1.1'").toString(), u("D2"));
    EXPECT_EQ(w->qryDecisao->recordCount(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Mov_Decisao WHERE cod_movimentacao = '2'").toInt(), 1);
}

TEST_P(CodMovTelaTest, TheListingOfTheSearch)
{
    auto* w = abre();
    // The report is built from the rows of the current search. No filter is set here, so the
    // inactive 1.2 is counted too and the total is 4.
    std::unique_ptr<report::BandedReport> r = w->relatorio();
    ASSERT_TRUE(r);
    QTemporaryDir dir;
    const QString pdf = ui_common::ExportaPDF(*r, dir.filePath("mov.pdf"));
    ASSERT_FALSE(pdf.isEmpty());
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString texto = QString::fromUtf8(p.readAllStandardOutput()).simplified();
    for (const char* esperado : {"Listagem de Movimentações", "Código", "Descrição", "Tipo de Movimento", "Setor",
                                 "Audiência inicial", "Total: 4"})
        EXPECT_TRUE(texto.contains(u(esperado))) << esperado << "\n" << texto.toStdString();
}

TEST_P(CodMovTelaTest, ActiveAgainTheScreenReadsWhatChangedElsewhere)
{
    auto* w = abre();
    ASSERT_TRUE(w->qryCodMov->locate("Codigo", "2"));
    db().exec("UPDATE Rirod_CodMov SET Descricao = 'Publicação oficial' WHERE Codigo = '2'");
    w->Reativa();
    // Reading again must not move the user: the screen still stands on code 2, now with its new
    // description.
    EXPECT_EQ(w->qryCodMov->value("Codigo").toString(), "2");
    EXPECT_EQ(w->qryCodMov->value("Descricao").toString(), u("Publicação oficial"));
    // The list of deadline codes shows the same descriptions and has to be read again as well.
    EXPECT_GE(find<QComboBox>(w, "cbMovPrazo")->findText(u("Publicação oficial")), 0);
}

TEST_P(CodMovTelaTest, OpenListsOfferOnlyActiveLawyersAndServiceTypes)
{
    // Code 1.1 already has the inactive lawyer A2 stored. That is the awkward case: he must still
    // be shown, but no longer be offered.
    db().execBatch("INSERT INTO Rirod_Advogado (Codigo, Nome, Status) VALUES ('A1', 'Ana', 'Ativo'), ('A2', 'Bruno', 'Inativo');"
                   "INSERT INTO Rirod_Codigo (Codigo, Descricao, Ativo) VALUES ('S1', 'Petição', 1), ('S2', 'Parecer', 0);"
                   "UPDATE Rirod_CodMov SET Prazo_Email = 'A2' WHERE Codigo = '1.1'");
    // The rows above were added after the data module was opened, so it is reopened to take them
    // in.
    core::datamGer().Fecha();
    core::datamGer().Abre();
    auto* w = abre();
    ASSERT_TRUE(w->qryCodMov->locate("Codigo", "1.1"));
    auto* resp = find<ui_common::ListaRestrita>(w, "cbResponsavel");
    EXPECT_EQ(resp->currentText(), "Bruno"); // closed: the stored inactive lawyer
    // Only A1 can be picked, although the field still shows the name stored for A2.
    EXPECT_EQ(resp->chavesOferecidas(), QStringList{"A1"});
    EXPECT_EQ(find<ui_common::ListaRestrita>(w, "cbTipoServico")->chavesOferecidas(), QStringList{"S1"});
}

TEST_P(CodMovTelaTest, AFormIdOfZeroIsStoredAsNull)
{
    auto* w = abre();
    // "F-12" is stored first, so the NULL found after "0" was written by that save and is not left
    // over from the start.
    for (const auto& [digitado, nulo] : {std::pair{"F-12", false}, std::pair{"0", true}}) {
        ASSERT_TRUE(w->qryCodMov->locate("Codigo", "1.1"));
        w->qryCodMov->edit();
        w->qryCodMov->setValue("formulario_id", digitado);
        click(w, "BTgrava");
        EXPECT_EQ(scalar("SELECT formulario_id FROM Rirod_CodMov WHERE Codigo = '1.1'").isNull(), nulo) << digitado;
    }
}

TEST_P(CodMovTelaTest, TheTreeExportsItsVisibleColumns)
{
    QStringList abertos;
    // Stands in for opening the file on the desktop. It notes the path and answers true, as if the
    // file had been opened.
    ui_common::setAbreArquivoHook([&](const QString& f) {
        abertos << f;
        return true;
    });
    db().exec("UPDATE Rirod_CodMov SET UsarOS = 1 WHERE Codigo = '1.1'");
    auto* w = abre();
    click(w, "SpeedButton3");
    QTemporaryDir dir;
    // The user asks for an .xls name, but the file written and opened is expected to end in .xlsx.
    prompts.answerFile(dir.filePath("mov.xls"));
    ASSERT_TRUE(click(w, "btnExportar"));
    const QString arquivo = dir.filePath("mov.xlsx");
    ASSERT_EQ(abertos, QStringList{arquivo});
    QProcess p;
    // The workbook is read back by Python with openpyxl, which has to be installed. The rows of
    // the first sheet come out as one JSON array of arrays.
    p.start("/usr/bin/python3", {"-c", "import json, sys, openpyxl\n"
                                       "ws = openpyxl.load_workbook(sys.argv[1], read_only=True).worksheets[0]\n"
                                       "print(json.dumps([[v for v in r] for r in ws.iter_rows(values_only=True)]))",
                                 arquivo});
    ASSERT_TRUE(p.waitForFinished(120000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QJsonArray linhas = QJsonDocument::fromJson(p.readAllStandardOutput()).array();
    ASSERT_EQ(linhas.size(), 5); // header and four codes
    QStringList cabecalho;
    for (const auto v : linhas[0].toArray()) cabecalho << v.toString();
    EXPECT_EQ(cabecalho, QStringList({u("Código"), u("Descrição"), "Tipo", "Setor", "Usar OS", "Status"}));
    // Guards the checks in the loop: without it they would pass unnoticed if no row held 1.1.
    bool achou = false;
    for (const auto l : linhas)
        if (l.toArray()[0].toString() == "1.1") {
            achou = true;
            EXPECT_TRUE(l.toArray()[1].toString().contains(u("Audiência inicial")));
            EXPECT_EQ(l.toArray()[5].toString(), "Ativo");
        }
    EXPECT_TRUE(achou);
}

TEST_P(CodMovTelaTest, TheBulkSectorDialogOpensBesideTheSectorTabAndRefreshesIt)
{
    // The parameter makes the sector tab appear, so it is switched on before the screen is opened.
    liga("VinculoMovimentacaoSetor");
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('01.1', 'Cível', 1), ('01.2', 'Trabalhista', 1)");
    auto* w = abre();
    ASSERT_TRUE(w->qryCodMov->locate("Codigo", "1.1"));
    mostraAba(w, "Tbs_Setor");
    EXPECT_EQ(w->qrySetor->recordCount(), 0);
    bool abriu = false;
    // Queued before the click, because the click does not return while the modal dialog is open.
    // The timer fires inside the dialog's own event loop and works the dialog from there.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<catalogues::TFrm_Vinculo_Movimentacao_Setor*>(QApplication::activeModalWidget());
        if (!d) return;
        abriu = true;
        // One pass marks code and sectors in both lists. The blank after "1.1" keeps out longer
        // codes such as 1.10, and "01." takes both sectors.
        for (QListWidget* l : {d->Check_Esquerda, d->Check_Direita})
            for (int i = 0; i < l->count(); ++i)
                if (l->item(i)->text().startsWith("1.1 ") || l->item(i)->text().startsWith("01.")) l->item(i)->setCheckState(Qt::Checked);
        click(d, "Btn_Gravar");
        // Ends the dialog's event loop; the click that opened it returns only after this.
        d->close();
    });
    ASSERT_TRUE(click(w, "Btn_Setor_Em_Lote"));
    ASSERT_TRUE(abriu);
    EXPECT_EQ(prompts.lastText(), "Registro inserido com sucesso!");
    // One code with two sectors gives two links, and the tab shows them without a new search.
    EXPECT_EQ(w->qrySetor->recordCount(), 2);
}

TEST_P(CodMovTelaTest, TheLabourTabStoresTheMarksOfALeafCode)
{
    liga("AbaTrabalhistaPastas");
    // Installed before the screen opens, so that the list of labour fields can be filled from it.
    core::installService<core::ModuloTrabalhista>(std::make_shared<CamposExigiveisDeTeste>());
    db().exec("INSERT INTO Rirod_Trabalhista_Movimentacao (codigo_mov, nome_campo, descricao) VALUES ('2', 'NEXO', 'Nexo')");
    auto* w = abre();
    EXPECT_TRUE(abaVisivel(w, "Tbs_Trabalhista"));
    auto* lista = find<QListWidget>(w, "chkListTrabalhista");
    ASSERT_EQ(lista->count(), 2);
    // A stored field is marked whatever its letter case.
    ASSERT_TRUE(w->qryCodMov->locate("Codigo", "2"));
    EXPECT_EQ(lista->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(lista->item(1)->checkState(), Qt::Checked);

    ASSERT_TRUE(w->qryCodMov->locate("Codigo", "1.1"));
    mostraAba(w, "Tbs_Trabalhista");
    // Counts only the field that the loop switches, so the same query serves for the mark, its
    // removal and the group.
    const QString conta = "SELECT COUNT(*) FROM Rirod_Trabalhista_Movimentacao WHERE codigo_mov = :c AND nome_campo = '_cad_funcao'";
    // Saving with the mark adds the row, and saving without it takes the row away again.
    for (const bool marca : {true, false}) {
        lista->item(0)->setCheckState(marca ? Qt::Checked : Qt::Unchecked);
        prompts.clear();
        prompts.answer(ui::Answer::Yes);
        ASSERT_TRUE(click(w, "btnGravarTrabalhista"));
        EXPECT_EQ(prompts.lastText(), u("Deseja realmente salvar as configurações ?"));
        EXPECT_EQ(scalar(conta, {{"c", "1.1"}}).toInt(), marca ? 1 : 0);
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Trabalhista_Movimentacao").toInt(), 1); // the code 2's row

    // A group code takes no labour fields.
    ASSERT_TRUE(w->qryCodMov->locate("Codigo", "1."));
    lista->item(0)->setCheckState(Qt::Checked);
    prompts.clear();
    click(w, "btnGravarTrabalhista");
    // The refusal for a group is shown without asking whether to save, and the mark just made
    // stays in the list unsaved.
    EXPECT_EQ(prompts.lastText(), u("Não é possível salvar as regras quando o registro é um grupo !"));
    EXPECT_EQ(scalar(conta, {{"c", "1."}}).toInt(), 0);

    // A new code cannot have its fields before it exists: the tab hides.
    prompts.answer(ui::Answer::Yes); // forget the group's unsaved marks
    ASSERT_TRUE(click(w, "BtInsere"));
    EXPECT_FALSE(abaVisivel(w, "Tbs_Trabalhista"));
    click(w, "BTcancel");
    // Cancelling the insert returns to a code that exists, so the tab comes back.
    EXPECT_TRUE(abaVisivel(w, "Tbs_Trabalhista"));
}

TEST_P(CodMovTelaTest, LeavingACodeWithUnsavedLabourMarksAsksFirst)
{
    liga("AbaTrabalhistaPastas");
    core::installService<core::ModuloTrabalhista>(std::make_shared<CamposExigiveisDeTeste>());
    auto* w = abre();
    auto* lista = find<QListWidget>(w, "chkListTrabalhista");
    // The test works on the tree itself, since the question has to come for real clicks and keys
    // as well as for moves made by code.
    QTreeView* arvore = find<ui_common::Grid>(w, "cxDBTreeList1")->view();
    ASSERT_TRUE(w->qryCodMov->locate("Codigo", "1.1"));
    lista->item(0)->setCheckState(Qt::Checked);
    const QString pergunta = u("Foram realizadas alterações na aba trabalhista, mas não foram salvas ! \rDeseja continuar ?");

    // A click on another code, answered No: the code and its marks stay.
    QModelIndex outro;
    // The column is found by its field and the row by its text, so the test depends neither on
    // column order nor on sorting.
    const int coluna = find<ui_common::Grid>(w, "cxDBTreeList1")->columnByField("Codigo");
    for (int r = 0; r < arvore->model()->rowCount(); ++r)
        if (arvore->model()->index(r, coluna).data().toString() == "2") outro = arvore->model()->index(r, coluna);
    ASSERT_TRUE(outro.isValid());
    prompts.answer(ui::Answer::No);
    // The rectangle is given in the coordinates of the viewport, so the click is sent there and
    // not to the tree around it.
    QTest::mouseClick(arvore->viewport(), Qt::LeftButton, {}, arvore->visualRect(outro).center());
    EXPECT_EQ(prompts.lastText(), pergunta);
    EXPECT_EQ(w->qryCodMov->value("Codigo").toString(), "1.1");
    EXPECT_EQ(lista->item(0)->checkState(), Qt::Checked);

    // Moving on by keyboard, answered Yes: the marks are forgotten.
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    arvore->setFocus();
    // Only leaving 1.1 is checked, not which code comes next, as that depends on the order of the
    // tree.
    QTest::keyClick(arvore, Qt::Key_Down);
    EXPECT_EQ(prompts.lastText(), pergunta);
    EXPECT_NE(w->qryCodMov->value("Codigo").toString(), "1.1");
    // Forgotten means dropped: the marks were not saved on the way out.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Trabalhista_Movimentacao").toInt(), 0);
    // Nothing changed: no question.
    prompts.clear();
    QTest::keyClick(arvore, Qt::Key_Up);
    EXPECT_TRUE(prompts.records().isEmpty());
}

TEST_P(CodMovTelaTest, StandardTextsOfACodeWithTheirAudits)
{
    auto* w = abre();
    // A code not saved yet takes no text.
    ASSERT_TRUE(click(w, "BtInsere"));
    mostraAba(w, "Tbs_TextoPadrao");
    ASSERT_TRUE(click(w, "btnInserirTexto"));
    EXPECT_EQ(prompts.lastText(),
              u("Conclua a alteração/inclusão no advogado atual antes de executar uma manutenção em Texto 'Padrão' "));
    EXPECT_FALSE(w->qryTextos->isEditing());
    // Gives up the new code, so that the rest of the test can move to one that is stored.
    click(w, "BTcancel");

    ASSERT_TRUE(w->qryCodMov->locate("Codigo", "1.1"));
    mostraAba(w, "Tbs_TextoPadrao");
    EXPECT_FALSE(isEnabled(w, "btnEditarTexto")); // no text yet
    ASSERT_TRUE(click(w, "btnInserirTexto"));
    prompts.clear();
    click(w, "btnGravarTexto");
    EXPECT_EQ(prompts.lastText(), u("Favor preencher o texto ou explicação!"));
    // The refused text stays in edit, so the typing below goes into the same record.
    EXPECT_TRUE(w->qryTextos->isEditing());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_CodMov_Textos").toInt(), 0);
    type(w, "memTexto", u("Designada audiência de conciliação"));
    ASSERT_TRUE(click(w, "btnGravarTexto"));
    ASSERT_TRUE(click(w, "btnInserirTexto"));
    // Only the explanation is filled in this time, and only the text the time before: either one
    // is enough.
    type(w, "memExplicacao", u("Quando a parte não comparece"));
    ASSERT_TRUE(click(w, "btnGravarTexto"));
    // Newest first, and the one just saved is current.
    ASSERT_EQ(w->qryTextos->recordCount(), 2);
    // valueAt reads the first row of the list and value reads the current one; both have to be the
    // text just saved.
    EXPECT_EQ(w->qryTextos->valueAt(0, "explicacao").toString(), u("Quando a parte não comparece"));
    EXPECT_EQ(w->qryTextos->value("explicacao").toString(), u("Quando a parte não comparece"));
    // Sorting by id_audit makes the first insert the one that is read. "Designada" has 9 letters
    // and "audiência" 9, so with the blank after each word the cut falls at 20, and trimmed()
    // removes the last blank.
    EXPECT_EQ(scalar("SELECT par1 FROM Rirod_AUDIT WHERE Arquivo = 'TCodMov_Texto' ORDER BY id_audit").toString().trimmed(),
              u("Designada audiência")); // the first 20 characters
    EXPECT_EQ(auditorias("TCodMov_Texto", "Inserção"), 2);

    // Read before the delete, because the audit checked below has to name the text that is gone.
    const QString id = w->qryTextos->value("CMT_Id").toString();
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnApagarTexto"));
    EXPECT_EQ(prompts.lastText(), u("Deseja realmente excluir o registro?"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_CodMov_Textos").toInt(), 1);
    EXPECT_EQ(auditorias("TCodMov_Texto", "Exclusão"), 1);
    // The delete leaves a second audit beside 'Exclusão'. This one, under 'Apagar', holds the code
    // in par1 and the text's CMT_Id in par2.
    EXPECT_EQ(scalar("SELECT par1 || '/' || par2 FROM Rirod_AUDIT WHERE Arquivo = 'TCodMov_Texto' AND Operacao = 'Apagar'")
                  .toString(),
              "1.1/" + id);
    // The texts follow the code.
    ASSERT_TRUE(w->qryCodMov->locate("Codigo", "2"));
    EXPECT_EQ(w->qryTextos->recordCount(), 0);
}

TEST_P(CodMovTelaTest, BlockTabsLinkGroupsToLeafCodesOnly)
{
    db().exec("INSERT INTO Rirod_GrupoSeguranca (Nome) VALUES (:a), (:b)", {{"a", u("Estagiários")}, {"b", "Financeiro"}});
    struct Caso {
        const char* sufixo;
        const char* tabela;
        const char* arquivo;
    };
    // The two tabs work alike, and their widgets and record sets differ only in the ending of
    // their names. One loop can therefore test both, each with its own table and audit name.
    const Caso casos[] = {{"Cumprir", "Rirod_CodMov_GrupoSeg_BloqueiaCumprir", "Bloq_Cumprir_Prazo"},
                          {"Alterar", "Rirod_CodMov_GrupoSeg_BloqueiaAlterar", "Bloq_Alterar_Prazo"}};
    auto* w = abre();
    for (const Caso& c : casos) {
        const QString suf = c.sufixo;
        mostraAba(w, QString("Tbs_Bloqueio" + suf).toLatin1().constData());
        // On a group the tab shows its notice, and both the button and the list of groups are
        // switched off.
        ASSERT_TRUE(w->qryCodMov->locate("Codigo", "1."));
        EXPECT_TRUE(find<QWidget>(w, "lblAviso" + suf)->isVisible()) << c.sufixo;
        EXPECT_FALSE(isEnabled(w, "btnAdiciona" + suf));
        EXPECT_FALSE(find<QWidget>(w, "cxGridGrupos" + suf)->isEnabled());

        ASSERT_TRUE(w->qryCodMov->locate("Codigo", "1.1"));
        EXPECT_FALSE(find<QWidget>(w, "lblAviso" + suf)->isVisible());
        auto* grupos = w->findChild<db::RecordSet*>("qryGrupos" + suf);
        ASSERT_TRUE(grupos->locate("Nome", "Financeiro"));
        // The second add is refused by the database and stops silently.
        prompts.clear();
        for (int vez = 0; vez < 2; ++vez) ASSERT_TRUE(click(w, "btnAdiciona" + suf));
        EXPECT_TRUE(prompts.records().isEmpty());
        // The links are stored by CM_Id and not by the code itself, so the count takes the number
        // of the current record.
        const QString conta = QString("SELECT COUNT(*) FROM %1 WHERE CM_Id = :id").arg(c.tabela);
        const QVariant cmId = w->qryCodMov->value("CM_Id");
        EXPECT_EQ(scalar(conta, {{"id", cmId}}).toInt(), 1);
        // The audit names the movement by its description and the group by its name; Cliente
        // carries the CM_Id.
        EXPECT_EQ(scalar("SELECT par1 || '/' || par2 || '/' || Cliente FROM Rirod_AUDIT WHERE Arquivo = :a AND Operacao = 'Inserir'",
                         {{"a", c.arquivo}})
                      .toString(),
                  u("Audiência inicial/Financeiro/") + cmId.toString());
        ASSERT_TRUE(click(w, "btnRemove" + suf));
        EXPECT_EQ(scalar(conta, {{"id", cmId}}).toInt(), 0);
        EXPECT_EQ(auditorias(c.arquivo, "Excluir"), 1);
    }
}

} // namespace

// TEST_P only defines the cases; they run once their fixture is instantiated with parameters.
LAVRIX_INSTANTIATE_DB_TEST(CodMovTelaTest);
