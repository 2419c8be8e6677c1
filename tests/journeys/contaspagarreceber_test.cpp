// The payables/receivables screen through the program as apps/lavrix
// assembles it: "&3 Contas a Receber" opens one child window with both menu
// items disabled (the shortcut buttons bring that window to the front), a
// search lists the client's receivables, the supplier screen's opener gets
// the same window, and closing it makes the items usable again. A search
// excludes a supplier chosen through its picker and asks a document total;
// the totals below the grid count what it found, and the striped rows chosen
// there are the payments screen's too. A receivable's slip is issued through
// "B", seen on the tab "Boleto e NFSe ", printed and opened in the slip
// manager; three released payables leave through "Pag. Fornecedor".
#include "jornada.h"

#include "bankslips/screens/tfrm_gerenciador_boleto.h"
#include "core/serviceregistry.h"
#include "payables/screens/painelboletonfsecpr.h"
#include "payables/screens/painelpesquisacpr.h"
#include "payables/screens/painelregistrocpr.h"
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
#include "ui_common/shellopen.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QCoreApplication>
#include <QEvent>
#include <QDialog>
#include <QMdiArea>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>

namespace lavrix::test {
namespace {

// Takes the payables/receivables window through its life: opened from the menu, reused by another
// opener, replaced by the billing central and closed. The later tests use its search result as
// input for totals, slips and a bank remittance. The window works on the rows of its last search,
// so each action is preceded by a search that leaves just the rows it needs. After each close that
// is followed by a check or a new opening, deferred deletions are flushed, and a pointer to a
// closed window is fetched again before use.
class PayablesReceivables : public Journey {};

TEST_P(PayablesReceivables, TheMenuOpensOneWindowThatSearches)
{
    // The entry type the save looks up in the finance lookups, which the program loads at start.
    db().exec("DELETE FROM Rirod_Tipolan WHERE Codigo = 'HON'");
    // The delete before it leaves a single HON row whether or not the database already had one.
    db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('HON', 'Honorários', 'R')");
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status) VALUES ('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo')");
    // Each row that must stay out fails one condition: 502 belongs to another client and 503 is a
    // payable. Searching the receivables of C1 therefore leaves 501 alone, while 503 serves the
    // opener's search further down.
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
    // The button did not switch the open window: it still shows receivables, although the same
    // button opens a new window on payables, as checked later.
    EXPECT_EQ(w->modo(), QLatin1Char('R'));

    w->pesquisa->udata->setChecked(false);
    type(w, "Edit3", "C1");
    ASSERT_TRUE(click(w->pesquisa, "procb"));
    ASSERT_EQ(w->cpr().recordCount(), 1);
    EXPECT_EQ(w->cpr().value("Numdoc").toString(), QStringLiteral("501"));
    // The client column shows the Razao, 'Cliente Um SA', and not the shorter Nome.
    EXPECT_EQ(w->cpr().value("CliFor").toString(), QStringLiteral("Cliente Um SA"));

    // A save from the window runs the checks: the missing sector is refused, then the record is saved.
    auto registro = w->IniciaEdicaoCPR();
    ASSERT_TRUE(registro);
    // The seeded row has none of these three dates. Filling them leaves the sector as the missing
    // value that the first save reports.
    registro->dtDigit = registro->dtAceite = registro->dtProgr = QDate(2026, 3, 10).startOfDay();
    // GravaCPR() returns 0 when a check refuses the record and a positive number when it is saved;
    // the same record object is corrected and passed again.
    EXPECT_EQ(w->GravaCPR(*registro, false), 0);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Favor selecionar o centro de custo !"));
    registro->centro = QStringLiteral("S1");
    registro->obs = QStringLiteral("Revisto");
    EXPECT_GT(w->GravaCPR(*registro, false), 0) << prompts.texts().join(" / ").toStdString();
    EXPECT_EQ(db().scalar("SELECT Obs FROM Rirod_ContaPR WHERE Numdoc = '501'").toString(), QStringLiteral("Revisto"));
    // The save must leave the result on the record that was edited, not on some other row.
    EXPECT_EQ(w->cpr().value("Numdoc").toString(), QStringLiteral("501"));
    prompts.clear();

