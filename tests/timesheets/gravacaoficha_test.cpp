// The one save service of Rirod_FichaT on both engines: numbers from the
// insert, the duplicate path, the update keyed by the values read, the
// before-save steps with no transaction open, the audit rows.
#include "fichafixture.h"
#include "timesheets/rules/gravacaoficha.h"

#include "platform/db/query.h"

#include <gtest/gtest.h>

#include <functional>

using namespace lavrix;
using namespace lavrix::timesheets;

namespace {

// Exercises saving, editing and deleting entries against a real database, starting each test from
// the same registry. One helper builds the request: without a previously read entry it inserts,
// with one it updates the row that still holds those values. Tests then read the row and its audit
// trail back to see what was written. Steps registered to run before a save outlive the call, so
// they are removed after each test.
class GravacaoFichaTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        test::criaCadastrosFicha(db());
    }
    void TearDown() override
    {
        // The step registered in one test captures that test's local list by reference; left in
        // place, it would be called by a later save after the list is gone. The name must match
        // the one used when registering.
        RemovePassoFicha(QStringLiteral("teste"));
        DbTest::TearDown();
    }
    ResultadoGravacaoFicha grava(db::Database& d, const FichaTempo& f, std::optional<FichaTempo> lida = std::nullopt)
    {
        PedidoGravacao p;
        p.ficha = f;
        // An empty value makes this an insert; a filled one is the state the update expects to
        // find in the row.
        p.lida = std::move(lida);
        // Each save adds this line to the history: a new entry holds "linha", and an edited one
        // "linha" twice on separate lines.
        p.linhaHistorico = QStringLiteral("linha");
        return GravaFicha(d, p, usuario);
    }
    int linhas() { return db().scalar("SELECT COUNT(*) FROM Rirod_FichaT").toInt(); }
    UsuarioFicha usuario{QStringLiteral("ana"), QStringLiteral("ANA")};
};

TEST_P(GravacaoFichaTest, TwoConnectionsGetConsecutiveNumbersFromTheInsert)
{
    // A number worked out by one connection alone could repeat on the other, so the second save
    // goes through its own connection.
    db::Database outra = secondConnection();
    const auto a = grava(db(), test::fichaTeste("ANA", "C1", QDate(2026, 3, 2)));
    const auto b = grava(outra, test::fichaTeste("BIA", "C2", QDate(2026, 3, 2)));
    ASSERT_TRUE(a.gravada());
    ASSERT_TRUE(b.gravada());
    EXPECT_EQ(b.numero, a.numero + 1);
    // Reading the second connection's entry through the first shows that the save was committed.
    const auto lida = LeFicha(db(), b.numero);
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->advogado, "BIA");
    EXPECT_EQ(lida->tempo, "01:30");
    EXPECT_EQ(lida->tempoSimplificado, "02:00");
    EXPECT_EQ(lida->valorT, Currency::fromRaw(225 * Currency::Scale));
    EXPECT_EQ(lida->data, QDate(2026, 3, 2));
    EXPECT_EQ(lida->hist, "linha");
}

TEST_P(GravacaoFichaTest, AuditRowCarriesTheChangeText)
{
    const auto r = grava(db(), test::fichaTeste("ANA", "C1", QDate(2026, 3, 2)));
    ASSERT_TRUE(r.gravada());
    db::Query q = db().select("SELECT Arquivo, Operacao, par1, par2, Cliente FROM Rirod_AUDIT");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("Arquivo"), "TFicha");
    EXPECT_EQ(q.text("Operacao"), "Inserir");
    EXPECT_EQ(q.text("par1"), QString::number(r.numero));
    // The text joins valor 150,00, the billable time 01:30 and the worked time 02:00. The total of
    // 225 in valorT isn't part of it.
    EXPECT_EQ(q.text("par2"), "150,00-TC01:30-TT02:00");
    EXPECT_EQ(q.text("Cliente"), "C1");
}

