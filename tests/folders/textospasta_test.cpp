// The texts a folder derives from its values, without a database.
#include "folders/rules/textospasta.h"

#include <gtest/gtest.h>

namespace lavrix::test {
namespace {

// The first half of this test covers the text and the codes, the second half the client name,
// where the flag alone decides whether the prefix and the suffix are added.
TEST(TextosPasta, DisplayColumns)
{
    // CR LF counts as one break, so "Ana\r\nBia" gets one blank and not two. A lone CR or LF gives
    // one as well, and the outer blanks go.
    EXPECT_EQ(folders::textoEmUmaLinha(QStringLiteral("  Ana\r\nBia\rCaio\nDan  ")), QStringLiteral("Ana Bia Caio Dan"));
    // Null and 4 both give an empty text, but 0 is a real code and must not be taken for null.
    const struct {
        QVariant polo;
        const char* esperado;
    } polos[] = {{QVariant(), ""}, {0, "Autor"}, {1, "Réu"}, {2, "Parte interessada"}, {3, "Autor/Réu"}, {4, ""}};
    for (const auto& c : polos) EXPECT_EQ(folders::poloPorExtenso(c.polo), QString::fromUtf8(c.esperado));
    EXPECT_EQ(folders::nomeClienteExibido(QStringLiteral("Ana"), true), QStringLiteral("Litisconsorcio:Ana e outros"));
    EXPECT_EQ(folders::nomeClienteExibido(QStringLiteral("Ana"), false), QStringLiteral("Ana"));
}

TEST(TextosPasta, WorkflowTiming)
{
    const QDateTime limite(QDate(2026, 5, 10), QTime(12, 0));
    const QDateTime antes = limite.addDays(-1), depois = limite.addDays(1);
    const struct {
        QDateTime limite, saida, agora;
        QVariant esperado;
    } casos[] = {
        {QDateTime(), QDateTime(), depois, QVariant()},
        {limite, QDateTime(), depois, QStringLiteral("Atrasado")},
        {limite, QDateTime(), antes, QStringLiteral("Em Tempo")},
        {limite, antes, depois, QStringLiteral("Em Tempo")}, // left before the limit, seen later
        {limite, depois, antes, QStringLiteral("Atrasado")},
    };
    // Once there is an exit date, it is compared with the limit and the current time no longer
    // counts; without a limit the result is a null variant.
    for (const auto& c : casos) EXPECT_EQ(folders::tempoWorkflow(c.limite, c.saida, c.agora), c.esperado);
}

TEST(TextosPasta, SectorFreeFieldAndAutomaticDescription)
{
    const struct {
        const char *livre, *coluna;
    } livres[] = {{"1", "Config1"}, {" 3 ", "Config3"}, {"config2", "Config2"}, {"4", ""}, {"Config4", ""}, {"", ""}};
    // Outer blanks and letter case are ignored, while 4 is out of range in both spellings.
    for (const auto& c : livres)
        EXPECT_EQ(folders::colunaCampoLivreSetor(QString::fromLatin1(c.livre)), QString::fromLatin1(c.coluna)) << c.livre;

    const QString tipo = QStringLiteral("Cobrança"), cliente = QStringLiteral("Beta Ltda");
    EXPECT_EQ(folders::descricaoAutomaticaPasta(1, tipo, cliente, QStringLiteral("0001")), tipo);
    EXPECT_EQ(folders::descricaoAutomaticaPasta(2, tipo, cliente, QStringLiteral("0001")),
              QStringLiteral("Beta Ltda, Cobrança, 0001"));
    // An empty number takes its comma with it.
    EXPECT_EQ(folders::descricaoAutomaticaPasta(2, tipo, cliente, QString()), QStringLiteral("Beta Ltda, Cobrança"));
}

TEST(TextosPasta, ReportNoteAsHtml)
{
    // Escaping has to come before the paragraph tags are added, or the tags would be escaped too.
    EXPECT_EQ(folders::anotacaoEmHtml(QStringLiteral("a<b>\r\nc & d\re\nf")),
              QStringLiteral("<p>a&lt;b&gt;</p><p>c &amp; d</p><p>e</p><p>f</p>"));
    EXPECT_EQ(folders::anotacaoEmHtml(QString()), QStringLiteral("<p></p>"));
}

} // namespace
} // namespace lavrix::test
