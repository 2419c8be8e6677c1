// The payment data dialog through its controls: the transfer layout in
// glosa, a refusal that keeps the dialog open, a payment written from
// payment mode, "Reter impostos" kept per user, a group entry type refused,
// the mandatory fields, the unit lookup while typing and leaving "Doc.".
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "expenses/screens/tfrmdados_debite.h"
#include "platform/dataset/recordset.h"
#include "support/screentest.h"
#include "ui_common/listarestrita.h"
#include "ui_common/regrastela.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace lavrix;
using namespace lavrix::expenses;

namespace {

class TelaDadosDebiteTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().userCode = "U1";
        db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('REC', 'Recebimento', 'R'), "
                  "('DESP', 'Despesas', 'P')");
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, TipoCF, Status) VALUES ('C1', 'Cliente Um', 'C', 'Ativo'), "
                  "('F1', 'Fornecedor Um', 'F', 'Ativo')");
        db().exec("INSERT INTO Rirod_Debite (Numero, Cliente, Advogado, Data, DebPago, Status, Valor_Adv, ValorT, "
                  "Setor) VALUES (1, 'C1', 'ANA', :d, 'N', 0, 10, 12, 'S1'), (2, 'C1', 'ANA', :d, 'N', 0, 20, 24, 'S1')",
                  {{"d", QDate(2026, 3, 10).startOfDay()}});
    }
    void TearDown() override
    {
        core::datamGer().TSistema().close();
        core::session().clear();
        ScreenTest::TearDown();
    }
    TFrmDados_Debite* abre(bool modoCPR, bool transferencia, bool glosa)
    {
        auto* w = show(new TFrmDados_Debite);
        InicioDadosDebite i;
        i.modoCPR = modoCPR;
        i.glosa = glosa;
        i.transferencia = transferencia;
        i.selecionados = {{1, "R$", ""}, {2, "R$", ""}};
        i.clienteFiltro = "C1";
        w->prcDefineDados(i);
        return w;
    }
    // A payable to F1 for both expenses, everything filled.
    void preencheCPR(QWidget* w, const char* numero = "500", const char* data = "10032026")
    {
        type(w, "edTipoDoc", "FAT");
        type(w, "edNumero", numero);
        type(w, "edTipoLan", "DESP");
        type(w, "edCentro", "S1");
        type(w, "edCliFor", "F1");
        type(w, "edData", data);
    }
};

// The installation's row: Marvik names a transfer's banks by their owner,
// Mervot empties the supplier/client when the entry type is typed.
TEST_P(TelaDadosDebiteTest, TheInstallationsRow)
{
    struct Caso {
        const char* perfil;
        const char* portador;
        const char* cliFor;
    };
    for (const Caso& c : {Caso{"", "Banco Origem", "F1"}, Caso{"Marvik", "Banco Origem (Banco do advogado)", "F1"},
                          Caso{"Mervot", "Banco Origem", ""}}) {
        SCOPED_TRACE(c.perfil);
        core::datamGer().setInstalacao(c.perfil);
        EXPECT_EQ(abre(false, true, false)->lblPortador->text(), QString::fromUtf8(c.portador));
        auto* w = abre(true, false, false);
        type(w, "edCliFor", "F1");
        type(w, "edTipoLan", "DESP");
        EXPECT_EQ(w->edCliFor->text(), QString::fromUtf8(c.cliFor));
    }
    core::datamGer().setInstalacao({});
}

TEST_P(TelaDadosDebiteTest, TransferenciaEmGlosa)
{
    auto* w = abre(false, true, true);
    EXPECT_EQ(w->edTipoLan->text(), "TRANSF");
    EXPECT_FALSE(w->edPortador->isHidden());
    EXPECT_FALSE(w->edDestino->isHidden());
    EXPECT_TRUE(w->edCliFor->isHidden());
    EXPECT_TRUE(w->chkReter->isHidden());
    EXPECT_FALSE(w->btnGerar->isEnabled());
    EXPECT_TRUE(w->btnEstornar->isEnabled());
    EXPECT_FALSE(w->chkTransferencia->isEnabled());
}

TEST_P(TelaDadosDebiteTest, RecusaDeixaAbertoEBaixaPagaOsDebites)
{
    auto* w = abre(false, false, false);
    EXPECT_TRUE(w->chkReter->isHidden());
    EXPECT_FALSE(w->edTipoDocOr->isHidden());
    type(w, "edData", "10032026");
    type(w, "edNumero", "800");
    ASSERT_TRUE(click(w, "btnGerar"));
    EXPECT_EQ(prompts.lastText(), "Não foi informado Doc do pagamento.");
    EXPECT_TRUE(w->isVisible());

    type(w, "edTipoDoc", "FAT");
    type(w, "edTipoLan", "REC");
    type(w, "edCentro", "S1");
    type(w, "edCliFor", "C1");
    type(w, "edPortador", "CX");
    ASSERT_TRUE(click(w, "btnGerar"));
    EXPECT_EQ(prompts.lastText(), "Conta(s) Baixada(s) gerada com sucesso. ");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_ContPrBx WHERE Numdoc = '800' AND Valor = 30 AND Tipo = 'R' "
                          "AND Portador = 'CX'")
                  .toInt(),
              1);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Debite WHERE DebPago = 'S' AND NumDocPag = '800'").toInt(), 2);
}

