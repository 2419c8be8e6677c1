// The "Objetos" tab through its buttons and fields: the save with its
// refusals, audit rows and provision history on the saved object's own key,
// the folder values against the sums, the percentage links, the batch
// insert, the deletion in one unit of work, the forced insert of a movement
// and the field lock; on both engines.
#include "pastatest.h"

#include "contextofalso.h"
#include "folders/objects/abaobjetos.h"
#include "folders/objects/calculovalorobjeto.h"
#include "folders/objects/valoresobjetos.h"
#include "folders/objects/telavinculaobj.h"
#include "folders/objects/vinculosobjeto.h"
#include "ui_common/grids/grid.h"
#include "ui_common/screenregistry.h"

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTreeView>

using namespace lavrix;
using lavrix::test::ContextoFalso;
using lavrix::test::PastaTest;
using lavrix::ui::Answer;

namespace {

const char* const kPastaAbaobjetos = "00042-000001";

class AbaObjetosTest : public PastaTest {
protected:
    void SetUp() override
    {
        PastaTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec("INSERT INTO Rirod_Objetos (Codigo, Descricao, Status) VALUES ('A', 'Horas extras', 1), "
                  "('B', 'Férias', 1), ('C', 'FGTS', 1), ('G.', 'Grupo', 1)");
        db().exec("INSERT INTO Rirod_P_Sucesso (Codigo) VALUES ('Provável')");
    }
    void TearDown() override
    {
        aba.reset();
        ctx.reset();
        PastaTest::TearDown();
    }
    // The folder (changed by `ajusta` first) with the tab over it.
    folders::AbaObjetos& abre(const char* ajusta = nullptr)
    {
        folders::Tpastas& p = existente(kPastaAbaobjetos);
        if (ajusta) {
            db().exec(QString::fromUtf8(ajusta));
            p.abrePasta(kPastaAbaobjetos);
        }
        ctx = std::make_unique<ContextoFalso>(p);
        aba = std::make_unique<folders::AbaObjetos>(*ctx);
        aba->selecionaAba = [this](const QString& legenda) { abas << legenda; };
        ctx->carrega("Objetos");
        return *aba;
    }
    qlonglong objeto(const char* codigo, double valor = 0, const char* tribunal = nullptr, int percentual = 0)
    {
        return scalar("INSERT INTO Rirod_ObjetosMov (Codigo_Comp, Objeto, ValorObj, Tribunal, ValorPercent) "
                      "VALUES (:p, :o, :v, :t, :pc) RETURNING Id_ObjetoMov",
                      {{"p", kPastaAbaobjetos}, {"o", codigo}, {"v", valor}, {"t", tribunal ? QVariant(tribunal) : QVariant()},
                       {"pc", percentual}})
            .toLongLong();
    }
    void vinculo(qlonglong destino, qlonglong origem, double valorOrigem)
    {
        db().exec("INSERT INTO Rirod_VinculoObj (Id_ObjetoMovDestino, Id_ObjetoMovOrigem, ValorOrigem, ValorDestino) "
                  "VALUES (:d, :o, :v, 0)",
                  {{"d", destino}, {"o", origem}, {"v", valorOrigem}});
    }
    // Inserts one object through the buttons.
    bool insere(const char* codigo)
    {
        aba->BtnInserirObjClick();
        auto& o = aba->qryObjMov();
        if (o.state() != db::DataSetState::Insert) return false;
        if (codigo) o.setValue("Objeto", codigo);
        aba->BtnGravaObjClick();
        return !o.isEditing();
    }
    void seleciona(QList<int> linhas)
    {
        auto* v = find<ui_common::Grid>(ctx->pagina, "Cx_Grid_ObjetosDBTableView")->view();
        v->selectionModel()->clearSelection();
        for (int l : linhas)
            v->selectionModel()->select(v->model()->index(l, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    QStringList objetos()
    {
        QStringList r;
        db::Query q = db().select("SELECT Objeto FROM Rirod_ObjetosMov ORDER BY Id_ObjetoMov");
        while (q.next()) r << q.text("Objeto").trimmed();
        return r;
    }

    std::unique_ptr<ContextoFalso> ctx;
    std::unique_ptr<folders::AbaObjetos> aba;
    QStringList abas;
};

TEST_P(AbaObjetosTest, SavingAnObjectWithItsDefaultsAuditAndProvisionHistory)
{
    abre("UPDATE Rirod_Pastas SET Psucesso = 'Provável', id_pasta = 7");
    EXPECT_TRUE(isEnabled(ctx->pagina, "BtnInserirObj"));
    EXPECT_FALSE(isEnabled(ctx->pagina, "BtnGravaObj"));
    aba->BtnInserirObjClick();
    auto& o = aba->qryObjMov();
    ASSERT_EQ(o.state(), db::DataSetState::Insert);
    EXPECT_EQ(o.value("Psucesso_O").toString(), "Provável");
    EXPECT_TRUE(o.value("Dt_RefValor").toDateTime().isValid());
    EXPECT_FALSE(isEnabled(ctx->pagina, "BtnInserirObj"));
    o.setValue("Objeto", "A");
    type(ctx->pagina, "edtValorProvisao", "500");
    // Another user's object lands in the folder while ours is written: the
    // history still goes to ours.
    auto escreve = o.afterWrite;
    o.afterWrite = [&](db::RecordSet& ds) {
        escreve(ds);
        objeto("C");
    };
    aba->BtnGravaObjClick();
    o.afterWrite = escreve;
    ASSERT_FALSE(o.isEditing());
    const qlonglong nosso = scalar("SELECT Id_ObjetoMov FROM Rirod_ObjetosMov WHERE Objeto = 'A'").toLongLong();
    EXPECT_EQ(scalar("SELECT id_pasta FROM Rirod_ObjetosMov WHERE Objeto = 'A'").toInt(), 7);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Historico_VlProvisao_ObjetosMov"), 1);
    EXPECT_EQ(scalar("SELECT HPO_ID_OM_ID FROM Rirod_Historico_VlProvisao_ObjetosMov").toLongLong(), nosso);
    EXPECT_EQ(scalar("SELECT VlProvisao FROM Rirod_Historico_VlProvisao_ObjetosMov").toDouble(), 500.0);

    // The edit: amounts not above 0 become 0; an unchanged provision writes
    // no history; the new one writes its old value.
    db().exec("UPDATE Rirod_ObjetosMov SET ValorPObj = -5, ValorObj = NULL WHERE Objeto = 'A'");
    o.refresh();
    ASSERT_TRUE(o.locate("Id_ObjetoMov", nosso));
    aba->BtnEditarObjClick();
    ASSERT_TRUE(o.isEditing());
    EXPECT_EQ(o.value("ValorPObj").toDouble(), 0.0);
    EXPECT_EQ(o.value("ValorObj").toDouble(), 0.0);
    type(ctx->pagina, "edtValorProvisao", "800");
    aba->BtnGravaObjClick();
    ASSERT_FALSE(o.isEditing());
    EXPECT_EQ(scalar("SELECT VlProvisaoOld FROM Rirod_Historico_VlProvisao_ObjetosMov WHERE VlProvisao = 800").toDouble(),
              500.0);
    EXPECT_EQ(auditoria("TProcObj"), (QStringList{"Inserir", "Alterar", "Gravar"}));
    EXPECT_TRUE(prompts.records().isEmpty());
}

TEST_P(AbaObjetosTest, SaveRefusalsKeepTheRowInInsert)
{
    const struct {
        const char* objeto;
        const char* grupo;
        const char* mensagem;
    } casos[] = {
        {nullptr, nullptr, "Favor selecionar o objeto !"},
        {"A", "D.", "Não é permitido Grupos no Código de Decisão."},
        {"A", "T.", "Não é permitido Grupos no Código de Tribunal."},
    };
    abre();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        prompts.clear();
        aba->BtnInserirObjClick();
        auto& o = aba->qryObjMov();
        if (c.objeto) o.setValue("Objeto", c.objeto);
        if (c.grupo) o.setValue(c.grupo[0] == 'D' ? "Decisao" : "Tribunal", c.grupo);
        aba->BtnGravaObjClick();
        EXPECT_EQ(o.state(), db::DataSetState::Insert);
        EXPECT_EQ(prompts.texts(), QStringList{c.mensagem});
        aba->BtnCancelarObjClick();
    }
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ObjetosMov"), 0);
    EXPECT_TRUE(auditoria("TProcObj").isEmpty());
}

TEST_P(AbaObjetosTest, FolderValuesAgainstTheSumsOfTheObjects)
{
    // PastaVObjeto 2: saving an object offers the sums; Yes saves the folder.
    ajuste("PastaVObjeto", 2);
    core::datamGer().RefreshSistema();
    objeto("A", 100);
    abre("UPDATE Rirod_Pastas SET ValorCausa = 0, ValorPCausa = 0, ValorCond = 0, ValorFinal = 0");
    prompts.answer(Answer::Yes);
    aba->BtnInserirObjClick();
    auto& o = aba->qryObjMov();
    o.setValue("Objeto", "B");
    type(ctx->pagina, "edtValorObj", "50");
    aba->BtnGravaObjClick();
    ASSERT_FALSE(o.isEditing());
    EXPECT_EQ(prompts.texts(),
              QStringList{"Valor do Projeto/Causa não é igual à soma dos objetos (150,00). \rDeseja Corrigir?"});
    EXPECT_EQ(scalar("SELECT ValorCausa FROM Rirod_Pastas").toDouble(), 150.0);
    EXPECT_EQ(abas, QStringList{"Objetos"});
}

TEST_P(AbaObjetosTest, TheFolderSaveCheckByTheSetting)
{
    existente(kPastaAbaobjetos);
    objeto("A", 100, "TRT");
    objeto("B", 40, "TJ");
    const struct {
        int ajuste;
        double valorCausa;
        const char* tribunal1;
        QStringList mensagens;
        folders::AbaValores aba;
    } casos[] = {
        // Nothing to check while the folder's values are 0 (setting 1).
        {1, 0, nullptr, {}, folders::AbaValores::Nenhuma},
        // Only informs.
        {1, 90, nullptr, {"Valor do Projeto/Causa não é igual à soma dos objetos (140,00). \r"}, folders::AbaValores::Complemento},
        // The folder's court counts only its objects.
        {3, 100, "TRT", {}, folders::AbaValores::Nenhuma},
        {3, 90, "TRT", {"Valor do Projeto/Causa não é igual à soma dos objetos (100,00). \rDeseja Corrigir?"},
         folders::AbaValores::Complemento},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ajuste);
        db().exec("UPDATE Rirod_Pastas SET ValorCausa = :v, ValorPCausa = 0, ValorCond = 0, ValorFinal = 0, Tribunal_1 = :t",
                  {{"v", c.valorCausa}, {"t", c.tribunal1 ? QVariant(c.tribunal1) : QVariant()}});
        folders::Tpastas& p = registro();
        p.abrePasta(kPastaAbaobjetos);
        prompts.clear();
        prompts.answer(Answer::No);
        folders::AbaValores aba = folders::AbaValores::Objetos;
        EXPECT_TRUE(folders::VerificaValoresObjetos(p, false, c.ajuste, &aba));
        EXPECT_EQ(prompts.texts(), c.mensagens);
        EXPECT_EQ(aba, c.aba);
    }
}

// The link window opens on the percentage object, its folder and percentage.
TEST_P(AbaObjetosTest, TheLinkWindowOpensOnThePercentageObject)
{
    struct VinculoFalso : QWidget, folders::TelaVinculaObj {
        explicit VinculoFalso(QStringList& p) : pedidos(p) {}
        void inicia(qlonglong id, const QString& pasta, double percentual) override
        {
            pedidos << QString::number(id) + ";" + pasta + ";" + QString::number(percentual);
            deleteLater();
        }
        QStringList& pedidos;
    };
    QStringList pedidos;
    ui_common::registerScreen("TfrmVinculaObj", [&](QWidget*, const ui_common::ScreenRequest&) -> QWidget* {
        return new VinculoFalso(pedidos);
    });
    const qlonglong destino = objeto("C", 0, nullptr, 1);
    db().exec("UPDATE Rirod_ObjetosMov SET Percentual = 5 WHERE Id_ObjetoMov = :d", {{"d", destino}});
    abre();
    ASSERT_TRUE(aba->qryObjMov().locate("Id_ObjetoMov", destino));
    aba->btnVinculaObjetosClick();
    ui_common::unregisterScreen("TfrmVinculaObj");
    EXPECT_EQ(pedidos, QStringList{QString::number(destino) + ";" + kPastaAbaobjetos + ";5"});
}

TEST_P(AbaObjetosTest, ThePercentageLinksFollowTheNewPercentage)
{
    parametro("CorrecaoAutomaticaObj", true);
    const qlonglong a = objeto("A", 1000);
    const qlonglong b = objeto("B", 500);
    const qlonglong destino = objeto("C", 0, nullptr, 1);
    db().exec("UPDATE Rirod_ObjetosMov SET Percentual = 5 WHERE Id_ObjetoMov = :d", {{"d", destino}});
    vinculo(destino, a, 1000);
    vinculo(destino, b, 500);
    abre();
    auto& o = aba->qryObjMov();
    ASSERT_TRUE(o.locate("Id_ObjetoMov", destino));
    EXPECT_TRUE(isEnabled(ctx->pagina, "btnVinculaObjetos"));
    aba->BtnEditarObjClick();
    type(ctx->pagina, "edtPercentual", "10");
    aba->BtnGravaObjClick();
    ASSERT_FALSE(o.isEditing());
    EXPECT_EQ(scalar("SELECT ValorObj FROM Rirod_ObjetosMov WHERE Id_ObjetoMov = :d", {{"d", destino}}).toDouble(), 150.0);
    QList<double> partes;
    db::Query q = db().select("SELECT ValorDestino FROM Rirod_VinculoObj ORDER BY Cod");
    while (q.next()) partes << q.value(0).toDouble();
    EXPECT_EQ(partes, (QList<double>{100.0, 50.0}));
    EXPECT_EQ(folders::RecalculaVinculosObjeto(db(), a, 10), Currency());

    // An origin cannot become a percentage object.
    ASSERT_TRUE(o.locate("Id_ObjetoMov", a));
    aba->BtnEditarObjClick();
    o.setValue("ValorPercent", 1);
    aba->BtnGravaObjClick();
    EXPECT_TRUE(o.isEditing());
    EXPECT_EQ(prompts.texts(), QStringList{"O valor deste objeto está vinculado ao percentual de outro objeto, "
                                           "portanto, a alteração não é permitida."});
}

// "Valor corrigido" shows what the folder's objects hold: a percentage
// object's value from its links, whatever its stored value.
TEST_P(AbaObjetosTest, TheCorrectedValueButtonAgreesWithTheObjects)
{
    const qlonglong a = objeto("A", 1000);
    const qlonglong destino = objeto("C", 0, nullptr, 1);
    db().exec("UPDATE Rirod_ObjetosMov SET Percentual = 10 WHERE Id_ObjetoMov = :d", {{"d", destino}});
    vinculo(destino, a, 1000);
    abre();
    auto& o = aba->qryObjMov();
    db::Database d = db();
    folders::FonteIndicesBanco indices(d);
    for (const auto& [id, texto] : {std::pair{a, "1.000,00"}, std::pair{destino, "100,00"}}) {
        ASSERT_TRUE(o.locate("Id_ObjetoMov", id));
        aba->SpeedButton68Click();
        const QString mostrado = find<QLineEdit>(ctx->pagina, "edtValorCorrigidoObj")->text();
        EXPECT_EQ(mostrado, texto);
        const std::optional<Currency> esperado = folders::ValorObjCorrigido(d, int(id), QDate::currentDate(), indices);
        ASSERT_TRUE(esperado.has_value());
        EXPECT_EQ(mostrado, esperado->toBr(2));
    }
}

TEST_P(AbaObjetosTest, DeletingSelectedObjectsInOneUnitOfWork)
{
    const qlonglong a = objeto("A", 1000);
    objeto("B", 10);
    const qlonglong destino = objeto("C", 100, nullptr, 1);
    vinculo(destino, a, 1000);
    db().exec("INSERT INTO Rirod_Objetos_Valores (ObjetoMov_Id, objeto_campo, valor) VALUES (:d, 'ValorObj', 1)",
              {{"d", destino}});
    abre();
    // One of the two is an origin: nothing goes.
    prompts.answer(Answer::Yes);
    seleciona({0, 1});
    aba->BtnApagarObjClick();
    EXPECT_EQ(prompts.texts().last(),
              "Esse objeto está vinculado a outro objeto que trabalha com percentual, portanto, não pode ser excluído.");
    EXPECT_EQ(objetos(), (QStringList{"A", "B", "C"}));
    EXPECT_TRUE(auditoria("TProcObj").isEmpty());
    // The destination goes with its value entries and its links; then its
    // former origin can go.
    prompts.clear();
    prompts.answer(Answer::Yes).answer(Answer::Yes);
    seleciona({1, 2});
    aba->BtnApagarObjClick();
    EXPECT_EQ(objetos(), QStringList{"A"});
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_VinculoObj"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Objetos_Valores"), 0);
    seleciona({0});
    aba->BtnApagarObjClick();
    EXPECT_TRUE(objetos().isEmpty());
    EXPECT_EQ(auditoria("TProcObj"), (QStringList{"Apagar", "Apagar", "Apagar"}));
    EXPECT_EQ(prompts.records().size(), 2);
}

