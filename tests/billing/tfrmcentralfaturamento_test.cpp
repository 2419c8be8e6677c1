// The billing central headless: the search through its window and the
// list's texts, "Próximo passo" into screens registered by name (what they
// receive, the grouping number asked once per row, the screens' own access)
// and the cancel and reprint tab.
#include "billing/screens/panels/painelcancelacentral.h"
#include "billing/screens/tform_fatura.h"
#include "billing/screens/tfrmcentralfaturamento.h"
#include "billing/screens/registrofaturaficha.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/progressocancelavel.h"
#include "support/screentest.h"
#include "ui_common/pickers/listafinanceira.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telapassocentral.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QCheckBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

namespace lavrix::billing {
namespace {

using ::lavrix::text::s;

// A screen registered by name that records what the central hands it.
struct TelaPassoGravada : QWidget, ui_common::TelaPassoCentral {
    // Static because the central creates the screen by name and the test never holds it. Entries
    // follow the order of opening; SetUp clears them, so index 0 is the test's first screen.
    static inline std::vector<ui_common::DadosPassoCentral> recebidos;
    bool iniciaCentral(const ui_common::DadosPassoCentral& d) override
    {
        recebidos.push_back(d);
        return true;
    }
};

// The bank statement registered by name: records its filter and the bank
// list its account picker would build, then closes.
struct ExtratoGravado : QDialog, ui_common::TelaExtratoCentral {
    static inline QStringList recebido;
    static inline QVariantList contasDoSeletor;
    void iniciaExtratoCentral(const QString& conta, const QDate& de, const QDate& ate, const QString& cliente,
                              const QString&, const QString&) override
    {
        recebido = {conta, de.toString(Qt::ISODate), ate.toString(Qt::ISODate), cliente};
    }
    void showEvent(QShowEvent* e) override
    {
        QDialog::showEvent(e);
        ui_common::PedidoListaFin p;
        p.modo = ui_common::ModoEntrFin::Banco;
        // Built while the statement is still open, because the central's list of banks is in force
        // just for that time; the test finds bancosCentral empty again afterwards.
        contasDoSeletor = ui_common::MontaListaFinanceira(p, ui_common::contextoListaFinanceira()).params.values();
        // Queued instead of called at once: the dialog is still being shown, and the close has to
        // wait until its event loop runs.
        QTimer::singleShot(0, this, &QDialog::reject);
    }
};

// Runs the central against recorders registered under the names of three follow-up screens, beside
// the real time-sheet screen. The session, the registry and the recorders' static list outlive a
// test, so SetUp fills them and TearDown or the next SetUp clears them.
class CentralFaturamentoTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().userCode = s("ANA");
        core::session().access = s("D9T9R9");
        TelaPassoGravada::recebidos.clear();
        for (const char* nome : {"TForm_FaturaDeb", "TForm_cpr", "TForm_FatCont"})
            ui_common::registerScreen(s(nome), [](QWidget*, const ui_common::ScreenRequest&) -> QWidget* {
                return new TelaPassoGravada;
            });
        registraFaturaFicha();
        db().exec(s("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status) VALUES ('C1', 'Alfa', 'Alfa', 'Ativo')"));
    }
    void TearDown() override
    {
        for (const char* nome : {"TForm_FaturaDeb", "TForm_cpr", "TForm_FatCont", "TForm_Fatura"})
            ui_common::unregisterScreen(s(nome));
        // Screens the central opened are top-level windows of their own. They are gathered before
        // the first delete, since deleting changes the set of widgets, and a QPointer turns null
        // if one window goes along with another.
        QList<QPointer<QWidget>> abertas;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TForm_Fatura*>(w) || dynamic_cast<TelaPassoGravada*>(w)) abertas << w;
        for (const QPointer<QWidget>& w : abertas) delete w.data();
        core::session().userCode.clear();
        core::session().access.clear();
        ScreenTest::TearDown();
    }
    // A contract due on the 5th (calendar day) with an open item of the kind.
    void devido(const char* contrato, const char* tipo)
    {
        db().exec(s("INSERT INTO Rirod_Contratos (Numero, Cliente, Status, UsaDataFatGeral, DataFatGeral, TipoDataFatGeral) "
                    "VALUES (:k, 'C1', 1, 1, 5, 1)"),
                  {{s("k"), s(contrato)}});
        // Kind T is stored as an open time sheet of 1 February and appears in the grid after a
        // search has built its row. Other kinds are written straight into Rirod_CentralFat for
        // ANA, so AtualizaGrade() is enough to list them.
        if (s(tipo) == QLatin1String("T"))
            db().exec(s("INSERT INTO Rirod_FichaT (Cliente, Data, Status, contrato) VALUES ('C1', :d, 0, :k)"),
                      {{s("d"), QDate(2024, 2, 1).startOfDay()}, {s("k"), s(contrato)}});
        else
            db().exec(s("INSERT INTO Rirod_CentralFat (Data, Contrato, Cliente, Tipo, Faturado, DiaUtil, Usuario) VALUES "
                        "(:d, :k, 'C1', :t, 0, 0, 'ANA')"),
                      {{s("d"), QDate(2024, 3, 5).startOfDay()}, {s("k"), s(contrato)}, {s("t"), s(tipo)}});
    }
    TfrmCentralFaturamento* abre()
    {
        auto* t = show(new TfrmCentralFaturamento(db()));
        // 5 to 8 March 2024 takes in day 5, on which devido()'s contracts fall due. PFini turns up
        // later as the due date handed on, 10/04/2024.
        type(t, s("edtDataI"), s("05032024"));
        type(t, s("edtDataF"), s("08032024"));
        type(t, s("PFini"), s("10042024"));
        return t;
    }
    QStringList linha(TfrmCentralFaturamento* t, int i)
    {
        QStringList out;
        for (int c = 0; c < t->grdCentralFaturamento->columnCount(); ++c)
            if (!t->grdCentralFaturamento->isColumnHidden(c)) out << t->grdCentralFaturamento->item(i, c)->text();
        return out;
    }
};

