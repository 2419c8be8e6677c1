// Commissions that follow their receivable, the payment-day rule and the
// entry points of the contract and apportionment screens.
#include "moneytest.h"

#include "core/money/comissoes.h"
#include "core/routines/leiturasdaexecucao.h"
#include "core/serviceregistry.h"
#include "platform/ui/failure.h"

namespace {

using namespace lavrix;
using namespace lavrix::core;
using test::dia;
using test::dinheiro;

// The chosen day is the first in the list strictly after the date, so the 5th itself moves on to
// the 20th; past the last day, the first day of the next month is taken. A semicolon puts the
// payment in the following month: "10;" on 4 May gives 10 June though 10 May is still ahead. Days
// beyond the month's end are cut to its last day, but February stops at 28 even in 2024.
TEST(Diacom, PaymentDayByTheList)
{
    struct Caso {
        const char* lista;
        QDate data;
        QDate esperado;
    } const casos[] = {
        {"5,20", {2024, 5, 3}, {2024, 5, 5}},     {"5,20", {2024, 5, 5}, {2024, 5, 20}},
        {"5,20", {2024, 5, 12}, {2024, 5, 20}},   {"5,20", {2024, 5, 20}, {2024, 6, 5}},
        {"5,20", {2024, 5, 25}, {2024, 6, 5}},    {"10", {2024, 5, 4}, {2024, 5, 10}},
        {"10", {2024, 5, 15}, {2024, 6, 10}},     {"10;", {2024, 5, 4}, {2024, 6, 10}},
        {"10;", {2024, 5, 25}, {2024, 6, 10}},    {"31", {2024, 4, 12}, {2024, 4, 30}},
        {"31", {2024, 2, 12}, {2024, 2, 28}},     {"31", {2023, 2, 12}, {2023, 2, 28}},
        {"30", {2024, 1, 31}, {2024, 2, 28}},     {"5;20", {2024, 5, 12}, {2024, 6, 20}},
        {"", {2024, 5, 12}, {2024, 5, 12}},       {" 5 , 20 ", {2024, 5, 3}, {2024, 5, 5}},
        {"20,5", {2024, 5, 12}, {2024, 6, 20}},   // out of order: the first day, a month on
        {"1,2,3,4,5,6,7,8,9,10,11,12,13,25", {2024, 5, 20}, {2024, 6, 1}}, // the first 13 days only
    };
    for (const Caso& c : casos)
        EXPECT_EQ(diacom(c.data, QString::fromLatin1(c.lista)), c.esperado)
            << c.lista << " " << c.data.toString(Qt::ISODate).toStdString();
    // An entry that is not a number raises an exception rather than being skipped.
    EXPECT_THROW(diacom(QDate(2024, 5, 3), "5,x"), DiacomInvalido);
}

// Runs the commission routines against a real database, with a logged user, the settings that tell
// which receivables are sales, and one holiday. The helpers write commission rows and read them
// back as short strings, so that a test can compare status, value and audit trail at a glance.
class ComissoesTest : public test::MoneyDbTest {
protected:
    void SetUp() override
    {
        MoneyDbTest::SetUp();
        // A return inside the base SetUp leaves only that function. Without this check, a skipped
        // or failed setup would go on to use a database that may not be there.
        if (IsSkipped() || HasFatalFailure()) return;
        // The user's name is part of the expected notes, as in "por ana".
        login("ana", "D8");
        // LanVenda must match the entry type exactly, while Lan_G_Venda names a group by its
        // beginning: "7." covers the "7.20" cancelled below. Diacom "10" makes the 10th the
        // payment day.
        settings({{"LanVenda", "3.01"}, {"Lan_G_Venda", "7."}, {"LanComissao", "COMIS"}, {"Diacom", "10"}});
        // 10 June 2024 (a Monday) is a holiday: payments move to the 11th.
        db().exec("INSERT INTO Rirod_Feriados (Dia, Mes, Descricao) VALUES (10, 6, 'Feriado')");
    }
    // Inserts one payable commission tied to its receivable by Origem_cpr. In these tests status 0
    // is blocked, 2 released, 3 and 4 paid and 5 cancelled. The value may be lower than the
    // original, which is what blocking restores. An empty programada stores no payment date, so
    // that a release has to work it out.
    int comissao(int origem, const char* numdoc, int status, const char* valor, const char* original,
                 const char* pago = "0", QVariant programada = QVariant())
    {
        return conta({{"Tipodoc", "COM"}, {"Tipo", "P"}, {"Tipolan", "COMIS"}, {"Origem_cpr", origem},
                      {"Numdoc", numdoc}, {"Cliente", "ADV1"}, {"Status", status}, {"Valor", m(valor)},
                      {"Valor_Or", m(original)}, {"Valor_pg", m(pago)}, {"Dt_Progr", programada}});
    }
    // The column name is joined into the SQL because a placeholder can bind only values; numdoc is
    // bound. One value is returned, so a test must use each Numdoc only once.
    QVariant campo(const char* numdoc, const char* coluna)
    {
        return db().scalar(QStringLiteral("SELECT ") + coluna + " FROM Rirod_ContaPR WHERE Numdoc = :n",
                           {{"n", numdoc}});
    }
    // Status and value in one string, such as "0 100.00" for a blocked commission of 100.
    QString estado(const char* numdoc)
    {
        return campo(numdoc, "Status").toString() + " " + Currency::fromVariant(campo(numdoc, "Valor")).toString();
    }
    QStringList auditoria()
    {
        // Sorting by id_audit keeps the order of writing, which the tests compare as well as the
        // content.
        db::Query q = db().select("SELECT Operacao, par1, par2, valor FROM Rirod_AUDIT WHERE Arquivo = 'TCpr' "
                                  "ORDER BY id_audit");
        QStringList r;
        while (q.next())
            r << q.text("Operacao") + " " + q.text("par1") + " " + q.text("par2") + " " + q.money("valor").toString();
        return r;
    }
    // Fixed so that notes and dates are predictable: from 15 May 2024 the next 10th is 10 June,
    // the holiday inserted in SetUp.
    const QDateTime agora{QDate(2024, 5, 15), QTime(10, 30, 0)};
    const QString paga = "Uma ou mais Comissões associadas a esta Conta estão baixadas. Nada foi feito a elas";
};

// Blocking takes statuses 1 and 2 back to 0 and restores the original value, so C1 goes from 40 to
// 100. A row already blocked is not touched: C3 keeps its 10, gets no note and no audit row. Each
// changed row leaves two audit rows, the old value under "Alterar" and the new one under "Gravar".
// The paid C4 stays as it is and causes the message.
TEST_P(ComissoesTest, BlockReachesReleasedCommissionsAndAudits)
{
    comissao(900, "C1", 1, "40", "100");
    comissao(900, "C2", 2, "60", "100");
    comissao(900, "C3", 0, "10", "100");
    comissao(900, "C4", 4, "100", "100", "100");
    AlteraComissao(alteracaocomissao::Bloqueia, 900, 0, "3.01", "R", agora);
    EXPECT_EQ(estado("C1"), "0 100.00");
    EXPECT_EQ(estado("C2"), "0 100.00");
    EXPECT_EQ(estado("C3"), "0 10.00");
    EXPECT_EQ(estado("C4"), "4 100.00");
    EXPECT_EQ(campo("C1", "Historico").toString(),
              "\r\nComissao bloqueada em 15/05/2024 10:30:00 por ana devido a reabertura da Conta que a originou.");
    EXPECT_TRUE(campo("C3", "Historico").isNull());
    EXPECT_EQ(auditoria(), (QStringList{"Alterar COM C1 40.00", "Gravar COM C1 100.00", "Alterar COM C2 60.00",
                                        "Gravar COM C2 100.00"}));
    EXPECT_EQ(prompts.texts(), QStringList{paga});
}

// A divisor of 0 releases the whole value and 4 releases a quarter, 100 / 4 = 25. In the third
// case 80 is already paid, so another 25 would make 105, over the original 100, and a full release
// is expected. Only the first case has no payment date, so only its note tells of a recalculation.
// The due date stays on 10 June while the payment moves to the 11th, past the holiday.
TEST_P(ComissoesTest, ReleaseInProportionWithTheNextPaymentDay)
{
    struct Caso {
        int origem;
        const char* valor;
        const char* pago;
        QVariant programada;
        double divisor;
        const char* esperado;
        const char* historico;
        const char* obs;
    } const casos[] = {
        {901, "100", "0", {}, 0, "2 100.00", "\r\n- Comissão liberada em 15/05/2024 10:30:00 por: ana devido a baixa "
         "da Conta que a originou.\r\n- Data de Programação e Vencimento recalculada  em 15/05/2024 10:30:00 por: ana "
         "devido baixa da conta que origiou esta comissao ", ""},
        {902, "100", "0", dia(2024, 6, 11), 4, "2 25.00", "\r\n- Comissao liberada Parcialmente em 15/05/2024 "
         "10:30:00 por: ana devido a baixa parcial da Conta que a originou.", "\r\n -> ATENÇÃO <-   Somente R$ "},
        {903, "100", "80", dia(2024, 6, 11), 4, "2 100.00", "\r\n- Comissão liberada em 15/05/2024 10:30:00 por: ana "
         "devido a baixa da Conta que a originou.", ""},
    };
    for (const Caso& c : casos) {
        // Kept in a named variable because the pointers from constData are valid only while the
        // array lives.
        const QByteArray numdoc = "R" + QByteArray::number(c.origem);
        comissao(c.origem, numdoc.constData(), 0, c.valor, "100", c.pago, c.programada);
        AlteraComissao(alteracaocomissao::Libera, c.origem, c.divisor, "3.01", "R", agora);
        EXPECT_EQ(estado(numdoc.constData()), c.esperado) << c.origem;
        EXPECT_EQ(campo(numdoc.constData(), "Historico").toString(), QString::fromUtf8(c.historico)) << c.origem;
        const QString obs = campo(numdoc.constData(), "Obs").toString();
        // Only the beginning is compared here, since an amount follows it; the checks after the
        // loop cover the amount and the ending for the partial release.
        EXPECT_TRUE(*c.obs ? obs.startsWith(QString::fromUtf8(c.obs)) : obs.isEmpty()) << c.origem;
        EXPECT_EQ(campo(numdoc.constData(), "Dt_Vencim").toDateTime(), dia(2024, 6, 10)) << c.origem;
        EXPECT_EQ(campo(numdoc.constData(), "Dt_Progr").toDateTime(), dia(2024, 6, 11)) << c.origem;
    }
    EXPECT_TRUE(campo("R902", "Obs").toString().endsWith(" poderá ser pago do valor desta comissão"));
    EXPECT_TRUE(campo("R902", "Obs").toString().contains("25,00"));
    EXPECT_TRUE(prompts.records().isEmpty());
}

// The same call on the same paid commission is made twice, first alone and then inside a
// transaction the caller has open. The row is left alone both times, but the message appears only
// the first time.
TEST_P(ComissoesTest, PaidCommissionsAreToldOnlyOutsideTheCallersTransaction)
{
    comissao(904, "P1", 3, "50", "100", "50");
    AlteraComissao(alteracaocomissao::Cancela, 904, 0, "3.01", "R", agora);
    EXPECT_EQ(estado("P1"), "3 50.00");
    EXPECT_EQ(prompts.texts(), QStringList{paga});

    // Without clearing, the first call's message would still be recorded and the check for silence
    // would fail.
    prompts.clear();
    {
        db::Transaction t(db());
        AlteraComissao(alteracaocomissao::Cancela, 904, 0, "3.01", "R", agora);
        t.commit();
    }
    EXPECT_EQ(estado("P1"), "3 50.00");
    EXPECT_TRUE(prompts.records().isEmpty());

    comissao(905, "K1", 2, "50", "100");
    // "7.20" is reached through the group setting "7.". Cancelling sets status 5 and keeps the
    // value at 50, where blocking would have restored 100.
    AlteraComissao(alteracaocomissao::Cancela, 905, 0, "7.20", "R", agora);
    EXPECT_EQ(estado("K1"), "5 50.00");
    EXPECT_TRUE(campo("K1", "Historico").toString().endsWith(
        "Comissao Cancelada em 15/05/2024 10:30:00 por ana devido ao Cancelamento da Conta que a originou."));
}

// Rows are removed whether blocked or released, each leaving a single "Apagar" audit row with its
// value. D3 stays because it is paid, and D4 because it belongs to another receivable.
TEST_P(ComissoesTest, DeleteLeavesOnlyPaidCommissions)
{
    comissao(906, "D1", 0, "10", "10");
    comissao(906, "D2", 2, "20", "20");
    comissao(906, "D3", 4, "30", "30", "30");
    comissao(907, "D4", 0, "40", "40");
    AlteraComissao(alteracaocomissao::Apaga, 906, 0, "3.01", "R", agora);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Origem_cpr = 906").toInt(), 1);
    EXPECT_EQ(estado("D3"), "4 30.00");
    EXPECT_EQ(estado("D4"), "0 40.00");
    EXPECT_EQ(auditoria(), (QStringList{"Apagar COM D1 10.00", "Apagar COM D2 20.00"}));
}

// A batch's commissions read ahead (LeComissoesDaExecucao) release the same
// rows, values, notes and audit rows as each receivable's own read, also for
// a row another user changed after the batch's read.
TEST_P(ComissoesTest, ABatchsReadAheadReleasesAsEachReceivablesOwnRead)
{
    QList<int> origens;
    for (int i = 0; i < 300; ++i) {
        const int origem = 2000 + i;
        origens << origem;
        const QByteArray n = "B" + QByteArray::number(i);
        // Six shapes, fifty receivables of each: no payment date, a date already set, part paid, a
        // paid row beside a blocked one, a status 1 row beside one with four decimals, and no
        // commission at all. That makes 350 commission rows.
        switch (i % 6) {
        case 0: comissao(origem, n + "a", 0, "100", "100"); break;
        case 1: comissao(origem, n + "a", 0, "100", "100", "0", dia(2024, 6, 11)); break;
        case 2: comissao(origem, n + "a", 0, "60", "100", "30"); break;
        case 3:
            comissao(origem, n + "a", 4, "50", "100", "50");
            comissao(origem, n + "b", 0, "50", "100");
            break;
        case 4:
            comissao(origem, n + "a", 1, "40", "100");
            comissao(origem, n + "b", 0, "10.0001", "33.3333");
            break;
        default: break; // no commission
        }
    }
    // Runs the whole batch in a transaction, collects the audit and the commission rows as text,
    // and rolls back, so that both runs start from the same data.
    auto executa = [&](bool antecipada) {
        db::Transaction t(db());
        // The optional creates the read-ahead object only for the run that needs it, before
        // LeComissoesDaExecucao is called, and keeps it alive until the lambda returns.
        std::optional<LeiturasDaExecucao> leituras;
        if (antecipada) {
            leituras.emplace(db());
            LeComissoesDaExecucao(db(), origens);
        }
        // Another user's change after the batch's read.
        db().exec("UPDATE Rirod_ContaPR SET Historico = 'de outro', Valor = 90 WHERE Numdoc = 'B6a'");
        // Every third receivable is released in full with divisor 0; the others take divisors from
        // 1 to 4, for example 2 for i = 1 and 3 for i = 2.
        for (int i = 0; i < origens.size(); ++i)
            AlteraComissao(alteracaocomissao::Libera, origens[i], i % 3 == 0 ? 0 : 1.0 + i % 4, "3.01", "R", agora);
        // Both reads must come before the rollback, which removes the audit rows and the released
        // values.
        QStringList r = auditoria();
        db::Query q = db().select("SELECT Numdoc, Status, Valor, Valor_Or, Valor_pg, Historico, Obs, Dt_Vencim, Dt_Progr "
                                  "FROM Rirod_ContaPR WHERE Tipodoc = 'COM' ORDER BY Cpr_ident");
        while (q.next())
            r << q.text("Numdoc") + "|" + q.text("Status") + "|" + q.money("Valor").toString() + "|" +
                     q.money("Valor_Or").toString() + "|" + q.money("Valor_pg").toString() + "|" + q.text("Historico") +
                     "|" + q.text("Obs") + "|" + q.dateTime("Dt_Vencim").toString(Qt::ISODate) + "|" +
                     q.dateTime("Dt_Progr").toString(Qt::ISODate);
        t.rollback();
        return r;
    };
    const QStringList cadaUma = executa(false);
    // The 350 commission rows alone would not pass 600, so this also proves that audit rows were
    // written and the comparison is not between nearly empty lists.
    ASSERT_GT(cadaUma.size(), 600);
    EXPECT_TRUE(cadaUma.contains("Alterar COM B6a 90.00")); // the changed row as it is now
    EXPECT_EQ(executa(true), cadaUma);
    // The batch has paid commissions too, but both runs are inside a transaction, where no message
    // is shown.
    EXPECT_TRUE(prompts.records().isEmpty());
}

// Three ways to miss: an entry type that is no sale, a payable instead of a receivable, and
// "3.011", which shows that "3.01" is compared whole and not as a beginning.
TEST_P(ComissoesTest, OnlySalesReceivablesReachTheirCommissions)
{
    comissao(908, "N1", 1, "40", "100");
    AlteraComissao(alteracaocomissao::Bloqueia, 908, 0, "9.99", "R", agora);
    AlteraComissao(alteracaocomissao::Bloqueia, 908, 0, "3.01", "P", agora);
    AlteraComissao(alteracaocomissao::Bloqueia, 908, 0, "3.011", "R", agora);
    EXPECT_EQ(estado("N1"), "1 40.00");
    EXPECT_TRUE(auditoria().isEmpty());
}

// F1 comes before F2, whose update the trigger refuses. The checks require F1's value, note and
// audit rows to be undone together with the failed one, so the commissions of a receivable change
// as a group or not at all.
TEST_P(ComissoesTest, AFailedSaveLeavesNoRowChanged)
{
    // Each engine needs its own form: SQLite raises the error in the trigger body, while
    // PostgreSQL needs a function that the trigger calls.
    if (engine() == db::Engine::SQLite)
        db().execBatch("CREATE TRIGGER tr_recusa BEFORE UPDATE ON Rirod_ContaPR WHEN NEW.Numdoc = 'F2' "
                       "BEGIN SELECT RAISE(ABORT, 'recusado'); END;");
    else
        db().execBatch("CREATE FUNCTION fn_recusa() RETURNS trigger AS $$ BEGIN IF NEW.Numdoc = 'F2' THEN "
                       "RAISE EXCEPTION 'recusado'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql; "
                       "CREATE TRIGGER tr_recusa BEFORE UPDATE ON Rirod_ContaPR FOR EACH ROW EXECUTE FUNCTION fn_recusa();");
    comissao(909, "F1", 1, "40", "100");
    comissao(909, "F2", 2, "60", "100");
    // The caller gets ui::Abort, and the user has been shown an error by then, as the last
    // recorded prompt confirms.
    EXPECT_THROW(AlteraComissao(alteracaocomissao::Bloqueia, 909, 0, "3.01", "R", agora), ui::Abort);
    EXPECT_EQ(estado("F1"), "1 40.00");
    EXPECT_TRUE(campo("F1", "Historico").isNull());
    EXPECT_TRUE(auditoria().isEmpty());
    // An ASSERT, because last() on an empty list is not valid.
    ASSERT_FALSE(prompts.records().isEmpty());
    EXPECT_EQ(prompts.records().last().kind, ui::PromptKind::Error);
    // A depth of zero shows that the failure left no transaction open.
    EXPECT_EQ(db().transactionDepth(), 0);
}

// Stands in for the contract screen and only records each request as "numdoc/tipolan".
class ContratosFalsos : public GeradorComissoesFatura {
public:
    void Gera_Comissoes_Fatura(const PedidoComissoesFatura& p) override { pedidos << p.numdoc + "/" + p.tipolan; }
    QStringList pedidos;
};

// Records which dialog was asked for and for which origin. It answers with the request's own
// exibe, so the test can tell that F_Inicia_Rateio passes the dialog's answer on.
class RateiosFalsos : public DialogosRateio {
public:
    bool inicia(DialogoRateio d, const PedidoRateio& p) override
    {
        dialogos << d;
        origens << p.origem;
        return p.exibe;
    }
    QList<DialogoRateio> dialogos;
    QList<int> origens;
};

// Both entry points are called first with nothing installed, when each shows the not-available
// message and the apportionment returns false, and then with the fakes in place.
TEST_P(ComissoesTest, ContractAndApportionmentScreensWhenInstalled)
{
    PedidoComissoesFatura fatura;
    fatura.numdoc = "123";
    fatura.tipolan = "3.01";
    Gera_Comissoes_Fatura(fatura);
    PedidoRateio rateio;
    rateio.origem = 77;
    EXPECT_FALSE(F_Inicia_Rateio(rateio));
    EXPECT_EQ(prompts.texts(), (QStringList{notAvailableMessage(), notAvailableMessage()}));

    auto contratosInstalados = std::make_shared<ContratosFalsos>();
    auto rateiosInstalados = std::make_shared<RateiosFalsos>();
    installService<GeradorComissoesFatura>(contratosInstalados);
    installService<DialogosRateio>(rateiosInstalados);
    // The references stay valid after the services are removed at the end, since the local shared
    // pointers still own the objects.
    ContratosFalsos& contratos = *contratosInstalados;
    RateiosFalsos& rateios = *rateiosInstalados;
    Gera_Comissoes_Fatura(fatura);
    EXPECT_EQ(contratos.pedidos, QStringList{"123/3.01"});
    EXPECT_TRUE(F_Inicia_Rateio(rateio));
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('UsaRateioUCusteio', 'V')");
    // The parameter inserted above takes effect once the parameters are read again; the next call
    // then opens RateioCusteio instead of RateioValor.
    datamGer().AtualizarParametros();
    rateio.exibe = false;
    EXPECT_FALSE(F_Inicia_Rateio(rateio));
    EXPECT_EQ(rateios.dialogos, (QList<DialogoRateio>{DialogoRateio::RateioValor, DialogoRateio::RateioCusteio}));
    EXPECT_EQ(rateios.origens, (QList<int>{77, 77}));
    // Removes the fakes, so that a later test, or this one on another engine, again finds no
    // service installed.
    installService<GeradorComissoesFatura>(nullptr);
    installService<DialogosRateio>(nullptr);
}

// Runs each TEST_P above once per database engine the macro provides; the trigger test has a
// branch for each kind.
LAVRIX_INSTANTIATE_DB_TEST(ComissoesTest);

} // namespace
