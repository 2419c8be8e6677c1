/*
 * Turns invoice values into the text forms of the Notazz requests and reads its replies back into
 * invoice columns. PedidoNotazz collects members already rendered as JSON, in the order of the
 * calls, and montaPedido joins them into either the real or the masked request. On the way back
 * LeRetornoConsultaNotazz walks a fixed table of members and passes the state word through
 * EstadoNotazz and the issue date through DataHoraNotazzParaLocal. Apart from PedidoNotazz, which
 * holds its member list, the functions keep no state between calls.
 */
#include "nfse_transmission/rules/textonotazz.h"

#include "core/routines/numeros.h"

#include <QJsonValue>
#include <QRegularExpression>

namespace lavrix::nfse_transmission {

namespace {

bool caractereAceitoNotazz(char16_t c)
{
    if (c >= 32 && c <= 126) return true;
    // Lower-case Latin-1 letters lie 0x20 above their capitals, so one set of ranges serves both:
    // 0xE3 (ã) becomes 0xC3 and is accepted, 0xE5 (å) becomes 0xC5 and is refused. 0xF7 is the
    // division sign, not a letter, and is left as it is.
    const char16_t maiuscula = (c >= 0xE0 && c <= 0xFE && c != 0xF7) ? char16_t(c - 0x20) : c;
    if ((maiuscula >= 0xC0 && maiuscula <= 0xC4) || maiuscula == 0xC7 || (maiuscula >= 0xC8 && maiuscula <= 0xCF) ||
        maiuscula == 0xD1 || (maiuscula >= 0xD2 && maiuscula <= 0xD6) || (maiuscula >= 0xD9 && maiuscula <= 0xDC))
        return true;
    switch (c) {
    case 0xA7: // §
    case 0xA8: // ¨
    case 0xAA: // ª
    case 0xB0: // °
    case 0xB4: // ´
    case 0xBA: // º
        return true;
    default:
        return false;
    }
}

} // namespace

// Works on UTF-16 units and keeps the length of the text, so a character outside the basic plane,
// stored as two units, becomes two blanks.
QString LimpaTextoNotazz(const QString& texto)
{
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto) r += caractereAceitoNotazz(c.unicode()) ? c : QLatin1Char(' ');
    return r;
}

QString FormataValorNotazz(int decimais, Currency valor, int modoRetencao)
{
    // Keeps the digits within what Currency can hold: a negative count gives 0, a count that is
    // too large gives Currency::Decimals.
    const int d = qBound(0, decimais, Currency::Decimals);
    return core::ArredondaImposto(d, valor, modoRetencao).toString(d);
}

QString FormataDataNotazz(const QDate& data) { return data.toString(QStringLiteral("yyyy-MM-dd")); }