TEST_P(GravacaoFichaTest, UniqueViolationComesBackAsDuplicateAndWritesNothing)
{
    ASSERT_TRUE(grava(db(), test::fichaTeste("ANA", "C1", QDate(2026, 3, 2))).gravada());
    // Any unique index the insert breaks takes the duplicate path.
    db().exec("CREATE UNIQUE INDEX UX_Teste_Tipo ON Rirod_FichaT (Tipo)");
    // The first save already left audit rows, so the count is compared with this one and not with
    // zero.
    const int antes = db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT").toInt();
    const auto r = grava(db(), test::fichaTeste("BIA", "C2", QDate(2026, 3, 3)));
    EXPECT_EQ(r.desfecho, DesfechoGravacao::Duplicada);
    EXPECT_EQ(r.mensagem, "Este registro já existe no banco de dados, não é possível inserir novamente. ");
    EXPECT_EQ(linhas(), 1);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT").toInt(), antes);
    // The connection is usable afterwards.
    db().exec("DROP INDEX UX_Teste_Tipo");
    // The same entry goes in once the index is dropped, so the failed insert left no broken
    // transaction behind.
    EXPECT_TRUE(grava(db(), test::fichaTeste("BIA", "C2", QDate(2026, 3, 3))).gravada());
}

TEST_P(GravacaoFichaTest, UpdateIsKeyedByTheValuesReadAndReportsAConcurrentChange)
{
    const auto r = grava(db(), test::fichaTeste("ANA", "C1", QDate(2026, 3, 2)));
    // This snapshot serves both writers: the first edit matches it, and after that edit it is out
    // of date.
    const FichaTempo lida = *LeFicha(db(), r.numero);
    FichaTempo alterada = lida;
    alterada.tempo = QStringLiteral("03:00");
    alterada.data = QDate(2026, 3, 5);
    ASSERT_TRUE(grava(db(), alterada, lida).gravada());
    EXPECT_EQ(LeFicha(db(), r.numero)->tempo, "03:00");
    // A second writer still holding the old values changes nothing.
    FichaTempo atrasada = lida;
    atrasada.tempo = QStringLiteral("09:00");
    // The snapshot says 01:30 on 2 March while the row now holds 03:00 on 5 March, so no row
    // matches and the save reports a concurrent change instead of overwriting.
    const auto c = grava(db(), atrasada, lida);
    EXPECT_EQ(c.desfecho, DesfechoGravacao::Concorrente);
    EXPECT_FALSE(c.mensagem.isEmpty());
    EXPECT_EQ(LeFicha(db(), r.numero)->tempo, "03:00");
}

// An edit writes the indexed columns it changes (they are left out of the
// update when unchanged) and every other column, whichever it changed.
TEST_P(GravacaoFichaTest, AnEditStoresEachChangedColumnIndexedOrNot)
{
    struct Caso {
        const char* nome;
        std::function<void(FichaTempo&)> muda;
    };
    // The first case changes nothing and must still succeed, adding its history line. The last
    // mixes several columns in one edit.
    const Caso casos[] = {
        {"nada", [](FichaTempo&) {}},
        {"valor", [](FichaTempo& f) { f.valorT = Currency::fromRaw(99 * Currency::Scale); }},
        {"advogado", [](FichaTempo& f) { f.advogado = QStringLiteral("BIA"); }},
        {"cliente", [](FichaTempo& f) { f.cliente = QStringLiteral("C2"); }},
        {"data", [](FichaTempo& f) { f.data = QDate(2026, 4, 1); }},
        {"pasta", [](FichaTempo& f) { f.pasta = QStringLiteral("P2"); }},
        {"pasta retirada", [](FichaTempo& f) { f.pasta.clear(); }},
        {"fatura e contrato", [](FichaTempo& f) {
             f.fatura = QStringLiteral("77");
             f.contrato = QStringLiteral("K9");
             f.obs = QStringLiteral("nota");
         }},
    };
    // Comparing lists of texts covers the columns that weren't touched as well, so an edit that
    // damages another listed column also fails. A new column has to be added here to be checked.
    const auto colunas = [](const FichaTempo& f) {
        return QStringList{f.advogado, f.cliente, f.data.toString(Qt::ISODate), f.pasta, f.fatura, f.contrato, f.obs,
                           f.tempo, f.valorT.toBr(2), f.hist};
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        FichaTempo nova = test::fichaTeste("ANA", "C1", QDate(2026, 3, 2));
        // A folder is set from the start so that the cases that change or clear it have a stored
        // value to replace.
        nova.pasta = QStringLiteral("P1");
        const auto r = grava(db(), nova);
        ASSERT_TRUE(r.gravada());
        const FichaTempo lida = *LeFicha(db(), r.numero);
        FichaTempo alterada = lida;
        c.muda(alterada);
        ASSERT_TRUE(grava(db(), alterada, lida).gravada());
        // The expected entry needs the history line that the save itself appends; the test's own
        // copy doesn't have it yet.
        alterada.hist = lida.hist + QStringLiteral("\nlinha");
        EXPECT_EQ(colunas(*LeFicha(db(), r.numero)), colunas(alterada));
    }
}

