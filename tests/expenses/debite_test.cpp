// The expense record's rules without a window: totals, history lines,
// captions and the deletion answer.
#include "expenses/rules/debite.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::expenses;

namespace {

// A quantity of 0 is stored as 1, so the unit prices become the totals. A price of 0 is not
// replaced and gives a total of 0, and a negative price keeps its sign: 2.5 x -10 = -25. Totals
// hold four decimals, so 0.3333 x 1.1 = 0.36663 ends as 0.3666.
TEST(DebiteRegras, TotaisMultiplicamQuantidadeEZeroViraUm)
{
    struct Caso {
        const char* quantidade;
        const char* unitAdv;
        const char* unitCli;
        const char* qtdGravada;
        const char* valorAdv;
        const char* valorT;
    };
    const Caso casos[] = {
        {"0", "12.50", "15", "1", "12.50", "15"},
        {"3", "12.50", "15", "3", "37.50", "45"},
        {"2.5", "-10", "0", "2.5", "-25", "0"},
        {"0.3333", "3", "1.1", "0.3333", "0.9999", "0.3666"},
    };
    for (const Caso& c : casos) {
        // parse returns an optional that is dereferenced unchecked, so the table's numbers must be
        // well formed, with a point as decimal sign.
        const TotaisDebite t = CalculaTotaisDebite(*Currency::parse(QString::fromLatin1(c.quantidade)),
                                                   *Currency::parse(QString::fromLatin1(c.unitAdv)),
                                                   *Currency::parse(QString::fromLatin1(c.unitCli)));
        EXPECT_EQ(t.quantidade, *Currency::parse(QString::fromLatin1(c.qtdGravada))) << c.quantidade;
        EXPECT_EQ(t.valorAdv, *Currency::parse(QString::fromLatin1(c.valorAdv))) << c.quantidade;
        EXPECT_EQ(t.valorT, *Currency::parse(QString::fromLatin1(c.valorT))) << c.quantidade;
    }
}

TEST(DebiteRegras, LinhasDoHistorico)
{
    // A fixed moment with one-digit day, month, minutes and seconds shows that the text pads them
    // to two digits.
    const QDateTime momento(QDate(2026, 3, 9), QTime(14, 5, 7));
    const QString quando = QStringLiteral("09/03/2026 14:05:07 por ANA");
    const QPair<EventoHistorico, QString> casos[] = {
        {EventoHistorico::Inserido, QStringLiteral("Debite inserido em ")},
        {EventoHistorico::Bloqueado, QStringLiteral("Debite bloqueado em ")},
        {EventoHistorico::Desbloqueado, QStringLiteral("Debite desbloqueado em ")},
        {EventoHistorico::Revisado, QStringLiteral("Debite Revisado em ")},
        {EventoHistorico::RevisaoCancelada, QStringLiteral("Revisão cancelada em ")},
    };
    for (const auto& c : casos) EXPECT_EQ(LinhaHistoricoDebite(c.first, momento, QStringLiteral("ANA")), c.second + quando);

    // An empty history takes the first line without a separator. Later lines are joined by a
    // single carriage return, and none follows the last one, so the next append can add its own.
    QString hist = AcrescentaHistoricoDebite({}, EventoHistorico::Inserido, momento, QStringLiteral("ANA"));
    hist = AcrescentaHistoricoDebite(hist, EventoHistorico::Bloqueado, momento.addDays(1), QStringLiteral("BIA"));
    EXPECT_EQ(hist, QStringLiteral("Debite inserido em 09/03/2026 14:05:07 por ANA\r"
                                   "Debite bloqueado em 10/03/2026 14:05:07 por BIA"));
}

// The flag renames type D alone; an advance keeps its caption either way.
TEST(DebiteRegras, LegendasDeTipoEStatus)
{
    EXPECT_EQ(LegendaTipoDebite("D", false), "Debite");
    EXPECT_EQ(LegendaTipoDebite("D", true), "Despesa");
    EXPECT_EQ(LegendaTipoDebite("A", false), "Adiantamento");
    EXPECT_EQ(LegendaTipoDebite("A", true), "Adiantamento");

    // The table stores codes as text while the status is a number, so 2 must find "2". A status
    // without a row, such as 4, gives an empty caption and no error.
    const QList<core::StatusDebite> tabela{{"0", "Ok para Cobrança"}, {"2", "Não Cobrar"}, {"999", "Todos"}};
    EXPECT_EQ(LegendaStatusDebite(tabela, 2), "Não Cobrar");
    EXPECT_EQ(LegendaStatusDebite(tabela, 4), "");
}

// The last row is paid, in billing and apportioned at once, and the apportionment is the reason
// reported, so it is checked first. That origin counts only while usaRateio is on: the same
// expense with the flag off can be deleted.
TEST(DebiteRegras, ExclusaoRecusada)
{
    struct Caso {
        DebiteExclusao debite;
        bool usaRateio;
        RecusaExclusaoDebite recusa;
        const char* mensagem;
    };
    const Caso casos[] = {
        {{"N", 0, false}, true, RecusaExclusaoDebite::Nenhuma, ""},
        {{"S", 0, false}, false, RecusaExclusaoDebite::Pago, "Debites pagos não podem ser removidos."},
        {{"N", 1, false}, false, RecusaExclusaoDebite::EmCobranca, "Debite \"Em Cobrança\" não pode ser excluído!"},
        {{"N", 2, false}, false, RecusaExclusaoDebite::Bloqueado, "Debite \"Bloqueado\" não pode ser excluído!"},
        {{"N", 0, true}, true, RecusaExclusaoDebite::Rateio,
         "Esse debite foi gerado a partir de um rateio de CPR, portanto, não pode ser excluído."},
        {{"N", 0, true}, false, RecusaExclusaoDebite::Nenhuma, ""},
        {{"S", 1, true}, true, RecusaExclusaoDebite::Rateio,
         "Esse debite foi gerado a partir de um rateio de CPR, portanto, não pode ser excluído."},
    };
    for (const Caso& c : casos) {
        const RecusaExclusaoDebite r = VerificaExclusaoDebite(c.debite, c.usaRateio);
        EXPECT_EQ(r, c.recusa) << c.mensagem;
        EXPECT_EQ(MensagemRecusaExclusaoDebite(r), QString::fromUtf8(c.mensagem));
    }
}

} // namespace

