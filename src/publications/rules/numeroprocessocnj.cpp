/*
 * Takes lawsuit numbers apart by digit position, after dropping all punctuation.
 * DecodificaTribunalCNJ turns J and TR into a court acronym, then looks for the organ among a few
 * fixed codes and, for "TJSP" only, in a forum table read from a resource. Unknown codes give
 * empty names instead of errors. The forum table is the only state, loaded once and then only
 * read.
 */
#include "publications/rules/numeroprocessocnj.h"

#include "core/routines/processos.h"

#include <QFile>
#include <QMap>
#include <QTextStream>
#include <array>

namespace lavrix::publications::cnj {

namespace {

const QMap<int, QString>& foroTJSP()
{
    // Filled on first use and kept for the whole run. If the resource cannot be opened, the empty
    // map is kept too, and forum names come back empty without an error.
    static const QMap<int, QString> tabela = [] {
        QMap<int, QString> t;
        QFile f(QStringLiteral(":/publications/forostjsp.tsv"));
        if (!f.open(QIODevice::ReadOnly)) return t;
        QTextStream in(&f);
        in.setEncoding(QStringConverter::Utf8);
        while (!in.atEnd()) {
            const QString linha = in.readLine();
            if (linha.isEmpty() || linha.startsWith(QLatin1Char('#'))) continue;
            const qsizetype tab = linha.indexOf(QLatin1Char('\t'));
            if (tab < 0) continue;
            // Keys are numbers, so "0100" and "100" are the same forum. When a key is repeated,
            // the later line wins.
            t.insert(linha.left(tab).toInt(), linha.mid(tab + 1));
        }
        return t;
    }();
    return tabela;
}

// Organs recognised by OOOO for every court, before the forum table.
QString orgaoFixo(int oooo)
{
    switch (oooo) {
    case 8:
    case 72: return QStringLiteral("Auditoria Militar");
    case 10: return QStringLiteral("Subseção Judiciária");
    case 197: return QStringLiteral("Vara do Trabalho");
    case 235: return QStringLiteral("Foro de Origem de Tramitação");
    case 342: return QStringLiteral("Zona Eleitoral");
    case 9001: return QStringLiteral("Turma Recursal");
    default: return {};
    }
}

QString tribunalPorCodigo(int codigo)
{
    // The code is J followed by the two digits of TR: 826 splits into 8 and 26, and 26 is SP,
    // which gives "TJSP". As a number TR loses its leading zero, so 401 gives "TRF1".
    const int tr = codigo % 100;
    const QString ntr = QString::number(tr);
    switch (codigo) {
    case 100: return QStringLiteral("STF");
    case 200: return QStringLiteral("CNJ");
    case 300: return QStringLiteral("STJ");
    case 490: return QStringLiteral("CJF");
    case 500: return QStringLiteral("TST");
    case 590: return QStringLiteral("CSJT");
    case 600: return QStringLiteral("TSE");
    case 700: return QStringLiteral("STM");
    case 913: return QStringLiteral("TJMMG");
    case 921: return QStringLiteral("TJMRS");
    case 926: return QStringLiteral("TJMSP");
    default: break;
    }
    if (codigo >= 401 && codigo <= 405) return QStringLiteral("TRF") + ntr;
    if (codigo >= 501 && codigo <= 524) return QStringLiteral("TRT") + ntr;
    if (codigo >= 601 && codigo <= 627) return QStringLiteral("TRE") + UFPorCodigoTR(ntr);
    if (codigo >= 701 && codigo <= 712) return QStringLiteral("CJM") + ntr;
    if (codigo >= 801 && codigo <= 827) return QStringLiteral("TJ") + UFPorCodigoTR(ntr);
    return {};
}

} // namespace

QString DigitosProcesso(const QString& texto)
{
    QString d;
    d.reserve(texto.size());
    // Compares with 0-9 because QChar::isDigit would also accept the digits of other scripts.
    for (QChar c : texto)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) d.append(c);
    return d;
}

QString FormataNumeroCNJ(const QString& texto)
{
    QString d = DigitosProcesso(texto);
    // For example "1234-56.2020.8.26.0100" has 17 digits, gets three zeros and becomes
    // "0001234-56.2020.8.26.0100". A text without digits becomes a number of zeros only.
    if (d.size() < 20) d = QString(20 - d.size(), QLatin1Char('0')) + d;
    if (d.size() > 20) return d;
    return d.left(7) + QLatin1Char('-') + d.mid(7, 2) + QLatin1Char('.') + d.mid(9, 4) + QLatin1Char('.')
           + d.mid(13, 1) + QLatin1Char('.') + d.mid(14, 2) + QLatin1Char('.') + d.mid(16, 4);
}

bool ConfereDigitoCNJ(const QString& texto)
{
    // The same MOD 97-10 rule as the core's check, on the digits only.
    return core::ValidaNumeroCNJ(DigitosProcesso(texto));
}

QString UFPorCodigoTR(const QString& tr)
{
    // The position is the TR number less one, so the order must stay: a state moved or inserted
    // would shift the ones after it.
    static const std::array<const char*, 27> ufs = {
        "AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PA",
        "PB", "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SE", "SP", "TO",
    };
    bool ok = false;
    const int n = tr.trimmed().toInt(&ok);
    if (!ok || n < 1 || n > static_cast<int>(ufs.size())) return {};
    return QString::fromLatin1(ufs[static_cast<std::size_t>(n - 1)]);
}

QString NomeForoCNJ(const QString& oooo, const QString& tribunal)
{
    if (tribunal != QLatin1String("TJSP")) return {};
    bool ok = false;
    // OOOO is compared as a number, and an unreadable one is looked up under key 0.
    int chave = oooo.trimmed().toInt(&ok);
    if (!ok) chave = 0;
    return foroTJSP().value(chave);
}

QList<int> ChavesForoTJSP()
{
    return foroTJSP().keys();
}

TribunalOrgao DecodificaTribunalCNJ(const QString& numero)
{
    const QString d = DigitosProcesso(numero);
    // Positions are counted from the left and nothing is padded here, so the number must still
    // have its leading zeros. With 16 digits the court can be told, but OOOO is empty.
    if (d.size() < 16) return {};
    TribunalOrgao r;
    r.tribunal = tribunalPorCodigo(d.mid(13, 3).toInt());
    const QString oooo = d.mid(16, 4);
    r.orgao = orgaoFixo(oooo.toInt());
    if (r.orgao.isEmpty()) r.orgao = NomeForoCNJ(oooo, r.tribunal);
    return r;
}

} // namespace lavrix::publications::cnj
