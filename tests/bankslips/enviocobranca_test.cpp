// The collection remittance after the search, on both engines: the filters
// and the totals, the selection with its limit and its refused titles, the
// borderô codes with their counter and audit rows, and the confirmation that
// moves each work row into its receivable (found by its key, so a partly
// paid one is confirmed), grouped rows through the receivables recorded
// with them, and the programmed date across a weekend and a holiday.
#include "support/dbtest.h"

#include "bankslips/data/conveniocobrancadados.h"
#include "bankslips/data/enviocobrancadados.h"
#include "bankslips/rules/enviocobranca.h"
#include "platform/db/query.h"

namespace lavrix::bankslips::enviocobranca_test {

namespace {
// Decodes as UTF-8, so accented literals such as "não" compare equal to the messages under test.
QString u(const char* t) { return QString::fromUtf8(t); }
// The parse result is dereferenced without a check, so pass only literals that parse as an amount.
Currency reais(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }
} // namespace

// SetUp writes one bank account, three parties and a holiday. The tests then add receivables with
// receber, choose them with seleciona and confirm them with pedido, and read the outcome back
// through campo and contagem.
class EnvioCobranca : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Several expectations rest on these values. C1 (type C) and C2 (type A) are listed by the
        // search while F1 (type F) is not. Bordero 41 is the number the next borderô code is built
        // from, and Saldo 2.9 decides how many days the programmed date moves.
        db().execBatch(u("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF, Cob_Cidade, Cob_UF) VALUES "
                         "('C1', 'Um', 'Cliente Um', 'Ativo', 'C', 'Recife', 'PE');"
                         "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF, Cob_Cidade, Cob_UF) VALUES "
                         "('C2', 'Dois', 'Cliente Dois', 'Ativo', 'A', 'Natal', 'RN');"
                         "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) VALUES "
                         "('F1', 'Forn', 'Fornecedor', 'Ativo', 'F');"
                         "INSERT INTO RIROD_COBRANCA (Codigo, Numero, Nome, Agencia, Conta, DVConta, Bordero, TipoContrato) "
                         "VALUES ('BB1', '001', 'Banco do Brasil', '1234', '999', '0', 41, '17');"
                         "INSERT INTO rirod_banco (Codigo, Descricao, Saldo) VALUES ('BB1', 'Conta BB', 2.9);"
                         "INSERT INTO Rirod_Feriados (Dia, Mes, Descricao) VALUES (6, 1, 'Reis');"));
        // Must follow the inserts, because the result is dereferenced and needs the BB1 row to be
        // there.
        convenio = *LeConvenioCobranca(db(), u("BB1"));
    }

    // Inserts one receivable and returns its key. The amount goes into both Valor and Valor_Or,
    // and the due date into both Dt_Vencim and Dt_Progr, so a test can tell later whether the
    // confirmation moved the programmed date. The default is an unpaid title in status 2, due
    // Friday 8 January 2027, without a unit.
    qint64 receber(const char* numdoc, const char* cliente, const char* valor, const char* pago = "0", int status = 2,
                   QDate vencim = QDate(2027, 1, 8), const char* unidade = "")
    {
        // StatusCob is not in the list, so it stays null until a confirmation sets it. Historico
        // starts as 'inicio' to show that later text is appended and does not replace it.
        return db().scalar(u("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Valor, Valor_pg, Valor_Or, "
                             "Desconto, Dt_aceite, Dt_Vencim, Dt_Progr, Status, Unidade, Historico) VALUES ('DM', :n, :c, "
                             "'R', :v, :p, :v, 10, :a, :d, :d, :s, :u, 'inicio') RETURNING Cpr_ident"),
                           {{u("n"), u(numdoc)}, {u("c"), u(cliente)}, {u("v"), reais(valor).toVariant()},
                            {u("p"), reais(pago).toVariant()}, {u("a"), QDate(2026, 12, 1).startOfDay()},
                            {u("d"), vencim.startOfDay()}, {u("s"), status}, {u("u"), u(unidade)}})
            .toLongLong();
    }

    // Keeps the order of the list, so the comparisons check the sorting as well as which rows came
    // back.
    QStringList numeros(const QList<ContaEnvioCobranca>& l)
    {
        QStringList out;
        for (const ContaEnvioCobranca& c : l) out << c.numDoc;
        return out;
    }

    // Selects under the fixture's agreement and portfolio 17. By default there is no limit, and a
    // second call on the same list reports titles already in the work table as errors.
    Resultado<SelecaoCobranca> seleciona(const QList<ContaEnvioCobranca>& l, std::optional<Currency> limite = {},
                                         bool todos = true)
    {
        return SelecionaTitulosCobranca(db(), {convenio, u("17"), 0, limite, todos}, l);
    }

    // Builds the request for ConfirmaCnab. The marca is what the audit row later carries in par1,
    // and agrupa must be true when the work rows came from a grouped search.
    PedidoConfirmacaoCobranca pedido(const char* marca, bool agrupa = false)
    {
        PedidoConfirmacaoCobranca p;
        p.convenio = convenio;
        p.marca = u(marca);
        p.carteira = u("17");
        // The history text prints the two instructions in reverse, so 06 here and 00 below appear
        // as "00 06".
        p.instrucao1 = u("06");
        p.instrucao2 = u("00");
        p.agrupa = agrupa;
        p.usuario = u("ANA");
        // A fixed moment keeps Dt_envio and the history text predictable, whatever day the tests
        // run.
        p.agora = QDateTime(QDate(2026, 12, 30), QTime(10, 15));
        // Day first, then month: the same 6 January as in the seeded holiday table. The programmed
        // date of 7 January in the full run depends on it.
        p.feriados.adiciona(6, 1);
        return p;
    }

    // A column name cannot be bound as a parameter, so it is joined into the statement. Pass only
    // literal names here; the key itself is bound.
    QVariant campo(qint64 id, const char* coluna)
    {
        return db().scalar(u("SELECT ") + u(coluna) + u(" FROM Rirod_ContaPR WHERE Cpr_ident = :i"), {{u("i"), id}});
    }
    // Returns the first value of any query as an integer, so it also reads the borderô counter and
    // not just counts. A null comes back as 0.
    int contagem(const QString& sql) { return db().scalar(sql).toInt(); }

    ConvenioCobranca convenio;
};

