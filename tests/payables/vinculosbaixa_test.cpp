// A payment's links on the payments screen: the party of a transfer, the
// three linked tabs, the paid expenses that follow a new date or account in
// the save's transaction, the apportionment a new value drops only with the
// save, the reconciliation links removed with a deletion, the "R" button,
// the flag resynchronised after a search, and the expense and time-sheet
// screens opened once.
#include "core/datamodule/tdatam_ger.h"
#include "core/money/comissoes.h"
#include "core/serviceregistry.h"
#include "core/services/estadomenu.h"
#include "core/session.h"
#include "payables/data/baixas.h"
#include "payables/data/vinculosbaixa.h"
#include "payables/rules/vinculosbaixa.h"
#include "payables/screens/paineldadosbaixa.h"
#include "payables/screens/painelfiltrosbaixas.h"
#include "payables/screens/painelvinculosbaixa.h"
#include "payables/screens/tform_baixas.h"
#include "support/screentest.h"
#include "ui_common/acesso.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telaslancamentopasta.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace lavrix::test {
namespace {

using namespace lavrix::payables;

// The operation code is looked at before the type: TRANSF gives the destination bank with both P
// and R. For the other codes P gives the supplier, and an empty type reads like R, so HON with ""
// is still a client.
TEST(RotuloParteBaixa, TransferSupplierOrClient)
{
    const struct {
        const char *tipolan, *tipo, *rotulo;
    } casos[] = {{"TRANSF", "P", "Banco de Destino"}, {"TRANSF", "R", "Banco de Destino"}, {"DESP", "P", "Fornecedor"},
                 {"HON", "R", "Cliente"},             {"HON", "", "Cliente"}};
    for (const auto& c : casos) EXPECT_EQ(RotuloParteBaixa(c.tipolan, c.tipo), QString::fromUtf8(c.rotulo)) << c.tipolan << c.tipo;
}

// A one-digit hour is padded, so "1:05" becomes "01:05". Empty text, letters and an hour past the
// end of the day fall back to "00:00" instead of an error, so a bad time sheet still shows a
// value.
TEST(HorasFichaBaixa, ReadAsATimeOrMidnight)
{
    const struct {
        const char *tempo, *horas;
    } casos[] = {{"01:30", "01:30"}, {"1:05", "01:05"}, {"12:00", "12:00"}, {"", "00:00"}, {"abc", "00:00"}, {"25:00", "00:00"}};
    for (const auto& c : casos) EXPECT_EQ(HorasFichaBaixa(c.tempo), QString::fromUtf8(c.horas)) << c.tempo;
}

// Both arguments are whole payments, before and after the edit, and the result comes from
// comparing them. The first flag of the result moves the linked expenses, the second drops the
// apportionment. The copies differ from the start in one field each, so each expectation isolates
// one cause.
TEST(EfeitosEdicaoBaixa, DateOrAccountMoveTheExpensesAndAValueTheApportionment)
{
    Baixa antes;
    antes.dtBaixa = QDate(2026, 3, 1).startOfDay();
    antes.portador = "CX";
    antes.valor = Currency(100);
    antes.identRate = 1;
    Baixa data = antes, conta = antes, valor = antes, nada = antes;
    data.dtBaixa = QDate(2026, 3, 2).startOfDay();
    conta.portador = "B2";
    valor.valor = Currency(90);
    // An identRate of 0 marks a payment without apportionment. Going from 100 to 90 then has
    // nothing to drop, and both flags stay false.
    Baixa semRateio = antes;
    semRateio.identRate = 0;
    Baixa valorSemRateio = semRateio;
    valorSemRateio.valor = Currency(90);
    EXPECT_EQ(DecideEfeitosEdicaoBaixa(antes, data), (EfeitosEdicaoBaixa{true, false}));
    EXPECT_EQ(DecideEfeitosEdicaoBaixa(antes, conta), (EfeitosEdicaoBaixa{true, false}));
    EXPECT_EQ(DecideEfeitosEdicaoBaixa(antes, valor), (EfeitosEdicaoBaixa{false, true}));
    EXPECT_EQ(DecideEfeitosEdicaoBaixa(antes, nada), (EfeitosEdicaoBaixa{false, false}));
    EXPECT_EQ(DecideEfeitosEdicaoBaixa(semRateio, valorSemRateio), (EfeitosEdicaoBaixa{false, false}));
}

// The expense and time-sheet screens, recording what they were asked.
class DebiteGravado : public QWidget, public ui_common::TelaDebitePasta {
public:
    void iniciaPasta(const ui_common::EntradaDebitePasta&) override {}
    void ProcuraDebite(int numero) override { pedidos() << numero; }
    // The registered factory creates the widget, so a test has no pointer to it. A static list
    // reached through a function keeps the requested numbers after the widget is gone, which is
    // also why SetUp must empty it.
    static QList<int>& pedidos()
    {
        static QList<int> p;
        return p;
    }
};

class FichaGravada : public QWidget, public ui_common::TelaFichaPasta {
public:
    void iniciaPasta(const ui_common::EntradaFichaPasta&) override {}
    void VerificaCliente() override {}
    void FocaClienteTempo() override {}
    void ProcuraFicha(int numero) override { pedidos() << numero; }
    // Static for the same reason as the expense list: the numbers must be readable without the
    // widget that received them.
    static QList<int>& pedidos()
    {
        static QList<int> p;
        return p;
    }
};

// The main menu with its items enabled or not.
class MenuGravado : public core::EstadoMenu {
public:
    QStringList desabilitados;
    QStringList chamadas;
    // An item counts as enabled unless a test lists it. The screens under test take a disabled
    // item as a sign that its screen is already open.
    bool itemHabilitado(const QString& item) const override { return !desabilitados.contains(item); }
    // The interface declares this query const, yet the call has to be recorded, hence the cast.
    // The object made in SetUp is not const itself, so writing through the cast is well defined.
    // The null result says that there was no window to bring up.
    QWidget* mostraTelaAberta(const QString& tela) const override
    {
        const_cast<MenuGravado*>(this)->chamadas << "frente " + tela;
        return nullptr;
    }
    void mostraTela(const QString& item, const QString& tela, QWidget* w) override
    {
        chamadas << "mostra " + item + " " + tela;
        // The widget comes from a factory that gives it no parent, so nothing else in Qt's
        // ownership would delete it. With this attribute closing it is enough.
        w->setAttribute(Qt::WA_DeleteOnClose);
    }
};

// Stands in for the apportionment dialog. It notes the request, lets the test act as the user
// through aoAbrir, and then gives the prepared answer.
class RateioGravado : public core::DialogosRateio {
public:
    bool resposta = false;
    QList<core::PedidoRateio> pedidos;
    // Runs before the answer is returned, so whatever it writes to the database is there when the
    // calling screen goes on. An empty function is skipped.
    std::function<void(const core::PedidoRateio&)> aoAbrir;
    bool inicia(core::DialogoRateio, const core::PedidoRateio& p) override
    {
        pedidos << p;
        if (aoAbrir) aoAbrir(p);
        return resposta;
    }
};

// Seeds the lookup rows that the helpers below refer to by code, and puts recording doubles in the
// global registries. Tests insert their payments first and open the window afterwards.
class VinculosBaixa : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        core::session().userCode = QStringLiteral("U1");
        // Grants every access request, so a refused permission cannot be what keeps a button or a
        // screen from working.
        ui_common::setAccessCheck([](const QString&, bool) { return true; });
        // The codes C1, HON, S1, CX, B2, A1 and COP are used literally by the helpers and the
        // expectations. Changing one here means changing it there as well.
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF, Status) VALUES "
                  "('C1', 'Um', 'Cliente Um SA', 'C', 'Ativo')");
        db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('HON', 'Honorários', 'R')");
        db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('S1', 'Setor Um', 1)");
        db().exec("INSERT INTO rirod_banco (Codigo, Descricao, moeda) VALUES ('CX', 'Caixa', 'R$'), "
                  "('B2', 'Banco Dois', 'R$')");
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome) VALUES ('A1', 'Ana Advogada')");
        db().exec("INSERT INTO Rirod_TipoDebite (Codigo, Descricao) VALUES ('COP', 'Cópias')");
        // The test keeps its own shared pointer next to the registry's, so it can read the
        // recorded calls and change the answers while the window is open.
        menu = std::make_shared<MenuGravado>();
        core::installService<core::EstadoMenu>(menu);
        rateio = std::make_shared<RateioGravado>();
        core::installService<core::DialogosRateio>(rateio);
        ui_common::registerScreen("TForm_Debite", [](QWidget*, const ui_common::ScreenRequest&) -> QWidget* {
            return new DebiteGravado;
        });
        ui_common::registerScreen("TForm_ficha", [](QWidget*, const ui_common::ScreenRequest&) -> QWidget* {
            return new FichaGravada;
        });
        // The lists are static and would otherwise still hold the numbers from the test before.
        DebiteGravado::pedidos().clear();
        FichaGravada::pedidos().clear();
    }
    void TearDown() override
    {
        // Screens, services and the access check are global, so they are taken out before the base
        // class finishes. Left in place, they would reach the tests that run next.
        ui_common::unregisterScreen("TForm_Debite");
        ui_common::unregisterScreen("TForm_ficha");
        core::installService<core::EstadoMenu>(nullptr);
        core::installService<core::DialogosRateio>(nullptr);
        ui_common::setAccessCheck({});
        ScreenTest::TearDown();
    }

    // Adds a payment of 100 on account CX dated today and returns its generated key. The number
    // goes into both Numdoc and NumDocOr. Without a receivable, Ident_Cpr is bound as a null that
    // still carries the integer type.
    int baixa(const char* numdoc, const QVariant& cpr = QVariant(), const char* tipolan = "HON", const char* cliente = "C1")
    {
        return db().scalar("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, "
                           "Valor, Centro, Dt_baixa, Dt_Compet, Portador, Ident_Cpr) VALUES ('FAT', :n, :cli, 'R', 'FAT', "
                           ":n, :t, 100, 'S1', :d, :d, 'CX', :c) RETURNING B_Ident",
                           {{"n", numdoc}, {"cli", cliente}, {"t", tipolan}, {"d", QDate::currentDate().startOfDay()},
                            {"c", cpr.isValid() ? cpr : QVariant(QMetaType(QMetaType::Int))}})
            .toInt();
    }
    // The document number is fixed, so two receivables of one test differ only in the generated
    // key that is returned.
    int cpr()
    {
        return db().scalar("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Valor, Status) "
                           "VALUES ('FAT', '9', 'C1', 'R', 100, 3) RETURNING Cpr_Ident")
            .toInt();
    }
    // The text in pago goes to DebPago as it is: "S" makes a paid expense, "N" an open one.
    // Whether a payment's new account reaches the expense depends on it.
    int debite(const char* pago, const char* pasta = "P-1")
    {
        return db().scalar("INSERT INTO Rirod_Debite (Cliente, Advogado, Data, Status, TipoDeb, ValorT, DebPago, Pasta) "
                           "VALUES ('C1', 'A1', :d, 1, 'COP', 10, :p, :pasta) RETURNING Numero",
                           {{"d", QDate(2026, 1, 5).startOfDay()}, {"p", pago}, {"pasta", pasta}})
            .toInt();
    }
    // The time is stored as free text, so a test can write one that is no time at all, such as
    // "bad".
    int ficha(const char* tempo)
    {
        return db().scalar("INSERT INTO Rirod_FichaT (Advogado, Cliente, Data, Status, Valor, ValorT, Tempo, Pasta) "
                           "VALUES ('A1', 'C1', :d, 2, 50, 50, :t, 'P-1') RETURNING Numero",
                           {{"d", QDate(2026, 1, 6).startOfDay()}, {"t", tempo}})
            .toInt();
    }
    // Links an expense to a payment, to a receivable, or to both. An omitted side becomes a typed
    // null, and the tabs must find the expense through whichever side is filled.
    void associa(int deb, const QVariant& bx, const QVariant& cp)
    {
        db().exec("INSERT INTO Rirod_Debite_Assoc (Cod_Debite, Baixa_Ident, Cpr_Ident) VALUES (:d, :b, :c)",
                  {{"d", deb}, {"b", bx.isValid() ? bx : QVariant(QMetaType(QMetaType::Int))},
                   {"c", cp.isValid() ? cp : QVariant(QMetaType(QMetaType::Int))}});
    }
    // Adds one billing link of a receivable, naming an expense or a time sheet. The order of the
    // calls matters, because the first link decides which of the two billed tabs appears.
    void fatura(int cp, const QVariant& deb, const QVariant& fic)
    {
        db().exec("INSERT INTO Rirod_Faturamento_Assoc (Cpr_Ident, Num_Debite, Num_FichaT) VALUES (:c, :d, :f)",
                  {{"c", cp}, {"d", deb.isValid() ? deb : QVariant(QMetaType(QMetaType::Int))},
                   {"f", fic.isValid() ? fic : QVariant(QMetaType(QMetaType::Int))}});
    }
    // Rows must be in the database before this call, since the tests read the list straight after
    // it without another search.
    TForm_Baixas* abre()
    {
        auto* w = show(new TForm_Baixas);
        w->inicia();
        return w;
    }
    std::shared_ptr<MenuGravado> menu;
    std::shared_ptr<RateioGravado> rateio;
};