// The cancellation's refusals in their order, and the status the
// "Aguardando Documento" choice leaves.
TEST(DebiteRegras, CancelamentoEAguardandoDocumento)
{
    using namespace lavrix::expenses;
    // An expense both paid and in billing reports the payment. Status 3 is already cancelled,
    // while 4, awaiting a document, can still be cancelled.
    EXPECT_EQ(VerificaCancelamentoDebite("S", 1), RecusaCancelamentoDebite::Pago);
    EXPECT_EQ(VerificaCancelamentoDebite("N", 1), RecusaCancelamentoDebite::EmCobranca);
    EXPECT_EQ(VerificaCancelamentoDebite("N", 3), RecusaCancelamentoDebite::JaCancelado);
    EXPECT_EQ(VerificaCancelamentoDebite("N", 4), RecusaCancelamentoDebite::Nenhuma);
    struct Caso {
        int status;
        std::optional<bool> aguardando;
        int esperado;
    };
    // nullopt means no choice was made and leaves the status alone. Choosing true turns 0 into 4,
    // and false turns 4 back into 0 but does not touch another status, so 2 stays 2.
    const Caso casos[] = {{0, true, 4}, {4, false, 0}, {2, false, 2}, {4, std::nullopt, 4}, {3, std::nullopt, 3}};
    for (const Caso& c : casos) EXPECT_EQ(StatusAguardandoDocumento(c.status, c.aguardando), c.esperado) << c.status;
}