TEST_P(EnvioCobranca, FiltersAreBoundAndTheTotalsIgnoreTheUnit)
{
    receber("1", "C1", "100", "0", 2, QDate(2027, 1, 8), "SP");
    receber("2", "C1", "200", "50", 3, QDate(2027, 1, 8), "RJ");
    receber("3", "C2", "300", "0", 2, QDate(2027, 2, 8));
    receber("4", "F1", "400");                                  // a supplier's: never listed
    receber("5", "C1", "500", "0", 0);                          // awaiting its department
    CriteriosEnvioCobranca c;
    c.ordem = OrdemCobranca::NumeroDocumento;
    // The default status criterion takes status 2 only, which leaves out number 2 (status 3) and
    // number 5 (status 0).
    EXPECT_EQ(numeros(ProcuraContasEnvio(db(), c, {})), (QStringList{u("1"), u("3")}));
    // This choice adds the partly paid status 3, but status 0 still stays out.
    c.statusSistema = CriteriosEnvioCobranca::StatusParaCobrar;
    EXPECT_EQ(numeros(ProcuraContasEnvio(db(), c, {})), (QStringList{u("1"), u("2"), u("3")}));
    c.unidade = u("SP");
    // Number 3 has an empty unit and passes the SP filter all the same; only number 2, which
    // belongs to RJ, drops out.
    EXPECT_EQ(numeros(ProcuraContasEnvio(db(), c, {})), (QStringList{u("1"), u("3")}));
    // The criteria still hold unit SP, yet number 2 is counted. The value is 100 + 200 + 300 =
    // 600, and the open amount is 600 less the 50 already paid, 550.
    const TotaisEnvioCobranca t = TotaisContasCobranca(db(), c);
    EXPECT_EQ(t.contas, 3);
    EXPECT_EQ(t.aberto, reais("550"));
    EXPECT_EQ(t.valor, reais("600"));
    c.unidade.clear();
    c.cliente = u("C1' OR '1'='1");                             // a typed value is only a value
    EXPECT_TRUE(ProcuraContasEnvio(db(), c, {}).isEmpty());
    c.cliente = u("C2");
    EXPECT_EQ(numeros(ProcuraContasEnvio(db(), c, {})), (QStringList{u("3")}));
}

