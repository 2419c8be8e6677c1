// Taking one time sheet out of its fixed-fee apportionment: the refusals by
// the sheet's latest invoice, the removal with its history line and audit
// row, and the control tab of the time-sheet screen driving it.
#include "telaficha.h"

#include "platform/db/query.h"
#include "timesheets/rules/remocaorateio.h"

#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::timesheets;

namespace {

// Covers taking a time sheet out of a fixed-fee receivable, first through the rule functions and
// then through the controls of the time-sheet window. fichaRateada prepares the sheet, the
// receivable and the apportionment history and leaves the receivable's key in m_conta, so it has
// to run before m_conta is used. fatura adds invoices one after another, and the latest one
// decides whether removal is allowed. In the window test the access goes in before the window
// opens and the answer before the click that asks.
class RemocaoRateioTest : public test::TelaFicha {
protected:
    // A sheet linked to a fixed-fee receivable "FX-1" with a long history.
    int fichaRateada()
    {
        m_conta = db().scalar("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Valor) VALUES ('FAT', 'FX-1', "
                              "'C1', 'R', 100) RETURNING Cpr_ident")
                      .toInt();
        const int n = gravada(test::fichaTeste("ANA", "C1", QDate(2026, 3, 2)));
        // A plain UPDATE puts the saved sheet into its billed state. The history has 200 lines of
        // 13 characters, 2600 in all, enough to show whether the removal keeps a long text whole.
        db().exec("UPDATE Rirod_FichaT SET Cpr_Ident_Fixa = :c, Fatura = 'FX-1', Status = 1, Hist = :h WHERE Numero = :n",
                  {{"c", m_conta}, {"h", QString("linha antiga\n").repeated(200)}, {"n", n}});
        // Starts as not cancelled; the removal is expected to mark this row, not delete it.
        db().exec("INSERT INTO Rirod_RateioCPRFT_Hist (cpr_ident, numero_ft, usuario, cancelado) VALUES (:c, :n, 'U0', 0)",
                  {{"c", m_conta}, {"n", n}});
        return n;
    }
    // The receivable 7 is not the fixed-fee one in m_conta. The rows carry no date, so the latest
    // is simply the one inserted last.
    void fatura(int numero, const QString& status)
    {
        db().exec("INSERT INTO Rirod_Faturamento_Assoc (Cpr_Ident, Num_FichaT, Status_Fatura) VALUES (7, :n, :s)",
                  {{"n", numero}, {"s", status}});
    }
    // Stays 0 until fichaRateada has run, and 0 is the value the check answers with SemRateio.
    int m_conta = 0;
};

TEST_P(RemocaoRateioTest, LatestInvoiceDecides)
{
    const int n = fichaRateada();
    // -1 is what a combo box gives with nothing selected, so it means no new status was chosen; 0
    // is a real choice.
    EXPECT_EQ(verificaRemocaoRateio(db(), n, m_conta, -1), RecusaRemocaoRateio::SemStatus);
    EXPECT_EQ(verificaRemocaoRateio(db(), n, m_conta, 0), RecusaRemocaoRateio::Nenhuma);
    EXPECT_EQ(verificaRemocaoRateio(db(), n, 0, 0), RecusaRemocaoRateio::SemRateio);
    fatura(n, "Cancelada");
    EXPECT_EQ(verificaRemocaoRateio(db(), n, m_conta, 0), RecusaRemocaoRateio::Nenhuma);
    fatura(n, "Ativo");
    EXPECT_EQ(verificaRemocaoRateio(db(), n, m_conta, 0), RecusaRemocaoRateio::Faturada);
    // The active invoice before it no longer blocks: only the last row counts, not whether any
    // active one exists.
    fatura(n, "Cancelada");
    EXPECT_EQ(verificaRemocaoRateio(db(), n, m_conta, 0), RecusaRemocaoRateio::Nenhuma);
}

TEST_P(RemocaoRateioTest, ControlTabRemovesTheLinkKeepingTheHistory)
{
    const int n = fichaRateada();
    fatura(n, "Cancelada");
    acessos << "P8";
    TForm_ficha* w = abre(QStringLiteral("ProcuraNumero(%1)").arg(n));
    ASSERT_TRUE(w);
    find<QTabWidget>(w, "pcPrincipal")->setCurrentWidget(find<QWidget>(w, "tsControle"));
    EXPECT_EQ(find<QLabel>(w, "lblFaturaFixa")->text(), "FX-1");
    // The removal group stays hidden until btnCancelarRateio is clicked. isVisibleTo asks whether
    // it would show if the window did, so the answer does not depend on the window being on
    // screen.
    EXPECT_FALSE(find<QWidget>(w, "gbRemoverRateio")->isVisibleTo(w));
    ASSERT_TRUE(click(w, "btnCancelarRateio"));
    // Clicked with no status chosen, it only prompts for one and the sheet keeps its link.
    ASSERT_TRUE(click(w, "btnRemoverRateio"));
    EXPECT_EQ(prompts.records().last().text, "Favor selecionar o novo status da FT !");
    // The index in the list is the status stored: position 2 ends up as Status 2 below.
    find<QComboBox>(w, "cbNovoStatus")->setCurrentIndex(2);
    // The confirmation is answered during the click, so the answer has to be waiting beforehand.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnRemoverRateio"));
    EXPECT_EQ(prompts.records().last().text, "Rateio removido com sucesso !");
    db::Query q = db().select("SELECT Status, Fatura, Cpr_Ident_Fixa, Hist FROM Rirod_FichaT WHERE Numero = :n", {{"n", n}});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.toInt("Status"), 2);
    // Invoice and link must be NULL, not an empty text or 0.
    EXPECT_TRUE(q.isNull("Fatura"));
    EXPECT_TRUE(q.isNull("Cpr_Ident_Fixa"));
    const QString hist = q.text("Hist");
    EXPECT_EQ(hist.count("linha antiga"), 200);
    // The $ ties the new line to the very end, and the leading line break shows that it was added
    // after the old history.
    EXPECT_TRUE(hist.contains(QRegularExpression(
        R"(\nFatura \(FX-1\) removida em \(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d\) pelo usuário ana$)")));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_RateioCPRFT_Hist WHERE cancelado = 1 AND usuariocancelado = 'ana'").toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TFicha' AND Operacao = 'RemoveRateio'").toInt(), 1);
}

TEST_P(RemocaoRateioTest, InvoiceInForceRefusesAndWithoutTheAccessTheButtonIsHidden)
{
    const int n = fichaRateada();
    fatura(n, "Ativo");
    TForm_ficha* w = abre(QStringLiteral("ProcuraNumero(%1)").arg(n));
    ASSERT_TRUE(w);
    find<QTabWidget>(w, "pcPrincipal")->setCurrentWidget(find<QWidget>(w, "tsControle"));
    // The access is missing and the invoice is in force, so there is no button to click.
    EXPECT_FALSE(click(w, "btnCancelarRateio"));
    acessos << "P8";
    // No sheet has the number n + 1000, and the removal answers false instead of failing.
    EXPECT_FALSE(removeRateioFicha(db(), n + 1000, m_conta, 0, "ana", QDateTime::currentDateTime()));
    EXPECT_EQ(verificaRemocaoRateio(db(), n, m_conta, 0), RecusaRemocaoRateio::Faturada);
}

LAVRIX_INSTANTIATE_DB_TEST(RemocaoRateioTest);

} // namespace
