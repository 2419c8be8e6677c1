// An issued time-sheet invoice cancelled through the program as apps/lavrix
// assembles it: the invoicing screen from the menu, its page
// "Cancela/Reimprime Fatura", the search by number and "&Cancelar Fatura".
#include "jornada.h"

#include "billing/screens/tform_fatura.h"
#include "core/datamodule/tdatam_ger.h"

#include <QLineEdit>
#include <QTabWidget>

namespace lavrix::test {
namespace {

// Builds an issued invoice directly in the tables, as one receivable, two time sheets carrying its
// number and the links between them, then finds and cancels it on the second page of the invoicing
// screen. The search loads the sheets and totals and enables the cancel button. Cancelling must
// change both sides, giving the receivable Status 5 and releasing the sheets, and must leave the
// page empty again.
class InvoiceCancellation : public Journey {};

TEST_P(InvoiceCancellation, AnIssuedInvoiceIsFoundAndCancelledFromItsPage)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status) VALUES ('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo')");
    db().exec("UPDATE Rirod_Default_ SET LanVenda = 'VEN'");
    // The default was changed after login, so the settings already loaded have to be read again.
    // 'VEN' is also the Tipolan of the receivable inserted next.
    core::datamGer().RefreshSistema();
    const int cpr = db().scalar("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Status, Valor) "
                                "VALUES ('FAT', '42', 'C1', 'R', 'VEN', 2, 300) RETURNING Cpr_ident")
                        .toInt();
    // Each sheet has Valor 100 and ValorT 150. The expected TotalBruto of 300 is thus 2 x 150,
    // which equals the receivable's Valor; summing Valor would give 200.
    for (int i = 0; i < 2; ++i) {
        const int f = db().scalar("INSERT INTO Rirod_FichaT (Advogado, Cliente, Data, Status, Fatura, TipoF, Valor, ValorT, "
                                  "Revisado_FT) VALUES ('ANA', 'C1', :d, 1, '42', 0, 100, 150, 1) RETURNING Numero",
                                  {{"d", QDate(2026, 3, 10).startOfDay()}})
                          .toInt();
        db().exec("INSERT INTO Rirod_Faturamento_Assoc (Cpr_Ident, Num_FichaT, Status_Fatura) VALUES (:c, :f, 'Ativo')",
                  {{"c", cpr}, {"f", f}});
    }

    // The search's wait window.
    modals.on(QStringLiteral("TFrm_NFSe_Mensagem"), [](QWidget*) {}, true);
    runCommand(QStringLiteral("Faturas1"));
    auto* w = screen<billing::TForm_Fatura>();
    ASSERT_TRUE(w);
    auto* paginas = find<QTabWidget>(w, "PageControl1");
    ASSERT_TRUE(paginas);
    paginas->setCurrentIndex(1);
    EXPECT_EQ(paginas->tabText(1), "Cancela/Reimprime Fatura");
    // Before a search there is nothing to cancel, so the button starts disabled; it must be
    // enabled by the search and disabled again after the cancellation.
    EXPECT_FALSE(isEnabled(w, "BitBtn3"));
    type(w, "Edit2", "42");
    // The search names the client from the links and enables the buttons.
    ASSERT_TRUE(click(w, "SpeedButton2"));
    EXPECT_EQ(find<QLineEdit>(w, "edtClienteCanc")->text(), "C1");
    for (const char* b : {"SpeedButton12", "SpeedButton13"}) EXPECT_TRUE(isEnabled(w, b)) << b;
    EXPECT_EQ(w->fichas().size(), 2u);
    EXPECT_EQ(w->NumeroFaturaImpressa, "42");
    EXPECT_EQ(w->Figura.TotalBruto, Currency(300));
    ASSERT_TRUE(isEnabled(w, "BitBtn3")) << prompts.texts().join("|").toStdString();
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BitBtn3"));
    EXPECT_EQ(prompts.lastText(), "Fatura cancelada com sucesso !");
    EXPECT_EQ(db().scalar("SELECT Status FROM Rirod_ContaPR").toInt(), 5);
    // Both sheets must lose the invoice number and return to Status 0; changing just one of the
    // two columns would not satisfy the count.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_FichaT WHERE Status = 0 AND Fatura IS NULL").toInt(), 2);
    EXPECT_EQ(w->fichas().size(), 0u);
    EXPECT_FALSE(isEnabled(w, "BitBtn3"));
}

LAVRIX_INSTANTIATE_DB_TEST(InvoiceCancellation);

} // namespace
} // namespace lavrix::test
