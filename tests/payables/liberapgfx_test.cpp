// "Baixa de Conta(s)": the texts and the cheque's total as tables, and the
// dialog through its controls on both engines: the edge cases of a batch,
// a record failing at its insert, another payment between the read and the
// update, a long history, the refusals before the question, the
// recurrence, the screen's grid cleared and searched again, a batch
// cancelled half way, and a block of records against each record's own
// settlement.
#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "liberapgfixture.h"
#include "core/session.h"
#include "payables/data/gravacaocpr.h"
#include "payables/data/liberapgfxdados.h"
#include "payables/rules/liberapgfx.h"
#include "payables/registerpayables.h"
#include "payables/screens/painelcambioliberapgfx.h"
#include "payables/screens/painelpesquisacpr.h"
#include "payables/screens/painelregistrocpr.h"
#include "payables/screens/tform_cpr.h"
#include "payables/screens/tform_liberapgfx.h"
#include "payables/screens/tform_cheque.h"
#include "shell/onmodal.h"
#include "support/screentest.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QTreeView>
#include <functional>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::payables;

namespace {

// Takes a literal with a decimal point, such as "333.3333", and dereferences the parse result
// unchecked, so it is for well-formed constants of the tests. Text as a user types it, with a
// decimal comma, goes through Currency::parseBr instead.
Currency rsfx(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

TEST(LiberapgFXTextos, TheModesAndTheExchangeRefusals)
{
    EXPECT_EQ(TituloLiberapgFX(2), "Baixa de Conta por Faixa");
    EXPECT_EQ(TituloLiberapgFX(3), "Baixa de Conta por Seleção");
    EXPECT_EQ(TextoHistoricoLiberapgFX(2), "- Conta Baixada por Faixa em ");
    EXPECT_EQ(TextoHistoricoLiberapgFX(3), "- Conta Baixada por Seleção em ");
    EXPECT_TRUE(PerguntaLiberapgFX(3).contains("SELECIONADAS na tela"));
    EXPECT_TRUE(PerguntaLiberapgFX(2).endsWith("NÃO prossiga. Continuar?"));
    EXPECT_TRUE(TemAjusteLiberapgFX("Ulmo-SP", DiferencaLiberapgFX::ChequeDaSelecao));
    EXPECT_FALSE(TemAjusteLiberapgFX("Ulmo-BH", DiferencaLiberapgFX::ChequeDaSelecao));
    // The exchange is given either by rate or by date, and only the chosen one is required. By
    // rate, an empty text and "0" are both refused and a missing date doesn't matter; by date, an
    // empty rate passes as long as the date is there.
    const struct {
        bool porValor;
        QDate data;
        const char* valor;
        const char* motivo; // nullptr: accepted
    } casos[] = {
        {true, {}, "", "Falta Vlr.Cambio"},
        {true, {}, "0", "Falta Vlr.Cambio"},
        {true, {}, "5,25", nullptr},
        {false, {}, "5,25", "Falta Dt.Cambio"},
        {false, QDate(2026, 3, 2), "", nullptr},
    };
    for (const auto& c : casos) {
        // A rate that doesn't parse becomes a default Currency, while the raw text travels beside
        // it in the last field, so the rule sees both the number and what was typed.
        CambioLiberapgFX cambio{c.porValor, c.data, Currency::parseBr(QString::fromUtf8(c.valor)).value_or(Currency()), QString::fromUtf8(c.valor)};
        const auto r = RecusaCambioLiberapgFX(cambio);
        // This must stop the test on a mismatch: the next line reads through r, which holds a
        // value only when there was a refusal.
        ASSERT_EQ(r.has_value(), c.motivo != nullptr) << c.valor;
        if (c.motivo) EXPECT_EQ(r->motivo, c.motivo);
    }
}

TEST(LiberapgFXTextos, TheChequeTotal)
{
    // Each row ends with the record's value and what is already paid, and the cheque adds up the
    // open balances: 100 - 0 plus 100 - 30 gives 170. The third row adds 50 - 50 = 0, and the 80
    // of the fourth stays out although it is wholly open.
    const QList<LinhaChequeLiberapgFX> pagar = {
        {"P", "1", 2, 0, rsfx("100"), rsfx("0")},
        {"P", "2", 3, 0, rsfx("100"), rsfx("30")},
        {"P", "3", 4, 0, rsfx("50"), rsfx("50")},   // settled: nothing open
        {"P", "4", 2, 1, rsfx("80"), rsfx("0")},    // sent to the bank
    };
    EXPECT_FALSE(SomaChequeLiberapgFX(pagar, true).recusa);
    EXPECT_EQ(SomaChequeLiberapgFX(pagar, true).total, rsfx("170"));
    // The receivable goes in last, so the refusal has to come even after payables that could be
    // summed. The flag picks the wording: true names the offending record, as the dialog does in
    // mode 3, and false speaks of the selection as a whole, as it does in mode 2.
    QList<LinhaChequeLiberapgFX> comReceber = pagar;
    comReceber << LinhaChequeLiberapgFX{"R", "9", 2, 0, rsfx("10"), rsfx("0")};
    EXPECT_EQ(*SomaChequeLiberapgFX(comReceber, false).recusa,
              "Existem contas a receber na seleção. Impossível imprimir cheque.");
    EXPECT_EQ(*SomaChequeLiberapgFX(comReceber, true).recusa,
              "A CPR 9 não é do tipo a pagar ! \rImpossível imprimir cheque.");
}

// The defaults describe a released receivable (status 2) of R$ 100 with nothing paid and no slip.
// In these tests status 3 is a part-paid record and 4 a settled one. Designated initialisers must
// follow the order of declaration, so a new field's position matters to the calls. A payable needs
// its own tipolan too, because HON is registered as a receivable type.
struct NovaCPRFX {
    const char* numero = "1";
    const char* tipo = "R";
    const char* valor = "100";
    const char* valorPg = "0";
    int status = 2;
    const char* tipolan = "HON";
    const char* cliente = "C1";
    const char* moeda = "R$";
    int boleto = 0;
    // A Tuesday, so the working-day check on programmed dates lets the default record through. The
    // refusal test uses 8 March 2026, a Sunday.
    QDate programacao = QDate(2026, 3, 10);
};

// Gives each test a user, a slip service that records its calls, and the entry types, accounts,
// client and sector that the records point to. The helpers insert a record, open and fill the
// dialog, and then read back what was written, by the record's key.
class LiberapgFXTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure inside the base SetUp returns from that function alone, so it
        // has to be checked here before the database is touched.
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().userCode = "U1";
        boletos = std::make_shared<BoletosQuitadosSpy>();
        core::installService<core::ServicoBoletos>(boletos);
        // These four codes are removed first so that the insert below can't meet rows that already
        // have them. MENS is the one type with Recorrencia set, and the recurrence tests depend on
        // that; TRANSF is the type whose client code is compared with the chosen account.
        db().exec("DELETE FROM Rirod_Tipolan WHERE Codigo IN ('HON', 'DESP', 'MENS', 'TRANSF')");
        db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo, Recorrencia) VALUES ('HON', 'Honorários', 'R', 0), "
                  "('DESP', 'Despesas', 'P', 0), ('MENS', 'Mensalidade', 'R', 1), ('TRANSF', 'Transferência', 'P', 0)");
        // Two accounts in R$ and one in US$. A payment into US is converted from an R$ record,
        // while CX and BB take it unchanged.
        db().exec("INSERT INTO Rirod_Banco (Codigo, Descricao, moeda) VALUES ('CX', 'Caixa', 'R$'), "
                  "('BB', 'Banco', 'R$'), ('US', 'Conta em dólar', 'US$')");
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Razao, Status, TipoCF) VALUES ('C1', 'Cliente Um', 'Ativo', 'A')");
        db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('S1', 'Cível', 1)");
        // Puts the settings that would refuse a batch into their permissive state: no unit
        // required and no closed month. The refusal test switches them on one at a time.
        db().exec("UPDATE Rirod_Default_ SET obriga_unidade = 0, DT_FECHA_FIN = NULL, Notaf = 100, Numcpr = 1000");
    }
    // The installed service and the session are global to the process, so both are reset here;
    // otherwise the next test would start with this one's slip recorder and user.
    void TearDown() override
    {
        ScreenTest::TearDown();
        core::installService<core::ServicoBoletos>(nullptr);
        core::session().clear();
    }

    // Inserts through InsereCPR and returns the new key, by which all the later checks find the
    // record. The account on the record is CX while the dialog is filled with BB by default, so a
    // payment showing BB took it from the dialog. Obs ends in a space because the memo's text is
    // joined straight after it.
    int cpr(const NovaCPRFX& n)
    {
        return InsereCPR(db(), {{"Tipodoc", "FAT"},
                                {"Numdoc", n.numero},
                                {"Cliente", n.cliente},
                                {"Tipo", n.tipo},
                                {"Tipolan", n.tipolan},
                                {"Centro", "S1"},
                                {"Valor", rsfx(n.valor).toVariant()},
                                {"Valor_Or", rsfx(n.valor).toVariant()},
                                {"Valor_pg", rsfx(n.valorPg).toVariant()},
                                {"Moeda", n.moeda},
                                {"Status", n.status},
                                {"Portador", "CX"},
                                {"codigo_boleto", n.boleto},
                                {"Obs", "Obs da conta. "},
                                {"Dt_Digit", QDate(2026, 3, 1).startOfDay()},
                                {"Dt_aceite", QDate(2026, 3, 1).startOfDay()},
                                {"Dt_Vencim", QDate(2026, 3, 10).startOfDay()},
                                {"Dt_Progr", n.programacao.startOfDay()}});
    }

    // prepara runs before the window is shown, so the mode, the records and the currency switch
    // are in place when it appears. pai is the listing screen, for the tests that look at what the
    // dialog does to that screen's grid; without it the dialog works on the given keys alone.
    TForm_LiberapgFX* abre(int modo, const QList<int>& idents, bool moedas = false, QWidget* pai = nullptr)
    {
        auto* w = new TForm_LiberapgFX(pai);
        w->prepara(modo, idents, moedas);
        show(w);
        return w;
    }
    // Document, number, date and account typed.
    void digita(TForm_LiberapgFX* w, const char* conta = "BB", const char* concil = "")
    {
        type(w, "DbEdit1", "DEP");
        type(w, "Edit2", "555");
        type(w, "MaskEdit1", "16/03/2026");
        type(w, "MaskEdit2", concil);
        type(w, "Edit1", conta);
        type(w, "Memo1", "Lote de março");
    }
    // A column name can't be a bound parameter, so it is spliced into the SQL, while the key is
    // bound. Pass literal column names only.
    QVariant coluna(int k, const char* col)
    {
        return scalar(QString("SELECT %1 FROM Rirod_ContaPR WHERE Cpr_ident = :k").arg(col), {{"k", k}});
    }
    // Presumes a single payment for the record: with several, nothing here says which row is read.
    // Check pagamentos() first where the number is in doubt.
    QVariant colunaBaixa(int k, const char* col)
    {
        return scalar(QString("SELECT %1 FROM Rirod_ContPrBx WHERE Ident_Cpr = :k").arg(col), {{"k", k}});
    }
    int pagamentos(int k) { return scalar("SELECT COUNT(*) FROM Rirod_ContPrBx WHERE Ident_Cpr = :k", {{"k", k}}).toInt(); }
    // Collects the reasons for refused or failed settlements, sorted by text and not by time, so
    // it can't prove an order of events. An empty list means that no such audit row was written.
    QStringList motivos()
    {
        QStringList m;
        db::Query q = db().select("SELECT par1 FROM Rirod_AUDIT WHERE Arquivo = 'TBaixa' AND Operacao = 'ErroBx_Fx' "
                                  "ORDER BY 1");
        while (q.next()) m << q.text("par1");
        return m;
    }
    // Makes the database itself refuse the payment row of one record, recognised by its document
    // number, so the failure comes from the engine in the middle of that record's settlement.
    // SQLite takes the condition inside the trigger; PostgreSQL needs a trigger function, where
    // the unquoted column name is folded to lower case.
    void falhaNaBaixaDe(const char* numeroOrigem)
    {
        if (engine() == db::Engine::SQLite) {
            db().exec(QString("CREATE TRIGGER falha_bx BEFORE INSERT ON Rirod_ContPrBx WHEN NEW.NumDocOr = '%1' "
                              "BEGIN SELECT RAISE(ABORT, 'falha simulada'); END")
                          .arg(numeroOrigem));
        } else {
            db().exec(QString("CREATE FUNCTION falha_bx() RETURNS trigger AS $$ BEGIN IF NEW.numdocor = '%1' THEN "
                              "RAISE EXCEPTION 'falha simulada'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql")
                          .arg(numeroOrigem));
            db().exec("CREATE TRIGGER falha_bx BEFORE INSERT ON Rirod_ContPrBx FOR EACH ROW EXECUTE FUNCTION falha_bx()");
        }
    }

    // The same object that is installed as the service: tests read from quitados which slips were
    // closed, and use aoQuitar to make something happen in the middle of a batch.
    std::shared_ptr<BoletosQuitadosSpy> boletos;
};

