// The expense search on both engines: the criteria, the user's access and
// the profile and folder restrictions, over a small fixture.
#include "expenses/data/pesquisadebites.h"
#include "support/dbtest.h"

#include <algorithm>

using namespace lavrix;
using namespace lavrix::expenses;

namespace {

// Tests change u to describe the user's access, and numeros reads it on each call. GoogleTest
// builds a new fixture object for each test, so a change never reaches the next one.
class PesquisaDebites : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        struct Linha {
            int numero;
            const char *cliente, *advogado, *setor, *unidade, *pasta, *depende;
            int status;
        };
        // Clients C1 and C10 separate prefix from equality. Expenses 2, 12 and 13 have no unit, 3
        // and 13 share folder P2, and 3 depends on "12", which is also the number of another
        // expense.
        const Linha linhas[] = {
            {1, "C1", "ANA", "SP.01", "SP", "", "", 0},   {2, "C10", "ANA", "SP.02", "", "P1", "", 1},
            {3, "C1", "BIA", "SP.03", "RJ", "P2", "12", 0}, {12, "C2", "BIA", "RJ.01", "", "", "", 0},
            {13, "C2", "ANA", "SP.01", "", "P2", "ABC", 2},
        };
        for (const Linha& l : linhas)
            db().exec("INSERT INTO Rirod_Debite (Numero, Cliente, Advogado, Setor, Unidade, Pasta, Depende, Status, Usuario, Data) "
                      "VALUES (:n, :c, :a, :s, :u, :p, :d, :st, 'u', :data)",
                      {{"n", l.numero}, {"c", l.cliente}, {"a", l.advogado}, {"s", l.setor}, {"u", l.unidade}, {"p", l.pasta},
                       {"d", l.depende}, {"st", l.status}, {"data", QDate(2026, 3, 2).startOfDay()}});
        u.login = "ana";
        u.advogado = "ANA";
        // With this on the search isn't limited by status or lawyer; the cases that need the limit
        // turn it off.
        u.todosStatus = true;
        u.hoje = QDate(2026, 3, 10);
    }
    QList<int> numeros(const FiltroRegistroDebites& f)
    {
        const ConsultaPesquisaDebites q = MontaPesquisaDebites(f, u);
        db::Query r = db().select(q.sql, q.params);
        QList<int> l;
        while (r.next()) l << r.value("Numero").toInt();
        // Sorted here, so these tests check which expenses are found and not their order.
        std::sort(l.begin(), l.end());
        return l;
    }
    UsuarioPesquisaDebite u;
};

