/*
 * Writes money amounts as Portuguese words in capitals. ValorPorExtenso rounds to centavos, splits
 * the amount into groups of three digits, has CentenaPorExtenso word them and joins them with "E",
 * "DE" and the currency name. quebraLinha then reports through largura where the first line may
 * end; the text itself is returned uncut. ValorPorExtensoMoeda takes the currency names from
 * Rirod_Moeda and remembers the last ones found under a mutex.
 */
#include "core/routines/extenso.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/ajustecore.h"
#include "core/routines/configuracaorotinas.h"
#include "core/session.h"
#include "platform/db/query.h"

#include <QMutex>

namespace lavrix::core {

namespace {

// u must be a single digit, as it indexes the table unchecked; 0 gives an empty text.
QString unidade(int u, bool tresSemAcento)
{
    static const char* const nomes[] = {"", "UM", "DOIS", "TRÊS", "QUATRO", "CINCO", "SEIS", "SETE", "OITO", "NOVE"};
    if (u == 3 && tresSemAcento) return QStringLiteral("TRES");
    return QString::fromUtf8(nomes[u]);
}

// The line break: when the text is longer than the width, the width becomes
// the length of the first line, up to the last blank at or before that
// position (0 when there is none, and for any width below 1).
QString quebraLinha(int& largura, const QString& r)
{
    // A text that fits leaves largura unchanged, so the caller sees a smaller value only when a
    // break is needed.
    if (largura >= r.size()) return r;
    if (largura < 1) {
        largura = 0;
        return r;
    }
    // Example: "UM REAL" with width 6 steps back from position 6 to the blank at 3, and the width
    // becomes 2, the length of "UM".
    int pos = largura; // 1-based
    while (pos > 1 && r.at(pos - 1) != QLatin1Char(' ')) --pos;
    largura = r.at(pos - 1) == QLatin1Char(' ') ? pos - 1 : 0;
    return r;
}

} // namespace

QString CentenaPorExtenso(int grupo, bool tresSemAcento)
{
    static const char* const dez[] = {"DEZ", "ONZE", "DOZE", "TREZE", "QUATORZE",
                                      "QUINZE", "DEZESSEIS", "DEZESSETE", "DEZOITO", "DEZENOVE"};
    // The empty entries keep the digit as the index; tens of 0 and 1 are handled before this table
    // is read.
    static const char* const dezenas[] = {"", "", "VINTE", "TRINTA", "QUARENTA",
                                          "CINQUENTA", "SESSENTA", "SETENTA", "OITENTA", "NOVENTA"};
    static const char* const centenas[] = {"", "CENTO", "DUZENTOS", "TREZENTOS", "QUATROCENTOS",
                                           "QUINHENTOS", "SEISCENTOS", "SETECENTOS", "OITOCENTOS", "NOVECENTOS"};
    // Zero gives an empty text, which lets callers treat an empty group as no words.
    if (grupo <= 0 || grupo > 999) return {};
    const int h = grupo / 100, t = grupo / 10 % 10, u = grupo % 10;
    QString dezena;
    if (t == 1)
        dezena = QString::fromLatin1(dez[u]);
    else if (t == 0)
        dezena = unidade(u, tresSemAcento);
    else if (u == 0)
        dezena = QString::fromLatin1(dezenas[t]);
    else
        dezena = QString::fromLatin1(dezenas[t]) + QStringLiteral(" E ") + unidade(u, tresSemAcento);
    if (h == 0) return dezena;
    // Exactly 100 is "CEM"; 115 goes on to "CENTO" plus " E " plus "QUINZE".
    if (h == 1 && t == 0 && u == 0) return QStringLiteral("CEM");
    QString out = QString::fromLatin1(centenas[h]);
    if (t + u > 0) out += QStringLiteral(" E ") + dezena;
    return out;
}

QString ValorPorExtenso(int& largura, const QString& singular, const QString& plural, Currency valor)
{
    // The spelling of three depends on the installation, so it is looked up here and passed on as
    // a plain flag.
    return ValorPorExtenso(largura, singular, plural, valor, TemAjusteCore(datamGer().instalacao(), DiferencaCore::ExtensoTresSemAcento));
}

QString ValorPorExtenso(int& largura, const QString& singular, const QString& plural, Currency valor,
                        bool tresSemAcento)
{
    // raw() counts ten-thousandths, and the division by 100 cuts off the rest, so rounding must
    // come first: 1.005 has raw 10050, is rounded to 10100 and gives 101 centavos instead of 100.
    const std::int64_t centavosTotal = valor.rounded(2, Rounding::HalfAwayFromZero).raw() / 100;
    // Outside 0 to 999,999,999,999.99 the groups would give wrong words.
    constexpr std::int64_t maiorCentavos = 99'999'999'999'999;
    if (centavosTotal < 0 || centavosTotal > maiorCentavos) return quebraLinha(largura, QString());
    // Example: 1,234,567.89 gives inteiro 1234567, C 89, B 0, M 1, K 234 and U 567.
    const std::int64_t inteiro = centavosTotal / 100;
    const int C = int(centavosTotal % 100);
    const int B = int(inteiro / 1000000000 % 1000);
    const int M = int(inteiro / 1000000 % 1000);
    const int K = int(inteiro / 1000 % 1000);
    const int U = int(inteiro % 1000);
    auto palavras = [&](int g) { return CentenaPorExtenso(g, tresSemAcento); };

    QString r;
    bool iniciado = false;
    bool conector = true; // " DE " before the currency name
    bool nomePosto = false;
    if (B > 0) {
        r = B == 1 ? QStringLiteral("HUM BILHAO ") : palavras(B) + QStringLiteral(" BILHOES ");
        iniciado = true;
    }
    if (M > 0) {
        // "E" goes before the millions only when they are the last group after billions, as in
        // 1,002,000,000; the thousands below follow the same rule.
        if (K == 0 && U == 0 && iniciado) r += QStringLiteral(" E ");
        if (M == 1)
            r += (iniciado ? QString() : QStringLiteral("H")) + QStringLiteral("UM MILHAO ");
        else
            r += palavras(M) + QStringLiteral(" MILHOES ");
        iniciado = true;
    }
    if (K > 0) {
        if (U == 0 && iniciado) r += QStringLiteral(" E ");
        // "HUM" is written only where the one opens the text: 1,000 starts with "HUM MIL", while
        // 1,001,000 ends its number with "UM MIL".
        if (K == 1)
            r += (iniciado ? QString() : QStringLiteral("H")) + QStringLiteral("UM MIL ");
        else
            r += palavras(K) + QStringLiteral(" MIL ");
        iniciado = true;
        // Thousands or units cancel the "DE": 2,000,000 reads "DOIS MILHOES DE" before the plural,
        // 2,000 reads "DOIS MIL" and the plural directly.
        conector = false;
    }
    if (U > 0) {
        // The last group is joined with "E" below 100 or at a round hundred: 1,020 and 1,200 get
        // it, 1,250 does not.
        if (iniciado && (U < 100 || U % 100 == 0)) r += QStringLiteral(" E ");
        // Only an integer part of exactly 1 takes the singular; nomePosto then keeps the plural
        // from being added as well.
        if (U == 1 && !iniciado) {
            r += QStringLiteral("UM ") + singular;
            nomePosto = true;
        } else {
            r += palavras(U) + QLatin1Char(' ');
        }
        iniciado = true;
        conector = false;
    }
    // Below 1 no currency name is written, so 0.50 gives just "CINQUENTA CENTAVOS." and zero gives
    // an empty text.
    if (iniciado && !nomePosto) r += (conector ? QStringLiteral(" DE ") : QString()) + QLatin1Char(' ') + plural;
    if (C > 0) {
        if (iniciado) r += QStringLiteral(" E ");
        r += C == 1 ? QStringLiteral("UM CENTAVO ") : palavras(C) + QStringLiteral(" CENTAVOS.");
    }

    return quebraLinha(largura, r);
}

namespace {
// Guards both names together, so a singular is never paired with the plural of another thread's
// row.
QMutex g_moedaMutex;
QString g_moedaSingular, g_moedaPlural; // the currency row found last
} // namespace

QString ValorPorExtensoMoeda(db::Database& db, const QString& simbolo, bool apenasExtenso, Currency valor)
{
    QString singular, plural;
    {
        // When several rows share the symbol, the one with the lowest Codigo is used.
        db::Query q = db.query(QStringLiteral("SELECT Descricao, Descricao_Plural FROM Rirod_Moeda WHERE Simbolo = :s "
                                              "ORDER BY Codigo"),
                               {{QStringLiteral("s"), simbolo}});
        q.exec();
        QMutexLocker l(&g_moedaMutex);
        // A symbol without a row leaves the names of the last one found in place, whichever call
        // found it; before any find they are empty.
        if (q.next()) {
            g_moedaSingular = q.text(QStringLiteral("Descricao"));
            g_moedaPlural = q.text(QStringLiteral("Descricao_Plural"));
        }
        // Copied under the lock so that the wording below can run without it.
        singular = g_moedaSingular;
        plural = g_moedaPlural;
    }
    // The largest int lets any text count as fitting, since no line break is wanted here.
    int largura = 0x7fffffff;
    const QString palavras = ValorPorExtenso(largura, singular, plural, valor);
    if (apenasExtenso) return palavras;
    return simbolo + QLatin1Char(' ') + valor.toBr(2) + QStringLiteral(" (") + palavras + QStringLiteral(" )");
}

QString ValorPorExtensoMoeda(const QString& simbolo, bool apenasExtenso, Currency valor)
{
    return ValorPorExtensoMoeda(database(), simbolo, apenasExtenso, valor);
}

} // namespace lavrix::core
