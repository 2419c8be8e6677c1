// The "Produtos" tab and its service-order dialog through their controls:
// only the client's products are taken, orders keep NULL dates, an order
// deleted meanwhile is stored again, a product goes with its orders in one
// transaction, the record permission stops every change, and a folder's
// deletion takes its theme rows, products and orders along; on both engines.
#include "pastatest.h"

#include "contextofalso.h"
#include "folders/tabs/abaprodutos.h"
#include "folders/tabs/exclusaotemasprodutos.h"
#include "folders/tabs/tfrm_cadastro_os_produto.h"
#include "ui_common/seletores.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace lavrix;
using lavrix::test::ContextoFalso;
using lavrix::test::PastaTest;

namespace {

// Composite code of the folder under test. abre() looks up its id_pasta by this code, the order
// dialog must show it in lblPasta, and the deletion test pairs it with a second folder whose rows
// have to survive.
const char* const kPastaAbaprodutos = "00042-000001";

// The picker: records what it was asked and answers a product id.
struct SeletorFalsoAbaprodutos : ui_common::Seletores {
    // Requests in the order they arrived, so a test can check how often the picker was called and
    // with which operation and argument.
    QList<ui_common::PedidoSeletor> pedidos;
    // Product id as text. It has to be set before the click that opens the picker, because
    // escolhe() hands it back at once.
    QString resposta;
    QString escolhe(const ui_common::PedidoSeletor& p) override
    {
        pedidos << p;
        return resposta;
    }
};

// Refuses every folder whatever its code. Installed as the core::SegurancaRegistro service, it
// lets a test check that a button stops at the permission; the warning appears only when the
// caller asks for a message.
struct SegurancaQueRecusa : core::SegurancaRegistro {
    bool PodeMovimentarPasta(const QString&, bool mensagem) override
    {
        if (mensagem) ui::warning("Usuário sem permissão para movimentar o registro !");
        return false;
    }
    void LimpaRegistraSemEditar() override {}
};

// Fixture that seeds products of two clients and one assistance company, then drives the tab
// through the controls of ctx->pagina. A test calls abre() first, since produtoDaPasta() needs the
// idPasta and the tab that abre() sets up. Results are read back with SQL rather than trusted from
// the screen.
class AbaProdutosTest : public PastaTest {
protected:
    void SetUp() override
    {
        PastaTest::SetUp();
        // A skip or fatal failure in the base SetUp() returns from that function alone, so it is
        // checked here; otherwise the inserts below would run without a prepared database.
        if (IsSkipped() || HasFatalFailure()) return;
        // A second client, so that one product exists which does not belong to the folder's client
        // CLI.
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF, Status) VALUES ('OUT', 'Outro', 'Outro', 'C', "
                  "'Ativo')");
        geladeira = produto("GEL", "Geladeira", "CLI");
        fogao = produto("FOG", "Fogão", "OUT");
        // The type row comes first because its generated key goes into TipoOutraParte of the
        // company below.
        const QVariant tipo =
            scalar("INSERT INTO Rirod_Tipo_OutraParte (Descricao) VALUES ('Assistência Técnica') RETURNING Tipo");
        assistencia = scalar("INSERT INTO Rirod_Outra_Parte (Codigo, Descricao, TipoOutraParte) VALUES "
                             "('AT1', 'Conserta Já', :t) RETURNING I_Cod",
                             {{"t", tipo}})
                          .toInt();
        // This party has no type, so it must stay out of the assistance combo; the edit step
        // relies on that when it expects exactly one item.
        db().exec("INSERT INTO Rirod_Outra_Parte (Codigo, Descricao) VALUES ('JZ', 'Juiz')");
    }
    void TearDown() override
    {
        // The tab was built on *ctx, so it goes first. Both are released here because the members
        // would otherwise live on until after the base TearDown().
        aba.reset();
        ctx.reset();
        // Takes away the fake picker so that it does not carry over into the next test.
        core::installService<ui_common::Seletores>(nullptr);
        PastaTest::TearDown();
    }
    // Creates a product and links it to one client; the link row in Rirod_Produto_Cliente is what
    // makes it that client's product. Returns the generated id_produto.
    int produto(const char* codigo, const char* descricao, const char* cliente)
    {
        const int id = scalar("INSERT INTO rirod_produto (codigo_produto, descricao) VALUES (:c, :d) RETURNING id_produto",
                              {{"c", codigo}, {"d", descricao}})
                           .toInt();
        db().exec("INSERT INTO Rirod_Produto_Cliente (id_produto, codigo_cliente) VALUES (:p, :c)", {{"p", id}, {"c", cliente}});
        return id;
    }
    folders::AbaProdutos& abre()
    {
        folders::Tpastas& p = existente(kPastaAbaprodutos);
        // The tests insert folder rows by the numeric key, while the tab is loaded by the folder
        // code, so both are needed.
        idPasta = conta("SELECT id_pasta FROM Rirod_Pastas WHERE Codigo_Comp = :p", {{"p", kPastaAbaprodutos}});
        ctx = std::make_unique<ContextoFalso>(p);
        aba = std::make_unique<folders::AbaProdutos>(*ctx);
        // Loading comes last: the tab has to exist on the context before its page can be loaded by
        // caption.
        ctx->carrega("Produtos");
        return *aba;
    }
    // A product of the open folder (the tab reads its list again).
    qlonglong produtoDaPasta(int ordens = 0)
    {
        // Inserted straight into the table, past the tab, which is why the list has to be loaded
        // again at the end.
        const qlonglong id = scalar("INSERT INTO Rirod_Pasta_Produto (id_pasta, id_produto, modelo) VALUES (:p, :g, 'X1') "
                                    "RETURNING id_pasta_produto",
                                    {{"p", idPasta}, {"g", geladeira}})
                                 .toLongLong();
        // Orders are numbered from 1: ordens = 3 gives OS-1, OS-2 and OS-3, and the default 0
        // gives none. The temporary UTF-8 buffer lives until the call to ordem() has returned.
        for (int i = 1; i <= ordens; ++i) ordem(id, QStringLiteral("OS-%1").arg(i).toUtf8().constData());
        // Runs after the orders are in, so the tab picks up the product and its orders together.
        aba->carrega(kPastaAbaprodutos);
        return id;
    }
    // Adds an order with the number alone, leaving the dates and the assistance company unset. It
    // does not reload the tab; a caller that needs the order on screen must do so.
    qlonglong ordem(qlonglong produto, const char* numero)
    {
        return scalar("INSERT INTO Rirod_Produto_OS (id_pasta_produto, num_os) VALUES (:p, :n) RETURNING id_produto_os",
                      {{"p", produto}, {"n", numero}})
            .toLongLong();
    }