    // Another screen's opener works on the same window.
    ui_common::TelaCpr* tela = nullptr;
    // With a window already open, this call returns that same window and fills tela with its
    // search interface. The null parent plays no part in the comparison, which is on the window's
    // identity.
    QWidget* outra = ui_common::createScreenWith(QStringLiteral("TForm_cpr"), nullptr, tela);
    ASSERT_EQ(outra, w);
    // The opener brings its own mode, so a window that was listing receivables now finds the
    // payable 503.
    tela->IniciaPesquisa(QStringLiteral("P"), QStringLiteral("FAT"), QStringLiteral("503"));
    ASSERT_EQ(w->cpr().recordCount(), 1);
    EXPECT_EQ(w->cpr().value("Numdoc").toString(), QStringLiteral("503"));

    ASSERT_TRUE(click(w, "BtOk"));
    // The closed window is deleted later by Qt; without this flush the next check could still find
    // it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(screen<payables::TForm_cpr>(), nullptr);
    EXPECT_TRUE(program.menu->action(QStringLiteral("ContasaPagarRebecer1"))->isEnabled());
    EXPECT_TRUE(program.menu->action(QStringLiteral("ContasaReceber1"))->isEnabled());

    // The shortcut button opens it again, on the payables.
    runCommand(QStringLiteral("SpeedButton8"));
    // The earlier w pointed to the window that has been deleted, so the pointer is fetched anew
    // before its first use.
    w = screen<payables::TForm_cpr>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->modo(), QLatin1Char('P'));