// The three flags stand for paid expenses, billed expenses and billed time sheets, in that order.
// Payment 3 gets its first flag from the association made through the receivable, and its third
// stays false although a time sheet is linked later.
TEST_P(VinculosBaixa, TheLinkedTabsShowWhatThePaymentAndItsReceivableHold)
{
    // 1: no record, no association; 2: no record, an association by the
    // payment; 3: a receivable whose first link names only an expense and a
    // later one a time sheet; 4: a receivable whose first link is a time sheet.
    baixa("1");
    const int b2 = baixa("2");
    associa(debite("S"), b2, QVariant());
    const int c3 = cpr();
    baixa("3", c3);
    fatura(c3, debite("N"), QVariant());
    fatura(c3, QVariant(), ficha("01:30"));
    const int c4 = cpr();
    baixa("4", c4);
    fatura(c4, QVariant(), ficha("bad"));
    // An association by the record of payment 3 with a null payment.
    associa(debite("S"), QVariant(), c3);

    auto* w = abre();
    ASSERT_EQ(w->lista().recordCount(), 4);
    const struct {
        const char* numdoc;
        AbasVinculosBaixa abas;
    } casos[] = {{"1", {false, false, false}}, {"2", {true, false, false}}, {"3", {true, true, false}}, {"4", {false, false, true}}};
    // Moving the list is enough: the tabs are read right after locate(), with no refresh call in
    // between.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numdoc);
        ASSERT_TRUE(w->lista().locate("Numdoc", c.numdoc));
        EXPECT_EQ(w->vinculos->visiveis(), c.abas);
    }
    // The loop ended on payment 4, whose time sheet has the time "bad", so the column shows the
    // midnight fallback.
    EXPECT_EQ(w->vinculos->lista(AbaVinculoBaixa::FichasFaturadas).value("Horas").toString(), QStringLiteral("00:00"));
    ASSERT_TRUE(w->lista().locate("Numdoc", "3"));
    db::RecordSet& pagos = w->vinculos->lista(AbaVinculoBaixa::DebitesPagos);
    // One row, the expense marked "S" that hangs on the receivable. The "N" expense of the same
    // receivable is found in the billed tab instead.
    EXPECT_EQ(pagos.recordCount(), 1);
    EXPECT_EQ(pagos.value("DescricaoTipoDebite").toString(), QStringLiteral("Cópias"));
    EXPECT_EQ(pagos.value("NomeAdvogado").toString(), QStringLiteral("Ana Advogada"));
    EXPECT_EQ(w->vinculos->lista(AbaVinculoBaixa::DebitesFaturados).recordCount(), 1);
    // While editing the tabs stay as they were.
    prompts.answer(ui::Answer::Yes);
    // The answer is queued first because a prompt raised inside the call has to find it ready.
    // Payment 1 alone would show no tab, so the flags read next can only be those kept from
    // payment 3.
    ASSERT_TRUE(w->iniciaEdicao());
    ASSERT_TRUE(w->lista().locate("Numdoc", "1"));
    EXPECT_EQ(w->vinculos->visiveis(), (AbasVinculosBaixa{true, true, false}));
}