TEST_P(PesquisaDebites, CriteriosEAcesso)
{
    struct Caso {
        const char* nome;
        std::function<void(FiltroRegistroDebites&, UsuarioPesquisaDebite&)> monta;
        QList<int> esperados;
    };
    const Caso casos[] = {
        {"tudo", [](auto&, auto&) {}, {1, 2, 3, 12, 13}},
        {"C1 inicia com", [](auto& f, auto&) { f.cliente = "C1"; }, {1, 2, 3}},
        {"C1 igual", [](auto& f, auto&) { f.cliente = "C1"; f.clienteIgual = true; }, {1, 3}},
        {"% igual", [](auto& f, auto&) { f.cliente = "%"; f.clienteIgual = true; }, {}},
        {"depende 12", [](auto& f, auto&) { f.depende = "12"; }, {3, 12}},
        {"depende ABC", [](auto& f, auto&) { f.depende = "ABC"; }, {13}},
        {"sem todos, Em Cobrança", [](auto& f, auto& u) { u.todosStatus = false; f.status = 1; }, {1}},
        {"sem todos, Todos", [](auto& f, auto& u) { u.todosStatus = false; f.status = -1; }, {1, 2, 13}},
        {"salvos fora do filtro", [](auto& f, auto&) { f.cliente = "C2"; f.salvos = {1}; }, {1, 12, 13}},
        {"pasta protegida", [](auto&, auto& u) { u.segurancaPastas = db::SqlCondition("D.Pasta NOT IN (?)", {QString("P2")}); },
         {1, 2, 12}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        FiltroRegistroDebites f;
        // The case changes the member u itself, because numeros reads it. The copy puts it back
        // afterwards, so one case's access doesn't leak into the next.
        UsuarioPesquisaDebite salvo = u;
        c.monta(f, u);
        EXPECT_EQ(numeros(f), c.esperados);
        u = salvo;
    }
}

// The profile's sectors as a set: a typed text narrows only within it and
// never shows another sector; a unit outside the list shows expenses
// without unit; an unreadable rule shows nothing.
TEST_P(PesquisaDebites, ListasDoPerfilSaoConjuntos)
{
    // Expenses 1 and 13 are in SP.01 and 2 is in SP.02; 3 and 12 lie outside the list and must
    // never appear.
    u.setoresPerfil = QStringList{"SP.01", "SP.02"};
    struct Caso {
        const char* setor;
        QList<int> esperados;
    };
    // Only a text equal to a code of the list narrows the result. "SP.0", or "RJ" from outside it,
    // gives the whole permitted set and not an empty one.
    const Caso casos[] = {{"", {1, 2, 13}}, {"S", {1, 2, 13}}, {"SP.0", {1, 2, 13}}, {"'", {1, 2, 13}}, {"RJ", {1, 2, 13}},
                          {"SP.02", {2}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.setor);
        FiltroRegistroDebites f;
        f.setor = c.setor;
        EXPECT_EQ(numeros(f), c.esperados);
    }
    // The sector rule has to go first, or it would also cut the unit results below.
    u.setoresPerfil.reset();
    u.unidadesPerfil = QStringList{"SP"};
    FiltroRegistroDebites f;
    f.unidade = "RJ";
    EXPECT_EQ(numeros(f), (QList<int>{2, 12, 13}));
    // With no unit typed, the list SP brings expense 1 back next to those without unit; 3 stays
    // hidden because its unit is RJ.
    f.unidade.clear();
    EXPECT_EQ(numeros(f), (QList<int>{1, 2, 12, 13}));
    // An empty list is still a rule, unlike a reset optional, which means no rule at all.
    u.unidadesPerfil = QStringList();
    EXPECT_EQ(numeros(f), (QList<int>{2, 12, 13})) << "an empty unit list leaves only expenses without unit";
    u.unidadesPerfil.reset();
    // Sectors have no counterpart to the exception for expenses without unit, so an empty list
    // hides everything.
    u.setoresPerfil = QStringList();
    EXPECT_TRUE(numeros(f).isEmpty());
}

// Two profile rules give the union of their codes; group codes stay out.
TEST_P(PesquisaDebites, CodigosDeDuasRegras)
{
    // SP.09 is left out because its flag is 0, and RJ.01 because rule 9 isn't among the rules
    // asked for.
    db().exec("INSERT INTO Rirod_Perfil_Regra_Tabela (id_perfil_regra, codigo, tabela, RestringePesquisaDebite) VALUES "
              "(3, 'SP.01', 'setor_custo', 1), (7, 'SP.02', 'setor_custo', 1), (7, 'SP.', 'setor_custo', 1), "
              "(7, 'SP.09', 'setor_custo', 0), (9, 'RJ.01', 'setor_custo', 1)");
    EXPECT_EQ(CodigosRestritosPerfil(db(), "setor_custo", "3,7"), (QStringList{"SP.01", "SP.02"}));
    // Without rules, or without codes for that table, the answer is no value and not an empty
    // list. The difference matters, since an empty list would hide expenses.
    EXPECT_EQ(CodigosRestritosPerfil(db(), "setor_custo", ""), std::nullopt);
    EXPECT_EQ(CodigosRestritosPerfil(db(), "unidade", "3,7"), std::nullopt);
}

// Confidential folders: the user's own, as partner or listed lawyer.
TEST_P(PesquisaDebites, PastasConfidenciais)
{
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, pasta_confidencial, Advogado) VALUES "
              "('P1', 'P1', 1, 'C10', 1, 'ANA'), ('P2', 'P2', 2, 'C1', 1, 'BIA')");
    u.usaPastaConfidencial = true;
    FiltroRegistroDebites f;
    // Expense 13 is hidden although its lawyer is ANA: the folder P2 decides, and it belongs to
    // BIA. 1 and 12 have no folder and stay visible.
    EXPECT_EQ(numeros(f), (QList<int>{1, 2, 12}));
    db().exec("INSERT INTO Rirod_PASTAS_ADV (Codigo_Comp, Codigo) VALUES ('P2', 'ANA')");
    EXPECT_EQ(numeros(f), (QList<int>{1, 2, 3, 12, 13}));
    u.veConfidenciais = true;
    // The lawyer link is removed so that only veConfidenciais can explain why 3 and 13 are still
    // listed.
    db().exec("DELETE FROM Rirod_PASTAS_ADV");
    EXPECT_EQ(numeros(f), (QList<int>{1, 2, 3, 12, 13}));
}

