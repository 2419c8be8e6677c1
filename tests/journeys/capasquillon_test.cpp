// The invoice cover letters: the menu opens the one "Capas" window, and an
// invoicing screen's opening fills that same window with its invoice.
#include "jornada.h"

#include "billing/screens/tfrmrelquillon.h"
#include "ui_common/telarelquillon.h"

#include <QApplication>
#include <QLineEdit>

namespace lavrix::test {
namespace {

// Checks that two ways of opening the cover window, the menu command and AbreCapaFatura, end in
// the same instance. The window is first opened empty, then filled with an invoice, then called
// from the menu again, and after each later step the number of windows must still be 1 and the
// invoice must stay loaded.
class InvoiceCovers : public Journey {};

// Counts over allWidgets, which includes hidden and parentless widgets, so a second window that
// was created but not shown would be found too.
int janelasCapa()
{
    int n = 0;
    for (QWidget* w : QApplication::allWidgets()) n += qobject_cast<billing::TfrmRelQuillon*>(w) ? 1 : 0;
    return n;
}

TEST_P(InvoiceCovers, TheMenuAndTheInvoicingScreensShareOneWindow)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status) VALUES ('C1', 'Um', 'Cliente Um SA', 'Ativo')");
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao, Grupo_Setor) VALUES ('S1', 'Cível', 'Civ')");
    db().exec("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Centro, Valor, Valor_Or, Dt_Vencim, Moeda, Obs) "
              "VALUES ('FAT', 'F-1', 'C1', 'R', 'S1', 250, 250, '2026-05-10', 'R$', 'Parecer')");
    // Leaves just the messages raised from here on, so the comparison below can demand the
    // complete list.
    prompts.clear();

    runCommand(QStringLiteral("JCapas1"));
    auto* w = screen<billing::TfrmRelQuillon>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Capas"));
    // Opened empty, the window asks for the invoice at once.
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Informe o número da fatura.")});

    ASSERT_TRUE(ui_common::AbreCapaFatura(QStringLiteral("F-1"), QStringLiteral("S1"), QStringLiteral("C1")));
    EXPECT_EQ(screen<billing::TfrmRelQuillon>(), w);
    EXPECT_EQ(janelasCapa(), 1);
    // The value comes from the sector: S1 has Grupo_Setor 'Civ', which is shown after a slash.
    EXPECT_EQ(find<QLineEdit>(w, QStringLiteral("dbeIndicacaoHonorario"))->text(), QStringLiteral("/Civ"));
    runCommand(QStringLiteral("JCapas1"));
    EXPECT_EQ(janelasCapa(), 1);
    EXPECT_EQ(find<QLineEdit>(w, QStringLiteral("edtFatura"))->text(), QStringLiteral("F-1"));
    // The count is still 1 from the empty opening: calling the menu again with an invoice loaded
    // must not ask for the number a second time.
    EXPECT_EQ(prompts.texts().size(), 1) << prompts.texts().join('|').toStdString();
    expectFramesFit();
}

} // namespace

LAVRIX_INSTANTIATE_DB_TEST(InvoiceCovers);

} // namespace lavrix::test