TEST_P(EnvioCobranca, TheSettlementDateFilterTakesSettledReceivablesBetweenTheDates)
{
    const qint64 a = receber("1", "C1", "100", "100", 4);
    const qint64 b = receber("2", "C1", "100", "0", 2);
    const qint64 c3 = receber("3", "C1", "100", "40", 3);
    // All three get the same settlement date, so number 2 can only be missing from the result
    // because nothing was paid on it, not because of its date.
    for (qint64 id : {a, b, c3})
        db().exec(u("UPDATE Rirod_ContaPR SET Dt_baixa = :d WHERE Cpr_ident = :i"),
                  {{u("d"), QDateTime(QDate(2026, 12, 10), QTime(15, 0))}, {u("i"), id}});
    CriteriosEnvioCobranca c;
    // Without a status criterion the settled number 1 (status 4) can be listed beside the partly
    // paid number 3.
    c.statusSistema = CriteriosEnvioCobranca::StatusNenhum;
    c.usaDatas = true;
    c.data = DataFiltroCobranca::Baixa;
    c.inicio = QDate(2026, 12, 10);
    // Start and end are the same day while the rows carry 15:00, so the end date has to cover the
    // whole day. Comparing with midnight would find nothing.
    c.fim = QDate(2026, 12, 10);
    c.ordem = OrdemCobranca::NumeroDocumento;
    EXPECT_EQ(numeros(ProcuraContasEnvio(db(), c, {})), (QStringList{u("1"), u("3")}));
    c.inicio = c.fim = QDate(2026, 12, 11);
    EXPECT_TRUE(ProcuraContasEnvio(db(), c, {}).isEmpty());
}

TEST_P(EnvioCobranca, TheLimitStopsAfterTheRowThatPassesItAndRefusedTitlesLeaveTheTotal)
{
    receber("1", "C1", "600");
    receber("2", "C1", "600");
    receber("3", "C1", "600");
    CriteriosEnvioCobranca c;
    c.ordem = OrdemCobranca::NumeroDocumento;
    const QList<ContaEnvioCobranca> l = ProcuraContasEnvio(db(), c, {});
    // The total is 600 after the first row and 1,200 after the second, which passes 1,000. The
    // second row is kept and the third is never reached.
    auto s = seleciona(l, reais("1000"));
    ASSERT_TRUE(s.ok());
    EXPECT_EQ(s->inseridos, 2);
    EXPECT_TRUE(s->limitou);
    EXPECT_EQ(MensagemTotalSelecionado(s->total), u("Um total de 1,200.00 foi enviado para seleção."));
    EXPECT_EQ(contagem(u("SELECT COUNT(*) FROM CobrTemp WHERE Banco = '001' AND Carteira = 17 AND Conta = 'BB1'")), 2);

    // Again: the first two are refused, the third goes in.
    s = seleciona(l);
    ASSERT_TRUE(s.ok());
    EXPECT_EQ(s->inseridos, 1);
    EXPECT_EQ(s->erros.size(), 2);
    // Only the third title counts. The two refused ones would have made it 1,800.
    EXPECT_EQ(s->total, reais("600"));
    EXPECT_FALSE(s->limitou);

    // A portfolio of one blank counts as not filled in, and the whole call fails instead of
    // reporting an error for each title.
    EXPECT_EQ(SelecionaTitulosCobranca(db(), {convenio, u(" "), 0, {}, true}, l).erro(),
              u("O Tipo da carteira não foi preenchido"));
    EXPECT_EQ(seleciona({}, {}, false).erro(), u("Pelo menos 1 duplicata tem de ser selecionada."));
    // All three titles are in the work table by now, so leaving out the selected ones empties the
    // search.
    c.excluiSelecionadas = true;
    EXPECT_TRUE(ProcuraContasEnvio(db(), c, {}).isEmpty());
}