// Four expenses separate the two conditions. Two are paid and linked, one is linked but open, one
// is paid but not linked, and just the first two may receive account B2.
TEST_P(VinculosBaixa, ANewAccountReachesOnlyThePaidExpensesOfThePayment)
{
    const int b = baixa("1");
    const int pago1 = debite("S"), pago2 = debite("S"), aberto = debite("N"), outro = debite("S");
    for (int d : {pago1, pago2, aberto}) associa(d, b, QVariant());
    auto* w = abre();
    // Typing into the field puts the screen in edit state by itself; no edit button is pressed
    // before.
    type(w, "DBEdit20", "B2");
    ASSERT_EQ(w->estado(), EstadoBaixas::Editando);
    ASSERT_TRUE(click(w, "BTgrava")) << prompts.texts().join('|').toStdString();
    ASSERT_EQ(w->estado(), EstadoBaixas::Navegando) << prompts.texts().join('|').toStdString();
    const QString sql = "SELECT COALESCE(NomeBanco, '') FROM Rirod_Debite WHERE Numero = :n";
    EXPECT_EQ(scalar(sql, {{"n", pago1}}).toString(), QStringLiteral("B2"));
    EXPECT_EQ(scalar(sql, {{"n", pago2}}).toString(), QStringLiteral("B2"));
    // COALESCE turns an account that was never filled into an empty text, so an untouched expense
    // compares equal to an empty string.
    EXPECT_EQ(scalar(sql, {{"n", aberto}}).toString(), QString());
    EXPECT_EQ(scalar(sql, {{"n", outro}}).toString(), QString());
    // Only the account was edited, yet the payment date reaches the expense too: both travel
    // together whichever of them changed.
    EXPECT_EQ(scalar("SELECT datapag FROM Rirod_Debite WHERE Numero = :n", {{"n", pago1}}).toDate(), QDate::currentDate());

    // Expenses that refuse the update keep the payment's old account too.
    if (db().engine() == db::Engine::SQLite) {
        // SQLite can raise the error in the trigger body, while PostgreSQL needs a trigger
        // function for it. Either way an update of an expense now fails.
        db().exec("CREATE TRIGGER trava_deb BEFORE UPDATE ON Rirod_Debite BEGIN SELECT RAISE(ABORT, 'travado'); END");
    } else {
        db().exec("CREATE FUNCTION trava_deb() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'travado'; END $$ LANGUAGE plpgsql");
        db().exec("CREATE TRIGGER trava_deb BEFORE UPDATE ON Rirod_Debite FOR EACH ROW EXECUTE FUNCTION trava_deb()");
    }
    // Read again after the save, so the previous state holds B2. Going back to CX is then a real
    // change of account, which must touch the paid expenses and so run into the trigger.
    const std::optional<Baixa> anterior = LeBaixa(db(), b);
    ASSERT_TRUE(anterior);
    Baixa nova = *anterior;
    nova.portador = "CX";
    EXPECT_ANY_THROW(GravaEdicaoBaixa(db(), nova, *anterior, {"U1", "Gravar"}, false));
    // The payment itself was not locked by the trigger. That it still has B2 shows that its update
    // was undone together with the refused one of the expenses.
    EXPECT_EQ(scalar("SELECT Portador FROM Rirod_ContPrBx WHERE B_Ident = :k", {{"k", b}}).toString(), QStringLiteral("B2"));
}