    int geladeira = 0, fogao = 0, assistencia = 0;
    qlonglong idPasta = 0;
    // Declared before aba, so the default destruction order also removes the tab before its
    // context.
    std::unique_ptr<ContextoFalso> ctx;
    std::unique_ptr<folders::AbaProdutos> aba;
};

TEST_P(AbaProdutosTest, OnlyAProductOfTheFolderClientIsStored)
{
    abre();
    auto& p = aba->qryProduto();
    ASSERT_TRUE(click(ctx->pagina, "btnInserirProduto"));
    // Saving with no product chosen is turned down with a prompt, and the record stays open for
    // the cases that follow.
    ASSERT_TRUE(click(ctx->pagina, "btnGravarProduto"));
    EXPECT_EQ(prompts.lastText(), "Favor selecionar o produto.");
    // The accepted case must stay last: it leaves the client's product in the open record, and the
    // save after the loop stores that one.
    const struct {
        const char* caso;
        QString codigo;
        bool aceito;
    } casos[] = {
        {"another client's product", QString::number(fogao), false},
        {"an unknown product", "999", false},
        {"the client's product", QString::number(geladeira), true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        prompts.clear();
        // Setting the field and calling the exit handler stands for typing a code and leaving the
        // edit.
        p.setValue("id_produto", c.codigo);
        EXPECT_EQ(aba->edtProdutoExit(), c.aceito);
        // The prompts were cleared for this case, so an empty text means that the accepted product
        // raised no message.
        EXPECT_EQ(prompts.lastText(), c.aceito ? QString() : QString("Produto não encontrado"));
    }
    EXPECT_EQ(find<QLabel>(ctx->pagina, "lblProdutoDesc")->text(), "Geladeira");
    type(ctx->pagina, "edtModelo", "Frost 300");
    ASSERT_TRUE(click(ctx->pagina, "btnGravarProduto"));
    EXPECT_EQ(p.state(), db::DataSetState::Browse);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Pasta_Produto WHERE id_pasta = :p AND id_produto = :g AND "
                    "modelo = 'Frost 300'",
                    {{"p", idPasta}, {"g", geladeira}}),
              1);
    // ProdutoDesc is not part of the stored row checked above; the description must still be
    // readable from the dataset after the save.
    EXPECT_EQ(p.value("ProdutoDesc").toString(), "Geladeira");
}