TEST_P(EnvioCobranca, NumbersAreShownWithCommasAPointAndTheSignAfter)
{
    // Each text fills its width exactly, with a leading space and a last position kept for the
    // minus sign or a blank. An amount that does not fit becomes asterisks: 123,456,789.00 needs
    // far more than 8. Rounding to two decimals comes before grouping, so 999.999 gains a
    // thousands comma.
    struct Caso { const char* valor; int largura; const char* texto; } casos[] = {
        {"1200", 10, " 1,200.00 "}, {"-1234567.5", 14, " 1,234,567.50-"}, {"0", 6, " 0.00 "},
        {"123456789", 8, "********"}, {"999.999", 10, " 1,000.00 "},
    };
    for (const Caso& c : casos) EXPECT_EQ(NumeroTelaCobranca(reais(c.valor), c.largura), u(c.texto)) << c.valor;
}

TEST_P(EnvioCobranca, ChecaDmais1MovesToWorkingDaysAcrossAWeekendAndAHoliday)
{
    core::Feriados f;
    f.adiciona(6, 1);
    // The start date first moves to a working day, then n calendar days are added, then the result
    // moves to a working day again. With n = 0 a holiday still moves on, and the last case shows a
    // date that needs no move.
    struct Caso { QDate de; int n; QDate ate; } casos[] = {
        {QDate(2027, 1, 8), 2, QDate(2027, 1, 11)},   // Friday +2 is Sunday: on to Monday
        {QDate(2027, 1, 2), 2, QDate(2027, 1, 7)},    // Saturday: Monday 4, +2 the holiday 6, on to Thursday 7
        {QDate(2027, 1, 6), 0, QDate(2027, 1, 7)},    // the holiday itself
        {QDate(2027, 1, 4), 1, QDate(2027, 1, 5)},
    };
    for (const Caso& c : casos) EXPECT_EQ(ChecaDmais1(c.n, c.de, f), c.ate) << c.de.toString().toStdString();
}

