// The listing's rules: the deadline flag and descriptive deadline, the
// calendar ranges, the status check list, the row filter, the read-mark
// buttons and the working-time counts.
#include "agenda/rules/listagemagenda.h"
#include "agenda/rules/servicosprazo.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::agenda;

namespace {

const QDate hoje(2024, 3, 15);
QDateTime dia(int offset, int hora = 10) { return QDateTime(hoje.addDays(offset), QTime(hora, 0)); }

TEST(ListagemAgenda, FlagAndDescriptiveDeadline)
{
    struct Caso {
        int status, offset, aviso;
        const char* flag;
        const char* descritivo;
    };
    const Caso casos[] = {
        {0, 0, 0, "->", "Hoje"},
        {0, 1, 0, "", "Amanhã"},
        {0, 5, 5, "", "5"},
        {0, 5, 6, "ATRA", "5"},
        {0, -1, 0, "**", "14/03/2024"},
        {1, 3, 0, "INAT", "18/03/2024"},
        {2, -2, 0, "CONF", "13/03/2024"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.status << " " << c.offset << " " << c.aviso);
        EXPECT_EQ(FlagPrazo(c.status, dia(c.offset), c.aviso, hoje), QString::fromUtf8(c.flag));
        EXPECT_EQ(PrazoHoje(c.status, dia(c.offset), hoje), QString::fromUtf8(c.descritivo));
    }
}

TEST(ListagemAgenda, ComplianceWordAndCaptions)
{
    EXPECT_EQ(Cumpriu(0, "Criado"), "");
    EXPECT_EQ(Cumpriu(0, "Em Execucao"), "Em Execucao");
    EXPECT_EQ(Cumpriu(1, "Glosado"), "Glosado");
    EXPECT_EQ(Cumpriu(1, "Em Execucao"), "Cumprido");
    EXPECT_EQ(Cumpriu(2, ""), "A Conf.");
    EXPECT_EQ(NumProcAtual("1", "", "3"), "3");
    EXPECT_EQ(NumProcAtual("1", "2", " "), "2");
    EXPECT_EQ(ClienteCalc("ACME SA", "Acme", true, "", {}), "Litisconsorcio: ACME SA e outros");
    EXPECT_EQ(ClienteCalc("ACME SA", "Acme", false, "Merrow", {}), "Acme");
    EXPECT_EQ(ClienteCalc("", "", false, "", [] { return QStringLiteral("Da pasta"); }), "Da pasta");
}

TEST(ListagemAgenda, CalendarRanges)
{
    struct Caso {
        Calendario escolha;
        QDate de, ate;
    };
    const Caso casos[] = {
        {Calendario::Dia, hoje, hoje},
        {Calendario::SeteDias, hoje, QDate(2024, 3, 22)},
        {Calendario::Semana, QDate(2024, 3, 11), QDate(2024, 3, 17)},
        {Calendario::Mes, QDate(2024, 3, 1), QDate(2024, 3, 31)},
        {Calendario::Ano, QDate(2024, 1, 1), QDate(2024, 12, 31)},
        {Calendario::Atrasados, QDate(1900, 1, 1), QDate(2024, 3, 14)},
    };
    for (const Caso& c : casos) {
        const auto [de, ate] = PeriodoCalendario(c.escolha, hoje, hoje);
        EXPECT_EQ(de, c.de) << int(c.escolha);
        EXPECT_EQ(ate, c.ate) << int(c.escolha);
    }
    // February of a leap year.
    EXPECT_EQ(PeriodoCalendario(Calendario::Mes, QDate(2024, 2, 10), hoje).second, QDate(2024, 2, 29));
}

TEST(ListagemAgenda, StatusCheckList)
{
    const MarcasStatus soAtivos{true, false, false, false};
    // Unchecking the last status checks "Ativos" again.
    EXPECT_EQ(AplicaMarcaStatus(soAtivos, 0, false), soAtivos);
    const MarcasStatus soInativos{false, true, false, false};
    EXPECT_EQ(AplicaMarcaStatus(soInativos, 1, false), soAtivos);
    // "Todos" unchecks the others; another status unchecks "Todos".
    EXPECT_EQ(AplicaMarcaStatus({true, true, false, false}, 3, true), (MarcasStatus{false, false, false, true}));
    EXPECT_EQ(AplicaMarcaStatus({false, false, false, true}, 2, true), (MarcasStatus{false, false, true, false}));
    // Unchecking "Todos" with nothing else checked checks "Ativos".
    EXPECT_EQ(AplicaMarcaStatus({false, false, false, true}, 3, false), soAtivos);
}

TEST(ListagemAgenda, RowFilter)
{
    // Closed deadlines hide unless "Todos"/"Inativos"; service orders always show.
    EXPECT_FALSE(LinhaVisivel({}, {}, 0, 1, false, false));
    EXPECT_TRUE(LinhaVisivel({}, {}, 1, 1, false, false));
    EXPECT_TRUE(LinhaVisivel({}, {}, 0, 1, true, false));
    EXPECT_TRUE(LinhaVisivel({}, {}, 0, 0, false, false));
    // The client rule, whole codes only.
    using Regra = core::RegrasPerfil::RegraCliente;
    EXPECT_FALSE(LinhaVisivel(Regra{{"C1", "C2"}, true}, "C1", 0, 0, false, false));
    EXPECT_TRUE(LinhaVisivel(Regra{{"C10"}, true}, "C1", 0, 0, false, false));
    EXPECT_FALSE(LinhaVisivel(Regra{{"C10"}, false}, "C1", 0, 0, false, false));
    EXPECT_TRUE(LinhaVisivel(Regra{{"C10"}, false}, {}, 0, 0, false, false));
}

TEST(ListagemAgenda, ReadMarkButtons)
{
    EntradaLeitura e;
    e.advogado = "ANA";
    e.advogadoUsuario = "ANA";
    BotoesLeitura b = EstadoBotoesLeitura(e, {});
    EXPECT_TRUE(b.lidoVisivel && b.lidoHabilitado);
    EXPECT_FALSE(b.naoLidoVisivel || b.naoLidoHabilitado);
    // Read and in execution: "não lido" only with the parameter.
    e.lido = true;
    e.execucao = "Em Execucao";
    b = EstadoBotoesLeitura(e, {});
    EXPECT_FALSE(b.lidoHabilitado || b.naoLidoHabilitado);
    e.marcarNaoLido = true;
    b = EstadoBotoesLeitura(e, {});
    EXPECT_TRUE(b.naoLidoVisivel && b.naoLidoHabilitado);
    EXPECT_FALSE(b.lidoVisivel);
    // Another user's entry without the administrator test.
    e.advogadoUsuario = "BIA";
    b = EstadoBotoesLeitura(e, {});
    EXPECT_FALSE(b.lidoHabilitado || b.naoLidoHabilitado);
    // A closed service order the user inserted may be glossed.
    EntradaLeitura os;
    os.status = 1;
    os.agEos = 1;
    os.advogadoOr = "BIA";
    os.advogadoUsuario = "BIA";
    EXPECT_TRUE(EstadoBotoesLeitura(os, {}).glosarHabilitado);
    os.advogadoUsuario = "ANA";
    EXPECT_FALSE(EstadoBotoesLeitura(os, {}).glosarHabilitado);
}

TEST(ListagemAgenda, WorkingHoursAndDays)
{
    core::Feriados feriados;
    feriados.adiciona(1, 5); // 01/05
    // Friday 26/04/2024 16:00 to Thursday 02/05/2024 10:00: Friday 2 h,
    // Monday 10 h, Tuesday 10 h, Wednesday the holiday, Thursday 2 h.
    const QDateTime sexta(QDate(2024, 4, 26), QTime(16, 0));
    const QDateTime quinta(QDate(2024, 5, 2), QTime(10, 0));
    EXPECT_EQ(DiffHorasUteis(sexta, quinta, feriados), 24);
    EXPECT_EQ(DiffDiasUteis(sexta, quinta, feriados), 3); // 29/04, 30/04, 02/05
    // Starting on Saturday counts from Monday 08:00.
    const QDateTime sabado(QDate(2024, 4, 27), QTime(11, 0));
    EXPECT_EQ(DiffHorasUteis(sabado, QDateTime(QDate(2024, 4, 29), QTime(12, 0)), feriados), 4);
    EXPECT_EQ(DiffHorasUteis(quinta, sexta, feriados), -1);

    OrdemDelegada o;
    o.backOffice = true;
    o.subStatus = 30;
    o.dataDelegacao = sexta;
    o.prazoAceitar = 4;
    const SituacaoDelegacao s = CalculaSituacaoDelegacao(true, o, quinta, feriados);
    EXPECT_EQ(s.horasUltDeleg, "24");
    EXPECT_EQ(s.sitPrazoDeleg, "Atrasado");
    EXPECT_EQ(s.diasUltDeleg, " ");
    EXPECT_EQ(CalculaSituacaoDelegacao(false, o, quinta, feriados).horasUltDeleg, " ");
}

} // namespace