QString FormataDataHoraNotazz(const QDateTime& momento) { return momento.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

// Cuts by position and checks nothing. A text without the time part gives the date followed by a
// blank.
QString DataHoraNotazzParaLocal(const QString& texto)
{
    return texto.mid(8, 2) + QLatin1Char('/') + texto.mid(5, 2) + QLatin1Char('/') + texto.mid(0, 4) + QLatin1Char(' ') +
           texto.mid(11, 8);
}

QString TextoJsonNotazz(const QString& valor)
{
    QString r;
    r.reserve(valor.size() + 2);
    r += QLatin1Char('"');
    for (QChar c : valor) {
        switch (c.unicode()) {
        case '"': r += QLatin1String("\\\""); break;
        case '\\': r += QLatin1String("\\\\"); break;
        case '\n': r += QLatin1String("\\n"); break;
        case '\r': r += QLatin1String("\\r"); break;
        case '\t': r += QLatin1String("\\t"); break;
        case '\b': r += QLatin1String("\\b"); break;
        case '\f': r += QLatin1String("\\f"); break;
        default:
            if (c.unicode() < 0x20 || c.unicode() == 0x2028 || c.unicode() == 0x2029)
                r += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
            else
                r += c;
        }
    }
    r += QLatin1Char('"');
    return r;
}

// Adding a name twice writes it twice; nothing is replaced.
void PedidoNotazz::membro(const QString& nome, const QString& valor) { m_membros.push_back({nome, TextoJsonNotazz(valor)}); }

// Trimming serves only the test; the value is written with its blanks.
void PedidoNotazz::membroSePresente(const QString& nome, const QString& valor)
{
    if (!valor.trimmed().isEmpty()) membro(nome, valor);
}

void PedidoNotazz::objeto(const QString& nome, const QList<QPair<QString, QString>>& membros)
{
    QString o = QStringLiteral("{");
    for (qsizetype i = 0; i < membros.size(); ++i) {
        if (i > 0) o += QLatin1Char(',');
        o += TextoJsonNotazz(membros.at(i).first) + QStringLiteral(": ") + TextoJsonNotazz(membros.at(i).second);
    }
    // Stored as finished JSON, so montaPedido must not quote it again. An empty list gives "{}".
    m_membros.push_back({nome, o + QLatin1Char('}')});
}

QString PedidoNotazz::montaPedido(bool mascarado) const
{
    QString r = QStringLiteral("{");
    for (qsizetype i = 0; i < m_membros.size(); ++i) {
        const Membro& m = m_membros.at(i);
        if (i > 0) r += QLatin1Char(',');
        // The comparison is exact and covers the members of the outer object only, so the key has
        // to be added through membro under this very name.
        const bool chave = mascarado && m.nome == QLatin1String("API_KEY");
        r += TextoJsonNotazz(m.nome) + QStringLiteral(": ") +
             (chave ? TextoJsonNotazz(QString::fromLatin1(kChaveMascaradaNotazz)) : m.valorJson);
    }
    return r + QLatin1Char('}');
}

// Searches the raw text instead of parsing it, so it also works on a reply that is not valid JSON.
// The member may stand at any depth, and the word must be in lower case.
bool RespostaErroNotazz(const QString& resposta)
{
    static const QRegularExpression erro(QStringLiteral("\"statusProcessamento\"\\s*:\\s*\"erro\""));
    return erro.match(resposta).hasMatch();
}

int EstadoNotazz(const QString& palavra)
{
    static const QList<QPair<QString, int>> estados = {
        {QStringLiteral("PENDENTE"), 1},  {QStringLiteral("AUTORIZADA"), 2}, {QStringLiteral("REJEITADA"), 3},
        {QStringLiteral("SUBSTITUIDA"), 4}, {QStringLiteral("CANCELADA"), 5},
        {QStringLiteral("AGUARDANDOAUTORIZACAO"), 6}};
    // Blanks around the word are ignored, so " autorizada " gives 2; an empty word falls through
    // to 7.
    const QString p = palavra.trimmed().toUpper();
    for (const auto& [nome, valor] : estados)
        if (p == nome) return valor;
    return 7;
}

RetornoConsultaNotazz LeRetornoConsultaNotazz(const QJsonObject& resposta)
{
    // Reply member → invoice column, in the order they are written.
    static const QList<QPair<const char*, const char*>> membros = {
        {"numero", "Numero_NFSE"},          {"chave", "ChaveNFNotazz"},
        {"pdf", "LinkPDFNotazz"},           {"xml", "LinkXMLNotazz"},
        {"xmlCancelamento", "LinkXMLCancelamentoNotazz"},
        {"emissao", "rps_DataEmissao"},     {"statusNota", "StatusNotazz"},
        {"venda", "VendaNotazz"},           {"rastreio", "RastreioNotazz"},
        {"codigoVerificacao", "rps_CodVerificacao"},
        {"linkPrefeitura", "LinkPDFPrefeituraNotazz"}};
    RetornoConsultaNotazz r;
    for (const auto& [membro, coluna] : membros) {
        const QJsonValue v = resposta.value(QLatin1String(membro));
        if (v.isUndefined() || v.isNull()) continue;
        // Numbers are written with up to 15 significant digits, so 1234 gives "1234", while a
        // 16-digit number would turn into exponent form. Booleans, arrays and objects give an
        // empty text and are skipped below.
        const QString valor = v.isString() ? v.toString() : v.isDouble() ? QString::number(v.toDouble(), 'g', 15) : QString();
        if (valor.isEmpty()) continue;
        const QString c = QString::fromLatin1(coluna);
        if (c == QLatin1String("StatusNotazz")) {
            r.temEstado = true;
            r.palavraEstado = valor;
            r.estado = EstadoNotazz(valor);
            r.colunas.push_back({c, r.estado});
            // An authorised invoice gets a second column from the same member, placed right after
            // StatusNotazz.
            if (r.estado == 2) r.colunas.push_back({QStringLiteral("Status"), 1});
        } else if (c == QLatin1String("rps_DataEmissao")) {
            r.colunas.push_back({c, DataHoraNotazzParaLocal(valor)});
        } else {
            r.colunas.push_back({c, valor});
        }
    }
    return r;
}

} // namespace lavrix::nfse_transmission
