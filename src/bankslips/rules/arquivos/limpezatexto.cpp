#include "bankslips/rules/arquivos/limpezatexto.h"

namespace lavrix::bankslips {

QString TiraAcento(const QString& texto)
{
    static const QString acentuadas = QStringLiteral("ÁÉÍÓÚÂÊÎÔÛÃÕÀÈÌÒÙÇáéíóúâêîôûãõàèìòùç");
    static const QString simples = QStringLiteral("AEIOUAEIOUAOAEIOUCAEIOUAEIOUAOAEIOUC");
    static const QString brancos = QStringLiteral("º?*\\\"`");
    QString out;
    out.reserve(texto.size());
    for (QChar c : texto) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) {
            out += QChar(c.unicode() - 'a' + 'A');
        } else if (const qsizetype i = acentuadas.indexOf(c); i >= 0) {
            out += simples[i];
        } else if (brancos.contains(c)) {
            out += QLatin1Char(' ');
        } else if (c == QLatin1Char('&')) {
            out += QLatin1Char('E');
        } else {
            out += c;
        }
    }
    return out;
}

QString LimpaTexto(const QString& texto)
{
    QString t = core::RemoveAcentos(texto).toUpper();
    QString out;
    out.reserve(t.size());
    for (qsizetype i = 0; i < t.size(); ++i) {
        out += t[i];
        if (t[i] == QLatin1Char(' ') && i + 1 < t.size() && t[i + 1] == QLatin1Char(' ')) ++i;
    }
    return out;
}

} // namespace lavrix::bankslips
