// "Cancela&r NF" on both engines: the refusals in order leave everything as
// it was, an issued NFS-e goes to the NFS-e cancellation only when the user
// wants it, and a cancellation frees the receivables, sweeps the open slips
// of every cancelled invoice and writes the audit row, all in one
// transaction.
#include "invoices/rules/cancelamentonotaf.h"

#include "boletosnotaduble.h"
#include "core/access/access.h"
#include "platform/text/texthelpers.h"
#include "support/dbtest.h"
#include "support/scriptedprompts.h"

#include <gtest/gtest.h>
#include <optional>

using namespace lavrix;
using namespace lavrix::invoices;
using ::lavrix::text::s;

namespace {

// Runs CancelaNotaF, CancelarNota and CancelaBoletoNFCanceladas against five stored invoices whose
// state picks a different way out of the cancellation. The slip service and the access check are
// process-wide hooks: SetUp points them at this fixture and TearDown takes them away again, so no
// later test calls into a destroyed object. Tests steer the run through permite and the answers
// queued in prompts, then read the outcome from the tables, from the ids the double collected in
// canceladas and from the access codes collected in pedidos.
class CancelamentoNotaF : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that call, so it has to be
        // checked here before the database is touched.
        if (IsSkipped() || HasFatalFailure()) return;
        boletos = std::make_shared<test::BoletosNotaDuble>(0);
        core::installService<core::ServicoBoletos>(boletos);
        // The lambda reads permite when it is called, so a test can change the answer between two
        // cancellations without installing the check again.
        core::setAccessCheck([this](const QString& codigo, bool) {
            pedidos << codigo;
            return permite;
        });
        // 1 ordinary with an open slip and two receivables; 2 with a paid
        // slip; 3 an issued NFS-e; 4 in a lot the city hall did not
        // process; 5 cancelled before, its slip still open.
        db().exec(s("INSERT INTO Rirod_NotaF (Numero, Cliente, Valor, Dup, Status, rps_CodVerificacao, Numero_NFSE) VALUES "
                    "('1', 'C1', 100, 'D1', 1, '', ''), ('2', 'C1', 50, 'D2', 0, '', ''), "
                    "('3', 'C1', 30, 'D3', 1, 'AB12', '900'), ('4', 'C1', 20, 'D4', 0, '', ''), "
                    "('5', 'C2', 10, 'D5', 3, '', '')"));
        db().exec(s("INSERT INTO Rirod_ContaPR (Numdoc, NumNf, Cliente, Tipo) VALUES ('R1a', '1', 'C1', 'R'), "
                    "('R1b', '1', 'C1', 'R'), ('R4', '4', 'C1', 'R')"));
        aberto1 = boleto(1, "1");
        aberto5 = boleto(0, "5");
        boleto(2, "1");  // already cancelled: not asked again
        const int pago = boleto(3, "2");
        db().exec(s("INSERT INTO Rirod_ContaPR (Numdoc, NumNf, Cliente, Tipo, codigo_boleto) VALUES ('R2', '2', 'C1', 'R', :b)"),
                  {{s("b"), pago}});
        // The lot's key is generated by the database, so it is read back with RETURNING before
        // invoice 4 can be tied to it.
        const int lote = db().scalar(s("INSERT INTO Rirod_NFSe_Lote (numero_lote, codigo_situacao_lote) VALUES ('L1', 4) "
                                       "RETURNING codigo"))
                             .toInt();
        db().exec(s("INSERT INTO Rirod_NFSe_Lote_NF (codigo_nfse_lote, numero_nota) VALUES (:l, '4')"), {{s("l"), lote}});
    }
    // Also runs after a skipped SetUp, when nothing was installed; clearing the hooks then changes
    // nothing.
    void TearDown() override
    {
        core::installService<core::ServicoBoletos>(nullptr);
        // The installed lambda holds this fixture's pointer, so it must go before the fixture
        // does.
        core::setAccessCheck({});
        DbTest::TearDown();
    }
    // Stores a slip in the given state, ties it to the invoice and returns its generated id. In
    // this data 0 and 1 are open, 2 is cancelled and 3 is paid.
    int boleto(int situacao, const char* nota)
    {
        const int b = db().scalar(s("INSERT INTO Rirod_Boleto (situacao) VALUES (:s) RETURNING codigo_boleto"),
                                  {{s("s"), situacao}})
                          .toInt();
        db().exec(s("INSERT INTO Rirod_Boleto_Assoc (codigo_boleto, codigo_nf) VALUES (:b, :n)"),
                  {{s("b"), b}, {s("n"), s(nota)}});
        return b;
    }
    int conta(const char* sql) { return db().scalar(s(sql)).toInt(); }
    // Condenses the four things a cancellation may touch into one comparable text: the sum of the
    // invoice states, the receivables still tied to an invoice, the cancelled slips and the audit
    // rows. The seeded rows give 1+0+1+0+3 = 5, four receivables and one cancelled slip, so it
    // begins with 5/4/1.
    QString estado()
    {
        return db().scalar(s("SELECT SUM(Status) FROM Rirod_NotaF")).toString() + s("/") +
               QString::number(conta("SELECT COUNT(*) FROM Rirod_ContaPR WHERE NumNf IS NOT NULL")) + s("/") +
               QString::number(conta("SELECT COUNT(*) FROM Rirod_Boleto WHERE situacao = 2")) + s("/") +
               QString::number(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TNF'"));
    }

    std::shared_ptr<test::BoletosNotaDuble> boletos;
    QStringList pedidos;
    bool permite = true;
    int aberto1 = 0, aberto5 = 0;
    test::ScriptedPrompts prompts;
};

