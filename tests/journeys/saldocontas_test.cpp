// The bank balances and the currency dialog through the program as
// apps/lavrix assembles it: "&4 Saldo de Contas" lists each account's
// balance at the base date with its statement lines under it; a firm with
// several currencies converts the balances and the payments listing
// ("Imprime Pedido") through the installed currency dialog, and closing the
// dialog prints nothing.
#include "jornada.h"

#include "core/datamodule/tdatam_ger.h"
#include "expenses/screens/painelpesquisadebite.h"
#include "expenses/screens/tform_debite.h"
#include "payables/screens/tform_baixas.h"
#include "ui_common/reports/relatorios.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>

namespace lavrix::test {
namespace {

// Seeds bank accounts, payments, currencies and expenses straight into the database, then drives
// the screens by menu command and checks the text of the reports they print. Each test installs
// its modal handlers and its report hook before the command or click that needs them, because the
// dialogs are answered and the report is captured while that call is still running. The hook
// belongs to ui_common and not to the fixture, so tests pass an empty one when they have finished
// capturing. The helpers build on each other: payments refer to the accounts and client that the
// account helper inserts, and the currency helper runs after login.
class BankBalances : public Journey {
protected:
    // Gives figures that can be checked by hand. CX opens with 1000 on 31/01/2026, receives 120
    // and pays out 50, so it ends at 1070. BB starts from nothing and gets the 50, and together
    // they make 1120.
    void contas()
    {
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) VALUES ('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo', 'C')");
        db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('HON', 'Honorários', 'R')");
        // BB has NULL for both the date and the amount of its opening balance, which covers an
        // account that never had one: its balance must come from movements alone.
        db().exec("INSERT INTO rirod_banco (Codigo, Descricao, Agencia, Conta, Daempresa, moeda, DataSdAnt, ValorSdAnt) VALUES "
                  "('CX', 'Caixa Geral', '0001', '55-1', 0, 'R$', :s, 1000), ('BB', 'Banco B', '0002', '77-2', 0, 'R$', NULL, NULL)",
                  {{"s", QDate(2026, 1, 31).startOfDay()}});
        baixa("10", "HON", "C1", "R", 120, QDate(2026, 2, 3), "CX");
        // A transfer is a single row. Portador names the account that pays and Cliente holds the
        // code of the account that receives, here BB, so the same 50 has to count once on each
        // side.
        baixa("T1", "TRANSF", "BB", "P", 50, QDate(2026, 2, 10), "CX");
    }
    // Writes one settled payment. The number serves as both the document and its origin, and the
    // one day fills the settlement, accrual and exchange dates, so a conversion at the payment's
    // own date uses the rate of that day.
    void baixa(const char* numdoc, const char* tipolan, const char* cliente, const char* tipo, int valor, const QDate& dia,
               const char* portador, const char* moeda = "R$")
    {
        db().exec("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, Valor, Centro, Dt_baixa, "
                  "Dt_Compet, Portador, moeda, dataCambioBX) VALUES ('FAT', :n, :c, :t, 'FAT', :n, :tl, :v, 'S1', :d, :d, :p, :m, :d)",
                  {{"n", numdoc}, {"c", cliente}, {"t", tipo}, {"tl", tipolan}, {"v", valor}, {"d", dia.startOfDay()}, {"p", portador},
                   {"m", moeda}});
    }
    // Turns on several currencies for a session that is already logged in. Callers that need
    // another currency insert it afterwards, since this empties the currency table first.
    void variasMoedas()
    {
        db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('MultiplasMoedas', 'V')");
        // The flag was written behind the program's back, so the parameters are read again here;
        // both callers have logged in by this point.
        core::datamGer().AtualizarParametros();
        // Clears whatever the test database came with, so that codes 1 and 2 are free and the
        // currency lists hold known symbols.
        db().exec("DELETE FROM Rirod_Moeda");
        db().exec("INSERT INTO Rirod_Moeda (Codigo, Descricao, Simbolo) VALUES (1, 'Real', 'R$'), (2, 'Dólar', 'US$')");
    }
};

TEST_P(BankBalances, TheMenuListsEveryAccountsBalanceWithItsStatement)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    contas();
    QStringList impressos;
    QString titulo;
    // The hook keeps references to the two locals above, and joins the report into one string so
    // that a single search covers all its lines.
    ui_common::setExibeRelatorio([&](report::Report& r, const QString& t) {
        titulo = t;
        impressos << r.prepare().lines().join(QLatin1Char('\n'));
    });
    // Expectations inside a handler that never runs would pass unnoticed; this flag, asserted
    // after the command, proves the screen did open.
    bool viu = false;
    modals.on(QStringLiteral("TRelSaldoBan"), [&](QWidget* m) {
        viu = true;
        EXPECT_EQ(m->windowTitle(), QStringLiteral("Saldo Bancário"));
        expectFramesFit();
        EXPECT_TRUE(click(m, "rbExtratoBanco"));
        EXPECT_TRUE(click(m, "chkBoxApresentarLancamentos"));
        type(m, "edtDataBase", "28022026");
        // Emptied here so that the last message read below can only come from the preview click.
        prompts.clear();
        // The first preview is tried with a base date but no start date. It must be refused with a
        // message and print nothing, which the count of one report confirms later.
        EXPECT_TRUE(click(m, "btbPreview"));
        EXPECT_EQ(prompts.lastText(), QStringLiteral("Data inicío deve ser preenchida!"));
        type(m, "edtDataInicio", "01022026");
        EXPECT_TRUE(click(m, "btbPreview"));
        EXPECT_TRUE(click(m, "btbCancela"));
        // Fallback in case the cancel button leaves the screen open: the command could not return
        // while the modal is up.
        if (m->isVisible()) static_cast<QDialog*>(m)->reject();
    });
    runCommand(QStringLiteral("SaldoBancrio1"));
    // Removed before the assertions, because a failing ASSERT leaves the test at once and the hook
    // refers to its locals.
    ui_common::setExibeRelatorio({});
    ASSERT_TRUE(viu);
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_EQ(titulo, QStringLiteral("Saldo Bancário"));
    const QString& t = impressos.front();
    // 1000 + 120 - 50 and the 50 received; the statement lines under each.
    for (const char* s : {"Data Base(Pagamento) : 28/02/2026", "Caixa Geral", "55-1", "R$ 1070,00", "Banco B", "R$ 50,00", "Cliente Um SA",
                          "Honorários", "Sub Total :", "R$ 1120,00", "Total Geral :"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    EXPECT_FALSE(prompts.texts().contains(notAvailable()));
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(",").toStdString();
}

TEST_P(BankBalances, SeveralCurrenciesConvertTheBalancesAndThePaymentsListingThroughTheDialog)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    contas();
    variasMoedas();
    // Taken once and reused for the rate, the payments and the typed base date, so that they all
    // fall on the same day.
    const QDate hoje = QDate::currentDate();
    // The rate is keyed by the currency's symbol, although the column is called CodigoM and the
    // currency table has numeric codes: one US$ is worth 5 reais.
    db().exec("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) VALUES (:d, 'US$', 5)", {{"d", hoje.startOfDay()}});
    // No opening balance is given, so the account's balance is just the 30 dollars paid into it
    // below.
    db().exec("INSERT INTO rirod_banco (Codigo, Descricao, Daempresa, moeda) VALUES ('DL', 'Conta Dólar', 0, 'US$')");
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('S1', 'Setor Um', 1)");
    baixa("D1", "HON", "C1", "R", 30, hoje, "DL", "US$");
    baixa("P1", "HON", "C1", "R", 500, hoje, "CX");
    QStringList impressos;
    ui_common::setExibeRelatorio([&](report::Report& r, const QString&) { impressos << r.prepare().lines().join(QLatin1Char('\n')); });

    // The balances of the dollar account, converted into reais at the
    // payment's own date: the dialog asks no date.
    bool dataVisivel = true;
    modals.on(QStringLiteral("TForm_SelecionaMoeda"), [&](QWidget* d) {
        // Visibility has to be read before OK is clicked, while the dialog is still showing.
        dataVisivel = d->findChild<QWidget*>(QStringLiteral("medCotacao"))->isVisible();
        auto* moeda = d->findChild<QComboBox*>(QStringLiteral("DblMoeda"));
        moeda->setCurrentIndex(moeda->findText(QStringLiteral("R$")));
        click(d, QStringLiteral("BtnOk"));
    });
    modals.on(QStringLiteral("TRelSaldoBan"), [&](QWidget* m) {
        // The screen's own currency box differs from the dialog's only in the case of its first
        // letter, and findChild tells them apart. Choosing US$ here limits the report to dollar
        // accounts.
        auto* moeda = m->findChild<QComboBox*>(QStringLiteral("dblMoeda"));
        moeda->setCurrentIndex(moeda->findText(QStringLiteral("US$")));
        EXPECT_TRUE(click(m, "cbxConverte"));
        type(m, "edtDataBase", hoje.toString(QStringLiteral("ddMMyyyy")));
        // From the screen's own loop, so that the dialog it opens is answered.
        // Back on top after the dialog, the screen is closed.
        QTimer::singleShot(0, m, [this, m] {
            // The outer handler has returned by the time this runs, so m is captured by value.
            // Replacing the handler keeps the screen from being filled in and printed a second
            // time when it comes back on top.
            modals.on(QStringLiteral("TRelSaldoBan"), [](QWidget* tela) { static_cast<QDialog*>(tela)->reject(); });
            EXPECT_TRUE(click(m, "btbImprime")); // converted: ends in the preview
        });
    });
    runCommand(QStringLiteral("SaldoBancrio1"));
    ASSERT_EQ(impressos.size(), 1);
    // The variable started as true, so this passes only if the dialog was opened and its date
    // field was found hidden.
    EXPECT_FALSE(dataVisivel);
    EXPECT_TRUE(impressos[0].contains(QStringLiteral("Conta Dólar"))) << impressos[0].toStdString();
    // 30 dollars at 5 reais each.
    EXPECT_TRUE(impressos[0].contains(QStringLiteral("R$ 150,00"))) << impressos[0].toStdString();
    EXPECT_FALSE(impressos[0].contains(QStringLiteral("Caixa Geral")));

    // The payments listing: closed, nothing; the dollar chosen, converted.
    runCommand(QStringLiteral("CPRBaixadas1"));
    auto* w = screen<payables::TForm_Baixas>();
    ASSERT_TRUE(w);
    modals.on(QStringLiteral("TForm_SelecionaMoeda"), [](QWidget* d) { d->close(); });
    ASSERT_TRUE(click(w, "SpeedButton5"));
    // Still the balances report alone: closing the dialog added nothing to the list.
    EXPECT_EQ(impressos.size(), 1);
    // The opposite direction from the balances: amounts kept in reais are now converted into
    // dollars, so the rate divides instead of multiplying.
    modals.on(QStringLiteral("TForm_SelecionaMoeda"), [&](QWidget* d) {
        dataVisivel = d->findChild<QWidget*>(QStringLiteral("medCotacao"))->isVisible();
        auto* moeda = d->findChild<QComboBox*>(QStringLiteral("DblMoeda"));
        moeda->setCurrentIndex(moeda->findText(QStringLiteral("US$")));
        click(d, QStringLiteral("BtnOk"));
    });
    ASSERT_TRUE(click(w, "SpeedButton5"));
    ui_common::setExibeRelatorio({});
    ASSERT_EQ(impressos.size(), 2);
    EXPECT_FALSE(dataVisivel);
    EXPECT_TRUE(impressos[1].contains(QStringLiteral("100,00"))) << impressos[1].toStdString(); // 500 reais at 5
    EXPECT_FALSE(prompts.texts().contains(notAvailable())) << prompts.texts().join('|').toStdString();
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

// The expense listing ("Listagem") converted through the installed dialog,
// which asks the exchange date and offers it filled with today.
TEST_P(BankBalances, TheExpenseListingConvertsThroughTheDialogAtTheTypedDate)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    variasMoedas();
    // A third currency whose symbol is close to US$ but distinct. The only rate in this test is
    // stored under U$, so the conversion works only if exactly that symbol is looked up.
    db().exec("INSERT INTO Rirod_Moeda (Codigo, Descricao, Simbolo) VALUES (3, 'Dólar antigo', 'U$')");
    const QDate hoje = QDate::currentDate();
    db().exec("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) VALUES (:d, 'U$', 5)", {{"d", hoje.startOfDay()}});
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF, Ing) VALUES ('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo', 'C', 0)");
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status) VALUES ('ANA', 'Ana', 'Ativo'), ('BIA', 'Bia', 'Ativo')");
    // The two amounts differ on purpose for the check below: 100 in Valor_Adv and 150 in ValorT
    // show which one the listing converts.
    db().exec("INSERT INTO Rirod_Debite (Numero, Cliente, Advogado, AdvServ, Data, DebPago, Status, Usuario, Tipo, Valor_Adv, ValorT, moeda, "
              "Obs) VALUES (1, 'C1', 'ANA', 'BIA', :d, 'N', 0, 'NORVIK', 'D', 100, 150, 'R$', 'Cópias')",
              {{"d", hoje.startOfDay()}});
    QStringList impressos;
    ui_common::setExibeRelatorio([&](report::Report& r, const QString&) { impressos << r.prepare().lines().join(QLatin1Char('\n')); });
    runCommand(QStringLiteral("N1Debites"));
    auto* w = screen<expenses::TForm_Debite>();
    ASSERT_TRUE(w);
    // Picks the last status by position, so adding an entry at the end of that list changes what
    // this search returns.
    w->pesquisa->cbStatus->setCurrentIndex(w->pesquisa->cbStatus->count() - 1);
    w->procuraClick();
    QString data;
    bool dataVisivel = false;
    modals.on(QStringLiteral("TForm_SelecionaMoeda"), [&](QWidget* d) {
        dataVisivel = d->findChild<QWidget*>(QStringLiteral("medCotacao"))->isVisible();
        // Read before anything is typed, so the text is the default the dialog offers.
        data = d->findChild<QLineEdit*>(QStringLiteral("medCotacao"))->text();
        auto* moeda = d->findChild<QComboBox*>(QStringLiteral("DblMoeda"));
        moeda->setCurrentIndex(moeda->findText(QStringLiteral("U$")));
        click(d, QStringLiteral("BtnOk"));
    });
    // Must be set before the click, since the listing is finished by the time the click returns.
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "BtListagem"));
    ui_common::setExibeRelatorio({});
    EXPECT_TRUE(dataVisivel);
    EXPECT_EQ(data, hoje.toString(QStringLiteral("dd/MM/yyyy")));
    ASSERT_EQ(impressos.size(), 1) << prompts.texts().join('|').toStdString();
    EXPECT_TRUE(impressos[0].contains(QStringLiteral("Moeda : U$"))) << impressos[0].toStdString();
    // 100 divided by the rate of 5 gives 20,00; had ValorT been used, the total would be 30,00.
    EXPECT_TRUE(impressos[0].contains(QStringLiteral("TOTAL 20,00 1"))) << impressos[0].toStdString();
    EXPECT_FALSE(prompts.texts().contains(notAvailable())) << prompts.texts().join('|').toStdString();
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

// Parameterised tests need this instantiation to run; without it the cases above would have no
// database to run on.
LAVRIX_INSTANTIATE_DB_TEST(BankBalances);

} // namespace
} // namespace lavrix::test