// One untouched record and one part-paid record, both of 100. The payment must carry the open
// balance, 100 and 100 - 40 = 60, while Valor_pg ends at 100 in both.
TEST_P(LiberapgFXTest, SettlesEachRecordForItsBalance)
{
    const int liberada = cpr({.numero = "1", .valor = "100"});
    const int parcial = cpr({.numero = "2", .tipo = "P", .valor = "100", .valorPg = "40", .status = 3, .tipolan = "DESP"});
    TForm_LiberapgFX* w = abre(3, {liberada, parcial});
    EXPECT_EQ(w->windowTitle(), "Baixa de Conta por Seleção");
    EXPECT_FALSE(find<QWidget>(w, "pnlCambio")->isVisibleTo(w));
    digita(w);
    // The answer is queued before the click, because the question is asked and answered while the
    // click is still running.
    prompts.answer(ui::Answer::Yes);
    EXPECT_TRUE(click(w, "BitBtn1"));
    // A single prompt, the question itself: a batch that goes well shows no closing message.
    EXPECT_EQ(prompts.records().size(), 1u) << prompts.texts().join('|').toStdString();
    EXPECT_EQ(prompts.lastText(), PerguntaLiberapgFX(3));
    EXPECT_EQ(w->baixadas(), 2);
    EXPECT_EQ(w->result(), QDialog::Accepted);
    const struct {
        int k;
        double pago;
    } esperados[] = {{liberada, 100}, {parcial, 60}};
    for (const auto& e : esperados) {
        EXPECT_EQ(coluna(e.k, "Status").toInt(), 4);
        EXPECT_EQ(coluna(e.k, "Baixado").toInt(), 1);
        EXPECT_EQ(coluna(e.k, "Valor_pg").toDouble(), 100.0);
        EXPECT_EQ(coluna(e.k, "Dt_baixa").toDateTime().date(), QDate(2026, 3, 16));
        EXPECT_TRUE(coluna(e.k, "Historico").toString().contains("\r\n- Conta Baixada por Seleção em "));
        EXPECT_TRUE(coluna(e.k, "Historico").toString().endsWith(" por: U1"));
        ASSERT_EQ(pagamentos(e.k), 1);
        EXPECT_EQ(colunaBaixa(e.k, "Valor").toDouble(), e.pago);
        // The records fell due on 10 March and are paid on the 16th, yet the batch charges no
        // interest.
        EXPECT_EQ(colunaBaixa(e.k, "Juros").toDouble(), 0.0);
        EXPECT_EQ(colunaBaixa(e.k, "Portador").toString(), "BB");
        EXPECT_EQ(colunaBaixa(e.k, "Tipodoc").toString(), "DEP");
        EXPECT_EQ(colunaBaixa(e.k, "Numdoc").toString(), "555");
        // The record's own note comes first and the dialog's memo after it, with no separator
        // added.
        EXPECT_EQ(colunaBaixa(e.k, "Obs").toString(), "Obs da conta. Lote de março");
        EXPECT_EQ(colunaBaixa(e.k, "hist_usuario").toString(), "U1");
        EXPECT_EQ(colunaBaixa(e.k, "moeda").toString(), "R$");
        EXPECT_TRUE(colunaBaixa(e.k, "Dt_concil").isNull()); // an empty conciliation date
        // Without MultiplasMoedas: no exchange date nor rate.
        EXPECT_TRUE(colunaBaixa(e.k, "dataCambioBX").isNull());
        EXPECT_TRUE(colunaBaixa(e.k, "valorCambioBX").isNull());
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TBaixa' AND Operacao = 'Inserir'").toInt(), 2);
    EXPECT_TRUE(motivos().isEmpty());
}

TEST_P(LiberapgFXTest, TheEdgeCasesOfABatch)
{
    // The only rate is dated 1 January while the payment is of 16 March, so the latest earlier
    // rate has to be found. US$ 100 at 5 gives the 500 expected in the R$ account.
    db().exec("INSERT INTO Rirod_ValorMoeda (CodigoM, Data, Valor) VALUES ('US$', :d, 5)",
              {{"d", QDate(2026, 1, 1).startOfDay()}});
    // Each case runs a batch of one record. Two of them write no payment, for different reasons:
    // the transfer to its own account leaves an audit reason and a message, while the settled
    // record is passed over with neither.
    const struct {
        const char* nome;
        NovaCPRFX cpr;
        const char* conta;
        const char* concil;
        int pagamentos;
        double valorBaixa;
        const char* motivo;   // the audit row, or nullptr
        const char* mensagem; // the one message besides the question, or nullptr
    } casos[] = {
        {"a foreign record without MultiplasMoedas", {.numero = "31", .valor = "100", .moeda = "US$"}, "BB", "", 1, 500,
         nullptr, nullptr},
        {"a conciliation date", {.numero = "32", .valor = "80"}, "BB", "20/03/2026", 1, 80, nullptr, nullptr},
        {"a transfer to the chosen account",
         {.numero = "33", .tipo = "P", .valor = "70", .tipolan = "TRANSF", .cliente = "BB"}, "BB", "", 0, 0,
         "Erro banco transf",
         "O banco da baixa não pode ser o mesmo cliente da CPR por se tratar de transferência.\rCPR 33"},
        {"a transfer to another account",
         {.numero = "34", .tipo = "P", .valor = "70", .tipolan = "TRANSF", .cliente = "BB"}, "CX", "", 1, 70, nullptr,
         nullptr},
        {"already settled: nothing written", {.numero = "35", .valorPg = "100", .status = 4}, "BB", "", 0, 0, nullptr,
         nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share one database and motivos() reads the whole audit table, so an earlier
        // case's reason would show up in this one.
        db().exec("DELETE FROM Rirod_AUDIT");
        const int k = cpr(c.cpr);
        TForm_LiberapgFX* w = abre(2, {k});
        digita(w, c.conta, c.concil);
        prompts.clear();
        prompts.answer(ui::Answer::Yes);
        EXPECT_TRUE(click(w, "BitBtn1"));
        QStringList textos = prompts.texts();
        textos.removeAll(PerguntaLiberapgFX(2));
        EXPECT_EQ(textos.join('|'), c.mensagem ? QString(c.mensagem) : QString());
        // The dialog closes as accepted even when its one record was refused or skipped, so the
        // result doesn't say that anything was settled; baixadas() and the rows do.
        EXPECT_EQ(w->result(), QDialog::Accepted);
        EXPECT_EQ(pagamentos(k), c.pagamentos);
        EXPECT_EQ(motivos().join('|'), c.motivo ? QString(c.motivo) : QString());
        if (c.pagamentos == 1) {
            EXPECT_EQ(colunaBaixa(k, "Valor").toDouble(), c.valorBaixa);
            EXPECT_EQ(coluna(k, "Status").toInt(), 4);
            // Valor_pg is kept in the record's own currency. The US$ record ends with 100 paid of
            // 100, although its payment row says 500.
            EXPECT_EQ(coluna(k, "Valor_pg").toDouble(), coluna(k, "Valor").toDouble());
            if (*c.concil) EXPECT_EQ(colunaBaixa(k, "Dt_concil").toDateTime().date(), QDate(2026, 3, 20));
        } else {
            // A record without a payment keeps the status it was created with: 2 for the refused
            // transfer, 4 for the one already settled.
            EXPECT_EQ(coluna(k, "Status").toInt(), c.cpr.status);
        }
        delete w;
    }
}

// The failing record stands in the middle, so the test shows both that the settlement before it
// survives the rollback and that the one after it is still tried.
TEST_P(LiberapgFXTest, AFailedRecordIsRolledBackAndTheBatchGoesOn)
{
    const int primeira = cpr({.numero = "41"});
    const int segunda = cpr({.numero = "42"});
    const int terceira = cpr({.numero = "43"});
    falhaNaBaixaDe("42");
    TForm_LiberapgFX* w = abre(3, {primeira, segunda, terceira});
    digita(w);
    prompts.answer(ui::Answer::Yes);
    EXPECT_TRUE(click(w, "BitBtn1"));
    EXPECT_EQ(pagamentos(primeira), 1);
    EXPECT_EQ(coluna(primeira, "Status").toInt(), 4);
    EXPECT_EQ(pagamentos(segunda), 0);
    EXPECT_EQ(coluna(segunda, "Status").toInt(), 2);
    // The record's own update must go back together with its payment; a history line left behind
    // would tell of a settlement that doesn't exist.
    EXPECT_FALSE(coluna(segunda, "Historico").toString().contains("Baixada"));
    EXPECT_EQ(pagamentos(terceira), 1);
    EXPECT_TRUE(prompts.lastText().startsWith("Erro ao realizar a baixa da CPR 42\r")) << prompts.lastText().toStdString();
    EXPECT_TRUE(prompts.lastText().contains("falha simulada"));
    // The error row has to survive the rollback of the record it tells about. It carries the
    // document number in par2 and the record's key, as text, in Cliente.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'ErroBx_Fx' AND par2 = '42' AND Cliente = :k",
                     {{"k", QString::number(segunda)}})
                  .toInt(),
              1);
    // The failed record's own payment row went with it; the others' stay in their order.
    QStringList operacoes;
    db::Query q = db().select("SELECT Operacao FROM Rirod_AUDIT WHERE Arquivo = 'TBaixa' ORDER BY id_audit");
    while (q.next()) operacoes << q.value(0).toString();
    EXPECT_EQ(operacoes, (QStringList{"Inserir", "ErroBx_Fx", "Inserir"}));
    EXPECT_EQ(w->baixadas(), 2);
}