TEST_P(CancelamentoNotaF, RefusalsLeaveEverythingAsItWas)
{
    // Taken once, before the loop, so a change leaking from one case also fails the cases after
    // it.
    const QString antes = estado();
    const struct {
        const char* nome;
        const char* numero;
        bool permite;
        std::optional<ui::Answer> resposta;  // to the one question asked
        ResultadoCancelamentoNotaF resultado;
        const char* ultimo;   // the last text shown
    } casos[] = {
        {"code refused", "1", false, std::nullopt, ResultadoCancelamentoNotaF::Parou, ""},
        {"paid slip", "2", true, std::nullopt, ResultadoCancelamentoNotaF::Parou,
         "Esta NF está associada em um boleto QUITADO !\rNão é possível realizar o cancelamento !"},
        {"lot not processed", "4", true, std::nullopt, ResultadoCancelamentoNotaF::Parou,
         "Esta NF não foi processada na prefeitura ainda !\rNão é possível realizar o cancelamento !"},
        {"issued NFS-e, No", "3", true, ui::Answer::No, ResultadoCancelamentoNotaF::Parou,
         "Essa NF já foi transmitida para a prefeitura, deseja realmente cancelar?"},
        {"issued NFS-e, Yes", "3", true, ui::Answer::Yes, ResultadoCancelamentoNotaF::ViaNFSe,
         "Essa NF já foi transmitida para a prefeitura, deseja realmente cancelar?"},
        {"the question answered No", "1", true, ui::Answer::No, ResultadoCancelamentoNotaF::Parou, "Cancelar esta NF?"},
        {"no number", "", true, std::nullopt, ResultadoCancelamentoNotaF::Parou, ""},
    };
    for (const auto& c : casos) {
        permite = c.permite;
        prompts.clear();
        // An answer is queued just for the cases that reach a question; the others must be decided
        // without one.
        if (c.resposta) prompts.answer(*c.resposta);
        EXPECT_EQ(CancelaNotaF(db(), s(c.numero), s("TESTE")), c.resultado) << c.nome;
        // An empty expected text means that nothing was shown, as when the access code is refused
        // or the number is empty.
        EXPECT_EQ(prompts.lastText(), s(c.ultimo)) << c.nome;
        EXPECT_EQ(estado(), antes) << c.nome;
    }
    EXPECT_TRUE(boletos->canceladas.isEmpty());
    // pedidos is not emptied between cases, so its first entry comes from the refused case and
    // shows which code was asked for.
    EXPECT_EQ(pedidos.first(), s("D5R5"));
}

// Invoice 1 has two receivables and three possible pitfalls around it: a slip already cancelled, a
// paid slip on invoice 2 and a receivable of invoice 4, none of which may be touched.
TEST_P(CancelamentoNotaF, ACancellationFreesTheReceivablesAndSweepsTheOpenSlips)
{
    prompts.answer(ui::Answer::Yes);
    EXPECT_EQ(CancelaNotaF(db(), s("1"), s("TESTE")), ResultadoCancelamentoNotaF::Cancelada);
    EXPECT_EQ(conta("SELECT Status FROM Rirod_NotaF WHERE Numero = '1'"), 3);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ContaPR WHERE NumNf = '1'"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ContaPR WHERE NumNf = '4'"), 1);
    // The invoice's open slip and the one left open on invoice 5 together.
    EXPECT_EQ(boletos->canceladas, (QList<int>{aberto1, aberto5}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TNF' AND Operacao = 'Cancela' AND par1 = '1' "
                    "AND par2 = 'D1' AND Cliente = 'C1'"),
              1);
}

// No invoice 77 exists, so CancelarNota reports that nothing changed. Without a slip service the
// sweep returns 0 although invoice 5 still has an open slip, and the one cancelled slip remains
// the one SetUp stored.
TEST_P(CancelamentoNotaF, NothingToChangeAndNoSlipService)
{
    EXPECT_FALSE(CancelarNota(db(), s("77")));
    core::installService<core::ServicoBoletos>(nullptr);
    EXPECT_EQ(CancelaBoletoNFCanceladas(db()), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Boleto WHERE situacao = 2"), 1);
}

// A failure after the invoice changed (the audit row) undoes the whole cancellation.
TEST_P(CancelamentoNotaF, AFailureUndoesTheCancellation)
{
    // With its table gone the audit insert must fail, which forces an exception inside the
    // transaction.
    db().exec(s("DROP TABLE Rirod_AUDIT"));
    prompts.answer(ui::Answer::Yes);
    EXPECT_ANY_THROW(CancelaNotaF(db(), s("1"), s("TESTE")));
    EXPECT_EQ(conta("SELECT Status FROM Rirod_NotaF WHERE Numero = '1'"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ContaPR WHERE NumNf = '1'"), 2);
    // The double updates slips on the connection it is handed, so a slip it marked would be
    // restored by the same rollback; the count stays at the one seeded.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Boleto WHERE situacao = 2"), 1);
}

// TEST_P only registers patterns; this line supplies the engine parameter they run with.
LAVRIX_INSTANTIATE_DB_TEST(CancelamentoNotaF);

} // namespace
