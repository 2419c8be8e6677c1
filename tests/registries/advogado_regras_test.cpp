// The lawyer registry's rules on both engines: inactivation and roulette
// decisions, the search with position and salary, the code change, the
// audit rows, the allocation checks and the cost spreadsheet (fixtures
// written by openpyxl and xlwt; the model sheet read back with openpyxl).
#include "registries/registerregistries.h"
#include "registries/rules/advogado_regras.h"

#include "registriestest.h"
#include "support/dbtest.h"
#include "support/sheetfixture.h"
#include "platform/text/texthelpers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::registries;

namespace {

using ::lavrix::text::s;

// Seeds four lawyers before each test and turns search filters into a list of codes. Tests in this
// suite and in the derived import suite rely on the seed: A3 is the only lawyer who is blocked and
// the only one with no unit, while A4 sits on the parent unit 'SP.'.
class AdvogadoRegrasTest : public test::DbTest {
protected:
    void SetUp() override
    {
        // The base set-up can skip the test or fail fatally, and either one only returns from the
        // base method. Without the check that follows, the seed would run with no usable database.
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        registerRegistries();
        db().execBatch(QStringLiteral(
            "INSERT INTO Rirod_Advogado (Codigo, Nome, Razao, Status, Unidade) VALUES "
            "('A1', 'Ana', 'Ana Adv', 'Ativo', 'SP.01'), ('A2', 'Bruno', 'Bruno Adv', 'Ativo', 'SP.02'), "
            "('A3', 'Carla', 'Carla Adv', 'Bloqueado', NULL), ('A4', 'Davi', 'Davi Adv', 'Ativo', 'SP.');"));
    }
    // Builds the search, runs it and keeps the codes in the order the rows arrive, so comparing
    // against a list checks sorting as well as membership.
    QStringList codigos(const FiltrosAdvogado& f)
    {
        const ConsultaAdvogados c = MontaPesquisaAdvogados(f);
        QStringList r;
        db::Query q = db().select(c.sql, c.params);
        while (q.next()) r << q.text(QStringLiteral("Codigo"));
        return r;
    }
};

// Checks the decision alone, with hand-made link counts and no database. With permite true, a
// nonzero count refuses the save; with false, the same counts only produce notices. The
// client-sector flag adds a notice but never refuses by itself.
TEST(AdvogadoDecisoes, InativacaoPorVinculosEParametro)
{
    struct Caso {
        VinculosInativacao v;
        bool permite;
        int avisos;
        bool recusa;
    };
    // There is one notice for each kind of link, not for each item: counts 2, 0 and 1 give two
    // notices, not three. With count 1 plus the client flag, false gives two notices and no
    // refusal, while true gives the refusal with a single notice.
    const QList<Caso> casos{
        {{0, 0, 0, false}, false, 0, false}, {{0, 0, 0, false}, true, 0, false},
        {{2, 0, 1, false}, false, 2, false}, {{2, 0, 1, false}, true, 2, true},
        {{0, 1, 0, false}, true, 1, true},   {{0, 0, 0, true}, true, 1, false},
        // The client lawyer-sector notice only when the save goes on.
        {{1, 0, 0, true}, false, 2, false},  {{1, 0, 0, true}, true, 1, true},
    };
    for (const Caso& c : casos) {
        const DecisaoInativacao d = DecideInativacao(c.v, c.permite);
        EXPECT_EQ(d.avisos.size(), c.avisos) << c.v.prazos << c.v.workflows << c.v.pastas << c.permite;
        EXPECT_EQ(d.recusa, c.recusa) << c.v.prazos << c.v.workflows << c.v.pastas << c.permite;
    }
    // All three kinds together fix the order of the notices: deadlines, workflows, folders. The
    // size is asserted first because the indexing below would be invalid on a shorter list.
    const DecisaoInativacao todas = DecideInativacao({1, 1, 1, false}, false);
    ASSERT_EQ(todas.avisos.size(), 3);
    EXPECT_TRUE(todas.avisos[0].contains(s("prazo(s) ativo(s)")));
    EXPECT_TRUE(todas.avisos[1].contains(QStringLiteral("Workflow")));
    EXPECT_TRUE(todas.avisos[2].contains(s("pasta(s) ativa(s)")));
}

// The first flag selects the insert rows over the update rows; the second, when true, yields no
// rows in either case.
TEST(AdvogadoDecisoes, AuditoriaComESemMultiplasMoedas)
{
    const DadosAuditoria d{QStringLiteral("A1"), QStringLiteral("Ana"), QStringLiteral("Ana Adv"),
                           Currency::fromRaw(1500000), QStringLiteral("Ativo"), QStringLiteral("Inativo")};
    // Flattens each audit row to "operation:par1:par2" so that a whole list compares at once. The
    // amount is left out here and gets its own check at the end.
    auto ops = [](const QList<LinhaAuditoria>& l) {
        QStringList r;
        for (const auto& x : l) r << x.operacao + QLatin1Char(':') + x.par1 + QLatin1Char(':') + x.par2;
        return r;
    };
    EXPECT_EQ(ops(AuditoriaGravacao(d, true, false)), QStringList{QStringLiteral("Inserir:A1:Ana")});
    EXPECT_EQ(ops(AuditoriaGravacao(d, false, false)),
              (QStringList{QStringLiteral("Alterar:Ativo:Inativo"), QStringLiteral("Gravar:A1:Ana")}));
    // With the old and new status equal, the Alterar row disappears and only Gravar remains.
    DadosAuditoria semStatus = d;
    semStatus.statusNovo = semStatus.statusAntigo;
    EXPECT_EQ(ops(AuditoriaGravacao(semStatus, false, false)), QStringList{QStringLiteral("Gravar:A1:Ana")});
    EXPECT_TRUE(AuditoriaGravacao(d, true, true).isEmpty());
    EXPECT_TRUE(AuditoriaGravacao(d, false, true).isEmpty());
    EXPECT_EQ(AuditoriaGravacao(d, true, false).first().valor, Currency::fromRaw(1500000));
}

// ConfereAlocacao returns an empty optional when the allocation is accepted and the refusal text
// otherwise. Only a fragment of each message is compared, enough to tell which rule fired.
TEST(AdvogadoDecisoes, Alocacao)
{
    const QDate d1(2024, 1, 1);
    struct Caso {
        QString setor;
        QDate entrada, saida;
        // Optional values keep "not filled in" apart from zero: a missing percentage is accepted
        // and so is 0, but missing hours are refused.
        std::optional<int> horas, perc;
        const char* mensagem; // nullptr: accepted
    };
    // The cases sit on the limits: 24 hours pass and 25 fail; 0 and 100 percent pass, -1 and 101
    // fail; leaving on the entry day passes and the day before fails. An empty exit date is
    // accepted too.
    const QList<Caso> casos{
        {QStringLiteral("S1"), d1, {}, 24, {}, nullptr},
        {QStringLiteral("S1"), d1, d1, 8, 100, nullptr},
        {QStringLiteral("S1"), d1, d1, 8, 0, nullptr},
        {QStringLiteral("S1"), d1, {}, 25, {}, "ultrapassar 24 horas"},
        {QStringLiteral("S1"), d1, {}, 8, 101, "entre 0 e 100"},
        {QStringLiteral("S1"), d1, {}, 8, -1, "entre 0 e 100"},
        {QStringLiteral("S1"), d1, d1.addDays(-1), 8, {}, "posterior"},
        {QStringLiteral("S1"), d1, {}, {}, {}, "horas trabalhadas por dia nesse setor"},
        {QString(), d1, {}, 8, {}, "Setor de Custo"},
    };
    for (const Caso& c : casos) {
        const auto r = ConfereAlocacao({c.setor, c.entrada, c.saida, c.horas, c.perc});
        if (!c.mensagem) {
            EXPECT_FALSE(r.has_value()) << r.value_or(QString()).toStdString();
        } else {
            // Asserted rather than expected, because reading the text from an empty optional in
            // the next check would be undefined behaviour.
            ASSERT_TRUE(r.has_value()) << c.mensagem;
            EXPECT_TRUE(r->contains(s(c.mensagem))) << r->toStdString();
        }
    }
}

// Of the three agenda rows only one counts: A1 with status 0. The A1 row with status 1 and the A2
// row stay out. Folders follow the same idea, with 'Ativa' counted and 'Inativa' not.
TEST_P(AdvogadoRegrasTest, VinculosDaInativacao)
{
    EXPECT_EQ(ContaVinculosInativacao(db(), QStringLiteral("A1")).prazos, 0);
    db().execBatch(QStringLiteral(
        "INSERT INTO Rirod_Agenda_table (Advogado, Status) VALUES ('A1', 0), ('A1', 1), ('A2', 0);"
        "INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Advogado, Status) VALUES "
        "('P-1', 'P', '1', 'A1', 'Ativa'), ('P-2', 'P', '2', 'A1', 'Inativa');"
        "INSERT INTO rirod_workflow (movimentacao_disparo, advogado) VALUES ('M1', 'A1');"));
    const VinculosInativacao v = ContaVinculosInativacao(db(), QStringLiteral("A1"));
    EXPECT_EQ(v.prazos, 1);
    EXPECT_EQ(v.pastas, 1);
    EXPECT_EQ(v.workflows, 1);
    EXPECT_FALSE(v.clienteSetor);
    // A client lawyer-sector link naming the lawyer counts.
    db().exec(QStringLiteral("INSERT INTO Rirod_CliSetorAdv (Id_Cliente, Id_Setor, Cod_Socio) VALUES (1, 1, 'A1')"));
    EXPECT_TRUE(ContaVinculosInativacao(db(), QStringLiteral("A1")).clienteSetor);
    // The link names A1 only, so the flag must depend on the lawyer asked about and not on the
    // table merely having rows.
    EXPECT_FALSE(ContaVinculosInativacao(db(), QStringLiteral("A2")).clienteSetor);
}

// A change is blocked when it would leave an active roulette group without an active lawyer. Group
// members are user codes, and the user's CPFCGC holds the lawyer code, so the rule has to go
// through Rirod_Sistema to get from one to the other.
TEST_P(AdvogadoRegrasTest, RoletaDePrazos)
{
    db().execBatch(QStringLiteral(
        "INSERT INTO Rirod_Sistema (Codigo, CPFCGC) VALUES ('ana', 'A1'), ('bruno', 'A2'), ('carla', 'A3');"
        "INSERT INTO Rirod_Sec_Grupos (SecG_descricao, ParticipaRoleta, Inativo) VALUES ('Roleta', 1, 0), "
        "('Roleta2', 1, 0), ('Parado', 1, 1);"));
    // The insert gives no ids, so they are read back by description before the members can be
    // linked.
    const int g1 = db().scalar(QStringLiteral("SELECT SecG_id FROM Rirod_Sec_Grupos WHERE SecG_descricao = 'Roleta'")).toInt();
    const int g2 = db().scalar(QStringLiteral("SELECT SecG_id FROM Rirod_Sec_Grupos WHERE SecG_descricao = 'Roleta2'")).toInt();
    const int g3 = db().scalar(QStringLiteral("SELECT SecG_id FROM Rirod_Sec_Grupos WHERE SecG_descricao = 'Parado'")).toInt();
    // Roleta: Ana (active) and Carla (blocked): Ana is its only active lawyer.
    // Roleta2: Ana and Bruno, both active. Parado: inactive group with Bruno alone.
    db().exec(QStringLiteral("INSERT INTO Rirod_SecUsers (SecGU_SecG_id, JS_Codigo) VALUES (:g1, 'ana'), (:g1, 'carla'), "
                             "(:g2, 'ana'), (:g2, 'bruno'), (:g3, 'bruno')"),
              {{QStringLiteral("g1"), g1}, {QStringLiteral("g2"), g2}, {QStringLiteral("g3"), g3}});
    const QString ativo = QStringLiteral("Ativo");
    // Ana still has Bruno beside her in Roleta2, but one group left empty is enough to block.
    // Moving to Bloqueado counts the same as moving to Inativo, since both take her out of the
    // active lawyers.
    EXPECT_TRUE(BloqueioRoleta(db(), QStringLiteral("A1"), ativo, QStringLiteral("Inativo")));
    EXPECT_TRUE(BloqueioRoleta(db(), QStringLiteral("A1"), ativo, QStringLiteral("Bloqueado")));
    // Staying Ativo removes nobody, so even the only active lawyer of a group can be saved.
    EXPECT_FALSE(BloqueioRoleta(db(), QStringLiteral("A1"), ativo, ativo));
    // Bruno may leave: Ana remains in Roleta2, and Parado, where he is alone, is inactive and does
    // not count.
    EXPECT_FALSE(BloqueioRoleta(db(), QStringLiteral("A2"), ativo, QStringLiteral("Inativo")));
    // Carla was not active before the change, so her group loses no active lawyer.
    EXPECT_FALSE(BloqueioRoleta(db(), QStringLiteral("A3"), QStringLiteral("Bloqueado"), QStringLiteral("Inativo")));
}

// Salary and position are taken from the row with the latest date, not from the whole history. A1
// therefore counts as 5000 and Advogada Júnior, and A2 as 7000 and Advogado Sênior; the A2 row
// without a date is never the current one.
TEST_P(AdvogadoRegrasTest, PesquisaPorCargoESalarioAtuais)
{
    db().execBatch(QStringLiteral(
        "INSERT INTO rirod_advogado_dados (advogado, dt_salario, salario, cargo) VALUES "
        "('A1', '2020-01-01', 9000, 'Estagiária'), ('A1', '2023-01-01', 5000, 'Advogada Júnior'), "
        "('A2', '2022-06-01', 7000, 'Advogado Sênior'), ('A2', NULL, 1, 'Sem data');"));
    FiltrosAdvogado f;
    f.operador = OperadorSalario::Entre;
    // Raw currency values carry four decimals, so the range is 4000 to 6000. It takes in A1 at
    // 5000 and leaves out A2 at 7000.
    f.salario1 = Currency::fromRaw(40000000);
    f.salario2 = Currency::fromRaw(60000000);
    EXPECT_EQ(codigos(f), QStringList{QStringLiteral("A1")}); // 9000 is history
    f.salario2.reset(); // "entre" without the second value filters nothing
    EXPECT_EQ(codigos(f).size(), 4);
    // Filters combine, so the object is reset before each new case; a leftover operator or salary
    // would narrow the next search.
    f = {};
    f.operador = OperadorSalario::Menor;
    // Raw 10000 is 1.0000. A3 and A4 have no salary rows, so they fall below it, while 5000 and
    // 7000 do not.
    f.salario1 = Currency::fromRaw(10000);
    EXPECT_EQ(codigos(f), (QStringList{QStringLiteral("A3"), QStringLiteral("A4")})); // no salary reads as 0
    f = {};
    // The position matches on part of the text, ignoring case and accents: "senior" finds
    // "Advogado Sênior".
    f.cargo = QStringLiteral("senior");
    EXPECT_EQ(codigos(f), QStringList{QStringLiteral("A2")});
    // Estagiária exists only in A1's older row, so a position no longer held must find nobody.
    f.cargo = QStringLiteral("estagi");
    EXPECT_TRUE(codigos(f).isEmpty());
    const ConsultaAdvogados c = MontaPesquisaAdvogados({});
    db::Query q = db().select(c.sql + QString(), c.params);
    // With no filters the first row is Ana's, which lets the CargoAtual column be checked without
    // searching for her.
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text(QStringLiteral("CargoAtual")), s("Advogada Júnior"));
}