TEST_P(LiberapgFXTest, APaymentByAnotherUserBetweenTheReadAndTheUpdate)
{
    // The first record's slip closing pays the second before its turn comes.
    const int primeira = cpr({.numero = "51", .boleto = 7});
    const int segunda = cpr({.numero = "52"});
    // Runs on the batch's own connection while the first record is being settled, after the dialog
    // has read both. The second was read with 100 open and now has 30 paid, so the payment
    // prepared for it no longer fits. It must be left at 30 and status 3, with a reason in the
    // audit.
    boletos->aoQuitar = [this, segunda](int) {
        db().exec("UPDATE Rirod_ContaPR SET Valor_pg = 30, Status = 3 WHERE Cpr_ident = :k", {{"k", segunda}});
    };
    TForm_LiberapgFX* w = abre(3, {primeira, segunda});
    digita(w);
    prompts.answer(ui::Answer::Yes);
    EXPECT_TRUE(click(w, "BitBtn1"));
    EXPECT_EQ(boletos->quitados, QList<int>{7});
    EXPECT_EQ(coluna(primeira, "Status").toInt(), 4);
    EXPECT_EQ(pagamentos(segunda), 0);
    EXPECT_EQ(coluna(segunda, "Valor_pg").toDouble(), 30.0);
    EXPECT_EQ(coluna(segunda, "Status").toInt(), 3);
    EXPECT_EQ(motivos(), QStringList{MsgCPRAlteradaLiberapgFX});
    EXPECT_EQ(w->baixadas(), 1);
}

