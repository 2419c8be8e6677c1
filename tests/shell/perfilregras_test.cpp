// The profile rules' session cache and the conditions built from it, each
// condition run against a small set of folders on both engines.
#include "support/screentest.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/filtroslista.h"
#include "core/serviceregistry.h"
#include "core/services/regrasperfil.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "shell/security/profiles/perfilregras.h"
#include "platform/text/texthelpers.h"

using namespace lavrix;
using db::SqlCondition;

namespace {

using ::lavrix::text::s;

// Seeds sectors, folders, clients and one user, then checks which folders each profile condition
// lets through when it runs as real SQL. A test writes rules with regra() and their codes with
// codigo(), calls escolhe() to put the rule ids in the session and load the cache, and only then
// asks the core:: functions for conditions. pastas() runs a condition and returns the folder
// codes, while codigosDe() reads the cache directly. The session, the installed service and the
// cached client rule are global, so TearDown resets them.
class PerfilRegrasTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        test::ScreenTest::SetUp();
        // A skip or fatal failure inside the base SetUp returns only from that method, so it has
        // to be checked here before the seeding touches the database.
        if (IsSkipped() || HasFatalFailure()) return;
        shell::installPerfilRegras();
        for (const char* setor : {"01.", "01.01", "01.02", "01.03", "03."})
            db().exec(s("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES (:c, :c)"), {{s("c"), s(setor)}});
        // Folders: number, sector, client, rite.
        const QStringList pastas{s("P1;01.01;A;R1"), s("P2;01.02;B;R1"), s("P3;02.01;B;R1"), s("P4;01.03;C;R1"),
                                 s("P5;02.02;C;O'Brien")};
        // The split on ';' gives c[0] to c[3]. P3 and P5 use sectors 02.01 and 02.02, which have
        // no row in Rirod_Setor, and the rite O'Brien brings a quote into the data.
        for (const QString& p : pastas) {
            const QStringList c = p.split(QLatin1Char(';'));
            db().exec(s("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Setor, Cliente, Rito) "
                        "VALUES (:p, 'X', :p, :s, :c, :r)"),
                      {{s("p"), c[0]}, {s("s"), c[1]}, {s("c"), c[2]}, {s("r"), c[3]}});
        }
        db().exec(s("INSERT INTO Rirod_ProcMov (Codigo_Comp, CodMov) VALUES ('P2', 'M1'), ('P3', 'M2')"));
        db().exec(s("INSERT INTO Rirod_ObjetosMov (Codigo_Comp, Objeto) VALUES ('P4', 'OB1')"));
        for (const char* c : {"A", "B", "C"})
            db().exec(s("INSERT INTO Rirod_CliFor (Codigo, Nome) VALUES (:c, :c)"), {{s("c"), s(c)}});
        usuario = db().scalar(s("INSERT INTO Rirod_Sistema (Codigo, Nome) VALUES ('ana', 'Ana') RETURNING id_usuario")).toInt();
        core::session().userCode = s("ana");
        core::session().userId = usuario;
    }
    void TearDown() override
    {
        // The service and the client rule are dropped before the session and the base fixture go,
        // so nothing loaded for this test's user answers in the next one.
        core::installService<core::RegrasPerfil>(nullptr);
        core::datamGer().regraClientePerfil.reset();
        core::session().clear();
        test::ScreenTest::TearDown();
    }

    int regra(const char* descricao, int excecao = 0)
    {
        const int id = db().scalar(s("INSERT INTO Rirod_Perfil_Regra (codigo, descricao, inativo, regra_excecao) "
                                     "VALUES (:d, :d, 0, :e) RETURNING id"),
                                   {{s("d"), s(descricao)}, {s("e"), excecao}})
                           .toInt();
        db().exec(s("INSERT INTO Rirod_Perfil_Regra_Usuario (id_perfil_regra, id_usuario) VALUES (:r, :u)"),
                  {{s("r"), id}, {s("u"), usuario}});
        return id;
    }
    // `chave` names the kind of code, such as setor_custo or rito, and is stored in the column
    // tabela. `pastas` sets RestringePesquisa, which decides whether the code also narrows the
    // folder condition.
    void codigo(int r, const char* chave, const QString& c, bool pastas)
    {
        db().exec(s("INSERT INTO Rirod_Perfil_Regra_Tabela (id_perfil_regra, codigo, tabela, RestringePesquisa) "
                    "VALUES (:r, :c, :t, :p)"),
                  {{s("r"), r}, {s("c"), c}, {s("t"), s(chave)}, {s("p"), pastas ? 1 : 0}});
    }
    // Writes the chosen ids as comma-joined text, so {4, 7} becomes "4,7", and loads the cache
    // last. Rules and codes must be in the database before this call, and a later change to them
    // needs another call.
    void escolhe(const QList<int>& regras, int excecao = 0)
    {
        QStringList ids;
        for (int r : regras) ids << QString::number(r);
        core::session().profileIds = ids.join(QLatin1Char(','));
        core::session().profileRuleKind = excecao;
        shell::perfilRegras().CarregaPerfilRegra();
    }
    // The folders a condition lets through.
    QStringList pastas(const SqlCondition& c)
    {
        // The condition follows WHERE 1 = 1, so an empty one still leaves valid SQL and returns
        // all five folders. The alias P must match the column names the tests pass.
        db::Query q = db().select(s("SELECT P.Codigo_Comp FROM Rirod_Pastas P WHERE 1 = 1") + c.andClause()
                                      + s(" ORDER BY P.Codigo_Comp"),
                                  c.params());
        QStringList out;
        while (q.next()) out << q.value(0).toString();
        return out;
    }
    QStringList codigosDe(const char* chave)
    {
        // Keeps the cache's own order, so the expected lists also fix where the members of a group
        // come.
        QStringList out;
        for (const shell::ValorPerfilRegra& v : shell::perfilRegras().valores())
            if (v.chave == QLatin1String(chave)) out << v.codigo + (v.restringePesquisa ? s("*") : QString());
        return out;
    }
    int usuario = 0;
    const QStringList todas{s("P1"), s("P2"), s("P3"), s("P4"), s("P5")};
};