TEST_P(AdvogadoRegrasTest, PesquisaPorUnidadeNomeEOrdem)
{
    FiltrosAdvogado f;
    f.unidade = QStringLiteral("SP.01");
    EXPECT_EQ(codigos(f), QStringList{QStringLiteral("A1")});
    // This option adds lawyers whose unit is NULL to the unit asked for; it does not widen the
    // match to other units.
    f.incluiSemUnidade = true;
    EXPECT_EQ(codigos(f), (QStringList{QStringLiteral("A1"), QStringLiteral("A3")}));
    f = {};
    // A unit ending in a dot stands for its whole branch: SP.01, SP.02 and 'SP.' itself match. A3,
    // with no unit, stays out.
    f.unidade = QStringLiteral("SP.");
    EXPECT_EQ(codigos(f), (QStringList{QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A4")}));
    f = {};
    f.nome = QStringLiteral("%");
    EXPECT_TRUE(codigos(f).isEmpty()); // typed text, never a pattern
    f = {};
    // Ativo sorts before Bloqueado, so the single blocked lawyer has to come last.
    f.ordem = FiltrosAdvogado::Ordem::Status;
    EXPECT_EQ(codigos(f).first(), QStringLiteral("A1"));
    EXPECT_EQ(codigos(f).last(), QStringLiteral("A3"));
    f = {};
    // This flag empties the result even though no other filter is set.
    f.nenhum = true;
    EXPECT_TRUE(codigos(f).isEmpty());
}

TEST_P(AdvogadoRegrasTest, TrocaDeCodigo)
{
    // Fifteen characters are one too many. The 14-character code below is the longest accepted,
    // and a code in use is refused with a different message.
    EXPECT_EQ(RecusaNovoCodigoAdvogado(db(), QStringLiteral("123456789012345")),
              std::optional<QString>(s("O tamanho máximo do código é de 14 caracteres!")));
    EXPECT_EQ(RecusaNovoCodigoAdvogado(db(), QStringLiteral("A2")), std::optional<QString>(s("Código já cadastrado!")));
    EXPECT_FALSE(RecusaNovoCodigoAdvogado(db(), QStringLiteral("12345678901234")).has_value());

    db().execBatch(QStringLiteral(
        "INSERT INTO Rirod_CustoAdv (advogado, data, custo_fixo) VALUES ('A1', '2024-01-01', 10);"
        "INSERT INTO Rirod_Sistema (Codigo, CPFCGC) VALUES ('ana', 'A1');"));
    // The new code must reach the lawyer's own row and the columns that refer to it, including
    // CPFCGC in Rirod_Sistema, whose name does not suggest a lawyer code.
    TrocaCodigoAdvogado(db(), QStringLiteral("A1"), QStringLiteral("A9"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT advogado FROM Rirod_CustoAdv")).toString(), QStringLiteral("A9"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT CPFCGC FROM Rirod_Sistema WHERE Codigo = 'ana'")).toString(),
              QStringLiteral("A9"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Advogado WHERE Codigo = 'A9'")).toInt(), 1);

    // A referring column that refuses the new code undoes the whole change.
    db().execBatch(QStringLiteral(
        "CREATE TABLE T_Recusa (Adv VARCHAR(14) CHECK (Adv <> 'XX'));"
        "INSERT INTO T_Recusa (Adv) VALUES ('A2');"
        "INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho) VALUES "
        "('Rirod_Advogado', 'Codigo', 'T_Recusa', 'Adv');"
        "INSERT INTO Rirod_CustoAdv (advogado, data) VALUES ('A2', '2024-01-01');"));
    // Rirod_LinksRel lists T_Recusa.Adv as a child of the lawyer code, so the change tries to
    // write 'XX' there and the CHECK rejects it. The counts that follow show that the lawyer and
    // the cost row both still carry A2.
    EXPECT_ANY_THROW(TrocaCodigoAdvogado(db(), QStringLiteral("A2"), QStringLiteral("XX")));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Advogado WHERE Codigo = 'A2'")).toInt(), 1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_CustoAdv WHERE advogado = 'A2'")).toInt(), 1);
}

TEST_P(AdvogadoRegrasTest, CustoDuplicadoNaMesmaData)
{
    db().exec(QStringLiteral("INSERT INTO Rirod_CustoAdv (advogado, data) VALUES ('A1', '2024-01-01')"));
    // A plain try block is used because the kind of error matters, not just that something was
    // thrown: each engine's own duplicate error must arrive as UniqueViolation.
    try {
        db().exec(QStringLiteral("INSERT INTO Rirod_CustoAdv (advogado, data) VALUES ('A1', '2024-01-01')"));
        FAIL() << "duplicate accepted";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.kind(), db::ErrorKind::UniqueViolation);
    }
}

