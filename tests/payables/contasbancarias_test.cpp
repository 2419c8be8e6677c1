// Bank and cash accounts over the stand-in holding rows: the owner kind as a
// number, a new account's defaults, and the snapshot copy of records and
// payments with the columns this subsystem added.
#include "core/money/faturamento.h"
#include "core/session.h"
#include "payables/data/datamfin.h"
#include "payablesfixture.h"
#include "platform/db/query.h"
#include "platform/db/schema.h"
#include "platform/db/scriptloader.h"
#include "support/dbtest.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::payables;

namespace {

class ContasBancariasEstrutura : public test::DbTest {
protected:
    // The test needs the earlier structure, in which the account's owner is still text. It inserts
    // its rows first and then calls bringUpToDate itself, so the conversion has stored data to
    // work on.
    QString structureBelow() const override { return QStringLiteral("3.13."); }
};

TEST_P(ContasBancariasEstrutura, StoredAccountsReadTheirOwnerAsANumberAndNewOnesTakeTheDefaults)
{
    // The owner appears in each form to be converted: NULL, a digit as text, a word, and a text
    // that means nothing. NULL also stands in Caixa for A and in NossoNumeroGer for B.
    db().exec("INSERT INTO rirod_banco (Codigo, Descricao, contaPertence, Caixa, NossoNumeroGer) VALUES "
              "('A', 'Nenhum', NULL, NULL, 7), ('B', 'De cliente', '1', 1, NULL), ('C', 'De advogado', 'Advogado', 0, 1), "
              "('D', 'Estranho', 'x', 0, 1)");
    db::schema::bringUpToDate(db());

    struct Caso {
        const char* codigo;
        DonoConta dono;
        int caixa, nossoNumero;
    };
    // NULL and the unknown 'x' both become Nenhum, while '1' becomes Cliente. A missing Caixa
    // turns into 0 and a missing own number into 1, but the 7 already stored for A is kept.
    const Caso casos[] = {{"A", DonoConta::Nenhum, 0, 7},
                          {"B", DonoConta::Cliente, 1, 1},
                          {"C", DonoConta::Advogado, 0, 1},
                          {"D", DonoConta::Nenhum, 0, 1}};
    // DatamFin is given no connection, so the session's database has to be set before Inicia loads
    // the accounts.
    core::setDatabase(db());
    DatamFin fin;
    fin.Inicia();
    // Stops the test on a wrong count, since the loop indexes four rows and pairs them with casos
    // by position.
    ASSERT_EQ(fin.Tbanco().size(), 4);
    for (int i = 0; i < 4; ++i) {
        const Caso& c = casos[i];
        EXPECT_EQ(fin.Tbanco().at(i).codigo, c.codigo);
        EXPECT_EQ(fin.Tbanco().at(i).contaPertence, c.dono) << c.codigo;
        db::Query q = db().select("SELECT Caixa, NossoNumeroGer FROM rirod_banco WHERE Codigo = :c", {{"c", c.codigo}});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.toInt("Caixa"), c.caixa) << c.codigo;
        EXPECT_EQ(q.toInt("NossoNumeroGer"), c.nossoNumero) << c.codigo;
    }
    // Closed while the session still has its database; the session is then reset so that later
    // tests do not inherit this connection.
    fin.Fecha();
    core::setDatabase(db::Database());
    // The stored column itself now holds a number: only C, the Advogado account, matches 2.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM rirod_banco WHERE contaPertence = 2").toInt(), 1);

    // A new account: no slips, no payment files, no cash box, first own
    // number 1; a long slip message fits.
    db().exec("INSERT INTO rirod_banco (Codigo, Descricao, b_mensagem) VALUES ('N', 'Nova', :m)",
              {{"m", QString(3000, QLatin1Char('m'))}});
    // The insert named only the code, the description and the message, so the other values read
    // here come from the column defaults.
    db::Query q = db().select("SELECT Caixa, ger_boleto, ger_CNABPagFor, seq_remessa_boleto, NossoNumeroGer, protestar, "
                              "arq_remessa, PagForMultiPag, LENGTH(b_mensagem) AS Tamanho FROM rirod_banco "
                              "WHERE Codigo = 'N'");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.toInt("Caixa"), 0);
    EXPECT_EQ(q.toInt("ger_boleto"), 0);
    EXPECT_EQ(q.toInt("ger_CNABPagFor"), 0);
    EXPECT_EQ(q.toInt("seq_remessa_boleto"), 0);
    EXPECT_EQ(q.toInt("NossoNumeroGer"), 1);
    // NULL is ruled out separately, so the 0 on the next line is known to be a stored value.
    EXPECT_FALSE(q.isNull("protestar"));
    EXPECT_EQ(q.toInt("protestar"), 0);
    EXPECT_EQ(q.toInt("arq_remessa"), 0);
    EXPECT_EQ(q.toInt("PagForMultiPag"), 0);
    EXPECT_EQ(q.toInt("Tamanho"), 3000);
}

LAVRIX_INSTANTIATE_DB_TEST(ContasBancariasEstrutura);

class RetratoContasTest : public test::PayablesTest {};

// The snapshot carries a record's project and a payment's reversal flag and
// history line.
TEST_P(RetratoContasTest, TheSnapshotCopiesProjectReversalAndPaymentHistory)
{
    const int registro = cpr("S1", "100", 1);
    const int bx = baixa(registro, "S1", "100", 1, dia(10), true);
    // The project and the history line are written directly, and before the snapshot, because it
    // copies the rows as they stand at the call.
    db().exec("UPDATE Rirod_ContaPR SET Id_Projeto = 42 WHERE Cpr_ident = :k", {{"k", registro}});
    db().exec("UPDATE Rirod_ContPrBx SET Historico = 'Estorno da baixa' WHERE B_Ident = :k", {{"k", bx}});
    core::GravaHistoricoCPR(QDateTime(QDate(2026, 3, 31), QTime(23, 0)));
    EXPECT_EQ(db().scalar("SELECT Id_Projeto FROM Rirod_ContaPR_Hist WHERE Cpr_ident = :k", {{"k", registro}}).toInt(),
              42);
    db::Query q = db().select("SELECT estorno, Historico FROM Rirod_ContPrBx_Hist WHERE B_Ident = :k", {{"k", bx}});
    ASSERT_TRUE(q.next());
    // The flag comes from the last argument of baixa, which marked the payment as a reversal.
    EXPECT_EQ(q.toInt("estorno"), 1);
    EXPECT_EQ(q.text("Historico"), "Estorno da baixa");
}

LAVRIX_INSTANTIATE_DB_TEST(RetratoContasTest);

} // namespace
