#include "core/routines/datas.h"
#include "support/scriptedprompts.h"
#include "platform/text/texthelpers.h"

#include <gtest/gtest.h>

using namespace lavrix::core;
using lavrix::ui::Answer;
using lavrix::ui::PromptKind;

namespace {
using ::lavrix::text::s;
QDate d(int dia, int mes, int ano) { return QDate(ano, mes, dia); }

Feriados natal()
{
    Feriados f;
    f.adiciona(25, 12);
    f.adiciona(1, 1);
    return f;
}
} // namespace

TEST(Datas, WorkingDaysAcrossWeekendsAndHolidays)
{
    const Feriados f = natal();
    EXPECT_FALSE(DiaUtil(d(25, 12, 2026), f));        // Friday, Christmas
    EXPECT_FALSE(DiaUtil(d(26, 12, 2026), f));        // Saturday
    EXPECT_TRUE(DiaUtil(d(24, 12, 2026), f));
    EXPECT_FALSE(DiaUtil(d(25, 12, 2030), f));        // every year
    EXPECT_EQ(ProximoDiaUtil(d(25, 12, 2026), f), d(28, 12, 2026));
    EXPECT_EQ(ProximoDiaUtil(d(24, 12, 2026), f), d(24, 12, 2026));
    EXPECT_EQ(SomaDiasProrrogados(2, d(18, 12, 2026), f), d(22, 12, 2026));
    EXPECT_EQ(AvancaDiasUteis(1, d(18, 12, 2026), f), d(21, 12, 2026));
    EXPECT_EQ(AvancaDiasUteis(5, d(21, 12, 2026), f), d(29, 12, 2026)); // skips 25, 26, 27
    EXPECT_EQ(AvancaDiasUteis(0, d(26, 12, 2026), f), d(26, 12, 2026));
    EXPECT_EQ(RecuaDiasUteis(1, d(28, 12, 2026), f), d(24, 12, 2026));
    EXPECT_EQ(RecuaDiasUteis(2, d(4, 1, 2027), f), d(30, 12, 2026));  // skips the weekend and 1/1
    EXPECT_EQ(SubtraiDias(1, true, d(28, 12, 2026), f), d(24, 12, 2026));
    EXPECT_EQ(SubtraiDias(1, false, d(28, 12, 2026), f), d(27, 12, 2026));
    EXPECT_EQ(IncrementaDias(10, d(25, 12, 2026)), d(4, 1, 2027));
    EXPECT_EQ(IncrementaMeses(1, d(31, 1, 2024)), d(29, 2, 2024));
}

