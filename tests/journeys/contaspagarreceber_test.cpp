// The payables/receivables screen through the program as apps/lavrix
// assembles it: "&3 Contas a Receber" opens one child window with both menu
// items disabled (the shortcut buttons bring that window to the front), a
// search lists the client's receivables, the supplier screen's opener gets
// the same window, and closing it makes the items usable again. A search
// excludes a supplier chosen through its picker and asks a document total;
// the totals below the grid count what it found, and the striped rows chosen
// there are the payments screen's too.
#include "jornada.h"

#include "payables/screens/painelpesquisacpr.h"
#include "payables/screens/tform_baixas.h"
#include "payables/screens/tform_cpr.h"
#include "shell/main/tmain_form.h"
#include "shell/menu/mainmenu.h"
#include "ui_common/screenregistry.h"
#include "ui_common/grids/grid.h"
#include "ui_common/janelafilha.h"
#include "ui_common/pickers/tform_entrcad.h"
#include "ui_common/telacpr.h"
#include "ui_common/telapassocentral.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>

namespace lavrix::test {
namespace {

class PayablesReceivables : public Journey {};

TEST_P(PayablesReceivables, TheMenuOpensOneWindowThatSearches)
{
    // The entry type the save looks up in the finance lookups, which the program loads at start.
    db().exec("DELETE FROM Rirod_Tipolan WHERE Codigo = 'HON'");
    db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('HON', 'Honorários', 'R')");
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status) VALUES ('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo')");
    db().exec("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Valor, Valor_pg, Status, Dt_Vencim) "
              "VALUES ('FAT', '501', 'C1', 'R', 'HON', 150, 0, 2, :d), ('FAT', '502', 'C2', 'R', 'HON', 90, 0, 2, :d), "
              "('FAT', '503', 'C1', 'P', 'DESP', 40, 0, 2, :d)",
              {{"d", QDate(2026, 3, 10).startOfDay()}});

    runCommand(QStringLiteral("ContasaReceber1"));
    auto* w = screen<payables::TForm_cpr>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Contas a Pagar/Receber")); // the maintenance user passes "D6"
    for (const char* item : {"ContasaPagarRebecer1", "ContasaReceber1"}) {
        QAction* a = program.menu->action(QString::fromLatin1(item));
        ASSERT_NE(a, nullptr) << item;
        EXPECT_FALSE(a->isEnabled()) << item;
    }
    expectFramesFit();
    runCommand(QStringLiteral("SpeedButton8"));
    EXPECT_EQ(screen<payables::TForm_cpr>(), w);
    EXPECT_EQ(w->modo(), QLatin1Char('R'));

    w->pesquisa->udata->setChecked(false);
    type(w, "Edit3", "C1");
    ASSERT_TRUE(click(w->pesquisa, "procb"));
    ASSERT_EQ(w->cpr().recordCount(), 1);
    EXPECT_EQ(w->cpr().value("Numdoc").toString(), QStringLiteral("501"));
    EXPECT_EQ(w->cpr().value("CliFor").toString(), QStringLiteral("Cliente Um SA"));

    // A save from the window runs the checks: the missing sector is refused, then the record is saved.
    auto registro = w->IniciaEdicaoCPR();
    ASSERT_TRUE(registro);
    registro->dtDigit = registro->dtAceite = registro->dtProgr = QDate(2026, 3, 10).startOfDay();
    EXPECT_EQ(w->GravaCPR(*registro, false), 0);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Favor selecionar o centro de custo !"));
    registro->centro = QStringLiteral("S1");
    registro->obs = QStringLiteral("Revisto");
    EXPECT_GT(w->GravaCPR(*registro, false), 0) << prompts.texts().join(" / ").toStdString();
    EXPECT_EQ(db().scalar("SELECT Obs FROM Rirod_ContaPR WHERE Numdoc = '501'").toString(), QStringLiteral("Revisto"));
    EXPECT_EQ(w->cpr().value("Numdoc").toString(), QStringLiteral("501"));
    prompts.clear();

    // Another screen's opener works on the same window.
    ui_common::TelaCpr* tela = nullptr;
    QWidget* outra = ui_common::createScreenWith(QStringLiteral("TForm_cpr"), nullptr, tela);
    ASSERT_EQ(outra, w);
    tela->IniciaPesquisa(QStringLiteral("P"), QStringLiteral("FAT"), QStringLiteral("503"));
    ASSERT_EQ(w->cpr().recordCount(), 1);
    EXPECT_EQ(w->cpr().value("Numdoc").toString(), QStringLiteral("503"));

