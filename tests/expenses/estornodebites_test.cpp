// The reversal of an invoice's expense payments on both engines: which
// number is found, what one transaction changes, the closed month, a
// forced failure and the history kept whole.
#include "expenses/rules/estornodebites.h"
#include "expensesfixture.h"

using namespace lavrix;
using namespace lavrix::expenses;

namespace {

class EstornoDebitesTest : public test::ExpensesTest {
protected:
    // Builds the request from the expenses linked to the target at the moment of the call, so a
    // test must write its liga rows first. One number serves as both invoice and payment document.
    PedidoEstornoDebites pedido(const QString& numero, const AlvoEstornoDebites& alvo)
    {
        PedidoEstornoDebites p;
        p.numeroFatura = numero;
        p.numDocPag = numero;
        p.alvo = alvo;
        for (const DebiteEstorno& d : DebitesDoEstorno(db(), alvo)) p.debites << d.numero;
        p.usuario = "U1";
        // A fixed time makes the history text predictable: it appears there as 02/04/2026
        // 09:30:00.
        p.agora = QDateTime(QDate(2026, 4, 2), QTime(9, 30));
        return p;
    }
    QStringList auditoria()
    {
        // Read in the order written, so the tests can check the sequence of steps as well as their
        // presence.
        db::Query q = db().select("SELECT par2 FROM Rirod_AUDIT WHERE Operacao = 'Estorno_Deb' ORDER BY id_audit");
        QStringList r;
        while (q.next()) r << q.text("par2");
        return r;
    }
};

TEST_P(EstornoDebitesTest, ProcuraAFaturaAntesDaBaixa)
{
    debite({.numero = 1, .debPago = "S", .status = 1});
    debite({.numero = 2, .debPago = "S", .status = 1});
    const int cpr = contaPr("900");
    const int bx = baixa("900", 0);
    // Receivable and write-off share the number 900 but hold different expenses, so the grid shows
    // which of them was taken.
    liga(1, cpr, 0);
    liga(2, 0, bx);
    // A receivable of service-order billing is never found.
    const int os = contaPr("901");
    liga(2, os, 0);
    // Num_OS on an active link is what marks receivable 901 as service-order billing. Without this
    // row the search below would have a linked receivable to find.
    db().exec("INSERT INTO Rirod_Faturamento_Assoc (Cpr_Ident, Num_OS, Status_Fatura) VALUES (:c, 5, 'Ativo')", {{"c", os}});

    prompts.answer(ui::Answer::Yes);
    const auto alvo = ProcuraFaturaEstornoDebites(db(), "900");
    ASSERT_TRUE(alvo);
    EXPECT_EQ(alvo->cprs, QList<int>{cpr});
    // The write-off numbered 900 exists and is left out: once a receivable matches, write-offs of
    // that number are not added to the target.
    EXPECT_TRUE(alvo->baixas.isEmpty());
    EXPECT_EQ(prompts.lastText(), "Foi encontrada uma fatura de pagamento de debites com esse número. Confirma seu estorno?");
    const QList<DebiteEstorno> grade = DebitesDoEstorno(db(), *alvo);
    ASSERT_EQ(grade.size(), 1);
    EXPECT_EQ(grade[0].numero, 1);

    EXPECT_FALSE(ProcuraFaturaEstornoDebites(db(), "901"));
    EXPECT_EQ(prompts.lastText(), "Não foi encontrada Baixa ou Fatura de pagamento de debites com esse número.");

    // Two payments of one number: both, after the question; No stops.
    liga(1, 0, baixa("902", 0));
    liga(2, 0, baixa("902", 0));
    prompts.answer(ui::Answer::No);
    // Answering No gives the same empty result as finding nothing; only the prompt text tells the
    // two apart.
    EXPECT_FALSE(ProcuraFaturaEstornoDebites(db(), "902"));
    EXPECT_EQ(prompts.lastText(), "Foi encontrada mais de uma Baixa de pagamentos de debites com esse número. Todas "
                                  "serão estornadas. Confirma?");
    prompts.answer(ui::Answer::Yes);
    const auto baixas = ProcuraFaturaEstornoDebites(db(), "902");
    ASSERT_TRUE(baixas);
    EXPECT_EQ(baixas->baixas.size(), 2);
}

TEST_P(EstornoDebitesTest, EstornoDaFaturaEmUmaTransacao)
{
    // Far longer than a usual history, so a text cut on reading or writing back would show up in
    // the comparison below.
    const QString longo(9000, QChar(u'x'));
    debite({.numero = 1, .debPago = "S", .status = 1, .hist = longo});
    debite({.numero = 2, .debPago = "S", .status = 2});
    const int cpr = contaPr("900");
    baixa("900", cpr);
    // A write-off with another number and no receivable, which the reversal must leave alone.
    const int avulsa = baixa("77", 0);
    liga(1, cpr, 0);
    liga(2, cpr, 0);

    prompts.answer(ui::Answer::Yes);
    // The target lists receivables first and write-offs second. Here only the receivable is named,
    // and its write-off has to be reached through Ident_Cpr.
    EXPECT_EQ(EstornaPagamentoDebites(db(), pedido("900", {{cpr}, {}})), ResultadoEstornoDebites::Realizado);
    EXPECT_EQ(prompts.lastText(), "Estorno realizado com sucesso.");
    db::Query q = db().select("SELECT Numero, DebPago, Status, NumDocPag, DataPag, Hist FROM Rirod_Debite ORDER BY Numero");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("DebPago"), "N");
    EXPECT_EQ(q.toInt("Status"), 0);
    EXPECT_TRUE(q.isNull("NumDocPag"));
    EXPECT_TRUE(q.isNull("DataPag"));
    // The note is appended after a carriage return, with the earlier text kept in full.
    EXPECT_EQ(q.text("Hist"), longo + "\rDebite referente à fatura 900 estornado em 02/04/2026 09:30:00 por U1");
    ASSERT_TRUE(q.next());
    // Only status 1 went back to 0; an expense in status 2 keeps it although its payment is
    // reversed too.
    EXPECT_EQ(q.toInt("Status"), 2);
    // The receivable is not deleted: it moves from the status 2 written by contaPr to 5.
    EXPECT_EQ(conta("SELECT Status FROM Rirod_ContaPR WHERE Cpr_Ident = :c", {{"c", cpr}}), 5);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ContPrBx"), 1);
    // The count of one above makes this single read enough to prove which write-off survived.
    EXPECT_EQ(conta("SELECT B_Ident FROM Rirod_ContPrBx"), avulsa);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Debite_Assoc"), 0);
    // The middle entry appears here, where the links name the receivable and not its write-off.
    // The next test links the write-off directly and expects just the first and last entries.
    EXPECT_EQ(auditoria(), (QStringList{"", "Sem Associação", "Fim"}));
    EXPECT_EQ(db().scalar("SELECT par5 FROM Rirod_AUDIT WHERE par2 = 'Sem Associação'").toString(), "Debites: 1,2");
}