// ---- Cost spreadsheet -----------------------------------------------------

struct CasoImportacao {
    const char* extensao;
    LayoutCustos layout;
};

// Adds spreadsheet helpers on top of the seeded lawyers. A sheet is described as JSON rows,
// written to a real file and read back, so the import is tested together with the file reader.
class ImportacaoCustosTest : public AdvogadoRegrasTest {
protected:
    // Gives each cost row as one text joined by '|': lawyer 0, date 1, fixed cost 2, indirect cost
    // 3. The fixed ordering is what lets the tests address rows by index.
    QStringList custos()
    {
        return test::linhas(db(), QStringLiteral("SELECT advogado, data, custo_fixo, custo_indireto FROM Rirod_CustoAdv "
                                                 "ORDER BY advogado, data"));
    }
    spreadsheet::Sheet planilha(const QString& nome, const QString& linhas)
    {
        const QString path = m_dir.filePath(nome);
        test::escrevePlanilha(path, linhas);
        return spreadsheet::readFirstSheet(path);
    }
    // Belongs to the test object, so each test gets its own folder and the files are deleted with
    // it.
    QTemporaryDir m_dir;
};

// Formats to two decimals so that differences in how a number is written do not matter: 1000.5 and
// 1000.5000 both read "1000.50".
QString montante(const QVariant& v) { return QString::number(v.toDouble(), 'f', 2); }