// The invoice state is the highest of its receivables' by rank (not by
// text collation); the settlement date and "Usar Datas de Baixa" follow the
// active invoice link.
TEST_P(PesquisaDebites, EstadoDaFaturaEBaixa)
{
    db().exec("UPDATE Rirod_Default_ SET LanIpi = 'REEMB'");
    // The update changes nothing when the table is empty, so the row is created in that case. The
    // receivables below carry the same REEMB in Tipolan.
    if (db().scalar("SELECT COUNT(*) FROM Rirod_Default_").toInt() == 0) db().exec("INSERT INTO Rirod_Default_ (Id, LanIpi) VALUES (1, 'REEMB')");
    db().exec("UPDATE Rirod_Debite SET Fatura = 'F1' WHERE Numero IN (1, 3)");
    struct Caso {
        QList<int> status;
        QString esperado;
    };
    // The rank isn't the numeric order of the codes: {5, 3} gives "Parc. Recebida", so the
    // cancelled 5 ranks below 3 and shows only when it stands alone.
    const Caso casos[] = {{{0}, "Em Aberto"}, {{0, 2}, "Em Cobranca"}, {{0, 2, 4}, "Recebida"}, {{5}, "Cancelada"},
                          {{5, 3}, "Parc. Recebida"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado.toStdString());
        // Receivables left from the previous row would still count: after {0, 2, 4}, the {5} row
        // would go on reading "Recebida".
        db().exec("DELETE FROM Rirod_ContaPR");
        for (int st : c.status)
            db().exec("INSERT INTO Rirod_ContaPR (Tipo, Tipodoc, Tipolan, Numdoc, Cliente, Status) VALUES ('R', 'FAT', 'REEMB', 'F1', 'C1', :s)",
                      {{"s", st}});
        FiltroRegistroDebites f;
        f.numero = "1";
        const ConsultaPesquisaDebites q = MontaPesquisaDebites(f, u);
        db::Query r = db().select(q.sql, q.params);
        ASSERT_TRUE(r.next());
        EXPECT_EQ(r.value("FatCpr").toString(), c.esperado);
    }
    // This receivable was settled on 5 March under document F9, which no expense has as its
    // invoice. Only the link inserted next, made with the returned key, ties it to expense 12.
    const int cpr = db().scalar("INSERT INTO Rirod_ContaPR (Tipo, Tipodoc, Tipolan, Numdoc, Cliente, Status, Baixado, Dt_baixa) "
                                "VALUES ('R', 'FAT', 'REEMB', 'F9', 'C1', 4, 1, :d) RETURNING Cpr_ident",
                                {{"d", QDate(2026, 3, 5).startOfDay()}})
                        .toInt();
    db().exec("INSERT INTO Rirod_Faturamento_Assoc (Num_Debite, Cpr_Ident, Status_Fatura) VALUES (12, :c, 'Ativo')", {{"c", cpr}});
    FiltroRegistroDebites f;
    f.usarDatasBaixa = true;
    f.baixaDe = QDate(2026, 3, 1);
    f.baixaAte = QDate(2026, 3, 31);
    EXPECT_EQ(numeros(f), QList<int>{12});
    // Ending on 4 March leaves out the settlement of the 5th, so the linked expense disappears.
    f.baixaAte = QDate(2026, 3, 4);
    EXPECT_TRUE(numeros(f).isEmpty());
    // Exactly one payment date stops the search.
    FiltroRegistroDebites p;
    p.pagDe = QDate(2026, 3, 1);
    EXPECT_TRUE(DatasPagamentoIncompletas(p));
    p.pagAte = QDate(2026, 3, 2);
    EXPECT_FALSE(DatasPagamentoIncompletas(p));
}

LAVRIX_INSTANTIATE_DB_TEST(PesquisaDebites);

} // namespace