namespace {

TEST(ListagemAgenda, CellColoursFollowTheFlagExceptForDravik)
{
    CelulaAgenda atrasado;
    atrasado.coluna = "Obs";
    atrasado.flag = "**";
    const CoresCelula comum = CoresCelulaAgenda("", atrasado, {});
    const CoresCelula dravik = CoresCelulaAgenda("Dravik", atrasado, {});
    EXPECT_NE(comum.texto, dravik.texto);
    CelulaAgenda semFlag = atrasado;
    semFlag.flag.clear();
    EXPECT_EQ(CoresCelulaAgenda("", semFlag, {}).texto, dravik.texto);
    // Today's deadline is bold; the deadline columns always are.
    CelulaAgenda hoje = semFlag;
    hoje.flag = "->";
    EXPECT_TRUE(CoresCelulaAgenda("", hoje, {}).negrito);
    semFlag.coluna = "Prazo";
    EXPECT_TRUE(CoresCelulaAgenda("", semFlag, {}).negrito);
    // A correspondent's answer colours the background; the strategic colour wins.
    CelulaAgenda aceito = atrasado;
    aceito.statusCorrespondente = 0;
    EXPECT_NE(CoresCelulaAgenda("", aceito, {}).fundo, comum.fundo);
    aceito.estrategico = true;
    EXPECT_EQ(CoresCelulaAgenda("", aceito, CorEstrategica("#008080")).fundo, CorEstrategica("#008080"));
    // Brisco bands every second row of the view.
    CelulaAgenda par, impar;
    impar.linhaVisual = 1;
    EXPECT_NE(CoresCelulaAgenda("Brisco", par, {}).fundo, CoresCelulaAgenda("Brisco", impar, {}).fundo);
}

} // namespace