TEST_P(CentralFaturamentoTest, SearchListsTheRowsWithTheirTexts)
{
    devido("K1", "T");
    // Already invoiced in part, by another user, and marked as a working day. Its day 2 reads "02º
    // dia útil", while K1's calendar day 5 reads "Dia 05".
    db().exec(s("INSERT INTO Rirod_CentralFat (Data, Contrato, Cliente, Tipo, Faturado, Parcial, DiaUtil, Usuario) VALUES "
                "(:d, 'K9', 'C1', 'P', 1, 1, 1, 'BIA')"),
              {{s("d"), QDate(2024, 3, 2).startOfDay()}});
    auto* t = abre();
    EXPECT_FALSE(isEnabled(t, s("btnProxPasso1")));
    EXPECT_FALSE(t->Gconta->isVisibleTo(t));
    ASSERT_TRUE(click(t, s("btnProcura")));
    ASSERT_EQ(t->grdCentralFaturamento->rowCount(), 2);
    EXPECT_EQ(linha(t, 0), (QStringList{s("02º dia útil"), s("Alfa"), s("K9"), s("Processos"), s("PARCIAL 03/2024")}));
    EXPECT_EQ(linha(t, 1), (QStringList{s("Dia 05"), s("Alfa"), s("K1"), s("Ficha Tempo"), s("NÃO")}));
    EXPECT_TRUE(isEnabled(t, s("btnProxPasso1")));

    // The period now runs from 5 March to 8 April, across two months, and the search is refused.
    type(t, s("edtDataF"), s("08042024"));
    ASSERT_TRUE(click(t, s("btnProcura")));
    EXPECT_EQ(prompts.lastText(),
              s("O período inicial e final devem estar dentro de um mesmo mês. O período informado engloba mais de um mês."));
}

