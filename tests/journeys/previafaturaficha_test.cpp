// The invoice preview through the program as apps/lavrix assembles it:
// "&Ver Fatura" on the invoicing screen asks for the invoice's business unit
// in the unit picker when the settings demand one, then shows the figures;
// the generation then runs its checks (here: the sales entry type is missing).
#include "jornada.h"

#include "billing/screens/tfrmselecionaunidade.h"
#include "billing/screens/tform_fatura.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "ui_common/listarestrita.h"

#include <QLineEdit>

namespace lavrix::test {
namespace {

class InvoicePreview : public Journey {
protected:
    void TearDown() override
    {
        billing::liberaSelecionaUnidade();
        Journey::TearDown();
    }
};

TEST_P(InvoicePreview, TheUnitPickerAnswersThePreviewThatNeedsAUnit)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status) VALUES ('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo')");
    db().exec("INSERT INTO Rirod_Unidade (Codigo, Descricao, inativo) VALUES ('U1', 'Matriz', 0)");
    db().exec("INSERT INTO Rirod_FichaT (Advogado, Cliente, Data, Status, TipoF, Valor, ValorT, Revisado_FT) VALUES "
              "('ANA', 'C1', :d, 0, 0, 100, 150, 1)",
              {{"d", QDate(2026, 3, 10).startOfDay()}});
    db().exec("UPDATE Rirod_Default_ SET obriga_unidade = 1");
    core::datamGer().RefreshSistema();

    runCommand(QStringLiteral("Faturas1"));
    auto* w = screen<billing::TForm_Fatura>();
    ASSERT_TRUE(w);
    type(w, "Editraz", "C1");
    type(w, "MaskEdit1", "01032026");
    type(w, "MaskEdit2", "31032026");
    type(w, "MaskEdit3", "10042026");
    type(w, "MaskEdit4", "10042026");
    ASSERT_TRUE(click(w, "SpeedButton3"));

    modals.on(QStringLiteral("TFrmSelecionaUnidade"), [this](QWidget* janela) {
        auto* d = static_cast<billing::TFrmSelecionaUnidade*>(janela);
        d->DblUnidade->setCurrentIndex(d->DblUnidade->findData("U1"));
        click(d, "BtnOk");
    });
    ASSERT_TRUE(click(w, "BitBtn1"));
    EXPECT_EQ(modals.seen(QStringLiteral("TFrmSelecionaUnidade")), 1);
    EXPECT_TRUE(modals.unexpected.isEmpty());
    EXPECT_EQ(w->UnidadeFatura, "U1");
    EXPECT_EQ(w->findChild<QLineEdit*>("edtTotalBruto")->text(), "150,00");
    EXPECT_TRUE(isEnabled(w, "BitBtn2"));
    ASSERT_TRUE(click(w, "BitBtn2"));
    EXPECT_TRUE(prompts.lastText().startsWith("O campo \"Venda País (Default)\""));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_ContaPR").toInt(), 0);
}

LAVRIX_INSTANTIATE_DB_TEST(InvoicePreview);

} // namespace
} // namespace lavrix::test
