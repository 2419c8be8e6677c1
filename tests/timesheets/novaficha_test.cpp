// New-entry defaults and carry-over, edit and delete rights, the calendar
// periods and the time sums: rules without a window or a database.
#include "timesheets/data/pesquisafichas.h"
#include "timesheets/rules/fichaobrigatoria.h"
#include "timesheets/rules/acessosficha.h"
#include "timesheets/rules/novaficha.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::timesheets;

namespace {

// Baseline context whose sources all differ: now is 4 May, the calendar 1 May and the previous
// entry 30 April; the user's lawyer is ANA and the previous one BIA. Each expected value therefore
// reveals where it was taken from.
ContextoNovaFicha contexto()
{
    ContextoNovaFicha c;
    c.agora = QDateTime(QDate(2026, 5, 4), QTime(10, 20, 30));
    c.dataCalendario = QDate(2026, 5, 1);
    c.usuario = QStringLiteral("ana");
    c.advogadoUsuario = QStringLiteral("ANA");
    c.unidadeUsuario = QStringLiteral("SP");
    c.tipoPadrao = QStringLiteral("CONS");
    c.ultima = {QDate(2026, 4, 30), QStringLiteral("BIA"), QStringLiteral("C9"), QStringLiteral("REU"), QStringLiteral("Reunião")};
    return c;
}

TEST(NovaFichaTest, DefaultsAndCarryOver)
{
    // The lawyer's own sector, 1.2.2, is the expected sector unless a profile list or an
    // installation rule changes it.
    const AdvogadoFicha ana{true, QStringLiteral("1.2.2"), QString()};
    struct Caso {
        const char* nome;
        std::function<void(ContextoNovaFicha&)> prepara;
        QDate data;
        QString advogado, cliente, tipo, obs, setor;
    };
    const Caso casos[] = {
        {"carries the previous entry", [](ContextoNovaFicha&) {}, QDate(2026, 4, 30), "BIA", "C9", "REU", "Reunião", "1.2.2"},
        {"Tobrin does not carry", [](ContextoNovaFicha& c) { c.comportamento = ComportamentoDaInstalacao(QStringLiteral("Tobrin")); },
         QDate(2026, 5, 4), "ANA", "", "CONS", "", "1.2.2"},
        {"simplified entries do not carry", [](ContextoNovaFicha& c) { c.fichaSimplificada = true; }, QDate(2026, 5, 4), "ANA", "",
         "CONS", "", "1.2.2"},
        {"list mode keeps the calendar's date and the user's lawyer", [](ContextoNovaFicha& c) { c.modoLista = true; },
         QDate(2026, 5, 1), "ANA", "", "REU", "Reunião", "1.2.2"},
        {"account before client keeps the client empty", [](ContextoNovaFicha& c) { c.pesquisarCtaIdentAntesCliente = true; },
         QDate(2026, 4, 30), "BIA", "", "REU", "Reunião", "1.2.2"},
        {"a profile list without the lawyer's sector gives its first sector",
         [](ContextoNovaFicha& c) {
             // Clearing the previous entry turns carry-over off, so date, lawyer and type fall
             // back to today, ANA and CONS.
             c.ultima = {};
             c.utilizaSetorCustoAdvogado = true;
             // 1.2.2 is not in this list, so the first item, 3.1, takes its place.
             c.setoresPerfil = QStringList{QStringLiteral("3.1"), QStringLiteral("3.2")};
         },
         QDate(2026, 5, 4), "ANA", "", "CONS", "", "3.1"},
        {"Erlum moves 1.2.2 to 1.1.2",
         [](ContextoNovaFicha& c) {
             c.ultima = {};
             c.comportamento = ComportamentoDaInstalacao(QStringLiteral("Erlum"));
         },
         QDate(2026, 5, 4), "ANA", "", "CONS", "", "1.1.2"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        // A fresh context for each case keeps one case's changes from leaking into the next.
        ContextoNovaFicha c = contexto();
        k.prepara(c);
        const FichaTempo f = NovaFicha(c, ana);
        EXPECT_EQ(f.data, k.data);
        EXPECT_EQ(f.advogado, k.advogado);
        EXPECT_EQ(f.cliente, k.cliente);
        EXPECT_EQ(f.tipo, k.tipo);
        EXPECT_EQ(f.obs, k.obs);
        EXPECT_EQ(f.setor, k.setor);
        // Status, time and user are the same in every case: neither carry-over nor the
        // installation touches them.
        EXPECT_EQ(f.status, OkParaCobranca);
        EXPECT_EQ(f.tempo, "00:00");
        EXPECT_EQ(f.usuario, "ana");
    }
}

TEST(NovaFichaTest, HistoryLineAndBexmorTemplate)
{
    ContextoNovaFicha c = contexto();
    c.ultima = {};
    c.comportamento = ComportamentoDaInstalacao(QStringLiteral("Bexmor"));
    const FichaTempo f = NovaFicha(c, AdvogadoFicha{});
    // The fixed clock in contexto makes the whole line predictable, seconds included.
    EXPECT_EQ(f.hist, "Ficha inserida em 04/05/2026 10:20:30 por ana - (Lavrix)");
    // The template separates its lines with a bare carriage return. Only its beginning is
    // compared.
    EXPECT_TRUE(f.obs.startsWith("Processo: \rOutra(s) Parte(s): "));
    EXPECT_EQ(f.unidade, "SP");
    EXPECT_EQ(HistoricoInsercao(true, c.agora, "ana"), "Ficha inserida (lista) em 04/05/2026 10:20:30 por ana - (Lavrix)");
}

TEST(NovaFichaTest, EditAndDeleteRights)
{
    // The other two entries are copies that differ from this one in a single field, owner or
    // status, so a different answer can only come from that field.
    FichaTempo propria;
    propria.numero = 7;
    propria.usuario = QStringLiteral("ana");
    FichaTempo alheia = propria;
    alheia.usuario = QStringLiteral("bia");
    FichaTempo emCobranca = propria;
    emCobranca.status = EmCobranca;
    // The owner is matched without regard to case: "ANA" may edit an entry of "ana".
    EXPECT_EQ(PodeEditar(propria, "ANA", true, false), InicioEdicao::Permitida);
    // The last flag opens other people's entries but does not replace the edit access: without the
    // latter even the owner is turned away.
    EXPECT_EQ(PodeEditar(propria, "ana", false, true), InicioEdicao::SemAcesso);
    EXPECT_EQ(PodeEditar(alheia, "ana", true, false), InicioEdicao::Recusada);
    EXPECT_EQ(PodeEditar(alheia, "ana", true, true), InicioEdicao::Permitida);
    // Being in billing outweighs both flags and ownership.
    EXPECT_EQ(PodeEditar(emCobranca, "ana", true, true), InicioEdicao::Recusada);

    EXPECT_EQ(VerificaApagar(std::nullopt, true, false), RecusaApagar::NadaSelecionado);
    EXPECT_EQ(VerificaApagar(propria, false, false), RecusaApagar::SemAcesso);
    // The last flag decides whether billing blocks deletion: the same entry is refused with true
    // and accepted with false.
    EXPECT_EQ(VerificaApagar(emCobranca, true, true), RecusaApagar::EmCobranca);
    EXPECT_EQ(VerificaApagar(emCobranca, true, false), RecusaApagar::Nenhuma);
    EXPECT_EQ(MensagemRecusaApagar(RecusaApagar::EmCobranca), "Não é permitido apagar fichas tempo em cobrança!");

    EXPECT_EQ(ComportamentoDaInstalacao("Ulmo-SP").acessoApagar, "P6D5R5");
    EXPECT_EQ(ComportamentoDaInstalacao("Sarvek").acessoApagar, "P7");
    // An installation without a rule of its own gets an empty delete code.
    EXPECT_TRUE(ComportamentoDaInstalacao("Qualquer").acessoApagar.isEmpty());
}

TEST(NovaFichaTest, CalendarPeriodsAndMonthCaption)
{
    const QDate d(2026, 2, 11); // a Wednesday
    struct Caso {
        const char* escolha;
        bool paraTras;
        QDate inicio, fim;
    };
    // Both ends belong to the period, so "7 dias" from the 11th to the 18th spans eight dates. The
    // week runs from Sunday the 8th to Saturday the 14th, and "Não usar" yields two null dates.
    const Caso casos[] = {
        {"Dia", false, d, d},
        {"7 dias", false, d, QDate(2026, 2, 18)},
        {"7 dias", true, QDate(2026, 2, 4), d},
        {"Semana", false, QDate(2026, 2, 8), QDate(2026, 2, 14)},
        {"Mês", false, QDate(2026, 2, 1), QDate(2026, 2, 28)},
        {"Ano", false, QDate(2026, 1, 1), QDate(2026, 12, 31)},
        {"Não usar", false, QDate(), QDate()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.escolha);
        // The choices carry accents, so they are decoded as UTF-8; read as Latin-1, "Mês" would
        // not match.
        const Periodo p = PeriodoCalendario(QString::fromUtf8(c.escolha), d, c.paraTras);
        EXPECT_EQ(p.inicio, c.inicio);
        EXPECT_EQ(p.fim, c.fim);
    }
    EXPECT_EQ(NomeMesAno(QDate(2026, 3, 1)), "Março de 2026");
}

TEST(NovaFichaTest, WorkingDaysCountedBack)
{
    core::Feriados feriados;
    feriados.adiciona(6, 2); // Friday 6 February 2026
    // From Tuesday 10 February: Mon 9, (weekend), Fri 6 holiday, Thu 5.
    EXPECT_EQ(DiasCorridosParaTras(2, QDate(2026, 2, 10), feriados), 5);
    // The result is a number of calendar days, not a date: one working day back from Tuesday is
    // Monday, 1 day; two reach Thursday the 5th, 5 days.
    EXPECT_EQ(DiasCorridosParaTras(1, QDate(2026, 2, 10), feriados), 1);
    // Hours are not limited to two digits or to a day: 101:30 is 6090 minutes.
    EXPECT_EQ(MinutosDe("101:30"), 101 * 60 + 30);
    EXPECT_EQ(TextoHoras(101 * 60 + 5), "101:05");
    EXPECT_EQ(MinutosDe("xx"), 0);
    // Spaces and a plus sign are tolerated; a third part, a negative part, a missing half or hours
    // too large for an int give 0. Since "0:00" also gives 0, the result alone cannot tell a bad
    // text from a zero time.
    const std::pair<const char*, int> tempos[] = {{" 01:05 ", 65}, {"1 : 30", 90}, {"+1:30", 90}, {"0:00", 0}, {"1:2:3", 0},
                                                  {"-1:30", 0},    {"1:-5", 0},     {"1:", 0},     {":30", 0},  {"", 0},
                                                  {"130", 0},      {"99999999999:00", 0}};
    for (const auto& [texto, minutos] : tempos) EXPECT_EQ(MinutosDe(QString::fromLatin1(texto)), minutos) << texto;
}

} // namespace

namespace {

// Each code is pairs of an area letter and a level 1 to 8; V only as "V1".
TEST(AcessosFichaTest, EveryCodeHasValidPairs)
{
    // The anchors and the plus make the whole code consist of pairs, so an empty code or a stray
    // character fails. "P6D5R5" passes as three pairs, "P7" as one.
    static const QRegularExpression forma(QStringLiteral("^([PRMBDACTE][1-8]|V1)+$"));
    // An expectation rather than an assertion, so the loop goes on and names every malformed code
    // in one run.
    for (const char* codigo : acessos::todos) EXPECT_TRUE(forma.match(QString::fromLatin1(codigo)).hasMatch()) << codigo;
}

} // namespace
