// Cancelling a contract invoice on both engines: what the cancellation
// writes and leaves, the receivables a number lists, movements without
// folder links, and the refusals and failures that change nothing.
#include "faturafixture.h"

#include "billing/data/cancelamentofatcontdados.h"
#include "billing/rules/cancelamentofatcont.h"
#include "platform/db/query.h"

namespace lavrix::test {
namespace {

using namespace lavrix::billing;

// Runs the cancellation of contract invoices against a real database and reads the tables back
// afterwards. The helpers insert a receivable, a billed movement and the link between them, and
// return the generated keys from which a request is built. The tests cover two ways of finding the
// movements to unmark, by the receivable's links or, without links, by invoice number and client,
// and then the cases in which nothing may change.
class CancelamentoFatCont : public FaturaFixture {
protected:
    void SetUp() override
    {
        FaturaFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // Movements carry a folder but no client, so the client is reached through these rows: P1
        // and P2 belong to C1, P9 to C2.
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Status) VALUES "
                  "('P1', 'P1', '1', 'C1', 'Ativa'), ('P2', 'P2', '2', 'C1', 'Ativa'), ('P9', 'P9', '9', 'C2', 'Ativa')");
    }

    // The defaults give a receivable that can be cancelled: type R in status 2. Tests override one
    // value to make it paid, already cancelled or a payable.
    int receita(const char* numdoc, const char* tipodoc = "FAT", int status = 2, const char* tipo = "R")
    {
        return db().scalar("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Valor, Status, Tipolan, Dt_aceite) "
                           "VALUES (:td, :n, 'C1', :t, 100, :s, 'HON', :d) RETURNING Cpr_ident",
                           {{"td", tipodoc}, {"n", numdoc}, {"t", tipo}, {"s", status},
                            {"d", QDateTime(QDate(2026, 2, 1), QTime(0, 0))}})
            .toInt();
    }
    // Starts as billed (faturada = 1), so a later 0 can only come from the cancellation.
    int movimento(const char* pasta, const char* fatura)
    {
        return db().scalar("INSERT INTO Rirod_ProcMov (Codigo_Comp, faturada, Fatura) VALUES (:p, 1, :f) RETURNING Ident",
                           {{"p", pasta}, {"f", fatura}})
            .toInt();
    }
    void vinculo(int cpr, const char* pasta, int mov)
    {
        db().exec("INSERT INTO Rirod_FatProc_Assoc (Cpr_Ident, Codigo_Comp, IdentProcMov, StatusFatura) "
                  "VALUES (:c, :p, :m, 'Ativa')",
                  {{"c", cpr}, {"p", pasta}, {"m", mov}});
    }
    int faturada(int mov)
    {
        return db().scalar("SELECT faturada FROM Rirod_ProcMov WHERE Ident = :m", {{"m", mov}}).toInt();
    }
    int conta(const QString& sql) { return db().scalar(sql).toInt(); }

    PedidoCancelamentoFatCont pedido(int cpr, const char* numero = "700")
    {
        PedidoCancelamentoFatCont p;
        p.cprIdent = cpr;
        p.numero = numero;
        p.usuario = "ANA";
        return p;
    }
};

TEST_P(CancelamentoFatCont, CancelsTheReceivableAndUndoesItsOwnMarks)
{
    // Four rows share the number 700, but the list must offer two: the third is already in status
    // 5 and the fourth has type P.
    const int a = receita("700");
    const int b = receita("700", "SRD");
    receita("700", "FAT", 5);
    receita("700", "FAT", 0, "P");
    const int ma = movimento("P1", "700");
    const int mb = movimento("P2", "700");
    vinculo(a, "P1", ma);
    vinculo(b, "P2", mb);
    db().exec("INSERT INTO Rirod_FatMinimo_CPR (Cpr_Ident, Id_Pasta, MesAnoFat, Id_FatMinimo) VALUES (:a, 1, '01/2026', 5)",
              {{"a", a}});
    // An invoice note of the same client that the cancellation must leave in status 0.
    db().exec("INSERT INTO Rirod_NotaF (Numero, Cliente, Status) VALUES ('41', 'C1', 0)");
    db().exec("INSERT INTO Rirod_CentralFat (Data, Contrato, Cliente, Tipo, Faturado, NumDoc) VALUES "
              "(:d, 'K1', 'C1', 'P', 1, '700')",
              {{"d", QDateTime(QDate(2026, 2, 1), QTime(0, 0))}});

    std::vector<dados::FaturaCancelavel> lista = dados::FaturasParaCancelar(db(), "700");
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0].cprIdent, a);
    // receita stores just the code C1, so the name has to be looked up for the list.
    EXPECT_EQ(lista[0].nomeCliente, "Um");
    EXPECT_EQ(lista[1].tipodoc, "SRD");

    PedidoCancelamentoFatCont p = pedido(a);
    // With this flag the cancellation also resets Faturado on the Rirod_CentralFat row, which is
    // tied to the invoice by NumDoc.
    p.modoCentral = true;
    const ResultadoCancelamentoFatCont r = CancelaFaturaContrato(db(), p);
    EXPECT_TRUE(r.cancelada);
    EXPECT_EQ(r.mensagem, "Operação Realizada com sucesso.");
    EXPECT_EQ(conta(QStringLiteral("SELECT Status FROM Rirod_ContaPR WHERE Cpr_ident = %1").arg(a)), 5);
    EXPECT_EQ(conta(QStringLiteral("SELECT Status FROM Rirod_ContaPR WHERE Cpr_ident = %1").arg(b)), 2);
    EXPECT_EQ(faturada(ma), 0);
    EXPECT_EQ(faturada(mb), 1) << "another receivable of the number keeps its marks";
    EXPECT_EQ(conta("SELECT Cancelada FROM Rirod_FatMinimo_CPR"), 1);
    // The link row is kept and marked with status, user and date, not deleted, while the link of
    // the other receivable stays 'Ativa'.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Rirod_FatProc_Assoc WHERE Cpr_Ident = %1 AND StatusFatura = "
                                   "'Cancelada' AND UsuarioCancelamento = 'ANA' AND DataCancelamento IS NOT NULL")
                        .arg(a)),
              1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Rirod_FatProc_Assoc WHERE Cpr_Ident = %1 AND StatusFatura = "
                                   "'Ativa'")
                        .arg(b)),
              1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_NotaF WHERE Numero = '41' AND Status = 0"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE arquivo = 'FatProc' AND operacao = 'Cancela'"), 1);
    EXPECT_EQ(conta("SELECT Faturado FROM Rirod_CentralFat"), 0);
    // Listing again shows that the cancelled receivable, now in status 5, drops out and the other
    // one of the same number can still be cancelled.
    lista = dados::FaturasParaCancelar(db(), "700");
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].cprIdent, b);
}