TEST_P(GravacaoFichaTest, BeforeSaveStepsRunInOrderOutsideATransactionAndMayRefuse)
{
    QStringList ordem;
    // The step receives the request by reference, so what it changes in the entry is what gets
    // stored. A returned text refuses the save and becomes its message; nullopt lets it continue.
    RegistraPassoAntesGravar(20, QStringLiteral("teste"), [&](db::Database& d, PedidoGravacao& p, const UsuarioFicha&) -> std::optional<QString> {
        ordem << QStringLiteral("20");
        // With no transaction open, a step can take its time without holding locks on the entry's
        // tables.
        EXPECT_EQ(d.transactionDepth(), 0);
        if (p.ficha.cliente == QLatin1String("C3")) return QStringLiteral("Cliente bloqueado.");
        p.ficha.contrato = QStringLiteral("K1");
        return std::nullopt;
    });
    const auto recusa = grava(db(), test::fichaTeste("ANA", "C3", QDate(2026, 3, 2)));
    EXPECT_EQ(recusa.desfecho, DesfechoGravacao::Recusada);
    EXPECT_EQ(recusa.mensagem, "Cliente bloqueado.");
    EXPECT_EQ(linhas(), 0);
    const auto r = grava(db(), test::fichaTeste("ANA", "C1", QDate(2026, 3, 2)));
    ASSERT_TRUE(r.gravada());
    EXPECT_EQ(LeFicha(db(), r.numero)->contrato, "K1");
    // The step ran once for the refused save and once for the accepted one.
    EXPECT_EQ(ordem, QStringList({"20", "20"}));
}

TEST_P(GravacaoFichaTest, DeleteWritesItsAuditRowAndRefusesAChangedRow)
{
    const auto r = grava(db(), test::fichaTeste("ANA", "C1", QDate(2026, 3, 2)));
    FichaTempo lida = *LeFicha(db(), r.numero);
    FichaTempo velha = lida;
    // One differing value is enough: the row has client C1, so a delete that expects C2 leaves it
    // alone.
    velha.cliente = QStringLiteral("C2");
    EXPECT_FALSE(ApagaFichaTempo(db(), velha, usuario));
    EXPECT_EQ(linhas(), 1);
    EXPECT_TRUE(ApagaFichaTempo(db(), lida, usuario));
    EXPECT_EQ(linhas(), 0);
    // The refused attempt must leave no audit row, hence one row after two calls.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Apagar'").toInt(), 1);
}

TEST_P(GravacaoFichaTest, TimesAreFiveCharacterTexts)
{
    FichaTempo f = test::fichaTeste("ANA", "C1", QDate(2026, 3, 2));
    // "1:5" is read as one hour and five minutes, 65 in all, and written back as "01:05".
    f.tempo = TextoHoras(MinutosDe(QStringLiteral("1:5")));
    f.tempoSimplificado = TextoHoras(10 * 60 + 5);
    const auto r = grava(db(), f);
    // The columns are read directly so that padding applied while loading an entry can't hide a
    // short text in the table.
    EXPECT_EQ(db().scalar("SELECT Tempo FROM Rirod_FichaT").toString(), "01:05");
    EXPECT_EQ(db().scalar("SELECT TempoSimplificado FROM Rirod_FichaT").toString(), "10:05");
    EXPECT_EQ(LeFicha(db(), r.numero)->tempoSimplificado, "10:05");
}

LAVRIX_INSTANTIATE_DB_TEST(GravacaoFichaTest);

} // namespace