    ASSERT_TRUE(click(w, "BtOk"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(screen<payables::TForm_cpr>(), nullptr);
    EXPECT_TRUE(program.menu->action(QStringLiteral("ContasaPagarRebecer1"))->isEnabled());
    EXPECT_TRUE(program.menu->action(QStringLiteral("ContasaReceber1"))->isEnabled());

    // The shortcut button opens it again, on the payables.
    runCommand(QStringLiteral("SpeedButton8"));
    w = screen<payables::TForm_cpr>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->modo(), QLatin1Char('P'));

    // The billing central's next step takes the place of the open window and
    // keeps the items disabled while it lives.
    ui_common::TelaPassoCentral* passo = nullptr;
    QWidget* central = ui_common::createScreenWith(QStringLiteral("TForm_cpr"), nullptr, passo, ui_common::entradaCentral());
    ASSERT_TRUE(central);
    EXPECT_EQ(screen<payables::TForm_cpr>(), nullptr);
    ui_common::DadosPassoCentral d;
    d.cliente = QStringLiteral("C1");
    d.periodoInicial = QStringLiteral("01/01/2000");
    d.periodoFinal = QStringLiteral("31/03/2026");
    ASSERT_TRUE(passo->iniciaCentral(d));
    auto* area = qobject_cast<QMdiArea*>(window->centralWidget());
    ASSERT_TRUE(area);
    ui_common::MostraJanelaFilha(area, central);
    EXPECT_EQ(screen<payables::TForm_cpr>(), central);
    EXPECT_FALSE(program.menu->action(QStringLiteral("ContasaReceber1"))->isEnabled());
    EXPECT_EQ(static_cast<payables::TForm_cpr*>(central)->cpr().recordCount(), 0); // nothing awaits the department
    ASSERT_TRUE(click(central, "BtOk"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_TRUE(program.menu->action(QStringLiteral("ContasaReceber1"))->isEnabled());
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

TEST_P(PayablesReceivables, ASupplierPickedOutAndADocumentTotalAreTotalledAndTheStripesAreKept)
{
    db().exec("DELETE FROM Rirod_Tipolan WHERE Codigo = 'HON'");
    db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('HON', 'Honorários', 'R')");
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) VALUES ('F1', 'Papelaria', 'Papelaria "
              "Ltda', 'Ativo', 'F'), ('F2', 'Gráfica', 'Gráfica SA', 'Ativo', 'F'), ('C1', 'Cliente Um', 'Cliente Um SA', "
              "'Ativo', 'C')");
    // Two payables of 250 (one of the excluded supplier), one of 100, and a settled receivable of 250.
    db().exec("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Valor, Valor_pg, Status, Dt_Vencim) "
              "VALUES ('NF', '601', 'F1', 'P', 'HON', 250, 0, 2, :d), ('NF', '602', 'F2', 'P', 'HON', 250, 0, 2, :d), "
              "('NF', '603', 'F2', 'P', 'HON', 100, 0, 2, :d), ('FAT', '604', 'C1', 'R', 'HON', 250, 250, 4, :d)",
              {{"d", QDate(2026, 3, 10).startOfDay()}});

    runCommand(QStringLiteral("ContasaReceber1"));
    auto* w = screen<payables::TForm_cpr>();
    ASSERT_TRUE(w);
    w->pesquisa->udata->setChecked(false);
    w->pesquisa->CrBox->setCurrentIndex(0); // "Todos"
    modals.on(QStringLiteral("TForm_entrcad"), [](QWidget* m) {
        auto* d = static_cast<ui_common::TForm_entrcad*>(m);
        ui_common::GridModel* gm = d->cxGridEntrada->gridModel();
        const int coluna = d->cxGridEntrada->columnByField(QStringLiteral("Codigo"));
        for (int r = 0; r < gm->rowCount(); ++r)
            if (gm->index(r, coluna).data().toString().trimmed() == QLatin1String("F1"))
                d->cxGridEntrada->setCurrent(gm->index(r, 0));
        d->BitBtn1->click();
    });
    ASSERT_TRUE(click(w->pesquisa, "SpeedButton16"));
    EXPECT_EQ(modals.seen(QStringLiteral("TForm_entrcad")), 1);
    EXPECT_EQ(w->pesquisa->Edit12->text(), QStringLiteral("F1"));
    type(w->pesquisa, "Edit10", "250");
    press(w->pesquisa, "Edit10", Qt::Key_Return);
    EXPECT_EQ(w->pesquisa->Edit10->text(), QStringLiteral("250.00"));
    ASSERT_TRUE(click(w->pesquisa, "procb"));
    ASSERT_EQ(w->cpr().recordCount(), 2);
    EXPECT_EQ(w->lblContas->text().trimmed(), QStringLiteral("2"));
    EXPECT_EQ(w->lblAtual->text(), QStringLiteral("250,00")); // the settled receivable owes nothing
    EXPECT_EQ(w->lblLiber->text(), QStringLiteral("500,00"));
    EXPECT_EQ(w->StatusBar1->text(), QStringLiteral("2"));

    // Striped rows, kept for the payments screen.
    w->PopGridZebrado->trigger();
    EXPECT_EQ(w->PopGridZebrado->text(), QStringLiteral("Retirar efeito listrado"));
    ASSERT_TRUE(click(w, "BtOk"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    runCommand(QStringLiteral("CPRBaixadas1"));
    auto* baixas = screen<payables::TForm_Baixas>();
    ASSERT_TRUE(baixas);
    EXPECT_EQ(baixas->PopGridZebrado->text(), QStringLiteral("Retirar efeito listrado"));
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(PayablesReceivables);

} // namespace
} // namespace lavrix::test