TEST_P(PerfilRegrasTest, WithoutProfilesNothingIsRestricted)
{
    // An empty choice leaves the cache empty, and each question then takes its unrestricted path:
    // an empty condition, an empty filter, or true even for sector 99, which was never seeded.
    escolhe({});
    EXPECT_TRUE(shell::perfilRegras().valores().isEmpty());
    EXPECT_EQ(pastas(core::WherePerfilPastas(s("P"))), todas);
    EXPECT_TRUE(core::WhereVazio(core::WherePerfilRegra(s("P.Setor"), s("setor_custo"), true, false)));
    EXPECT_TRUE(core::FiltroPerfilRegra(s("Setor"), s("setor_custo"), true, false).vazio());
    EXPECT_TRUE(core::PermitePerfilRegra(s("setor_custo"), s("99")));
    EXPECT_TRUE(core::FiltroPerfilCliente(s("P.Cliente"), s("A"), true).isEmpty());
    EXPECT_TRUE(prompts.records().isEmpty());
}

TEST_P(PerfilRegrasTest, FolderConditionsByCase)
{
    struct Caso {
        const char* nome;
        QStringList codigos;
        bool pastas;
        QStringList setores;  // the value list of the key, "*" marking the folder flag
        QStringList esperadas;
    };
    // The group 01. grows from one stored code to four cached ones and reaches P1, P2 and P4. The
    // group 03. has no members and no folders, which must give an empty result and not fall back
    // to no restriction.
    const QList<Caso> casos{
        {"flagged codes", {s("01.01"), s("01.02")}, true, {s("01.01*"), s("01.02*")}, {s("P1"), s("P2")}},
        {"codes not flagged", {s("01.01"), s("01.02")}, false, {s("01.01"), s("01.02")}, todas},
        // Members follow the group and inherit its flag.
        {"flagged group", {s("01.")}, true, {s("01.*"), s("01.01*"), s("01.02*"), s("01.03*")}, {s("P1"), s("P2"), s("P4")}},
        {"group alone", {s("03.")}, true, {s("03.*")}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Only the codes are cleared between cases; the rules of earlier cases stay in their
        // table. They do not count, because escolhe() names just the new id.
        db().exec(s("DELETE FROM Rirod_Perfil_Regra_Tabela"));
        const int r = regra(c.nome);
        for (const QString& codigoSetor : c.codigos) codigo(r, "setor_custo", codigoSetor, c.pastas);
        escolhe({r});
        EXPECT_EQ(codigosDe("setor_custo"), c.setores);
        EXPECT_EQ(pastas(core::WherePerfilPastas(s("P"))), c.esperadas);
        // The key's own condition, without the folder flag, holds every code.
        EXPECT_FALSE(core::WhereVazio(core::WherePerfilRegra(s("P.Setor"), s("setor_custo"), true, false)));
        // Sector 02.01 is in none of the four lists, so it is refused even in the case whose
        // folder condition lets everything through.
        EXPECT_FALSE(core::PermitePerfilRegra(s("setor_custo"), s("02.01")));
        EXPECT_TRUE(core::PermitePerfilRegra(s("setor_custo"), c.codigos.first()));
    }
}

TEST_P(PerfilRegrasTest, ObjectsMovementsAndQuotedCodes)
{
    const int r = regra("misto");
    codigo(r, "cod_mov", s("M1"), true);
    codigo(r, "rito", s("O'Brien"), false);
    escolhe({r});
    // The rite code lacks the folder flag, so movement M1 alone narrows the folders. If the rite
    // counted too, P2 would drop out, since its rite is R1.
    EXPECT_EQ(pastas(core::WherePerfilPastas(s("P"))), QStringList{s("P2")});
    EXPECT_EQ(pastas(core::WherePerfilRegra(s("P.Rito"), s("rito"))), QStringList{s("P5")});

    db().exec(s("DELETE FROM Rirod_Perfil_Regra_Tabela"));
    codigo(r, "objeto", s("OB1"), true);
    escolhe({r});
    EXPECT_EQ(pastas(core::WherePerfilPastas(s("P"))), QStringList{s("P4")});

    // The in-memory filter: LIKE for text codes, equality for numbers.
    const core::FiltroPerfil f = core::FiltroPerfilRegra(s("Objeto"), s("objeto"), true, false);
    EXPECT_TRUE(f.aceita(s("OB1")));
    EXPECT_FALSE(f.aceita(s("OB2")));
}

TEST_P(PerfilRegrasTest, TheCacheAnswersEachAskingItsOwnCondition)
{
    const int r = regra("cache");
    codigo(r, "setor_custo", s("01.01"), true);
    codigo(r, "setor_custo", s("01.02"), false);
    escolhe({r});
    const QStringList ambos{s("P1"), s("P2")};
    // The same key and field asked twice, then by the folder search (flagged
    // codes only), then for another field of the same key.
    EXPECT_EQ(pastas(core::WherePerfilRegra(s("P.Setor"), s("setor_custo"), true, false)), ambos);
    EXPECT_EQ(pastas(core::WherePerfilRegra(s("P.Setor"), s("setor_custo"), true, false)), ambos);
    EXPECT_EQ(pastas(core::WherePerfilRegra(s("P.Setor"), s("setor_custo"), true, true)), QStringList{s("P1")});
    EXPECT_EQ(pastas(core::WherePerfilRegra(s("P.Setor"), s("setor_custo"), true, false)), ambos);
    // No folder code equals 01.01 or 01.02, so the right condition finds nothing. An answer
    // remembered by key alone would still compare P.Setor and return P1 and P2.
    EXPECT_EQ(pastas(core::WherePerfilRegra(s("P.Codigo_Comp"), s("setor_custo"), true, false)), QStringList{});

    // A blank key: the message and no condition.
    EXPECT_TRUE(core::WherePerfilRegra(s("P.Setor"), QString(), true, false).isEmpty());
    EXPECT_EQ(prompts.lastText(), s("Tabela não configurada em rotinas!"));
}

TEST_P(PerfilRegrasTest, ExceptionRuleOfClients)
{
    const int r = regra("exceto A", 1);
    db().exec(s("INSERT INTO Rirod_Perfil_Regra_Cliente (id_perfil_regra, id_cliente) "
                "SELECT :r, id_cliente FROM Rirod_CliFor WHERE Codigo = 'A'"),
              {{s("r"), r}});
    // A normal rule of the same user is not mixed in.
    const int outra = regra("lista C");
    db().exec(s("INSERT INTO Rirod_Perfil_Regra_Cliente (id_perfil_regra, id_cliente) "
                "SELECT :r, id_cliente FROM Rirod_CliFor WHERE Codigo = 'C'"),
              {{s("r"), outra}});
    // Both ids are in the session but the kind is 1, so only client A of the exception rule may be
    // loaded; client C belongs to a rule of kind 0.
    escolhe({r, outra}, 1);
    const auto regraCliente = core::RegraPerfilCliente();
    ASSERT_TRUE(regraCliente);
    EXPECT_TRUE(regraCliente->negada);
    EXPECT_EQ(regraCliente->codigos, QStringList{s("A")});

    EXPECT_EQ(pastas(core::FiltroPerfilCliente(s("P.Cliente"), s("A"), true)), QStringList{});
    EXPECT_EQ(prompts.lastText(), s("O cliente definido na pesquisa não está na sua regra de perfil !"));
    prompts.clear();
    // B is allowed, so nothing is added, not even a filter on B itself, and all five folders
    // return.
    EXPECT_EQ(pastas(core::FiltroPerfilCliente(s("P.Cliente"), s("B"), true)), todas);
    // With no client chosen, the exception itself becomes the condition and removes P1, the folder
    // of client A.
    EXPECT_EQ(pastas(core::FiltroPerfilCliente(s("P.Cliente"), QString(), true)),
              (QStringList{s("P2"), s("P3"), s("P4"), s("P5")}));
    EXPECT_TRUE(prompts.records().isEmpty());
}

TEST_P(PerfilRegrasTest, ListFilters)
{
    struct Caso {
        const char* lista;
        bool numerico;
        SqlCondition (*monta)(const QString&, const QString&, bool);
        QStringList esperadas;
    };
    // In the second list 01. takes in its members (P1, P2, P4) and 02.02 adds P5; the blank after
    // the comma must not become part of the code. An empty list means no restriction.
    const QList<Caso> casos{
        {"'01.01','01.02'", false, core::MontaFiltroLista, {s("P1"), s("P2")}},
        {"'01.', '02.02'", false, core::MontaFiltroLista, {s("P1"), s("P2"), s("P4"), s("P5")}},
        {"", false, core::MontaFiltroLista, todas},
        {"01.03", false, core::MontaFiltroListaOU, {s("P4")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.lista);
        EXPECT_EQ(pastas(c.monta(s("P.Setor"), s(c.lista), c.numerico)), c.esperadas);
    }
    EXPECT_EQ(pastas(core::MontaFiltroLike(s("P.Rito"), s("'O''B'"))), QStringList{s("P5")});
    // The underscore counts as a plain character here. As a LIKE wildcard it would match both 01.
    // and 02. and return every folder.
    EXPECT_EQ(pastas(core::MontaFiltroLike(s("P.Setor"), s("0_."))), QStringList{});
}

TEST_P(PerfilRegrasTest, LinkRoutines)
{
    const int r = regra("links");
    EXPECT_TRUE(shell::InsereClientePerfilRegra(r, 0, s("A")));
    EXPECT_TRUE(shell::InsereClientePerfilRegra(r, 0, s("A"))); // linked once
    EXPECT_FALSE(shell::InsereClientePerfilRegra(r, 0, s("ZZ")));
    // A is already linked and B is new, so this call adds one link and the count below is 2. ZZ
    // was refused because Rirod_CliFor holds no such client.
    EXPECT_TRUE(shell::InsereClientePerfilRegra(r, 0, s("'A','B'")));
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_Perfil_Regra_Cliente WHERE id_perfil_regra = :r"), {{s("r"), r}}).toInt(), 2);
    EXPECT_TRUE(shell::ExcluiClientePerfilRegra(r, 0, s("B")));
    EXPECT_FALSE(shell::ExcluiClientePerfilRegra(r, 0, QString()));
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_Perfil_Regra_Cliente")).toInt(), 1);

    EXPECT_TRUE(shell::InsereTabelaPerfilRegra(r, s("rito"), s("'O''Brien','R1'"), false, true, true));
    // Sending R1 again with the flags off changes its row instead of adding a second one, and the
    // trailing comma does not make the call fail.
    EXPECT_TRUE(shell::InsereTabelaPerfilRegra(r, s("rito"), s("'R1',"), false, false, false));
    EXPECT_EQ(scalar(s("SELECT RestringePesquisa + RestringePesquisaFT FROM Rirod_Perfil_Regra_Tabela WHERE codigo = :c"),
                     {{s("c"), s("O'Brien")}})
                  .toInt(),
              2);
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_Perfil_Regra_Tabela WHERE codigo = 'R1' AND RestringePesquisa = 0")).toInt(), 1);
    const int linha = scalar(s("SELECT id FROM Rirod_Perfil_Regra_Tabela WHERE codigo = 'R1'")).toInt();
    EXPECT_TRUE(shell::ExcluiTabelaPerfilRegra(linha));
    // The first call removed the row, so the same id finds nothing to delete and the answer is
    // false.
    EXPECT_FALSE(shell::ExcluiTabelaPerfilRegra(linha));

    // The cache follows the links of the chosen rule.
    escolhe({r});
    EXPECT_EQ(core::ValoresPerfilRegra(s("rito"), true), QStringList{s("O'Brien")});
}

// Supplies the database parameter that the TEST_P cases of this fixture need in order to run.
LAVRIX_INSTANTIATE_DB_TEST(PerfilRegrasTest);

} // namespace