// Runs the same steps with the parameter UsaRateioUCusteio absent and then set, and expects the
// same outcome in both passes.
TEST_P(VinculosBaixa, ANewValueDropsTheApportionmentOnlyWithTheSave)
{
    for (const bool custeio : {false, true}) {
        SCOPED_TRACE(custeio);
        // Deleting first keeps a single row for the parameter, whatever was there before. The data
        // module then has to be told to read its parameters again, or the pass would run with the
        // former setting.
        db().exec("DELETE FROM Rirod_Parametros WHERE SiglaParametro = 'UsaRateioUCusteio'");
        if (custeio) db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('UsaRateioUCusteio', 'V')");
        core::datamGer().AtualizarParametros();
        db().exec("DELETE FROM Rirod_ContPrBx");
        const int b = baixa("1");
        // The two lines of 60 and 40 add up to the payment's 100, so a value of 90 no longer
        // matches them.
        db().exec("INSERT INTO Rirod_Rateio_CB_Setor (Setor, Valor_R, Rateio_Or) VALUES ('S1', 60, :b), ('S1', 40, :b)",
                  {{"b", b}});
        // Lines inserted directly do not touch the payment, so its flag is set by hand to make a
        // consistent starting point.
        db().exec("UPDATE Rirod_ContPrBx SET Ident_Rate = 1 WHERE B_Ident = :b", {{"b", b}});
        const QString linhas = "SELECT COUNT(*) FROM Rirod_Rateio_CB_Setor WHERE Rateio_Or = :b";
        auto* w = abre();
        EXPECT_EQ(w->dados->DBText6->text(), QStringLiteral("Sim"));
        type(w, "DBEdit5", "90,00");
        ASSERT_EQ(w->estado(), EstadoBaixas::Editando);
        // The new value is typed but not saved. Removing the lines already here would lose them if
        // the user cancels, which is the next step.
        EXPECT_EQ(scalar(linhas, {{"b", b}}).toInt(), 2);
        ASSERT_TRUE(click(w, "BTcancel"));
        EXPECT_EQ(scalar(linhas, {{"b", b}}).toInt(), 2);
        EXPECT_EQ(scalar("SELECT Ident_Rate FROM Rirod_ContPrBx WHERE B_Ident = :b", {{"b", b}}).toInt(), 1);

        // The same edit again, this time saved: the lines go, the flag returns to 0 and the value
        // becomes 90 together.
        type(w, "DBEdit5", "90,00");
        ASSERT_TRUE(click(w, "BTgrava"));
        ASSERT_EQ(w->estado(), EstadoBaixas::Navegando) << prompts.texts().join('|').toStdString();
        EXPECT_EQ(scalar(linhas, {{"b", b}}).toInt(), 0);
        EXPECT_EQ(scalar("SELECT Ident_Rate FROM Rirod_ContPrBx WHERE B_Ident = :b", {{"b", b}}).toInt(), 0);
        EXPECT_EQ(scalar("SELECT Valor FROM Rirod_ContPrBx WHERE B_Ident = :b", {{"b", b}}).toDouble(), 90.0);
        EXPECT_TRUE(w->dados->DBText6->text().isEmpty());
        // The next pass deletes the payments and opens a window of its own, so this one must not
        // stay on the old rows.
        w->close();
    }
    // The data module outlives the test, so the parameter is removed and read again to leave later
    // tests without it.
    db().exec("DELETE FROM Rirod_Parametros WHERE SiglaParametro = 'UsaRateioUCusteio'");
    core::datamGer().AtualizarParametros();
}

