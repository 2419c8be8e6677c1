// The search statement over a small fixture on both engines: the user's
// own entries without the access to all, the status pairs, the invoice rule
// and its fallback, the profile's sectors, the record rule on folders and
// the description matched literally.
#include "fichafixture.h"
#include "timesheets/data/pesquisafichas.h"
#include "timesheets/rules/gravacaoficha.h"

#include "platform/db/query.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::timesheets;

namespace {

// Stores four time entries and checks which of them the statement built by MontaPesquisaFichas
// returns for a given filter and user. SetUp saves the entries through GravaFicha and keeps their
// numbers in n[1] to n[4]; busca runs the statement and turns the returned numbers back into those
// positions, so the expected lists read 1 to 4 whatever numbers the database gave out. The table
// test starts each case from the user todas and lets a lambda change filter and user. The last
// test adds a receivable and rewrites the fourth entry step by step, so its checks depend on their
// order.
class PesquisaFichasTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip or fatal failure raised in the base SetUp returns only from that function;
        // without this check the inserts below would still run.
        if (IsSkipped() || HasFatalFailure()) return;
        test::criaCadastrosFicha(db());
        n[1] = insere("ANA", "C1", QDate(2026, 3, 2), 0, "1.1", "P1", "ana", QString::fromUtf8("Reunião 100% concluída"), "");
        n[2] = insere("BIA", "C2", QDate(2026, 3, 3), 1, "1.2", "P2", "bia", QString::fromUtf8("Petição"), "F-10");
        // BIA's entry but inserted by ana, which tells the own-insertion rule from the own-lawyer
        // rule. It has no sector, and its text holds 100 without the percent sign, so a
        // description filter whose % acted as a wildcard would return it beside entry 1.
        n[3] = insere("BIA", "C1", QDate(2026, 3, 4), 2, "", "P1", "ana", QString::fromUtf8("100 concluída"), "");
        // The one row without a folder: the excluded-folder and record-rule cases check that such
        // a row is kept.
        n[4] = insere("ANA", "C3", QDate(2026, 4, 1), 3, "1.1", "", "ana", "Parecer", "F-20");
        // This user has the access to all, so the lawyer BIA set here must restrict nothing: the
        // first case still expects ANA's entries.
        todas.login = QStringLiteral("chefe");
        todas.advogado = QStringLiteral("BIA");
        todas.acessoTodas = true;
    }
    // Starts from fichaTeste and overwrites the fields the filters look at, then saves through
    // GravaFicha rather than plain SQL. The number the save reports is what n holds.
    int insere(const char* adv, const char* cli, const QDate& d, int status, const char* setor, const char* pasta, const char* usuario,
               const QString& obs, const char* fatura)
    {
        FichaTempo f = test::fichaTeste(adv, cli, d);
        f.status = status;
        f.setor = setor;
        f.pasta = pasta;
        f.usuario = usuario;
        f.obs = obs;
        f.fatura = fatura;
        PedidoGravacao p;
        p.ficha = f;
        p.verifica = false;
        return GravaFicha(db(), p, {QStringLiteral("teste"), QString()}).numero;
    }
    // The entry keys (1-4) the search returns, ascending.
    QList<int> busca(const FiltroFichas& f, const UsuarioPesquisa& u)
    {
        const ConsultaFichas c = MontaPesquisaFichas(db(), f, u);
        db::Query q = db().select(c.sql, c.params);
        QList<int> r;
        // A number that is none of the four is passed over, but a row returned twice stays twice,
        // so a join that multiplied entries would show as {2, 2} instead of {2}.
        while (q.next())
            for (int k = 1; k <= 4; ++k)
                if (n[k] == q.toInt("Numero")) r << k;
        // Sorting takes the statement's own order out of the comparison.
        std::sort(r.begin(), r.end());
        return r;
    }
    // Position 0 stays unused, so the index equals the number used in the expected lists.
    int n[5] = {};
    UsuarioPesquisa todas;
};

