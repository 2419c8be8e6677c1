/*
 * Formats and cleans texts and amounts for the NFS-e documents. Each function works on its
 * arguments alone; the tables some of them hold are constant. The formatters cut by position, so a
 * number must come without its punctuation and at full length, except where the function looks for
 * a separator first. The cleaning functions may be chained, but the order matters, because more
 * than one of them replaces "&".
 */
#include "invoices/rules/textonfse.h"

#include "core/routines/numeros.h"
#include "mail/mailhelpers.h"

#include <QHash>

#include <algorithm>

#include <cstdint>

namespace lavrix::invoices {

QString RemoveZerosEsquerda(const QString& texto)
{
    qsizetype i = 0;
    while (i < texto.size() && texto.at(i) == QLatin1Char('0')) ++i;
    return texto.mid(i);
}

QString FormataCNPJ(const QString& texto)
{
    // QString::mid yields an empty text past the end, so a short value still gets all its
    // separators: an empty text gives "../-".
    return texto.mid(0, 2) + QLatin1Char('.') + texto.mid(2, 3) + QLatin1Char('.') + texto.mid(5, 3) +
           QLatin1Char('/') + texto.mid(8, 4) + QLatin1Char('-') + texto.mid(12, 2);
}

QString FormataCPF(const QString& texto)
{
    return texto.mid(0, 3) + QLatin1Char('.') + texto.mid(3, 3) + QLatin1Char('.') + texto.mid(6, 3) +
           QLatin1Char('-') + texto.mid(9, 2);
}

QString FormataInscricaoMunicipal(const QString& texto)
{
    if (texto.isEmpty() || texto.contains(QLatin1Char('/')) || texto.contains(QLatin1Char('-'))) return texto;
    const qsizetype n = texto.size();
    // Stops at zero for fewer than four characters. "12345" gives corpo 1 and the result
    // "1/234-5"; "123" gives "/12-3".
    const qsizetype corpo = std::max<qsizetype>(0, n - 4);
    return texto.left(corpo) + QLatin1Char('/') + texto.mid(corpo, std::min<qsizetype>(3, n - 1 - corpo)) +
           QLatin1Char('-') + texto.right(1);
}

QString FormataCEP(const QString& texto)
{
    if (texto.contains(QLatin1Char('-'))) return texto;
    return texto.left(5) + QLatin1Char('-') + texto.mid(5, 3);
}

QString FormataMoeda(Currency valor)
{
    // The sign is taken off here so that it can stand before "R$" instead of before the digits.
    const QString numero = (valor < Currency() ? -valor : valor).toBr(2);
    return (valor < Currency() ? QStringLiteral("-R$ ") : QStringLiteral("R$ ")) + numero;
}

Currency ArredondaValor(int decimais, Currency valor)
{
    // Also keeps passo at 10 or more below, so passo / 10 is never zero.
    if (decimais < 0 || decimais >= Currency::Decimals) return valor;
    std::int64_t passo = 1;
    for (int i = decimais; i < Currency::Decimals; ++i) passo *= 10;
    const std::int64_t raw = valor.raw();
    const std::int64_t resto = (raw < 0 ? -raw : raw) % passo;
    if (resto == 0) return valor;  // no more decimals than asked
    const Currency truncado = valor.rounded(decimais, Rounding::TowardZero);
    // The first dropped digit of the decimal text.
    const bool sobe = resto / (passo / 10) >= 5;
    if (!sobe) return truncado;  // below half: the nearest is the truncation
    // If Decimals is 4 and two are asked, passo is 100: 1.2350 leaves resto 50 and becomes 1.24,
    // while -1.2350 stays at its truncation, -1.23.
    return raw > 0 ? truncado + Currency::fromRaw(passo) : truncado;
}

QString RemoveAcentosNFSe(const QString& texto)
{
    // Both strings are paired by position and must keep the same length; each character is
    // replaced by one other, so the text's length does not change.
    static const QString origem = QStringLiteral("áàãâäéèêëíìîïóòõôöúùûüçÁÀÃÂÄÉÈÊËÍÌÎÏÓÒÕÖÔÚÙÛÜÇ&ªº");
    static const QString destino = QStringLiteral("aaaaaeeeeiiiiooooouuuucAAAAAEEEEIIIIOOOOOUUUUCeao");
    QString r = texto;
    for (QChar& c : r)
        if (const qsizetype i = origem.indexOf(c); i >= 0) c = destino.at(i);
    return r;
}

int CodigoUF(const QString& uf)
{
    static const QHash<QString, int> codigos = {
        {QStringLiteral("RO"), 11}, {QStringLiteral("AC"), 12}, {QStringLiteral("AM"), 13}, {QStringLiteral("RR"), 14},
        {QStringLiteral("PA"), 15}, {QStringLiteral("AP"), 16}, {QStringLiteral("TO"), 17}, {QStringLiteral("MA"), 21},
        {QStringLiteral("PI"), 22}, {QStringLiteral("CE"), 23}, {QStringLiteral("RN"), 24}, {QStringLiteral("PB"), 25},
        {QStringLiteral("PE"), 26}, {QStringLiteral("AL"), 27}, {QStringLiteral("SE"), 28}, {QStringLiteral("BA"), 29},
        {QStringLiteral("MG"), 31}, {QStringLiteral("ES"), 32}, {QStringLiteral("RJ"), 33}, {QStringLiteral("SP"), 35},
        {QStringLiteral("PR"), 41}, {QStringLiteral("SC"), 42}, {QStringLiteral("RS"), 43}, {QStringLiteral("MS"), 50},
        {QStringLiteral("MT"), 51}, {QStringLiteral("GO"), 52}, {QStringLiteral("DF"), 53},
    };
    return codigos.value(uf.toUpper(), 0);
}

QString LimpaTextoNFSe(const QString& texto)
{
    QString r = texto;
    r.replace(QLatin1Char('&'), QLatin1Char('E'));
    r.remove(QChar(0x00AC));
    r.remove(QChar(0x00A7));
    // Runs after "§" is removed, so "a § b" ends as "a b". "¢" goes only afterwards, so "a ¢ b"
    // keeps two blanks.
    r.replace(QStringLiteral("  "), QStringLiteral(" "));
    r.remove(QChar(0x00A2));
    return r;
}

QString PrimeiroEmailValido(const QString& lista)
{
    if (lista.trimmed().isEmpty()) return {};
    const QString primeiro = lista.section(QLatin1Char(';'), 0, 0).trimmed();
    return !primeiro.isEmpty() && mail::ValidaEmail(primeiro, false) ? primeiro : QString();
}

} // namespace lavrix::invoices
