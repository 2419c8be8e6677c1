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
    // American Soundex: B F P V 1, C G J K Q S X Z 2, D T 3, L 4, M N 5,
    // R 6; vowels (and Y) separate equal codes, H and W do not.
    static const char kCodes[] = "01230120022455012623010202";
    const QString palavra = semAcentos(text.left(30)).toUpper();
    qsizetype i = 0;
    while (i < palavra.size() && palavra.at(i).isSpace()) ++i;
    QString out;
    char anterior = 0;
    for (; i < palavra.size(); ++i) {
        const char16_t u = palavra.at(i).unicode();
        if (u < u'A' || u > u'Z') break; // the first word ends here
        const char codigo = kCodes[u - u'A'];
        if (out.isEmpty()) {
            out += QChar(u);
            anterior = codigo;
            continue;
        }
        if (u == u'H' || u == u'W') continue;
        if (codigo == '0') {
            anterior = 0;
            continue;
        }
        if (codigo != anterior && out.size() < 4) out += QLatin1Char(codigo);
        anterior = codigo;
    }
    if (out.isEmpty()) return {};
    return out.leftJustified(4, QLatin1Char('0'));
}

} // namespace lavrix::db