TEST_P(CancelamentoFatCont, WithoutLinksUnmarksTheNumbersMovementsOfItsClient)
{
    // No link is made here. The three movements differ from one another in one point at a time: P1
    // matches number and client, P9 has the number but belongs to C2, and P2 has the client but
    // number 711.
    const int a = receita("710");
    const int doCliente = movimento("P1", "710");
    const int deOutro = movimento("P9", "710");
    const int outraFatura = movimento("P2", "711");
    ASSERT_TRUE(CancelaFaturaContrato(db(), pedido(a, "710")).cancelada);
    EXPECT_EQ(faturada(doCliente), 0);
    EXPECT_EQ(faturada(deOutro), 1);
    EXPECT_EQ(faturada(outraFatura), 1);
}

TEST_P(CancelamentoFatCont, RefusalsAndFailuresChangeNothing)
{
    const int aberta = receita("720");
    const int paga = receita("721", "FAT", 3);
    const int mov = movimento("P1", "720");
    // Makes the insert of the 'FatProc' audit row fail, the row a successful cancellation writes.
    // Other audit rows pass. PostgreSQL needs a trigger function for this, SQLite takes the
    // condition in the trigger itself.
    if (engine() == Engine::SQLite)
        db().execBatch("CREATE TRIGGER falha_audit BEFORE INSERT ON Rirod_AUDIT WHEN NEW.arquivo = 'FatProc' "
                       "BEGIN SELECT RAISE(ABORT, 'falha injetada'); END");
    else
        db().execBatch("CREATE FUNCTION falha_audit() RETURNS trigger AS $$ BEGIN IF NEW.arquivo = 'FatProc' THEN "
                       "RAISE EXCEPTION 'falha injetada'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql; "
                       "CREATE TRIGGER falha_audit BEFORE INSERT ON Rirod_AUDIT FOR EACH ROW EXECUTE FUNCTION "
                       "falha_audit()");
    struct Caso {
        int cpr;
        const char* numero;
        const char* mensagem;
    };
    // The first two requests are refused for their own state: no receivable chosen, and one in
    // status 3. The third is valid and fails just because of the trigger, so its earlier writes
    // have to be rolled back and the error returned as a message, not thrown.
    const Caso casos[] = {
        {-1, "720", "Não foi selecionada uma fatura para cancelamento."},
        {paga, "721", "Uma ou mais faturas já estão baixadas ou canceladas. Operação abortada."},
        {aberta, "720", "Operação não pode ser realizada."},
    };
    for (const Caso& c : casos) {
        const ResultadoCancelamentoFatCont r = CancelaFaturaContrato(db(), pedido(c.cpr, c.numero));
        EXPECT_FALSE(r.cancelada) << c.mensagem;
        EXPECT_EQ(r.mensagem, QString::fromUtf8(c.mensagem));
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT Status FROM Rirod_ContaPR WHERE Cpr_ident = %1").arg(aberta)), 2);
    EXPECT_EQ(conta(QStringLiteral("SELECT Status FROM Rirod_ContaPR WHERE Cpr_ident = %1").arg(paga)), 3);
    EXPECT_EQ(faturada(mov), 1);
    // A depth of zero shows that neither a refusal nor the failure leaves a transaction open on
    // the connection.
    EXPECT_EQ(db().transactionDepth(), 0);
}

LAVRIX_INSTANTIATE_DB_TEST(CancelamentoFatCont);

} // namespace
} // namespace lavrix::test