TEST(Datas, TypedDatesAndTimes)
{
    EXPECT_FALSE(DataValida(s(""), false, false));
    EXPECT_TRUE(DataValida(s(""), true, false));
    EXPECT_TRUE(DataValida(s("  /  /    "), true, false));
    EXPECT_FALSE(DataValida(s("31/12/1899"), true, false));
    EXPECT_TRUE(DataValida(s("31/12/1899"), true, true));
    EXPECT_FALSE(DataValida(s("30/12/1899"), true, true));   // day zero
    EXPECT_FALSE(DataValida(s("31/02/2026"), false, false));
    EXPECT_TRUE(DataValida(s("15/12/2026 10:30"), false, false));
    EXPECT_FALSE(DataValida(s("15/12/26"), false, false));    // fewer than 8 digits
    EXPECT_TRUE(DataValida(s("15/12/26"), true, false));
    EXPECT_TRUE(HoraValida(s("  :  ")));
    EXPECT_TRUE(HoraValida(s("23:59")));
    EXPECT_FALSE(HoraValida(s("24:10")));
    EXPECT_EQ(DataHoraCompacta(QDateTime(d(5, 3, 2024), QTime(7, 8, 9))), s("050324070809"));
    EXPECT_EQ(DataISOParaBR(s("2026-12-15T10:00")), s("15/12/2026"));
    EXPECT_EQ(DataISOParaBR(s("15/12/2026")), s("15/12/2026"));
    EXPECT_EQ(HoraEmMinutos(s("02:30")), 150);
    EXPECT_EQ(HoraEmMinutos(s("ab:cd")), 0);
    EXPECT_EQ(SomaHoras(s("01:50:40"), s("00:20:30")), s("02:11:10"));
    EXPECT_EQ(SomaHoras(s("01:50"), s("00:20:30")), s("00:00:00"));
    EXPECT_EQ(MinutosEmHora(605), s("10:05 "));
    EXPECT_EQ(MinutosEmHora(5), s("00:05 "));
    EXPECT_EQ(TotalMinutosEmHoras(605), s("   10 :05 "));
    EXPECT_EQ(DiaDaSemana(d(20, 12, 2026)), s("Domingo"));
    EXPECT_EQ(DiaDaSemana(d(19, 12, 2026)), s("Sábado"));
    EXPECT_EQ(MesPortugues(3), s("Março"));
    EXPECT_EQ(MesIngles(12), s("December"));
    EXPECT_EQ(MesEspanhol(9), s("Septiembre"));
    EXPECT_EQ(MesPortugues(13), s(""));
    EXPECT_EQ(ConverteFormatoData(s("05/03/2024"), s("m/d/yyyy")), s("3/5/2024"));
    EXPECT_EQ(ConverteFormatoData(s("05/03/2024"), s("d/m/yy")), s("5/3/24"));
    EXPECT_EQ(ConverteFormatoData(s("05/03/2024"), s("YYYY.MM.DD")), s("2024.03.05"));
    EXPECT_EQ(ConverteFormatoData(s("05//03/2024"), s("dd/mm/yyyy")), s("05/03/2024"));
    EXPECT_EQ(ConverteFormatoData(s("05-03-2024"), s("mm/dd/yyyy")), s("05-03-2024"));
    EXPECT_EQ(DataInicioPesquisa(-1, QDateTime(d(17, 8, 2024), QTime(9, 0))), s("01/08/2024"));
    EXPECT_EQ(DataInicioPesquisa(10, QDateTime(d(17, 8, 2024), QTime(9, 0))), s("07/08/2024"));
    EXPECT_EQ(TextoParaData(s("xx"), QDateTime(d(1, 1, 2000), QTime())), QDateTime(d(1, 1, 2000), QTime()));
    lavrix::test::ScriptedPrompts prompts;
    EXPECT_FALSE(AvisaDataInvalida(s("32/01/2026")));
    EXPECT_EQ(prompts.lastText(), s("Data inválida!"));
}

namespace {
RegrasDataPassada regras()
{
    RegrasDataPassada r;
    r.agora = QDateTime(d(16, 12, 2026), QTime(10, 0));
    return r;
}
const QString kPergunta = QStringLiteral("ATENÇÃO!!! Confirma realmente Vencimento em %1?");
} // namespace

TEST(Datas, PastDateWarnings)
{
    lavrix::test::ScriptedPrompts prompts;
    RegrasDataPassada r = regras();
    r.alertarPassada = true;
    r.diasPassada = 30;
    const QDateTime dias30(d(16, 11, 2026), QTime());
    const QDateTime dias31(d(15, 11, 2026), QTime());
    EXPECT_TRUE(VerificaDataPassada(s("Vencimento"), true, false, dias30, false, r));
    EXPECT_TRUE(prompts.records().isEmpty());
    prompts.answer(Answer::No);
    EXPECT_FALSE(VerificaDataPassada(s("Vencimento"), true, false, dias31, false, r));
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.lastText(), kPergunta.arg(s("15/11/2026")));
    EXPECT_EQ(prompts.records().last().caption, s("** ATENÇÃO **"));
    EXPECT_EQ(prompts.records().last().kind, PromptKind::Warning);
    prompts.answer(Answer::Yes);
    EXPECT_TRUE(VerificaDataPassada(s("Vencimento"), true, false, dias31, false, r));

    // An edited record whose date did not change is not asked again.
    prompts.clear();
    CampoData campo{s("Vencimento"), dias31, dias31, false};
    EXPECT_TRUE(VerificaDataPassadaCampo(campo, true, true, false, r));
    EXPECT_TRUE(prompts.records().isEmpty());
    campo.inserindo = true;
    prompts.answer(Answer::No);
    EXPECT_FALSE(VerificaDataPassadaCampo(campo, true, false, false, r));

    // Before the day zero: refused at once.
    prompts.clear();
    EXPECT_FALSE(VerificaDataPassada(s("Data"), false, false, QDateTime(d(1, 1, 1800), QTime()), false, r));
    EXPECT_EQ(prompts.lastText(), s("ATENÇÃO!!! A data preenchida no campo Data é muito antiga!"));
}

