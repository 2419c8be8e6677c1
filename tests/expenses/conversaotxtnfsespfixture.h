/*
 * Builds a fixed-width export in memory: a caller changes the default values it cares about in the
 * record struct, the line builder writes them at their columns, and the file builder puts a header
 * and a counted trailer around the finished lines. Values go in exactly as given, so numbers must
 * arrive zero-padded and no length is checked. Columns count QString characters, so an accented
 * letter takes one column.
 */
#pragma once
// São Paulo NFS-e text export lines for the tests: one record line with its
// fields at the export layout's positions (1-based), blanks between.
#include <QString>

namespace lavrix::test {

struct RegistroTXTSP {
    QString numero = QStringLiteral("00000101");
    QString emissao = QStringLiteral("20261210101500");
    QString verificacao = QStringLiteral("AB12CD34");
    QString tipoRps = QStringLiteral("RPS");
    QString serieRps = QStringLiteral("A");
    QString rps = QStringLiteral("000000012345");
    QString dataRps = QStringLiteral("20261209");
    QString inscricao = QStringLiteral("12345678");
    QString cnpj = QStringLiteral("12345678000190");
    QString razao = QString::fromUtf8("Firma Advogados Associados");
    QString rua = QString::fromUtf8("das Acácias");
    QString bairro = QStringLiteral("Centro");
    QString valor = QStringLiteral("000000000150000");
    QString issRetido = QStringLiteral("2");
    QString tipoTomador = QStringLiteral("2");
    QString documentoTomador = QStringLiteral("98765432000155");  // at 519, or at 522 for kind "1"
    QString razaoTomador = QStringLiteral("Cliente Um Ltda");
    QString cidadeTomador = QStringLiteral("SAO PAULO");
    QString ufTomador = QStringLiteral("SP");
    QString pis = QStringLiteral("000000000000975");
    QString cofins = QStringLiteral("000000000004500");
    QString ir = QStringLiteral("000000000000000");
    QString csll = QStringLiteral("000000000000000");
    QString descricao = QString::fromUtf8("Honorários de dezembro");
    bool curta = false;  // the line ends before the description
};

// The line is first stretched with blanks because QString::replace does nothing when its start
// lies past the end. posicao must be 1 or more. An overlong value spills into the next columns,
// where a field written later covers it again.
inline void poeCampoTXTSP(QString& linha, int posicao, const QString& valor)
{
    if (linha.size() < posicao - 1 + valor.size()) linha.resize(posicao - 1 + valor.size(), QLatin1Char(' '));
    linha.replace(posicao - 1, valor.size(), valor);
}

inline QString LinhaTXTSP(const RegistroTXTSP& r)
{
    QString l(1372, QLatin1Char(' '));
    poeCampoTXTSP(l, 1, QStringLiteral("2"));
    poeCampoTXTSP(l, 2, r.numero);
    poeCampoTXTSP(l, 10, r.emissao);
    poeCampoTXTSP(l, 24, r.verificacao);
    poeCampoTXTSP(l, 32, r.tipoRps);
    poeCampoTXTSP(l, 37, r.serieRps);
    poeCampoTXTSP(l, 42, r.rps);
    poeCampoTXTSP(l, 54, r.dataRps);
    poeCampoTXTSP(l, 62, r.inscricao);
    poeCampoTXTSP(l, 71, r.cnpj);
    poeCampoTXTSP(l, 85, r.razao);
    poeCampoTXTSP(l, 160, QStringLiteral("R"));
    poeCampoTXTSP(l, 163, r.rua);
    poeCampoTXTSP(l, 213, QStringLiteral("100"));
    poeCampoTXTSP(l, 223, QStringLiteral("Cj 5"));
    poeCampoTXTSP(l, 253, r.bairro);
    poeCampoTXTSP(l, 283, QStringLiteral("SAO PAULO"));
    poeCampoTXTSP(l, 333, QStringLiteral("SP"));
    poeCampoTXTSP(l, 335, QStringLiteral("01310100"));
    poeCampoTXTSP(l, 448, r.valor);
    poeCampoTXTSP(l, 517, r.issRetido);
    poeCampoTXTSP(l, 518, r.tipoTomador);
    // Both kinds end at column 532: a 14-digit document fills 519 to 532, while kind "1" has three
    // zeros and then 11 digits from 522. The default document has 14 digits, so a record of kind
    // "1" needs its own.
    if (r.tipoTomador == QLatin1String("1")) {
        poeCampoTXTSP(l, 519, QStringLiteral("000"));
        poeCampoTXTSP(l, 522, r.documentoTomador);
    } else {
        poeCampoTXTSP(l, 519, r.documentoTomador);
    }
    poeCampoTXTSP(l, 553, r.razaoTomador);
    poeCampoTXTSP(l, 628, QStringLiteral("AV"));
    poeCampoTXTSP(l, 631, QStringLiteral("Paulista"));
    poeCampoTXTSP(l, 681, QStringLiteral("1000"));
    poeCampoTXTSP(l, 691, QStringLiteral("10 andar"));
    poeCampoTXTSP(l, 721, QStringLiteral("Bela Vista"));
    poeCampoTXTSP(l, 751, r.cidadeTomador);
    poeCampoTXTSP(l, 801, r.ufTomador);
    poeCampoTXTSP(l, 803, QStringLiteral("01310200"));
    poeCampoTXTSP(l, 1037, r.pis);
    poeCampoTXTSP(l, 1052, r.cofins);
    poeCampoTXTSP(l, 1082, r.ir);
    poeCampoTXTSP(l, 1097, r.csll);
    // With its 15 digits csll ends at 1111, so the cut loses blanks and the description but no
    // other field.
    if (r.curta) return l.left(1200);
    // The buffer ends at 1372, so the description lengthens the line: the default 22 characters
    // give 1394.
    poeCampoTXTSP(l, 1373, r.descricao);
    return l;
}

// A whole export: header, the records, trailer (CR LF line ends).
inline QString ArquivoTXTSP(const QStringList& registros)
{
    QString t = QStringLiteral("1001123456782026120120261231\r\n");
    for (const QString& r : registros) t += r + QStringLiteral("\r\n");
    // The count fills seven digits after the 9, so two records give 90000002. arg runs on the
    // trailer literal alone, so a %1 inside a record stays as it is.
    return t + QStringLiteral("9%1\r\n").arg(registros.size(), 7, 10, QLatin1Char('0'));
}

} // namespace lavrix::test