TEST_P(AbaProdutosTest, ThePickerOffersTheFolderClientProducts)
{
    abre();
    auto seletor = std::make_shared<SeletorFalsoAbaprodutos>();
    core::installService<ui_common::Seletores>(seletor);
    seletor->resposta = QString::number(geladeira);
    ASSERT_TRUE(click(ctx->pagina, "btnProduto"));
    ASSERT_EQ(seletor->pedidos.size(), 1);
    // The request has to name the client-restricted operation and carry the folder's client, which
    // keeps other clients' products out of the choice.
    EXPECT_EQ(seletor->pedidos[0].operacao, "IniciaProdutoCliente");
    EXPECT_EQ(seletor->pedidos[0].argumento, "CLI");
    // No insert button was clicked here: choosing a product puts the dataset into Insert by
    // itself.
    EXPECT_EQ(aba->qryProduto().state(), db::DataSetState::Insert);
    EXPECT_EQ(aba->qryProduto().value("id_produto").toInt(), geladeira);
}

TEST_P(AbaProdutosTest, ServiceOrdersKeepNullDatesAndAnOrderDeletedMeanwhileIsStoredAgain)
{
    abre();
    const qlonglong prod = produtoDaPasta();
    QStringList modos;
    // Each opening fills the dialog, records its mode and saves it.
    std::function<void(folders::TFrm_Cadastro_OS_Produto&)> preenche;
    // Replaces the display of the dialog. The tab hands over the prepared dialog, and this notes
    // its mode, runs the current filler and clicks save, so each click on the page completes a
    // whole dialog round.
    aba->exibeDialogoOS = [&](folders::TFrm_Cadastro_OS_Produto& d) {
        modos << d.modo();
        if (preenche) preenche(d);
        click(&d, "btnGravar");
    };
    // 31/02/2026 does not exist and must end as NULL, just like an empty field, while 05/03/2026
    // is a real date and must be stored.
    const struct {
        const char* caso;
        const char* abertura;
        bool abertaNula, fechadaNula;
    } casos[] = {{"no dates", "", true, true}, {"invalid date", "31/02/2026", true, true},
                 {"opening only", "05/03/2026", false, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Each case starts without orders, so the single row read back below is the one its dialog
        // stored.
        db().exec("DELETE FROM Rirod_Produto_OS");
        preenche = [&](folders::TFrm_Cadastro_OS_Produto& d) {
            EXPECT_EQ(find<QLabel>(&d, "lblPasta")->text(), kPastaAbaprodutos);
            EXPECT_EQ(find<QLabel>(&d, "lblProduto")->text(), "Geladeira");
            type(&d, "edtNumOS", "OS-1");
            type(&d, "edtDataAbertura", c.abertura);
        };
        ASSERT_TRUE(click(ctx->pagina, "btnAdicionarOS"));
        EXPECT_EQ(prompts.lastText(), " Registro incluido com sucesso !");
        db::Query q = db().select("SELECT data_abertura, data_fechamento, id_assistencia FROM Rirod_Produto_OS");
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).isNull(), c.abertaNula);
        EXPECT_EQ(q.value(1).isNull(), c.fechadaNula);
        // toInt() gives 0 for NULL as well as for a stored 0, so this checks that no company was
        // chosen without fixing how that is stored.
        EXPECT_EQ(q.value(2).toInt(), 0);
        EXPECT_EQ(aba->qryOSProduto().recordCount(), 1);
    }
    // Only the assistance companies are offered; an edit reads the order back.
    const qlonglong os = conta("SELECT id_produto_os FROM Rirod_Produto_OS");
    // Works on the row the last case left behind, which is why the dialog later shows 05/03/2026.
    // The origin is written in lower case to check that it still selects "Carry In".
    db().exec("UPDATE Rirod_Produto_OS SET id_assistencia = :a, origem = 'carry in' WHERE id_produto_os = :o",
              {{"a", assistencia}, {"o", os}});
    // The update went past the dataset, so the tab must read the row again before it is edited.
    aba->qryOSProduto().refresh();
    preenche = [&](folders::TFrm_Cadastro_OS_Produto& d) {
        auto* a = find<QComboBox>(&d, "cbxAssistencia");
        EXPECT_EQ(a->count(), 1);
        EXPECT_EQ(a->currentText(), "Conserta Já");
        EXPECT_EQ(find<QComboBox>(&d, "cbxOrigem")->currentText(), "Carry In");
        EXPECT_EQ(find<QLineEdit>(&d, "edtDataAbertura")->text(), "05/03/2026");
        type(&d, "edtStatus1", "Em análise");
        // No document store in this build: the user is told so.
        ASSERT_TRUE(click(&d, "btnGedOS"));
        EXPECT_EQ(prompts.lastText(), core::notAvailableMessage());
    };
    ASSERT_TRUE(click(ctx->pagina, "btnEditarOS"));
    EXPECT_EQ(prompts.lastText(), " Registro alterado com sucesso !");
    EXPECT_EQ(scalar("SELECT status1 FROM Rirod_Produto_OS").toString(), "Em análise");

    // Another user deleted the order: the dialog turns into an insert.
    preenche = nullptr;
    // The list is deliberately not refreshed: the tab still shows the order, so the edit button
    // works on a row that is gone.
    db().exec("DELETE FROM Rirod_Produto_OS");
    modos.clear();
    ASSERT_TRUE(click(ctx->pagina, "btnEditarOS"));
    EXPECT_EQ(modos, QStringList{"I"});
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Produto_OS WHERE id_pasta_produto = :p", {{"p", prod}}), 1);
}

