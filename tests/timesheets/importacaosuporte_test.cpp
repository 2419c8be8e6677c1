// The support-desk import on both engines, its source a second database of
// the same engine: whole days kept in the time, the default service type
// and sector, a row without client logged and never marked, a refusal that
// stops the run with only the imported rows markable, the marks per second.
#include "fichafixture.h"
#include "suportefixture.h"

#include "timesheets/rules/importacaosuporte.h"

using namespace lavrix;
using namespace lavrix::timesheets;

namespace {

// Feeds rows from a second database through the support-desk import and checks the time sheets,
// log and marks that result. The source lists pending rows, the import turns them into entries and
// returns the ids that may be marked, and marking is a separate call made afterwards. A fixed
// clock makes the run's mark and texts predictable. Two further tests need no database: they check
// the mark and the connection text.
const QDateTime kInicio(QDate(2024, 3, 15), QTime(8, 0));

class ImportacaoSuporteTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        test::criaCadastrosFicha(db());
        suporte = std::make_unique<test::BaseSuporte>(engine());
        // The source works on the support database's connection, so it is created after that
        // database and released before it.
        fonte = std::make_unique<FonteSuporteSql>(suporte->db().qt());
        contexto.usuario = {"ana", "ANA"};
        // The run's mark and history text come from this moment; the system clock would make them
        // differ on each run.
        contexto.agora = QDateTime(QDate(2024, 4, 2), QTime(9, 5, 7));
        contexto.setorPadrao = "1.1";
        contexto.registra = [this](const QString& t) { log << t; };
    }
    void TearDown() override
    {
        RemovePassoFicha("teste");
        fonte.reset();
        suporte.reset();
        DbTest::TearDown();
    }
    ResultadoSuporte importa() { return ImportaSuporte(db(), fonte->pendentes(), contexto); }

    std::unique_ptr<test::BaseSuporte> suporte;
    std::unique_ptr<FonteSuporteSql> fonte;
    ContextoSuporte contexto;
    QStringList log;
};

TEST_P(ImportacaoSuporteTest, EntriesBecomeTimeSheetsAndOnlyTheImportedAreMarked)
{
    // The span is 25 hours, 10 minutes and 42 seconds. It becomes "25:10": the whole day stays in
    // the hours and the seconds are dropped.
    suporte->andamento(1, 100, 10, 1, kInicio, kInicio.addSecs((25 * 60 + 10) * 60 + 42), 5, 20);
    suporte->andamento(2, 101, 11, 1, kInicio.addDays(1), kInicio.addDays(1).addSecs(3600));
    suporte->andamento(3, 102, 10, 2, kInicio.addDays(2), kInicio.addDays(2).addSecs(3600));
    suporte->andamento(4, 103, 10, 1, kInicio.addDays(3), kInicio.addDays(3).addSecs(1800));
    EXPECT_EQ(fonte->contaPendentes(), 4);

    const ResultadoSuporte r = importa();
    EXPECT_EQ(r.marca, "SUP020424090507");
    EXPECT_FALSE(r.interrompida);
    ASSERT_EQ(r.numeros.size(), 2);
    // Rows 2 and 3 are logged as lacking a client or lawyer and stay out of this list, yet they
    // don't stop the run: row 4 is still imported.
    EXPECT_EQ(r.migraveis, (QList<int>{1, 4}));
    const auto longa = LeFicha(db(), r.numeros[0]);
    EXPECT_EQ(longa->tempo, "25:10");
    EXPECT_EQ(longa->tempoSimplificado, "25:10");
    EXPECT_EQ(longa->tipo, "5");
    EXPECT_EQ(longa->setor, "1.2");
    EXPECT_EQ(longa->data, kInicio.date());
    EXPECT_EQ(longa->solicitante, "Rui");
    EXPECT_EQ(longa->fatura, r.marca);
    EXPECT_EQ(longa->obs, "15/03/2024 08:00:00 - 16/03/2024 09:10:42 RAT:1 Atendimento");
    EXPECT_EQ(longa->hist, "Ficha importada na  em 02/04/2024 09:05:07 por  ana na  importacao SUP020424090507 Pedido:100 Numero Sup:1");
    // Row 4 was given no type or sector, so it takes type "12" and the context's sector "1.1".
    const auto curta = LeFicha(db(), r.numeros[1]);
    EXPECT_EQ(curta->tipo, "12");
    EXPECT_EQ(curta->setor, "1.1");
    EXPECT_EQ(log, (QStringList{" importacao SUP020424090507 Criada.", " importando 4 Fichas.",
                                " movimentacao do Pedido:101 Numero Sup:2 falhou por falta de cliente ou advogado.",
                                " movimentacao do Pedido:102 Numero Sup:3 falhou por falta de cliente ou advogado.",
                                " importacao SUP020424090507 terminada."}));

    fonte->marcaMigrados(r.migraveis);
    EXPECT_EQ(suporte->migrados(), 2);
    // The two rows that failed stay pending and come up again in the next import.
    EXPECT_EQ(fonte->contaPendentes(), 2);
}