TEST_P(EstornoDebitesTest, DebiteAindaFaturadoGuardaOsStatus)
{
    debite({.numero = 1, .debPago = "S", .status = 1});
    const int bx = baixa("900", 0);
    liga(1, 0, bx);
    // An active invoice link on the expense itself. It keeps Status at 1, while DebPago still
    // returns to N.
    db().exec("INSERT INTO Rirod_Faturamento_Assoc (Num_Debite, Status_Fatura) VALUES (1, 'Ativo')");
    prompts.answer(ui::Answer::Yes);
    EXPECT_EQ(EstornaPagamentoDebites(db(), pedido("900", {{}, {bx}})), ResultadoEstornoDebites::Realizado);
    EXPECT_EQ(conta("SELECT Status FROM Rirod_Debite WHERE Numero = 1"), 1);
    EXPECT_EQ(db().scalar("SELECT DebPago FROM Rirod_Debite WHERE Numero = 1").toString(), "N");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ContPrBx"), 0);
    EXPECT_EQ(auditoria(), (QStringList{"", "Fim"}));
}

TEST_P(EstornoDebitesTest, MesFechadoRecusaSemTocarEmNada)
{
    debite({.numero = 1, .debPago = "S", .status = 1});
    // Only the write-off of 27 February lies before the closing date of 1 March; the receivable of
    // 10 April and the request of 2 April lie after it. The refusal therefore has to come from the
    // write-off's date.
    const int cpr = contaPr("900", dia(4, 10));
    baixa("900", cpr, dia(2, 27));
    liga(1, cpr, 0);
    db().exec("UPDATE Rirod_Default_ SET DT_FECHA_FIN = :d", {{"d", dia(3, 1)}});
    prompts.answer(ui::Answer::Yes);
    EXPECT_EQ(EstornaPagamentoDebites(db(), pedido("900", {{cpr}, {}})), ResultadoEstornoDebites::MesFechado);
    EXPECT_TRUE(prompts.lastText().startsWith("O mês referência que você está realizando esta operação já foi fechado."));
    EXPECT_EQ(db().scalar("SELECT DebPago FROM Rirod_Debite WHERE Numero = 1").toString(), "S");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ContPrBx"), 1);
    // The month is checked before the first audit entry, so a refusal leaves no trace there.
    EXPECT_TRUE(auditoria().isEmpty());
}

