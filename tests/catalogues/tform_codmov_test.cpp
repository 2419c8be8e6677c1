// The movement-code registry: the parent group and the mandatory fields of a
// save, a row changed meanwhile not overwritten, the audits of a save, the
// links that refuse a delete, the code change limits, the workflow button and
// the listing.
#include "catalogues/movement_codes/tform_codmov.h"
#include "catalogues/registercatalogues.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "support/screentest.h"
#include "ui_common/acesso.h"
#include "ui_common/grids/grid.h"
#include "ui_common/reports/relatorios.h"

#include <QLineEdit>
#include <QCheckBox>
#include <QPushButton>
#include <QItemSelectionModel>
#include <QProcess>
#include <QTabWidget>
#include <QTreeView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;
using catalogues::TForm_CodMov;

namespace {

QString u(const char* t) { return QString::fromUtf8(t); }

class CodMovTelaTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        core::datamGer().Fecha();
        core::session().userCode = QStringLiteral("adm");
        core::session().access = QStringLiteral("P5D7C5");
        core::setAuditLogSink([](const QString&) {});
        catalogues::registerCatalogues();
        core::datamGer().Abre();
        db().execBatch("INSERT INTO Rirod_CodMov (Codigo, Descricao, Status, TIPOMOV) VALUES "
                       "  ('1.', 'Audiências', 'Ativo', NULL), ('1.1', 'Audiência inicial', 'Ativo', 'Decisao'), "
                       "  ('1.2', 'Audiência de instrução', 'Inativo', NULL), ('2', 'Publicação', 'Ativo', 'Publicação');");
    }
    void TearDown() override
    {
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
    int auditorias(const char* arquivo, const char* operacao)
    {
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
            w->qryCodMov->cancel();
        } else {
            EXPECT_EQ(gravados, 1) << c.codigo;
            EXPECT_EQ(scalar("SELECT aviso_dias_antes FROM Rirod_CodMov WHERE Codigo = :c", {{"c", u(c.codigo)}}).toInt(), 3);
        }
    }
    EXPECT_EQ(auditorias("TCodMov", "Inserir"), 2);
}

TEST_P(CodMovTelaTest, EditingKeepsTheCodeAndNeverOverwritesAnotherUsersChange)
{
    auto* w = abre();
    ASSERT_TRUE(w->qryCodMov->locate("Codigo", "2"));
    w->qryCodMov->edit();
    EXPECT_TRUE(w->findChild<QLineEdit*>("edtCodigo")->isReadOnly());
    // Another user renames it meanwhile.
    db().exec("UPDATE Rirod_CodMov SET Descricao = 'Publicação oficial' WHERE Codigo = '2'");
    w->qryCodMov->setValue("Descricao", u("Minha mudança"));
    click(w, "BTgrava");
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
    EXPECT_EQ(auditorias("TCodMov", "Gravar"), 1);
    EXPECT_EQ(auditorias("FieldsCodMov", "Editar"), 1);
    EXPECT_EQ(scalar("SELECT par2 FROM Rirod_AUDIT WHERE Arquivo = 'FieldsCodMov'").toString(), u("'1'"));
    // Clearing the date restriction empties its access level.
    ASSERT_TRUE(w->qryCodMov->locate("Codigo", "1.1"));
    w->qryCodMov->edit();
    w->qryCodMov->setValue("RestricaoDataPrazo", 1);
    w->qryCodMov->setValue("NivelAcessoDataPrazo", u("P5"));
    click(w, "BTgrava");
    ASSERT_TRUE(w->qryCodMov->locate("Codigo", "1.1"));
    w->qryCodMov->edit();
    w->findChild<QCheckBox*>("chkRestricaoData")->setChecked(false);
    click(w, "BTgrava");
    EXPECT_TRUE(scalar("SELECT NivelAcessoDataPrazo FROM Rirod_CodMov WHERE Codigo = '1.1'").toString().isEmpty());
}

