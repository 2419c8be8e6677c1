// A receivable's invoice: the program opens the invoice print screen by
// name, as the receivables and the billing generations do, and its preview
// shows the invoice of the receivable's client.
#include "jornada.h"

#include "billing/screens/tform_fatcpr.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/screenregistry.h"

#include <QPushButton>

namespace lavrix::test {
namespace {

// The test creates the screen by its registered name, fills its input fields and only then shows
// it modally. During that blocking call the handler presses preview and leaves, while a report
// hook keeps the printed lines as text for the checks that follow.
class InvoicePrint : public Journey {};

TEST_P(InvoicePrint, TheReceivablesInvoiceOpensByNameAndPreviews)
{
    // Nome and Razao differ on purpose for the check below: the invoice must show the Razao.
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) "
              "VALUES ('11222333000181', 'Acme', 'Acme Comércio SA', 'Ativo', 'C')");
    db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('HON', 'Honorários', 'R')");
    db().exec("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Valor, Valor_Or, Dt_Vencim, Tipolan, Moeda) "
              "VALUES ('FAT', 'F-1', '11222333000181', 'R', 250, 250, '2026-05-10', 'HON', 'R$')");
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    QString impresso;
    // Has to be installed before the screen is shown, because the preview is pressed while
    // showModal is still running.
    ui_common::setExibeRelatorio([&](report::Report& r, const QString&) { impresso = r.prepare().lines().join('\n'); });
    modals.on(QStringLiteral("TForm_FatCpr"), [&](QWidget* w) {
        ASSERT_TRUE(click(w, QStringLiteral("btnPreviewFat")));
        click(w, QStringLiteral("btnSair"));
    });
    billing::TForm_FatCpr* tela = nullptr;
    // Returns the widget for showModal and also sets tela, the typed pointer needed to reach the
    // input fields.
    QWidget* w = ui_common::createScreenWith(QStringLiteral("TForm_FatCpr"), nullptr, tela);
    ASSERT_TRUE(w);
    // Type, number and client together match the receivable seeded above.
    tela->entrada.TipoDocFat = QStringLiteral("FAT");
    tela->entrada.NumDocFat = QStringLiteral("F-1");
    tela->entrada.ClienteFat = QStringLiteral("11222333000181");
    tela->entrada.ModoLista = true;
    ui_common::showModal(w);
    // Removes the hook, which refers to the local text, before the test ends.
    ui_common::setExibeRelatorio(nullptr);
    EXPECT_TRUE(impresso.contains(QStringLiteral("A Acme Comércio SA"))) << impresso.toStdString();
    EXPECT_TRUE(impresso.contains(QStringLiteral("R$ 250,00"))) << impresso.toStdString();
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

} // namespace

// TEST_P only defines the case; this line supplies the parameters it runs with.
LAVRIX_INSTANTIATE_DB_TEST(InvoicePrint);

} // namespace lavrix::test