// The four rows have statuses 0 to 3, so cases aimed at another condition choose StatusTodos to
// keep the status from hiding their result.
TEST_P(PesquisaFichasTest, FiltersAsATable)
{
    UsuarioPesquisa propria;
    propria.login = QStringLiteral("ana");
    propria.advogado = QStringLiteral("ANA");
    struct Caso {
        const char* nome;
        std::function<void(FiltroFichas&, UsuarioPesquisa&)> prepara;
        QList<int> esperadas;
    };
    const Caso casos[] = {
        {"all statuses", [](FiltroFichas& f, UsuarioPesquisa&) { f.status = StatusTodos; }, {1, 2, 3, 4}},
        {"Ok + Bloqueado", [](FiltroFichas& f, UsuarioPesquisa&) { f.status = StatusOkBloqueado; }, {1, 3}},
        {"Ok + Em Cobrança", [](FiltroFichas& f, UsuarioPesquisa&) { f.status = StatusOkEmCobranca; }, {1, 2}},
        {"one status", [](FiltroFichas& f, UsuarioPesquisa&) { f.status = 3; }, {4}},
        {"without the access to all: own lawyer or own insertion, statuses 0 and 2, whatever is typed",
         [&](FiltroFichas& f, UsuarioPesquisa& u) {
             // The typed lawyer and status are both overruled. ana inserted 1, 3 and 4, and ANA is
             // the lawyer of 1 and 4; status 3 then drops entry 4, which leaves 1 and 3.
             u = propria;
             f.advogado = QStringLiteral("BIA");
             f.status = StatusTodos;
         },
         {1, 3}},
        {"lawyer filter", [](FiltroFichas& f, UsuarioPesquisa&) { f.status = StatusTodos; f.advogado = QStringLiteral("BIA"); }, {2, 3}},
        {"dates from start to end of day",
         [](FiltroFichas& f, UsuarioPesquisa&) {
             // Both end days count: entry 2 of 3 March is in, entry 3 of 4 March is out.
             f.status = StatusTodos;
             f.usarDatas = true;
             f.inicio = QDate(2026, 3, 2);
             f.fim = QDate(2026, 3, 3);
         },
         {1, 2}},
        {"invoice without receivables falls back to Fatura",
         [](FiltroFichas& f, UsuarioPesquisa&) { f.status = StatusTodos; f.fatura = QStringLiteral("F-1"); }, {2}},
        {"a chosen sector outside the profile finds entries without sector",
         [](FiltroFichas& f, UsuarioPesquisa& u) {
             // Entry 2 has the chosen sector 1.2 but stays hidden because the profile lists only
             // 1.1; what remains is entry 3, which has no sector.
             f.status = StatusTodos;
             f.setor = QStringLiteral("1.2");
             u.setoresPerfil = QStringList{QStringLiteral("1.1")};
         },
         {3}},
        {"without a chosen sector the profile list applies",
         [](FiltroFichas& f, UsuarioPesquisa& u) {
             // Here the entry without sector is left out, unlike in the case above: only 1 and 4,
             // both in 1.1, come back.
             f.status = StatusTodos;
             u.setoresPerfil = QStringList{QStringLiteral("1.1")};
         },
         {1, 4}},
        {"a folder hidden by a record rule hides its entries",
         [](FiltroFichas& f, UsuarioPesquisa& u) {
             f.status = StatusTodos;
             // The condition relies on the alias F of the search statement and brings its own
             // parameter. The IS NULL arm is needed for rows with a NULL folder, as NULL <> 'P2'
             // is not true in SQL and would drop them.
             u.segurancaPastas = db::SqlCondition(QStringLiteral("(F.Pasta IS NULL OR F.Pasta <> ?)"), {QStringLiteral("P2")});
         },
         {1, 3, 4}},
        {"description with % matched literally",
         [](FiltroFichas& f, UsuarioPesquisa&) { f.status = StatusTodos; f.descricao = QStringLiteral("100%"); }, {1}},
        {"description without case or accents",
         [](FiltroFichas& f, UsuarioPesquisa&) { f.status = StatusTodos; f.descricao = QStringLiteral("REUNIAO"); }, {1}},
        {"client equal", [](FiltroFichas& f, UsuarioPesquisa&) { f.status = StatusTodos; f.cliente = QStringLiteral("C1"); f.clienteIgual = true; }, {1, 3}},
        {"excluded folder keeps entries without folder",
         [](FiltroFichas& f, UsuarioPesquisa&) { f.status = StatusTodos; f.excluirPasta = QStringLiteral("P1"); }, {2, 4}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        FiltroFichas f;
        // A copy for each case, so a replaced user or an added restriction does not reach the next
        // one.
        UsuarioPesquisa u = todas;
        c.prepara(f, u);
        EXPECT_EQ(busca(f, u), c.esperadas);
    }
}

// Entry 4 carries the invoice text F-20, so finding it under F-1 shows that the link through the
// receivable was followed and not the text.
TEST_P(PesquisaFichasTest, InvoiceThroughLinkedReceivables)
{
    const int cpr = db().scalar("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Status) "
                                "VALUES ('FAT', 'F-1', 'C3', 'R', '1.01', 4) RETURNING Cpr_ident")
                        .toInt();
    db().exec("INSERT INTO Rirod_Faturamento_Assoc (Cpr_Ident, Num_FichaT) VALUES (:c, :n)", {{"c", cpr}, {"n", n[4]}});
    FiltroFichas f;
    f.status = StatusTodos;
    f.fatura = QStringLiteral("F-1");
    UsuarioPesquisa u = todas;
    // Equal to the receivable's Tipolan, which makes the link count; entry 2, whose text F-10
    // contains F-1, must then stay out.
    u.lanVenda = QStringLiteral("1.01");
    EXPECT_EQ(busca(f, u), QList<int>({4}));
    // A sales type that is not the receivable's leaves no link: the text rule.
    u.lanVenda = QStringLiteral("9.99");
    // With the link gone the text is searched for F-1 as a part: F-10 of entry 2 matches, F-20 of
    // entry 4 does not.
    EXPECT_EQ(busca(f, u), QList<int>({2}));
    // The receivable status text of a billed entry.
    f.fatura.clear();
    f.numero = n[4];
    f.statusFatura = true;
    // No receivable here is numbered F-20; with the text changed to F-1 the entry agrees with the
    // receivable's Numdoc, whose status 4 is expected to read Recebida.
    db().exec("UPDATE Rirod_FichaT SET Fatura = 'F-1' WHERE Numero = :n", {{"n", n[4]}});
    const ConsultaFichas c = MontaPesquisaFichas(db(), f, u);
    db::Query q = db().select(c.sql, c.params);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("FatCpr"), "Recebida");
}

// TEST_P only defines the cases; without an instantiation of the suite none of them would run.
LAVRIX_INSTANTIATE_DB_TEST(PesquisaFichasTest);

} // namespace