TEST_P(AbaProdutosTest, AProductGoesWithItsOrdersOrNeitherDoes)
{
    abre();
    produtoDaPasta(3);
    auto& p = aba->qryProduto();
    ASSERT_EQ(aba->qryOSProduto().recordCount(), 3);
    // The product row cannot be deleted: its orders stay.
    p.beforeDelete = [](db::RecordSet&) { throw db::DataSetError("falha simulada"); };
    // The hook throws when the product row is about to go. If the orders were already deleted by
    // then, the rollback has to bring all three back.
    click(ctx->pagina, "btnApagarProduto");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Produto_OS"), 3);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Pasta_Produto"), 1);
    // Without the hook the same click must succeed, which shows that the failed attempt left the
    // tab usable.
    p.beforeDelete = nullptr;
    ASSERT_TRUE(click(ctx->pagina, "btnApagarProduto"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Produto_OS"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Pasta_Produto"), 0);
    // With no product left there is nothing an order could belong to.
    EXPECT_FALSE(isEnabled(ctx->pagina, "btnAdicionarOS"));
}

TEST_P(AbaProdutosTest, WithoutTheRecordPermissionNothingChanges)
{
    abre();
    produtoDaPasta(1);
    // Installed after the folder and its rows are in place, so the refusal affects the clicks
    // alone.
    core::installService<core::SegurancaRegistro>(std::make_shared<SegurancaQueRecusa>());
    bool abriu = false;
    aba->exibeDialogoOS = [&](folders::TFrm_Cadastro_OS_Produto&) { abriu = true; };
    // Clearing the prompts for each button proves that every one of them gives the warning itself,
    // not a leftover from the button before.
    for (const char* botao : {"btnInserirProduto", "btnApagarProduto", "btnAdicionarOS", "btnEditarOS", "btnExcluirOS"}) {
        SCOPED_TRACE(botao);
        prompts.clear();
        ASSERT_TRUE(click(ctx->pagina, botao));
        EXPECT_EQ(prompts.lastText(), "Usuário sem permissão para movimentar o registro !");
    }
    EXPECT_FALSE(abriu);
    EXPECT_EQ(aba->qryProduto().state(), db::DataSetState::Browse);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Produto_OS"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Pasta_Produto"), 1);

    // With the permission the order is deleted after the question.
    core::installService<core::SegurancaRegistro>(nullptr);
    // The refusing service has been removed, so the click now reaches the confirmation, which
    // needs this answer queued beforehand.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(ctx->pagina, "btnExcluirOS"));
    EXPECT_EQ(prompts.records().last().caption, "** ATENÇÃO **");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Produto_OS"), 0);
}