// Covers three deletions: one without links, one with links and one that fails halfway. The first
// calls the data function directly, without the screen and its confirmation.
TEST_P(VinculosBaixa, ADeletionTakesTheReconciliationLinksAlongAndAuditsOnlyWhenThereWereSome)
{
    const QString auditoria = "SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TBaixaCpr' AND Operacao = :o AND par1 = :p";
    const int sem = baixa("1");
    ApagaBaixaTela(db(), sem, false, "U1");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TBaixaCpr'").toInt(), 0);

    const int com = baixa("2");
    // Two links for one payment, but a single audit entry is expected below: the entry belongs to
    // the deletion, not to each link.
    db().exec("INSERT INTO Rirod_ConciliacaoVinculo (IDContPrBx) VALUES (:b), (:b)", {{"b", com}});
    const int outra = baixa("3");
    db().exec("INSERT INTO Rirod_ConciliacaoVinculo (IDContPrBx) VALUES (:b)", {{"b", outra}});
    auto* w = abre();
    ASSERT_TRUE(w->lista().locate("B_Ident", com));
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "Btapaga"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ContPrBx WHERE B_Ident = :b", {{"b", com}}).toInt(), 0);
    // The link that remains is the one of payment 3, which shows that the removal is restricted to
    // the deleted payment.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ConciliacaoVinculo").toInt(), 1);
    EXPECT_EQ(scalar(auditoria, {{"o", QString::fromUtf8("ExcConciliaçao")}, {"p", "ID Baixa: " + QString::number(com)}}).toInt(), 1);

    // A deletion that fails keeps the links of its payment.
    const int cp = cpr();
    // With a receivable attached, deleting the payment also has to update Rirod_ContaPR. That
    // gives the trigger below something to refuse.
    db().exec("UPDATE Rirod_ContPrBx SET Ident_Cpr = :c WHERE B_Ident = :b", {{"c", cp}, {"b", outra}});
    if (db().engine() == db::Engine::SQLite) {
        db().exec("CREATE TRIGGER trava_cpr BEFORE UPDATE ON Rirod_ContaPR BEGIN SELECT RAISE(ABORT, 'travado'); END");
    } else {
        db().exec("CREATE FUNCTION trava_cpr() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'travado'; END $$ LANGUAGE plpgsql");
        db().exec("CREATE TRIGGER trava_cpr BEFORE UPDATE ON Rirod_ContaPR FOR EACH ROW EXECUTE FUNCTION trava_cpr()");
    }
    EXPECT_ANY_THROW(ApagaBaixaTela(db(), outra, false, "U1"));
    // The link is still there after the exception, so its removal belongs to the same transaction
    // as the rest of the deletion.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ConciliacaoVinculo WHERE IDContPrBx = :b", {{"b", outra}}).toInt(), 1);
}

