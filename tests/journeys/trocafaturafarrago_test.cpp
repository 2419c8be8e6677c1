// Two billing-staff jobs through the program as apps/lavrix assembles it:
// the utilities item moves a client's time sheets from a fee invoice to a
// services invoice, and the reports item of the Ulmo installations prints
// the Farrago client's English cover for a period.
#include "jornada.h"

#include "expenses/screens/tfrmfaturafarrago.h"
#include "expenses/screens/tfrmtrocafatft.h"
#include "shell/menu/mainmenu.h"
#include "ui_common/reports/relatorios.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QDialog>
#include <QFile>

namespace lavrix::test {
namespace {

// Runs two billing jobs from their menu items, checking first that each item is visible and
// enabled. The settings that the items depend on, a parameter row in one test and an installation
// file in the other, are put in place before login. Modal handlers fill in the windows while the
// menu command is still running, so they are registered first and must close the window for the
// command to return. Results are then read from the database in the first test and from the
// captured report lines in the second.
class InvoiceExchangeAndCover : public Journey {};

// Invoice 57 holds the time sheet and invoice 58 is to take it over. The exchange has three
// effects to verify: the number on the sheet, the association row and the status of the invoice
// left behind.
TEST_P(InvoiceExchangeAndCover, TheUtilitiesItemMovesTheTimeSheetsToTheOtherInvoice)
{
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('HabilitaTrocaFaturaFichaTempo', 'V')");
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Status) VALUES ('C1', 'Cliente Um', 'Ativo')");
    db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao) VALUES ('VENDA', 'Honorários'), ('SERV', 'Serviços')");
    db().exec("INSERT INTO Rirod_Tipodoc (Codigo, Descricao) VALUES ('FAT', 'Fatura')");
    // Makes VENDA the sales entry type, which matches the origin invoice; the destination uses
    // SERV and so stays distinct from it.
    db().exec("UPDATE Rirod_Default_ SET LanVenda = 'VENDA'");
    // RETURNING hands back the generated key, which is needed because the association table refers
    // to invoices by Cpr_Ident and not by their number.
    const int origem = db().scalar("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Valor, Status) "
                                   "VALUES ('FAT', '57', 'C1', 'R', 'VENDA', 300, 0) RETURNING Cpr_Ident")
                           .toInt();
    const int destino = db().scalar("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Valor, Status) "
                                    "VALUES ('FAT', '58', 'C1', 'R', 'SERV', 300, 0) RETURNING Cpr_Ident")
                            .toInt();
    // A sheet is tied to its invoice twice, by number in Fatura and by key in the association row
    // inserted next. Both must start on the origin for the test to show that both move.
    const int ficha = db().scalar("INSERT INTO Rirod_FichaT (Advogado, Cliente, Tempo, Status, Fatura) "
                                  "VALUES ('A1', 'C1', '02:00', 1, '57') RETURNING Numero")
                          .toInt();
    db().exec("INSERT INTO Rirod_Faturamento_Assoc (Cpr_Ident, Num_FichaT) VALUES (:c, :f)", {{"c", origem}, {"f", ficha}});
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    QAction* item = program.menu->action(QStringLiteral("menuTrocaFatFT"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isVisible());
    EXPECT_TRUE(item->isEnabled());
    prompts.clear();

    // The steps follow the dialog's order: the origin is located and confirmed with its next
    // button before the destination is filled in, and the exchange comes last.
    modals.on(QStringLiteral("TfrmTrocaFatFT"), [this](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Trocar número de fatura de ficha tempo"));
        find<QComboBox>(w, "cbTipoDocOrigem")->setCurrentText(QStringLiteral("FAT"));
        type(w, "edtNumOrigem", "57");
        click(w, "btnLocalizarOrigem");
        click(w, "btnProximoOrigem");
        find<QComboBox>(w, "cbTipoDocDestino")->setCurrentText(QStringLiteral("FAT"));
        type(w, "edtNumDestino", "58");
        click(w, "btnLocalizarDestino");
        click(w, "btnProximoDestino");
        click(w, "btnTrocar");
        static_cast<QDialog*>(w)->reject();
    });
    runCommand(QStringLiteral("menuTrocaFatFT"));
    // Compares the whole list, so a warning or question beside the success message would also
    // fail.
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Operação realizada com sucesso!")});
    EXPECT_EQ(scalar("SELECT Fatura FROM Rirod_FichaT WHERE Numero = :n", {{"n", ficha}}).toString(), QStringLiteral("58"));
    EXPECT_EQ(scalar("SELECT Status FROM Rirod_ContaPR WHERE Cpr_Ident = :c", {{"c", origem}}).toInt(), 5);
    EXPECT_EQ(scalar("SELECT Cpr_Ident FROM Rirod_Faturamento_Assoc WHERE Num_FichaT = :f", {{"f", ficha}}).toInt(), destino);
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

TEST_P(InvoiceExchangeAndCover, TheReportsItemPrintsTheEnglishCover)
{
    {
        // The inner block closes the file, which writes its contents to disk before the login
        // below.
        QFile f(dir.filePath(QStringLiteral("Instalacao.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Instalacao]\r\nCodigo=UlmoSP\r\n");
    }
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Status) VALUES ('C1', 'Farrago Brasil', 'Ativo')");
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome) VALUES ('A1', 'Ana Souza')");
    // Two hours at 300 make 600, on a day inside the March period typed later.
    db().exec("INSERT INTO Rirod_FichaT (Advogado, Cliente, Data, Tempo, Valor, ValorT, Status) "
              "VALUES ('A1', 'C1', '2026-03-10', '02:00', 300, 600, 0)");
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    QAction* item = program.menu->action(QStringLiteral("MCapadefaturaFarrago1"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isVisible());
    EXPECT_TRUE(item->isEnabled());
    QStringList linhas;
    ui_common::setExibeRelatorio([&](report::Report& r, const QString&) { linhas = r.prepare().lines(); });
    int vezes = 0;
    // One handler serves both openings. The counter lives outside it, so the first call fills in
    // and prints while the second only closes the window.
    modals.on(
        QStringLiteral("TfrmFaturaFarrago"),
        [this, &vezes](QWidget* w) {
            // The second opening only shows that a new window came.
            if (vezes++ > 0) return w->close(), void();
            type(w, "edtCliente", "C1");
            type(w, "edtData1", "01032026");
            type(w, "edtData2", "31032026");
            type(w, "edtInvoice", "INV-1");
            click(w, "btnImprime");
            w->close();
        },
        true);
    runCommand(QStringLiteral("MCapadefaturaFarrago1"));
    ui_common::setExibeRelatorio(nullptr);
    EXPECT_TRUE(linhas.contains(QStringLiteral("Ana Souza 300,00 300,00 02:00 600,00"))) << linhas.join('\n').toStdString();
    // The amount due is not the plain sum of the lines: it is 597,00 against fees of 600,00, a
    // difference of 3,00.
    EXPECT_TRUE(linhas.contains(QStringLiteral("Total Fees Due 597,00"))) << linhas.join('\n').toStdString();
    // Closed, the window is freed: the item makes a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Deferred deletions wait for an event loop, so they are delivered by hand just above;
    // otherwise the old window could still be found here.
    EXPECT_EQ(screen<expenses::TfrmFaturaFarrago>(), nullptr);
    runCommand(QStringLiteral("MCapadefaturaFarrago1"));
    EXPECT_EQ(modals.seen(QStringLiteral("TfrmFaturaFarrago")), 2);
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

} // namespace

LAVRIX_INSTANTIATE_DB_TEST(InvoiceExchangeAndCover);

} // namespace lavrix::test