// "Cancelar" in the progress window half way: the user's earlier rows and
// the grid stay as they were; searched again, the new rows come.
TEST_P(CentralFaturamentoTest, CancelInTheProgressWindowLeavesTheRows)
{
    devido("K1", "T");
    devido("K2", "X"); // an earlier row of the user's, not invoiced
    auto* t = abre();
    t->AtualizaGrade();
    ASSERT_EQ(t->grdCentralFaturamento->rowCount(), 1);
    const int antes = ui::ProgressoCancelavel::atrasoMs;
    // With a delay, a search this short could end before the window appears; with 0 it is shown at
    // once. The old value is put back further down, because the setting is static and would carry
    // over to other tests.
    ui::ProgressoCancelavel::atrasoMs = 0;
    int vistas = 0;
    QTimer relogio;
    relogio.setInterval(0);
    // The click blocks until the search ends, so the timer watches from inside, whenever the
    // search lets events through. Ticks before the window is visible don't count.
    QObject::connect(&relogio, &QTimer::timeout, [&] {
        auto* janela = t->findChild<QProgressDialog*>(s("dlgProgresso"));
        if (!janela || !janela->isVisible()) return;
        EXPECT_TRUE(janela->labelText().startsWith(s("Pesquisando: passo "))) << janela->labelText().toStdString();
        // The second step: the time sheets are read, nothing is written yet.
        if (++vistas == 2)
            for (QPushButton* b : janela->findChildren<QPushButton*>())
                if (b->text() == s("Cancelar")) b->click();
    });
    relogio.start();
    ASSERT_TRUE(click(t, s("btnProcura")));
    relogio.stop();
    // No further tick saw the window, so the search stopped at the step where Cancel was pressed.
    EXPECT_EQ(vistas, 2);
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_EQ(db().scalar(s("SELECT COUNT(*) FROM Rirod_CentralFat")).toInt(), 1);
    ASSERT_EQ(t->grdCentralFaturamento->rowCount(), 1);
    EXPECT_EQ(t->grdCentralFaturamento->item(0, 2)->text(), s("K2"));

    ui::ProgressoCancelavel::atrasoMs = antes;
    // This search runs to its end and replaces the user's uninvoiced K2 with K1.
    ASSERT_TRUE(click(t, s("btnProcura")));
    ASSERT_EQ(t->grdCentralFaturamento->rowCount(), 1);
    EXPECT_EQ(t->grdCentralFaturamento->item(0, 2)->text(), s("K1"));
}

TEST_P(CentralFaturamentoTest, NextStepHandsEachKindItsFields)
{
    devido("K1", "D");
    devido("K2", "X");
    auto* t = abre();
    t->AtualizaGrade();
    ASSERT_EQ(t->grdCentralFaturamento->rowCount(), 2);
    for (int i : {0, 1}) {
        t->grdCentralFaturamento->setCurrentCell(i, 0);
        ASSERT_TRUE(click(t, s("btnProxPasso1")));
    }
    ASSERT_EQ(TelaPassoGravada::recebidos.size(), 2u);
    const ui_common::DadosPassoCentral& d = TelaPassoGravada::recebidos[0];
    EXPECT_EQ(d.contrato, s("K1"));
    EXPECT_EQ(d.clienteCentral, s("C1"));
    EXPECT_EQ(d.dataCentral, QDate(2024, 3, 5));
    EXPECT_EQ(d.periodoInicial, s("01/01/2000"));
    EXPECT_EQ(d.periodoFinal, s("08/03/2024")); // expenses: the final date itself
    EXPECT_EQ(d.vencimento, s("10/04/2024"));
    // The row has no account or balance, so it isn't invoiced by balance.
    EXPECT_FALSE(d.faturaPorSaldo);
    EXPECT_EQ(TelaPassoGravada::recebidos[1].periodoFinal, s("29/02/2024")); // fixed fees: the previous month
}

TEST_P(CentralFaturamentoTest, BalanceRowHandsTheAvailableAmountAndTheNote)
{
    db().exec(s("UPDATE Rirod_Default_ SET TransConta = 1"));
    db().exec(s("UPDATE Rirod_CliFor SET Ing = 1 WHERE Codigo = 'C1'"));
    // The settings are held in memory, so the update has to be followed by RefreshSistema() to
    // take effect. The end of the test undoes it with the same pair of steps.
    core::datamGer().RefreshSistema();
    // The figures agree with each other: 200 in expenses less 50 in open invoices leaves the
    // balance of 150. The central hands on the 150 and the 50.
    db().exec(s("INSERT INTO Rirod_CentralFat (Data, Contrato, Cliente, Tipo, Faturado, DiaUtil, Conta, Moeda, Saldo, "
                "ValorSaldoFaturaDebiteAberto, ValorSaldoDebite, Usuario) VALUES (:d, 'K1', 'C1', 'D', 0, 0, 'BC1', 'R$', "
                "150, 50, 200, 'ANA')"),
              {{s("d"), QDate(2024, 3, 5).startOfDay()}});
    core::session().access = s("T9R9"); // not the bank statement's
    auto* t = abre();
    EXPECT_TRUE(t->Gconta->isVisibleTo(t));
    t->AtualizaGrade();
    ASSERT_TRUE(click(t, s("btnProxPasso1")));
    // Without the statement's access the statement is skipped after its message.
    EXPECT_EQ(prompts.texts(), QStringList{s("Nível de segurança insuficiente para acesso a esta função.")});
    ASSERT_EQ(TelaPassoGravada::recebidos.size(), 1u);
    const ui_common::DadosPassoCentral& d = TelaPassoGravada::recebidos[0];
    EXPECT_TRUE(d.faturaPorSaldo);
    EXPECT_EQ(d.saldoDisponivel, Currency::fromDouble(150));
    EXPECT_EQ(d.valorFaturasAbertas, Currency::fromDouble(50));
    EXPECT_EQ(d.contaSaldo, s("BC1"));
    // A balance row takes the end of the previous month, whereas an expenses row without balance
    // gets the final date typed, 08/03/2024.
    EXPECT_EQ(d.periodoFinal, s("29/02/2024"));
    // The client's Ing flag is set, and the note comes in English while the screen's messages are
    // Portuguese; the amount keeps its decimal comma.
    EXPECT_TRUE(d.avisoFaturasAbertas.startsWith(s("There are open Expenses invoices in the total amount of :")));
    EXPECT_TRUE(d.avisoFaturasAbertas.contains(s(" 50,00")));
    db().exec(s("UPDATE Rirod_Default_ SET TransConta = 0"));
    core::datamGer().RefreshSistema();
}