TEST_P(CodMovTelaTest, ANewCorrectionIndexReachesThePostedMovementsWhenAsked)
{
    db().execBatch("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('CorrecaoAutomatica', 'V');"
                   "INSERT INTO Rirod_ProcMov (Codigo_Comp, CodMov) VALUES ('P1', '1.1'), ('P2', '2');");
    core::datamGer().Fecha();
    core::datamGer().Abre();
    auto* w = abre();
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
    const Caso casos[] = {
        {"INSERT INTO Rirod_Mov_Decisao (cod_movimentacao, cod_decisao) VALUES ('2', 'D1')",
         "Este registro está vinculado com uma ou mais Decisões."},
        {"INSERT INTO Rirod_Mov_Setor (cod_movimentacao, cod_setor) VALUES ('2', 'S1')",
         "Este registro está vinculado com um ou mais Setores de Custo."},
        {"UPDATE Rirod_CodMov SET MovPrazo = '2' WHERE Codigo = '1.1'", "Este registro está vinculado em um ou mais prazos automáticos."},
    };
    auto* w = abre();
    for (const Caso& c : casos) {
        db().exec("DELETE FROM Rirod_Mov_Decisao");
        db().exec("DELETE FROM Rirod_Mov_Setor");
        db().exec("UPDATE Rirod_CodMov SET MovPrazo = NULL");
        db().exec(c.vinculo);
        click(w, "SpeedButton3");
        ASSERT_TRUE(w->qryCodMov->locate("Codigo", "2"));
        prompts.clear();
        click(w, "Btapaga");
        EXPECT_EQ(prompts.lastText(), u(c.linha) + u("\n\nFavor apagar os vínculos antes de fazer a exclusão do registro."));
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_CodMov WHERE Codigo = '2'").toInt(), 1);
    }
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
    const Caso casos[] = {{"1234567890123456", "O tamanho máximo do código é de 15 caracteres!"},
                          {"1.2", "Código já cadastrado!"}};
    for (const Caso& c : casos) {
        ASSERT_TRUE(w->qryCodMov->locate("Codigo", "2"));
        prompts.clear();
        prompts.answerInput(u(c.novo));
        click(w, "Btn_Trocar_Codigo");
        EXPECT_EQ(prompts.lastText(), u(c.aviso));
    }
    ASSERT_TRUE(w->qryCodMov->locate("Codigo", "2"));
    const int id = w->qryCodMov->value("CM_Id").toInt();
    prompts.clear();
    prompts.answerInput(u("3")).answer(ui::Answer::Yes);
    click(w, "Btn_Trocar_Codigo");
    EXPECT_EQ(prompts.lastText(), u("Código alterado com sucesso!"));
    EXPECT_EQ(w->qryCodMov->value("Codigo").toString(), u("3"));
    EXPECT_EQ(scalar("SELECT CM_Id FROM Rirod_CodMov WHERE Codigo = '3'").toInt(), id);
}

TEST_P(CodMovTelaTest, WorkflowOnlyForAnActiveLeaf)
{
    auto* w = abre();
    auto* botao = w->findChild<QPushButton*>("btnWorkflow");
    const std::pair<const char*, bool> casos[] = {{"1.", false}, {"1.2", false}, {"1.1", true}};
    for (const auto& [codigo, ligado] : casos) {
        ASSERT_TRUE(w->qryCodMov->locate("Codigo", codigo));
        EXPECT_EQ(botao->isEnabled(), ligado) << codigo;
    }
    w->qryCodMov->edit();
    EXPECT_FALSE(botao->isEnabled());
    w->qryCodMov->cancel();
}

TEST_P(CodMovTelaTest, SearchFiltersAreBoundAndTheSectorFollowsTheParameter)
{
    db().execBatch("UPDATE Rirod_CodMov SET CM_Setor = 'S1' WHERE Codigo = '1.1';"
                   "INSERT INTO Rirod_Mov_Setor (cod_movimentacao, cod_setor) VALUES ('2', 'S1');");
    for (const bool vinculo : {false, true}) {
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
        w->findChild<QLineEdit*>("edtPesqSetor")->setText(u("S1' OR '1'='1"));
        click(w, "SpeedButton3");
        EXPECT_EQ(w->qryCodMov->recordCount(), 0);
        w->close();
        delete w;
    }
}

TEST_P(CodMovTelaTest, TheDecisionTabFollowsTheCodeAndDeletesTheSelectedLinks)
{
    db().execBatch("INSERT INTO Rirod_Decisoes (Codigo, Descricao) VALUES ('D1', 'Procedente'), ('D2', 'Improcedente'), "
                   "  ('D3', 'Parcial');"
                   "INSERT INTO Rirod_Mov_Decisao (cod_movimentacao, cod_decisao) VALUES ('1.1', 'D1'), ('1.1', 'D2'), "
                   "  ('1.1', 'D3'), ('2', 'D1');");
    auto* w = abre();
    EXPECT_FALSE(w->findChild<QTabWidget*>("Pg_Principal")->isTabVisible(3)); // sectors: parameter off
    const std::pair<const char*, int> casos[] = {{"1.1", 3}, {"2", 1}, {"1.", 0}};
    for (const auto& [codigo, n] : casos) {
        ASSERT_TRUE(w->qryCodMov->locate("Codigo", codigo));
        EXPECT_EQ(w->qryDecisao->recordCount(), n) << codigo;
    }
    ASSERT_TRUE(w->qryCodMov->locate("Codigo", "1.1"));
    w->findChild<QTabWidget*>("Pg_Principal")->setCurrentIndex(2);
    auto* g = w->findChild<ui_common::Grid*>("cxGridDecisao");
    QItemSelectionModel* sel = g->view()->selectionModel();
    sel->clearSelection();
    for (int r : {0, 2}) sel->select(g->gridModel()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    click(w, "Btn_Excluir_Decisao");
    EXPECT_EQ(prompts.lastText(), u("Deseja realmente excluir o registro ?"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Mov_Decisao WHERE cod_movimentacao = '1.1'").toInt(), 1);
    EXPECT_EQ(scalar("SELECT cod_decisao FROM Rirod_Mov_Decisao WHERE cod_movimentacao = '1.1'").toString(), u("D2"));
    EXPECT_EQ(w->qryDecisao->recordCount(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Mov_Decisao WHERE cod_movimentacao = '2'").toInt(), 1);
}

TEST_P(CodMovTelaTest, TheListingOfTheSearch)
{
    auto* w = abre();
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

} // namespace

LAVRIX_INSTANTIATE_DB_TEST(CodMovTelaTest);
