// The workshop's screens driven through their controls on both engines:
// the makers' search and numbering, the vehicle offered to the open budget,
// the budget's items and totals, the invoice from the tab and the print.
#include "oficinafixture.h"

#include "core/money/comissoes.h"
#include "core/serviceregistry.h"
#include "platform/dataset/recordset.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/seletores.h"
#include "workshop/reports/ordemservico.h"
#include "workshop/screens/cadastrocodigonome.h"
#include "workshop/screens/painelfaturaorcamento.h"
#include "workshop/screens/painelitensorcamento.h"
#include "workshop/screens/tfrmcadastroorcamento.h"
#include "workshop/screens/tfrmcadastroveiculo.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>

namespace lavrix::test {
namespace {

using namespace lavrix::workshop;

// Drives the real forms by control name, with the prompts answered in advance by the test.
class TelasOficina : public OficinaFixture {
protected:
    void SetUp() override
    {
        OficinaFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // Registers no commission generator, so the invoice from the tab meets the missing
        // service.
        core::installService<core::GeradorComissoesFatura>(nullptr);
    }
    // Reads one field of each row in the record set's order, without moving its current record, so
    // the order of a search can be checked too.
    QStringList coluna(db::RecordSet* rs, const char* campo)
    {
        QStringList l;
        for (int i = 0; i < rs->recordCount(); ++i) l << rs->valueAt(i, QString::fromLatin1(campo)).toString();
        return l;
    }
};

// The name is matched without regard to case, and code and name must both fit: 3 with "marca"
// finds one maker, 2 with "marca" none. Rows come sorted by name. A code that is not a number
// finds nothing instead of being ignored.
TEST_P(TelasOficina, MontadorasPorNomeEPorCodigoENome)
{
    db().exec("INSERT INTO rirod_veiculo_montadora (codigo, nome) VALUES (2, 'Motores Dois'), (3, 'Marca Três')");
    auto* w = show(new TfrmCadastroVeiculoMontadora);
    EXPECT_EQ(w->windowTitle(), "Cadastro de Montadoras");
    struct Caso {
        const char* codigo;
        const char* nome;
        const char* esperado;
    };
    for (const Caso& c : {Caso{"", "marca", "Marca Três,Marca Um"}, Caso{"3", "marca", "Marca Três"},
                          Caso{"2", "marca", ""}, Caso{"", "", "Marca Três,Marca Um,Motores Dois"}, Caso{"x", "", ""}}) {
        type(w, "edtPesqCodigo", c.codigo);
        type(w, "edtPesqNome", c.nome);
        ASSERT_TRUE(click(w, "btnProcura"));
        EXPECT_EQ(coluna(w->qryPadrao, "nome").join(','), c.esperado) << c.codigo << "|" << c.nome;
    }
}

TEST_P(TelasOficina, NumerarSoAoInserirERenumeraCodigoTomado)
{
    // Emptying the table makes 1 the next free code, which the checks below count on.
    db().exec("DELETE FROM rirod_veiculo_tipo_servico");
    auto* w = show(new TfrmCadastroTipoServico);
    EXPECT_FALSE(isEnabled(w, "btnNumerar"));
    ASSERT_TRUE(click(w, "btnInserir"));
    ASSERT_TRUE(click(w, "btnNumerar"));
    EXPECT_EQ(w->qryPadrao->value("codigo").toInt(), 1);
    type(w, "edtNome", "Alinhamento");
    // Another user saves code 1 meanwhile: this one is numbered again.
    secondConnection().exec("INSERT INTO rirod_veiculo_tipo_servico (codigo, nome) VALUES (1, 'Balanceamento')");
    // Code 1 was free when it was given out but is taken by now. Saving must neither fail nor
    // overwrite the other row; it moves this record to 2.
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_EQ(db().scalar("SELECT codigo FROM rirod_veiculo_tipo_servico WHERE nome = 'Alinhamento'").toInt(), 2);
    EXPECT_FALSE(isEnabled(w, "btnNumerar"));
    // The button must also stay disabled when a saved record is opened for editing, since
    // numbering belongs to new records.
    w->pgcPadrao->setCurrentWidget(w->tbsPesquisa);
    ASSERT_TRUE(click(w, "btnProcura"));
    ASSERT_TRUE(click(w, "btnEditar"));
    EXPECT_FALSE(isEnabled(w, "btnNumerar"));
}

// Two forms work together here: the vehicle form finds the budget still being inserted and, on a
// Yes, puts the new plate into it.
TEST_P(TelasOficina, VeiculoGravadoVaiParaOOrcamentoEmAberto)
{
    auto* orc = show(new TfrmCadastroOrcamento);
    ASSERT_TRUE(click(orc, "btnInserir"));
    auto* veic = show(new TfrmCadastroVeiculo);
    // The budget's vehicle button waits for this registry to close.
    ASSERT_TRUE(click(orc, "btnInsereVeiculo"));
    EXPECT_EQ(prompts.lastText(), "Por favor, encerre o cadastro de veículos antes de prosseguir.");
    ASSERT_TRUE(click(veic, "btnInserir"));
    type(veic, "edtPlaca", "DDD4444");
    type(veic, "edtAno", "2022");
    type(veic, "edtCliente", "C1");
    // The answer is queued before the click because the question comes up while the click is still
    // being handled.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(veic, "btnGravar"));
    EXPECT_EQ(prompts.lastText(), "Deseja utilizar o veículo DDD4444 no Orçamento em aberto?");
    // No model was typed, yet the vehicle is stored with model 1, the one model in the fixture.
    EXPECT_EQ(db().scalar("SELECT codigo_modelo FROM rirod_veiculo WHERE placa = 'DDD4444'").toInt(), 1);
    // The plate is read from the form's own data set, as the budget has not been saved yet.
    EXPECT_EQ(orc->qryPadrao->value("placa").toString(), "DDD4444");
    // Deferred deletions wait in the event queue, so they are delivered by hand; aberta() returns
    // null only after that.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(TfrmCadastroVeiculo::aberta(), nullptr);
}

// Takes one budget from Ativo through Pedido to Fatura on a single open form, so each part depends
// on the state the one before left.
TEST_P(TelasOficina, ItensSomenteNoAtivoETotaisSeguemCadaItem)
{
    orcamento(7, "AAA1111", "Ativo", {}, 0, 10);
    auto* w = show(new TfrmCadastroOrcamento);
    type(w, "edtPesqNumero", "7");
    ASSERT_TRUE(click(w, "btnProcura"));
    ASSERT_EQ(w->qryPadrao->recordCount(), 1);
    EXPECT_EQ(find<QLabel>(w, "lblCliente")->text(), "C1 - Ana Motorista");
    w->pgcPadrao->setCurrentWidget(w->itens);
    for (const auto& [qtd, valor] : {std::pair{"2", "50"}, std::pair{"1", "100"}}) {
        ASSERT_TRUE(click(w, "btnInserirItem"));
        type(w, "edtQtd", qtd);
        type(w, "edtValorUnit", valor);
        ASSERT_TRUE(click(w, "btnGravarItem"));
    }
    EXPECT_EQ(w->itens->qryItem->recordCount(), 2);
    // With 10 % off, 2 x 50 and 1 x 100 give 200,00 less 20,00. The totals are read from the
    // budget's data set without a refresh by the test, so saving an item must update them.
    EXPECT_EQ(Currency::fromVariant(w->qryPadrao->value("calc_valortotal")).toString(2), "180.00");
    EXPECT_EQ(Currency::fromVariant(w->qryPadrao->value("calc_valordesconto")).toString(2), "20.00");
    EXPECT_EQ(w->qryPadrao->value("calc_qtditem").toInt(), 2);

    // Ordered: the items are frozen.
    db().exec("UPDATE rirod_veiculo_orcamento SET status = 'Pedido' WHERE numero = 7");
    // The status was changed directly in the database, so the form has to read it again before it
    // can refuse.
    w->qryPadrao->refresh();
    w->pgcPadrao->setCurrentWidget(w->itens);
    ASSERT_TRUE(click(w, "btnInserirItem"));
    EXPECT_EQ(prompts.lastText(), "Somente orçamentos com o status \"Ativo\" podem ter seus items alterados.");
    // The refusal must come before the data set enters insert mode, or an unfinished item would be
    // left behind.
    EXPECT_FALSE(w->itens->qryItem->isEditing());

    // The tab "Fatura" invoices it once.
    w->pgcPadrao->setCurrentWidget(w->fatura);
    type(w, "edtVencimento", "10/04/2030");
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnCPR"));
    // The missing commission service is reported last, after the success message, and does not
    // undo the invoice.
    EXPECT_EQ(prompts.lastText(), core::notAvailableMessage());
    EXPECT_TRUE(prompts.texts().contains("Fatura 101 criada com sucesso."));
    // The two discounts apply one after the other: 200,00 becomes 180,00 and then 171,00. Adding
    // them to 15 % would give 170,00.
    EXPECT_EQ(db().scalar("SELECT Valor FROM Rirod_ContaPR WHERE Numdoc = '101'").toDouble(), 171.0); // 180 less 5 %
    EXPECT_EQ(w->qryPadrao->value("status").toString(), "Fatura");
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnCPR"));
    EXPECT_EQ(prompts.lastText(), "Somente orçamentos com o status de \"Pedido\" podem gerar uma fatura.");
}

// Checks the printed order by exporting it to PDF and reading its text back, so it covers the
// layout as well as the data.
TEST_P(TelasOficina, ImpressaoDaOrdemDeServico)
{
    // Discount type 1 is an amount, so the 200,00 of items less 30,00 must print as a total of R$
    // 170,00.
    orcamento(8, "AAA1111", "Pedido", {{2, 50}, {1, 100}}, 1, 30);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("os.pdf");
    {
        std::unique_ptr<report::BandedReport> rel = OrdemServico(LeOrdemServico(db(), 8, QDate(2026, 12, 19)));
        ASSERT_FALSE(ui_common::ExportaPDF(*rel, pdf).isEmpty());
    }
    QProcess p;
    // Needs the pdftotext program on the machine; if it cannot start, the wait below fails the
    // test. The "-" sends the text to standard output, and -layout keeps it arranged as on the
    // page.
    p.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* t : {"ORDEM DE SERVIÇO", "sábado, 19 de dezembro de 2026", "Ana Motorista", "AAA1111", "Sedan",
                          "SERVIÇOS A EXECUTAR", "Pintura", "R$ 100,00", "DESCONTO", "R$ 30,00", "TOTAL", "R$ 170,00",
                          "GARANTIA VÁLIDA SOMENTE COM A APRESENTAÇÃO DA ORDEM DE SERVIÇO", "Assinatura"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    // The title depends on the status: an Ativo budget is still a quote, while Pedido, as printed
    // above, and Fatura give a service order.
    EXPECT_EQ(TituloOrdemServico("Ativo"), "ORÇAMENTO");
    EXPECT_EQ(TituloOrdemServico("Fatura"), "ORDEM DE SERVIÇO");
}

// Creates the runs of the cases above for the database engines; a TEST_P without it would not be
// executed.
LAVRIX_INSTANTIATE_DB_TEST(TelasOficina);

} // namespace
} // namespace lavrix::test
