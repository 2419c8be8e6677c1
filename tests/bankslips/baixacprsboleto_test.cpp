// A slip's settlement on both engines: the shares, payment rows, receivable
// and slip of the edge cases as one table, all or nothing per slip with its
// audit row, the tuition agreement's fee, passed-on payable and tax
// payables, and the slip kept in step with the payments made elsewhere.
#include "baixaboletofixture.h"

#include "bankslips/rules/baixacprsboleto.h"
#include "bankslips/rules/partilhaboleto.h"
#include "bankslips/rules/quitacaoboleto.h"
#include "bankslips/rules/servicoboletosprograma.h"
#include "core/routines/datas.h"
#include "core/serviceregistry.h"
#include "core/services/boletos.h"
#include "payables/data/recalculastatuscpr.h"

#include <vector>

namespace lavrix::bankslips::baixacprsboleto_test {

// One receivable before and after the settlement. In the table's rows pago is valor less valorPg
// less desconto, and valorPgFinal is valorPg plus pago; interest is kept out of both. For 600 with
// a discount share of 3, pago is 597 and so is valorPgFinal, while the interest of 6 stands apart.
struct CPRCaso {
    const char* valor;
    const char* valorPg;
    int status;
    // expected
    const char* pago;          // the principal row's Valor
    const char* juros;         // its Juros (and the interest row's Valor when above 0)
    const char* desconto;
    const char* valorPgFinal;
};

// The amounts here belong to the whole slip. juros and desconto travel in the request, while
// jurosManual is stored on the slip row and reaches the settlement only from there.
struct CasoBaixa {
    const char* nome;
    const char* valorBoleto;
    const char* jurosManual;
    const char* juros;
    const char* desconto;
    TipoBaixaBoleto tipo;
    std::vector<CPRCaso> cprs;
};

class BaixaCPRsBoletoTest : public BaixaBoletoTest {
protected:
    PedidoBaixaBoleto pedido(int b, const char* valorBoleto, const char* juros = "0", const char* desconto = "0",
                             TipoBaixaBoleto tipo = TipoBaixaBoleto::ArquivoRetorno)
    {
        PedidoBaixaBoleto p;
        p.codigoBoleto = b;
        p.tipoDoc = u("DEP");
        p.conta = u("BRA");
        p.textoConta = u("Bradesco Centro  Agência 1234  Conta 98765");
        p.valorBoleto = reais(valorBoleto);
        p.juros = reais(juros);
        p.desconto = reais(desconto);
        // Built the way the slip's net value is expected to come out: 1000 with interest 10 and
        // discount 5 gives 1005. Manual interest of the slip is not part of it.
        p.recebido = p.valorBoleto + p.juros - p.desconto;
        // The two dates differ on purpose for the checks: the credit date is expected on the
        // slip's data_quitacao and the payment date on the receivable's Dt_baixa, so a mix-up of
        // the two would show.
        p.dataCredito = QDate(2027, 3, 12);
        p.dataPagamento = QDate(2027, 3, 11);
        p.tipo = tipo;
        return p;
    }
    Currency pagoEm(int cpr, const char* coluna, const char* tipolan)
    {
        // The column name is put in as text because SQL parameters can stand for values only. One
        // value is read, so it suits a receivable with a single payment row of the given type.
        return dinheiro(u("SELECT %1 FROM Rirod_ContPrBx WHERE Ident_Cpr = :k AND Tipolan = :t").arg(u(coluna)),
                        {{u("k"), cpr}, {u("t"), u(tipolan)}});
    }
    int baixasDe(int cpr, const char* tipolan)
    {
        return contagem(u("SELECT COUNT(*) FROM Rirod_ContPrBx WHERE Ident_Cpr = :k AND Tipolan = :t"),
                        {{u("k"), cpr}, {u("t"), u(tipolan)}});
    }
    int auditoria(const char* arquivo, const char* operacao)
    {
        return contagem(u("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = :a AND Operacao = :o"),
                        {{u("a"), u(arquivo)}, {u("o"), u(operacao)}});
    }
};

// Each case settles a new slip in the same database, then checks three levels in turn: the payment
// rows, the receivables and the slip itself. The rows of earlier cases stay, so the queries go by
// receivable or slip key.
TEST_P(BaixaCPRsBoletoTest, TheEdgeCasesSplitPayAndCloseTheSlip)
{
    // Shares follow each receivable's part of the slip. In the first case 600 of 1000 takes 6 of
    // the interest of 10 and 3 of the discount of 5, and 400 takes 4 and 2. In the manual case the
    // 6 comes from the slip row and each receivable of 100 out of 200 takes 3.
    const std::vector<CasoBaixa> casos = {
        {"600/400 with interest and discount", "1000", "0", "10", "5", TipoBaixaBoleto::ArquivoRetorno,
         {{"600", "0", 2, "597", "6", "3", "597"}, {"400", "0", 2, "398", "4", "2", "398"}}},
        // The payment adds to what was paid before.
        {"partly paid", "300", "0", "0", "0", TipoBaixaBoleto::ArquivoRetorno,
         {{"300", "100", 3, "200", "0", "0", "300"}}},
        // Kept: each share rounds to 0.00 and no interest row is written.
        {"0.01 over three", "300", "0", "0.01", "0", TipoBaixaBoleto::ArquivoRetorno,
         {{"100", "0", 2, "100", "0", "0", "100"}, {"100", "0", 2, "100", "0", "0", "100"},
          {"100", "0", 2, "100", "0", "0", "100"}}},
        // A receivable of value 0 counts no manual interest; the ones after it do,
        // and the principal's interest is the share alone.
        {"value 0 first, manual", "200", "6", "0", "0", TipoBaixaBoleto::Manual,
         {{"0", "0", 2, "0", "0", "0", "0"}, {"100", "0", 2, "100", "3", "0", "100"},
          {"100", "0", 2, "100", "3", "0", "100"}}},
    };
    for (const CasoBaixa& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const int b = boleto(caso.valorBoleto, caso.jurosManual);
        QList<int> cprs;
        int n = 0;
        // The temporary byte array lives until the end of the whole expression, so its pointer
        // stays valid during the call.
        for (const CPRCaso& c : caso.cprs)
            cprs << receber(b, QByteArray::number(++n).constData(), c.valor,
                            {{u("Valor_pg"), reais(c.valorPg).toVariant()}, {u("Status"), c.status}});
        // Read anew for each case because earlier settlements have moved the counter on. In the
        // first case it is 100, so its two receivables are expected to get 101 and 102.
        const int numcpr = valor(u("SELECT Numcpr FROM Rirod_Default_")).toInt();
        const PedidoBaixaBoleto p = pedido(b, caso.valorBoleto, caso.juros, caso.desconto, caso.tipo);
        const Resultado<BaixaBoleto> r = BaixaBoletoTransacao(db(), p);
        // Stops here on failure, since the lines below read the result's value.
        ASSERT_TRUE(r.ok()) << r.erro().toStdString();
        EXPECT_TRUE(r->tinhaReceber);
        for (int i = 0; i < cprs.size(); ++i) {
            SCOPED_TRACE(i);
            const CPRCaso& c = caso.cprs[i];
            EXPECT_EQ(pagoEm(cprs[i], "Valor", "HON"), reais(c.pago));
            EXPECT_EQ(pagoEm(cprs[i], "Juros", "HON"), reais(c.juros));
            EXPECT_EQ(pagoEm(cprs[i], "Desconto", "HON"), reais(c.desconto));
            // Interest is a row of its own only when the share is above zero; the principal row's
            // Juros column is compared in either case.
            EXPECT_EQ(baixasDe(cprs[i], "JUR"), reais(c.juros) > Currency() ? 1 : 0);
            if (reais(c.juros) > Currency()) EXPECT_EQ(pagoEm(cprs[i], "Valor", "JUR"), reais(c.juros));
            db::Query q = db().select(u("SELECT Status, Baixado, Valor_pg, Dt_baixa, Historico FROM Rirod_ContaPR "
                                        "WHERE Cpr_ident = :k"),
                                      {{u("k"), cprs[i]}});
            ASSERT_TRUE(q.next());
            // The receivable of value 0 is closed like the others: it ends with status 4, and the
            // number checks below show that it too has a payment row and uses up a number.
            EXPECT_EQ(q.toInt(u("Status")), 4);
            EXPECT_EQ(q.toInt(u("Baixado")), 1);
            EXPECT_EQ(q.money(u("Valor_pg")), reais(c.valorPgFinal));
            EXPECT_EQ(q.dateTime(u("Dt_baixa")).date(), QDate(2027, 3, 11));
            const QString historico = q.text(u("Historico"));
            // The old history comes first and the lines are parted by a lone carriage return. Only
            // the beginning is compared here; ALongHistoryIsKeptWhole looks at the ending.
            EXPECT_TRUE(historico.startsWith(u("Criada\rGerBoleto : ") + NomeTipoBaixa(caso.tipo) +
                                             u(" ( BANCO : Bradesco Centro  Agência 1234  Conta 98765 ) \rUsuário : U1\r")))
                << historico.toStdString();
            // The principal and interest rows of a receivable share the next number.
            EXPECT_EQ(contagem(u("SELECT COUNT(DISTINCT Numdoc) FROM Rirod_ContPrBx WHERE Ident_Cpr = :k"),
                               {{u("k"), cprs[i]}}),
                      1);
            // The distinct count above makes this single read sound: whichever row of the
            // receivable comes back, the number is the same.
            EXPECT_EQ(valor(u("SELECT Numdoc FROM Rirod_ContPrBx WHERE Ident_Cpr = :k"), {{u("k"), cprs[i]}}).toInt(),
                      numcpr + i + 1);
        }
        db::Query s = db().select(u("SELECT situacao, valor_juros, valor_desconto, valor_liquido, data_quitacao, "
                                    "tipo_baixa, data_ler_retorno FROM Rirod_Boleto WHERE codigo_boleto = :b"),
                                  {{u("b"), b}});
        ASSERT_TRUE(s.next());
        EXPECT_EQ(s.toInt(u("situacao")), 3);
        // The slip keeps the request's interest, not the sum of the shares. It holds 0.01 in the
        // third case although the shares are all 0.00, and 0 in the manual case although 3 and 3
        // were written on the receivables.
        EXPECT_EQ(s.money(u("valor_juros")), reais(caso.juros));
        EXPECT_EQ(s.money(u("valor_desconto")), reais(caso.desconto));
        EXPECT_EQ(s.money(u("valor_liquido")), p.recebido);
        EXPECT_EQ(s.dateTime(u("data_quitacao")).date(), QDate(2027, 3, 12));
        EXPECT_EQ(s.toInt(u("tipo_baixa")), int(caso.tipo));
        // The time of reading the return file is filled only when the settlement came from such a
        // file; the manual case has to leave it null.
        EXPECT_EQ(s.value(u("data_ler_retorno")).isNull(), caso.tipo != TipoBaixaBoleto::ArquivoRetorno);
    }
}

// Two ways to write nothing, told apart by the result: a slip with no receivable succeeds with
// tinhaReceber false, while a slip worth 0 fails with a message even though it has a receivable.
TEST_P(BaixaCPRsBoletoTest, ASlipWithoutReceivablesWritesNothingAndAZeroValueIsRefused)
{
    const int b = boleto("100");
    // Tipo P makes the linked row a payable, so a link to the slip alone is not enough to be
    // settled.
    receber(b, "1", "100", {{u("Tipo"), u("P")}});
    const Resultado<BaixaBoleto> r = BaixaBoletoTransacao(db(), pedido(b, "100"));
    ASSERT_TRUE(r.ok());
    EXPECT_FALSE(r->tinhaReceber);
    EXPECT_EQ(contagem(u("SELECT COUNT(*) FROM Rirod_ContPrBx")), 0);
    EXPECT_EQ(valor(u("SELECT situacao FROM Rirod_Boleto WHERE codigo_boleto = :b"), {{u("b"), b}}).toInt(), 0);

    const int outro = boleto("0");
    receber(outro, "2", "100");
    const Resultado<BaixaBoleto> zero = BaixaBoletoTransacao(db(), pedido(outro, "0"));
    ASSERT_FALSE(zero.ok());
    EXPECT_EQ(zero.erro(), u("Valor do boleto inválido !"));
    EXPECT_EQ(contagem(u("SELECT COUNT(*) FROM Rirod_ContPrBx")), 0);
}

// Makes the second receivable fail after the first one's row was written, so that the rollback has
// something to undo. Payments, receivables, slip and number counter must all return, and only the
// error's audit row may remain.
TEST_P(BaixaCPRsBoletoTest, AFailureOnTheSecondReceivableLeavesTheWholeSlipAsItWasAndIsAudited)
{
    const int b = boleto("300");
    const int primeiro = receber(b, "1", "100", {{u("Numnf"), u("77")}});
    const int segundo = receber(b, "2", "200", {{u("Numnf"), u("77")}});
    // Both receivables carry invoice number 77. The payment row of the first fits this index and
    // that of the second breaks it.
    db().exec(u("CREATE UNIQUE INDEX IX_Teste_BaixaNf ON Rirod_ContPrBx (NumNf)"));
    bool depoisRodou = false;
    const Resultado<BaixaBoleto> r =
        BaixaBoletoTransacao(db(), pedido(b, "300"), [&](db::Database&) { depoisRodou = true; });
    ASSERT_FALSE(r.ok());
    EXPECT_FALSE(r.erro().isEmpty());
    // The following step must not run for a settlement that has already failed.
    EXPECT_FALSE(depoisRodou);
    EXPECT_EQ(contagem(u("SELECT COUNT(*) FROM Rirod_ContPrBx")), 0);
    EXPECT_EQ(contagem(u("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Status = 2 AND Valor_pg = 0 AND Historico = 'Criada'")),
              2);
    EXPECT_EQ(valor(u("SELECT situacao FROM Rirod_Boleto WHERE codigo_boleto = :b"), {{u("b"), b}}).toInt(), 0);
    // The number taken for the first receivable is given back with the rest, so the failed attempt
    // leaves no gap in the numbering.
    EXPECT_EQ(valor(u("SELECT Numcpr FROM Rirod_Default_")).toInt(), 100);
    EXPECT_EQ(auditoria("GerBolRegras", "Baixa"), 0);
    // This row has to outlive the rollback, so it cannot be written as part of the undone work. It
    // names the receivable that failed: par2 holds its document number, Cliente its key rather
    // than a client code, and valor its 200.
    db::Query a = db().select(u("SELECT par1, par2, Cliente, valor FROM Rirod_AUDIT WHERE Arquivo = 'TBaixa' "
                                "AND Operacao = 'ErroBx_GerBol'"));
    ASSERT_TRUE(a.next());
    EXPECT_EQ(a.text(u("par1")), r.erro());
    EXPECT_EQ(a.text(u("par2")), u("2"));
    EXPECT_EQ(a.text(u("Cliente")), QString::number(segundo));
    EXPECT_EQ(a.money(u("valor")), reais("200"));
    EXPECT_FALSE(a.next());
    (void)primeiro;
}

// The callback passed to the settlement runs before the commit. An error thrown there undoes the
// payment as well, and the same slip can then be settled by a second call.
TEST_P(BaixaCPRsBoletoTest, TheFollowingStepCommitsWithTheSlipOrUndoesIt)
{
    const int b = boleto("100");
    const int c = receber(b, "1", "100");
    const Resultado<BaixaBoleto> falhou = BaixaBoletoTransacao(db(), pedido(b, "100"), [](db::Database& d) {
        // This update succeeds by itself; finding the column null afterwards proves that the
        // callback's own work is undone too, not just the payment rows.
        d.exec(u("UPDATE Rirod_Boleto SET nosso_numero_dig = 'X'"));
        d.exec(u("INSERT INTO Tabela_Que_Nao_Existe (x) VALUES (1)"));
    });
    ASSERT_FALSE(falhou.ok());
    EXPECT_EQ(contagem(u("SELECT COUNT(*) FROM Rirod_ContPrBx WHERE Ident_Cpr = :k"), {{u("k"), c}}), 0);
    EXPECT_TRUE(valor(u("SELECT nosso_numero_dig FROM Rirod_Boleto WHERE codigo_boleto = :b"), {{u("b"), b}}).isNull());

    const Resultado<BaixaBoleto> r = BaixaBoletoTransacao(
        db(), pedido(b, "100"), [](db::Database& d) { d.exec(u("UPDATE Rirod_Boleto SET nosso_numero_dig = 'X'")); });
    ASSERT_TRUE(r.ok()) << r.erro().toStdString();
    EXPECT_EQ(valor(u("SELECT nosso_numero_dig FROM Rirod_Boleto WHERE codigo_boleto = :b"), {{u("b"), b}}).toString(),
              u("X"));
    // One success from the second call and one error from the first: the failed attempt leaves no
    // success row, and the later success does not remove the error.
    EXPECT_EQ(auditoria("GerBolRegras", "Baixa"), 1);
    EXPECT_EQ(auditoria("TBaixa", "ErroBx_GerBol"), 1);
}

TEST_P(BaixaCPRsBoletoTest, TheVeldenProfileCarriesTheReceivablesNote)
{
    for (const bool velden : {false, true}) {
        SCOPED_TRACE(velden);
        // Set on every pass, including the empty name, because the data module keeps it between
        // calls.
        core::datamGer().setInstalacao(velden ? u("Velden") : QString());
        const int b = boleto("100");
        const int c = receber(b, "1", "100", {{u("Obs"), u("Nota da conta")}});
        // Interest of 2 is asked for so that a JUR row exists and both notes can be compared.
        PedidoBaixaBoleto p = pedido(b, "100", "2");
        p.obs = u("Dada");
        ASSERT_TRUE(BaixaBoletoTransacao(db(), p).ok());
        const QString principal =
            valor(u("SELECT Obs FROM Rirod_ContPrBx WHERE Ident_Cpr = :k AND Tipolan = 'HON'"), {{u("k"), c}}).toString();
        const QString juros =
            valor(u("SELECT Obs FROM Rirod_ContPrBx WHERE Ident_Cpr = :k AND Tipolan = 'JUR'"), {{u("k"), c}}).toString();
        // With the profile, the principal row joins the request's note and the receivable's with a
        // space, and the interest row holds the request's note alone. Without it, the receivable's
        // note is left out and the interest row starts with the generated bank and user text.
        EXPECT_EQ(principal, velden ? u("Dada Nota da conta") : u("Dada"));
        EXPECT_EQ(juros, velden ? u("Dada")
                                : u("GerBoleto Juros : Arquivo Retorno ( BANCO : Bradesco Centro  Agência 1234  Conta "
                                    "98765 ) \rUsuário : U1\rDada"));
    }
}

// A receivable this payment settles nothing of (already paid in full)
// releases no commission.
TEST_P(BaixaCPRsBoletoTest, ASalesReceivableReleasesItsCommissionUnlessNothingIsPaid)
{
    const int b = boleto("200");
    const int c = receber(b, "1", "100");
    // Already paid 100 of 100, so this settlement adds 0 to it even though the slip lists it.
    const int pago = receber(b, "2", "100", {{u("Valor_pg"), 100}, {u("Status"), 3}});
    // Writes a commission payable at status 0, tied to the sale's receivable through Origem_cpr.
    // Release is seen as the status going from 0 to 2.
    auto comissaoDe = [&](int origem, const char* numdoc) {
        return payables::InsereCPR(db(), {{u("Tipodoc"), u("COM")}, {u("Numdoc"), u(numdoc)}, {u("Cliente"), u("V1")},
                                          {u("Tipo"), u("P")}, {u("Tipolan"), u("COMIS")}, {u("Valor"), 10},
                                          {u("Valor_Or"), 10}, {u("Valor_pg"), 0}, {u("Status"), 0},
                                          {u("Origem_cpr"), origem}});
    };
    const int comissao = comissaoDe(c, "C1");
    const int parada = comissaoDe(pago, "C2");
    ASSERT_TRUE(BaixaBoletoTransacao(db(), pedido(b, "200")).ok());
    EXPECT_EQ(valor(u("SELECT Status FROM Rirod_ContaPR WHERE Cpr_ident = :k"), {{u("k"), comissao}}).toInt(), 2);
    EXPECT_EQ(valor(u("SELECT Status FROM Rirod_ContaPR WHERE Cpr_ident = :k"), {{u("k"), parada}}).toInt(), 0);
    // Exactly one, so the commission left at 0 must not be audited as changed either.
    EXPECT_EQ(auditoria("GerBolRegras", "AlteraComissao"), 1);
}

// The history is appended to, whatever its length.
TEST_P(BaixaCPRsBoletoTest, ALongHistoryIsKeptWhole)
{
    const int b = boleto("100");
    // Long enough to show a cut or a fixed-size buffer anywhere on the way from reading the text
    // to writing it back.
    const QString longo(8000, QLatin1Char('h'));
    const int c = receber(b, "1", "100", {{u("Historico"), longo}});
    ASSERT_TRUE(BaixaBoletoTransacao(db(), pedido(b, "100")).ok());
    const QString historico = valor(u("SELECT Historico FROM Rirod_ContaPR WHERE Cpr_ident = :k"), {{u("k"), c}}).toString();
    EXPECT_TRUE(historico.startsWith(longo + QChar(13) + u("GerBoleto : Arquivo Retorno")));
    EXPECT_TRUE(historico.endsWith(u(" por : U1")));
}

TEST_P(BaixaCPRsBoletoTest, WithoutAPaymentDateTheServersDateIsUsedWithoutTime)
{
    const int b = boleto("100");
    const int c = receber(b, "1", "100");
    PedidoBaixaBoleto p = pedido(b, "100");
    // A null date stands for a request without one; the credit date, which is still given, must
    // not be used in its place.
    p.dataPagamento = QDate();
    ASSERT_TRUE(BaixaBoletoTransacao(db(), p).ok());
    const QDate hoje = core::DataServidor(db()).date();
    for (const char* sql : {"SELECT Dt_baixa FROM Rirod_ContPrBx WHERE Ident_Cpr = :k",
                            "SELECT Dt_baixa FROM Rirod_ContaPR WHERE Cpr_ident = :k"}) {
        SCOPED_TRACE(sql);
        // Both tables must hold midnight. A time of day left in would make the same day compare as
        // unequal to a plain date.
        const QDateTime d = valor(u(sql), {{u("k"), c}}).toDateTime();
        EXPECT_EQ(d.date(), hoje);
        EXPECT_EQ(d.time(), QTime(0, 0));
    }
}

// Adds what turns a receivable into tuition under an agreement: the entry types set for client C1
// and a fee of 30 percent for P1. Deriving shares the helpers only; the base fixture's tests are
// not run again for this class.
class MensalidadeBoletoTest : public BaixaCPRsBoletoTest {
protected:
    void SetUp() override
    {
        BaixaCPRsBoletoTest::SetUp();
        // The return in the base SetUp leaves only that function, so the test is needed here once
        // more. The inserts follow it because they refer to client C1, which it creates.
        if (IsSkipped() || HasFatalFailure()) return;
        db().execBatch(
            "INSERT INTO Rirod_ConfigWendal (cliente, tipo_lan_juros_pagar, tipo_lan_juros_repasse, tipo_lan_juros_hono, "
            "tipo_lan_fat_aluno, tipo_lan_IRRF, tipo_lan_COFINS, tipo_lan_CSLL, tipo_lan_PIS, tipo_lan_ISS, tipo_lan_INSS) "
            "VALUES ('C1', 'JRP', 'JRR', 'JRH', 'MENS', 'TIR', 'TCO', 'TCS', 'TPI', 'TIS', 'TIN');"
            "INSERT INTO Rirod_Imp_Wendal_Acordos (codigo_comp, PercentualHonorarios) VALUES ('P1', 30);");
    }
    // The type MENS and the code P1 match the rows written in SetUp. The six tax amounts differ
    // from each other, so a tax stored under the wrong entry type shows up.
    int mensalidade(int b)
    {
        return receber(b, "M1", "100",
                       {{u("Tipolan"), u("MENS")}, {u("Codigo_Comp"), u("P1")}, {u("Irrf"), reais("1.5").toVariant()},
                        {u("COFINS"), 3}, {u("CSLL"), 1}, {u("PIS"), reais("0.65").toVariant()}, {u("ISS"), 5},
                        {u("INSS"), 2}});
    }
    // Puts receivable and slip back to unpaid so that the slip can be settled again. The tax
    // payables are deleted, but the passed-on one (JRP) is left in place, since what happens to it
    // is the point of the test. Payment rows are not deleted either, so later counts have to start
    // from what is there.
    void reabre(int b, int c)
    {
        db().exec(u("UPDATE Rirod_ContaPR SET Status = 2, Valor_pg = 0, Baixado = 0 WHERE Cpr_ident = :k"), {{u("k"), c}});
        db().exec(u("DELETE FROM Rirod_ContaPR WHERE Tipo = 'P' AND Tipolan <> 'JRP'"));
        ReabreBoleto(db(), b);
    }
};

// Interest of 10 under a 30 percent fee becomes 3 of fee (JRH) and 7 passed on (JRR), and the 7
// also becomes a payable (JRP). The tuition row still shows the full 10 in its Juros column.
TEST_P(MensalidadeBoletoTest, TheAgreementsInterestSplitsIntoFeeAndPassedOnPayableAndTheTaxesBecomePayables)
{
    const int b = boleto("100");
    const int c = mensalidade(b);
    const Resultado<BaixaBoleto> r = BaixaBoletoTransacao(db(), pedido(b, "100", "10"));
    ASSERT_TRUE(r.ok()) << r.erro().toStdString();
    EXPECT_TRUE(r->avisos.isEmpty());
    EXPECT_EQ(pagoEm(c, "Valor", "MENS"), reais("100"));
    EXPECT_EQ(pagoEm(c, "Juros", "MENS"), reais("10"));
    EXPECT_EQ(pagoEm(c, "Valor", "JRR"), reais("7"));
    EXPECT_EQ(pagoEm(c, "Valor", "JRH"), reais("3"));
    // The two agreement rows take the place of the ordinary interest row; with a JUR row as well,
    // the 10 would be counted twice.
    EXPECT_EQ(baixasDe(c, "JUR"), 0);
    db::Query q = db().select(u("SELECT Valor, Status, Obs, Numdoc FROM Rirod_ContaPR WHERE Tipo = 'P' AND Tipolan = 'JRP'"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.money(u("Valor")), reais("7"));
    EXPECT_EQ(q.toInt(u("Status")), 2);
    EXPECT_EQ(q.text(u("Obs")), u("Referente ao valor de juros de repasse do acordo P1"));
    EXPECT_EQ(q.text(u("Numdoc")), u("M1"));
    // Pairs each entry type from the client's settings with the amount on the receivable and the
    // tax name that appears in the note and in the audit operation, such as CtPagarPIS.
    const struct {
        const char* tipolan;
        const char* valor;
        const char* nome;
    } impostos[] = {{"TIR", "1.5", "IRRF"}, {"TCO", "3", "COFINS"}, {"TCS", "1", "CSLL"},
                    {"TPI", "0.65", "PIS"}, {"TIS", "5", "ISS"},   {"TIN", "2", "INSS"}};
    for (const auto& i : impostos) {
        SCOPED_TRACE(i.nome);
        db::Query t = db().select(u("SELECT Valor, Obs FROM Rirod_ContaPR WHERE Tipo = 'P' AND Tipolan = :t"),
                                  {{u("t"), u(i.tipolan)}});
        ASSERT_TRUE(t.next());
        EXPECT_EQ(t.money(u("Valor")), reais(i.valor));
        EXPECT_EQ(t.text(u("Obs")), u("Referente ao valor do ") + u(i.nome) + u(" sobre honorários do aluno : P1"));
        EXPECT_EQ(auditoria("GerBolRegras", (u("CtPagar") + u(i.nome)).toUtf8().constData()), 1);
    }
    EXPECT_EQ(auditoria("GerBolRegras", "AcordoWendal"), 1);
    EXPECT_EQ(auditoria("GerBolRegras", "JurosCtPagar"), 1);
    EXPECT_EQ(auditoria("GerBolRegras", "JurosHonorarios"), 1);
}

// Settles one slip three times. The second run finds an unpaid passed-on payable and replaces it,
// and the third finds it paid and is refused before anything stays written.
TEST_P(MensalidadeBoletoTest, SettledAgainTheUnpaidPassedOnPayableIsReplacedAndAPaidOneStopsTheSlip)
{
    const int b = boleto("100");
    const int c = mensalidade(b);
    ASSERT_TRUE(BaixaBoletoTransacao(db(), pedido(b, "100", "10")).ok());
    reabre(b, c);
    ASSERT_TRUE(BaixaBoletoTransacao(db(), pedido(b, "100", "20")).ok());
    EXPECT_EQ(contagem(u("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Tipo = 'P' AND Tipolan = 'JRP'")), 1);
    // Interest of 20 less the 30 percent fee leaves 14. Adding to the old row would give 21, and a
    // second row would fail the count above.
    EXPECT_EQ(dinheiro(u("SELECT Valor FROM Rirod_ContaPR WHERE Tipo = 'P' AND Tipolan = 'JRP'")), reais("14"));

    const int repasse = valor(u("SELECT Cpr_ident FROM Rirod_ContaPR WHERE Tipo = 'P' AND Tipolan = 'JRP'")).toInt();
    // Pays the passed-on payable directly; Ident_Cpr ties the payment to it, and the next
    // settlement has to notice.
    payables::InsereBaixa(db(), {{u("Tipodoc"), u("DEP")}, {u("Numdoc"), u("9")}, {u("Tipo"), u("P")},
                                 {u("TipodocOr"), u("FAT")}, {u("NumDocOr"), u("M1")}, {u("Centro"), u("ADM")},
                                 {u("Dt_baixa"), QDate(2027, 4, 1).startOfDay()}, {u("Portador"), u("BRA")},
                                 {u("Cliente"), u("C1")}, {u("Tipolan"), u("JRP")}, {u("Valor"), 14},
                                 {u("Ident_Cpr"), repasse}});
    reabre(b, c);
    // Rows of the two earlier settlements and of the payment above are still there, so the refusal
    // is checked against this count and not against 0.
    const int baixas = contagem(u("SELECT COUNT(*) FROM Rirod_ContPrBx"));
    const Resultado<BaixaBoleto> r = BaixaBoletoTransacao(db(), pedido(b, "100", "10"));
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.erro(), u("Existe conta a pagar de repasse de juros já baixada para o documento M1 !"));
    EXPECT_EQ(contagem(u("SELECT COUNT(*) FROM Rirod_ContPrBx")), baixas);
    EXPECT_EQ(valor(u("SELECT situacao FROM Rirod_Boleto WHERE codigo_boleto = :b"), {{u("b"), b}}).toInt(), 0);
    EXPECT_EQ(valor(u("SELECT Status FROM Rirod_ContaPR WHERE Cpr_ident = :k"), {{u("k"), c}}).toInt(), 2);
}

// Unlike a receivable that fails, a tax payable that fails does not undo the slip: the settlement
// succeeds, the user gets one warning, and the other five taxes are kept.
TEST_P(MensalidadeBoletoTest, ATaxPayableThatFailsIsToldAfterTheCommitAndTheOthersStay)
{
    const int b = boleto("100");
    mensalidade(b);
    db().exec(u("CREATE UNIQUE INDEX IX_Teste_ObsCPR ON Rirod_ContaPR (Obs)"));
    // Holds the very note the IRRF payable will carry, so under the unique index that insert is
    // the one to fail. The notes of the other taxes differ by the tax name.
    payables::InsereCPR(db(), {{u("Tipodoc"), u("X")}, {u("Numdoc"), u("X")}, {u("Tipo"), u("P")},
                               {u("Valor"), 1}, {u("Obs"), u("Referente ao valor do IRRF sobre honorários do aluno : P1")}});
    const Resultado<BaixaBoleto> r = BaixaBoletoTransacao(db(), pedido(b, "100", "10"));
    ASSERT_TRUE(r.ok()) << r.erro().toStdString();
    ASSERT_EQ(r->avisos.size(), 1);
    EXPECT_EQ(r->avisos.first(),
              u("Não foi possível gravar a CPR referente ao IRRF.\rTalvez este imposto já foi lançado no sistema !"));
    EXPECT_EQ(contagem(u("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Tipolan = 'TIR'")), 0);
    EXPECT_EQ(contagem(u("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Tipolan IN ('TCO', 'TCS', 'TPI', 'TIS', 'TIN')")), 5);
    // The failure is still traceable afterwards, under an operation name that includes the tax.
    EXPECT_EQ(auditoria("GerBolRegras", "ErroCtPagarIRRF"), 1);
    EXPECT_EQ(valor(u("SELECT situacao FROM Rirod_Boleto WHERE codigo_boleto = :b"), {{u("b"), b}}).toInt(), 3);
}

// --- the slip in step with the payments made elsewhere ---

struct CasoQuitacao {
    const char* nome;
    int situacao;
    std::vector<std::pair<int, const char*>> cprs; // status, Valor_pg of receivables of 100
    // Both the expected return value and whether the slip must change; when false, the slip keeps
    // its starting state.
    bool quita;
};

// Settles a slip from payments already made on its receivables, instead of making them. Interest
// and discount are worked out from the differences: 110 paid on 100 gives 10 of interest, and 95
// on 100 gives 5 of discount.
TEST_P(BaixaCPRsBoletoTest, TheSlipIsPaidOnlyWhenEveryReceivableIs)
{
    const std::vector<CasoQuitacao> casos = {
        {"all paid, above and below", 0, {{4, "110"}, {4, "95"}}, true},
        {"one partly paid", 0, {{4, "100"}, {3, "50"}}, false},
        {"already paid", 3, {{4, "100"}}, false},
        {"cancelled", 2, {{4, "100"}}, false},
    };
    for (const CasoQuitacao& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const int b = boleto("200", "6", caso.situacao);
        int dia = 0;
        // Each receivable gets a later day in April, which lets the check tell the last payment
        // date from the first.
        for (const auto& [status, pago] : caso.cprs)
            receber(b, "1", "100",
                    {{u("Status"), status}, {u("Valor_pg"), reais(pago).toVariant()},
                     {u("Dt_baixa"), QDate(2027, 4, ++dia).startOfDay()}});
        // A slip that is already paid also gives false: the result says whether this call settled
        // it, not whether it is paid.
        EXPECT_EQ(QuitaBoletoCPRsBaixadas(db(), b), caso.quita);
        db::Query s = db().select(u("SELECT situacao, valor_juros, valor_desconto, valor_liquido, data_quitacao, "
                                    "tipo_baixa FROM Rirod_Boleto WHERE codigo_boleto = :b"),
                                  {{u("b"), b}});
        ASSERT_TRUE(s.next());
        if (!caso.quita) {
            EXPECT_EQ(s.toInt(u("situacao")), caso.situacao);
            continue;
        }
        EXPECT_EQ(s.toInt(u("situacao")), 3);
        EXPECT_EQ(s.money(u("valor_juros")), reais("10"));
        EXPECT_EQ(s.money(u("valor_desconto")), reais("5"));
        // Face value 200 plus manual interest 6 plus 10 less 5. The overpayment and the shortfall
        // are kept as two figures and not netted into 5 of interest.
        EXPECT_EQ(s.money(u("valor_liquido")), reais("211"));
        // The second receivable was paid on 2 April, so the slip counts as paid from its last
        // payment.
        EXPECT_EQ(s.dateTime(u("data_quitacao")).date(), QDate(2027, 4, 2));
        EXPECT_EQ(s.toInt(u("tipo_baixa")), 2);

        ReabreBoleto(db(), b);
        db::Query a = db().select(u("SELECT situacao, valor_juros, valor_liquido, data_quitacao, tipo_baixa "
                                    "FROM Rirod_Boleto WHERE codigo_boleto = :b"),
                                  {{u("b"), b}});
        ASSERT_TRUE(a.next());
        EXPECT_EQ(a.toInt(u("situacao")), 0);
        EXPECT_EQ(a.money(u("valor_juros")), Currency());
        // Reopening works the net value out as 200 plus the manual 6. It does not bring back what
        // was stored before, as the fixture had written 200.
        EXPECT_EQ(a.money(u("valor_liquido")), reais("206"));
        EXPECT_TRUE(a.value(u("data_quitacao")).isNull());
        EXPECT_TRUE(a.value(u("tipo_baixa")).isNull());
    }
}

// The program's service runs inside the payment's transaction: a rolled
// back payment leaves the slip as it was.
TEST_P(BaixaCPRsBoletoTest, TheServiceRunsInsideThePaymentsTransaction)
{
    // Without this the fixture leaves no slip service of the program installed. The fixture's
    // teardown removes it again.
    core::installService<core::ServicoBoletos>(std::make_shared<ServicoBoletosPrograma>());
    const int b = boleto("100");
    const int c = receber(b, "1", "100", {{u("Status"), 4}, {u("Valor_pg"), 100}, {u("Dt_baixa"), QDate(2027, 4, 1).startOfDay()}});
    {
        // Never committed, so leaving the block rolls it back and takes the slip's change with it.
        db::Transaction t(db());
        core::QuitaBoletoCPRsBaixadas(b);
        // Still one level open: the service has neither ended the caller's transaction nor left
        // one of its own behind.
        EXPECT_EQ(db().transactionDepth(), 1);
        EXPECT_EQ(valor(u("SELECT situacao FROM Rirod_Boleto WHERE codigo_boleto = :b"), {{u("b"), b}}).toInt(), 3);
    }
    EXPECT_EQ(valor(u("SELECT situacao FROM Rirod_Boleto WHERE codigo_boleto = :b"), {{u("b"), b}}).toInt(), 0);
    // The message was shown inside the block, and a rollback cannot take it back.
    EXPECT_EQ(prompts.texts().value(0), u("Boleto quitado com sucesso !"));

    // Deleting the payment of a paid slip reopens it; rolled back, it stays paid.
    db().exec(u("UPDATE Rirod_ContaPR SET Status = 2, Valor_pg = 0 WHERE Cpr_ident = :k"), {{u("k"), c}});
    // A real settlement is needed now, because the receivable was first created as paid and has no
    // payment row that could be deleted.
    ASSERT_TRUE(BaixaBoletoTransacao(db(), pedido(b, "100")).ok());
    const int bx = valor(u("SELECT MAX(B_Ident) FROM Rirod_ContPrBx WHERE Ident_Cpr = :k"), {{u("k"), c}}).toInt();
    {
        db::Transaction t(db());
        // Deleting the payment has to reach the slip through the installed service. The slip reads
        // 0 inside the block and 3 once it is rolled back; the same call outside a transaction
        // then makes the 0 last.
        payables::ExcluiBaixa(db(), bx, false);
        EXPECT_EQ(valor(u("SELECT situacao FROM Rirod_Boleto WHERE codigo_boleto = :b"), {{u("b"), b}}).toInt(), 0);
    }
    EXPECT_EQ(valor(u("SELECT situacao FROM Rirod_Boleto WHERE codigo_boleto = :b"), {{u("b"), b}}).toInt(), 3);
    payables::ExcluiBaixa(db(), bx, false);
    EXPECT_EQ(valor(u("SELECT situacao FROM Rirod_Boleto WHERE codigo_boleto = :b"), {{u("b"), b}}).toInt(), 0);
}

// Parameterized tests run only for fixtures that are instantiated, and a derived fixture is not
// covered by its base, so a new one needs its own line here.
LAVRIX_INSTANTIATE_DB_TEST(BaixaCPRsBoletoTest);
LAVRIX_INSTANTIATE_DB_TEST(MensalidadeBoletoTest);

} // namespace lavrix::bankslips::baixacprsboleto_test