TEST_P(AbaObjetosTest, ABatchGoesOnAfterARefusedCode)
{
    // The database refuses a second object of the same code in the folder.
    db().exec("CREATE UNIQUE INDEX UX_Teste_Objeto ON Rirod_ObjetosMov (Codigo_Comp, Objeto)");
    objeto("B");
    abre();
    aba->BtnInserirObjClick();
    aba->qryObjMov().setValue("Decisao", "DEC");
    aba->defineSelecaoObjetos({"A", "B", "C"});
    EXPECT_FALSE(isEnabled(ctx->pagina, "DBLookupComboBox20"));
    aba->BtnGravaObjClick();
    EXPECT_EQ(objetos(), (QStringList{"B", "A", "C"}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ObjetosMov WHERE Decisao = 'DEC'"), 2);
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_TRUE(prompts.records().first().text.startsWith("Erro interno no Sistema!\rErro: "));
    EXPECT_TRUE(aba->selecaoObjetos().isEmpty());
    EXPECT_TRUE(isEnabled(ctx->pagina, "DBLookupComboBox20"));
    EXPECT_EQ(auditoria("TProcObj"), QStringList{"Inserir"});
}

TEST_P(AbaObjetosTest, AForcedInsertCancelledAndTheMarvikLawsuit)
{
    abre();
    aba->ObjetoObrigatorio(kPastaAbaobjetos, 12);
    ASSERT_EQ(aba->qryObjMov().state(), db::DataSetState::Insert);
    aba->BtnCancelarObjClick();
    EXPECT_EQ(auditoria("TProcObj"), QStringList{"Cancel Obj. Obrigat."});
    EXPECT_EQ(scalar("SELECT Par2 FROM Rirod_AUDIT WHERE Arquivo = 'TProcObj'").toString(), "Cod. Mov: 12");
    EXPECT_FALSE(aba->marcaObjetoObrigatorio());

    // Marvik: no lawsuit, no object.
    instalacao("Marvik");
    abas.clear();
    aba->BtnInserirObjClick();
    EXPECT_FALSE(aba->qryObjMov().isEditing());
    EXPECT_EQ(prompts.texts(), QStringList{"Não foi cadastrado um Processo. Cadastre o processo antes do objeto."});
    EXPECT_EQ(abas, QStringList{"Processo"});
}

TEST_P(AbaObjetosTest, TheLockHoldsOutsideOfEditing)
{
    parametro("BloquearEdicaoPastasObjetos", true);
    abre();
    auto* valor = find<QLineEdit>(ctx->pagina, "edtValorObj");
    auto* provisao = find<QLineEdit>(ctx->pagina, "edtValorProvisao");
    EXPECT_TRUE(valor->isReadOnly());
    ASSERT_TRUE(insere("A"));
    EXPECT_TRUE(valor->isReadOnly());
    EXPECT_FALSE(isEnabled(ctx->pagina, "DBLookupComboBox20"));
    EXPECT_FALSE(provisao->isReadOnly());
    aba->BtnEditarObjClick();
    EXPECT_FALSE(valor->isReadOnly());
    EXPECT_TRUE(isEnabled(ctx->pagina, "DBLookupComboBox20"));
}

TEST_P(AbaObjetosTest, SarvekKeepsTheFolderTotals)
{
    instalacao("Sarvek");
    abre();
    aba->BtnInserirObjClick();
    auto& o = aba->qryObjMov();
    o.setValue("Objeto", "A");
    type(ctx->pagina, "edtValorPObj", "300");
    type(ctx->pagina, "edtValorCond_O", "120");
    aba->BtnGravaObjClick();
    ASSERT_FALSE(o.isEditing());
    EXPECT_EQ(scalar("SELECT ValorFinal_O FROM Rirod_ObjetosMov").toDouble(), 180.0);
    db::Query q = db().select("SELECT ValorPCausa, ValorCond, ValorFinal FROM Rirod_Pastas");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toDouble(), 300.0);
    EXPECT_EQ(q.value(1).toDouble(), 120.0);
    EXPECT_EQ(q.value(2).toDouble(), 180.0);
}

LAVRIX_INSTANTIATE_DB_TEST(AbaObjetosTest);

} // namespace
