// The invoice tables over each starting shape, the invoice record's fixed
// statements, bound lists of invoices and the current lot of a note.
#include "invoices/data/registronotaf.h"

#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/db/schema.h"
#include "platform/db/scriptloader.h"
#include "support/dbtest.h"

#include <algorithm>

using namespace lavrix;
using namespace lavrix::invoices;

namespace {

// A database as it stood before the invoice sections.
class EstruturaNotaF : public test::DbTest {
protected:
    // The tests start from the older structure and call bringUpToDate themselves, so rows inserted
    // before that call go through the conversion.
    QString structureBelow() const override { return QStringLiteral("3.00."); }
};

// The record checks' stand-in holding integer numbers (one deleted), with or
// without the columns a billing path may have added before the conversion.
void converteSubstituta(db::Database& db, bool comColunas)
{
    // No number is given, so the database assigns 1, 2 and 3. Deleting the second row leaves a
    // gap, and the later checks for 1 and 3 show that the conversion keeps the stored numbers
    // instead of counting again.
    db.exec("INSERT INTO Rirod_NotaF (Cliente) VALUES ('C1'), ('C2'), ('C3')");
    db.exec("DELETE FROM Rirod_NotaF WHERE Cliente = 'C2'");
    // With these columns already present, the conversion has to accept them and keep their
    // contents; only C1 receives values.
    if (comColunas) {
        db.exec("ALTER TABLE Rirod_NotaF ADD COLUMN Valor NUMERIC(18,4)");
        db.exec("ALTER TABLE Rirod_NotaF ADD COLUMN nossonumero VARCHAR(15)");
        db.exec("UPDATE Rirod_NotaF SET Valor = 100, nossonumero = 'N1' WHERE Cliente = 'C1'");
    }
    db::schema::bringUpToDate(db);
    EXPECT_EQ(db::schema::currentVersion(db), db::schema::requiredVersion());

    // Ordering by client makes the sequence certain: C1 with number 1, then C3 with number 3.
    db::Query q = db.select("SELECT Numero, Cliente, Valor, nossonumero, id_nf, rps_Enviada, "
                            "Cidade_NFSe, AmbienteNotazz FROM Rirod_NotaF ORDER BY Cliente");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("Numero"), "1");
    EXPECT_EQ(q.text("Cliente"), "C1");
    if (comColunas) {
        EXPECT_EQ(q.money("Valor"), Currency(100));
        EXPECT_EQ(q.text("nossonumero"), "N1");
    }
    // The id and the three columns after it were not filled by this test, so the values read here
    // come from the conversion.
    EXPECT_FALSE(q.isNull("id_nf"));
    EXPECT_EQ(q.toInt("rps_Enviada"), 0);
    EXPECT_EQ(q.toInt("Cidade_NFSe"), 1);
    EXPECT_EQ(q.toInt("AmbienteNotazz"), 1);
    const int primeiro = q.toInt("id_nf");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("Numero"), "3");
    // The ids must differ between converted rows, not just be present.
    EXPECT_NE(q.toInt("id_nf"), primeiro);
    const int segundo = q.toInt("id_nf");
    EXPECT_FALSE(q.next());

    // A number already stored is refused by the unique key.
    try {
        // Number 3 was carried over from the old table, so this also shows that the unique key
        // covers converted rows. The client is given so that the duplicate number is the only
        // reason to refuse.
        db.exec("INSERT INTO Rirod_NotaF (Numero, Cliente) VALUES ('3', 'C4')");
        ADD_FAILURE() << "a duplicate number was stored";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.kind(), db::ErrorKind::UniqueViolation);
    }
    // A new invoice gets an id of its own, after every existing one.
    const int novo = db.scalar("INSERT INTO Rirod_NotaF (Numero, Cliente) VALUES ('A1', 'C5') RETURNING id_nf").toInt();
    EXPECT_GT(novo, std::max(primeiro, segundo));
}

// Without the billing columns, the query above still selects Valor and nossonumero, so the
// conversion has to add them.
TEST_P(EstruturaNotaF, TheStandInKeepsItsRows) { converteSubstituta(db(), false); }

TEST_P(EstruturaNotaF, TheStandInWithBillingColumnsKeepsThem) { converteSubstituta(db(), true); }

