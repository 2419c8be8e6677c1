// The slip send-options dialog headless on both engines: the questions of
// its confirmation, the options it answers after closing, the preselected
// unit and the billing statement offered by the parameters.
#include "bancosteste.h"
#include "support/screentest.h"

#include "bankslips/screens/tfrm_gerenciador_boleto_opc_envio.h"
#include "core/datamodule/parametros.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace lavrix::bankslips::opcenvio_test {

using bancosteste::u;

// Fixture run once per database engine. The parameter cache and the session are reached through
// global accessors and outlive a test, so the fixture resets them itself; otherwise one case would
// see the unit or parameters of another.
class OpcoesEnvioBoletoTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The units go in with SP first, while the combo is expected to show Belo Horizonte at
        // index 0, so the checks on positions prove that the list is sorted and not merely in
        // insertion order.
        db().execBatch("INSERT INTO Rirod_Unidade (Codigo, Descricao) VALUES ('SP', 'São Paulo'), ('BH', 'Belo Horizonte');");
        core::datamGer().parametros() = core::ParameterCache();
    }
    void TearDown() override
    {
        ScreenTest::TearDown();
        core::datamGer().parametros() = core::ParameterCache();
        core::session().clear();
    }
    // Stores a parameter as true ('V') with an optional text, then replaces the cache, since a
    // value read before the insert could otherwise still be answered. The tests call it before
    // abre(), as the checkboxes are judged on a dialog opened afterwards.
    void parametro(const char* nome, const char* texto = "")
    {
        db().exec(u("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool, ParametroStr) VALUES (:n, 'V', :t)"),
                  {{u("n"), u(nome)}, {u("t"), u(texto)}});
        core::datamGer().parametros() = core::ParameterCache();
    }
    TFrm_Gerenciador_Boleto_Opc_Envio* abre()
    {
        auto* w = show(new TFrm_Gerenciador_Boleto_Opc_Envio);
        w->setQtdBoletos(2);
        return w;
    }
    QCheckBox* caixa(QWidget* w, const char* nome) { return find<QCheckBox>(w, u(nome)); }
};

TEST_P(OpcoesEnvioBoletoTest, TheConfirmationAsksForTheCheckedOptionsAndAnswersThemAfterClosing)
{
    // Without this parameter the Chq_Fatura box stays hidden, and the cases that tick it would not
    // match anything a user can do.
    parametro("GravarFaturaNoGed");
    struct Caso {
        bool boleto, nfse, fatura;
        const char* pergunta;
    };
    // The question names the checked options in the fixed order Boleto, NFSe, Fatura, joined by a
    // comma: {true, false, true} gives "Boleto, Fatura". The two spaces after "enviar" belong to
    // the expected text.
    const Caso casos[] = {
        {false, true, false, "Deseja realmente enviar  NFSe ?"},
        {true, false, true, "Deseja realmente enviar  Boleto, Fatura ?"},
        {true, true, true, "Deseja realmente enviar  Boleto, NFSe, Fatura ?"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pergunta);
        // Prompt records pile up across the cases; clearing them lets the count of one and first()
        // speak of this case alone.
        prompts.clear();
        auto* w = abre();
        EXPECT_EQ(find<QLabel>(w, u("Lbl_Qtd_Boleto"))->text(), u("2"));
        caixa(w, "Chq_Boleto")->setChecked(c.boleto);
        caixa(w, "Chq_NFSe")->setChecked(c.nfse);
        caixa(w, "Chq_Fatura")->setChecked(c.fatura);
        // Answers are queued ahead of the click, because the prompt is raised and answered while
        // the click is being handled.
        prompts.answer(ui::Answer::Yes);
        ASSERT_TRUE(click(w, u("Btn_Confimar")));
        // A single prompt is right here because Chq_ConfimacaoEmail starts checked; unchecked, it
        // would bring its own question before this one.
        ASSERT_EQ(prompts.records().size(), 1);
        EXPECT_EQ(prompts.records().first().text, u(c.pergunta));
        EXPECT_EQ(prompts.records().first().caption, u("** ATENÇÃO ***"));
        const ResultadoOpcoesEnvio& r = w->resultado();
        EXPECT_EQ(r.opcao.Boleto, c.boleto);
        EXPECT_EQ(r.opcao.NFSe, c.nfse);
        EXPECT_EQ(r.opcao.Fatura, c.fatura);
        EXPECT_FALSE(r.opcao.Cancelado);
        EXPECT_TRUE(r.SolicitaConfirmacao);
        EXPECT_EQ(w->result(), int(QDialog::Accepted));
        EXPECT_FALSE(w->isVisible());
    }
}