TEST_P(ImportacaoSuporteTest, ARefusalAtTheThirdOfFiveStopsWithTwoToMark)
{
    // The third row alone leads to client C3, which the step below refuses.
    for (int i = 1; i <= 5; ++i) suporte->andamento(i, 100 + i, i == 3 ? 12 : 10, 1, kInicio.addDays(i), kInicio.addDays(i).addSecs(3600));
    RegistraPassoAntesGravar(1, "teste", [](db::Database&, PedidoGravacao& p, const UsuarioFicha&) -> std::optional<QString> {
        if (p.ficha.cliente == "C3") return QStringLiteral("Cliente bloqueado");
        return std::nullopt;
    });
    const ResultadoSuporte r = importa();
    EXPECT_TRUE(r.interrompida);
    EXPECT_EQ(r.recusa, "Cliente bloqueado");
    // Rows 4 and 5 resemble the first two but aren't tried after the refusal.
    EXPECT_EQ(r.migraveis, (QList<int>{1, 2}));
    // Entries saved before the refusal stay stored, so their ids must be returned for marking or
    // the next run would import them again.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_FichaT").toInt(), 2);
}

TEST(MarcaSuporte, RunsInDifferentSecondsGetDifferentMarks)
{
    const QDateTime t(QDate(2024, 4, 2), QTime(9, 5, 7));
    // The mark is the moment written as day, month, two-digit year, hour, minute and second: 02 04
    // 24 09 05 07.
    EXPECT_EQ(MarcaSuporte(t), "SUP020424090507");
    EXPECT_NE(MarcaSuporte(t), MarcaSuporte(t.addSecs(1)));
}

TEST(ConexaoSuporte, TheStoredLoginServesOnlyItsServerAndValuesAreBraced)
{
    ConfiguracaoSuporte c;
    c.servidor = "srv1";
    c.banco = "Suporte";
    c.criptografia = "yes";
    // Case and surrounding spaces don't matter, but server and database must both match.
    EXPECT_TRUE(LoginGuardadoServe(c, " SRV1 ", "suporte"));
    EXPECT_FALSE(LoginGuardadoServe(c, "srv2", "Suporte"));
    EXPECT_FALSE(LoginGuardadoServe(c, "srv1", "outro"));
    EXPECT_FALSE(LoginGuardadoServe(ConfiguracaoSuporte{}, "", ""));
    // Braces keep the semicolon inside the value from ending it, and a closing brace within is
    // doubled: a;b}c becomes {a;b}}c}.
    EXPECT_EQ(TextoConexaoSuporte(c, "srv1", "Suporte", "leitor", "a;b}c"),
              "DRIVER={FreeTDS};SERVER={srv1};DATABASE={Suporte};UID={leitor};PWD={a;b}}c};Encrypt={yes}");
}

LAVRIX_INSTANTIATE_DB_TEST(ImportacaoSuporteTest);

} // namespace