// Losing the connection is not one record's failure: the batch must stop instead of going on to
// the next record and reporting an error for each.
TEST_P(LiberapgFXTest, ALostConnectionStopsTheBatch)
{
    // SQLite runs inside the test's process and has no server session that could be ended.
    if (engine() != db::Engine::PostgreSQL) GTEST_SKIP() << "a lost server connection";
    const int primeira = cpr({.numero = "131", .boleto = 9});
    const int segunda = cpr({.numero = "132"});
    // Has to be read on the connection that the dialog will use, because that is the session the
    // second connection ends.
    const int pid = scalar("SELECT pg_backend_pid()").toInt();
    db::Database outra = secondConnection();
    // Holds a reference to the local outra, so it may run only within this test's body. The slip
    // closing places the break inside the first record's settlement.
    boletos->aoQuitar = [&outra, pid](int) { outra.exec("SELECT pg_terminate_backend(:p)", {{"p", pid}}); };
    TForm_LiberapgFX* w = abre(3, {primeira, segunda});
    digita(w);
    prompts.answer(ui::Answer::Yes);
    click(w, "BitBtn1");
    // Even the first record doesn't count, since its settlement was under way when the session
    // ended.
    EXPECT_EQ(w->baixadas(), 0);
    // Unlike a refusal or a cancelled batch, which leave the button ready for another try, a lost
    // connection keeps it disabled while the window stays open.
    EXPECT_FALSE(isEnabled(w, "BitBtn1"));
    EXPECT_TRUE(w->isVisible());
    // Read through the second connection, because the tests' own one is gone.
    EXPECT_EQ(outra.scalar("SELECT COUNT(*) FROM Rirod_ContPrBx").toInt(), 0);
    EXPECT_EQ(outra.scalar("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Status = 4").toInt(), 0);
    for (const QString& texto : prompts.texts()) EXPECT_FALSE(texto.startsWith("Erro ao realizar a baixa"));
    EXPECT_TRUE(prompts.lastText().contains("terminating connection")) << prompts.lastText().toUtf8().toStdString();
}

// Calls the settlement directly with a copy that has gone stale. The copy says that 100 is open,
// another connection then records 25 as paid, and the write must notice the difference, report
// that nothing was written and leave the 25 alone.
TEST_P(LiberapgFXTest, TheRecordChangedOnAnotherConnectionIsLeftAlone)
{
    const int k = cpr({.numero = "53"});
    const QList<CPRLiberapgFX> lidos = LeCPRsLiberapgFX(db(), {k});
    ASSERT_EQ(lidos.size(), 1);
    db::Database outra = secondConnection();
    outra.exec("UPDATE Rirod_ContaPR SET Valor_pg = 25, Status = 3 WHERE Cpr_ident = :k", {{"k", k}});
    GravacaoLiberapgFX g;
    g.registro = lidos[0];
    g.pagamento = BaixaLiberapgFX(lidos[0], {"DEP", "1", "BB", "", QDate(2026, 3, 16).startOfDay(), {}},
                                  {rsfx("100"), "R$", {}, {}}, "U1");
    g.usuario = "U1";
    g.agora = QDate(2026, 3, 16).startOfDay();
    EXPECT_FALSE(BaixaCPRLiberapgFX(db(), g).gravado);
    EXPECT_EQ(pagamentos(k), 0);
    EXPECT_EQ(coluna(k, "Valor_pg").toDouble(), 25.0);
}

// The written rows of a run, keys left out (a payment by its record, its
// lines by their payment's record; audit rows without key and moments).
QStringList linhasEscritasLiberapgFX(db::Database& db)
{
    QStringList r;
    // Turns each row into one "title|column=value" string, so that two runs can be compared line
    // by line. Names are lower-cased because the engines return them in different case, so the
    // names to leave out must be given in lower case. Null gets a mark of its own to keep it apart
    // from an empty text. Every query needs an ORDER BY, since rows are compared by position.
    auto tabela = [&](const char* titulo, const QString& sql, const QSet<QString>& fora) {
        db::Query q = db.select(sql);
        while (q.next()) {
            QStringList valores{QString::fromLatin1(titulo)};
            for (int i = 0; i < q.columnCount(); ++i) {
                const QString nome = q.columnName(i).toLower();
                if (fora.contains(nome)) continue;
                const QVariant v = q.value(i);
                valores << nome + "=" + (v.isNull() ? QString("<nulo>") : v.toString());
            }
            r << valores.join("|");
        }
    };
    // A recurrence's new record takes a key of its own in each run.
    tabela("cpr", "SELECT * FROM Rirod_ContaPR ORDER BY Cpr_ident", {"cpr_ident"});
    tabela("baixa", "SELECT * FROM Rirod_ContPrBx ORDER BY Ident_Cpr", {"b_ident"});
    tabela("rateio",
           "SELECT B.Ident_Cpr, L.Setor, L.Valor_R, L.Unidade, L.TipoLan, L.TipoCusteio, L.CodCusteio "
           "FROM Rirod_Rateio_CB_Setor L JOIN Rirod_ContPrBx B ON B.B_Ident = L.Rateio_Or ORDER BY B.Ident_Cpr, L.Ident_Rat",
           {});
    tabela("auditoria", "SELECT * FROM Rirod_AUDIT ORDER BY id_audit", {"id_audit", "hora", "horaservidor"});
    return r;
}

