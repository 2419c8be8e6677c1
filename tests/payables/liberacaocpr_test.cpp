// The approval steps without a database: the status each step moves a
// record to, the history lines, the approve-all limit of a range, the
// buttons by status, access and ValorMax, and the authorisation code.
#include "payables/rules/liberacaocpr.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::payables;

namespace {

Currency reaisLiberacao(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

TEST(LiberacaoCPR, TransitionsByStepStatusAndKind)
{
    struct Caso {
        PassoLiberacao passo;
        int de;
        bool receber;
        std::optional<int> para;
    };
    const Caso casos[] = {
        {PassoLiberacao::Departamento, 0, true, 2}, {PassoLiberacao::Departamento, 0, false, 1},
        {PassoLiberacao::Departamento, 1, false, {}}, {PassoLiberacao::Diretoria, 1, false, 2},
        {PassoLiberacao::Diretoria, 0, false, {}},    {PassoLiberacao::Rejeicao, 0, false, 6},
        {PassoLiberacao::Rejeicao, 1, true, 6},       {PassoLiberacao::Rejeicao, 2, false, {}},
        {PassoLiberacao::Todas, 0, false, 2},         {PassoLiberacao::Todas, 1, false, 2},
        {PassoLiberacao::Todas, 4, false, {}},        {PassoLiberacao::Todas, 2, true, {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(NovoStatusLiberacao(c.passo, c.de, c.receber), c.para) << int(c.passo) << " from " << c.de;
}

TEST(LiberacaoCPR, HistoryLines)
{
    const QDateTime t(QDate(2026, 3, 10), QTime(9, 5, 7));
    EXPECT_EQ(LinhaHistoricoLiberacao(PassoLiberacao::Departamento, false, t, "U1"),
              QString::fromUtf8("\r- Liberado em 10/03/2026 09:05:07 por: U1"));
    EXPECT_EQ(LinhaHistoricoLiberacao(PassoLiberacao::Diretoria, true, t, "U1"),
              QString::fromUtf8("\r- Liberado por faixa pela diretoria em 10/03/2026 09:05:07 por: U1"));
    EXPECT_EQ(LinhaHistoricoLiberacao(PassoLiberacao::Todas, true, t, "U1"),
              QString::fromUtf8("\r- Liberado por faixa direto em 10/03/2026 09:05:07 por: U1"));
    EXPECT_EQ(LinhaHistoricoLiberacao(PassoLiberacao::Rejeicao, false, t, "U1", "sem nota", "Pendente"),
              QString::fromUtf8("\r- Conta Não Aprovado em 10/03/2026 09:05:07 por: U1\r Motivo: sem nota Substatus : Pendente"));
    EXPECT_EQ(LinhaHistoricoLiberacao(PassoLiberacao::Rejeicao, false, t, "U1", "x"),
              QString::fromUtf8("\r- Conta Não Aprovado em 10/03/2026 09:05:07 por: U1\r Motivo: x"));
}

TEST(LiberacaoCPR, ApproveAllOfARangeIsHeldToTheSingleRecordsLimit)
{
    const Currency max = reaisLiberacao("1000");
    EXPECT_TRUE(TodasPermitida(0, reaisLiberacao("999.99"), max, false));
    EXPECT_FALSE(TodasPermitida(0, reaisLiberacao("1000"), max, false)); // at the limit needs the directors
    EXPECT_FALSE(TodasPermitida(1, reaisLiberacao("10"), max, false));
    EXPECT_TRUE(TodasPermitida(0, reaisLiberacao("5000"), Currency(), false)); // no limit set
    EXPECT_TRUE(TodasPermitida(1, reaisLiberacao("5000"), max, true));
    EXPECT_FALSE(TodasPermitida(2, reaisLiberacao("10"), max, true));
}

TEST(LiberacaoCPR, ButtonsByStatusAccessAndLimit)
{
    const auto botoes = [](int status, const char* valor, const char* max, bool d7, bool d5, int pagfor = 0) {
        EntradaBotoesLiberacao e;
        e.comRegistro = true;
        e.status = status;
        e.valor = reaisLiberacao(valor);
        e.valorMax = reaisLiberacao(max);
        e.acessoDiretoria = d7;
        e.acessoFaixa = d5;
        e.statusEnvioPagFor = pagfor;
        return EstadoBotoesLiberacao(e);
    };
    const auto com = [](std::initializer_list<bool BotoesLiberacao::*> ligados) {
        BotoesLiberacao b;
        for (auto m : ligados) b.*m = true;
        return b;
    };
    using B = BotoesLiberacao;
    EXPECT_EQ(botoes(0, "100", "1000", false, false), com({&B::departamento, &B::rejeitado, &B::todas}));
    EXPECT_EQ(botoes(0, "1000", "1000", false, true), com({&B::departamento, &B::rejeitado, &B::faixa}));
    EXPECT_EQ(botoes(0, "1000", "1000", true, false), com({&B::departamento, &B::rejeitado, &B::todas}));
    EXPECT_EQ(botoes(0, "5000", "0", false, false), com({&B::departamento, &B::rejeitado, &B::todas}));
    EXPECT_EQ(botoes(1, "100", "0", false, true), com({&B::rejeitado, &B::voltaDep, &B::faixa}));
    EXPECT_EQ(botoes(1, "100", "0", true, false), com({&B::diretoria, &B::rejeitado, &B::voltaDep}));
    EXPECT_EQ(botoes(2, "100", "0", true, true), com({&B::voltaDep, &B::baixa, &B::cambio}));
    EXPECT_EQ(botoes(3, "100", "0", true, true), com({&B::baixa}));
    EXPECT_EQ(botoes(4, "100", "0", true, true), com({}));
    EXPECT_EQ(botoes(5, "100", "0", true, true), com({}));
    EXPECT_EQ(botoes(6, "100", "0", true, true), com({&B::voltaLib, &B::cambio}));
    EXPECT_EQ(botoes(7, "100", "0", true, true), com({&B::baixa, &B::voltaLib}));
    EXPECT_EQ(botoes(0, "100", "0", true, true, 1), com({&B::desbloqueioRemessa}));
    EXPECT_EQ(EstadoBotoesLiberacao({}), com({}));
}

TEST(LiberacaoCPR, AuthorisationCodeIsFiveDigitsFromZeroToEight)
{
    QRandomGenerator gerador(42);
    QSet<QChar> vistos;
    for (int i = 0; i < 400; ++i) {
        const QString c = GeraNumeroAutorizacao(gerador);
        ASSERT_EQ(c.size(), 5);
        for (QChar d : c) {
            ASSERT_TRUE(d >= u'0' && d <= u'8') << c.toStdString();
            vistos.insert(d);
        }
    }
    EXPECT_EQ(vistos.size(), 9); // every digit 0-8 is drawn
}

} // namespace