TEST_P(ImportacaoCustosTest, LayoutPadraoEmXlsxEXls)
{
    for (const char* ext : {"xlsx", "xls"}) {
        // Both formats run against the same database. Without clearing, the second pass would find
        // the lawyer and date pairs already stored and, with replacing off, insert nothing.
        db().exec(QStringLiteral("DELETE FROM Rirod_CustoAdv"));
        // Dates and amounts come both as native cells and as Brazilian text, so "1.234,56" must be
        // read as 1234.56. Sheet rows 2, 3 and 7 are good, row 4 has an unknown lawyer, row 5 an
        // impossible date, and row 6 is empty and is passed over without an error.
        const spreadsheet::Sheet p = planilha(QStringLiteral("padrao.") + QLatin1String(ext), s(R"([
            ["ADVOGADO", "DATA", "CUSTO_FIXO", "CUSTO_INDIRETO"],
            ["A1", {"date": "2021-03-01"}, 1000.5, 200],
            ["A1", "15/04/2021", "1.234,56", "10,00"],
            ["NAOEXISTE", {"date": "2021-03-01"}, 1, 1],
            ["A2", "31/02/2021", 1, 1],
            [],
            ["A2", {"date": "2021-05-01"}, null, null]])"));
        const ResultadoImportacao r = ImportaCustos(db(), p, LayoutCustos::Padrao, false);
        EXPECT_EQ(r.inseridas, 3) << ext;
        ASSERT_EQ(r.erros.size(), 2) << ext;
        // Row numbers in messages count the header as row 1, matching what the user sees in the
        // spreadsheet.
        EXPECT_EQ(r.erros[0], s("Erro ao processar a linha 4. Advogado inexistente.  Advogado: NAOEXISTE Data: 01/03/2021"));
        // An unreadable date shows the last date read before it.
        EXPECT_EQ(r.erros[1], s("Erro ao processar a linha 5. Data inválida.  Advogado: A2 Data: 01/03/2021"));
        const QStringList l = custos();
        ASSERT_EQ(l.size(), 3) << ext;
        const auto campos = [&](int i) { return l[i].split(QLatin1Char('|')); };
        // Only the first ten characters are parsed, so a time part after the date makes no
        // difference.
        EXPECT_EQ(QDate::fromString(campos(0)[1].left(10), Qt::ISODate), QDate(2021, 3, 1));
        EXPECT_EQ(montante(campos(0)[2]), QStringLiteral("1000.50"));
        EXPECT_EQ(montante(campos(1)[2]), QStringLiteral("1234.56"));
        EXPECT_EQ(montante(campos(1)[3]), QStringLiteral("10.00"));
        EXPECT_EQ(montante(campos(2)[2]), QStringLiteral("0.00")); // empty costs are 0
    }
}