// Runs the same 300 records twice from the same starting data, first one by one and then in
// blocks, and requires the same written rows. The block path is a faster way to the same result,
// so a change to one path that isn't made in the other shows up here.
TEST_P(LiberapgFXTest, ABlockOfRecordsWritesWhatEachRecordsOwnSettlementWrites)
{
    db().exec("UPDATE Rirod_Default_ SET LanComissao = 'COMIS'");
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('S2', 'Trabalhista', 1)");
    // The commission type was changed directly in the table, so the settings held by the data
    // module are read again before they are used.
    core::datamGer().RefreshSistema();
    QList<int> idents;
    // The remainders mix the cases so that blocks hold unlike records. Record 150, for instance,
    // is a payable (150 % 7 = 3) with 30 already paid (150 % 4 = 2) and the only slip. MENS falls
    // on 7, 57, 107, 207 and 257, all of them released; 157 would be the sixth but is a payable
    // and so DESP.
    for (int i = 0; i < 300; ++i) {
        // NovaCPRFX keeps only a pointer to the number, so this array must live until cpr() has
        // returned.
        const QByteArray n = QByteArray::number(700 + i);
        const bool pagar = i % 7 == 3;
        const int k = cpr({.numero = n.constData(),
                           .tipo = pagar ? "P" : "R",
                           .valor = i % 5 == 1 ? "333.3333" : "100",
                           .valorPg = i % 4 == 2 ? "30" : "0",
                           .status = i % 4 == 2 ? 3 : 2,
                           .tipolan = pagar ? "DESP" : i % 50 == 7 ? "MENS" : "HON",
                           .boleto = i == 150 ? 11 : 0});
        idents << k;
        // Every third record gets two sector lines, 200 in all. They add up to 60 + 40.0001 =
        // 100.0001, not exactly the record's value, so both paths also have to agree on uneven
        // amounts.
        if (i % 3 == 0) {
            db().exec("UPDATE Rirod_ContaPR SET Ident_Rate = 1 WHERE Cpr_ident = :k", {{"k", k}});
            db().exec("INSERT INTO Rirod_Rateio_CPR_Setor (Setor, Valor_R, Rateio_Or) VALUES ('S1', 60, :k), "
                      "('S2', 40.0001, :k)",
                      {{"k", k}});
        }
        // Every second record is the origin of a commission, most of them at status 0 and those
        // with i % 8 = 4 already at 4, so both paths meet the two states.
        if (i % 2 == 0)
            db().exec("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Centro, Valor, Valor_Or, "
                      "Valor_pg, Moeda, Status, Origem_cpr) VALUES ('COM', :n, 'C1', 'P', 'COMIS', 'S1', 10, 10, 0, "
                      "'R$', :s, :k)",
                      {{"n", "C" + n}, {"s", i % 8 == 4 ? 4 : 0}, {"k", k}});
    }
    // Created as a released receivable of 100 with nothing paid (120 % 4 = 0); the end of each run
    // puts it back to exactly that.
    const int alterada = idents[120];
    const DigitadoLiberapgFX d{"DEP", "1", "BB", "", QDate(2026, 3, 16).startOfDay(), {}};
    ContextoValorLiberapgFX contexto;
    contexto.conta = d.portador;
    contexto.moedaConta = MoedaDaConta(db(), d.portador);
    contexto.dtBaixa = d.dtBaixa;
    contexto.hoje = QDate(2026, 3, 16);
    db::Database outra = secondConnection();
    int blocosGravados = 0;
    auto executa = [&](bool emBlocos) {
        const QSet<QString> recorrentes = TiposLanRecorrentes(db());
        const QList<CPRLiberapgFX> registros = LeCPRsLiberapgFX(db(), idents);
        // Another user's payment after the read: that record is left alone.
        outra.exec("UPDATE Rirod_ContaPR SET Valor_pg = 25, Status = 3 WHERE Cpr_ident = :k", {{"k", alterada}});
        db::Transaction todo(db());
        int baixadas = 0;
        {
            LoteLiberapgFX lote(db(), registros);
            QList<GravacaoLiberapgFX> bloco;
            // Writes the waiting records and empties the block. A lone record takes the single
            // path, and so does the whole block when the block write returns false, as happens
            // with the changed record. That falling back needs a refused block to leave nothing
            // behind, or its records would be settled twice.
            auto gravaBloco = [&] {
                if (bloco.size() > 1 && BaixaBlocoLiberapgFX(db(), bloco)) {
                    baixadas += int(bloco.size());
                    ++blocosGravados;
                } else
                    for (const GravacaoLiberapgFX& g : bloco) baixadas += BaixaCPRLiberapgFX(db(), g).gravado ? 1 : 0;
                bloco.clear();
            };
            for (int i = 0; i < registros.size(); ++i) {
                // The moment is built from the payment date plus i seconds instead of the clock,
                // so both runs write the same times and can be compared.
                const GravacaoLiberapgFX g = GravacaoDaCPRLiberapgFX(db(), registros[i], d, contexto, modofx::Selecao,
                                                                     "U1", d.dtBaixa.addSecs(i), recorrentes);
                // A record that can't share a block first has the waiting ones written, so that
                // records are settled, and audit rows numbered, in the same order as one by one.
                if (!emBlocos || !EmBlocoLiberapgFX(g)) {
                    gravaBloco();
                    baixadas += BaixaCPRLiberapgFX(db(), g).gravado ? 1 : 0;
                    continue;
                }
                bloco << g;
                if (bloco.size() >= kRegistrosPorBlocoLiberapgFX) gravaBloco();
            }
            // The last block is seldom full, and without this its records would never be written.
            gravaBloco();
            lote.confirma();
        }
        QStringList linhas = linhasEscritasLiberapgFX(db());
        linhas.prepend(QString("baixadas=%1").arg(baixadas));
        // The rows had to be collected before this point: the rollback takes away the whole run,
        // so the second one starts from the same data.
        todo.rollback();
        outra.exec("UPDATE Rirod_ContaPR SET Valor_pg = 0, Status = 2 WHERE Cpr_ident = :k", {{"k", alterada}});
        return linhas;
    };
    const QStringList umAUm = executa(false);
    const QStringList emBlocos = executa(true);
    // 300 records less the one that was changed after the read.
    EXPECT_EQ(umAUm.first(), "baixadas=299");
    // The block with the changed record went one by one; the others whole.
    EXPECT_GE(blocosGravados, 2);
    // Guards against an empty comparison: if no sector lines were written at all, both runs would
    // still agree.
    EXPECT_GT(umAUm.filter("rateio|").size(), 150);
    EXPECT_EQ(umAUm.size(), emBlocos.size());
    // Stops at the shorter list, so that a difference in length is reported above instead of
    // reading past the end, and at the first row that differs.
    for (int i = 0; i < std::min(umAUm.size(), emBlocos.size()); ++i)
        ASSERT_EQ(umAUm[i].toStdString(), emBlocos[i].toStdString()) << i;
}

// A history of 9000 characters must be kept whole, with the new line added at its end. The added
// part holds a single line break, the one it begins with.
TEST_P(LiberapgFXTest, ALongHistoryGrowsByOneLine)
{
    const int k = cpr({.numero = "61"});
    const QString longo = QString(9000, QLatin1Char('h'));
    db().exec("UPDATE Rirod_ContaPR SET Historico = :h WHERE Cpr_ident = :k", {{"h", longo}, {"k", k}});
    TForm_LiberapgFX* w = abre(2, {k});
    digita(w);
    prompts.answer(ui::Answer::Yes);
    EXPECT_TRUE(click(w, "BitBtn1"));
    const QString h = coluna(k, "Historico").toString();
    EXPECT_TRUE(h.startsWith(longo));
    const QString linha = h.mid(longo.size());
    EXPECT_TRUE(linha.startsWith("\r\n- Conta Baixada por Faixa em ")) << linha.toStdString();
    EXPECT_EQ(linha.count("\r\n"), 1);
}

