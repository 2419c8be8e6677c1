// The monitoring key dialog of a lawsuit instance on both engines: the rule
// shown locked, saving key and court login, adding the instance to a rule
// and taking it off monitoring with the removal queue.
#include "regrasvigilotest.h"

#include "monitoring/data/regravigilostore.h"
#include "monitoring/rules/chavevigilo.h"
#include "monitoring/rules/regrasvigilo.h"
#include "monitoring/screens/tfrm_config_chave_vigilo.h"
#include "platform/text/texthelpers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace lavrix::test {
namespace {

using namespace monitoring;
using ::lavrix::text::s;

// Calls the functions behind the dialog directly, passing a context read from the database and a
// set of fields as the user would have filled them in; only the first test opens the window
// itself. Answers to questions are queued in prompts before the call that asks them, and the
// recorded texts are checked afterwards. Each test starts from one case, P1, and one rule,
// "Bancos". Besides the return value, the tests look at the tables and at the number of audit
// rows, since several outcomes differ only there.
class ChaveVigiloTest : public RegrasVigiloTest {
protected:
    void SetUp() override
    {
        RegrasVigiloTest::SetUp();
        // A skip in the base SetUp only returns from that function, so without this line the setup
        // would go on to use a database that is not there.
        if (IsSkipped()) return;
        pasta("P1", {{kNumeroSP1}});
        dCodigo = scalar("SELECT D_Codigo FROM Rirod_Distribuicao WHERE Codigo_Comp = 'P1'").toLongLong();
        regraA = regra("Bancos");
    }
    // Reads the context afresh on each call, so a test that has changed the database sees the new
    // state. The result is dereferenced unchecked: the instance in dCodigo must exist.
    ContextoChaveVigilo contexto() { return *LeContextoChaveVigilo(db(), dCodigo); }
    // A filled-in form with the typed password left blank. The default of 0 means that no rule is
    // chosen.
    CamposChaveVigilo campos(int regraEscolhida = 0)
    {
        CamposChaveVigilo f;
        f.numero = kNumeroSP1;
        f.chave = s("CH-1");
        f.sigla = s("TJSP");
        f.usuarioTribunal = s("adv.sp");
        f.regra = regraEscolhida;
        return f;
    }
    int auditorias(const char* operacao)
    {
        return conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TVigilo' AND Operacao = :o",
                     {{"o", QString::fromUtf8(operacao)}});
    }
    qlonglong dCodigo = 0;
    int regraA = 0;
};

TEST_P(ChaveVigiloTest, AnInstanceInARuleShowsItLocked)
{
    // A second rule gives the list another entry, so "Bancos" has to be selected because P1
    // belongs to it and not because it is the only choice.
    regra("Varejo");
    ASSERT_TRUE(InserirProcessoRegra(db(), {regraA, s("P1"), false, s("1"), s("ANA"), s("00:00"), s("00:00"), {}, kNumeroSP1}));
    TFrm_Config_Chave_Vigilo w(dCodigo);
    auto* regraCb = w.findChild<QComboBox*>("Cb_Regra");
    EXPECT_EQ(regraCb->currentText(), "Bancos");
    EXPECT_FALSE(regraCb->isEnabled());
    EXPECT_FALSE(w.findChild<QPushButton*>("Btn_Add_Andamentos")->isEnabled());
    EXPECT_EQ(w.findChild<QLineEdit*>("Edt_NumProcesso")->text(), kNumeroSP1);
    EXPECT_TRUE(w.findChild<QLineEdit*>("Edt_SenhaTribunal")->text().isEmpty());
}

TEST_P(ChaveVigiloTest, SavingNeedsKeyUserAndAPasswordTypedOrStored)
{
    const ContextoChaveVigilo c = contexto();
    // No password stored or typed: the window closes, nothing saved.
    EXPECT_TRUE(GravaChaveVigilo(db(), c, campos(), s("ANA")));
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_TRUE(scalar("SELECT ChavePluvoRobot FROM Rirod_Distribuicao").isNull());
    // A wrong number keeps the window open.
    CamposChaveVigilo errado = campos();
    errado.numero = kNumeroErrado;
    EXPECT_FALSE(GravaChaveVigilo(db(), c, errado, s("ANA")));
    EXPECT_EQ(prompts.lastText(), "Número do processo inválido !");
    // Typed: saved after the question, the password in its stored form.
    CamposChaveVigilo f = campos();
    f.senhaDigitada = s("segredo");
    // Queued before the call, as the question is asked and answered inside it.
    prompts.answer(ui::Answer::Yes);
    EXPECT_TRUE(GravaChaveVigilo(db(), c, f, s("ANA")));
    EXPECT_EQ(scalar("SELECT ChavePluvoRobot FROM Rirod_Distribuicao").toString(), "CH-1");
    const QString guardada = scalar("SELECT senha FROM Rirod_Tribunal_Senha WHERE distribuicao = :d", {{"d", dCodigo}}).toString();
    EXPECT_NE(guardada, "segredo");
    EXPECT_EQ(scalar("SELECT tribunal FROM Rirod_Tribunal_Senha").toString(), "TJSP");
    // Blank again: the stored password stays and counts as filled.
    f.senhaDigitada.clear();
    f.chave = s("CH-2");
    prompts.answer(ui::Answer::Yes);
    EXPECT_TRUE(GravaChaveVigilo(db(), c, f, s("ANA")));
    // Same stored value and still one row: a blank password neither overwrites the old one nor
    // adds a second login for the instance.
    EXPECT_EQ(scalar("SELECT senha FROM Rirod_Tribunal_Senha").toString(), guardada);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Tribunal_Senha"), 1);
    // Only the two confirmed saves leave an audit row; the save without a password and the one
    // with the wrong number add none.
    EXPECT_EQ(auditorias("Alteração Chave\\Usuário"), 2);
}

