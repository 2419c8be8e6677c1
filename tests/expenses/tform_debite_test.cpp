// The expense screen through its controls: a new expense filled with its
// defaults and saved, the date check of "&Gravar", the "Não Cobrar" box, the
// refused and the transactional deletion, a user without every status, the
// contact's expense and the demanded expense closed without saving.
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "expenses/rules/sessaodebite.h"
#include "expenses/screens/paineldadosdebite.h"
#include "expenses/screens/painelpesquisadebite.h"
#include "expenses/screens/tform_debite.h"
#include "support/screentest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

using namespace lavrix;

namespace {

class TelaDebiteTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().userCode = "U1";
        core::session().lawyerCode = "ANA";
        core::session().access = "R8M8P8B8D8A8C8T8E8";
        expenses::LimpaSessaoDebite();
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Setor, Unidade, Status) VALUES ('ANA', 'Ana', 'S1', 'SP', 'Ativo')");
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Status, TipoCF) VALUES ('C1', 'Cliente Um', 'Ativo', 'C')");
    }
    void TearDown() override
    {
        expenses::LimpaSessaoDebite();
        core::session().clear();
        ScreenTest::TearDown();
    }
    expenses::TForm_Debite* abre()
    {
        auto* w = show(new expenses::TForm_Debite);
        w->inicia();
        return w;
    }
    int debites(const QString& onde = "1 = 1") { return db().scalar("SELECT COUNT(*) FROM Rirod_Debite WHERE " + onde).toInt(); }
    void debite(int numero, int status, const char* pago = "N")
    {
        db().exec("INSERT INTO Rirod_Debite (Numero, Cliente, Advogado, Data, DebPago, Status, Usuario, Valor_Adv) "
                  "VALUES (:n, 'C1', 'ANA', :d, :p, :s, 'U1', 10)",
                  {{"n", numero}, {"d", QDate::currentDate().startOfDay()}, {"p", pago}, {"s", status}});
    }
};

TEST_P(TelaDebiteTest, InsereComOsPadroesEGrava)
{
    auto* w = abre();
    EXPECT_EQ(w->windowTitle(), "Debites");
    EXPECT_TRUE(isEnabled(w, "BtInserir"));
    EXPECT_FALSE(isEnabled(w, "BtGravar"));
    ASSERT_TRUE(click(w, "BtInserir"));
    EXPECT_EQ(w->PageControl1->currentWidget(), w->dados);
    EXPECT_FALSE(isEnabled(w, "BtApagar"));
    EXPECT_TRUE(isEnabled(w, "BtGravar"));
    EXPECT_EQ(w->registro().value("Advogado").toString(), "ANA");
    EXPECT_EQ(w->registro().value("Setor").toString(), "S1");
    EXPECT_TRUE(w->registro().value("Hist").toString().startsWith("Debite inserido em "));
    type(w, "edtCliente", "C1");
    type(w, "edtValorUnitAdv", "15");
    ASSERT_TRUE(click(w, "BtGravar"));
    EXPECT_FALSE(w->registro().isEditing());
    EXPECT_EQ(debites("Cliente = 'C1' AND Advogado = 'ANA' AND Usuario = 'U1' AND DebPago = 'N' AND Status = 0"), 1);
    EXPECT_EQ(expenses::sessaoDebite().ultimo.cliente, "C1");

    // A second insert takes the last date, lawyer and client; the template stays.
    ASSERT_TRUE(click(w, "BtInserir"));
    EXPECT_EQ(w->registro().value("Cliente").toString(), "C1");
    EXPECT_TRUE(w->registro().value("Obs").toString().startsWith("Outra Parte:"));
}

TEST_P(TelaDebiteTest, GravarSemDataAvisaENaoGrava)
{
    auto* w = abre();
    ASSERT_TRUE(click(w, "BtInserir"));
    w->registro().setValue("Data", QVariant());
    ASSERT_TRUE(click(w, "BtGravar"));
    EXPECT_EQ(prompts.lastText(), "Data do debite inválida !");
    EXPECT_TRUE(w->registro().isEditing());
    EXPECT_EQ(debites(), 0);
}