TEST_P(LiberapgFXTest, TheRefusalsBeforeTheQuestionWriteOnlyTheirAuditRows)
{
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('MultiplasMoedas', 'V')");
    const int k = cpr({.numero = "71"});
    const int domingo = cpr({.numero = "72", .programacao = QDate(2026, 3, 8)});
    // Each case starts from a dialog filled in properly and then spoils one thing, so the refusal
    // can only come from that. Every one must show its one message, write its one audit row and
    // leave the dialog open for correction.
    const struct {
        const char* nome;
        QList<int> idents;
        std::function<void(TForm_LiberapgFX*)> prepara;
        const char* mensagem;
        const char* motivo;
    } casos[] = {
        {"no record", {}, [](TForm_LiberapgFX*) {}, "Nenhuma CPR selecionada !", "Sem CPR"},
        {"the date", {k}, [this](TForm_LiberapgFX* w) { find<QLineEdit>(w, "MaskEdit1")->setText("31/02/2026"); }, "Data inválida !",
         "Dt invalida"},
        {"the conciliation date", {k}, [this](TForm_LiberapgFX* w) { find<QLineEdit>(w, "MaskEdit2")->setText("40/03/2026"); },
         "Data de conciliação inválida !", "Erro Dt.Concil."},
        {"the account", {k}, [this](TForm_LiberapgFX* w) { type(w, "Edit1", ""); },
         "Todos os dados precisam ser preenchidos", "Faltam dados"},
        {"a programmed date on a Sunday", {k, domingo}, [](TForm_LiberapgFX*) {},
         "A data de programação só é valida quando trata-se de dia útil.CPR ( 72 )", "Erro Dt.Progr."},
        {"no exchange rate", {k},
         [this](TForm_LiberapgFX* w) {
             // Index 1 is the exchange by rate, which makes the rate the required field. The case
             // after it leaves the box alone and so needs the date.
             find<QComboBox>(w, "tipoCambio")->setCurrentIndex(1);
             type(w, "vrCambio", "0");
         },
         "Não foi informado o valor de câmbio.", "Falta Vlr.Cambio"},
        {"no exchange date", {k}, [this](TForm_LiberapgFX* w) { type(w, "dtCambio", ""); },
         "Não foi informada a data de câmbio.", "Falta Dt.Cambio"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        db().exec("DELETE FROM Rirod_AUDIT");
        TForm_LiberapgFX* w = abre(3, c.idents, true);
        EXPECT_TRUE(find<QWidget>(w, "pnlCambio")->isVisibleTo(w));
        digita(w);
        // Has to follow digita, which would otherwise fill the spoiled field in again.
        c.prepara(w);
        prompts.clear();
        EXPECT_TRUE(click(w, "BitBtn1"));
        EXPECT_EQ(prompts.texts(), QStringList{c.mensagem});
        EXPECT_EQ(motivos(), QStringList{c.motivo});
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT").toInt(), 1);
        EXPECT_TRUE(isEnabled(w, "BitBtn1"));
        EXPECT_TRUE(w->isVisible());
        delete w;
    }
    // The closed month, then the unit the settings ask for.
    db().exec("UPDATE Rirod_Default_ SET DT_FECHA_FIN = :d", {{"d", QDate(2026, 3, 31).startOfDay()}});
    db().exec("DELETE FROM Rirod_AUDIT");
    TForm_LiberapgFX* w = abre(3, {k});
    digita(w);
    EXPECT_TRUE(click(w, "BitBtn1"));
    EXPECT_EQ(motivos(), QStringList{"Erro Dt.Fecha 2"});
    // The closing date is lifted in the same step, since it would refuse the batch by itself.
    // cpr() gives its records no unit, so record 71 is the one named.
    db().exec("UPDATE Rirod_Default_ SET DT_FECHA_FIN = NULL, obriga_unidade = 1");
    db().exec("DELETE FROM Rirod_AUDIT");
    delete w;
    w = abre(3, {k});
    digita(w);
    prompts.clear();
    EXPECT_TRUE(click(w, "BitBtn1"));
    EXPECT_EQ(prompts.lastText(), "\"Unidade\" é obrigatória na CPR ( 71 )");
    EXPECT_EQ(motivos(), QStringList{"Sem unidade"});
    // The question declined: nothing at all.
    db().exec("UPDATE Rirod_Default_ SET obriga_unidade = 0");
    // Empties the audit, so that the count of zero below speaks of the declined question alone.
    db().exec("DELETE FROM Rirod_AUDIT");
    delete w;
    w = abre(3, {k});
    digita(w);
    prompts.answer(ui::Answer::No);
    EXPECT_TRUE(click(w, "BitBtn1"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT").toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ContPrBx").toInt(), 0);
    EXPECT_TRUE(isEnabled(w, "BitBtn1"));
}

// The payment is made in the account's currency. By rate, 500 / 5 = 100; by date, 2 March finds
// the rate of 4 from the day before, and 400 / 4 = 100.
TEST_P(LiberapgFXTest, ForeignAccountUnderMultipleCurrencies)
{
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('MultiplasMoedas', 'V')");
    db().exec("INSERT INTO Rirod_ValorMoeda (CodigoM, Data, Valor) VALUES ('US$', :d, 4)",
              {{"d", QDate(2026, 3, 1).startOfDay()}});
    const int porValor = cpr({.numero = "81", .valor = "500"});
    const int porData = cpr({.numero = "82", .valor = "400"});
    const int mesma = cpr({.numero = "83", .valor = "50"});
    TForm_LiberapgFX* w = abre(3, {porValor}, true);
    // The exchange date starts as today, so a test that depends on a rate has to type its own
    // date.
    EXPECT_EQ(find<QLineEdit>(w, "dtCambio")->text(), QDate::currentDate().toString("dd/MM/yyyy"));
    digita(w, "US");
    find<QComboBox>(w, "tipoCambio")->setCurrentIndex(1);
    type(w, "vrCambio", "5,00");
    prompts.answer(ui::Answer::Yes);
    EXPECT_TRUE(click(w, "BitBtn1"));
    EXPECT_EQ(colunaBaixa(porValor, "Valor").toDouble(), 100.0);
    EXPECT_EQ(colunaBaixa(porValor, "moeda").toString(), "US$");
    EXPECT_EQ(colunaBaixa(porValor, "valorCambioBX").toDouble(), 5.0);
    delete w;

    w = abre(3, {porData}, true);
    digita(w, "US");
    type(w, "dtCambio", "02/03/2026");
    prompts.answer(ui::Answer::Yes);
    EXPECT_TRUE(click(w, "BitBtn1"));
    EXPECT_EQ(colunaBaixa(porData, "Valor").toDouble(), 100.0);
    EXPECT_EQ(colunaBaixa(porData, "valorCambioBX").toDouble(), 4.0);
    EXPECT_EQ(colunaBaixa(porData, "dataCambioBX").toDateTime().date(), QDate(2026, 3, 2));
    delete w;

    w = abre(3, {mesma}, true);
    digita(w, "BB");
    prompts.answer(ui::Answer::Yes);
    EXPECT_TRUE(click(w, "BitBtn1"));
    EXPECT_EQ(colunaBaixa(mesma, "Valor").toDouble(), 50.0);
    // When the account has the record's currency the amount isn't converted: the rate is written
    // as 1 and the exchange date is the payment's own, not the one shown in the dialog.
    EXPECT_EQ(colunaBaixa(mesma, "valorCambioBX").toDouble(), 1.0);
    EXPECT_EQ(colunaBaixa(mesma, "dataCambioBX").toDateTime().date(), QDate(2026, 3, 16));
}

// Both records have the recurring type and both are settled, but only the one that was still
// released gives rise to a new record; a part-paid one doesn't.
TEST_P(LiberapgFXTest, TheRecurrenceOfAReleasedRecordOnly)
{
    const int liberada = cpr({.numero = "91", .tipolan = "MENS"});
    const int parcial = cpr({.numero = "92", .valorPg = "10", .status = 3, .tipolan = "MENS"});
    TForm_LiberapgFX* w = abre(3, {liberada, parcial});
    digita(w);
    prompts.answer(ui::Answer::Yes);
    EXPECT_TRUE(click(w, "BitBtn1"));
    EXPECT_EQ(prompts.records().size(), 1u) << prompts.texts().join('|').toStdString();
    EXPECT_EQ(coluna(liberada, "Status").toInt(), 4);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Historico LIKE 'Conta inserida por recorrência%'").toInt(), 1);
    // The new record's history ends with the key of the record it came from, so this shows that
    // the released one was the origin. The key is bound as text because it is joined to the
    // pattern.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Historico LIKE '%Ident = ' || :k || ')'",
                     {{"k", QString::number(liberada)}})
                  .toInt(),
              1);
}

