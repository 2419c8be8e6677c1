// The contract billing screen headless: the search through the panel, the
// grid and its counters, the option couplings, the central's exit and the
// steps of later work that are not there yet.
#include "billing/reports/listagemfatcont.h"
#include "billing/screens/acoesfatcont.h"
#include "billing/screens/panels/painelfiltrosfatcont.h"
#include "billing/screens/tform_fatcont.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/localfiles.h"
#include "core/serviceregistry.h"
#include "ui_common/acesso.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/shellopen.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/progressocancelavel.h"
#include "support/screentest.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProgressDialog>
#include <QTimer>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

namespace lavrix::billing {
namespace {

using ::lavrix::text::s;

// Opens the screen over the test database and offers the smallest set of rows that gives one
// worksheet line.
class TelaFatContTest : public test::ScreenTest {
protected:
    // Opens with January 2026 as the period, so that a search is not held up by missing dates.
    // Only digits are typed.
    TForm_FatCont* abre()
    {
        auto* t = show(new TForm_FatCont(db()));
        type(t, s("MaskEdit1"), s("01012026"));
        type(t, s("MaskEdit2"), s("31012026"));
        return t;
    }
    // This is a click, so it toggles the box and does not set it: calling it twice on one box
    // unticks it. Going through the click also runs the couplings that the screen attaches to it.
    void marca(QWidget* t, const char* nome) { find<QCheckBox>(t, s(nome))->click(); }
    // One active folder under a contract worth 25 per active project, so a search with FatAtivos
    // ticked gives exactly one line.
    void umaPasta()
    {
        db().exec(s("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status) VALUES ('C1', 'Alfa', 'Alfa SA', 'Ativo')"));
        db().exec(s("INSERT INTO Rirod_Contratos (Numero, Cliente, Status, Fat_Proj_Ativo) VALUES ('K1', 'C1', 1, 25)"));
        db().exec(s("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Contrato, Setor, Status) VALUES "
                    "('P1', 'P1', '1', 'C1', 'K1', 'S1', 'Ativa')"));
    }
};

// Counts the refresh calls, so a test can tell one refresh from none or two.
struct CentralDeTeste : CentralFaturamento {
    int atualizacoes = 0;
    void atualizaGrade() override { ++atualizacoes; }
};

TEST_P(TelaFatContTest, OnlyAccountGroupingGivesAnEmptyWorksheet)
{
    auto* t = abre();
    click(t, s("Button1"));
    ASSERT_EQ(prompts.texts(), QStringList{s("É necessário selecionar ao menos um filtro para continuar com a pesquisa.")});
    // Grouping is enough to get past the filter check but selects no folders, so the worksheet
    // opens with no lines.
    marca(t, "chbContaIdentificadora");
    click(t, s("Button1"));
    // Still the single prompt of the first attempt: the second search added none.
    EXPECT_EQ(prompts.records().size(), 1);
    EXPECT_TRUE(t->planilha().aberta());
    EXPECT_EQ(find<QTableWidget>(t, s("DBGrid1"))->rowCount(), 0);
    EXPECT_EQ(find<QLabel>(t, s("lblPesquisada"))->text(), s("0"));
    // Column 1 is on view only because the grouping is ticked.
    EXPECT_FALSE(find<QTableWidget>(t, s("DBGrid1"))->isColumnHidden(1));
    // Clicking the grouping again closes the worksheet.
    marca(t, "chbContaIdentificadora");
    EXPECT_FALSE(t->planilha().aberta());
}

// Two active folders under one contract must give two rows, each counted once by the labels.
TEST_P(TelaFatContTest, SearchFillsTheGridAndMarkAllCountsTheRows)
{
    db().exec(s("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status) VALUES ('C1', 'Alfa', 'Alfa SA', 'Ativo')"));
    db().exec(s("INSERT INTO Rirod_Contratos (Numero, Cliente, Status, Fat_Proj_Ativo) VALUES ('K1', 'C1', 1, 25)"));
    db().exec(s("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Contrato, Setor, Status) VALUES "
                "('P1', 'P1', '1', 'C1', 'K1', 'S1', 'Ativa'), ('P2', 'P2', '1', 'C1', 'K1', 'S2', 'Ativa')"));
    auto* t = abre();
    // This box ticks the filter groups and changes its own caption. It is not btnMarcarTodos, used
    // further down, which selects the rows found.
    marca(t, "cbx_MarcarTodos");
    EXPECT_EQ(find<QCheckBox>(t, s("cbx_MarcarTodos"))->text(), s("Desmarcar todos"));
    EXPECT_TRUE(find<QCheckBox>(t, s("FatLitis"))->isChecked());
    click(t, s("Button1"));
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.texts().join(s("|")).toStdString();
    auto* grade = find<QTableWidget>(t, s("DBGrid1"));
    ASSERT_EQ(grade->rowCount(), 2);
    EXPECT_EQ(grade->item(0, 0)->text(), s("Alfa SA"));
    // The 25 comes from the contract's Fat_Proj_Ativo and is shown with a decimal comma.
    EXPECT_EQ(grade->item(0, 3)->text(), s("25,00"));
    // Lines arrive unselected, so the selected counter starts at 0 and reaches 2 only after the
    // button.
    EXPECT_EQ(find<QLabel>(t, s("lblSelecionada"))->text(), s("0"));
    click(t, s("btnMarcarTodos"));
    EXPECT_EQ(find<QLabel>(t, s("lblSelecionada"))->text(), s("2"));
    EXPECT_EQ(find<QLabel>(t, s("lblPrevista"))->text(), s("2"));
}

// Follows a chain of couplings: chbDescritivo locks chkDetalharProcessos, and ck1processo unticks
// and locks chbDescritivo, which sets chkDetalharProcessos free again.
TEST_P(TelaFatContTest, OneLinePerFolderUnticksTheDisplayOptions)
{
    auto* t = abre();
    marca(t, "chbContaIdentificadora");
    marca(t, "chbDescritivo");
    EXPECT_FALSE(isEnabled(t, s("chkDetalharProcessos")));
    marca(t, "ck1processo");
    for (const char* nome : {"chbContaIdentificadora", "chbDescritivo", "chbNumeroProprio"}) {
        EXPECT_FALSE(find<QCheckBox>(t, s(nome))->isChecked()) << nome;
        EXPECT_FALSE(isEnabled(t, s(nome))) << nome;
    }
    EXPECT_TRUE(isEnabled(t, s("chkDetalharProcessos")));
    click(t, s("btnAjudaDetalhar"));
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_TRUE(prompts.texts().first().contains(s("Faturamento >> Faturamento por Projetos.")));
}

// Goes into minimum billing and out again, checking the locks on the way in, the month that
// replaces the period, the amount billed, and the state left behind.
TEST_P(TelaFatContTest, MinimumModeLocksTheGroupsAndBillsTheMonth)
{
    db().exec(s("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status) VALUES ('C1', 'Alfa', 'Alfa SA', 'Ativo')"));
    // Unlike the other tests, this contract carries no value per project, so the 450 expected
    // below can only come from the minimum rule.
    db().exec(s("INSERT INTO Rirod_Contratos (Numero, Cliente, Status) VALUES ('K1', 'C1', 1)"));
    // The database assigns the key, and the participation row needs it, so it is read back on
    // insertion. The same goes for the rule below and its value band.
    const int pasta = db().scalar(s("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Contrato, Setor, Status, "
                                    "StatusPrc, NumPrc1) VALUES ('P1', 'P1', '1', 'C1', 'K1', 'S1', 'Ativa', 'Ativo', '0001') "
                                    "RETURNING id_pasta"))
                          .toInt();
    const int regra = db().scalar(s("INSERT INTO Rirod_FatMinimo (Numero_Contrato, TipoMinimo) VALUES ('K1', 0) RETURNING Id"))
                          .toInt();
    // A single band, from 1 to 12, worth 450. The folder takes part from 01/2026 with no month
    // billed yet, so billing 03/2026 falls inside the band.
    db().exec(s("INSERT INTO Rirod_FatMinimo_Valores (Id_FatMinimo, FaixaIni, FaixaFim, Valor) VALUES (:r, 1, 12, 450)"),
              {{s("r"), regra}});
    db().exec(s("INSERT INTO Rirod_FatMinimo_Pastas (Id_Pasta, MesAnoIni, MesesFaturados, ValorFaturado, ParticipaFatMinimo) "
                "VALUES (:p, '01/2026', 0, 0, 0)"),
              {{s("p"), pasta}});
    auto* t = abre();
    const char* travadas[] = {"FatAtivos", "FatEncerrados", "FatNovos", "FatCond", "FatLitis", "chbContaIdentificadora",
                              "chbNumeroProprio", "chbDescritivo", "ck1processo", "CKPAstas", "cbx_MarcarTodos",
                              "RadioStatus"};
    // Puts these boxes in the opposite state to the one the mode imposes, so the checks after the
    // click prove a change and not a default.
    marca(t, "FatNovos");
    marca(t, "chbContaIdentificadora");
    find<QCheckBox>(t, s("chkStatusCli"))->setChecked(false);
    marca(t, "cbFatMinimo");
    for (const char* nome : travadas) EXPECT_FALSE(isEnabled(t, s(nome))) << nome;
    for (const char* nome : {"FatAtivos", "FatEncerrados"}) EXPECT_TRUE(find<QCheckBox>(t, s(nome))->isChecked()) << nome;
    for (const char* nome : {"FatNovos", "chbContaIdentificadora"}) EXPECT_FALSE(find<QCheckBox>(t, s(nome))->isChecked()) << nome;
    EXPECT_TRUE(find<QCheckBox>(t, s("chkStatusCli"))->isChecked());
    EXPECT_TRUE(find<QRadioButton>(t, s("rbStatusProcesso"))->isChecked());
    // One month and year field takes the place of the two period dates.
    EXPECT_FALSE(find<QLineEdit>(t, s("MaskEdit1"))->isVisible());
    EXPECT_TRUE(find<QLineEdit>(t, s("edtMesAno"))->isVisible());

    // The January period typed on opening does not stand in for the month: the search is refused
    // until the month is typed.
    click(t, s("Button1"));
    EXPECT_EQ(prompts.texts(), QStringList{s("Não foi informado o mês/ano de faturamento.")});
    // The refusal has to be cleared, or the check for no prompts after the next search would fail
    // on it.
    prompts.clear();
    type(t, s("edtMesAno"), s("032026"));
    click(t, s("Button1"));
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.texts().join(s("|")).toStdString();
    ASSERT_EQ(t->linhas().size(), 1u);
    EXPECT_EQ(t->linhas().front().valor, Currency(450));
    EXPECT_EQ(t->linhas().front().idPasta, pasta);
    EXPECT_EQ(t->linhas().front().tipoFat, 12);
    EXPECT_EQ(find<QTableWidget>(t, s("DBGrid1"))->rowCount(), 1);

    // Unticking gives the period back, every box free and unticked, the folder status.
    marca(t, "cbFatMinimo");
    // Leaving the mode closes the worksheet, so lines calculated under the minimum rule do not
    // stay on a screen set up for ordinary billing.
    EXPECT_FALSE(t->planilha().aberta());
    // CKPAstas is left out here: it is checked as locked on the way in, but nothing is claimed
    // about it on the way out.
    for (const char* nome : travadas)
        if (QLatin1String(nome) != QLatin1String("CKPAstas")) EXPECT_TRUE(isEnabled(t, s(nome))) << nome;
    for (const char* nome : {"FatAtivos", "FatEncerrados"}) EXPECT_FALSE(find<QCheckBox>(t, s(nome))->isChecked()) << nome;
    EXPECT_TRUE(find<QRadioButton>(t, s("rbStatusPasta"))->isChecked());
    EXPECT_TRUE(find<QLineEdit>(t, s("MaskEdit1"))->isVisible());
    EXPECT_FALSE(find<QLineEdit>(t, s("edtMesAno"))->isVisible());
}

// Opened with 9, the screen asks for one access right, shows itself, and on its button refreshes
// the central once and deletes itself.
TEST_P(TelaFatContTest, ExitInCentralModeRefreshesTheCentral)
{
    CentralDeTeste central;
    QStringList pedidos;
    // Stands in for the real access check, grants the right and notes which codes are asked for.
    ui_common::setAccessCheck([&](const QString& codigo, bool) {
        pedidos << codigo;
        return true;
    });
    auto* t = new TForm_FatCont(db());
    // The screen frees itself on exit. This pointer turns null when that happens, which makes the
    // deletion visible without touching freed memory.
    QPointer<TForm_FatCont> guarda(t);
    // Set before Inicia, so the screen already knows its central when it starts.
    t->setCentral(&central);
    ASSERT_TRUE(t->Inicia(9));
    // The check holds a reference to a local list, so it must not stay installed after this test
    // ends.
    ui_common::setAccessCheck({});
    EXPECT_EQ(pedidos, QStringList{s("D3R3")});
    EXPECT_TRUE(t->isVisible());
    EXPECT_EQ(find<QPushButton>(t, s("BitBtn1"))->text(), s("Próximo passo"));
    click(t, s("BitBtn1"));
    EXPECT_EQ(central.atualizacoes, 1);
    // The deletion is only queued by the click. Nothing runs the event loop here, so the queued
    // deletions are delivered by hand before the pointer is looked at.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guarda.isNull());
}

// Two signature lines from the installation's file must close the description of a worksheet line,
// after a blank line.
TEST_P(TelaFatContTest, SigningInstallationEndsTheTextWithTheInstallationFileLines)
{
    umaPasta();
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    QFile ini(pasta.filePath(s("Instalacao.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Fatura]\r\nLinhaAssinatura1=Ana Lima OAB/SP 1234 CPF 111\r\n"
              "LinhaAssinatura2=Bruno Dias OAB/SP 5678 CPF 222\r\n");
    ini.close();
    core::LocalFiles::setUserConfigFolder(pasta.path());
    // In force only while the screen opens and cleared before the search, so the screen has to
    // take the installation's name at opening. The settings folder stays in place until the search
    // is over.
    core::datamGer().setInstalacao(s("Ulvest"));
    auto* t = abre();
    core::datamGer().setInstalacao({});
    marca(t, "FatAtivos");
    click(t, s("Button1"));
    core::LocalFiles::setUserConfigFolder({});
    auto* grade = find<QTableWidget>(t, s("DBGrid1"));
    ASSERT_EQ(grade->rowCount(), 1) << prompts.texts().join(s("|")).toStdString();
    const QString texto = grade->item(0, 4)->text();
    // Lines inside the description are separated by a bare carriage return, although the file
    // itself uses both characters.
    EXPECT_TRUE(texto.startsWith(s("Honorários Advocatícios\r"))) << texto.toStdString();
    EXPECT_TRUE(texto.endsWith(s("\r\rAna Lima OAB/SP 1234 CPF 111\rBruno Dias OAB/SP 5678 CPF 222")))
        << texto.toStdString();
}

// Opened with 10, the screen works for the central without being seen: it has to search as usual
// and stay hidden before and after.
TEST_P(TelaFatContTest, HiddenCentralModeSearchesWithoutShowing)
{
    umaPasta();
    ui_common::setAccessCheck([](const QString&, bool) { return true; });
    auto* t = new TForm_FatCont(db());
    QPointer<TForm_FatCont> guarda(t);
    t->UnidadeCentral = s("U9");
    // The result is kept in a variable so that the access check can be removed before the ASSERT,
    // whose early return would otherwise leave it installed.
    const bool iniciou = t->Inicia(10);
    ui_common::setAccessCheck({});
    ASSERT_TRUE(iniciou);
    // Gives any queued show a chance to happen, so that the hidden state checked next is the
    // settled one.
    QCoreApplication::processEvents();
    EXPECT_FALSE(t->isVisible());
    EXPECT_TRUE(t->size().isEmpty());
    EXPECT_EQ(find<QPushButton>(t, s("BitBtn1"))->text(), s("Sair"));
    // The central fills the filters and presses the search itself.
    t->painel()->inicio()->setText(s("01/01/2026"));
    // Values are set directly on the fields, with slashes, because nobody types into a hidden
    // window.
    t->painel()->fim()->setText(s("31/01/2026"));
    find<QCheckBox>(t, s("FatAtivos"))->setChecked(true);
    find<QPushButton>(t, s("Button1"))->click();
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.texts().join(s("|")).toStdString();
    EXPECT_EQ(t->linhas().size(), 1u);
    EXPECT_FALSE(t->isVisible());
    // No exit button was pressed, so the test frees the screen itself. If it were already gone the
    // pointer would be null and the delete would do nothing.
    delete guarda.data();
}

// The worksheet's kinds show in the progress window; "Cancelar" there
// leaves the grid empty and the worksheet closed, and the next search runs.
TEST_P(TelaFatContTest, CancelInTheProgressWindowLeavesNoWorksheet)
{
    umaPasta();
    auto* t = abre();
    marca(t, "FatAtivos");
    marca(t, "FatCond");
    // The delay is static and shared with the other tests, so the old value is kept to be put
    // back. At zero the window appears at once, even for a search this short.
    const int antes = ui::ProgressoCancelavel::atrasoMs;
    ui::ProgressoCancelavel::atrasoMs = 0;
    QStringList rotulos;
    QTimer relogio;
    // A zero interval fires whenever events are processed, which is how the test gets to act while
    // the search is still running inside the click below.
    relogio.setInterval(0);
    QObject::connect(&relogio, &QTimer::timeout, [&] {
        auto* janela = t->findChild<QProgressDialog*>(s("dlgProgresso"));
        // A label already noted is skipped, so the count below is of distinct steps and not of
        // timer ticks.
        if (!janela || !janela->isVisible() || rotulos.contains(janela->labelText())) return;
        rotulos << janela->labelText();
        // The third label is the point of cancelling. No fourth may follow it, which the size
        // check below confirms.
        if (rotulos.size() == 3)
            for (QPushButton* b : janela->findChildren<QPushButton*>())
                if (b->text() == s("Cancelar")) b->click();
    });
    relogio.start();
    click(t, s("Button1"));
    // Stopped before anything else, so that the second search further down is not cancelled as
    // well.
    relogio.stop();
    // Restored ahead of the first ASSERT, which could leave the test early.
    ui::ProgressoCancelavel::atrasoMs = antes;
    ASSERT_EQ(rotulos.size(), 3);
    // Active folders and the conditions' kinds: seven or eight steps.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(rotulos[i] == s("Regra %1 de 7").arg(i) || rotulos[i] == s("Regra %1 de 8").arg(i))
            << rotulos[i].toStdString();
    // Cancelling is the user's own choice, so no message follows it.
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_FALSE(t->planilha().aberta());
    EXPECT_EQ(find<QTableWidget>(t, s("DBGrid1"))->rowCount(), 0);
    // The filters are still ticked from before, so the same search now runs to the end and finds
    // its line.
    click(t, s("Button1"));
    EXPECT_EQ(find<QTableWidget>(t, s("DBGrid1"))->rowCount(), 1);
}

// Covers the generation panel up to its first refusal: hidden until there is a worksheet, the next
// number offered, and nothing written when the due date is missing.
TEST_P(TelaFatContTest, DetailsPanelNumbersAndRefusesBeforeAsking)
{
    umaPasta();
    db().exec(s("UPDATE Rirod_Default_ SET NotaF = 41"));
    auto* t = abre();
    // Visibility is asked relative to the screen, so the answer concerns the panel's own state and
    // not whether the window is showing.
    EXPECT_FALSE(find<QWidget>(t, s("PainelGeracao"))->isVisibleTo(t));
    marca(t, "FatAtivos");
    click(t, s("Button1"));
    ASSERT_EQ(find<QTableWidget>(t, s("DBGrid1"))->rowCount(), 1);
    EXPECT_TRUE(find<QWidget>(t, s("PainelGeracao"))->isVisibleTo(t));
    // The client field belongs to the installation that names it on the panel.
    EXPECT_FALSE(find<QLineEdit>(t, s("Edit5"))->isVisibleTo(t));
    EXPECT_EQ(find<QLineEdit>(t, s("edtDesconto"))->text(), s("0,00"));
    // The counter holds 41, so the number offered is 42.
    click(t, s("SpeedButton5"));
    EXPECT_EQ(find<QLineEdit>(t, s("Edit26"))->text(), s("42"));
    // No date typed: refused before any question, the due date focused.
    click(t, s("Button2"));
    EXPECT_EQ(prompts.texts(), QStringList{s("Data de Vencimento Incorreta.")});
    EXPECT_EQ(QApplication::focusWidget(), find<QLineEdit>(t, s("MaskEdit3")));
    // The refusal comes before any writing, so no receivable may exist.
    EXPECT_EQ(db().scalar(s("SELECT COUNT(*) FROM Rirod_ContaPR")).toInt(), 0);
}

// The cancel button is free only when one invoice is settled on, either by being the only match or
// by being chosen in the grid.
TEST_P(TelaFatContTest, CancellationTabFindsChoosesAndCancels)
{
    db().exec(s("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status) VALUES ('C1', 'Alfa', 'Alfa SA', 'Ativo')"));
    // Number 700 is there twice on purpose, to give the ambiguous case, and 701 once.
    for (const char* numero : {"700", "700", "701"})
        db().exec(s("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Valor, Status) VALUES "
                    "('FAT', :n, 'C1', 'R', 100, 2)"),
                  {{s("n"), QString::fromLatin1(numero)}});
    auto* t = abre();
    auto* tabs = find<QTabWidget>(t, s("PageControl1"));
    tabs->setCurrentIndex(1);
    auto* cancelar = find<QPushButton>(t, s("SpeedButton7"));
    auto* grade = find<QTableWidget>(t, s("gridCancela"));
    struct Caso {
        const char* numero;
        int linhas;
        bool habilitado;
        const char* mensagem;
    };
    // No match and two matches both leave the button disabled, each with its own message. A single
    // match enables it without a word.
    const Caso casos[] = {
        {"999", 0, false, "Não foi encontrada fatura a ser cancelada com esse número."},
        {"700", 2, false, "Há mais de uma fatura com esse número. Selecione a fatura que deseja cancelar."},
        {"701", 1, true, nullptr},
    };
    for (const Caso& c : casos) {
        prompts.clear();
        type(t, s("edtcanc"), QString::fromLatin1(c.numero));
        click(t, s("btnProcurar"));
        EXPECT_EQ(grade->rowCount(), c.linhas) << c.numero;
        EXPECT_EQ(cancelar->isEnabled(), c.habilitado) << c.numero;
        EXPECT_EQ(prompts.texts(), c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList()) << c.numero;
    }
    // Two of one number: the grid's choice enables the button.
    type(t, s("edtcanc"), s("700"));
    click(t, s("btnProcurar"));
    // The second row is chosen, so cancelling simply the first match would be caught below.
    grade->selectRow(1);
    ASSERT_TRUE(cancelar->isEnabled());
    // Read before the click, because a successful cancellation empties the grid.
    const int escolhida = grade->item(1, 0)->text().toInt();
    prompts.clear();
    click(t, s("SpeedButton7"));
    EXPECT_EQ(prompts.texts(), QStringList{s("Operação Realizada com sucesso.")});
    // Exactly one receivable has the cancelled status, 5, and the next line makes sure it is the
    // chosen one and not its namesake.
    EXPECT_EQ(db().scalar(s("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Status = 5")).toInt(), 1);
    EXPECT_EQ(db().scalar(s("SELECT Status FROM Rirod_ContaPR WHERE Cpr_ident = :c"), {{s("c"), escolhida}}).toInt(), 5);
    // After success the tab is cleared for the next use, and the screen goes back to its first
    // page.
    EXPECT_TRUE(find<QLineEdit>(t, s("edtcanc"))->text().isEmpty());
    EXPECT_EQ(grade->rowCount(), 0);
    EXPECT_EQ(tabs->currentIndex(), 0);
}

// The invoice was accepted on 10/02/2026 and the books are closed as of 01/03/2026, so only the
// parameter can let the cancellation through.
TEST_P(TelaFatContTest, ClosedMonthRefusesTheCancellationUnlessTheParameterSkipsIt)
{
    db().exec(s("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status) VALUES ('C1', 'Alfa', 'Alfa SA', 'Ativo')"));
    db().exec(s("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Valor, Status, Dt_aceite) VALUES "
                "('FAT', '730', 'C1', 'R', 100, 2, :d)"),
              {{s("d"), QDateTime(QDate(2026, 2, 10), QTime(0, 0))}});
    db().exec(s("UPDATE Rirod_Default_ SET DT_FECHA_FIN = :d"), {{s("d"), QDateTime(QDate(2026, 3, 1), QTime(0, 0))}});
    auto* t = abre();
    find<QTabWidget>(t, s("PageControl1"))->setCurrentIndex(1);
    // The refusal has to come first: it leaves the invoice at status 2, so the same one is still
    // there to be cancelled in the second round.
    for (bool semVerificar : {false, true}) {
        if (semVerificar) {
            db().exec(s("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES "
                        "('CancFaturaSemVerificarBloqueio', 'V')"));
            // The parameter was inserted straight into the table, so the data module has to load
            // it again before the screen can take it into account.
            core::datamGer().AtualizarParametros();
        }
        prompts.clear();
        type(t, s("edtcanc"), s("730"));
        ASSERT_TRUE(click(t, s("btnProcurar")));
        ASSERT_TRUE(click(t, s("SpeedButton7")));
        EXPECT_EQ(db().scalar(s("SELECT Status FROM Rirod_ContaPR")).toInt(), semVerificar ? 5 : 2);
        // Either way the user hears of it: the closed month's refusal or the success.
        ASSERT_FALSE(prompts.texts().isEmpty());
        EXPECT_EQ(prompts.lastText() == s("Operação Realizada com sucesso."), semVerificar) << prompts.lastText().toStdString();
    }
}

// Exports one line and reads the file back with another library, so the content is checked apart
// from the code that wrote it.
TEST_P(TelaFatContTest, ExportWritesTheWorksheetAndOpensIt)
{
    umaPasta();
    // Gives the sector a description, since the exported column must show the name and not the
    // code S1.
    db().exec(s("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('S1', 'Cível')"));
    QTemporaryDir pasta;
    QStringList abertos;
    // Takes the place of opening the file on the desktop and keeps the path that would have been
    // opened.
    ui_common::setAbreArquivoHook([&abertos](const QString& f) {
        abertos << f;
        return true;
    });
    auto* t = abre();
    marca(t, "FatAtivos");
    click(t, s("Button1"));
    ASSERT_EQ(find<QTableWidget>(t, s("DBGrid1"))->rowCount(), 1);
    const QString arquivo = pasta.filePath(s("fatcont"));
    // The name is answered without an extension, and the export is expected to add .xlsx itself.
    prompts.answerFile(arquivo);
    click(t, s("btnExportarExcel"));
    // Removed because the hook refers to a local list that does not outlive the test.
    ui_common::setAbreArquivoHook({});
    ASSERT_EQ(abertos, QStringList{arquivo + s(".xlsx")});
    QProcess p;
    // Python with openpyxl must be installed at this path. The script prints the cells and the
    // heading's formatting as JSON, which the checks below read.
    p.start(s("/usr/bin/python3"),
            {s("-c"), s("import json, sys, openpyxl\n"
                        "ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
                        "h = ws['A1']\n"
                        "print(json.dumps({'linhas': [[c.value for c in r] for r in ws.iter_rows()],\n"
                        "  'fundo': h.fill.fgColor.rgb, 'fonte': h.font.color.rgb,\n"
                        "  'centro': [ws.cell(1, c).alignment.horizontal for c in (1, 2, 3, 4)],\n"
                        "  'formato': ws['C2'].number_format}))"),
             abertos.front()});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QJsonObject o = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    const QJsonArray linhas = o.value(s("linhas")).toArray();
    // The heading row and one worksheet line.
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas.at(0).toArray(), (QJsonArray{"CLIENTE", "SETOR", "VALOR", "DESCRIÇÃO"}));
    EXPECT_EQ(linhas.at(1).toArray().at(1).toString(), s("Cível"));
    // Read as a number, so the amount must be stored as a value with a format and not as text.
    EXPECT_EQ(linhas.at(1).toArray().at(2).toDouble(), 25.0);
    // Only the end is compared, because openpyxl puts an alpha part in front of the colour.
    EXPECT_TRUE(o.value(s("fundo")).toString().endsWith(s("C0C0C0")));
    EXPECT_TRUE(o.value(s("fonte")).toString().endsWith(s("FF0000")));
    // The fourth heading has no alignment of its own, which arrives here as a JSON null.
    EXPECT_EQ(o.value(s("centro")).toArray(), (QJsonArray{"center", "center", "center", QJsonValue()}));
    EXPECT_EQ(o.value(s("formato")).toString(), s("\"R$\" #,##0.00_);(\"R$\" #,##0.00)"));
}

// Prints the same line without and with the account grouping. Everything but the account heading
// must be present both times.
TEST_P(TelaFatContTest, ListingShowsTheAccountColumnOnlyWhenGrouping)
{
    umaPasta();
    db().exec(s("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('S1', 'Cível')"));
    report::Document doc;
    // Prepares the report and keeps the document in place of showing it, so the pages can be
    // examined.
    ui_common::setExibeRelatorio([&](report::Report& r, const QString&) { doc = r.prepare(); });
    auto* t = abre();
    // A closed worksheet prints nothing.
    click(t, s("btnImprimirListagem"));
    // No search has been made yet, so the hook is never reached and the document is still empty.
    EXPECT_EQ(doc.pages.size(), 0u);
    EXPECT_FALSE(find<QCheckBox>(t, s("chkBoxFrenteVerso"))->isEnabled());
    for (bool porConta : {false, true}) {
        if (porConta) marca(t, "chbContaIdentificadora");
        // A toggle, paired with the one that ends the round, so that every round starts with the
        // box unticked and this click ticks it.
        marca(t, "FatAtivos");
        click(t, s("Button1"));
        ASSERT_EQ(find<QTableWidget>(t, s("DBGrid1"))->rowCount(), 1) << porConta;
        click(t, s("btnImprimirListagem"));
        const QString texto = doc.lines().join('\n');
        EXPECT_EQ(doc.orientation, QPageLayout::Landscape);
        EXPECT_FALSE(doc.duplex);
        EXPECT_EQ(doc.detailCount, 1);
        EXPECT_TRUE(texto.contains(s("Listagem de Processos/Projetos"))) << texto.toStdString();
        // Must be true in the second round and false in the first, so a heading that is always
        // printed fails as well.
        EXPECT_EQ(texto.contains(s("Conta Identificadora")), porConta) << texto.toStdString();
        EXPECT_TRUE(texto.contains(s("Cível"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(s("Total: 25,00"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(s("Página 1 de 1"))) << texto.toStdString();
        marca(t, "FatAtivos");
    }
    ui_common::setExibeRelatorio({});
}

// Needs neither screen nor database: the listing is built straight from worksheet lines.
TEST(ListagemFatCont, LongDescriptionsGrowTheLineAcrossPages)
{
    LinhaPlanilha l;
    l.cliente = s("C1");
    l.valor = Currency(10);
    // Nine hundred words of eight characters each, 7200 characters per line, make the three lines
    // too long for a single page.
    l.descricao1 = QString(s("palavra ")).repeated(900);
    std::vector<LinhaPlanilha> linhas(3, l);
    const report::Document d = ListagemFatCont(linhas, {})->prepare();
    // A line that runs over to another page is still counted once, and the total stays 3 x 10.
    EXPECT_EQ(d.detailCount, 3);
    EXPECT_GE(d.pages.size(), 2u);
    EXPECT_TRUE(d.lines().join('\n').contains(s("Total: 30,00")));
}

// The parameterised tests above run through this line. The plain listing test does not depend on
// it.
LAVRIX_INSTANTIATE_DB_TEST(TelaFatContTest);

} // namespace
} // namespace lavrix::billing
