// "&Ver Fatura" driven through the invoicing screen on both engines: the
// selection confirmed or discarded, a time sheet invoiced elsewhere after
// the search, the manual discount and the buttons it enables.
#include "faturafixture.h"

#include "billing/screens/acoesfaturaficha.h"
#include "billing/screens/panels/painelopcoesfatura.h"
#include "billing/screens/previafatura.h"
#include "billing/screens/registrofaturaficha.h"
#include "billing/screens/tform_fatura.h"
#include "core/serviceregistry.h"
#include "ui_common/screenregistry.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace lavrix::test {
namespace {

using namespace lavrix::billing;

class PreviaFatura : public FaturaFixture {
protected:
    void SetUp() override
    {
        FaturaFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        registraFaturaFicha();
        core::installService<AcoesFaturaFicha>(std::make_shared<PreviaFaturaFicha>());
        for (int i = 0; i < 10; ++i) numeros << ficha("C1");
    }
    void TearDown() override
    {
        core::installService<AcoesFaturaFicha>(nullptr);
        FaturaFixture::TearDown();
    }
    TForm_Fatura* procura()
    {
        auto* w = show(dynamic_cast<TForm_Fatura*>(ui_common::createScreen(QStringLiteral("TForm_Fatura"), nullptr, "inicia(1)")));
        type(w, "Editraz", "C1");
        type(w, "MaskEdit1", "01032026");
        type(w, "MaskEdit2", "31032026");
        type(w, "MaskEdit3", "10042026");
        type(w, "MaskEdit4", "10042026");
        click(w, "SpeedButton3");
        return w;
    }
    QString campo(TForm_Fatura* w, const char* nome) { return w->findChild<QLineEdit*>(nome)->text(); }
    QList<int> numeros;
};

TEST_P(PreviaFatura, AConfirmedSelectionInvoicesOnlyItsTimeSheets)
{
    auto* w = procura();
    ASSERT_EQ(w->fichas().size(), 10u);
    w->SelecaoFichasDialogo = {numeros[1], numeros[4], numeros[7]};
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BitBtn1"));
    EXPECT_EQ(prompts.texts().value(0), "Deseja realizar o faturamento com essa seleção de fichas tempo?");
    EXPECT_EQ(w->fichas().size(), 3u);
    EXPECT_EQ(campo(w, "edtTotalBruto"), "300,00");
    EXPECT_EQ(campo(w, "edtValorLiquido"), "300,00");
    for (const char* b : {"BitBtn2", "SpeedButton4", "SpeedButton6", "SpeedButton5", "SpeedButton7"}) EXPECT_TRUE(isEnabled(w, b)) << b;

    // No: warned, and all ten of the search again.
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "BitBtn1"));
    EXPECT_EQ(prompts.lastText(), "Seleção de fichas tempo desconsiderada. Serão faturadas todas as fichas tempo pesquisadas.");
    EXPECT_EQ(w->fichas().size(), 10u);
    EXPECT_TRUE(w->SelecaoFichasDialogo.isEmpty());
    EXPECT_EQ(campo(w, "edtTotalBruto"), "1.000,00");
}

TEST_P(PreviaFatura, ATimeSheetInvoicedAfterTheSearchStopsThePreview)
{
    auto* w = procura();
    db().exec("UPDATE Rirod_FichaT SET Status = 1 WHERE Numero = :n", {{"n", numeros[0]}});
    ASSERT_TRUE(click(w, "BitBtn1"));
    EXPECT_EQ(prompts.lastText(), "O valor total das fichas exibidas (R$ 1.000,00) não confere com o valor a faturar calculado "
                                  "(R$ 900,00)\r\rClique novamente no botão \"Procurar\" para refazer a busca das fichas a "
                                  "serem faturadas");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'Faturar' AND Operacao = 'Vr. divergente' "
                          "AND par1 = '1.000,00' AND par2 = '900,00' AND Cliente = 'C1'")
                  .toInt(),
              1);
    EXPECT_FALSE(isEnabled(w, "BitBtn2"));
    EXPECT_EQ(campo(w, "edtTotalBruto"), "");
}

TEST_P(PreviaFatura, TheManualDiscountIsTheAmountTyped)
{
    struct Caso {
        const char* digitado;
        const char* desconto;
        const char* liquido;
    };
    for (const Caso& c : {Caso{"1.000,00", "1.000,00", "0,00"}, Caso{"100,00", "100,00", "900,00"}, Caso{"abc", "0,00", "1.000,00"}}) {
        SCOPED_TRACE(c.digitado);
        auto* w = procura();
        w->opcoes->chkDescManual->setChecked(true);
        w->opcoes->edtDescManual->setText(c.digitado);
        ASSERT_TRUE(click(w, "BitBtn1"));
        EXPECT_EQ(campo(w, "edtDesconto"), c.desconto);
        EXPECT_EQ(campo(w, "edtValorLiquido"), c.liquido);
        w->close();
    }
}

TEST_P(PreviaFatura, APunctuatedCnpjFiltersTheClientsTimeSheets)
{
    db().exec("UPDATE Rirod_Default_ SET CliCNPJ = 0");
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Ing) VALUES ('11222333000181', 'Empresa', 'Empresa SA', 0)");
    ficha("11222333000181");
    ficha("11222333000181");
    auto* w = show(dynamic_cast<TForm_Fatura*>(ui_common::createScreen(QStringLiteral("TForm_Fatura"), nullptr, "inicia(1)")));
    type(w, "Editraz", "11.222.333/0001-81");
    EXPECT_EQ(campo(w, "Editraz"), "11222333000181");
    type(w, "MaskEdit1", "01032026");
    type(w, "MaskEdit2", "31032026");
    type(w, "MaskEdit3", "10042026");
    type(w, "MaskEdit4", "10042026");
    click(w, "SpeedButton3");
    EXPECT_EQ(w->fichas().size(), 2u);
    ASSERT_TRUE(click(w, "BitBtn1"));
    EXPECT_EQ(campo(w, "edtTotalBruto"), "200,00");
}

LAVRIX_INSTANTIATE_DB_TEST(PreviaFatura);

} // namespace
} // namespace lavrix::test