TEST_P(LiberapgFXTest, FromTheScreenTheGridIsClearedAndSearchedAgain)
{
    core::datamGer().RefreshSistema();
    registerPayables();
    const int a = cpr({.numero = "101"});
    const int b = cpr({.numero = "102"});
    auto* tela = show(new TForm_cpr);
    ASSERT_TRUE(tela->Inicia("R"));
    tela->pesquisa->udata->setChecked(false);
    ASSERT_TRUE(click(tela->pesquisa, "procb"));
    ASSERT_EQ(tela->cpr().recordCount(), 2);
    QTreeView* v = tela->cxGridCprDBTableView->view();
    v->selectionModel()->select(v->model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // The search decides which record is listed first, so the selected key is read from the grid
    // instead of being taken to be a.
    const int selecionada = tela->cpr().valueAt(0, "Cpr_ident").toInt();
    TForm_LiberapgFX* w = abre(3, {selecionada}, false, tela);
    digita(w);
    prompts.answer(ui::Answer::Yes);
    EXPECT_TRUE(click(w, "BitBtn1"));
    EXPECT_TRUE(ui_common::linhasSelecionadas(tela->cxGridCprDBTableView).isEmpty());
    const int outra = selecionada == a ? b : a;
    for (int i = 0; i < tela->cpr().recordCount(); ++i) {
        const int k = tela->cpr().valueAt(i, "Cpr_ident").toInt();
        EXPECT_EQ(tela->cpr().valueAt(i, "Status").toInt(), k == outra ? 2 : 4); // the listing read again
    }
}

TEST_P(LiberapgFXTest, ACancelledBatchWritesNothingAndKeepsTheSelection)
{
    core::datamGer().RefreshSistema();
    registerPayables();
    for (int i = 0; i < 6; ++i) {
        // Every record is created as 140 and then numbered 141 to 146, so no two share a document
        // number.
        const int k = cpr({.numero = "140"});
        db().exec("UPDATE Rirod_ContaPR SET Numdoc = :n WHERE Cpr_ident = :k", {{"n", QString::number(141 + i)}, {"k", k}});
        db().exec("INSERT INTO Rirod_Rateio_CPR_Setor (Setor, Valor_R, Rateio_Or) VALUES ('S1', 100, :k)", {{"k", k}});
    }
    auto* tela = show(new TForm_cpr);
    ASSERT_TRUE(tela->Inicia("R"));
    tela->pesquisa->udata->setChecked(false);
    ASSERT_TRUE(click(tela->pesquisa, "procb"));
    ASSERT_EQ(tela->cpr().recordCount(), 6);
    QTreeView* v = tela->cxGridCprDBTableView->view();
    v->selectAll();
    QList<int> selecionadas;
    for (int i = 0; i < 6; ++i) selecionadas << tela->cpr().valueAt(i, "Cpr_ident").toInt();
    // Takes the fields that a settlement changes on the records, and the number of payments,
    // sector lines and audit rows. Equal pictures before and after mean that the cancelled batch
    // left no trace in them.
    const auto retrato = [this] {
        QStringList l;
        db::Query q = db().select("SELECT Cpr_ident, Status, Valor_pg, Baixado, Dt_baixa, Historico FROM Rirod_ContaPR "
                                  "ORDER BY Cpr_ident");
        while (q.next())
            for (int c = 0; c < 6; ++c) l << q.value(c).toString();
        for (const char* tabela : {"Rirod_ContPrBx", "Rirod_Rateio_CB_Setor", "Rirod_AUDIT"})
            l << scalar(QString("SELECT COUNT(*) FROM %1").arg(tabela)).toString();
        return l;
    };
    const QStringList antes = retrato();
    TForm_LiberapgFX* w = abre(3, selecionadas, false, tela);
    digita(w);
    auto* barra = find<QProgressBar>(w, "pbProgresso");
    int vistos = 0;
    bool cancela = true;
    // Clicks cancel from inside the progress signal, so the request comes while the batch is
    // running with three of the six records done. The largest value is kept, so a bar set back
    // afterwards doesn't hide how far it got. Both variables are captured by reference, which lets
    // the second run reuse this connection without cancelling.
    QObject::connect(barra, &QProgressBar::valueChanged, w, [&](int feitos) {
        vistos = std::max(vistos, feitos);
        if (cancela && feitos == 3) EXPECT_TRUE(click(w, "btnCancelar"));
    });
    prompts.answer(ui::Answer::Yes);
    EXPECT_TRUE(click(w, "BitBtn1"));
    EXPECT_EQ(vistos, 3);
    EXPECT_EQ(prompts.lastText(), "Baixa cancelada: nenhuma conta foi baixada.");
    // The three records that were already counted are undone as well: a batch is kept whole or not
    // at all.
    EXPECT_EQ(retrato(), antes);
    EXPECT_EQ(w->baixadas(), 0);
    EXPECT_TRUE(w->isVisible());
    EXPECT_NE(w->result(), QDialog::Accepted);
    EXPECT_TRUE(isEnabled(w, "BitBtn1"));
    EXPECT_FALSE(find<QWidget>(w, "pnlProgresso")->isVisible());
    // The selection stays, so the user can run the same batch again at once.
    EXPECT_EQ(ui_common::linhasSelecionadas(tela->cxGridCprDBTableView).size(), 6);
    // Run again to the end, the bar counts every record.
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    vistos = 0;
    cancela = false;
    EXPECT_TRUE(click(w, "BitBtn1"));
    EXPECT_EQ(vistos, 6);
    EXPECT_EQ(w->baixadas(), 6);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Status = 4").toInt(), 6);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Rateio_CB_Setor").toInt(), 6);
}