TEST_P(ChaveVigiloTest, AddingOverAPendingMemberInsertsNothingAndSaysNothing)
{
    const ContextoChaveVigilo c = contexto();
    // The fields carry rule 0, so the call ends before any question and needs no queued answer.
    EXPECT_EQ(AdicionaProcessoVigilo(db(), c, campos(), s("ANA")), ResultadoAdicaoVigilo::SemRegra);
    prompts.answer(ui::Answer::Yes);
    ASSERT_EQ(AdicionaProcessoVigilo(db(), c, campos(regraA), s("ANA")), ResultadoAdicaoVigilo::Adicionada);
    EXPECT_EQ(prompts.lastText(), "Registro adicionado com sucesso!");
    EXPECT_EQ(conta("SELECT PluvoRobotID FROM Rirod_Distribuicao"), 100);
    EXPECT_EQ(conta("SELECT UsaPluvo FROM Rirod_Pastas"), 1);
    EXPECT_EQ(scalar("SELECT hora_segundo FROM Rirod_PluvoConfigRegraProcessos").toString(), "00:00");
    // Forgets the prompts of the first addition, so the count below covers the second one alone.
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    EXPECT_EQ(AdicionaProcessoVigilo(db(), c, campos(regraA), s("ANA")), ResultadoAdicaoVigilo::JaPendente);
    EXPECT_EQ(prompts.records().size(), 1); // the question only
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_PluvoConfigRegraProcessos"), 1);
    EXPECT_EQ(auditorias("Inclusão Processo"), 1);
}

// Goes through removal for a member that was never integrated and for one that was. Only the
// second may leave a row in Rirod_Vigilo_Excluir, and a repeated removal is then refused outright
// instead of being asked about again.
TEST_P(ChaveVigiloTest, TakingOffQueuesByIntegration)
{
    const struct {
        const char* nome;
        bool integrado;
        bool segundaRecusada;
    } casos[] = {{"never integrated", false, false}, {"integrated", true, true}};
    for (const auto& caso : casos) {
        // Drops the queue row a previous case may have left, which would otherwise be counted in
        // this one.
        db().exec("DELETE FROM Rirod_Vigilo_Excluir");
        ASSERT_TRUE(InserirProcessoRegra(db(), {regraA, s("P1"), false, s("1"), s("ANA"), s("00:00"), s("00:00"), {}, kNumeroSP1}));
        // Integration is the only difference in setup between the two cases.
        if (caso.integrado) sincronizador().integra();
        prompts.clear();
        // "No" writes nothing, not even the audit row.
        prompts.answer(ui::Answer::No);
        EXPECT_FALSE(ExcluiChaveVigilo(db(), contexto(), campos(), s("ANA"))) << caso.nome;
        EXPECT_EQ(auditorias("Exclusão Processo"), 0) << caso.nome;
        prompts.answer(ui::Answer::Yes);
        ASSERT_TRUE(ExcluiChaveVigilo(db(), contexto(), campos(), s("ANA"))) << caso.nome;
        EXPECT_EQ(prompts.lastText(), "Processo excluído com sucesso !");
        EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Vigilo_Excluir WHERE nr_processo = '00012341320208260100' "
                        "AND Data_Exclusao IS NULL"),
                  caso.integrado ? 1 : 0)
            << caso.nome;
        EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_PluvoConfigRegraProcessos"), 0);
        EXPECT_EQ(conta("SELECT PluvoRobotID FROM Rirod_Distribuicao"), 0);
        EXPECT_TRUE(scalar("SELECT Cod_Regra FROM Rirod_Pastas").isNull());
        prompts.clear();
        // The member that was never integrated gets the question once more, so an answer is
        // queued. The integrated one is turned away before any question.
        if (!caso.segundaRecusada) prompts.answer(ui::Answer::No);
        EXPECT_FALSE(ExcluiChaveVigilo(db(), contexto(), campos(), s("ANA")));
        // Comparing two booleans checks both directions: the text must appear for the integrated
        // case and must not appear for the other.
        EXPECT_EQ(prompts.lastText() == "Processo já programado para ser excluído pelo Vigilo!", caso.segundaRecusada)
            << caso.nome;
        // The confirmed removal is audited, so its row has to go before the next round expects a
        // count of 0 after "No".
        db().exec("DELETE FROM Rirod_AUDIT");
    }
}

} // namespace

LAVRIX_INSTANTIATE_DB_TEST(ChaveVigiloTest);

} // namespace lavrix::test