TEST_P(ImportacaoCustosTest, SoCabecalhoESubstituicao)
{
    const spreadsheet::Sheet cab =
        planilha(QStringLiteral("cab.xlsx"), QStringLiteral(R"([["ADVOGADO", "DATA", "CUSTO_FIXO", "CUSTO_INDIRETO"]])"));
    // A sheet with only the header is not an error: nothing is inserted, replaced or reported,
    // even with replacing on.
    const ResultadoImportacao vazio = ImportaCustos(db(), cab, LayoutCustos::Padrao, true);
    EXPECT_EQ(vazio.inseridas + vazio.substituidas + vazio.erros.size(), 0);

    // The standard layout skips the first row without looking at its titles, which is why a lone
    // "c" serves as a header here.
    const spreadsheet::Sheet p1 = planilha(QStringLiteral("p1.xlsx"), QStringLiteral(R"([["c"], ["A1", "01/03/2021", 10, 1]])"));
    const spreadsheet::Sheet p2 = planilha(QStringLiteral("p2.xlsx"), QStringLiteral(R"([["c"], ["A1", "01/03/2021", 20, 2]])"));
    ImportaCustos(db(), p1, LayoutCustos::Padrao, false);
    // With replacing off, an existing lawyer and date pair is counted as ignored and keeps its
    // stored cost of 10.00.
    const ResultadoImportacao nao = ImportaCustos(db(), p2, LayoutCustos::Padrao, false);
    EXPECT_EQ(nao.ignoradas, 1);
    EXPECT_EQ(montante(db().scalar(QStringLiteral("SELECT custo_fixo FROM Rirod_CustoAdv"))), QStringLiteral("10.00"));
    // With replacing on, the same pair is updated in place: it counts as replaced, and the table
    // still holds one row.
    const ResultadoImportacao sim = ImportaCustos(db(), p2, LayoutCustos::Padrao, true);
    EXPECT_EQ(sim.substituidas, 1);
    EXPECT_EQ(custos().size(), 1);
    EXPECT_EQ(montante(db().scalar(QStringLiteral("SELECT custo_indireto FROM Rirod_CustoAdv"))), QStringLiteral("2.00"));
}