TEST_P(EnvioCobranca, AFullRunTakesTheBorderoAndConfirmsAPartlyPaidReceivable)
{
    // Open amount 600, due on a Saturday. Together with the 250 of the second title it gives the
    // 850 expected in the audit row.
    const qint64 a = receber("1", "C1", "1000", "400", 3, QDate(2027, 1, 2));  // partly paid
    const qint64 b = receber("2", "C2", "250");
    CriteriosEnvioCobranca c;
    c.statusSistema = CriteriosEnvioCobranca::StatusParaCobrar;
    c.ordem = OrdemCobranca::NumeroDocumento;
    ASSERT_TRUE(seleciona(ProcuraContasEnvio(db(), c, {})).ok());
    // Gives one work row a bank number, to prove below that the confirmation carries it into the
    // receivable.
    db().exec(u("UPDATE CobrTemp SET NumeroBanco = '12345678901' WHERE Numdoc = '1'"));

    const auto codigo = TomaBorderoCobranca(db(), u("BB1"), FormaBordero::Arquivo, u("ANA"));
    ASSERT_TRUE(codigo.ok());
    // The bank number 001 is followed by the counter in five digits, 00041. Taking the code moves
    // the counter on to 42.
    EXPECT_EQ(*codigo, u("00100041"));
    EXPECT_EQ(contagem(u("SELECT Bordero FROM RIROD_COBRANCA WHERE Codigo = 'BB1'")), 42);
    // The code is also written to the work rows, and the confirmation copies it from there to the
    // receivables.
    EXPECT_EQ(contagem(u("SELECT COUNT(*) FROM CobrTemp WHERE Bordero = '00100041'")), 2);
    db::Query au = db().select(u("SELECT par1, par2, Cliente, valor FROM Rirod_AUDIT WHERE Arquivo = 'TEnvio' AND "
                                 "Operacao = 'geraCNAB'"));
    ASSERT_TRUE(au.next());
    EXPECT_EQ(au.text(u("par1")), u("001"));
    EXPECT_EQ(au.text(u("Cliente")), u("00100041"));
    EXPECT_EQ(au.money(u("valor")), reais("850"));

    // Paid again meanwhile: still found by its key.
    db().exec(u("UPDATE Rirod_ContaPR SET Valor_pg = 500 WHERE Cpr_ident = :i"), {{u("i"), a}});
    const auto r = ConfirmaCnab(db(), pedido("IMEDIAT"));
    ASSERT_TRUE(r.ok()) << r.erro().toStdString();
    EXPECT_EQ(r->confirmados, 2);
    EXPECT_FALSE(r->erro());
    // A confirmed work row is deleted, so an empty table means that both were moved.
    EXPECT_EQ(contagem(u("SELECT COUNT(*) FROM CobrTemp")), 0);
    for (qint64 id : {a, b}) {
        EXPECT_EQ(campo(id, "StatusCob").toInt(), 3);
        EXPECT_EQ(campo(id, "Portador").toString(), u("BB1"));
        EXPECT_EQ(campo(id, "Bordero").toString(), u("00100041"));
        EXPECT_EQ(campo(id, "Dt_envio").toDate(), QDate(2026, 12, 30));
    }
    EXPECT_EQ(campo(a, "NumeroBanco").toString(), u("12345678901"));
    // Saldo 2.9 gives D+2: Saturday 2 -> Monday 4 -> Wednesday 6 the holiday -> Thursday 7.
    EXPECT_EQ(campo(a, "Dt_Progr").toDate(), QDate(2027, 1, 7));
    // The confirmation adds two entries to 'inicio', each after a carriage return: the sending
    // first, then the change of programmed date.
    EXPECT_EQ(campo(a, "Historico").toString(),
              u("inicio\r- Enviado por CNAB para o banco Banco do Brasil na conta BB1 por ANA em 30/12/2026 10:15 "
                "Intrucoes: \"00 06\" Contrato :17 Bordero :00100041\rProgramação racalculada de 02/01/2027 para "
                "07/01/2027 em 30/12/2026 10:15 por ANA"));
    // One audit row covers the whole run, not one for each of the two titles.
    EXPECT_EQ(contagem(u("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'ConfrmCOB' AND par1 = 'IMEDIAT' AND "
                         "par2 = 'OK' AND Cliente = '00100041'")),
              1);
}

TEST_P(EnvioCobranca, ARowWhoseReceivableIsGoneStaysAndTheErrorIsAudited)
{
    const qint64 a = receber("1", "C1", "100");
    receber("2", "C1", "100");
    ASSERT_TRUE(seleciona(ProcuraContasEnvio(db(), {}, {})).ok());
    // The receivable still exists under the same Cpr_ident. Changing its document number alone
    // breaks the match, so that number is part of the key used to find it.
    db().exec(u("UPDATE Rirod_ContaPR SET Numdoc = '1X' WHERE Cpr_ident = :i"), {{u("i"), a}});
    const auto r = ConfirmaCnab(db(), pedido("Depois"));
    // A title that cannot be found does not fail the call. It is counted in mantidos, its work row
    // stays, and the other title is still confirmed.
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->confirmados, 1);
    EXPECT_EQ(r->mantidos, 1);
    EXPECT_EQ(contagem(u("SELECT COUNT(*) FROM CobrTemp WHERE Numdoc = '1'")), 1);
    // StatusCob was never set, and a null reads as 0 here.
    EXPECT_EQ(campo(a, "StatusCob").toInt(), 0);
    EXPECT_EQ(contagem(u("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'ConfrmCOB' AND par2 = 'Erro Atualiz.'")), 1);
}