    // The billing central's next step takes the place of the open window and
    // keeps the items disabled while it lives.
    ui_common::TelaPassoCentral* passo = nullptr;
    // The extra argument entradaCentral() changes the outcome: without it the open window was
    // handed back, with it a new one takes its place. The new window can be found as a screen only
    // after MostraJanelaFilha() has put it into the MDI area, which is why the lookup in between
    // gives null.
    QWidget* central = ui_common::createScreenWith(QStringLiteral("TForm_cpr"), nullptr, passo, ui_common::entradaCentral());
    ASSERT_TRUE(central);
    EXPECT_EQ(screen<payables::TForm_cpr>(), nullptr);
    ui_common::DadosPassoCentral d;
    // The due date of C1's rows, 10/03/2026, lies inside this period, so the empty result below
    // does not come from that date falling outside it.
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

// Combines two search conditions that each remove a different payable, then checks the totals on
// what remains. The second half closes the window before opening the payments screen, so the
// striped setting has to outlive the window in which it was chosen.
TEST_P(PayablesReceivables, ASupplierPickedOutAndADocumentTotalAreTotalledAndTheStripesAreKept)
{
    // Must run before the login, since the finance lookups are loaded when the program starts.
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
    // The expected rows are one payable, 602, and one receivable, 604, so the search may not be
    // limited to either kind.
    w->pesquisa->CrBox->setCurrentIndex(0); // "Todos"
    // Set before the click on SpeedButton16, because the picker is modal: the handler chooses the
    // row holding F1 and confirms while that click is still running.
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
    // Return rewrites the typed 250 with two decimals and a point, unlike the labels below the
    // grid, which use a comma.
    EXPECT_EQ(w->pesquisa->Edit10->text(), QStringLiteral("250.00"));
    ASSERT_TRUE(click(w->pesquisa, "procb"));
    // 601 drops out with the excluded supplier and 603 because its total is 100; 602 and 604
    // remain.
    ASSERT_EQ(w->cpr().recordCount(), 2);
    EXPECT_EQ(w->lblContas->text().trimmed(), QStringLiteral("2"));
    // Counts what is still open: 250 - 0 for 602 plus 250 - 250 for 604 gives 250,00.
    EXPECT_EQ(w->lblAtual->text(), QStringLiteral("250,00")); // the settled receivable owes nothing
    // Counts the full values regardless of payment: 250 + 250 gives 500,00.
    EXPECT_EQ(w->lblLiber->text(), QStringLiteral("500,00"));
    EXPECT_EQ(w->StatusBar1->text(), QStringLiteral("2"));

    // Striped rows, kept for the payments screen.
    w->PopGridZebrado->trigger();
    // The item's text names what the next click would do, so the offer to remove the stripes shows
    // that they are on.
    EXPECT_EQ(w->PopGridZebrado->text(), QStringLiteral("Retirar efeito listrado"));
    ASSERT_TRUE(click(w, "BtOk"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    runCommand(QStringLiteral("CPRBaixadas1"));
    auto* baixas = screen<payables::TForm_Baixas>();
    ASSERT_TRUE(baixas);
    EXPECT_EQ(baixas->PopGridZebrado->text(), QStringLiteral("Retirar efeito listrado"));
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

// Runs in two halves that share one bank account. The receivable gets a slip, which is followed by
// its number through the tab, the PDF and the slip manager; then the window is closed and opened
// again on payables for the remittance. The ids returned by the inserts tie the later checks to
// exactly these rows.
TEST_P(PayablesReceivables, AReceivablesSlipIsIssuedSeenPrintedAndThePayablesReachTheBank)
{
    db().exec("DELETE FROM Rirod_Tipolan WHERE Codigo IN ('HON', 'DESP')");
    db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('HON', 'Honorários', 'R'), ('DESP', 'Despesas', 'P')");
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    // BRJ is both the default bank and the account of the slip, and it belongs to the unit UJ. The
    // supplier carries bank, agency and account of its own for the credit to be made; the client,
    // who only receives a slip, has these as NULL.
    db().execBatch("INSERT INTO Rirod_Unidade (Codigo, Razao, CNPJ) VALUES ('UJ', 'Firma Jornada Advogados', '11222333000181');"
                   "INSERT INTO Rirod_Banco (Codigo, Descricao, moeda, b_numerobanco, b_agencia, b_agencia_dv, b_conta, "
                   "b_conta_dv, b_carteira, b_especietitulo, b_aceite, ger_boleto, layoutImpressao, NossoNumeroGer, Unidade, "
                   "ger_CNABPagFor, CodigoComunicacao) VALUES ('BRJ', 'Bradesco Jornada', 'R$', '237', '1234', '5', '12345', "
                   "'6', '09', 'DM', 'N', 1, '01 - Padrão', 7, 'UJ', 1, '4567');"
                   "UPDATE Rirod_Default_ SET Banco = 'BRJ';"
                   "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Cidade, UF, Status, TipoCF, Endereco, b_numerobanco, "
                   "b_agencia, b_conta) VALUES ('12345678000195', 'Cliente Um', 'Cliente Um SA', 'Belo Horizonte', 'MG', "
                   "'Ativo', 'C', 'Rua A', NULL, NULL, NULL), ('11444777000161', 'Papelaria', 'Papelaria Central Ltda', "
                   "'Belo Horizonte', 'MG', 'Ativo', 'F', 'Rua B', '237', '321', '5555');");
    // Reckoned from today, so the due date is still ahead whenever the test runs; the PDF check
    // further down uses the same value.
    const QDate vencimento = QDate::currentDate().addDays(10);
    const int receber = scalar("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Centro, Valor, Valor_pg, "
                               "Status, Portador, Moeda, Dt_Vencim, Dt_Digit) VALUES ('FAT', '801', '12345678000195', 'R', "
                               "'HON', 'S1', 900, 0, 2, 'BRJ', 'R$', :d, :d) RETURNING Cpr_ident",
                               {{"d", vencimento.startOfDay()}})
                            .toInt();

    // "B" on the receivable alone: the slip screen issues it into the slip manager.
    runCommand(QStringLiteral("ContasaReceber1"));
    auto* w = screen<payables::TForm_cpr>();
    ASSERT_TRUE(w);
    w->pesquisa->udata->setChecked(false);
    type(w, "Edit3", "12345678000195");
    ASSERT_TRUE(click(w->pesquisa, "procb"));
    ASSERT_EQ(w->cpr().recordCount(), 1);
    // The laser option is expected to be on already; the test relies on this default and does not
    // set it.
    EXPECT_TRUE(w->rdbBoletaLaser->isChecked());
    QStringList abertos;
    ui_common::setAbreArquivoHook([&abertos](const QString& f) {
        abertos << f;
        return true;
    });
    modals.on(QStringLiteral("TFrm_NFSe_Mensagem"), [](QWidget*) {}, true); // the wait window of the PDF
    // The slip screen is modal, so its confirmation has to come from this handler while the click
    // on SpeedButton8 is still in progress.
    modals.on(QStringLiteral("TfrmBoletos"), [](QWidget* tela) {
        tela->findChild<QPushButton*>(QStringLiteral("bbtConfirmar"))->click();
    });
    prompts.clear();
    // Answers are used up in the order they are queued; swapping them would decline the printing
    // and accept the second question.
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::No); // "Imprimir boleto?", then this receivable only
    ASSERT_TRUE(click(w, "SpeedButton8"));
    EXPECT_EQ(modals.seen(QStringLiteral("TfrmBoletos")), 1);
    EXPECT_FALSE(prompts.texts().contains(core::notAvailableMessage())) << prompts.texts().join('|').toStdString();
    // Issuing writes the slip's number back to the receivable. The checks on the tab and in the
    // slip manager compare with this number.
    const int emitido = scalar("SELECT codigo_boleto FROM Rirod_ContaPR WHERE Cpr_ident = :c", {{"c", receber}}).toInt();
    ASSERT_GT(emitido, 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'ImpBoleta5/CPR'").toInt(), 1);

    // The tab "Boleto e NFSe " shows it; "Imprimir Boleto" writes its PDF.
    ASSERT_EQ(w->cpr().value("Cpr_ident").toInt(), receber);
    w->registro->setCurrentWidget(w->tsBoletoNFSe);
    ASSERT_EQ(w->tsBoletoNFSe->boletos().recordCount(), 1);
    EXPECT_EQ(w->tsBoletoNFSe->boletos().value("codigo_boleto").toInt(), emitido);
    EXPECT_EQ(w->tsBoletoNFSe->boletos().value("nomebanco").toString(), QStringLiteral("BRADESCO - Conta : 12345"));
    // Emptied so that the count below covers only the file opened by this button, whatever the
    // issue itself opened before.
    abertos.clear();
    ASSERT_TRUE(click(w->tsBoletoNFSe, "SB_ImprimirBoleto"));
    // Removed before the next ASSERT, which may leave the test: the hook holds a reference to the
    // local list.
    ui_common::setAbreArquivoHook({});
    ASSERT_EQ(abertos.size(), 1) << prompts.texts().join('|').toStdString();
    QProcess pdf;
    // The -layout option keeps text that stands on one line of the slip together, and '-' sends
    // the result to standard output.
    pdf.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), abertos.first(), QStringLiteral("-")});
    ASSERT_TRUE(pdf.waitForFinished(60000));
    const QString texto = QString::fromUtf8(pdf.readAllStandardOutput());
    EXPECT_TRUE(texto.contains(QStringLiteral("900,00"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(vencimento.toString(QStringLiteral("dd/MM/yyyy")))) << texto.toStdString();

    // A double click on it opens the slip manager on that slip.
    w->tsBoletoNFSe->DBGridBoletosDblClick();
    auto* gerenciador = screen<bankslips::TFrm_Gerenciador_Boleto>();
    ASSERT_TRUE(gerenciador);
    ASSERT_EQ(gerenciador->boletos()->recordCount(), 1);
    EXPECT_EQ(gerenciador->boletos()->value(QStringLiteral("codigo_boleto")).toInt(), emitido);
    gerenciador->close();
    ASSERT_TRUE(click(w, "BtOk"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // "Pag. Fornecedor": three released payables of the search go out in a PagFor remittance.
    QList<int> pagar;
    // The three payables differ only in their number; their ids are kept so that each one can be
    // checked after the remittance.
    for (const char* numero : {"901", "902", "903"})
        pagar << scalar("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Centro, Valor, Valor_pg, Status, "
                        "Moeda, Dt_Vencim, Dt_Progr, Historico, codigo_barras) VALUES ('NF', :n, '11444777000161', 'P', "
                        "'DESP', 'S1', 120, 0, 2, 'R$', :d, :d, '', '') RETURNING Cpr_ident",
                        {{"n", QString::fromLatin1(numero)}, {"d", vencimento.startOfDay()}})
                     .toInt();
    runCommand(QStringLiteral("SpeedButton8"));
    w = screen<payables::TForm_cpr>();
    ASSERT_TRUE(w);
    // No window was open, so the shortcut button opens a new one on payables, the mode this half
    // needs.
    ASSERT_EQ(w->modo(), QLatin1Char('P'));
    w->pesquisa->udata->setChecked(false);
    type(w, "Edit3", "11444777000161");
    ASSERT_TRUE(click(w->pesquisa, "procb"));
    ASSERT_EQ(w->cpr().recordCount(), 3);
    // The folder and its files are removed when pasta goes out of scope. The handler below holds a
    // reference to it, and it lives until after both clicks.
    QTemporaryDir pasta;
    // Goes through the wizard in the order it needs: payment form, document type and target folder
    // first, then the next page, and the file last. One list is set by its visible text, the other
    // by the data value 05 behind the entry.
    modals.on(QStringLiteral("TFrm_CNAB_Remessa"), [this, &pasta](QWidget* wizard) {
        auto* modalidade = find<QComboBox>(wizard, QStringLiteral("Cb_ModalidadePag"));
        modalidade->setCurrentIndex(modalidade->findText(QStringLiteral("CRÉDITO EM CONTA-CORRENTE OU POUPANÇA")));
        auto* tipoDoc = find<QComboBox>(wizard, QStringLiteral("Cb_TipoDoc"));
        tipoDoc->setCurrentIndex(tipoDoc->findData(QStringLiteral("05")));
        type(wizard, QStringLiteral("Edt_PastaPagFor"), pasta.path());
        click(wizard, QStringLiteral("Btn_Proximo"));
        click(wizard, QStringLiteral("Btn_GerarArquivo"));
        // The file has been requested by now; rejecting only ends the dialog and gives control
        // back to the click that opened it.
        static_cast<QDialog*>(wizard)->reject();
    });
    prompts.clear();
    ASSERT_TRUE(click(w, "btnPagFornecedor"));
    EXPECT_EQ(modals.seen(QStringLiteral("TFrm_CNAB_Remessa")), 1);
    // Only the beginning is compared, since the message goes on with a path inside a temporary
    // folder that changes from run to run.
    EXPECT_TRUE(prompts.lastText().startsWith(QStringLiteral("Arquivo de Remessa gerado com sucesso em ")))
        << prompts.texts().join('|').toStdString();
    // Each payable must carry the mark, not just the first, so all the returned ids are checked.
    for (int k : pagar)
        EXPECT_EQ(scalar("SELECT status_envio_pagfor FROM Rirod_ContaPR WHERE Cpr_ident = :k", {{"k", k}}).toInt(), 1);
    // Searched again: nothing is left to send.
    prompts.clear();
    ASSERT_TRUE(click(w, "btnPagFornecedor"));
    // The second click reaches the refusal and not the wizard, which shows that payables marked as
    // sent are not offered again.
    EXPECT_TRUE(prompts.lastText().startsWith(QStringLiteral("Para executar esta ação é necessário primeiramente pesquisar "
                                                             "as CPRs que serão enviadas. Somente")));
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(PayablesReceivables);

} // namespace
} // namespace lavrix::test