TEST_P(CentralFaturamentoTest, MarvikStatementPickerOffersTheClientsAccounts)
{
    core::datamGer().setInstalacao("Marvik");
    db().exec(s("UPDATE Rirod_Default_ SET TransConta = 1"));
    core::datamGer().RefreshSistema();
    // B9 belongs to another client and so must be missing from the picker.
    db().exec(s("INSERT INTO rirod_banco (Codigo, Descricao, codCliente) VALUES ('B1', 'Um', 'C1'), ('B2', 'Dois', 'C1'), "
                "('B9', 'Outro', 'C9')"));
    ui_common::registerScreen(s("TRel_ban"), [](QWidget*, const ui_common::ScreenRequest&) -> QWidget* {
        return new ExtratoGravado;
    });
    db().exec(s("INSERT INTO Rirod_CentralFat (Data, Contrato, Cliente, Tipo, Faturado, DiaUtil, Conta, Usuario) VALUES "
                "(:d, 'K1', 'C1', 'D', 0, 0, 'B1', 'ANA')"),
              {{s("d"), QDate(2024, 3, 5).startOfDay()}});
    core::session().access = s("D9B9R9T9");
    auto* t = abre();
    type(t, s("Econta"), s("B1"));
    t->AtualizaGrade();
    ASSERT_TRUE(click(t, s("btnProxPasso1")));
    // The typed days lie in March 2024, and the statement covers the whole month before: 1 to 29
    // February, a leap year.
    EXPECT_EQ(ExtratoGravado::recebido, (QStringList{s("B1"), s("2024-02-01"), s("2024-02-29"), s("C1")}));
    QStringList oferecidas;
    // Account codes are picked out by their initial B, as the query may bind other values as well.
    // They are sorted because the order of the parameters doesn't matter here.
    for (const QVariant& v : ExtratoGravado::contasDoSeletor)
        if (v.toString().startsWith(QLatin1Char('B'))) oferecidas << v.toString(); // the bound account codes
    oferecidas.sort();
    EXPECT_EQ(oferecidas, (QStringList{s("B1"), s("B2")}));
    // The limit to the client's banks must end with the statement, or later pickers elsewhere
    // would be cut down too.
    EXPECT_TRUE(ui_common::contextoListaFinanceira().bancosCentral.isEmpty());
    EXPECT_EQ(TelaPassoGravada::recebidos.size(), 1u);
    // The screen name, the installation and the setting live outside the fixture, so they are put
    // back here.
    ui_common::unregisterScreen(s("TRel_ban"));
    core::datamGer().setInstalacao({});
    db().exec(s("UPDATE Rirod_Default_ SET TransConta = 0"));
    core::datamGer().RefreshSistema();
}