TEST_P(EstornoDebitesTest, FalhaNoUltimoComandoDesfazTudo)
{
    debite({.numero = 1, .debPago = "S", .status = 1});
    const int cpr = contaPr("900");
    baixa("900", cpr);
    liga(1, cpr, 0);
    // Each engine has its own way to make a trigger fail: SQLite raises inside the trigger body,
    // the other branch needs a function. Deleting the links comes after the other changes, so
    // those must be undone.
    if (engine() == db::Engine::SQLite) {
        db().exec("CREATE TRIGGER TR_Falha BEFORE DELETE ON Rirod_Debite_Assoc BEGIN SELECT RAISE(ABORT, 'falha'); END");
    } else {
        db().exec("CREATE FUNCTION fn_falha() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'falha'; END $$ LANGUAGE plpgsql");
        db().exec("CREATE TRIGGER TR_Falha BEFORE DELETE ON Rirod_Debite_Assoc FOR EACH ROW EXECUTE FUNCTION fn_falha()");
    }
    prompts.answer(ui::Answer::Yes);
    EXPECT_EQ(EstornaPagamentoDebites(db(), pedido("900", {{cpr}, {}})), ResultadoEstornoDebites::Falhou);
    EXPECT_EQ(prompts.lastText(), "Não foi possível realizar o estorno do pagamento de debites referente a esta fatura.");
    EXPECT_EQ(db().scalar("SELECT DebPago FROM Rirod_Debite WHERE Numero = 1").toString(), "S");
    EXPECT_EQ(conta("SELECT Status FROM Rirod_ContaPR WHERE Cpr_Ident = :c", {{"c", cpr}}), 2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ContPrBx"), 1);
    // The audit entries outlive the rollback that restores the tables, and Erro takes the place of
    // Fim.
    EXPECT_EQ(auditoria(), (QStringList{"", "Sem Associação", "Erro"}));
}

TEST_P(EstornoDebitesTest, NaoConfirmadoNadaMuda)
{
    debite({.numero = 1, .debPago = "S"});
    const int bx = baixa("900", 0);
    liga(1, 0, bx);
    prompts.answer(ui::Answer::No);
    EXPECT_EQ(EstornaPagamentoDebites(db(), pedido("900", {{}, {bx}})), ResultadoEstornoDebites::Desistiu);
    EXPECT_EQ(prompts.records()[0].caption, "Estornar");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ContPrBx"), 1);
    // Auditing starts after the confirmation, so giving up leaves no entry.
    EXPECT_TRUE(auditoria().isEmpty());
}

// TEST_P bodies run only through an instantiation; this one supplies the engines.
LAVRIX_INSTANTIATE_DB_TEST(EstornoDebitesTest);

} // namespace