// This layout gives month and year in separate columns and a single cost, which goes to the fixed
// cost. The date becomes the first day of the month, so 3 and 2021 give 2021-03-01.
TEST_P(ImportacaoCustosTest, LayoutMarvik)
{
    db().exec(QStringLiteral("INSERT INTO Rirod_CustoAdv (advogado, data, custo_fixo, custo_indireto) "
                             "VALUES ('A2', '2021-04-01', 1, 7)"));
    // Nothing is cleared between the two formats. Replacing is on, so the second pass updates the
    // same rows and the final count stays at two.
    for (const char* ext : {"xls", "xlsx"}) {
        const spreadsheet::Sheet p = planilha(QStringLiteral("marvik.") + QLatin1String(ext), QStringLiteral(R"([
            ["ADVOGADO", "MES", "ANO", "CUSTO"],
            ["A1", 3, 2021, 500],
            ["A2", "4", "2021", "1.000,00"]])"));
        const ResultadoImportacao r = ImportaCustos(db(), p, LayoutCustos::Marvik, true);
        // Here the first row is read as data, so the titles themselves produce the one expected
        // error. The data rows after it are still imported.
        ASSERT_EQ(r.erros.size(), 1) << ext;
        EXPECT_TRUE(r.erros[0].startsWith(QStringLiteral("Erro ao processar a linha 1. "))) << r.erros[0].toStdString();
    }
    const QStringList l = custos();
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(QDate::fromString(l[0].split(QLatin1Char('|'))[1].left(10), Qt::ISODate), QDate(2021, 3, 1));
    // The text values "4" and "2021" must resolve to the stored 2021-04-01 row; otherwise a third
    // row would appear and the kept indirect cost of 7 would not be seen here.
    const QStringList a2 = l[1].split(QLatin1Char('|'));
    EXPECT_EQ(montante(a2[2]), QStringLiteral("1000.00"));
    EXPECT_EQ(montante(a2[3]), QStringLiteral("7.00")); // replacing keeps the indirect cost
}