TEST_P(TelaDadosDebiteTest, VencimentoNoSabadoVaiParaODiaUtil)
{
    auto* w = abre(true, false, false);
    preencheCPR(w, "900", "07032026");
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnGerar"));
    EXPECT_EQ(prompts.texts().value(0),
              "A data de vencimento não é um dia útil. Deseja alterá-la para o próximo dia útil?");
    EXPECT_EQ(prompts.lastText(), " CPR gerada com sucesso. ");
    EXPECT_EQ(db().scalar("SELECT Dt_Vencim FROM Rirod_ContaPR WHERE Numdoc = '900' AND Cliente = 'F1' AND Valor = 30")
                  .toDate(),
              QDate(2026, 3, 9));
}

TEST_P(TelaDadosDebiteTest, ReterImpostosGuardadoPorUsuario)
{
    auto* w = abre(true, false, false);
    ASSERT_FALSE(w->chkReter->isHidden());
    EXPECT_FALSE(w->chkReter->isChecked());
    w->chkReter->setChecked(true);
    ASSERT_TRUE(click(w, "btnSair"));
    EXPECT_TRUE(abre(true, false, false)->chkReter->isChecked());
    // Payment mode hides and unticks it, and does not keep that.
    auto* pagamento = abre(false, false, false);
    EXPECT_FALSE(pagamento->chkReter->isChecked());
    ASSERT_TRUE(click(pagamento, "btnSair"));
    EXPECT_TRUE(abre(true, false, false)->chkReter->isChecked());
}

TEST_P(TelaDadosDebiteTest, GrupoDeTiposDeLancamentoRecusadoPeloSeletor)
{
    db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('01.', 'Grupo de despesas', 'P')");
    auto* w = abre(true, false, false);
    preencheCPR(w);
    type(w, "edTipoLan", "01.");
    ASSERT_TRUE(click(w, "btnGerar"));
    EXPECT_EQ(prompts.lastText(), "Não é permitido selecionar grupos.");
    EXPECT_FALSE(prompts.texts().join('|').contains("Tipo de Lançamento inválido"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_ContaPR").toInt(), 0);
}

TEST_P(TelaDadosDebiteTest, CamposObrigatoriosERelidaDoSistema)
{
    core::TDatam_Ger& dm = core::datamGer();
    dm.RefreshSistema();
    auto* w = abre(true, false, false);
    ui_common::pintaControle(w->edObs, ui_common::corObrigatoria());
    preencheCPR(w);
    ASSERT_TRUE(click(w, "btnGerar"));
    EXPECT_EQ(prompts.lastText(), "Todos os campos destacados de verde são de preenchimento obrigatório : \r\"Observação\"\r");
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_ContaPR").toInt(), 0);

    // Another user moves the counter meanwhile: the settings row is read again after the payable.
    db().exec("UPDATE Rirod_Default_ SET Numcpr = 77");
    type(w, "edObs", "reembolso");
    ASSERT_TRUE(click(w, "btnGerar"));
    EXPECT_EQ(prompts.lastText(), " CPR gerada com sucesso. ");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Numdoc = '500'").toInt(), 1);
    EXPECT_EQ(dm.sistemaInteiro("Numcpr"), 77);
}

TEST_P(TelaDadosDebiteTest, UnidadeDigitadaOfereceSoAsAtivas)
{
    db().exec("INSERT INTO Rirod_Unidade (Codigo, Descricao, inativo) VALUES ('U1', 'Um', 0), ('U2', 'Dois', 1), "
              "('X1', 'Xis', 0), ('G.', 'Grupo', 0)");
    core::session().allUnits = true;
    auto* w = abre(true, false, false);
    // Every unit is held (a pre-filled inactive one keeps its code); groups are not units.
    EXPECT_EQ(w->cbUnidade->count(), 3);
    EXPECT_EQ(static_cast<ui_common::ListaRestrita*>(w->cbUnidade)->textosOferecidos(), (QStringList{"U1", "X1"}));
    type(w, "cbUnidade", "u");
    QAbstractItemModel* oferecidas = w->cbUnidade->completer()->completionModel();
    ASSERT_EQ(oferecidas->rowCount(), 1);
    EXPECT_EQ(oferecidas->index(0, 0).data().toString(), "U1");
    // Leaving the lookup (its list closed) lifts the filter.
    w->cbUnidade->completer()->popup()->hide();
    type(w, "edNumero", "1");
    EXPECT_EQ(w->cbUnidade->completer()->model()->rowCount(), 0);
}

TEST_P(TelaDadosDebiteTest, SairDoDocReaplicaOLayoutDaTransferencia)
{
    struct Caso {
        bool modoCPR, transferencia;
        const char* doc;
        bool destinoVisivel;
    };
    // The document type shows or hides the destination, the transfer box decides.
    const Caso casos[] = {{false, false, "TRANSF", false}, {true, true, "FAT", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.doc);
        auto* w = abre(c.modoCPR, c.transferencia, false);
        type(w, "edTipoLan", "DESP");
        type(w, "edTipoDoc", c.doc);
        type(w, "edNumero", "1");
        EXPECT_EQ(!w->edDestino->isHidden(), c.destinoVisivel);
        EXPECT_EQ(w->edTipoLan->text(), c.transferencia ? "TRANSF" : "DESP");
    }
}

LAVRIX_INSTANTIATE_DB_TEST(TelaDadosDebiteTest);

} // namespace