TEST_P(EnvioCobranca, AnEmptyWorkTableTakesNoNumber)
{
    // The refusal must leave no trace: the counter stays at 41 and no audit row is written.
    EXPECT_EQ(ConfirmaCnab(db(), pedido("Depois")).erro(), MensagemSemRegistrosConfirmacao());
    EXPECT_EQ(contagem(u("SELECT Bordero FROM RIROD_COBRANCA WHERE Codigo = 'BB1'")), 41);
    EXPECT_EQ(contagem(u("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TEnvio'")), 0);
    receber("1", "C1", "100");
    ASSERT_TRUE(seleciona(ProcuraContasEnvio(db(), {}, {})).ok());
    // This form is audited as geraBORDERO, while the file form in the full run is audited as
    // geraCNAB.
    const auto codigo = TomaBorderoCobranca(db(), u("BB1"), FormaBordero::Envio, u("ANA"));
    ASSERT_TRUE(codigo.ok());
    EXPECT_EQ(*codigo, u("001000041"));  // nine characters for the same counter
    EXPECT_EQ(contagem(u("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'geraBORDERO' AND Cliente = '001000041'")), 1);
}

TEST_P(EnvioCobranca, AGroupedRowConfirmsTheReceivablesRecordedWithIt)
{
    const qint64 a = receber("1", "C1", "100");
    const qint64 b = receber("2", "C1", "50");
    const qint64 other = receber("3", "C2", "70");
    CriteriosEnvioCobranca c;
    c.agrupa = true;
    const QList<ContaEnvioCobranca> l = ProcuraContasEnvio(db(), c, QDate(2026, 12, 30));
    // The three receivables give two rows, one for each client.
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].tipoDoc, u("FAT"));
    EXPECT_EQ(l[0].valor, reais("150"));
    // The discount works as a percentage: 10% of 100 plus 10% of 50 is 15, not 10 + 10.
    EXPECT_EQ(l[0].desconto, reais("15"));
    EXPECT_EQ(l[0].receberes, (QList<qint64>{a, b}));
    // Only the first client's group is selected, so the receivable of C2 must stay untouched to
    // the end.
    ASSERT_TRUE(seleciona({l[0]}).ok());
    // The search now shows something else: it does not matter.
    db().exec(u("UPDATE Rirod_ContaPR SET Status = 0 WHERE Cpr_ident = :i"), {{u("i"), b}});
    const auto r = ConfirmaCnab(db(), pedido("Depois", true));
    ASSERT_TRUE(r.ok()) << r.erro().toStdString();
    // Counts work rows, not receivables: one grouped row confirms both a and b.
    EXPECT_EQ(r->confirmados, 1);
    EXPECT_EQ(campo(a, "StatusCob").toInt(), 3);
    EXPECT_EQ(campo(b, "StatusCob").toInt(), 3);
    EXPECT_TRUE(campo(other, "StatusCob").isNull());
    // D+1 from Friday 8: Monday 11.
    EXPECT_EQ(campo(a, "Dt_Progr").toDate(), QDate(2027, 1, 11));
    EXPECT_EQ(contagem(u("SELECT COUNT(*) FROM CobrTemp")), 0);
    // The list of receivables recorded for the group has to go together with its work row.
    EXPECT_EQ(contagem(u("SELECT COUNT(*) FROM CobrTemp_Titulos")), 0);
}

// The TEST_P bodies run only through an instantiation of the suite, so this line has to stay.
LAVRIX_INSTANTIATE_DB_TEST(EnvioCobranca);

} // namespace lavrix::bankslips::enviocobranca_test
