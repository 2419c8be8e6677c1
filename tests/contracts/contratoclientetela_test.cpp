// The client contract screens headless: the instrument registry's numbering
// and code check, the status window's one check path and consultation mode,
// the contract copy window, and the control screen entering an instrument
// and finishing it through the return-means dialog.
#include "contracts/data/contratocliente.h"
#include "contracts/screens/dialogoscontratocliente.h"
#include "contracts/screens/paineldadoscontratocliente.h"
#include "contracts/screens/tfrmcadastrocontratocliente.h"
#include "contracts/screens/tfrmcadastroinstrumento.h"
#include "contracts/screens/tfrmcopiacontrato.h"
#include "contracts/screens/tformccstatus.h"
#include "core/session.h"
#include "shell/onmodal.h"
#include "telacontratostest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

using namespace lavrix;
using namespace lavrix::contracts;

namespace {

class ContratoClienteTelaTest : public test::TelaContratosTest {
protected:
    void SetUp() override
    {
        TelaContratosTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().userCode = QStringLiteral("ana");
        core::session().lawyerCode = QStringLiteral("A");
        db().exec("INSERT INTO Rirod_Sistema (Codigo, Nome, CPFCGC) VALUES ('ana', 'Ana', 'A'), ('bia', 'Bia', 'B')");
        db().exec("INSERT INTO rirod_contrato_instrumento (codigo, descricao, dias_previsao) VALUES (1, 'Locação', 5)");
    }
    void TearDown() override
    {
        core::session().clear();
        TelaContratosTest::TearDown();
    }
    int status(const char* descricao, int finaliza, int prazo, int vaiPara = 0)
    {
        StatusContratoCliente st;
        st.descricao = QString::fromUtf8(descricao);
        st.finaliza = finaliza;
        st.prazo = prazo;
        st.vaiPara = vaiPara;
        st.instrumento = 1;
        return dados::gravaStatusContratoCliente(db(), st);
    }
};

TEST_P(ContratoClienteTelaTest, InstrumentsAreNumberedAndTheCodeSearchWantsANumber)
{
    auto* w = show(new TfrmCadastroInstrumento);
    ASSERT_TRUE(click(w, "btnInserir"));
    ASSERT_TRUE(click(w, "btnNumerar"));
    EXPECT_EQ(find<QLineEdit>(w, "edtCodigo")->text(), QStringLiteral("2"));
    type(w, "edtDescricao", "Parecer");
    type(w, "edtDias", "3");
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_EQ(scalar("SELECT dias_previsao FROM rirod_contrato_instrumento WHERE codigo = 2").toInt(), 3);

    w->pgcPadrao->setCurrentWidget(w->tbsPesquisa);
    type(w, "edtPesqCodigo", "x1");
    click(w, "btnProcura");
    EXPECT_EQ(prompts.lastText(), QStringLiteral("O código deve ser numérico."));
}

TEST_P(ContratoClienteTelaTest, StatusChecksHoldForGravarAndOkAndConsultationChangesNothing)
{
    status("Aberto", PosicaoPrimeiroStatus, 5);
    auto* w = show(new TFormCCStatus);
    w->inicia(0);
    ASSERT_TRUE(click(w, "btnInserir"));
    EXPECT_FALSE(w->pgcStatus->isTabVisible(1));
    type(w, "edtDescricao", "Revisão");
    find<QRadioButton>(w, "rbFinaliza3")->setChecked(true);
    find<QSpinBox>(w, "spnPrazo")->setValue(1);
    w->cbxInstrumento->setCurrentIndex(w->cbxInstrumento->findData(1));
    const QString excede = QStringLiteral("A quantidade de Horas lançadas nos status ultrapassou o limite de horas do Instrumento");
    click(w, "btnGravar");
    EXPECT_EQ(prompts.lastText(), excede);
    prompts.clear();
    // "&OK" saves through the same checks and the window stays open.
    w->btnOkClick();
    EXPECT_EQ(prompts.lastText(), excede);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_contrato_cliente_status").toInt(), 1);
    find<QSpinBox>(w, "spnPrazo")->setValue(0);
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_contrato_cliente_status").toInt(), 2);

    auto* c = show(new TFormCCStatus);
    c->inicia(2);
    for (const char* b : {"btnInserir", "btnEditar", "btnGravar", "btnApagar", "btnCancela"}) EXPECT_FALSE(click(c, b)) << b;
    EXPECT_FALSE(c->pnlDados->isVisibleTo(c));
}

TEST_P(ContratoClienteTelaTest, TheCopyWindowTellsEachOutcomeAndStaysOpen)
{
    auto* w = show(new TfrmCopiaContrato);
    click(w, "btnCopiar");
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Por favor, informe o contrato original."));
    type(w, "edtContratoOriginal", "K-1");
    type(w, "edtNumero", "K-9");
    type(w, "edtCliente", "C2");
    click(w, "btnCopiar");
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Contrato copiado com sucesso."));
    EXPECT_EQ(scalar("SELECT Cliente FROM Rirod_Contratos WHERE Numero = 'K-9'").toString(), QStringLiteral("C2"));
    EXPECT_TRUE(w->isVisible());
}

TEST_P(ContratoClienteTelaTest, AnInstrumentIsEnteredAndFinishedThroughTheReturnMeans)
{
    const int aberto = status("Aberto", PosicaoPrimeiroStatus, 0);
    const int envia = status("Enviar", PosicaoFinalizado, 0);
    db().exec("UPDATE Rirod_contrato_cliente_status SET Mostra = :m, VaiPara = ID_F", {{"m", QString::number(envia)}});
    dados::gravaPessoaStatus(db(), {0, aberto, QStringLiteral("bia"), PessoaAviso, {}});

    auto* w = show(new TfrmCadastroContratoCliente);
    ASSERT_TRUE(click(w, "btnInserir"));
    type(w, "edtCliente", "C1");
    w->pnlDados->cbxResponsavel->setCurrentIndex(w->pnlDados->cbxResponsavel->findData(QStringLiteral("A")));
    ASSERT_TRUE(click(w, "btnGravar"));
    const int ident = scalar("SELECT MAX(ident) FROM Rirod_Contrato_Cliente").toInt();
    ASSERT_GT(ident, 0);
    EXPECT_EQ(scalar("SELECT status FROM Rirod_Contrato_Cliente").toInt(), aberto);
    EXPECT_EQ(scalar("SELECT Advogado FROM Rirod_Agenda_table WHERE Pasta = :p", {{"p", QStringLiteral("CONT:%1").arg(ident)}})
                  .toString(),
              QStringLiteral("B"));

    // The agenda's owner key finds it again.
    w->ProcuraInstrumento(QString::number(ident));
    ASSERT_EQ(w->dbgPadraoCx->rowCount(), 1);
    click(w, "btnExecutarAcao");
    EXPECT_EQ(prompts.lastText(), QStringLiteral("A ação deve ser selecionada."));
    w->cbxAcao->setCurrentIndex(0);
    prompts.answer(ui::Answer::Yes);
    // The first time no means is chosen: the dialog comes back.
    int vezes = 0;
    test::OnModal<TfrmMeioDevolucao> meio(
        [&vezes](TfrmMeioDevolucao* d) {
            if (++vezes == 2) d->rbVisado->setChecked(true);
            d->btnOk->click();
        },
        true);
    ASSERT_TRUE(click(w, "btnExecutarAcao"));
    EXPECT_EQ(vezes, 2);
    EXPECT_TRUE(prompts.texts().contains(QStringLiteral("Não foi selecionado um meio de devolução. Favor selecionar.")));
    EXPECT_EQ(scalar("SELECT meio_devolucao FROM Rirod_Contrato_Cliente").toInt(), 1);
    EXPECT_EQ(scalar("SELECT Posic_atual FROM Rirod_Contrato_Cliente").toInt(), PosicaoFinalizado);
    EXPECT_EQ(scalar("SELECT status FROM Rirod_Contrato_Cliente").toInt(), envia);
}

LAVRIX_INSTANTIATE_DB_TEST(ContratoClienteTelaTest);

} // namespace
