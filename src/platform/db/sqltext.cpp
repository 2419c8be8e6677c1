#include "platform/db/sqltext.h"

namespace lavrix::db {

namespace {

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Kept in step with the translate() of the PostgreSQL twins.
const QString kAccented = QStringLiteral("ÀÁÂÃÄÈÉÊËÌÍÎÏÒÓÔÕÖÙÚÛÜÇàáâãäèéêëìíîïòóôõöùúûüç");
const QString kPlain = QStringLiteral("AAAAAEEEEIIIIOOOOOUUUUCaaaaaeeeeiiiiooooouuuuc");

} // namespace

QString fold(const QString& text)
{
    const QString decomposed = text.toLower().normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing) continue;
        out.append(c);
    }
    return out;
}

QString soNumeros(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (isDigit(c)) out.append(c);
    return out;
}

bool numeroValido(const QString& text)
{
    for (QChar c : text)
        if (!isDigit(c)) return false;
    return true;
}

QString semAcentos(const QString& text)
{
    QString out = text;
    for (QChar& c : out) {
        const qsizetype i = kAccented.indexOf(c);
        if (i >= 0) c = kPlain.at(i);
    }
    return out;
}

QString retiraCaracteresEspeciais(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : semAcentos(text)) {
        const char16_t u = c.unicode();
        if ((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z')) out.append(c);
    }
    return out;
}

QString retiraZeroEsquerda(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char('0')) ++i;
    if (i == text.size()) return text; // empty, or zeros only
    return text.mid(i);
}

QString soundex(const QString& text)
{
    // Codes of A to Z; '0' vowels (and Y), '-' H and W (they do not separate).
    static const char codes[] = "0123012-02245501262301-202";
    QString letters;
    for (QChar c : semAcentos(text)) {
        const char16_t u = c.toUpper().unicode();
        if (u >= u'A' && u <= u'Z') letters.append(QChar(u));
    }
    if (letters.isEmpty()) return {};
    QString out(letters.at(0));
    char anterior = codes[letters.at(0).unicode() - u'A'];
    for (qsizetype i = 1; i < letters.size() && out.size() < 4; ++i) {
        const char codigo = codes[letters.at(i).unicode() - u'A'];
        if (codigo == '-') continue;
        if (codigo != '0' && codigo != anterior) out.append(QLatin1Char(codigo));
        anterior = codigo;
    }
    while (out.size() < 4) out.append(QLatin1Char('0'));
    return out;
}

} // namespace lavrix::db
