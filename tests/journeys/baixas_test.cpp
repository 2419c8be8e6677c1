// The payments screen through the program as apps/lavrix assembles it: its
// menu row opens one screen with the item disabled, a search lists and
// totals the payments, a new payment is inserted and found again, the
// printed list is read back, and closing the screen enables the item.
#include "jornada.h"

#include "payables/screens/painelfiltrosbaixas.h"
#include "payables/screens/tform_baixas.h"
#include "shell/main/tmain_form.h"
#include "shell/menu/mainmenu.h"
#include "platform/report/render.h"
#include "ui_common/reports/relatorios.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QProcess>
#include <QTemporaryDir>

namespace lavrix::test {
namespace {

// Takes the payments screen from its opening list to a printed PDF, using two payments of 120 and
// 80 so that each total shows which rows were counted. The first is inserted by SQL and the second
// typed on the screen, which moves the total from 120,00 to 200,00, and a value filter then
// narrows the printout to 80,00. The report display hook is replaced for the printing step and
// reset afterwards, and the PDF is turned back into text to check its contents.
class Payments : public Journey {};

TEST_P(Payments, TheMenuFindsInsertsAndPrintsPayments)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) VALUES ('C1', 'Cliente Um', "
              "'Cliente Um SA', 'Ativo', 'C')");
    db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('HON', 'Honorários', 'R')");
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('S1', 'Setor Um', 1)");
    db().exec("INSERT INTO rirod_banco (Codigo, Descricao, moeda) VALUES ('CX', 'Caixa', 'R$')");
    // Dated today, so the list the screen shows on opening already holds this payment, before any
    // search is made.
    db().exec("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, Valor, Centro, "
              "Dt_baixa, Dt_Compet, Portador) VALUES ('FAT', '10', 'C1', 'R', 'FAT', '10', 'HON', 120, 'S1', :d, :d, 'CX')",
              {{"d", QDate::currentDate().startOfDay()}});

    runCommand(QStringLiteral("CPRBaixadas1"));
    auto* w = screen<payables::TForm_Baixas>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Baixas"));
    // The same action pointer is kept to the end of the test, where closing the screen must have
    // enabled it again.
    QAction* item = program.menu->action(QStringLiteral("CPRBaixadas1"));
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isEnabled());
    EXPECT_EQ(w->lista().recordCount(), 1);
    EXPECT_EQ(w->Label50->text(), QStringLiteral("120,00"));
    expectFramesFit();

    ASSERT_TRUE(click(w, "BtInsere"));
    type(w, "DBEdit1", "REC");
    type(w, "DBEdit2", "501");
    type(w, "DBEdit8", "HON");
    type(w, "editcliente", "C1");
    type(w, "DBEdit7", "S1");
    type(w, "DBEdit20", "CX");
    const QString hoje = QDate::currentDate().toString("ddMMyyyy");
    type(w, "DBEdit3", hoje);
    type(w, "DBEdit4", hoje);
    type(w, "DBEdit5", "80,00");
    ASSERT_TRUE(click(w, "BTgrava"));
    EXPECT_EQ(w->estado(), payables::EstadoBaixas::Navegando) << prompts.texts().join('|').toStdString();
    EXPECT_EQ(scalar("SELECT Valor FROM Rirod_ContPrBx WHERE Numdoc = '501'").toDouble(), 80.0);

    // The search tab: every date.
    w->PageControl1->setCurrentWidget(w->TabSheet2);
    w->filtros->udata->setChecked(false);
    ASSERT_TRUE(click(w, "SpeedButton9"));
    EXPECT_EQ(w->Label8->text(), QStringLiteral("2"));
    EXPECT_EQ(w->Label50->text(), QStringLiteral("200,00"));

    // The printed list, read back from its PDF.
    QString titulo;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("baixas.pdf"));
    // The hook receives the report in place of the usual display. It captures titulo and pdf by
    // reference, so it may be called just while these locals exist.
    ui_common::setExibeRelatorio([&](report::Report& r, const QString& t) {
        titulo = t;
        report::writePdf(r.prepare(), pdf);
    });
    // Of the two payments, this value matches 501 alone. The printed total must therefore be
    // 80,00, and 120,00 must not appear anywhere in the text.
    type(w->filtros, "EditValor", "80");
    ASSERT_TRUE(click(w, "SpeedButton5"));
    // Resetting the hook keeps a later report from calling a lambda whose captured locals are
    // gone.
    ui_common::setExibeRelatorio({});
    EXPECT_EQ(titulo, QStringLiteral("Relatório de Baixas"));
    QProcess p;
    // The final "-" sends the text to standard output, and -layout keeps the columns of a row on
    // one line. simplified() then reduces each run of spaces to one, so a whole row can be matched
    // as a single string whatever the column widths.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // This is false when pdftotext cannot be started or takes over 60 seconds, so a machine
    // without the tool fails here and not on the text checks.
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString lido = QString::fromUtf8(p.readAllStandardOutput()).simplified();
    for (const char* esperado : {"Relatório de Baixas", "Tipo: Todos", "Valor: 80", "501 REC 501 Cliente Um SA REC Honorários 80,00",
                                 "Total 80,00"})
        EXPECT_TRUE(lido.contains(QString::fromUtf8(esperado))) << esperado << "\n" << lido.toStdString();
    EXPECT_FALSE(lido.contains(QStringLiteral("120,00"))) << lido.toStdString();

    ASSERT_TRUE(click(w, "BtOk"));
    // A deferred deletion may still be pending after the click. Delivering it explicitly destroys
    // the closed screen now, before the lookup that expects none.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(screen<payables::TForm_Baixas>(), nullptr);
    EXPECT_TRUE(item->isEnabled());
}

LAVRIX_INSTANTIATE_DB_TEST(Payments);

} // namespace
} // namespace lavrix::test
