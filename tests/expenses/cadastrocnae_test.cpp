// The service-code registry driven through its controls on both engines.
#include "core/access/accesscodes.h"
#include "core/session.h"
#include "expenses/screens/tfrmcadastrocnae.h"
#include "platform/dataset/recordset.h"
#include "support/screentest.h"

#include <QTabWidget>

using namespace lavrix;
using namespace lavrix::expenses;

namespace {

// SetUp seeds two service codes and grants the registry's access code, so the counts in the tests
// are relative to those two rows.
class CadastroCNAE : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().access = QString::fromLatin1(core::access::CadastroCNAE);
        core::session().userCode = QStringLiteral("ADM");
        db().exec("INSERT INTO rirod_cnae (Codigo_CNAE, Descricao, Codigo_Tributacao) VALUES "
                  "('6911701', 'Serviços advocatícios', '17.14'), ('8211300', 'Apoio administrativo', '17.02')");
    }
    int linhas(TFrmCadastroCNAE* w) { return w->qryPadrao->recordCount(); }
};

TEST_P(CadastroCNAE, ProcuraComparaCodigoExatoComoDigitado)
{
    auto* w = show(new TFrmCadastroCNAE);
    EXPECT_FALSE(w->pgcPadrao->isTabVisible(w->pgcPadrao->indexOf(w->tbsConfiguracoes)));
    struct Caso {
        const char* codigo;
        const char* descricao;
        int linhas;
    };
    // Both criteria are compared whole: 6911-7/01 misses the stored 6911701, and Apoio misses
    // Apoio administrativo. Two spaces count as no criterion, so both rows are listed.
    const Caso casos[] = {{"", "", 2}, {"6911-7/01", "", 0}, {"6911701", "", 1}, {"", "Apoio administrativo", 1},
                          {"", "Apoio", 0}, {"  ", "", 2}};
    for (const Caso& c : casos) {
        // Both fields are typed on every round, an empty text included, so that no criterion
        // lingers from the case before.
        type(w, "edtPesqCodigo", QString::fromUtf8(c.codigo));
        type(w, "edtPesqDescricao", QString::fromUtf8(c.descricao));
        ASSERT_TRUE(click(w, "btnProcura"));
        EXPECT_EQ(linhas(w), c.linhas) << c.codigo << "|" << c.descricao;
    }
}

TEST_P(CadastroCNAE, EditarGravaPelaChaveAntiga)
{
    auto* w = show(new TFrmCadastroCNAE);
    type(w, "edtPesqCodigo", "6911701");
    ASSERT_TRUE(click(w, "btnProcura"));
    ASSERT_TRUE(click(w, "btnEditar"));
    type(w, "edtDescricao", "Advocacia");
    // The code itself is not touched, so the save must find the row by it. The other seeded row is
    // read afterwards to show that the update did not spread.
    type(w, "edtTributacao4", "99");
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('\n').toStdString();
    EXPECT_EQ(scalar("SELECT Descricao FROM rirod_cnae WHERE Codigo_CNAE = '6911701'").toString(), "Advocacia");
    EXPECT_EQ(scalar("SELECT Codigo_Tributacao4 FROM rirod_cnae WHERE Codigo_CNAE = '6911701'").toString(), "99");
    EXPECT_EQ(scalar("SELECT Descricao FROM rirod_cnae WHERE Codigo_CNAE = '8211300'").toString(), "Apoio administrativo");
}

TEST_P(CadastroCNAE, CodigoVazioOuRepetidoRecusado)
{
    auto* w = show(new TFrmCadastroCNAE);
    ASSERT_TRUE(click(w, "btnInserir"));
    type(w, "edtDescricao", "Sem código");
    click(w, "btnGravar");
    ASSERT_FALSE(prompts.texts().isEmpty());
    // Only the start and end of the message are compared, which leaves the field's caption free to
    // change.
    EXPECT_TRUE(prompts.texts().value(0).startsWith("O campo ")) << prompts.texts().value(0).toStdString();
    EXPECT_TRUE(prompts.texts().value(0).endsWith(" é obrigatório. Favor verificar."));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM rirod_cnae").toInt(), 2);

    // Cleared so that the check below cannot be met by the earlier message. The screen is still
    // inserting, and the retry runs into a code that is already seeded.
    prompts.clear();
    type(w, "edtCodigo", "6911701");
    click(w, "btnGravar");
    EXPECT_FALSE(prompts.texts().isEmpty());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM rirod_cnae WHERE Codigo_CNAE = '6911701'").toInt(), 1);
}

TEST_P(CadastroCNAE, SemAcessoNaoInsere)
{
    // Replaces the access granted in SetUp, before the screen is created.
    core::session().access = QStringLiteral("D6");
    auto* w = show(new TFrmCadastroCNAE);
    click(w, "btnInserir");
    // Refusing must leave the dataset out of insert mode, not merely show a message.
    EXPECT_FALSE(w->qryPadrao->isEditing());
    EXPECT_FALSE(prompts.texts().isEmpty());
}

LAVRIX_INSTANTIATE_DB_TEST(CadastroCNAE);

} // namespace
