// The vehicle workshop through the program as apps/lavrix assembles it: the
// "&Veículos" items open their registries, a maker is numbered and stored,
// and a budget is put together, ordered and invoiced into a receivable.
#include "jornada.h"

#include "workshop/screens/cadastrocodigonome.h"
#include "workshop/screens/painelfaturaorcamento.h"
#include "workshop/screens/painelitensorcamento.h"
#include "workshop/screens/tfrmcadastroorcamento.h"
#include "workshop/screens/tfrmcadastroveiculo.h"

#include <QComboBox>
#include <QTabWidget>

namespace lavrix::test {
namespace {

using namespace lavrix::workshop;

// Walks a workshop job from its registries to a receivable, using the screens for each step and
// the database to check the results. Client, model, vehicle and service type are seeded by SQL,
// while the maker and the budget are entered by hand. The budget has to move in order: saved as
// Ativo, given an item, changed to Pedido, then invoiced, which leaves it as Fatura. The amount
// comes from the item and the invoice number from the counter seeded at the start.
class VehicleWorkshop : public Journey {};

TEST_P(VehicleWorkshop, TheMenuOpensTheRegistriesAndABudgetBecomesAnInvoice)
{
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) VALUES ('C1', 'Ana', 'Ana', 'Ativo', 'C')");
    // The model already names maker 1, which does not exist yet; the maker entered later takes
    // that number.
    db().exec("INSERT INTO rirod_veiculo_modelo (codigo, codigo_montadora, nome) VALUES (1, 1, 'Sedan')");
    db().exec("INSERT INTO rirod_veiculo (placa, codigo_modelo, cliente) VALUES ('AAA1111', 1, 'C1')");
    db().exec("INSERT INTO rirod_veiculo_tipo_servico (codigo, nome) VALUES (1, 'Pintura')");
    // The last number used is set to 500, so the invoice created below must be 501.
    db().exec("UPDATE Rirod_Default_ SET Notaf = 500");
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));

    runCommand(QStringLiteral("N2Modelos1"));
    ASSERT_TRUE(screen<TfrmCadastroVeiculoModelo>());
    EXPECT_EQ(screen<TfrmCadastroVeiculoModelo>()->windowTitle(), QStringLiteral("Cadastro de Modelos de Veículos"));
    runCommand(QStringLiteral("N3TiposdeServio1"));
    ASSERT_TRUE(screen<TfrmCadastroVeiculo>());
    runCommand(QStringLiteral("N4TiposdeServio1"));
    ASSERT_TRUE(screen<TfrmCadastroTipoServico>());
    closeScreens();

    runCommand(QStringLiteral("N1Montadoras1"));
    auto* m = screen<TfrmCadastroVeiculoMontadora>();
    ASSERT_TRUE(m);
    ASSERT_TRUE(click(m, "btnInserir"));
    // The registry holds no maker yet, so numbering gives 1, the code the query below looks for.
    ASSERT_TRUE(click(m, "btnNumerar"));
    type(m, "edtNome", "Marca Um");
    ASSERT_TRUE(click(m, "btnGravar"));
    EXPECT_EQ(scalar("SELECT nome FROM rirod_veiculo_montadora WHERE codigo = 1").toString(), "Marca Um");
    closeScreens();

    runCommand(QStringLiteral("N5Ormento1"));
    auto* o = screen<TfrmCadastroOrcamento>();
    ASSERT_TRUE(o);
    EXPECT_EQ(o->windowTitle(), QStringLiteral("Cadastro de Orçamentos"));
    ASSERT_TRUE(click(o, "btnInserir"));
    ASSERT_TRUE(click(o, "btnNumerar"));
    type(o, "edtPlaca", "AAA1111");
    ASSERT_TRUE(click(o, "btnGravar"));
    ASSERT_EQ(scalar("SELECT status FROM rirod_veiculo_orcamento WHERE numero = 1").toString(), "Ativo");
    o->pgcPadrao->setCurrentWidget(o->tbsPesquisa);
    ASSERT_TRUE(click(o, "btnProcura"));
    o->pgcPadrao->setCurrentWidget(o->itens);
    ASSERT_TRUE(click(o, "btnInserirItem"));
    // Two units at 150 make the 300 expected in the receivable.
    type(o, "edtQtd", "2");
    type(o, "edtValorUnit", "150");
    ASSERT_TRUE(click(o, "btnGravarItem"));
    ASSERT_TRUE(click(o, "btnEditar"));
    auto* status = find<QComboBox>(o, "cbStatus");
    status->setCurrentIndex(status->findText("Pedido"));
    // Changing the index from code does not emit activated, which Qt reserves for a user's choice,
    // so it is emitted by hand for the screen to react.
    emit status->activated(status->currentIndex());
    ASSERT_TRUE(click(o, "btnGravar"));
    o->pgcPadrao->setCurrentWidget(o->fatura);
    type(o, "edtVencimento", "10/04/2031");
    // The answer is queued first because the question comes up during the click on btnCPR.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(o, "btnCPR"));
    // Finding the row by 501 checks the numbering as well as the amount.
    EXPECT_EQ(scalar("SELECT Valor_Or FROM Rirod_ContaPR WHERE Tipodoc = 'FAT' AND Numdoc = '501'").toDouble(), 300.0);
    EXPECT_EQ(scalar("SELECT status FROM rirod_veiculo_orcamento WHERE numero = 1").toString(), "Fatura");
    EXPECT_TRUE(prompts.texts().contains("Fatura 501 criada com sucesso.")) << prompts.texts().join('\n').toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(VehicleWorkshop);

} // namespace
} // namespace lavrix::test