// Works without the tab: abre() is not called, so ctx and aba stay null and TearDown() resets
// empty pointers.
TEST_P(AbaProdutosTest, FolderDeletionTakesThemesProductsAndOrders)
{
    existente(kPastaAbaprodutos);
    existente("00042-000002");
    const auto id = [&](const char* pasta) {
        return conta("SELECT id_pasta FROM Rirod_Pastas WHERE Codigo_Comp = :p", {{"p", pasta}});
    };
    // Both folders get the same set of rows: one theme, one product and one order. A delete that
    // ignored the folder would bring the counts below to 0 instead of 1.
    for (const char* pasta : {kPastaAbaprodutos, "00042-000002"}) {
        db().exec("INSERT INTO Rirod_ParecerTemasPastaAssoc (Codigo_Comp, PTA_IdRamo) VALUES (:p, 1)", {{"p", pasta}});
        const qlonglong prod = scalar("INSERT INTO Rirod_Pasta_Produto (id_pasta, id_produto) VALUES (:p, 1) "
                                      "RETURNING id_pasta_produto",
                                      {{"p", id(pasta)}})
                                   .toLongLong();
        ordem(prod, "OS");
    }
    // The registration must come before ApagaDependentesPasta(), through which the theme and
    // product deletion is reached.
    folders::registraExclusaoTemasProdutos();
    {
        // The caller owns the transaction; the deletion runs inside it and is committed before the
        // counts are taken.
        db::Transaction t(db());
        folders::ApagaDependentesPasta(db(), kPastaAbaprodutos, int(id(kPastaAbaprodutos)));
        t.commit();
    }
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ParecerTemasPastaAssoc"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Pasta_Produto WHERE id_pasta = :p", {{"p", id("00042-000002")}}), 1);
    // One product in total, together with the one found for the second folder, means that the
    // first folder has none left.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Pasta_Produto"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Produto_OS"), 1);
}

} // namespace

// A TEST_P body runs only through an instantiation, so without this line the tests above would not
// be executed.
LAVRIX_INSTANTIATE_DB_TEST(AbaProdutosTest);