TEST_P(TelaDebiteTest, NaoCobrarEntraEmEdicaoEAcrescentaHistorico)
{
    debite(5, 0);
    auto* w = abre();
    ASSERT_EQ(w->registro().recordCount(), 1);
    w->dados->chkNaoCobrar->setChecked(true);
    EXPECT_TRUE(w->registro().isEditing());
    EXPECT_EQ(w->registro().value("Status").toInt(), 2);
    w->dados->chkNaoCobrar->setChecked(false);
    EXPECT_EQ(w->registro().value("Status").toInt(), 0);
    EXPECT_EQ(w->registro().value("Hist").toString().count('\r'), 2);
}

TEST_P(TelaDebiteTest, ApagarRecusaStatusEApagaComAuditoria)
{
    debite(7, 1);
    debite(8, 0);
    auto* w = abre();
    ASSERT_EQ(w->registro().recordCount(), 2);
    ASSERT_TRUE(w->registro().locate("Numero", 7));
    EXPECT_FALSE(w->PageControl1->isTabEnabled(1)); // "Em Cobrança": the record tab is off
    ASSERT_TRUE(click(w, "BtApagar"));
    EXPECT_EQ(prompts.lastText(), "Debite \"Em Cobrança\" não pode ser excluído!");
    ASSERT_TRUE(w->registro().locate("Numero", 8));
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BtApagar"));
    EXPECT_EQ(prompts.lastText(), "Apagar este registro?");
    EXPECT_EQ(debites("Numero = 8"), 0);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TDebite' AND Operacao = 'Apagar'").toInt(), 1);
    EXPECT_EQ(debites(), 1);
}

TEST_P(TelaDebiteTest, UsuarioSemTodosOsStatusFicaComSeuAdvogado)
{
    core::session().access = "P3R4D4E3";
    auto* w = abre();
    EXPECT_EQ(w->pesquisa->edtAdvogado->text(), "ANA");
    EXPECT_FALSE(w->pesquisa->edtAdvogado->isEnabled());
    EXPECT_FALSE(w->dados->cbTipo->isEnabled());
}

TEST_P(TelaDebiteTest, DebiteDoContatoTemDuasLinhasEStatusBloqueado)
{
    auto* w = show(new expenses::TForm_Debite);
    ui_common::LancamentoDeContato l;
    l.texto = "Cópias";
    l.cliente = "C1";
    l.advogado = "ANA";
    l.idContato = 9;
    w->iniciaCont_Cli(l);
    EXPECT_EQ(w->registro().value("Status").toInt(), 2);
    const QStringList linhas = w->registro().value("Hist").toString().split('\r');
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_TRUE(linhas[0].startsWith("Debite inserido em "));
    EXPECT_TRUE(linhas[1].startsWith("Debite bloqueado em "));
    ASSERT_TRUE(click(w, "BtGravar"));
    EXPECT_EQ(debites("Id_Cont = 9 AND Status = 2"), 1);
}

TEST_P(TelaDebiteTest, ObrigatorioFechadoSemGravarAuditaUmaVezEAvisa)
{
    auto* w = show(new expenses::TForm_Debite);
    ui_common::EntradaDebitePasta e;
    e.pasta = "P1";
    e.cliente = "C1";
    e.movimentacao = 33;
    e.uf = "SP";
    w->iniciaPasta(e);
    int fechada = 0, concluida = 0;
    w->marcaObrigatorio({[&] { ++concluida; }, [&] { ++fechada; }});
    EXPECT_EQ(w->registro().value("UF").toString(), "SP");
    EXPECT_FALSE(w->dados->edtPasta->isEnabled());
    w->close();
    EXPECT_EQ(fechada, 1);
    EXPECT_EQ(concluida, 0);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Cancel Deb. Obrigat.' AND Par1 = 'P1' "
                          "AND Par2 = 'Cod. Mov: 33'")
                  .toInt(),
              1);
}

LAVRIX_INSTANTIATE_DB_TEST(TelaDebiteTest);

} // namespace