// Follows the button through three states: a payment not saved yet, a saved one that receives an
// apportionment, and one whose lines disappeared behind the screen's back.
TEST_P(VinculosBaixa, TheApportionmentButtonWaitsForTheSaveAndRelocatesThePayment)
{
    const int b = baixa("1");
    baixa("2");
    auto* w = abre();
    // A payment being inserted has no key yet for the lines to refer to. The button therefore
    // gives a message and the dialog is not asked.
    ASSERT_TRUE(click(w, "BtInsere"));
    ASSERT_TRUE(click(w, "SpeedButton13"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Salve os dados da baixa antes de incluir o rateio."));
    EXPECT_TRUE(rateio->pedidos.isEmpty());
    ASSERT_TRUE(click(w, "BTcancel"));

    ASSERT_TRUE(w->lista().locate("B_Ident", b));
    rateio->resposta = true;
    // Plays the user who fills in the dialog: one line for the full 100 and the flag on the
    // payment named in the request.
    rateio->aoAbrir = [this](const core::PedidoRateio& p) {
        db().exec("INSERT INTO Rirod_Rateio_CB_Setor (Setor, Valor_R, Rateio_Or) VALUES ('S1', 100, :b)", {{"b", p.origem}});
        db().exec("UPDATE Rirod_ContPrBx SET Ident_Rate = 1 WHERE B_Ident = :b", {{"b", p.origem}});
    };
    ASSERT_TRUE(click(w, "SpeedButton13"));
    ASSERT_EQ(rateio->pedidos.size(), 1);
    const core::PedidoRateio& p = rateio->pedidos.first();
    EXPECT_EQ(p.modo, 1);
    EXPECT_EQ(p.origem, b);
    // The account text joins document type and number, so FAT and 1 give "FAT-1".
    EXPECT_EQ(p.textoConta, QStringLiteral("FAT-1"));
    EXPECT_EQ(p.valorLiquido, Currency(100));
    EXPECT_TRUE(p.exibe);
    // After a positive answer the screen is on the same payment and not on the second one, and it
    // already shows the flag written by the dialog.
    EXPECT_EQ(w->baixaAtual(), b);
    EXPECT_EQ(w->dados->DBText6->text(), QStringLiteral("Sim"));

    // Lines removed elsewhere: the next search clears the flag of the current payment.
    db().exec("DELETE FROM Rirod_Rateio_CB_Setor");
    w->PageControl1->setCurrentWidget(w->TabSheet2);
    w->filtros->udata->setChecked(false);
    ASSERT_TRUE(click(w, "SpeedButton9"));
    // The search must land on the same payment for the two checks below to mean anything. The flag
    // is 0 in the table and empty in the list, so the correction comes before the list is read.
    const int atual = w->baixaAtual();
    ASSERT_EQ(atual, b);
    EXPECT_EQ(scalar("SELECT Ident_Rate FROM Rirod_ContPrBx WHERE B_Ident = :b", {{"b", b}}).toInt(), 0);
    EXPECT_EQ(w->lista().value("Rateado").toString(), QString());
}

TEST_P(VinculosBaixa, ATransferNamesItsDestinationAccount)
{
    db().exec("UPDATE Rirod_Tipolan SET Tipo = 'P' WHERE Codigo = 'TRANSF'");
    // In a transfer the client column holds the code of the destination account. B2 is an account
    // and no client here, so the name has to come from the bank table.
    baixa("1", QVariant(), "TRANSF", "B2");
    auto* w = abre();
    EXPECT_EQ(w->dados->lblCliente->text(), QStringLiteral("Banco de Destino"));
    EXPECT_EQ(w->dados->DBText1->text(), QStringLiteral("Banco Dois"));
    EXPECT_EQ(w->lista().value("Clifor").toString(), QStringLiteral("Banco Dois"));
    EXPECT_EQ(w->BtGed->text(), QStringLiteral("GED ( 0 )"));
}

// The doubles record what the tabs ask for, first with the menu items enabled and then disabled as
// if both screens were open.
TEST_P(VinculosBaixa, TheExpenseAndTimeSheetScreensOpenOnce)
{
    const int c = cpr();
    baixa("1", c);
    const int deb = debite("S");
    associa(deb, QVariant(), c);
    const int fic = ficha("02:00");
    fatura(c, QVariant(), fic);
    auto* w = abre();
    ASSERT_TRUE(w->vinculos->visiveis().debitesPagos);
    w->vinculos->abreDebite(AbaVinculoBaixa::DebitesPagos);
    w->vinculos->abreFicha();
    EXPECT_EQ(DebiteGravado::pedidos(), QList<int>{deb});
    EXPECT_EQ(FichaGravada::pedidos(), QList<int>{fic});
    // The menu item comes before the screen name in each call, and the screens are shown in the
    // order in which they were asked for.
    EXPECT_EQ(menu->chamadas, (QStringList{"mostra N1Debites TForm_Debite", "mostra FichasTempo1 TForm_ficha"}));
    EXPECT_EQ(w->vinculos->lista(AbaVinculoBaixa::FichasFaturadas).value("Horas").toString(), QStringLiteral("02:00"));

    // Open already: the message, the open one brought up, nothing created.
    menu->chamadas.clear();
    menu->desabilitados = {"N1Debites", "FichasTempo1"};
    w->vinculos->abreDebite(AbaVinculoBaixa::DebitesPagos);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Por favor, encerre a operação com a tela de Debites e tente novamente."));
    w->vinculos->abreFicha();
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Por favor, encerre a operação com a tela de Fichas Tempo e tente novamente."));
    EXPECT_EQ(menu->chamadas, (QStringList{"frente TForm_Debite", "frente TForm_ficha"}));
    // This list was not cleared between the two rounds, so a size of one means that the second
    // request created no screen and searched nothing.
    EXPECT_EQ(DebiteGravado::pedidos().size(), 1);

    // An expense without folder: its folder button does nothing (no
    // folder screen is installed here, so a call would say so).
    db().exec("UPDATE Rirod_Debite SET Pasta = NULL");
    ASSERT_TRUE(w->lista().locate("Numdoc", "1"));
    // The folder was cleared directly in the database, so the tabs have to be read again before
    // they can see the null.
    w->procura();
    // Counting the messages before and after catches any new one, whatever its text.
    const int avisos = prompts.texts().size();
    w->vinculos->abrePasta(AbaVinculoBaixa::DebitesPagos);
    EXPECT_EQ(prompts.texts().size(), avisos);
}

LAVRIX_INSTANTIATE_DB_TEST(VinculosBaixa);

} // namespace
} // namespace lavrix::test