// An invoice stored without a client is kept, with an empty one; a new
// invoice must name its client.
TEST_P(EstruturaNotaF, AnInvoiceWithoutClientIsKeptAndANewOneIsRefused)
{
    // One row with a client and one with NULL: the conversion may change only the second, which
    // becomes an empty string.
    db().exec("INSERT INTO Rirod_NotaF (Cliente) VALUES ('C1'), (NULL)");
    db::schema::bringUpToDate(db());
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_NotaF WHERE Cliente = ''").toInt(), 1);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_NotaF WHERE Cliente = 'C1'").toInt(), 1);
    try {
        // The missing client must be an error and not fall back to the empty string that old rows
        // received, so the column cannot have a default.
        db().exec("INSERT INTO Rirod_NotaF (Numero) VALUES ('9')");
        ADD_FAILURE() << "an invoice without client was stored";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.kind(), db::ErrorKind::NotNullViolation);
    }
}

// The three remaining tables exist and the situations are seeded.
TEST_P(EstruturaNotaF, AnEmptyDatabaseGetsEveryTable)
{
    db::schema::bringUpToDate(db());
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_NotaF").toInt(), 0);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_NotaFDet").toInt(), 0);
    EXPECT_EQ(db().scalar("SELECT descricao FROM Rirod_NFSe_Lote_Situacao WHERE codigo = 4").toString(),
              QString::fromUtf8("LOTE NÃO PROCESSADO"));
    // Besides counting, this statement fails if the column is missing. No unit may start out with
    // a lot being sent.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Unidade WHERE nfse_lote_em_envio IS NOT NULL").toInt(), 0);
    db().exec("INSERT INTO Rirod_NFSe_XML (codigo_nfse, numero_nfse, XML) VALUES ('1', '10', '<a/>')");
    // Same code and number but different XML: the pair alone must be unique, whatever the content.
    EXPECT_THROW(db().exec("INSERT INTO Rirod_NFSe_XML (codigo_nfse, numero_nfse, XML) VALUES ('1', '10', '<b/>')"),
                 db::DbError);
}

// TEST_P bodies run only for a suite that is instantiated, so this line is what makes the tests
// above run.
LAVRIX_INSTANTIATE_DB_TEST(EstruturaNotaF);

// Has no structureBelow of its own and no test here calls bringUpToDate, so the current tables
// must already be in place when a test begins.
class RegistroNotaF : public test::DbTest {};

TEST_P(RegistroNotaF, ANewInvoiceIsStoredUnsentWithItsId)
{
    auto nota = AbreNotaF(db(), "100", "Brisco");
    // No invoice has number 100 yet, so the record opens empty and append() has to come before any
    // value is set.
    EXPECT_TRUE(nota->isEmpty());
    nota->append();
    nota->setValue("Numero", "100");
    nota->setValue("Cliente", "C1");
    nota->setValue("Nome", "Cliente Um");
    nota->setValue("Status", 0);
    nota->setValue("Valor", Currency::parse(u"1000.00")->toVariant());
    nota->setValue("Retencoes", Currency::parse(u"61.50")->toVariant());
    nota->setValue("Desconto", Currency(10).toVariant());
    // The next two flags are set to 1 on purpose, and a cancellation reason is given too. The
    // insert must ignore them: the row read back holds 0, 0 and NULL.
    nota->setValue("rps_Enviada", 1);
    nota->setValue("Erro_Conexao", 1);
    nota->setValue("motivo_cancelamento", "não vai");
    nota->post();

    EXPECT_FALSE(nota->value("id_nf").isNull());
    // Net value worked out from the three amounts: 1000.00 - 61.50 - 10.00 = 928.50.
    EXPECT_EQ(nota->fieldByName("Valor_liq").asMoney(), *Currency::parse(u"928.50"));
    EXPECT_EQ(nota->value("Status_ext").toString(), QString::fromUtf8("Aguardando Impressão"));
    // No financial payer was given, so this field shows the invoice's own Nome.
    EXPECT_EQ(nota->value("Nome_Resp_Fin").toString(), "Cliente Um");
    db::Query q = db().select("SELECT rps_Enviada, Erro_Conexao, UsaPRConta, motivo_cancelamento, id_nf "
                              "FROM Rirod_NotaF WHERE Numero = '100'");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.toInt("rps_Enviada"), 0);
    EXPECT_EQ(q.toInt("Erro_Conexao"), 0);
    EXPECT_EQ(q.toInt("UsaPRConta"), 0);
    EXPECT_TRUE(q.isNull("motivo_cancelamento"));
    // The id in the open record must be the one the database stored, not a value made up on the
    // client side.
    EXPECT_EQ(q.toInt("id_nf"), nota->value("id_nf").toInt());

    // An update keeps the number and leaves the cancellation reason alone.
    db().exec("UPDATE Rirod_NotaF SET motivo_cancelamento = 'fixo' WHERE Numero = '100'");
    // The reason was just changed by direct SQL, behind the open record. If the update wrote that
    // column too, the record's own copy would replace 'fixo'.
    nota->edit();
    nota->setValue("Nome", "Cliente Dois");
    nota->post();
    EXPECT_EQ(db().scalar("SELECT Nome FROM Rirod_NotaF WHERE Numero = '100'").toString(), "Cliente Dois");
    EXPECT_EQ(db().scalar("SELECT motivo_cancelamento FROM Rirod_NotaF WHERE Numero = '100'").toString(), "fixo");

    nota->deleteRecord();
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_NotaF").toInt(), 0);
}

