// The multiple apportionment through the program as apps/lavrix assembles
// it: the expense payment screen pays two expenses with one payable, then
// the payables screen finds it and its "Rateios" opens the record's
// apportionment (and, by name, the screen registry does); the user splits the payable over two
// sectors and the record keeps its lines.
#include "jornada.h"

#include "shell/main/tmain_form.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/money/comissoes.h"
#include "expenses/screens/tform_debitep.h"
#include "payables/data/rateioscusteio.h"
#include "payables/screens/painelpesquisacpr.h"
#include "payables/screens/tform_cpr.h"
#include "payables/screens/tfrmrateiocusteio.h"
#include "ui_common/grids/grid.h"
#include "ui_common/screenregistry.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

namespace lavrix::test {
namespace {

class MultipleApportionment : public Journey {
protected:
    void sai(QWidget* w, const char* edit)
    {
        QFocusEvent ev(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(find<QLineEdit>(w, QString::fromLatin1(edit)), &ev);
    }
    core::PedidoRateio pedido(int cpr) { return *payables::PedidoDaOrigem(db(), 0, cpr); }
};

TEST_P(MultipleApportionment, APaidExpensesPayableIsSplitOverTwoSectors)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) VALUES "
              "('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo', 'C'), ('F1', 'Fornecedor Um', 'Fornecedor Um SA', 'Ativo', 'F')");
    db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('DESP', 'Despesas', 'P')");
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('S1', 'Cível'), ('S2', 'Trabalhista')");
    db().exec("INSERT INTO Rirod_Debite (Numero, Cliente, Advogado, Data, DebPago, Status, Valor_Adv, ValorT) VALUES "
              "(41, 'C1', 'ANA', :d, 'N', 0, 10, 12), (42, 'C1', 'ANA', :d, 'N', 0, 20, 24)",
              {{"d", QDate(2026, 3, 10).startOfDay()}});
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('UsaRateioUCusteio', 'V')");
    core::datamGer().AtualizarParametros();

    // The expense payment screen pays both expenses with one payable.
    runCommand(QStringLiteral("DebitePagasAPagar1"));
    auto* debites = screen<expenses::TForm_DebiteP>();
    ASSERT_TRUE(debites);
    ASSERT_TRUE(click(debites, "BtProcura"));
    debites->grdDebites->view()->selectAll();
    modals.on(QStringLiteral("TFrmDados_Debite"), [&](QWidget* d) {
        type(d, "edTipoDoc", "FAT");
        type(d, "edNumero", "700");
        type(d, "edTipoLan", "DESP");
        type(d, "edCliFor", "F1");
        type(d, "edData", "10032026");
        type(d, "edCentro", "S1");
        ASSERT_TRUE(click(d, "btnGerar"));
    });
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(debites, "BtGerarCPR"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral(" CPR gerada com sucesso. "));
    const int cpr = scalar("SELECT Cpr_Ident FROM Rirod_ContaPR WHERE Numdoc = '700'").toInt();
    ASSERT_GT(cpr, 0);
    EXPECT_EQ(scalar("SELECT Valor FROM Rirod_ContaPR WHERE Cpr_Ident = :c", {{"c", cpr}}).toInt(), 30);

    // Its apportionment: 18.00 to the record's own sector, the rest to S2 by
    // percentage; "&OK" closes on a whole split.
    modals.on(QStringLiteral("TfrmRateioCusteio"), [&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Rateios para a conta FAT-700"));
        ASSERT_TRUE(click(w, "btnInserir"));
        type(w, "edtValor_R", "18");
        sai(w, "edtValor_R");
        ASSERT_TRUE(click(w, "btnGravar"));
        ASSERT_TRUE(click(w, "btnInserir"));
        type(w, "edtSetor", "S2");
        type(w, "edtPercentual", "40");
        sai(w, "edtPercentual");
        EXPECT_EQ(find<QLineEdit>(w, "edtValor_R")->text(), QStringLiteral("12,00"));
        ASSERT_TRUE(click(w, "btnGravar"));
        EXPECT_EQ(find<QLabel>(w, "lblRatearPercentual")->text(), QStringLiteral("0,00 %"));
        ASSERT_TRUE(click(w, "btnOK"));
    });
    // From the payables screen: the record found by its id, then "Rateios".
    runCommand(QStringLiteral("ContasaPagarRebecer1"));
    auto* contas = screen<payables::TForm_cpr>();
    ASSERT_TRUE(contas);
    contas->pesquisa->udata->setChecked(false);
    type(contas, "Le_Id_CPR", QString::number(cpr));
    ASSERT_TRUE(click(contas->pesquisa, "procb"));
    ASSERT_EQ(contas->cpr().recordCount(), 1);
    EXPECT_EQ(find<QPushButton>(contas, "btnRateioSetor")->text(), QStringLiteral("Rateios"));
    ASSERT_TRUE(click(contas, "btnRateioSetor"));
    EXPECT_EQ(modals.seen(QStringLiteral("TfrmRateioCusteio")), 1);
    EXPECT_EQ(payables::SomaRateio(db(), 0, cpr), Currency(30));
    EXPECT_EQ(scalar("SELECT Valor_R FROM Rirod_Rateio_CPR_Setor WHERE Rateio_Or = :c AND Setor = 'S2'", {{"c", cpr}})
                  .toInt(),
              12);
    EXPECT_EQ(scalar("SELECT Ident_Rate FROM Rirod_ContaPR WHERE Cpr_Ident = :c", {{"c", cpr}}).toInt(), 1);

    // By name, from the origin alone: the same lines.
    QWidget* tela = ui_common::createScreen(QStringLiteral("TfrmRateioCusteio"), window,
                                            QStringLiteral("Inicia(0,%1)").arg(cpr));
    auto* rateios = qobject_cast<payables::TfrmRateioCusteio*>(tela);
    ASSERT_TRUE(rateios);
    EXPECT_TRUE(rateios->totais().completo());
    delete tela;

    // Without the multiple apportionment the same lines open in the dialog by value.
    db().exec("UPDATE Rirod_Parametros SET ParametroBool = 'F' WHERE SiglaParametro = 'UsaRateioUCusteio'");
    core::datamGer().AtualizarParametros();
    modals.on(QStringLiteral("TFormRateio_Valor"), [&](QWidget* w) {
        EXPECT_EQ(find<QLabel>(w, "lblTotalInserido")->text(), QStringLiteral("30,00"));
        w->close();
    });
    EXPECT_FALSE(core::F_Inicia_Rateio(pedido(cpr)));
    EXPECT_EQ(modals.seen(QStringLiteral("TFormRateio_Valor")), 1);
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(MultipleApportionment);

} // namespace
} // namespace lavrix::test