TEST(Datas, RetroactiveBlockAndFuture)
{
    lavrix::test::ScriptedPrompts prompts;
    RegrasDataPassada r = regras();
    r.bloquearPassada = true;
    r.diasBloqueio = 0;
    const QDateTime ontem(d(15, 12, 2026), QTime(18, 0));
    EXPECT_FALSE(VerificaDataPassada(s("Data do prazo"), false, true, ontem, false, r));
    EXPECT_EQ(prompts.lastText(), s("ATENÇÃO!!! Data do prazo é menor do que 16/12/2026\n"
                                    "Você não tem permissão para inserir datas retroativas."));
    EXPECT_EQ(prompts.records().last().kind, PromptKind::Information);
    r.diasBloqueio = 5;
    EXPECT_FALSE(VerificaDataPassada(s("Data do prazo"), false, true, QDateTime(d(1, 12, 2026), QTime()), false, r));
    EXPECT_TRUE(prompts.lastText().endsWith(s("11/12/2026\nVocê não tem permissão para inserir datas retroativas com mais de 5 dias.")));
    // A user with the right is only asked.
    r.podeRetroativa = true;
    prompts.clear();
    prompts.answer(Answer::Yes);
    EXPECT_TRUE(VerificaDataPassada(s("Data do prazo"), false, true, QDateTime(d(1, 12, 2026), QTime()), false, r));
    EXPECT_EQ(prompts.records().size(), 1);

    // Future with 0 days: anything after now asks, nothing else does.
    RegrasDataPassada f = regras();
    f.alertarFutura = true;
    prompts.clear();
    EXPECT_TRUE(VerificaDataPassada(s("Data"), false, false, QDateTime(d(16, 12, 2026), QTime(9, 0)), true, f));
    EXPECT_TRUE(prompts.records().isEmpty());
    prompts.answer(Answer::No);
    EXPECT_FALSE(VerificaDataPassada(s("Data"), false, false, QDateTime(d(16, 12, 2026), QTime(10, 1)), true, f));
    // The field check asks about the future also when the date did not change.
    prompts.answer(Answer::No);
    const QDateTime futuro(d(20, 12, 2026), QTime());
    EXPECT_FALSE(VerificaDataPassadaCampo(CampoData{s("Data"), futuro, futuro, false}, false, false, true, f));
}

TEST(Datas, CompletaDataHoraFillsWhatWasNotTyped)
{
    const QDateTime agora(d(15, 12, 2026), QTime(10, 30, 45));
    struct Caso {
        const char* texto;
        int tipo;
        const char* hora;
        const char* esperado;
    };
    const Caso casos[] = {
        {"15", DataSimples, "", "15/12/2026"},
        {"15/__/____", DataSimples, "", "15/12/2026"},
        {"15/  /    ", DataSimples, "", "15/12/2026"},
        {"03/07", DataSimples, "", "03/07/2026"},
        {"01/02/2025", DataSimples, "", "01/02/2025"},
        {"09", HoraMinuto, "", "09:30"},
        {"09:__", HoraMinuto, "", "09:30"},
        {"09", HoraMinutoSegundo, "", "09:30:45"},
        {"09", HoraMinuto, "08:15", "09:15"},
        {"09", HoraMinuto, "não é hora", "09:30"},
        {"15", DataHora, "", "15/12/2026 10:30"},
        {"15/12/2026 __:__", DataHora, "", "15/12/2026 10:30"},
        {"15/12/2026 1_:__", DataHora, "", "15/12/2026 10:30"},
        {"15/12/2026 08:__", DataHora, "", "15/12/2026 08:30"},
        {"15/11/2026 08:__:__", DataHoraSegundo, "", "15/11/2026 08:30:45"},
        {"__/__/____", DataSimples, "", "__/__/____"},
        {"", DataSimples, "", ""},
        {"abc", DataHora, "", "abc"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CompletaDataHora(s(c.texto), c.tipo, s(c.hora), agora), s(c.esperado)) << c.texto << " / " << c.tipo;
}