TEST_P(RegistroNotaF, ANumberWithAnApostropheSelectsOnlyItself)
{
    // Doubled apostrophes are SQL escapes, so the third number is stored as 1') OR ('1'='1. Pasted
    // into a quoted list, it would close the list and make the condition true for all three rows.
    db().exec("INSERT INTO Rirod_NotaF (Numero, Cliente) VALUES ('1', 'C'), ('2', 'C'), ('1'') OR (''1''=''1', 'C')");
    const db::SqlCondition c = CondicaoNotas("Numero", {"1') OR ('1'='1"});
    // The value travels in params(), not in the text, so it is compared as a plain string. The
    // condition text is appended after 1 = 1 because andClause() continues an existing WHERE.
    db::Query q = db().select("SELECT Numero FROM Rirod_NotaF WHERE 1 = 1" + c.andClause(), c.params());
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("Numero"), "1') OR ('1'='1");
    EXPECT_FALSE(q.next());
}

TEST_P(RegistroNotaF, TheNewestLotWithoutErrorDecides)
{
    db().exec("INSERT INTO Rirod_NotaF (Numero, Cliente) VALUES ('7', 'C')");
    // With no lot linked to it, the note still counts as waiting to be sent.
    EXPECT_EQ(EstadoDaNotaGravada(db(), "7"), EstadoNfse::AEnviar);
    // Lots are inserted oldest first, and the returned codes link them to the note. The first and
    // third have situation 3, the middle one situation 1, so the result tells which lot was
    // chosen.
    const int antigo = db().scalar("INSERT INTO Rirod_NFSe_Lote (numero_lote, codigo_situacao_lote) "
                                   "VALUES ('1', 3) RETURNING codigo").toInt();
    const int novo = db().scalar("INSERT INTO Rirod_NFSe_Lote (numero_lote, codigo_situacao_lote) "
                                 "VALUES ('2', 1) RETURNING codigo").toInt();
    const int comErro = db().scalar("INSERT INTO Rirod_NFSe_Lote (numero_lote, codigo_situacao_lote) "
                                    "VALUES ('3', 3) RETURNING codigo").toInt();
    // The third lot is the newest but is marked with an error, so it is passed over and the second
    // decides with situation 1. Taking the oldest lot, or ignoring the mark, would let a situation
    // 3 decide instead.
    db().exec("INSERT INTO Rirod_NFSe_Lote_NF (codigo_nfse_lote, numero_nota, lote_erro) VALUES "
              "(:a, '7', 0), (:b, '7', 0), (:c, '7', 1)",
              {{"a", antigo}, {"b", novo}, {"c", comErro}});
    EXPECT_EQ(EstadoDaNotaGravada(db(), "7"), EstadoNfse::Aguardando);
    // The lots stay as they were; the verification code and status on the invoice itself now
    // outweigh the waiting lot.
    db().exec("UPDATE Rirod_NotaF SET rps_CodVerificacao = 'X1', Status = 1 WHERE Numero = '7'");
    EXPECT_EQ(EstadoDaNotaGravada(db(), "7"), EstadoNfse::Emitida);
}

LAVRIX_INSTANTIATE_DB_TEST(RegistroNotaF);

} // namespace
