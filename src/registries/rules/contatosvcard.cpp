/*
 * Writes contacts as vCard text: each contact's numbers are first given roles, then its fields are
 * escaped and each line is folded and ended. Escaping comes before folding, so the octet count
 * includes the added backslashes.
 */
#include "registries/rules/contatosvcard.h"

namespace lavrix::registries {

namespace {

bool celular(const QString& numero) { return numero.contains(QStringLiteral(") 9")); }

QString escapa(QString t)
{
    // The backslash must go first, or the ones added by the later steps would be doubled.
    t.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    t.replace(QLatin1Char(','), QStringLiteral("\\,"));
    t.replace(QLatin1Char(';'), QStringLiteral("\\;"));
    // The CRLF pair is replaced before the single characters, so one line break does not become
    // two.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
    t.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    t.replace(QLatin1Char('\r'), QStringLiteral("\\n"));
    return t;
}

// A content line folded at 75 octets of UTF-8, never inside a character.
QString linha(const QString& conteudo)
{
    QString out;
    int octetos = 0;
    for (qsizetype i = 0; i < conteudo.size(); ++i) {
        // A surrogate pair is taken as one unit, since half of it has no valid UTF-8 form.
        const bool par = conteudo.at(i).isHighSurrogate() && i + 1 < conteudo.size();
        const QString c = par ? conteudo.mid(i, 2) : QString(conteudo.at(i));
        const int n = int(c.toUtf8().size());
        if (octetos + n > 75) {
            out += QStringLiteral("\r\n ");
            // The space that opens a continuation line counts as its first octet, leaving 74 for
            // content.
            octetos = 1;
        }
        out += c;
        octetos += n;
        if (par) ++i;
    }
    return out + QStringLiteral("\r\n");
}

} // namespace

TelefonesContato papeisTelefones(const QString& fone1, const QString& fone2, const QString& fax)
{
    TelefonesContato t;
    // The conditional picks which field receives the number, so after this line at most one of the
    // two is set.
    if (!fone1.isEmpty()) (celular(fone1) ? t.celular : t.principal) = fone1;
    if (!fone2.isEmpty()) {
        // With two mobile numbers, the second fails this test and becomes the primary, as that
        // role is still free.
        if (t.celular.isEmpty() && celular(fone2)) t.celular = fone2;
        else if (t.principal.isEmpty()) t.principal = fone2;
        else t.outro = fone2;
    }
    t.fax = fax;
    return t;
}

QString vcards(const QList<ContatoExportado>& contatos)
{
    QString out;
    for (const ContatoExportado& c : contatos) {
        const TelefonesContato t = papeisTelefones(c.fone1, c.fone2, c.fax);
        out += linha(QStringLiteral("BEGIN:VCARD"));
        out += linha(QStringLiteral("VERSION:3.0"));
        out += linha(QStringLiteral("FN:") + escapa(c.nome));
        // N has five parts split by semicolons; the undivided name goes into the second, the given
        // name, and the others stay empty.
        out += linha(QStringLiteral("N:;") + escapa(c.nome) + QStringLiteral(";;;"));
        out += linha(QStringLiteral("EMAIL;TYPE=INTERNET:") + escapa(c.email));
        // The entries refer to the strings in t, which must outlive the array; their order is the
        // order of the TEL lines.
        const struct {
            const QString& numero;
            const char* tipo;
        } tels[] = {{t.celular, "CELL"}, {t.principal, "WORK,VOICE,PREF"}, {t.outro, "VOICE"}, {t.fax, "WORK,FAX"}};
        for (const auto& tel : tels)
            if (!tel.numero.isEmpty())
                out += linha(QStringLiteral("TEL;TYPE=") + QLatin1String(tel.tipo) + QLatin1Char(':') + escapa(tel.numero));
        out += linha(QStringLiteral("END:VCARD"));
    }
    return out;
}

} // namespace lavrix::registries