TEST_P(OpcoesEnvioBoletoTest, NothingCheckedOrAQuestionDeclinedKeepsTheDialogOpenAndCancelled)
{
    auto* w = abre();
    // With these three boxes off nothing is left to send: Chq_Fatura needs no touch, being
    // unchecked when its parameter is absent.
    caixa(w, "Chq_ConfimacaoEmail")->setChecked(false);
    caixa(w, "Chq_Boleto")->setChecked(false);
    caixa(w, "Chq_NFSe")->setChecked(false);
    // Declining the first question stops there.
    prompts.answer(ui::Answer::No);
    click(w, u("Btn_Confimar"));
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().first().text, u("NÃO deseja realmente solicitar confirmação de E-mail ?"));
    EXPECT_EQ(prompts.records().first().caption, u(" Solicitação de E-mail"));
    EXPECT_EQ(prompts.records().first().kind, ui::PromptKind::Warning);
    prompts.clear();
    // Yes to the same e-mail question lets the confirmation go on to the options, where it finds
    // none and stops with a message.
    prompts.answer(ui::Answer::Yes);
    click(w, u("Btn_Confimar"));
    EXPECT_EQ(prompts.lastText(), u("Nenhuma opção de envio selecionado !"));
    EXPECT_TRUE(w->resultado().opcao.Cancelado);
    EXPECT_TRUE(w->isVisible());

    // The question of the list answered No: still open and cancelled.
    caixa(w, "Chq_NFSe")->setChecked(true);
    prompts.clear();
    // The e-mail box is still unchecked, so two questions come in turn: Yes passes the first, No
    // refuses the list that now holds NFSe.
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::No);
    click(w, u("Btn_Confimar"));
    EXPECT_EQ(prompts.records().size(), 2);
    EXPECT_TRUE(w->resultado().opcao.Cancelado);
    EXPECT_TRUE(w->isVisible());
    // Closed without confirming.
    w->reject();
    EXPECT_TRUE(w->resultado().opcao.Cancelado);
    // The NFSe box is checked at this point, yet the result says false: the boxes reach the result
    // only through an accepted confirmation.
    EXPECT_FALSE(w->resultado().opcao.NFSe);
}

TEST_P(OpcoesEnvioBoletoTest, TheUsersUnitIsPreselectedWhenListedAndTheClearButtonLeavesNone)
{
    struct Caso {
        const char* unidadeUsuario;
        bool limpa;
        const char* esperada;
    };
    // BH is in the list and gets selected, and the clear button empties it again. RJ has no row in
    // the table and the last user has no unit, so both end with an empty Unidade.
    const Caso casos[] = {{"BH", false, "BH"}, {"BH", true, ""}, {"RJ", false, ""}, {"", false, ""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.unidadeUsuario);
        // The unit must be in the session before the dialog is opened, because the preselection is
        // made from it at that time.
        core::session().unit = u(c.unidadeUsuario);
        auto* w = abre();
        auto* unidades = find<QComboBox>(w, u("Cb_Unidade"));
        // Exactly two entries means there is no blank item; having no unit is a combo without
        // selection, which is why a clear button exists.
        ASSERT_EQ(unidades->count(), 2);
        EXPECT_EQ(unidades->itemText(0), u("Belo Horizonte"));
        if (c.limpa) click(w, u("SB_Limpar_Unidade"));
        prompts.answer(ui::Answer::Yes);
        click(w, u("Btn_Confimar"));
        EXPECT_FALSE(w->resultado().opcao.Cancelado);
        EXPECT_EQ(w->resultado().opcao.Unidade, u(c.esperada));
    }
    // A unit chosen by hand.
    core::session().unit.clear();
    auto* w = abre();
    // Index 1 is São Paulo in the sorted list. The result must carry its code, SP, and not the
    // description shown.
    find<QComboBox>(w, u("Cb_Unidade"))->setCurrentIndex(1);
    prompts.answer(ui::Answer::Yes);
    click(w, u("Btn_Confimar"));
    EXPECT_EQ(w->resultado().opcao.Unidade, u("SP"));
}

TEST_P(OpcoesEnvioBoletoTest, TheBillingStatementIsOfferedOnlyWhenKeptInTheDocumentStore)
{
    auto* semGed = abre();
    // isHidden() tells whether the box itself was hidden, whatever the state of its parents, so it
    // does not depend on the window being on screen.
    EXPECT_TRUE(caixa(semGed, "Chq_Fatura")->isHidden());
    EXPECT_FALSE(caixa(semGed, "Chq_Fatura")->isChecked());
    EXPECT_TRUE(caixa(semGed, "Chq_Boleto")->isChecked());
    EXPECT_TRUE(caixa(semGed, "Chq_NFSe")->isChecked());
    EXPECT_TRUE(caixa(semGed, "Chq_ConfimacaoEmail")->isChecked());

    parametro("GravarFaturaNoGed");
    // A new dialog is opened after each parameter. The parameters add up: the first one shows the
    // box but leaves it unchecked, the second, with a text, also checks it.
    auto* semPadrao = abre();
    EXPECT_FALSE(caixa(semPadrao, "Chq_Fatura")->isHidden());
    EXPECT_FALSE(caixa(semPadrao, "Chq_Fatura")->isChecked());

    parametro("FaturaWordPadrao", "Fatura.docx");
    auto* comPadrao = abre();
    EXPECT_TRUE(caixa(comPadrao, "Chq_Fatura")->isChecked());
    prompts.answer(ui::Answer::Yes);
    click(comPadrao, u("Btn_Confimar"));
    EXPECT_EQ(prompts.lastText(), u("Deseja realmente enviar  Boleto, NFSe, Fatura ?"));
    EXPECT_TRUE(comPadrao->resultado().opcao.Fatura);
}

// TEST_P only declares patterns; this instantiation supplies the engines, and without it none of
// the tests above would run.
LAVRIX_INSTANTIATE_DB_TEST(OpcoesEnvioBoletoTest);

} // namespace lavrix::bankslips::opcenvio_test