TEST_P(CentralFaturamentoTest, GroupingNumberIsReservedOncePerRow)
{
    devido("K1", "D");
    devido("K2", "X");
    // The last number used is 41, so the question offers 42.
    db().exec(s("UPDATE Rirod_Default_ SET NotaF = 41"));
    auto* t = abre();
    t->AtualizaGrade();
    find<QCheckBox>(t, s("CBAgrupa"))->setChecked(true);
    t->grdCentralFaturamento->setCurrentCell(0, 0);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(t, s("btnProxPasso1")));
    EXPECT_EQ(prompts.texts(),
              QStringList{s("Deseja efetuar todo o faturamento marcado usando somente o número de fatura 42 ?")});
    // The same row again: its number is already reserved, so no second question comes and 42 is
    // handed on once more.
    ASSERT_TRUE(click(t, s("btnProxPasso1")));
    EXPECT_EQ(prompts.records().size(), 1);
    ASSERT_EQ(TelaPassoGravada::recebidos.size(), 2u);
    EXPECT_EQ(TelaPassoGravada::recebidos[1].numeroAgrupado, 42);
    EXPECT_TRUE(TelaPassoGravada::recebidos[1].agrupa);

    // Moving to another row drops the reserved number, so the next step asks again.
    t->grdCentralFaturamento->setCurrentCell(1, 0);
    EXPECT_EQ(t->NumeroFaturaAgrupada, 0);
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(t, s("btnProxPasso1")));
    EXPECT_EQ(TelaPassoGravada::recebidos.size(), 2u); // declined: nothing opened
}

TEST_P(CentralFaturamentoTest, TimeSheetScreenKeepsItsOwnAccess)
{
    devido("K1", "T");
    core::session().access = s("D1T1R1"); // the central's code only
    auto* t = abre();
    ASSERT_TRUE(click(t, s("btnProcura")));
    ASSERT_TRUE(click(t, s("btnProxPasso1")));
    EXPECT_EQ(prompts.lastText(), s("Nível de segurança insuficiente para acesso a esta função."));
    // No window may be left behind, not even a hidden one: topLevelWidgets() lists those as well.
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<TForm_Fatura*>(w), nullptr);

    // The same central window is used again; the right is looked up at the click, not when the
    // window opens.
    core::session().access = s("D9T9R9");
    ASSERT_TRUE(click(t, s("btnProxPasso1")));
    TForm_Fatura* fatura = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TForm_Fatura*>(w)) fatura = f;
    ASSERT_NE(fatura, nullptr);
    // Opened by the central, the screen takes the row's contract and the last day of February as
    // its end date, since the search ends in March. Its button carries the central's caption.
    EXPECT_TRUE(fatura->ModoCentral);
    EXPECT_EQ(fatura->ContratoCentral, s("K1"));
    EXPECT_EQ(fatura->BtOk->text(), s("Próximo passo"));
    EXPECT_EQ(find<QLineEdit>(fatura, s("MaskEdit2"))->text(), s("29/02/2024"));
}

TEST_P(CentralFaturamentoTest, CancelTabOpensTheFirstTickedKind)
{
    // Invoice 900 holds expenses alone, so the lookup ticks cbcdeb and leaves cbcft empty.
    db().exec(s("INSERT INTO Rirod_Debite (Cliente, Status, Fatura) VALUES ('C1', 1, '900')"));
    auto* t = abre();
    PainelCancelaCentral* p = t->cancela;
    ASSERT_TRUE(click(p, s("SpeedButton2")));
    EXPECT_EQ(prompts.lastText(), s("Deve ser especificada o numero da fatura antes de prosseguir."));
    type(p, s("Edit2"), s("900"));
    ASSERT_TRUE(click(p, s("SpeedButton2")));
    EXPECT_TRUE(p->cbcdeb->isChecked());
    EXPECT_FALSE(p->cbcft->isChecked());
    ASSERT_TRUE(isEnabled(p, s("SpeedButton12")));
    ASSERT_TRUE(click(p, s("SpeedButton12")));
    ASSERT_EQ(TelaPassoGravada::recebidos.size(), 1u);
    EXPECT_EQ(TelaPassoGravada::recebidos[0].faturaCancelamento, s("900"));
    // The tick goes once its screen has opened. The next click finds nothing ticked, disables the
    // button and gives it back its general caption.
    EXPECT_FALSE(p->cbcdeb->isChecked());
    ASSERT_TRUE(click(p, s("SpeedButton12")));
    EXPECT_FALSE(isEnabled(p, s("SpeedButton12")));
    EXPECT_EQ(p->SpeedButton12->text(), s("Cancelar ou Reimprimir Fatura"));
}

LAVRIX_INSTANTIATE_DB_TEST(CentralFaturamentoTest);

} // namespace
} // namespace lavrix::billing