TEST_P(LiberapgFXTest, ADuplicateIsSkippedUnderItsParameter)
{
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('VerificarDuplicidadeCPR', 'V')");
    // The parameter was written straight to the table, so the values held by the data module have
    // to be read again; the same goes for its removal below.
    core::datamGer().AtualizarParametros();
    const int a = cpr({.numero = "121"});
    // Not part of the batch: its mere presence makes the first record a duplicate, although value
    // and status differ.
    cpr({.numero = "121", .valor = "50", .status = 0}); // the same document, client, kind, sector and entry type
    const int b = cpr({.numero = "122"});
    TForm_LiberapgFX* w = abre(2, {a, b});
    digita(w);
    prompts.answer(ui::Answer::Yes);
    EXPECT_TRUE(click(w, "BitBtn1"));
    // Removed before the assertions, since a failing ASSERT leaves the test at once and the data
    // module would go on holding the parameter.
    db().exec("DELETE FROM Rirod_Parametros WHERE SiglaParametro = 'VerificarDuplicidadeCPR'");
    core::datamGer().AtualizarParametros();
    // The question and the notice about the duplicate. The size must be certain before the second
    // entry is read.
    ASSERT_EQ(prompts.records().size(), 2u);
    EXPECT_EQ(prompts.records()[1].kind, ui::PromptKind::Information);
    EXPECT_TRUE(prompts.records()[1].text.contains("\r\n[Baixa por faixa]\r\n"));
    EXPECT_EQ(pagamentos(a), 0);
    EXPECT_EQ(pagamentos(b), 1);
    EXPECT_EQ(motivos(), QStringList{"Duplicidade"});
}

TEST_P(LiberapgFXTest, TheChequeOfTheSelectedPayables)
{
    registerPayables();
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Razao, Status, TipoCF) VALUES ('F1', 'Fornecedor Um Ltda', 'Ativo', 'F')");
    const int a = cpr({.numero = "111", .tipo = "P", .valor = "100", .tipolan = "DESP", .cliente = "F1"});
    const int b = cpr({.numero = "112", .tipo = "P", .valor = "80", .valorPg = "30", .status = 3, .tipolan = "DESP",
                       .cliente = "F1"});
    const int receber = cpr({.numero = "113", .valor = "10"});
    TForm_LiberapgFX* w = abre(3, {a, b});
    // The date is all the cheque needs; document, number and account stay empty.
    type(w, "MaskEdit1", "16/03/2026");
    QString valor, data;
    // Must exist before the click, which doesn't return while the cheque window is open. It copies
    // the two fields and then closes the window.
    test::OnModal<TForm_cheque> cheque([&](TForm_cheque* c) {
        valor = c->findChild<QLineEdit*>("valor")->text();
        data = c->findChild<QLineEdit*>("Data")->text();
        c->reject();
    });
    EXPECT_TRUE(click(w, "btcheque"));
    EXPECT_EQ(cheque.seen(), 1);
    EXPECT_EQ(prompts.texts(), QStringList{AvisoChequeLiberapgFX(3)});
    // The open balances, 100 + (80 - 30), not the records' full values.
    EXPECT_EQ(valor, "150,00");
    EXPECT_EQ(data, "16/03/2026");
    delete w;
    // A receivable in the selection refuses the cheque.
    w = abre(3, {a, receber});
    prompts.clear();
    EXPECT_TRUE(click(w, "btcheque"));
    EXPECT_EQ(prompts.lastText(), "A CPR 113 não é do tipo a pagar ! \rImpossível imprimir cheque.");
}

TEST_P(LiberapgFXTest, AReceivableOnTheScreenRefusesTheChequeAndGoesBackToTheFirstRecord)
{
    core::datamGer().RefreshSistema();
    registerPayables();
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Razao, Status, TipoCF) VALUES ('F1', 'Fornecedor Um Ltda', 'Ativo', 'F')");
    const int p1 = cpr({.numero = "131", .tipo = "P", .valor = "100", .tipolan = "DESP", .cliente = "F1"});
    const int p2 = cpr({.numero = "132", .tipo = "P", .valor = "40", .tipolan = "DESP", .cliente = "F1"});
    const int receber = cpr({.numero = "133", .valor = "10"});
    auto* tela = show(new TForm_cpr);
    ASSERT_TRUE(tela->Inicia("P"));
    tela->pesquisa->udata->setChecked(false);
    auto lista = [&](TipoPesquisaCPR tipo, int linhas) {
        tela->pesquisa->defineTipo(tipo);
        EXPECT_TRUE(click(tela->pesquisa, "procb"));
        EXPECT_EQ(tela->cpr().recordCount(), linhas);
    };
    // Finds the row by key, since the order of the listing isn't fixed here; -1 when the record
    // isn't listed.
    auto linhaDe = [&](int k) {
        for (int i = 0; i < tela->cpr().recordCount(); ++i)
            if (tela->cpr().valueAt(i, "Cpr_ident").toInt() == k) return i;
        return -1;
    };
    // One handler serves all the cases, so seen() keeps growing and is compared with the running
    // count in vistos.
    test::OnModal<TForm_cheque> cheque([&](TForm_cheque* c) { c->reject(); });
    const struct {
        const char* nome;
        int modo;
        TipoPesquisaCPR tipo;
        int selecionada; // the grid row selected, by record; 0: none
        const char* recusa; // nullptr: the cheque opens
        bool primeira;      // the screen goes back to its first record
    } casos[] = {
        {"range over the screen with a receivable", 2, TipoPesquisaCPR::Todos, 0,
         "Existem contas a receber na seleção. Impossível imprimir cheque.", true},
        {"a selected receivable", 3, TipoPesquisaCPR::Todos, receber,
         "A CPR 133 não é do tipo a pagar ! \rImpossível imprimir cheque.", false},
        {"payables only", 2, TipoPesquisaCPR::Pagar, 0, nullptr, false},
    };
    int vistos = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        lista(c.tipo, c.tipo == TipoPesquisaCPR::Todos ? 3 : 2);
        // The current record: the last one; then the selected row.
        const int atual = tela->cpr().recordCount() - 1;
        // Starts from the last row, so that a return to the first one can be seen; with a single
        // row the two would be the same, which the next line rules out.
        tela->cpr().setRow(atual);
        ASSERT_NE(atual, 0);
        QTreeView* v = tela->cxGridCprDBTableView->view();
        v->selectionModel()->clearSelection();
        // Selecting through the selection model leaves the current row where it is, so selection
        // and current record stay two separate things.
        if (c.selecionada)
            v->selectionModel()->select(v->model()->index(linhaDe(c.selecionada), 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // The range cases pass all three keys, the receivable's too. With payables only on the
        // screen the cheque still opens, so in this mode the screen's rows decide, not the keys.
        TForm_LiberapgFX* w = abre(c.modo, c.selecionada ? QList<int>{c.selecionada} : QList<int>{p1, p2, receber},
                                   false, tela);
        type(w, "MaskEdit1", "16/03/2026");
        prompts.clear();
        EXPECT_TRUE(click(w, "btcheque"));
        if (c.recusa) {
            EXPECT_EQ(prompts.lastText(), QString::fromUtf8(c.recusa));
            EXPECT_EQ(prompts.records().back().kind, ui::PromptKind::Error);
        } else {
            EXPECT_EQ(cheque.seen(), ++vistos);
        }
        EXPECT_EQ(cheque.seen(), vistos);
        // Only the refusal over the whole range leaves the screen on its first record; a refused
        // selection and an opened cheque keep the current one.
        EXPECT_EQ(tela->cpr().row(), c.primeira ? 0 : atual);
        delete w;
    }
}

// A TEST_P suite has no runs until it is instantiated; this creates them for the database engines.
LAVRIX_INSTANTIATE_DB_TEST(LiberapgFXTest);

} // namespace