TEST(PlanilhaModelo, CabecalhosNegritoEFormatos)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("modelo.xlsx"));
    GeraPlanilhaModelo(path);
    // Reads the model back with a separate library, so the check does not depend on this program's
    // own reader. Each header cell becomes seven values: title, bold, four border styles and the
    // number format of its column.
    static const char* script = R"(
import json, sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
out = []
for c in ws[1]:
    out.append([c.value, c.font.b, c.border.left.style, c.border.top.style, c.border.right.style,
                c.border.bottom.style, ws.column_dimensions[c.column_letter].number_format])
print(json.dumps({"max_row": ws.max_row, "cells": out}))
)";
    QProcess p;
    // Needs Python at this path with openpyxl installed; if the script fails, its error output
    // becomes the assertion message.
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(script), path});
    p.waitForFinished(60000);
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QJsonObject o = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    // The header must be the only row, so the model carries no sample data that could be imported
    // by mistake.
    EXPECT_EQ(o.value("max_row").toInt(), 1);
    const QJsonArray cells = o.value("cells").toArray();
    ASSERT_EQ(cells.size(), 4);
    const QStringList titulos{QStringLiteral("ADVOGADO"), QStringLiteral("DATA"), QStringLiteral("CUSTO_FIXO"),
                              QStringLiteral("CUSTO_INDIRETO")};
    // The formats are read from the columns, not the header cells. "@" is the text format, which
    // keeps a lawyer code such as 007 from turning into the number 7.
    const QStringList formatos{QStringLiteral("@"), QStringLiteral("dd/mm/yyyy"), QStringLiteral("#,##0.00_);(#,##0.00)"),
                               QStringLiteral("#,##0.00_);(#,##0.00)")};
    for (int i = 0; i < 4; ++i) {
        const QJsonArray c = cells[i].toArray();
        EXPECT_EQ(c[0].toString(), titulos[i]);
        EXPECT_TRUE(c[1].toBool());
        // Positions 2 to 5 hold the left, top, right and bottom borders; position 6 is the column
        // format.
        for (int b = 2; b <= 5; ++b) EXPECT_EQ(c[b].toString(), QStringLiteral("medium"));
        EXPECT_EQ(c[6].toString(), formatos[i]);
    }
}

LAVRIX_INSTANTIATE_DB_TEST(AdvogadoRegrasTest);
// The derived suite needs its own instantiation, since GoogleTest instantiates parameterized tests
// by suite and does not pass this on through inheritance.
LAVRIX_INSTANTIATE_DB_TEST(ImportacaoCustosTest);

} // namespace
