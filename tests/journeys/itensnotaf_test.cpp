// An invoice's items through the program as apps/lavrix assembles it:
// "Notas Fiscais" opens the register on a saved invoice, "Itens" ›
// "Inserir CPR" opens "Insere CPR" on the invoice's client, the chosen
// receivable becomes an item linked to the invoice, and the invoice is
// totalled at the settings row's rate and saved; a double click on the item
// opens the receivables screen on that receivable of this invoice; deleting
// the item frees the receivable and totals the invoice again.
#include "jornada.h"

#include "invoices/screens/painelitensnotaf.h"
#include "invoices/screens/painelpesquisanotaf.h"
#include "invoices/screens/tform_inscpr.h"
#include "invoices/screens/tform_notaf.h"
#include "payables/screens/tform_cpr.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace lavrix::test {
namespace {

class InvoiceItemsFromReceivables : public Journey {};

TEST_P(InvoiceItemsFromReceivables, InsereCPRAddsAReceivableToAnInvoice)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().execBatch(
        "DELETE FROM Rirod_Tipolan WHERE Codigo = 'HON';"
        "UPDATE Rirod_Default_ SET A_ISS = 2;"
        "INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('HON', 'Honorários', 'R');"
        "INSERT INTO Rirod_Unidade (Codigo, Descricao, usar_aliquota_unidade, aliquota_iss_padrao, aliquota_irrf_padrao, "
        "aliquota_csll_padrao, aliquota_cofins_padrao, aliquota_pis_padrao, aliquota_inss_padrao) VALUES "
        "('U1', 'Matriz', 1, 2, 0, 0, 0, 0, 0);"
        "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) VALUES ('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo', 'C');"
        "INSERT INTO Rirod_NotaF (Numero, Cliente, Nome, Unidade, Valor, Status, Data) VALUES "
        "('90', 'C1', 'Cliente Um SA', 'U1', 0, 0, CURRENT_TIMESTAMP);");
    db().exec("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Valor, Unidade, Centro, Status, Dt_Vencim, "
              "Moeda) VALUES ('FAT', '701', 'C1', 'R', 'HON', 500, 'U1', 'S1', 2, :d, 'R$')",
              {{"d", QDate::currentDate().startOfDay()}});

    runCommand(QStringLiteral("NotasFiscais1"));
    auto* w = screen<invoices::TForm_Notaf>();
    ASSERT_TRUE(w);
    w->pesquisa->udata->setChecked(false);
    w->Abre();
    ASSERT_EQ(w->notas().recordCount(), 1);
    w->PageControl1->setCurrentWidget(w->itens);

    bool aberta = false;
    modals.on(QStringLiteral("TForm_InsCPR"), [&](QWidget* tela) {
        auto* d = static_cast<invoices::TForm_InsCPR*>(tela);
        aberta = true;
        click(d, "btnProcura");
        ASSERT_EQ(d->gridCPR->rowCount(), 1);
        d->gridCPR->selectRow(0);
        click(d, "btnTransferir");
    });
    ASSERT_TRUE(click(w->itens, "btnInserirCPR"));
    EXPECT_TRUE(aberta);
    EXPECT_EQ(db().scalar("SELECT NumNf FROM Rirod_ContaPR WHERE Numdoc = '701'").toString().trimmed(), QStringLiteral("90"));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_NotaFDet WHERE Numero = '90'").toInt(), 1);
    EXPECT_EQ(db().scalar("SELECT Valor FROM Rirod_NotaF WHERE Numero = '90'").toDouble(), 500.0)
        << prompts.texts().join(" / ").toStdString();
    EXPECT_EQ(db().scalar("SELECT Valor_ISS FROM Rirod_NotaF WHERE Numero = '90'").toDouble(), 10.0);
    EXPECT_EQ(w->itens->itens().recordCount(), 1);

    // A payable with the same document number and another invoice's
    // receivable must stay out of the listing.
    db().exec("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Valor, Unidade, Centro, Status, Dt_Vencim, "
              "Moeda, NumNf) VALUES ('FAT', '701', 'C1', 'P', 'HON', 70, 'U1', 'S1', 2, :d, 'R$', '90'), "
              "('FAT', '701', 'C1', 'R', 'HON', 80, 'U1', 'S1', 2, :d, 'R$', '91')",
              {{"d", QDate::currentDate().startOfDay()}});
    w->itens->itemDuploClique();
    QCoreApplication::processEvents();
    auto* cpr = screen<payables::TForm_cpr>();
    ASSERT_TRUE(cpr) << prompts.texts().join(" / ").toStdString();
    ASSERT_EQ(cpr->cpr().recordCount(), 1);
    EXPECT_EQ(cpr->cpr().value("NumNf").toString().trimmed(), QStringLiteral("90"));
    EXPECT_EQ(cpr->cpr().value("Tipo").toString(), QStringLiteral("R"));

    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w->itens, "btnApagarItem"));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_NotaFDet WHERE Numero = '90'").toInt(), 0);
    EXPECT_TRUE(db().scalar("SELECT NumNf FROM Rirod_ContaPR WHERE Numdoc = '701' AND Valor = 500").isNull());
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Numdoc = '701' AND NumNf IS NOT NULL").toInt(), 2);
    EXPECT_EQ(db().scalar("SELECT Valor FROM Rirod_NotaF WHERE Numero = '90'").toDouble(), 0.0)
        << prompts.texts().join(" / ").toStdString();
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TNFItem' AND Operacao = 'Apagar'").toInt(), 1);
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(InvoiceItemsFromReceivables);

} // namespace
} // namespace lavrix::test
